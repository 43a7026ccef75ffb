#pragma once

#include <QDialog>

class LMDescriptionUI;
class QCheckBox;
class QDialogButtonBox;
class QPushButton;

// The settings of a filled slot: mirroring, title and description.
class LoadMatrixSettingsUI : public QDialog
{
    Q_OBJECT
public:
    // `hasComparisonMarks`: the comparison holds marks for this slot, which mirroring
    // would delete; changing the mirror option then asks first.
    explicit LoadMatrixSettingsUI(bool hasComparisonMarks, QWidget *parent = nullptr);

    bool mirrored() const;
    void setMirrored(bool mirrored);
    QString title() const;
    void setTitle(const QString &title);
    QString description() const;
    void setDescription(const QString &description);
    QPushButton *okButton() const;

public slots:
    void accept() override;
    void updateOkButtonState();

private:
    bool m_hasComparisonMarks = false;
    bool m_initialMirrored = false;
    QCheckBox *m_mirror = nullptr;
    LMDescriptionUI *m_panel = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};
