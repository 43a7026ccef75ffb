/*
 * Prints the milestones of a start on stdout by filtering the events of the whole application:
 * "application" on install, "first" for another window's first paint, and "painted" just before
 * the process ends. install needs an existing application object, and its filter passes each event
 * on unchanged.
 */
#include "startupprobe.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace StartupProbe {

namespace {

class Filter : public QObject
{
public:
    explicit Filter(std::function<bool(QWidget *)> isWatched)
        : m_isWatched(std::move(isWatched))
    {
    }

    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !object->isWidgetType())
            return false;
        QWidget *window = static_cast<QWidget *>(object)->window();
        // A window drawn while hidden (into a picture) is not on the screen yet.
        if (!window->isVisible())
            return false;
        if (m_isWatched(window)) {
            if (!m_done) {
                // Set before the timer fires, since a second paint may arrive first and would
                // queue another report.
                m_done = true;
                // Ends after this frame has been painted and flushed.
                QTimer::singleShot(0, [window] {
                    std::printf("painted %lld %d %d\n", static_cast<long long>(now()), window->width(),
                                window->height());
                    // _Exit runs no destructors and need not flush stdio, so the line could be
                    // lost in a pipe without this.
                    std::fflush(stdout);
                    std::_Exit(0);
                });
            }
        } else if (!m_first) {
            m_first = true;
            std::printf("first %lld\n", static_cast<long long>(now()));
        }
        return false;
    }

private:
    std::function<bool(QWidget *)> m_isWatched;
    bool m_done = false;
    bool m_first = false;
};

} // namespace

qint64 now()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // Widened before multiplying, so the product is computed in 64 bits: 12 s and 5 ns give
    // 12000000005.
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

void install(const std::function<bool(QWidget *)> &isWatched)
{
    std::printf("application %lld\n", static_cast<long long>(now()));
    QCoreApplication::instance()->installEventFilter(new Filter(isWatched));
}

} // namespace StartupProbe
