/*
 * Gathers helpers for the widgets: slot colours, style sheets, a parent for dialogs and text
 * limits. Whatever is coloured by slot goes through row(), which maps an index to its line of
 * kSlotRows, so button, label, frame and colour name of one index match. The style functions only
 * build strings and leave setting them to the caller.
 */
#include "utilities.h"

#include "userprompt.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLocale>
#include <QMainWindow>
#include <QPushButton>
#include <QStyle>
#include <QtDebug>
#include <cmath>

namespace {

struct TranslatableName
{
    const char *source;
    const char *comment;
};

// The first four colours fill %1 to %4 of kSlotButtonStyle in this order; label colours the text
// of check boxes and labels.
struct SlotRow
{
    const char *base;
    const char *hover;
    const char *pressed;
    const char *text;
    const char *label;
    TranslatableName name;
};

// The position of a row is its slot index, so moving one recolours slots. label equals base only
// where base is already dark, as with #800000; the yellow row has #806000 beside #FFC107.
const SlotRow kSlotRows[10] = {
    {"#0078D7", "#0053A6", "#003A70", "white", "#0063B1", QT_TRANSLATE_NOOP3("utilities", "Blau", "Checkbox")},
    {"#28A745", "#1E7E34", "#155724", "white", "#1E7E34", QT_TRANSLATE_NOOP3("utilities", "Grün", "Checkbox")},
    {"#FFC107", "#D39E00", "#B38600", "black", "#806000", QT_TRANSLATE_NOOP3("utilities", "Gelb", "Checkbox")},
    {"#DC3545", "#C82333", "#A71D2A", "white", "#C82333", QT_TRANSLATE_NOOP3("utilities", "Rot", "Checkbox")},
    {"#FF00FF", "#CC00CC", "#990099", "white", "#AA00AA", QT_TRANSLATE_NOOP3("utilities", "Magenta", "Checkbox")},
    {"#E87F46", "#C0693E", "#9D5530", "white", "#A04A1E", QT_TRANSLATE_NOOP3("utilities", "Orange", "Checkbox")},
    {"#9C137C", "#7A0F62", "#5D0B4A", "white", "#9C137C", QT_TRANSLATE_NOOP3("utilities", "Lila", "Checkbox")},
    {"#00FFFF", "#00CCCC", "#009999", "black", "#007575", QT_TRANSLATE_NOOP3("utilities", "Cyan", "Checkbox")},
    {"#808080", "#666666", "#4D4D4D", "white", "#666666", QT_TRANSLATE_NOOP3("utilities", "Grau", "Checkbox")},
    {"#800000", "#660000", "#4D0000", "white", "#800000", QT_TRANSLATE_NOOP3("utilities", "Dunkelrot", "Checkbox")},
};

// An index of 10 or more falls back to row 0 instead of reading past the table.
const SlotRow &row(size_t index)
{
    return kSlotRows[index < 10 ? index : 0];
}

// %2 serves twice, as border and as hover fill. The two named buttons are shaped to sit side by
// side: only their outer corners are round, and settingsButton drops its left border so that the
// seam shows one line.
const char kSlotButtonStyle[] =
    "QPushButton {    background-color: %1;    color: %4;    border-style: solid;    border-width: 1px;"
    "    border-color: %2;    padding: 3px;    font-size: 14px;    font-weight: bold;}"
    "QPushButton#loadButton {    border-top-left-radius: 5px;    border-bottom-left-radius: 5px;}"
    "QPushButton#settingsButton {    border-top-right-radius: 5px;    border-bottom-right-radius: 5px;"
    "    border-left: none;}"
    "QPushButton:hover {    background-color: %2;}"
    "QPushButton:pressed {    background-color: %3;}"
    "QPushButton:disabled {    color: #5E5F60;    background-color: #CECECE;    border-color: #CECECE;}";

int roundHalfAway(double v)
{
    return int(std::round(v));  // std::round rounds halves away from zero
}

} // namespace

// Prefers the active window, which may itself be a dialog; with none active, the first visible
// main window is taken. The result can be nullptr.
QWidget *dialogParent()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    const auto topLevels = QApplication::topLevelWidgets();
    for (QWidget *w : topLevels) {
        if (qobject_cast<QMainWindow *>(w) && w->isVisible())
            return w;
    }
    return nullptr;
}

void showCriticalMessage(const QString &title, const QString &text)
{
    UserPrompt::ask(UserPrompt::Icon::Critical, title, text, UserPrompt::Ok);
}

QColor slotColor(size_t index)
{
    return QColor(QString::fromLatin1(row(index).base));
}

QString slotButtonStyle(size_t index)
{
    const SlotRow &r = row(index);
    return QString::fromLatin1(kSlotButtonStyle)
        .arg(QLatin1String(r.base), QLatin1String(r.hover), QLatin1String(r.pressed), QLatin1String(r.text));
}

QString slotCheckBoxStyle(size_t index)
{
    return QStringLiteral("QCheckBox {    color: ") + slotLabelColor(index) + QStringLiteral(";}");
}

QString slotLabelStyle(size_t index)
{
    return QStringLiteral("QLabel {    color: ") + slotLabelColor(index) + QStringLiteral(";}");
}

QString slotLabelColor(size_t index)
{
    return QString::fromLatin1(row(index).label);
}

// The object name in the selector keeps the border off child widgets: QLabel derives from QFrame
// and would match a bare QFrame rule.
QString slotFrameStyle(const QString &objectName, size_t index)
{
    return QStringLiteral("QFrame#%1 {    border: 2px solid %2;    border-radius: 5px; }")
        .arg(objectName, QLatin1String(row(index).base));
}

// The table holds source texts, so the name is translated at each call and follows the current
// language.
QString slotColorName(size_t index)
{
    return QCoreApplication::translate("utilities", row(index).name.source, row(index).name.comment);
}

QString largeComboBoxStyle()
{
    return QStringLiteral("QComboBox {   font-size: 16px;    }QComboBox QAbstractItemView {   font-size: 16px;}");
}

QString tableViewStyle()
{
    return QStringLiteral(
        "QTableView { alternate-background-color: #F0F0F0; background-color: #FFFFFF; }"
        "QHeaderView::section { background-color: #606060; color: #FFFFFF; font-weight: bold; "
        "padding-left: 4px; border: 1px solid #505050; }");
}

QString formLabelStyle()
{
    return QStringLiteral("QLabel {font-size: 12px;}");
}

QString textEditStyle()
{
    return QStringLiteral(
        "QTextEdit {font-size: 12px;font-weight: normal;color: #000000;border: 1px solid #cccccc;padding: 5px;}");
}

QString lineEditStyle()
{
    return QStringLiteral(
        "QLineEdit {font-size: 12px;font-weight: normal;color: #000000;border: 1px solid #cccccc;padding: 5px;}");
}

QString displayLineEditStyle()
{
    return QStringLiteral("QLineEdit { background: transparent; }");
}

// Mixes each channel on its own: from 0 to 255 at t = 0.5 gives 127.5, rounded to 128. t is not
// clamped and must lie in 0 to 1, or a channel can leave its range and make the colour invalid.
// The alpha of both inputs is ignored.
QColor blendColor(double t, const QColor &from, const QColor &to)
{
    auto mix = [t](int a, int b) { return roundHalfAway(a + (b - a) * t); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()), 255);
}

// Measures widgets that are never shown, so the result follows the current style. The button gets
// a transparent icon of the style's size because an icon can raise its size hint.
int controlRowHeight()
{
    QPushButton button;
    const int extent = button.style()->pixelMetric(QStyle::PM_ButtonIconSize);
    QPixmap pixmap(extent, extent);
    pixmap.fill(Qt::transparent);
    button.setIcon(QIcon(pixmap));
    QComboBox combo;
    return qMax(button.sizeHint().height(), combo.sizeHint().height()) + 6;
}

QString maxLengthToolTip(int n)
{
    return QCoreApplication::translate("utilities", "max. %1 Zeichen", "Tooltip").arg(QLocale::system().toString(n));
}

// n counts UTF-16 units, not visible characters; a negative n acts as 0.
QString truncateText(const QString &text, int n)
{
    if (n < 0)
        n = 0;
    if (text.size() <= n)
        return text;
    // Some characters take two units. With "a" followed by one of these and n = 2, the cut would
    // split the pair, so it moves back to 1 and only "a" remains.
    int cut = n;
    if (cut > 0 && text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut);
}

QString truncateWithLog(const QString &text, int n, const QString &what)
{
    const QString result = truncateText(text, n);
    // truncateText() only removes from the end, so comparing sizes is enough to notice a cut.
    if (result.size() != text.size())
        qWarning().noquote() << "Project file:" << what << "truncated from" << text.size() << "to" << n << "characters";
    return result;
}
