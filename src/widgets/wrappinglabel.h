#pragma once

#include <QWidget>

class QTextLayout;

// A label of plain text that wraps at word boundaries and, where a word is longer than the
// line (an e-mail address, a type code), inside the word, so that no text runs past its
// edge however narrow the label gets. A right click offers to copy the text, or the full
// text the label stands for when it shows only part of it.
class WrappingLabel : public QWidget
{
    Q_OBJECT
public:
    explicit WrappingLabel(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_text; }
    // What "Kopieren" puts on the clipboard; the shown text while none is set.
    void setCopyText(const QString &text);
    QString copyText() const;
    // Puts the copy text on the clipboard (what "Kopieren" does).
    void copy() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Lays the text out into lines of `width` pixels of text; returns their height.
    int layOut(QTextLayout &layout, int width) const;
    int textHeight(int width) const;
    // The width of the longest line, unwrapped.
    int naturalWidth() const;
    void textChanged();

    QString m_text;
    QString m_shown;  // the text with its line breaks as the layout takes them
    QString m_copyText;
    bool m_hasCopyText = false;
    // The last height asked for, by text width: layouts ask for the same width many times.
    mutable int m_cachedWidth = -1;
    mutable int m_cachedHeight = 0;
};
