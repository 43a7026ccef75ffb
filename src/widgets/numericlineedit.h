#pragma once

#include <QLineEdit>
#include <QPalette>

class QDoubleValidator;

// A single-line number input. Its colours tell the state: blue text while the user edits,
// red text while the value is not acceptable. Escape brings back the value from before the
// edit, Return ends the edit.
class NumericLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    // The validator is shared between fields and not owned.
    NumericLineEdit(const QString &text, QDoubleValidator *validator, const QString &unit,
                    QWidget *parent = nullptr);

    void setDisplayOnly(bool displayOnly);
    bool isDisplayOnly() const { return m_displayOnly; }
    bool isEditing() const { return m_editing; }
    QString savedText() const { return m_savedText; }

    // "%1 .. %2" with the validator's range (and unit).
    QString rangeToolTip() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updatePalette();
    void endEditing();
    void restoreSavedText();

    QString m_unit;
    QString m_savedText;
    QPalette m_normalPalette;
    QPalette m_editingPalette;
    QPalette m_invalidPalette;
    bool m_editing = false;
    bool m_displayOnly = false;
};
