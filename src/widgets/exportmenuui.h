#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <memory>

class PictureSource;
class QMenu;
class QPoint;
class QTableView;
class QWidget;

// The menu entries that give a view away as a picture and a table as CSV, for context
// menus and the menu bar. The views are asked for when an entry is chosen, so an entry
// always acts on what is shown at that moment.
class ExportMenuUI
{
    Q_DECLARE_TR_FUNCTIONS(ExportMenuUI)
public:
    using PictureGetter = std::function<std::unique_ptr<PictureSource>()>;
    using TableGetter = std::function<QTableView *()>;
    using NameGetter = std::function<QString()>;
    using Filler = std::function<void(QMenu *)>;

    // "Bild kopieren", "Als PNG-Bild speichern…", "Als SVG-Grafik speichern…"; enabled while
    // there is a picture.
    static void addPictureActions(QMenu *menu, const PictureGetter &picture, const NameGetter &name);
    // "Tabelle als CSV-Datei speichern…"; enabled while the table has rows.
    static void addTableActions(QMenu *menu, const TableGetter &table, const NameGetter &name);

    // A context menu on `widget`, filled anew each time it opens.
    static void attach(QWidget *widget, const Filler &fill);
    // Opens such a menu at a global position (for views that see the clicks themselves).
    static QMenu *popup(QWidget *parent, const QPoint &globalPosition, const Filler &fill);
};
