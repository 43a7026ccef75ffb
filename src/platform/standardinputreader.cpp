/*
 * Delivers standard input in chunks from the event loop. start() makes the descriptor
 * non-blocking, and a notifier then calls readAvailable(), which reads until nothing is left for
 * now. End of input or a read error leads to finish(), which emits ended() at most once.
 */
#include "standardinputreader.h"

#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

StandardInputReader::StandardInputReader(QObject *parent)
    : QObject(parent)
{
}

StandardInputReader::~StandardInputReader()
{
    // The input may be a terminal shared with the shell that started us.
    if (m_savedFlags >= 0)
        ::fcntl(STDIN_FILENO, F_SETFL, m_savedFlags);
}

void StandardInputReader::start()
{
    if (m_notifier || m_ended)
        return;
    const int flags = ::fcntl(STDIN_FILENO, F_GETFL);
    if (flags < 0) {
        // Deferred to the event loop, so that ended() is not emitted from within start().
        QTimer::singleShot(0, this, &StandardInputReader::finish);
        return;
    }
    m_savedFlags = flags;
    ::fcntl(STDIN_FILENO, F_SETFL, flags | O_NONBLOCK);
    m_notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &StandardInputReader::readAvailable);
}

void StandardInputReader::readAvailable()
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n > 0) {
            emit dataRead(QByteArray(buffer, int(n)));
            // A handler that runs a nested event loop can reach finish() before the emit returns.
            if (m_ended)
                return;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        finish();  // 0: end of input; anything else: no more input either
        return;
    }
}

void StandardInputReader::finish()
{
    if (m_ended)
        return;
    m_ended = true;
    if (m_notifier)
        m_notifier->setEnabled(false);
    emit ended();
}
