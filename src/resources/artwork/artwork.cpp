// Draws the program's splash screen and icons. Runs at build time; the pictures are
// compiled into the resources, so the repository holds no binary artwork.
#include "artworkoutput.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QHash>
#include <QRadialGradient>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <cstdio>
#include <vector>

namespace {

// Heights of a small, symmetric histogram: a stylised load matrix row.
const double kBarHeights[] = {0.18, 0.34, 0.58, 0.86, 1.0, 0.86, 0.58, 0.34, 0.18};
// Shared by the rear bars of the splash screen, the program icon (lightened), the project sheet
// and the matrix cells. The help icon and the left bar of cornerViewIcon() repeat the value as
// literals and do not follow a change here.
const QColor kSlotBlue(0x00, 0x78, 0xD7);

// Draws a box in oblique view: `front` is the face as given, and the top and right faces are that
// face's edges shifted by one offset. The box therefore reaches `depth` further right and 0.6 *
// `depth` higher than `front`, and callers must leave that room. One colour gives all three tones,
// with the top lighter and the side darker.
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

// Spreads the histogram over `area`, one equal step per height, with the bars standing on the
// bottom edge. A bar takes 0.62 of its step and its side face another 0.28, so it ends before the
// next one begins: at 460 wide the step is 51.1, the bar 31.7 and the side 14.3, together 46.0.
// The top face of the highest bar rises a little above `area`.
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
    // The pixels start uninitialised; the opaque gradient over the whole rectangle sets every one
    // of them, so withPalette() loses nothing when it drops the alpha channel.
    QImage image(640, 380, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, image.height());
    bg.setColorAt(0.0, QColor(0x10, 0x2A, 0x43));
    bg.setColorAt(1.0, QColor(0x04, 0x10, 0x1C));
    p.fillRect(image.rect(), bg);

    // Grid floor lines behind the bars.
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    // Nine lines from y = 250 to 298. They are drawn before the bars, which then cover them.
    for (int i = 0; i <= 8; ++i) {
        const double y = 250 + i * 6.0;
        p.drawLine(QPointF(60, y), QPointF(580, y));
    }
    // Both rows stand on y = 260 and their areas end at x = 550. The second is lower (110 against
    // 150) and starts 30 further right, and being drawn later it stands in front of the blue one.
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

// Every measure is a fraction of `size`, so one drawing serves all sizes from 16 to 256. At 64 the
// frame runs from 2.56 to 61.44 with a corner radius of 11.52, and the bars stand at 52.48.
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

// --- Menu and tab icons, drawn on a 24 x 24 grid and scaled to the requested size ---------

QImage iconCanvas(int size, QPainter &p)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so without this fill the area around the shapes
    // would show garbage.
    image.fill(Qt::transparent);
    // The caller's painter is started here, so it must be passed in inactive; it comes back ready
    // to draw in grid units.
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Pen widths and font pixel sizes scale along with the coordinates: at size 16 the factor is
    // 0.67, and a pen of 1.0 draws 0.67 pixels wide.
    p.scale(size / 24.0, size / 24.0);
    return image;
}

// Leaves its own pen and brush set on the painter, so whatever is drawn on the sheet afterwards
// has to choose its own.
void drawSheet(QPainter &p)
{
    QPainterPath sheet;
    sheet.moveTo(5, 2.5);
    sheet.lineTo(14.5, 2.5);
    sheet.lineTo(19.5, 7.5);
    sheet.lineTo(19.5, 21.5);
    sheet.lineTo(5, 21.5);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(0x55, 0x60, 0x6B), 1.0));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    // The path stays open on purpose: filling closes it by itself, while the pen draws just the
    // two inner edges. The slanted edge has already been drawn as part of the sheet's outline.
    QPainterPath fold;
    fold.moveTo(14.5, 2.5);
    fold.lineTo(14.5, 7.5);
    fold.lineTo(19.5, 7.5);
    p.setBrush(QColor(0xD8, 0xDE, 0xE4));
    p.drawPath(fold);
}

// The radius is fixed at 5 grid units, so a centre at (17, 17) covers 12 to 22 and stays on the 24
// unit canvas with its outline.
void drawBadge(QPainter &p, const QPointF &centre, const QColor &colour)
{
    p.setPen(QPen(colour.darker(130), 0.8));
    p.setBrush(colour);
    p.drawEllipse(centre, 5.0, 5.0);
}

QImage newIcon(int size)
{
    QPainter p;
    QImage image = iconCanvas(size, p);
    drawSheet(p);
    const QPointF c(17, 17);
    drawBadge(p, c, QColor(0x28, 0xA7, 0x45));
    p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
    // Each arm reaches 2.6 from the centre and the round cap adds half the pen width, 0.9; at 3.5
    // the plus stays well inside the badge's radius of 5.
    p.drawLine(c + QPointF(-2.6, 0), c + QPointF(2.6, 0));
    p.drawLine(c + QPointF(0, -2.6), c + QPointF(0, 2.6));
    p.end();
    return image;
}

QImage openIcon(int size)
{
    QPainter p;
    QImage image = iconCanvas(size, p);
    const QColor back(0xD9, 0xA4, 0x1E);
    const QColor front(0xF6, 0xC3, 0x43);
    QPainterPath rear;
    rear.moveTo(2.5, 5);
    rear.lineTo(9, 5);
    rear.lineTo(11, 7);
    rear.lineTo(19.5, 7);
    rear.lineTo(19.5, 19.5);
    rear.lineTo(2.5, 19.5);
    rear.closeSubpath();
    p.setPen(QPen(back.darker(140), 1.0));
    p.setBrush(back);
    p.drawPath(rear);
    // The front shares the bottom edge of the rear part, but its top edge is moved 3 units to the
    // right. That slant makes the folder look open, and it has to be drawn second to cover the
    // rear.
    QPainterPath lid;
    lid.moveTo(5.5, 10.5);
    lid.lineTo(22.5, 10.5);
    lid.lineTo(19.5, 19.5);
    lid.lineTo(2.5, 19.5);
    lid.closeSubpath();
    p.setPen(QPen(front.darker(150), 1.0));
    p.setBrush(front);
    p.drawPath(lid);
    p.end();
    return image;
}

// The details are placed as fractions of `r`, so the disk can be drawn in two sizes, while the cut
// corner (3 units), the small insets and the pens stay fixed. `r` is in grid units and must be
// clearly wider than the cut corner.
void drawDisk(QPainter &p, const QRectF &r)
{
    const QColor body(0x1F, 0x5F, 0xA8);
    QPainterPath disk;
    disk.moveTo(r.left(), r.top());
    disk.lineTo(r.right() - 3, r.top());
    disk.lineTo(r.right(), r.top() + 3);
    disk.lineTo(r.right(), r.bottom());
    disk.lineTo(r.left(), r.bottom());
    disk.closeSubpath();
    p.setPen(QPen(body.darker(150), 1.0));
    p.setBrush(body);
    p.drawPath(disk);
    const double w = r.width();
    const double h = r.height();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE8, 0xEE, 0xF4));
    p.drawRect(QRectF(r.left() + w * 0.2, r.top() + 1, w * 0.55, h * 0.32));
    // The same blue as the body, so this bar on the light plate looks like an opening in it.
    p.setBrush(QColor(0x1F, 0x5F, 0xA8));
    p.drawRect(QRectF(r.left() + w * 0.55, r.top() + 2, w * 0.12, h * 0.22));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(r.left() + w * 0.16, r.top() + h * 0.52, w * 0.68, h * 0.42), 1, 1);
    p.setPen(QPen(QColor(0x9A, 0xA8, 0xB6), 0.7));
    for (int i = 1; i <= 2; ++i) {
        // The label spans 0.52 to 0.94 of the height and its lines lie at 0.66 and 0.80; for the
        // save icon, with top 3.5 and height 17, that is y = 14.72 and 17.1.
        const double y = r.top() + h * (0.52 + 0.14 * i);
        p.drawLine(QPointF(r.left() + w * 0.26, y), QPointF(r.left() + w * 0.74, y));
    }
}

QImage saveIcon(int size)
{
    QPainter p;
    QImage image = iconCanvas(size, p);
    drawDisk(p, QRectF(3.5, 3.5, 17, 17));
    p.end();
    return image;
}

QImage saveAsIcon(int size)
{
    QPainter p;
    QImage image = iconCanvas(size, p);
    drawDisk(p, QRectF(2.5, 2.5, 15, 15));
    // A pencil over the lower right corner.
    p.translate(17, 17);
    // The pencil is described upright around the origin, from the end at y = -9.5 to the tip at y
    // = 7, and the transform lays it down. The turn is counter-clockwise, so the tip lands near
    // (22, 22), pointing to the lower right. The order matters: rotating before translating would
    // also turn the shift to (17, 17).
    p.rotate(-45);
    p.setPen(QPen(QColor(0x6B, 0x4A, 0x12), 0.8));
    p.setBrush(QColor(0xF2, 0xB1, 0x34));
    p.drawRect(QRectF(-2, -7.5, 4, 11));
    QPainterPath tip;
    tip.moveTo(-2, 3.5);
    tip.lineTo(2, 3.5);
    tip.lineTo(0, 7);
    tip.closeSubpath();
    p.setBrush(QColor(0xF5, 0xDE, 0xB3));
    p.drawPath(tip);
    p.setBrush(QColor(0xE0, 0x6C, 0x75));
    p.drawRect(QRectF(-2, -9.5, 4, 2));
    p.end();
    return image;
}

QImage roundSymbolIcon(int size, const QColor &colour, const QString &symbol)
{
    QPainter p;
    QImage image = iconCanvas(size, p);
    // The light centre lies up and to the left of the circle's centre (12, 12), which makes the
    // disc look domed. The radius of 14 spreads the shading over nearly the whole disc.
    QRadialGradient shade(QPointF(9, 8), 14);
    shade.setColorAt(0.0, colour.lighter(135));
    shade.setColorAt(1.0, colour);
    p.setPen(QPen(colour.darker(140), 1.0));
    p.setBrush(shade);
    p.drawEllipse(QRectF(2.5, 2.5, 19, 19));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // A pixel size is measured in grid units here and scales with the icon: 14 becomes about 9.3
    // pixels at size 16. A point size would also depend on the resolution of the image.
    font.setPixelSize(14);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(2.5, 2.5, 19, 19), Qt::AlignCenter, symbol);
    p.end();
    return image;
}

// A white gear: the settings button of a slot sits on the slot colour.
QImage settingsIcon(int size)
{
    QPainter p;
    QImage image = iconCanvas(size, p);
    const QPointF c(12.0, 12.0);
    const double outer = 11.0;
    const double inner = 8.2;
    const int teeth = 8;
    QPainterPath gear;
    // Four points make one tooth, two on the outer radius and two on the inner, 11.25 degrees
    // apart. The first tooth has its tip at 0 and 11.25 degrees and its gap at 22.5 and 33.75, and
    // the next begins at 45.
    for (int i = 0; i < teeth * 4; ++i) {
        const double angle = (i / double(teeth * 4)) * 2.0 * M_PI;
        const double r = (i % 4 == 0 || i % 4 == 1) ? outer : inner;
        const QPointF point(c.x() + r * std::cos(angle), c.y() + r * std::sin(angle));
        if (i == 0)
            gear.moveTo(point);
        else
            gear.lineTo(point);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, 3.4, 3.4);
    // The hole is cut out of the path instead of painted, so it stays transparent and the
    // background shows through.
    p.fillPath(gear.subtracted(hole), Qt::white);
    return image;
}

// --- Zoom buttons of the 3D view: a magnifier with a sign, or over a bar -------------------

void drawMagnifier(QPainter &p, const QPointF &centre, double radius)
{
    p.setPen(QPen(QColor(0x3C, 0x46, 0x50), 2.6, Qt::SolidLine, Qt::RoundCap));
    // cos 45° = 0.7071, so `reach` is the distance right and down from the centre to the rim on
    // the diagonal. With centre 10 and radius 7.5 the handle runs from 16.3 to 22.3 on both axes.
    // The lens is drawn after it and covers the round cap where they meet.
    const double reach = radius * 0.7071;
    p.drawLine(QPointF(centre.x() + reach + 1.0, centre.y() + reach + 1.0),
               QPointF(centre.x() + reach + 7.0, centre.y() + reach + 7.0));
    p.setPen(QPen(QColor(0x55, 0x60, 0x6B), 1.6));
    p.setBrush(QColor(0xEE, 0xF4, 0xFA));
    p.drawEllipse(centre, radius, radius);
}

QImage zoomIcon(int size, const QString &sign)
{
    QPainter p;
    QImage image = iconCanvas(size, p);
    const QPointF centre(10.0, 10.0);
    drawMagnifier(p, centre, 7.5);
    p.setPen(QPen(QColor(0x1F, 0x3A, 0x5A), 1.8, Qt::SolidLine, Qt::RoundCap));
    // The plus is the minus with a second stroke, so both signs draw the horizontal line. A sign
    // other than the three handled here leaves the lens empty.
    if (sign == QLatin1String("+") || sign == QLatin1String("-"))
        p.drawLine(QPointF(6.5, 10.0), QPointF(13.5, 10.0));
    if (sign == QLatin1String("+"))
        p.drawLine(QPointF(10.0, 6.5), QPointF(10.0, 13.5));
    if (sign == QLatin1String("1:1")) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(7);
        p.setFont(font);
        p.drawText(QRectF(2.5, 2.5, 15.0, 15.0), Qt::AlignCenter, sign);
    }
    p.end();
    return image;
}

QImage zoomBarIcon(int size)
{
    QPainter p;
    QImage image = iconCanvas(size, p);
    const QColor turquoise(0x1C, 0xA1, 0x9C);
    p.setPen(QPen(turquoise.darker(140), 0.8));
    p.setBrush(turquoise);
    p.drawRect(QRectF(7.0, 5.0, 6.0, 10.0));
    p.setBrush(Qt::NoBrush);
    drawMagnifier(p, QPointF(10.0, 10.0), 7.5);
    // The bar must follow drawMagnifier(), whose filled lens covers whatever lies beneath it.
    // Brush and pen are set again because that call replaces both.
    p.setBrush(turquoise);
    p.setPen(QPen(turquoise.darker(140), 0.8));
    p.drawRect(QRectF(7.5, 7.0, 5.0, 8.5));
    p.end();
    return image;
}

// Three bars on a floor seen from a corner, the view that shows both floor axes and the height.
QImage cornerViewIcon(int size)
{
    QPainter p;
    QImage image = iconCanvas(size, p);
    const QColor edge(0x1F, 0x3A, 0x5A);
    // The floor as a rhombus, its two near edges drawn stronger as the axes.
    QPolygonF floor;
    floor << QPointF(12.0, 12.5) << QPointF(21.0, 16.5) << QPointF(12.0, 20.5) << QPointF(3.0, 16.5);
    p.setPen(QPen(edge, 0.8));
    p.setBrush(QColor(0xE8, 0xEE, 0xF4));
    p.drawPolygon(floor);
    p.setPen(QPen(edge, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.0, 16.5), QPointF(12.0, 20.5));
    p.drawLine(QPointF(12.0, 20.5), QPointF(21.0, 16.5));
    // Bars: a front face and a lighter side face each.
    const struct
    {
        double x, y, height;
        QColor colour;
    } bars[] = {{8.0, 16.0, 7.0, QColor(0x00, 0x78, 0xD7)},
                {12.0, 17.5, 11.0, QColor(0x1C, 0xA1, 0x9C)},
                {16.0, 16.0, 5.0, QColor(0x28, 0xA7, 0x45)}};
    p.setPen(QPen(edge, 0.6));
    // `x` is the middle of a bar and `y` the height of its left and right base corners; the front
    // edge lies 0.9 lower, which gives the slant of the floor. For the middle bar (12, 17.5,
    // height 11) the faces meet along x = 12 from 7.4 down to 18.4, and the top is a rhombus from
    // 5.6 to 7.4. The bars are 4 wide and 4 apart, so they touch without overlapping.
    for (const auto &bar : bars) {
        QPolygonF left, right, top;
        left << QPointF(bar.x - 2.0, bar.y - bar.height) << QPointF(bar.x, bar.y - bar.height + 0.9)
             << QPointF(bar.x, bar.y + 0.9) << QPointF(bar.x - 2.0, bar.y);
        right << QPointF(bar.x, bar.y - bar.height + 0.9) << QPointF(bar.x + 2.0, bar.y - bar.height)
              << QPointF(bar.x + 2.0, bar.y) << QPointF(bar.x, bar.y + 0.9);
        top << QPointF(bar.x - 2.0, bar.y - bar.height) << QPointF(bar.x, bar.y - bar.height - 0.9)
            << QPointF(bar.x + 2.0, bar.y - bar.height) << QPointF(bar.x, bar.y - bar.height + 0.9);
        p.setBrush(bar.colour);
        p.drawPolygon(left);
        p.setBrush(bar.colour.lighter(130));
        p.drawPolygon(right);
        p.setBrush(bar.colour.lighter(160));
        p.drawPolygon(top);
    }
    p.end();
    return image;
}

// --- Desktop integration: the program and its two document types in the icon theme -------

// A project: the sheet with the program's bars on it.
QImage projectDocumentIcon(int size)
{
    QPainter p;
    QImage image = iconCanvas(size, p);
    drawSheet(p);
    // The area keeps the bars inside the sheet's outline (5 to 19.5 across, down to 21.5) and
    // below the folded corner, which ends at 7.5.
    drawBars(p, QRectF(6.6, 11.5, 10.5, 8.5), kSlotBlue);
    p.end();
    return image;
}

// A load matrix file: the sheet with a small grid of shaded cells, like the heat maps.
QImage loadMatrixDocumentIcon(int size)
{
    QPainter p;
    QImage image = iconCanvas(size, p);
    drawSheet(p);
    const int rows = 4;
    const int columns = 4;
    const QRectF grid(7.0, 9.5, 10.0, 10.0);
    const double w = grid.width() / columns;
    const double h = grid.height() / rows;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Densest in the middle, as a load matrix mostly is.
            const double dr = std::abs(r - (rows - 1) / 2.0);
            const double dc = std::abs(c - (columns - 1) / 2.0);
            // The distances from the middle are 0.5 or 1.5 per axis. The four inner cells get
            // weight 0.72 and opacity 0.76, the edge cells 0.44 and 0.52, the corners 0.16 and
            // 0.29. The lower bound of 0 takes effect only if the grid is made larger.
            const double weight = std::max(0.0, 1.0 - 0.28 * (dr + dc));
            QColor cell = kSlotBlue;
            cell.setAlphaF(0.15 + 0.85 * weight);
            p.fillRect(QRectF(grid.left() + c * w + 0.3, grid.top() + r * h + 0.3, w - 0.6, h - 0.6), cell);
        }
    }
    p.end();
    return image;
}

QImage emptyIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// A Windows icon file holding the given pictures as 32-bit bitmaps with an AND mask.
QByteArray icoFile(const QList<QImage> &images)
{
    // Bytes are put together by shifting, low byte first, so the file is little-endian whatever
    // machine runs the build.
    auto put16 = [](QByteArray &b, quint16 v) { b.append(char(v & 0xFF)).append(char(v >> 8)); };
    auto put32 = [&put16](QByteArray &b, quint32 v) {
        put16(b, quint16(v & 0xFFFF));
        put16(b, quint16(v >> 16));
    };
    QList<QByteArray> bodies;
    for (const QImage &source : images) {
        // The drawn icons are premultiplied, while the bitmap takes plain colour values beside the
        // alpha. The conversion also makes it valid to read each row as QRgb below.
        const QImage image = source.convertToFormat(QImage::Format_ARGB32);
        const int w = image.width();
        const int h = image.height();
        QByteArray body;
        // The 40 byte bitmap header: its own size, width, height, one plane, 32 bits per pixel,
        // then six fields left at zero, the first of which means uncompressed.
        put32(body, 40);
        put32(body, quint32(w));
        // In an icon the height counts the colour rows and the mask rows together, so a picture 16
        // high is entered as 32.
        put32(body, quint32(h * 2));
        put16(body, 1);
        put16(body, 32);
        put32(body, 0);
        put32(body, 0);
        put32(body, 0);
        put32(body, 0);
        put32(body, 0);
        put32(body, 0);
        // Bitmap rows are stored from the bottom up, and the mask below has to follow the same
        // order. Writing 0xAARRGGBB low byte first gives the blue, green, red, alpha order the
        // format expects.
        for (int y = h - 1; y >= 0; --y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < w; ++x)
                put32(body, line[x]);
        }
        // One bit per pixel, with rows padded to whole 32-bit words: widths 16 and 32 both take 4
        // bytes, width 33 takes 8.
        const int maskStride = ((w + 31) / 32) * 4;
        for (int y = h - 1; y >= 0; --y) {
            QByteArray row(maskStride, '\0');
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                // A set bit marks a transparent pixel, and the leftmost pixel is the highest bit:
                // x = 10 sets 0x20 in byte 1. Partly transparent pixels keep a clear bit and are
                // blended by their alpha.
                if (qAlpha(line[x]) == 0)
                    row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
            }
            body.append(row);
        }
        bodies.append(body);
    }
    QByteArray file;
    put16(file, 0);
    put16(file, 1);
    put16(file, quint16(images.size()));
    // The pictures follow the 6 byte file header and one 16 byte entry each. For the help icon's
    // two sizes the first starts at 38; it takes 40 + 1024 + 64 = 1128 bytes, so the second starts
    // at 1166. The bodies must be appended in the order of the entries or these offsets point to
    // the wrong picture.
    quint32 offset = quint32(6 + 16 * images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int w = images.at(i).width();
        const int h = images.at(i).height();
        // Width and height have one byte each, and the format writes 256 as 0. The two zero bytes
        // after them are the palette size, none here, and a reserved field.
        file.append(char(w >= 256 ? 0 : w)).append(char(h >= 256 ? 0 : h)).append(char(0)).append(char(0));
        put16(file, 1);
        put16(file, 32);
        put32(file, quint32(bodies.at(i).size()));
        put32(file, offset);
        offset += quint32(bodies.at(i).size());
    }
    for (const QByteArray &body : bodies)
        file.append(body);
    return file;
}

bool saveBytes(const QByteArray &bytes, const QDir &dir, const QString &name)
{
    QFile file(dir.filePath(name));
    // Opening for writing empties an existing file, so a repeated run replaces it. Fewer bytes
    // accepted than given counts as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

// The image with a palette of its 256 most frequent colours, every other colour (the
// edges of shapes and letters) drawn in its nearest palette colour. An opaque picture of a
// few flat colours and gradients looks the same and decodes several times faster than
// with full colour and alpha; for the splash screen, shown before anything else, it makes
// the stored picture a quarter of its full-colour size.
QImage withPalette(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        // Forcing the top byte to opaque gives each colour a single key; the lookup in the last
        // loop does the same, so its keys match the palette entries.
        for (int x = 0; x < rgb.width(); ++x)
            ++counts[line[x] | 0xff000000u];
    }
    std::vector<std::pair<int, QRgb>> byCount;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byCount.emplace_back(it.value(), it.key());
    // Equal counts are ordered by colour value, because the iteration order of a QHash can differ
    // between runs. Without this the palette, and with it the stored file, could change from build
    // to build.
    std::sort(byCount.begin(), byCount.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    QList<QRgb> palette;
    // An index has to fit in one byte, hence 256. A picture with no more colours than that is kept
    // exactly.
    for (size_t i = 0; i < byCount.size() && i < 256; ++i)
        palette.append(byCount[i].second);
    QHash<QRgb, uchar> nearest;
    // Finds the nearest palette entry by weighted squared distance and remembers it, so the search
    // runs once per distinct colour and not per pixel. Green weighs most: a difference of 10 costs
    // 400 in green, 300 in red and 200 in blue. A palette colour finds itself at distance 0, and
    // on a tie the earlier, more frequent entry wins.
    auto indexOf = [&](QRgb colour) {
        auto known = nearest.constFind(colour);
        if (known != nearest.constEnd())
            return *known;
        int best = 0;
        qint64 bestDistance = std::numeric_limits<qint64>::max();
        for (int i = 0; i < palette.size(); ++i) {
            const qint64 dr = qRed(colour) - qRed(palette[i]);
            const qint64 dg = qGreen(colour) - qGreen(palette[i]);
            const qint64 db = qBlue(colour) - qBlue(palette[i]);
            const qint64 distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = i;
            }
        }
        nearest.insert(colour, uchar(best));
        return uchar(best);
    };
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x)
            out[x] = indexOf(line[x] | 0xff000000u);
    }
    return indexed;
}

// The splash screen as the program shows it without decoding anything: an 8-bit palette
// picture stored plainly, in little-endian 32-bit words width, height and the number of
// colours, the colours (0xAARRGGBB), then one palette index per pixel, row by row. The
// program reads it straight from its resources (app/splashpicture.cpp).
bool saveIndexedRaw(const QImage &indexed, const QDir &dir, const QString &name)
{
    QByteArray bytes;
    auto word = [&bytes](quint32 value) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(char((value >> shift) & 0xff));
    };
    const QList<QRgb> colours = indexed.colorTable();
    word(quint32(indexed.width()));
    word(quint32(indexed.height()));
    word(quint32(colours.size()));
    for (QRgb colour : colours)
        word(colour);
    // Rows are copied one at a time and only `width` bytes of each, since QImage pads its scan
    // lines to 4 bytes and the reader expects none. With 256 colours the splash screen comes to 12
    // + 1024 + 243200 = 244236 bytes.
    for (int y = 0; y < indexed.height(); ++y)
        bytes.append(reinterpret_cast<const char *>(indexed.constScanLine(y)), indexed.width());
    return saveBytes(bytes, dir, name);
}

// The icon theme folder "hicolor" with the program icon and the document icons at the
// usual sizes.
bool saveThemeIcons(const QDir &dir)
{
    bool ok = true;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString sizeFolder = QStringLiteral("hicolor/%1x%1").arg(size);
        QDir apps(dir.filePath(sizeFolder + QStringLiteral("/apps")));
        QDir mimetypes(dir.filePath(sizeFolder + QStringLiteral("/mimetypes")));
        // mkpath() creates missing parents and also succeeds when the folder already exists. A
        // folder that cannot be made ends the function at once, whereas a failed picture below
        // does not.
        if (!apps.mkpath(QStringLiteral(".")) || !mimetypes.mkpath(QStringLiteral("."))) {
            std::fprintf(stderr, "could not create %s\n", qPrintable(dir.filePath(sizeFolder)));
            return false;
        }
        // The save stands before `&& ok` so that it runs even after an earlier failure; the other
        // way round, the first error would skip all remaining pictures.
        ok = savePng(mainIcon(size), apps, QStringLiteral("kelvane.png")) && ok;
        // Icon themes find a document's icon by its MIME type with the slash written as a hyphen,
        // so these file names have to agree with the registered types.
        ok = savePng(projectDocumentIcon(size), mimetypes, QStringLiteral("application-x-kelvane-project.png")) && ok;
        ok = savePng(loadMatrixDocumentIcon(size), mimetypes, QStringLiteral("application-x-kelvane-loadmatrix.png"))
             && ok;
    }
    return ok;
}

} // namespace

// Writes every picture into the folder named on the command line. The exit code is 2 when that
// folder cannot be used, 1 when at least one picture failed and 0 otherwise; a failure does not
// stop the pictures after it.
int main(int argc, char **argv)
{
    // Must exist before any drawing, as Qt's fonts need the application object and several
    // pictures contain text.
    QGuiApplication app(argc, argv);
    QDir dir;
    if (!openOutputFolder(app.arguments(), "artwork", dir))
        return 2;
    bool ok = saveIndexedRaw(withPalette(splash()), dir, QStringLiteral("Splashscreen.raw"));
    // The window icon: the window manager gets it with every window, decoded and sent pixel by
    // pixel, so it is as large as a title bar or task switcher shows it and no larger; the
    // desktop's launchers take the theme icons below.
    ok = savePng(mainIcon(64), dir, QStringLiteral("mainicon.png")) && ok;
    ok = savePng(mainIcon(128), dir, QStringLiteral("AboutLogo.png")) && ok;
    ok = savePng(emptyIcon(16), dir, QStringLiteral("Empty_16x16.png")) && ok;
    ok = savePng(zoomBarIcon(24), dir, QStringLiteral("ZoomBarTurquoise.png")) && ok;
    ok = savePng(zoomIcon(24, QStringLiteral("-")), dir, QStringLiteral("ZoomOut.png")) && ok;
    ok = savePng(zoomIcon(24, QStringLiteral("1:1")), dir, QStringLiteral("Zoom100.png")) && ok;
    ok = savePng(zoomIcon(24, QStringLiteral("+")), dir, QStringLiteral("ZoomIn.png")) && ok;
    ok = savePng(cornerViewIcon(24), dir, QStringLiteral("CornerView.png")) && ok;
    ok = savePng(settingsIcon(16), dir, QStringLiteral("Settings-icon-symbol-vector.png")) && ok;
    ok = savePng(newIcon(24), dir, QStringLiteral("New_24.png")) && ok;
    ok = savePng(openIcon(24), dir, QStringLiteral("Open_24.png")) && ok;
    ok = savePng(saveIcon(24), dir, QStringLiteral("Save_24.png")) && ok;
    ok = savePng(saveAsIcon(24), dir, QStringLiteral("SaveAs_24.png")) && ok;
    ok = savePng(roundSymbolIcon(24, QColor(0x1F, 0x6F, 0xC5), QStringLiteral("i")), dir, QStringLiteral("Info_24.png"))
         && ok;
    const QColor helpBlue(0x00, 0x78, 0xD7);
    // Each size is drawn anew instead of being scaled from the other, so the outline and the
    // question mark are rendered for exactly that many pixels.
    ok = saveBytes(icoFile({roundSymbolIcon(16, helpBlue, QStringLiteral("?")),
                            roundSymbolIcon(32, helpBlue, QStringLiteral("?"))}),
                   dir, QStringLiteral("SatHelpIcon.ico"))
         && ok;
    ok = saveThemeIcons(dir) && ok;
    return ok ? 0 : 1;
}
