/*
 * Holds at most one pending job per widget, in a child object that filters the widget's events and
 * runs the job at the next show event.
 */
#include "whenshown.h"

#include <QEvent>
#include <QWidget>

WhenShown::WhenShown(QWidget *widget)
    : QObject(widget)
{
    setObjectName(QStringLiteral("WhenShown"));
    widget->installEventFilter(this);
}

WhenShown *WhenShown::of(const QWidget *widget)
{
    return widget ? widget->findChild<WhenShown *>(QStringLiteral("WhenShown"), Qt::FindDirectChildrenOnly) : nullptr;
}

void WhenShown::run(QWidget *widget, std::function<void()> work)
{
    if (!widget || !work)
        return;
    if (widget->isVisible()) {
        // Newer work makes the waiting one obsolete.
        if (WhenShown *waiting = of(widget))
            waiting->m_work = nullptr;
        work();
        return;
    }
    WhenShown *waiting = of(widget);
    if (!waiting)
        waiting = new WhenShown(widget);
    waiting->m_work = std::move(work);
}

bool WhenShown::isWaiting(const QWidget *widget)
{
    const WhenShown *waiting = of(widget);
    return waiting && waiting->m_work;
}

bool WhenShown::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && m_work) {
        // A moved-from std::function has an unspecified state, hence the explicit reset; done
        // before the call, it cannot wipe a request work() makes itself.
        const std::function<void()> work = std::move(m_work);
        m_work = nullptr;
        work();
    }
    return QObject::eventFilter(watched, event);
}
