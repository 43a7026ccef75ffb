// Draws the program's splash screen and icons. Runs at build time; the pictures are
// compiled into the resources, so the repository holds no binary artwork.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <cmath>
#include <cstdio>

namespace {

// Heights of a small, symmetric histogram: a stylised load matrix row.
const double kBarHeights[] = {0.18, 0.34, 0.58, 0.86, 1.0, 0.86, 0.58, 0.34, 0.18};
const QColor kSlotBlue(0x00, 0x78, 0xD7);

void drawBar(QPainter &p, const QRectF &front, double depth, const QColor &colour)
{
    const QPointF offset(depth, -depth * 0.6);
    QPainterPath top;
    top.moveTo(front.topLeft());
    top.lineTo(front.topLeft() + offset);
    top.lineTo(front.topRight() + offset);
    top.lineTo(front.topRight());
    top.closeSubpath();
    QPainterPath side;
    side.moveTo(front.topRight());
    side.lineTo(front.topRight() + offset);
    side.lineTo(front.bottomRight() + offset);
    side.lineTo(front.bottomRight());
    side.closeSubpath();
    p.setPen(Qt::NoPen);
    p.fillRect(front, colour);
    p.fillPath(top, colour.lighter(135));
    p.fillPath(side, colour.darker(140));
}

void drawBars(QPainter &p, const QRectF &area, const QColor &colour)
{
    const int count = int(sizeof kBarHeights / sizeof kBarHeights[0]);
    const double step = area.width() / count;
    const double width = step * 0.62;
    for (int i = 0; i < count; ++i) {
        const double h = area.height() * kBarHeights[i];
        const QRectF front(area.left() + i * step, area.bottom() - h, width, h);
        drawBar(p, front, width * 0.45, colour);
    }
}

QImage splash()
{
    QImage image(640, 380, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, image.height());
    bg.setColorAt(0.0, QColor(0x10, 0x2A, 0x43));
    bg.setColorAt(1.0, QColor(0x04, 0x10, 0x1C));
    p.fillRect(image.rect(), bg);

    // Grid floor lines behind the bars.
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    for (int i = 0; i <= 8; ++i) {
        const double y = 250 + i * 6.0;
        p.drawLine(QPointF(60, y), QPointF(580, y));
    }
    drawBars(p, QRectF(90, 110, 460, 150), kSlotBlue);
    drawBars(p, QRectF(120, 150, 430, 110), QColor(0x28, 0xA7, 0x45));

    QFont title(QStringLiteral("DejaVu Sans"), 34, QFont::Bold);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRectF(40, 24, 560, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Kelvane"));
    QFont sub(QStringLiteral("DejaVu Sans"), 11);
    p.setFont(sub);
    p.setPen(QColor(0xB8, 0xD4, 0xEE));
    p.drawText(QRectF(42, 78, 560, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Norvik"));
    return image;
}

QImage mainIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(size * 0.04, size * 0.04, size * 0.92, size * 0.92);
    QLinearGradient bg(frame.topLeft(), frame.bottomLeft());
    bg.setColorAt(0.0, QColor(0x1B, 0x3D, 0x5E));
    bg.setColorAt(1.0, QColor(0x08, 0x1A, 0x2B));
    p.setBrush(bg);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(frame, size * 0.18, size * 0.18);
    drawBars(p, QRectF(size * 0.14, size * 0.30, size * 0.66, size * 0.52), kSlotBlue.lighter(115));
    return image;
}

bool save(const QImage &image, const QDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: artwork OUTPUT_FOLDER\n");
        return 2;
    }
    QDir dir(args.at(1));
    if (!dir.mkpath(QStringLiteral(".")))
        return 1;
    bool ok = save(splash(), dir, QStringLiteral("Splashscreen.png"));
    ok = save(mainIcon(256), dir, QStringLiteral("mainicon.png")) && ok;
    return ok ? 0 : 1;
}
