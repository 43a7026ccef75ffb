// Draws the icons of the update dialog at build time.
//
//   kelvane_artwork_webupdate OUTPUT_FOLDER
#include "artworkoutput.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <cstdio>

namespace {

// Base colours shared by the drawings; borders and highlights are derived from them with darker()
// and lighter(), so a change here carries through.
const QColor kOutline(0x55, 0x60, 0x6B);
const QColor kBlue(0x1F, 0x6F, 0xC5);
const QColor kGreen(0x2E, 0x8B, 0x3E);
const QColor kOrange(0xE8, 0x8A, 0x1A);

// A canvas of `size` pixels on which the drawing uses a grid of `grid` units.
QImage canvas(int size, double grid, QPainter &p)
{
    // The painter is still active on this image when the function returns. Each caller draws
    // through it and calls end() before handing the picture on.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The grid is a double, so the division keeps fractions: 16 pixels on a grid of 16 give a
    // scale of 1, 24 pixels would give 1.5. Pen widths scale along with the shapes.
    p.scale(size / grid, size / grid);
    return image;
}

// Two arrows chasing each other round a circle.
QImage repeatIcon(int size)
{
    QPainter p;
    QImage image = canvas(size, 16, p);
    p.setPen(QPen(kGreen, 1.8, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    const QRectF ring(2.5, 2.5, 11, 11);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. The
    // arcs run from 30 to 160 and from 210 to 340 degrees, which leaves two gaps of 50 degrees for
    // the arrow heads.
    p.drawArc(ring, 30 * 16, 130 * 16);
    p.drawArc(ring, 210 * 16, 130 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    // Draws a triangle whose tip is the origin and which points along positive x, then moves it to
    // `tip` and turns it clockwise by `angle`. The save and restore keep one head's transformation
    // from adding to the next.
    auto head = [&](const QPointF &tip, double angle) {
        QPainterPath arrow;
        arrow.moveTo(0, 0);
        arrow.lineTo(-3.6, -2.4);
        arrow.lineTo(-3.6, 2.4);
        arrow.closeSubpath();
        p.save();
        p.translate(tip);
        p.rotate(angle);
        p.drawPath(arrow);
        p.restore();
    };
    const double r = 5.5;
    const QPointF c(8, 8);
    // The tip starts from the arc's end at 160 degrees; the sine is negated because y grows
    // downwards. That gives about (2.83, 6.12), and the offset pushes it on to (3.43, 7.52). The
    // 110 degrees are the direction of counter-clockwise travel at that point.
    head(c + QPointF(r * std::cos(160 * M_PI / 180), -r * std::sin(160 * M_PI / 180)) + QPointF(0.6, 1.4), 110);
    // The same head after half a turn about the centre (8, 8): the tip lands at about (12.57,
    // 8.48), and the angle differs by 180 degrees.
    head(c + QPointF(r * std::cos(340 * M_PI / 180), -r * std::sin(340 * M_PI / 180)) + QPointF(-0.6, -1.4), -70);
    p.end();
    return image;
}

// A globe with a small gear: where the connection to the internet is set up.
QImage scopeSettingIcon(int size)
{
    QPainter p;
    QImage image = canvas(size, 16, p);
    p.setPen(QPen(kBlue.darker(130), 0.9));
    p.setBrush(kBlue.lighter(170));
    p.drawEllipse(QRectF(0.8, 0.8, 11.4, 11.4));
    p.setBrush(Qt::NoBrush);
    // A narrower ellipse about the same centre, x = 6.5, stands for the meridians; the two lines
    // then cross at that centre.
    p.drawEllipse(QRectF(3.8, 0.8, 5.4, 11.4));
    p.drawLine(QPointF(0.8, 6.5), QPointF(12.2, 6.5));
    p.drawLine(QPointF(6.5, 0.8), QPointF(6.5, 12.2));
    const QPointF c(11.5, 11.5);
    QPainterPath gear;
    for (int i = 0; i < 24; ++i) {
        const double angle = i / 24.0 * 2 * M_PI;
        // The 24 points lie 15 degrees apart. In each group of four, two are on the outer radius
        // and two on the inner, so 24 / 4 gives six teeth.
        const double radius = (i % 4 < 2) ? 4.3 : 3.2;
        const QPointF point(c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle));
        i == 0 ? gear.moveTo(point) : gear.lineTo(point);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, 1.4, 1.4);
    p.setPen(QPen(kOutline.darker(120), 0.7));
    p.setBrush(QColor(0x9A, 0xA4, 0xAE));
    // Subtracting the hole leaves its area unpainted, so whatever was drawn beneath the gear stays
    // visible there.
    p.drawPath(gear.subtracted(hole));
    p.end();
    return image;
}

// An arrow into a tray.
QImage downloadIcon(int size)
{
    QPainter p;
    QImage image = canvas(size, 16, p);
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath tray;
    tray.moveTo(1.5, 10);
    tray.lineTo(1.5, 14.5);
    tray.lineTo(14.5, 14.5);
    tray.lineTo(14.5, 10);
    // The path is left open, so no line is drawn across the top of the tray.
    p.drawPath(tray);
    QPainterPath arrow;
    arrow.moveTo(6.3, 1);
    arrow.lineTo(9.7, 1);
    arrow.lineTo(9.7, 6.5);
    arrow.lineTo(12.5, 6.5);
    arrow.lineTo(8, 11.5);
    arrow.lineTo(3.5, 6.5);
    arrow.lineTo(6.3, 6.5);
    arrow.closeSubpath();
    p.setPen(QPen(kBlue.darker(130), 0.7));
    p.setBrush(kBlue);
    p.drawPath(arrow);
    p.end();
    return image;
}

// A tick on a shield: the file is checked.
QImage plausibilityIcon(int size)
{
    QPainter p;
    QImage image = canvas(size, 16, p);
    QPainterPath shield;
    shield.moveTo(8, 0.8);
    shield.lineTo(14.2, 3);
    // The two curves mirror each other about x = 8 (14.2 against 1.8, 11.5 against 4.5). Closing
    // the path adds the straight upper left edge.
    shield.cubicTo(14.2, 9.5, 11.5, 13, 8, 15.2);
    shield.cubicTo(4.5, 13, 1.8, 9.5, 1.8, 3);
    shield.closeSubpath();
    p.setPen(QPen(kGreen.darker(140), 0.8));
    p.setBrush(kGreen);
    p.drawPath(shield);
    p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // An open path is filled as if it were closed, so the brush is cleared to leave just the
    // stroke.
    p.setBrush(Qt::NoBrush);
    QPainterPath tick;
    tick.moveTo(4.8, 7.8);
    tick.lineTo(7.2, 10.2);
    tick.lineTo(11.4, 5.2);
    p.drawPath(tick);
    p.end();
    return image;
}

// An open folder.
QImage openIcon(int size)
{
    QPainter p;
    QImage image = canvas(size, 16, p);
    p.setPen(QPen(QColor(0xA8, 0x74, 0x12), 0.8));
    p.setBrush(QColor(0xE9, 0xB4, 0x3C));
    QPainterPath back;
    back.moveTo(1, 3);
    back.lineTo(6, 3);
    back.lineTo(7.5, 4.5);
    back.lineTo(13.5, 4.5);
    back.lineTo(13.5, 13.5);
    back.lineTo(1, 13.5);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(QColor(0xF6, 0xD2, 0x6B));
    // The front shares its bottom edge with the back, while its top edge is shifted to the right;
    // this slant makes the folder look open.
    QPainterPath front;
    front.moveTo(3.2, 7);
    front.lineTo(15.3, 7);
    front.lineTo(13.5, 13.5);
    front.lineTo(1, 13.5);
    front.closeSubpath();
    p.drawPath(front);
    p.end();
    return image;
}

// A round 48-pixel badge with a white symbol.
QImage badge(const QColor &colour, const std::function<void(QPainter &)> &symbol)
{
    QPainter p;
    QImage image = canvas(48, 48, p);
    // The light centre lies 10 units up and left of the disc's centre (24, 24). With a disc radius
    // of 21 the far rim is 31 units away, so the plain colour is reached just before the lower
    // right edge.
    QRadialGradient shade(QPointF(18, 16), 30);
    shade.setColorAt(0.0, colour.lighter(140));
    shade.setColorAt(1.0, colour);
    p.setPen(QPen(colour.darker(140), 1.5));
    p.setBrush(shade);
    p.drawEllipse(QRectF(3, 3, 42, 42));
    symbol(p);
    p.end();
    return image;
}

QImage infoBadge()
{
    return badge(kBlue, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // Dot and bar are centred on x = 24 and together span 10.5 to 37.5, which leaves equal
        // space above and below.
        p.drawEllipse(QRectF(21, 10.5, 6, 6));
        p.drawRoundedRect(QRectF(21, 19.5, 6, 18), 1.5, 1.5);
    });
}

QImage newBadge()
{
    return badge(kOrange, [](QPainter &p) {
        QPainterPath arrow;
        arrow.moveTo(24, 9);
        arrow.lineTo(36, 23);
        arrow.lineTo(28.5, 23);
        arrow.lineTo(28.5, 38);
        arrow.lineTo(19.5, 38);
        arrow.lineTo(19.5, 23);
        arrow.lineTo(12, 23);
        arrow.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(arrow);
    });
}

QImage applyBadge()
{
    return badge(kGreen, [](QPainter &p) {
        QPainterPath tick;
        tick.moveTo(13.5, 24.5);
        tick.lineTo(21, 32);
        tick.lineTo(35, 16);
        p.setPen(QPen(Qt::white, 5.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    });
}

QImage emptyBadge()
{
    // The fill is needed because a new QImage has uninitialised pixels.
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QDir dir;
    // Exit code 2 stands for an unusable command line or folder, 1 for at least one picture that
    // was not written.
    if (!openOutputFolder(app.arguments(), "kelvane_artwork_webupdate", dir))
        return 2;
    bool ok = savePng(repeatIcon(16), dir, QStringLiteral("Repeat.png"));
    // The call stands left of `&& ok` so that it runs even after an earlier failure; the other way
    // round, one failed picture would skip all that follow.
    ok = savePng(scopeSettingIcon(16), dir, QStringLiteral("ScopeSetting.png")) && ok;
    ok = savePng(downloadIcon(16), dir, QStringLiteral("Download_16x16.png")) && ok;
    ok = savePng(plausibilityIcon(16), dir, QStringLiteral("Plausibility_16x16.png")) && ok;
    ok = savePng(openIcon(16), dir, QStringLiteral("Open_16x16.png")) && ok;
    ok = savePng(emptyBadge(), dir, QStringLiteral("Empty_48x48.png")) && ok;
    ok = savePng(infoBadge(), dir, QStringLiteral("Info_48x48.png")) && ok;
    ok = savePng(newBadge(), dir, QStringLiteral("New_48x48.png")) && ok;
    ok = savePng(applyBadge(), dir, QStringLiteral("Apply_48x48.png")) && ok;
    return ok ? 0 : 1;
}
