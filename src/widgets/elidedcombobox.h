#pragma once

#include <QComboBox>

// A combo box that paints its current text cut with "…" when it does not fit, and then
// shows the full text as tool tip.
class ElidedComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ElidedComboBox(QWidget *parent = nullptr);

    // The text as painted: the current text (or the placeholder) cut to the edit field.
    QString displayText() const;
    bool isTextElided() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    int availableWidth() const;
};
