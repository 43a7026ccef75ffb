/*
 * A number field with three looks, built once from the starting palette and chosen by
 * updatePalette. An edit begins in keyPressEvent with the first key that changes the text and ends
 * by Return, Escape or loss of focus. m_savedText keeps the text from before that key, which
 * restoreSavedText puts back.
 */
#include "numericlineedit.h"

#include "common/numberformat.h"
#include "common/unitformat.h"
#include "common/utilities.h"

#include <QCoreApplication>
#include <QDoubleValidator>
#include <QEvent>
#include <QKeyEvent>
#include <QLocale>

namespace {

QString rangeValue(double value, const QString &unit)
{
    const QString number = generalNumber(value, 6);
    if (unit.isEmpty())
        return number;
    return valueWithUnit(number, unit);
}

void setTextColours(QPalette &palette, const QColor &colour)
{
    // Selected text gets the colour too, so the state stays visible under a selection. The
    // disabled group keeps its normal colours.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, colour);
        palette.setColor(group, QPalette::HighlightedText, colour);
    }
}

} // namespace

NumericLineEdit::NumericLineEdit(const QString &text, QDoubleValidator *validator, const QString &unit,
                                 QWidget *parent)
    : QLineEdit(text, parent)
    , m_unit(unit)
    , m_savedText(text)
{
    setValidator(validator);
    m_normalPalette = palette();
    m_editingPalette = m_normalPalette;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        m_editingPalette.setColor(group, QPalette::Base, m_normalPalette.color(group, QPalette::AlternateBase));
    setTextColours(m_editingPalette, Qt::blue);
    m_invalidPalette = m_normalPalette;
    setTextColours(m_invalidPalette, Qt::red);
    setToolTip(rangeToolTip());
    connect(this, &QLineEdit::textChanged, this, &NumericLineEdit::updatePalette);
    updatePalette();
}

QString NumericLineEdit::rangeToolTip() const
{
    const auto *range = qobject_cast<const QDoubleValidator *>(validator());
    if (!range)
        return QString();
    return tr("%1 .. %2", "Tooltip").arg(rangeValue(range->bottom(), m_unit), rangeValue(range->top(), m_unit));
}

void NumericLineEdit::setDisplayOnly(bool displayOnly)
{
    m_displayOnly = displayOnly;
    setReadOnly(displayOnly);
    setFrame(!displayOnly);
    if (displayOnly) {
        setFocusPolicy(Qt::NoFocus);
        // A display-only field takes no input, so it shows no range; changeEvent keeps to this
        // when the language changes.
        setToolTip(QString());
        setStyleSheet(displayLineEditStyle());
    } else {
        setFocusPolicy(Qt::StrongFocus);
        setToolTip(rangeToolTip());
        setStyleSheet(QString());
    }
}

void NumericLineEdit::updatePalette()
{
    // Editing goes before validity: a half-typed number stays blue and turns red only if it is
    // still unacceptable when the edit ends.
    if (m_editing)
        setPalette(m_editingPalette);
    else
        setPalette(hasAcceptableInput() ? m_normalPalette : m_invalidPalette);
}

void NumericLineEdit::endEditing()
{
    m_editing = false;
    updatePalette();
}

void NumericLineEdit::restoreSavedText()
{
    // Cleared before setText, because textChanged runs updatePalette at once and would still pick
    // the editing colours.
    m_editing = false;
    setText(m_savedText);
    // setText does not emit textEdited, so it is emitted here for listeners that follow the user's
    // edits.
    emit textEdited(m_savedText);
    updatePalette();
}

void NumericLineEdit::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (m_editing) {
        if (key == Qt::Key_Escape) {
            restoreSavedText();
            event->accept();
            return;
        }
        // The key stops here and does not reach QLineEdit, so ending an edit emits no
        // returnPressed.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            endEditing();
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Outside an edit, Escape is taken only when it can replace an unacceptable value; otherwise
    // it goes on to the base class.
    if (key == Qt::Key_Escape && !hasAcceptableInput() && text() != m_savedText) {
        restoreSavedText();
        event->accept();
        return;
    }
    // Typing 3 after "12" gives "123", saves "12" and starts the edit. Arrow keys leave the text
    // alone and start none.
    const QString before = text();
    QLineEdit::keyPressEvent(event);
    if (text() != before) {
        m_savedText = before;
        m_editing = true;
        updatePalette();
    }
}

void NumericLineEdit::focusOutEvent(QFocusEvent *event)
{
    if (m_editing)
        endEditing();
    QLineEdit::focusOutEvent(event);
}

void NumericLineEdit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && !m_displayOnly)
        setToolTip(rangeToolTip());
    QLineEdit::changeEvent(event);
}
