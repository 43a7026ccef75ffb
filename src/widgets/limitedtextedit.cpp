/*
 * Holds the text to its limit in two places: a paste is cut before it goes in, and every other
 * change is trimmed afterwards by enforceLimit through textChanged.
 */
#include "limitedtextedit.h"

#include "common/utilities.h"

#include <QEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

LimitedTextEdit::LimitedTextEdit(int maxLength, QWidget *parent)
    : QTextEdit(parent)
    , m_maxLength(qMax(0, maxLength))
{
    setTabChangesFocus(true);
    setToolTip(maxLengthToolTip(m_maxLength));
    connect(this, &QTextEdit::textChanged, this, &LimitedTextEdit::enforceLimit);
}

void LimitedTextEdit::enforceLimit()
{
    // The character count includes the closing paragraph mark.
    const int count = document()->characterCount();
    const int excess = count - (m_maxLength + 1);
    if (excess <= 0)
        return;
    QTextCursor cursor = textCursor();
    const int position = cursor.position();
    // With a limit of 10, 12 characters and the cursor at 5, the excess is 2 and characters 3 to 5
    // go, the ones just typed. With the cursor at 1 the end is cut instead. The removal emits
    // textChanged again, and that nested call finds no excess.
    int from = position - excess;
    int to = position;
    if (position < excess) {
        to = count - 1;
        from = to - excess;
    }
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

void LimitedTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    QTextCursor cursor = textCursor();
    const int selected = cursor.selectionEnd() - cursor.selectionStart();
    // The selection is about to be replaced, so its characters count as free room.
    const int room = qMax(0, m_maxLength - (document()->characterCount() - 1 - selected));
    cursor.insertText(truncateText(source->text(), room));
    setTextCursor(cursor);
    ensureCursorVisible();
}

void LimitedTextEdit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setToolTip(maxLengthToolTip(m_maxLength));
    QTextEdit::changeEvent(event);
}
