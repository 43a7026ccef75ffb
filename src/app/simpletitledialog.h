#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QDialogButtonBox;

// Asks for the title and description of a newly imported load matrix. OK is only
// available while the title holds more than white space.
class SimpleTitleDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SimpleTitleDialog(QWidget *parent = nullptr);

    QString title() const;
    void setTitle(const QString &title);
    QString description() const;
    void setDescription(const QString &description);

private slots:
    void updateOkButtonState();

private:
    QLineEdit *m_title = nullptr;
    QPlainTextEdit *m_description = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};
