#pragma once

#include <QCheckBox>

// A check box whose text is cut with "…" when it does not fit, with the full text as tool
// tip then. An "&" in the text is shown as it is, never taken as a mnemonic.
class ElidedCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit ElidedCheckBox(const QString &text = QString(), QWidget *parent = nullptr);

    void setFullText(const QString &text);
    QString fullText() const { return m_fullText; }
    // What the box shows at its narrowest (its minimum size hint); "…" unless set. A full
    // text that begins with it never shows less than it.
    void setShortestText(const QString &text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void elide();
    QSize hintFor(const QString &text) const;

    QString m_fullText;
    QString m_shortestText;
};
