#pragma once

#include <QTextEdit>

// A multi-line text input that holds at most a given number of characters, whether typed
// or pasted. Tab moves the focus.
class LimitedTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit LimitedTextEdit(int maxLength, QWidget *parent = nullptr);

    int maxLength() const { return m_maxLength; }

protected:
    void insertFromMimeData(const QMimeData *source) override;
    void changeEvent(QEvent *event) override;

private:
    void enforceLimit();

    int m_maxLength;
};
