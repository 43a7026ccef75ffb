/*
 * Routes Qt's log through one handler that records each message in a shared list and then passes
 * it to the handler it replaced. Capture objects share that list, its mutex and a count of live
 * objects.
 */
#include "logcapture.h"

#include <QMutex>

namespace {

QMutex s_mutex;
QList<LogCapture::Entry> s_entries;
QtMessageHandler s_previous = nullptr;
int s_active = 0;

void handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    {
        // The lock ends before s_previous runs, so a previous handler that logs again cannot
        // deadlock on this non-recursive mutex.
        QMutexLocker lock(&s_mutex);
        s_entries.append({type, text});
    }
    if (s_previous)
        s_previous(type, context, text);
}

} // namespace

LogCapture::LogCapture()
{
    QMutexLocker lock(&s_mutex);
    // Only the first live object installs the handler; a second installation would return handler
    // itself as s_previous, and it would call itself without end.
    if (s_active++ == 0)
        s_previous = qInstallMessageHandler(handler);
    s_entries.clear();
}

LogCapture::~LogCapture()
{
    QMutexLocker lock(&s_mutex);
    if (--s_active == 0) {
        qInstallMessageHandler(s_previous);
        s_previous = nullptr;
    }
}

QList<LogCapture::Entry> LogCapture::entries() const
{
    QMutexLocker lock(&s_mutex);
    return s_entries;
}

QStringList LogCapture::warnings() const
{
    QStringList result;
    for (const Entry &e : entries()) {
        if (e.type == QtWarningMsg)
            result.append(e.text);
    }
    return result;
}

// An empty fragment is contained in every text, so it counts all entries.
int LogCapture::count(const QString &fragment) const
{
    int n = 0;
    for (const Entry &e : entries()) {
        if (e.text.contains(fragment))
            ++n;
    }
    return n;
}

void LogCapture::clear()
{
    QMutexLocker lock(&s_mutex);
    s_entries.clear();
}
