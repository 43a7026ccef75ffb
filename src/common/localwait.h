#pragma once

#include <QEventLoop>
#include <QObject>
#include <QTimer>

// Runs a local event loop until `sender` emits `signal`, the sender is destroyed or
// `timeoutMs` have passed. Returns true only when the signal arrived. Everything else keeps
// running meanwhile (timers, input, repaints), so callers must expect re-entrant calls.
template <typename Sender, typename Signal>
bool waitForSignal(const Sender *sender, Signal signal, int timeoutMs)
{
    if (!sender)
        return false;
    QEventLoop loop;
    bool arrived = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(sender, signal, &loop, [&arrived, &loop] {
        arrived = true;
        loop.quit();
    });
    QObject::connect(sender, &QObject::destroyed, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    loop.exec();
    return arrived;
}
