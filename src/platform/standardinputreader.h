#pragma once

#include <QByteArray>
#include <QObject>

class QSocketNotifier;

// Reads the process's standard input without blocking the event loop and reports what
// arrives and when it ends (the writer closed its end, or there is no input at all).
class StandardInputReader : public QObject
{
    Q_OBJECT
public:
    explicit StandardInputReader(QObject *parent = nullptr);
    ~StandardInputReader() override;

    // Starts watching; `ended` may follow at once when there is nothing to read from.
    void start();
    bool hasEnded() const { return m_ended; }

signals:
    void dataRead(const QByteArray &bytes);
    void ended();

private:
    void readAvailable();
    void finish();

    QSocketNotifier *m_notifier = nullptr;
    bool m_ended = false;
    int m_savedFlags = -1;
};
