#include "fileicon.h"

#include <QFile>
#include <QFileInfo>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>

namespace {

class DeferredIconEngine : public QIconEngine
{
public:
    explicit DeferredIconEngine(std::function<QIcon()> make)
        : m_make(std::move(make))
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

    // Whether there is a picture cannot be told without making the icon; a missing one
    // draws nothing (Qt's own icon of a missing file is not null either).
    bool isNull() override { return m_made && m_icon.isNull(); }

    QIconEngine *clone() const override { return new DeferredIconEngine(m_make); }
    QString key() const override { return QStringLiteral("KelvaneDeferredIconEngine"); }

private:
    const QIcon &icon()
    {
        if (!m_made) {
            m_icon = m_make();
            m_made = true;
        }
        return m_icon;
    }

    std::function<QIcon()> m_make;
    QIcon m_icon;
    bool m_made = false;
};

// A PNG file: by its suffix, or for a file without one (such as the window icon's resource)
// by its first bytes.
bool isPng(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    if (!suffix.isEmpty())
        return suffix.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(8) == QByteArray("\x89PNG\r\n\x1a\n", 8);
}

QIcon readIcon(const QString &path)
{
    if (!isPng(path))
        return QIcon(path);  // every picture of an icon file, each size
    QImageReader reader(path, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    const QPixmap pixmap = QPixmap::fromImageReader(&reader);
    QIcon icon;
    if (!pixmap.isNull())
        icon.addPixmap(pixmap);
    return icon;
}

} // namespace

QIcon deferredIcon(std::function<QIcon()> make)
{
    return QIcon(new DeferredIconEngine(std::move(make)));
}

QIcon fileIcon(const QString &path)
{
    return deferredIcon([path] { return readIcon(path); });
}
