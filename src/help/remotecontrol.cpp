/*
 * Cuts an incoming byte stream into commands and turns each valid setSource into a signal. feed()
 * gathers bytes up to a terminator, take() parses the finished command, and carryOut() emits its
 * address or queues it until setReady(). The end is reported once both endOfInput() and setReady()
 * have been called, in either order.
 */
#include "remotecontrol.h"

#include <QtDebug>

RemoteControl::RemoteControl(QObject *parent)
    : QObject(parent)
{
}

void RemoteControl::feed(const QByteArray &bytes)
{
    if (m_ended)
        return;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c != ';' && c != '\n')
            continue;
        // Bytes are joined undecoded, because a chunk may end in the middle of a UTF-8 character;
        // take() decodes the whole command.
        if (!m_overlong)
            m_pending.append(bytes.constData() + start, i - start);
        if (m_overlong)
            qWarning() << "Help viewer: overlong remote command dropped";
        else
            take(m_pending);
        m_pending.clear();
        m_overlong = false;
        start = i + 1;
    }
    if (m_overlong)
        return;
    m_pending.append(bytes.constData() + start, bytes.size() - start);
    if (m_pending.size() > kMaxCommandBytes) {
        m_pending.clear();
        m_overlong = true;
    }
}

void RemoteControl::endOfInput()
{
    if (m_ended)
        return;
    if (!m_overlong)
        take(m_pending);
    m_pending.clear();
    m_ended = true;
    if (m_ready && !m_endSignalled) {
        m_endSignalled = true;
        emit inputEnded();
    }
}

void RemoteControl::setReady()
{
    if (m_ready)
        return;
    m_ready = true;
    // Copied and cleared before emitting, so a slot that calls back into this object does not meet
    // the old queue.
    const QList<QUrl> queue = m_queue;
    m_queue.clear();
    for (const QUrl &url : queue)
        emit setSourceRequested(url);
    if (m_ended && !m_endSignalled) {
        m_endSignalled = true;
        emit inputEnded();
    }
}

void RemoteControl::take(const QByteArray &command)
{
    const QString text = QString::fromUtf8(command).trimmed();
    if (text.isEmpty())
        return;
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    const QString name = blank < 0 ? text : text.left(blank);
    const QString argument = blank < 0 ? QString() : text.mid(blank + 1).trimmed();
    if (name.compare(QLatin1String("setSource"), Qt::CaseInsensitive) != 0) {
        qDebug() << "Help viewer: unknown remote command ignored:" << name.left(80);
        return;
    }
    const QUrl url(argument, QUrl::StrictMode);
    if (argument.isEmpty() || !url.isValid()) {
        qDebug() << "Help viewer: setSource without a valid address ignored";
        return;
    }
    carryOut(url);
}

void RemoteControl::carryOut(const QUrl &url)
{
    if (m_ready) {
        emit setSourceRequested(url);
        return;
    }
    // With 256 addresses waiting, the 257th pushes out the first, leaving numbers 2 to 257.
    if (m_queue.size() >= kMaxQueued)
        m_queue.removeFirst();
    m_queue.append(url);
}
