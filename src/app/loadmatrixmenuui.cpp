/*
 * Fills one menu anew each time it is about to open, from getters given at construction.
 * Rebuilding lets the entries follow the shown tab, and the same path serves a language change.
 */
#include "loadmatrixmenuui.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

LoadMatrixMenuUI::LoadMatrixMenuUI(QMainWindow *window, QMenu *before, ExportMenuUI::PictureGetter picture,
                                   ExportMenuUI::TableGetter table, ExportMenuUI::NameGetter name, QObject *parent)
    : QObject(parent)
    , m_picture(std::move(picture))
    , m_table(std::move(table))
    , m_name(std::move(name))
{
    m_menu = new QMenu(window->menuBar());
    // insertMenu() with a null action appends the menu at the end.
    window->menuBar()->insertMenu(before ? before->menuAction() : nullptr, m_menu);
    connect(m_menu, &QMenu::aboutToShow, this, &LoadMatrixMenuUI::updateEntries);
    updateUIText();
}

void LoadMatrixMenuUI::updateUIText()
{
    m_menu->setTitle(tr("&Last-Matrix", "Menu item"));
    updateEntries();
}

void LoadMatrixMenuUI::updateEntries()
{
    m_menu->clear();
    ExportMenuUI::addPictureActions(m_menu, m_picture, m_name);
    m_menu->addSeparator();
    ExportMenuUI::addTableActions(m_menu, m_table, m_name);
    m_menu->addSeparator();
    QAction *fleet = m_menu->addAction(tr("&Flottenübersicht…", "Menu item"), this,
                                       &LoadMatrixMenuUI::fleetOverviewRequested);
    // Without a callback the entry is enabled; this applies during construction, before
    // setFleetEnabled() can be called.
    fleet->setEnabled(!m_fleetEnabled || m_fleetEnabled());
}
