#pragma once

#include <QDialog>
#include <QSharedPointer>

class LimitedTextEdit;
class LoadMatrixJson;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class VantorInformation;

// The title and description of one slot. As a dialog (import of a load matrix) it shows the
// matrix's information panel and OK/Cancel; as a panel it is embedded in the slot settings.
class LMDescriptionUI : public QDialog
{
    Q_OBJECT
public:
    enum Mode { Dialog, Panel };

    explicit LMDescriptionUI(QWidget *parent = nullptr, Mode mode = Dialog);

    QString title() const;
    void setTitle(const QString &title);
    QString description() const;
    void setDescription(const QString &description);
    void setLoadMatrix(const QSharedPointer<LoadMatrixJson> &lm);
    // The title holds more than white space.
    bool hasTitle() const;
    QPushButton *okButton() const;

signals:
    void titleChanged();

public slots:
    void updateOkButtonState();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    Mode m_mode = Dialog;
    QLabel *m_titleLabel = nullptr;
    QLineEdit *m_title = nullptr;
    QLabel *m_descriptionLabel = nullptr;
    LimitedTextEdit *m_description = nullptr;
    VantorInformation *m_information = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};
