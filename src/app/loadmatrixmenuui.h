#pragma once

#include "widgets/exportmenuui.h"

#include <QObject>

class QMainWindow;
class QMenu;

// The "Last-Matrix" menu of the menu bar: the picture of the view on the tab shown, copied
// or saved as PNG or SVG, and its table of marked cells saved as CSV.
class LoadMatrixMenuUI : public QObject
{
    Q_OBJECT
public:
    // Puts the menu into the window's menu bar before `before`.
    LoadMatrixMenuUI(QMainWindow *window, QMenu *before, ExportMenuUI::PictureGetter picture,
                     ExportMenuUI::TableGetter table, ExportMenuUI::NameGetter name, QObject *parent = nullptr);

    QMenu *menu() const { return m_menu; }

public slots:
    void updateUIText();
    // Builds the entries anew for the tab shown (each time the menu opens).
    void updateEntries();

private:
    QMenu *m_menu = nullptr;
    ExportMenuUI::PictureGetter m_picture;
    ExportMenuUI::TableGetter m_table;
    ExportMenuUI::NameGetter m_name;
};
