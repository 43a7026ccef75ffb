/*
 * Declares a dialog that fills its labels from a helpabout object in the constructor and hands out
 * its widgets by pointer.
 */
#pragma once

#include <QDialog>

class helpabout;
class QDialogButtonBox;
class QLabel;

// The about box: product, version, year and maker, user and computer, the logo.
class helpaboutUI : public QDialog
{
    Q_OBJECT
public:
    // Reads the texts during construction only and keeps no reference, so the object may go
    // afterwards.
    helpaboutUI(QWidget *parent, const helpabout &texts);

    QLabel *headingLabel() const { return m_heading; }
    QLabel *versionLabel() const { return m_version; }
    QLabel *yearLabel() const { return m_year; }
    QLabel *linkLabel() const { return m_link; }
    QLabel *userLabel() const { return m_user; }
    QLabel *logoLabel() const { return m_logo; }
    QLabel *descriptionLabel() const { return m_description; }
    QDialogButtonBox *buttons() const { return m_buttons; }

private:
    // Owned by the dialog, whose layout makes them its children.
    QLabel *m_heading;
    QLabel *m_version;
    QLabel *m_year;
    QLabel *m_link;
    QLabel *m_user;
    QLabel *m_logo;
    QLabel *m_description;
    QDialogButtonBox *m_buttons;
};
