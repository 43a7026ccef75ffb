#pragma once

#include <QHash>
#include <QLabel>
#include <QSize>

// A word-wrapped rich-text label that works out its size once for each text, font and
// width. QLabel lays its text document out anew for every size a layout asks of it, and a
// layout pass over a panel of such labels asks each of them dozens of times.
class RichTextLabel : public QLabel
{
    Q_OBJECT
public:
    explicit RichTextLabel(const QString &text = QString(), QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    // What the sizes depend on besides the font and the style (whose changes are events).
    struct Measured
    {
        QString text;
        Qt::Alignment alignment;
        bool wordWrap = false;
        int margin = 0;
        int indent = 0;
        bool operator==(const Measured &other) const
        {
            return text == other.text && alignment == other.alignment && wordWrap == other.wordWrap
                   && margin == other.margin && indent == other.indent;
        }
    };
    // Forgets the sizes when the text or a setting changed since they were worked out.
    void checkMeasured() const;
    void forget() const;

    mutable Measured m_measured;
    mutable QSize m_sizeHint;
    mutable QSize m_minimumSizeHint;
    mutable QHash<int, int> m_heights;
};
