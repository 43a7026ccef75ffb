#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QUrl>

// The help viewer's remote control: reads the commands a program writes to the viewer's
// standard input. A command ends with ";" or a line feed, so one line may carry several;
// "setSource <address>;" shows a page, anything else is ignored. Commands that arrive
// before the collection is ready are kept and carried out, in order, once it is.
class RemoteControl : public QObject
{
    Q_OBJECT
public:
    explicit RemoteControl(QObject *parent = nullptr);

    // Longest command kept; a longer one is dropped up to its end.
    static constexpr int kMaxCommandBytes = 64 * 1024;
    // Most commands kept before the collection is ready; older ones make way.
    static constexpr int kMaxQueued = 256;

    bool isReady() const { return m_ready; }
    bool hasEnded() const { return m_ended; }

public slots:
    // Bytes as they arrive (any split, UTF-8).
    void feed(const QByteArray &bytes);
    // No more input will come: a last command without terminator still counts.
    void endOfInput();
    // From now on commands are carried out at once; the ones kept so far go first.
    void setReady();

signals:
    void setSourceRequested(const QUrl &url);
    // Emitted once, after the last command of the input was handed on.
    void inputEnded();

private:
    void take(const QByteArray &command);
    void carryOut(const QUrl &url);

    QByteArray m_pending;
    bool m_overlong = false;
    bool m_ready = false;
    bool m_ended = false;
    bool m_endSignalled = false;
    QList<QUrl> m_queue;
};
