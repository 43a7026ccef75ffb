#pragma once

// Slot colours, the fixed style sheets and small helpers shared by every view.

#include <QColor>
#include <QString>

class QWidget;

// The application's active window; else the first visible main window; else none.
QWidget *dialogParent();

// A modal critical message box (through the UserPrompt seam) with an OK button.
void showCriticalMessage(const QString &title, const QString &text);

// Slot colour table; an index of 10 or more uses row 0.
QColor slotColor(size_t index);
QString slotButtonStyle(size_t index);
QString slotCheckBoxStyle(size_t index);
QString slotLabelStyle(size_t index);
QString slotLabelColor(size_t index);
QString slotFrameStyle(const QString &objectName, size_t index);
// Translated display name of the slot colour ("Blau", "Grün", ...).
QString slotColorName(size_t index);

// Fixed style sheets.
QString largeComboBoxStyle();
QString tableViewStyle();
QString formLabelStyle();
QString textEditStyle();
QString lineEditStyle();
QString displayLineEditStyle();

// Per channel from + (to - from) * t, rounded half away from zero, alpha 255.
QColor blendColor(double t, const QColor &from, const QColor &to);

// Height of a row of controls: the taller of an icon push button and a combo box, plus 6.
int controlRowHeight();

// "max. %1 Zeichen" with n in the system locale.
QString maxLengthToolTip(int n);

// At most n UTF-16 units; a surrogate pair is never split.
QString truncateText(const QString &text, int n);
// truncateText, and a warning naming `what` when the text was shortened.
QString truncateWithLog(const QString &text, int n, const QString &what);
