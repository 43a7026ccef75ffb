/*
 * Paints the box itself so that only the drawn label is cut, while the items keep their whole
 * texts. Painting and the tool tip check both measure against availableWidth(), so they agree on
 * the room there is.
 */
#include "elidedcombobox.h"

#include "common/elidedtext.h"

#include <QHelpEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>

ElidedComboBox::ElidedComboBox(QWidget *parent)
    : QComboBox(parent)
{
}

int ElidedComboBox::availableWidth() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // Two pixels of the field stay free: 100 leave 98 for the text, and a field narrower than 2
    // gives 0 instead of a negative width.
    return qMax(0, field.width() - 2);
}

QString ElidedComboBox::displayText() const
{
    const QString text = (currentIndex() < 0 && !placeholderText().isEmpty()) ? placeholderText() : currentText();
    return elideToWidth(this, text, availableWidth());
}

bool ElidedComboBox::isTextElided() const
{
    return fullTextWidth(this, currentText()) > availableWidth();
}

void ElidedComboBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        // Both roles take the placeholder colour, so it shows whichever of the two the style draws
        // the label with.
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
        option.palette.setBrush(QPalette::Text, option.palette.placeholderText());
    }
    option.currentText = displayText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

bool ElidedComboBox::event(QEvent *event)
{
    // A tool tip set by the caller has priority and is left to the base class.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        auto *help = static_cast<QHelpEvent *>(event);
        if (isTextElided())
            QToolTip::showText(help->globalPos(), currentText(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QComboBox::event(event);
}
