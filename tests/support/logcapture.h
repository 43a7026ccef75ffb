#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the messages of the toolkit's log while it lives (and still passes them on).
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    struct Entry
    {
        QtMsgType type;
        QString text;
    };

    QList<Entry> entries() const;
    QStringList warnings() const;
    // Messages of any level that contain `fragment`.
    int count(const QString &fragment) const;
    bool contains(const QString &fragment) const { return count(fragment) > 0; }
    void clear();
};
