#pragma once

#include <QPushButton>

// A push button that may become narrower than its text: the text is then cut with "…" and
// shown whole as tool tip. It asks for the width of its full text, but makes do with room
// for "…". An "&" in the text is shown as it is, never taken as a mnemonic.
class ElidedPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ElidedPushButton(QWidget *parent = nullptr);

    void setFullText(const QString &text);
    QString fullText() const { return m_fullText; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void elide();
    // What the style adds around the text: frame, margins, padding, the icon.
    QSize overhead() const;

    QString m_fullText;
};
