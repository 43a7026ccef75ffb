#pragma once

#include "widgets/exportmenuui.h"

#include <QObject>
#include <functional>

class QMainWindow;
class QMenu;

// The "Last-Matrix" menu of the menu bar: the picture of the view on the tab shown, copied
// or saved as PNG or SVG, its table of marked cells saved as CSV, and the fleet overview of
// all slots.
class LoadMatrixMenuUI : public QObject
{
    Q_OBJECT
public:
    // Puts the menu into the window's menu bar before `before`.
    LoadMatrixMenuUI(QMainWindow *window, QMenu *before, ExportMenuUI::PictureGetter picture,
                     ExportMenuUI::TableGetter table, ExportMenuUI::NameGetter name, QObject *parent = nullptr);

    QMenu *menu() const { return m_menu; }
    // Whether the fleet overview entry is enabled (asked each time the menu opens).
    void setFleetEnabled(std::function<bool()> enabled) { m_fleetEnabled = std::move(enabled); }

signals:
    void fleetOverviewRequested();

public slots:
    void updateUIText();
    // Builds the entries anew for the tab shown (each time the menu opens).
    void updateEntries();

private:
    QMenu *m_menu = nullptr;
    ExportMenuUI::PictureGetter m_picture;
    ExportMenuUI::TableGetter m_table;
    ExportMenuUI::NameGetter m_name;
    std::function<bool()> m_fleetEnabled;
};
