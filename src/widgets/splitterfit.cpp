/*
 * Sets the sizes of the two parts from the rule on each resize or show of the splitter, until a
 * moved handle sets m_userMoved for good.
 */
#include "splitterfit.h"

#include <QEvent>
#include <QSplitter>
#include <algorithm>

SplitterFit::SplitterFit(QSplitter *splitter, Rule rule)
    : QObject(splitter)
    , m_splitter(splitter)
    , m_rule(std::move(rule))
{
    m_splitter->setStretchFactor(0, 3);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->installEventFilter(this);
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] { m_userMoved = true; });
}

void SplitterFit::apply()
{
    if (m_userMoved || m_applying || m_splitter->count() != 2)
        return;
    const int width = m_splitter->width() - m_splitter->handleWidth();
    if (width <= 0)
        return;
    // Setting sizes can lead back here through events; the flag makes such a nested call return.
    m_applying = true;
    QWidget *left = m_splitter->widget(0);
    const int leftLeast = std::max(left->minimumWidth(), left->minimumSizeHint().width());
    // At a width of 1000 with a left minimum of 700, a rule answer of 400 becomes 300. The inner
    // max keeps the upper bound from falling below 0, which std::clamp does not allow.
    const int right = std::clamp(m_rule(width), 0, std::max(width - leftLeast, 0));
    const QList<int> sizes{width - right, right};
    if (m_splitter->sizes() != sizes)
        m_splitter->setSizes(sizes);
    m_applying = false;
}

bool SplitterFit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_splitter && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        apply();
    return QObject::eventFilter(watched, event);
}
