/*
 * Carries SIGTERM and SIGINT to the event loop through a pipe shared by the process: the handler
 * writes the signal number as one byte, the notifier on the read end wakes readPipe, and that
 * emits the number. An instance created while another one is watching gets no notifier and stays
 * inactive.
 */
#include "terminationsignal.h"

#include <QSocketNotifier>
#include <QtDebug>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int s_pipe[2] = {-1, -1};

extern "C" void onTerminationSignal(int number)
{
    const unsigned char byte = static_cast<unsigned char>(number);
    const ssize_t written = ::write(s_pipe[1], &byte, 1);
    (void)written;  // a full pipe already holds a wake-up
}

} // namespace

TerminationSignal::TerminationSignal(QObject *parent)
    : QObject(parent)
{
    if (s_pipe[0] >= 0) {
        qWarning() << "Termination signal: already watched";
        return;
    }
    // Non-blocking, so the handler cannot hang on a full pipe and readPipe's loop ends once the
    // pipe is empty.
    if (::pipe2(s_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning() << "Termination signal: no pipe";
        s_pipe[0] = s_pipe[1] = -1;
        return;
    }
    m_notifier = new QSocketNotifier(s_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignal::readPipe);
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

TerminationSignal::~TerminationSignal()
{
    if (!m_notifier)
        return;
    // Default handling returns first, because the handler writes to the pipe closed below.
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    delete m_notifier;
    m_notifier = nullptr;
    ::close(s_pipe[0]);
    ::close(s_pipe[1]);
    s_pipe[0] = s_pipe[1] = -1;
}

void TerminationSignal::readPipe()
{
    unsigned char byte = 0;
    int last = 0;
    // Signals that piled up are reported once, with the last number.
    while (::read(s_pipe[0], &byte, 1) == 1)
        last = byte;
    if (last)
        emit received(last);
}
