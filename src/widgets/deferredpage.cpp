/*
 * Builds the page's widget in content() on first demand; showEvent() goes through it before
 * passing the event on.
 */
#include "deferredpage.h"

#include <QVBoxLayout>

DeferredPage::DeferredPage(Factory factory, QWidget *parent)
    : QWidget(parent)
    , m_factory(std::move(factory))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

QWidget *DeferredPage::content()
{
    if (!m_content && m_factory) {
        m_content = m_factory();
        // Releases whatever the factory captured. Without any factory, content() returns null.
        m_factory = nullptr;
        layout()->addWidget(m_content);
    }
    return m_content;
}

void DeferredPage::showEvent(QShowEvent *event)
{
    content();
    QWidget::showEvent(event);
}
