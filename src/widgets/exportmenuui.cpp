/*
 * Fills menus with export entries and opens them. The getters are called once while a menu is
 * filled, just to enable or disable the entries, and again when an entry is chosen. attach() sends
 * each context menu request through popup(), which makes a new menu, lets the filler add to it and
 * shows it.
 */
#include "exportmenuui.h"

#include "picturesource.h"
#include "viewexport.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QMenu>
#include <QTableView>
#include <QWidget>

void ExportMenuUI::addPictureActions(QMenu *menu, const PictureGetter &picture, const NameGetter &name)
{
    const std::unique_ptr<PictureSource> now = picture();
    const bool shown = now && now->hasPicture();
    // The lambdas hold copies of the getters, as they run long after this call has returned. The
    // menu is the context object, so the connections end with it.
    QAction *copy = menu->addAction(tr("Bild kopieren", "Menu item"), menu, [picture] {
        if (const auto source = picture())
            ViewExport::copyPicture(*source);
    });
    QAction *png = menu->addAction(tr("Als PNG-Bild speichern…", "Menu item"), menu, [picture, name] {
        if (const auto source = picture())
            ViewExport::savePicture(*source, ViewExport::Png, name());
    });
    QAction *svg = menu->addAction(tr("Als SVG-Grafik speichern…", "Menu item"), menu, [picture, name] {
        if (const auto source = picture())
            ViewExport::savePicture(*source, ViewExport::Svg, name());
    });
    for (QAction *action : {copy, png, svg})
        action->setEnabled(shown);
}

void ExportMenuUI::addTableActions(QMenu *menu, const TableGetter &table, const NameGetter &name)
{
    const QTableView *now = table();
    QAction *csv = menu->addAction(tr("Tabelle als CSV-Datei speichern…", "Menu item"), menu, [table, name] {
        if (const QTableView *view = table())
            ViewExport::saveTable(*view, name());
    });
    // A missing table, a missing model and an empty one all disable the entry.
    csv->setEnabled(now && now->model() && now->model()->rowCount() > 0);
}

void ExportMenuUI::attach(QWidget *widget, const Filler &fill)
{
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, widget, [widget, fill](const QPoint &position) {
        popup(widget, widget->mapToGlobal(position), fill);
    });
}

QMenu *ExportMenuUI::popup(QWidget *parent, const QPoint &globalPosition, const Filler &fill)
{
    auto *menu = new QMenu(parent);
    // The menu deletes itself once closed, so the returned pointer must not be kept beyond that.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    fill(menu);
    // Unlike exec(), this returns at once, with the menu still open.
    menu->popup(globalPosition);
    return menu;
}
