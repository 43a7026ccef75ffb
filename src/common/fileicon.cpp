#include "fileicon.h"

#include <QIconEngine>
#include <QPainter>

namespace {

class FileIconEngine : public QIconEngine
{
public:
    explicit FileIconEngine(const QString &path)
        : m_path(path)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

    // Whether there is a picture cannot be told without reading the file; a missing one
    // draws nothing (Qt's own icon of a missing file is not null either).
    bool isNull() override { return m_loaded && m_icon.isNull(); }

    QIconEngine *clone() const override { return new FileIconEngine(m_path); }
    QString key() const override { return QStringLiteral("KelvaneFileIconEngine"); }

private:
    const QIcon &icon()
    {
        if (!m_loaded) {
            m_icon = QIcon(m_path);
            m_loaded = true;
        }
        return m_icon;
    }

    QString m_path;
    QIcon m_icon;
    bool m_loaded = false;
};

} // namespace

QIcon fileIcon(const QString &path)
{
    return QIcon(new FileIconEngine(path));
}
