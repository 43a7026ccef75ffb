#pragma once

// The screenshot program's shared pieces. Each area of the program has a file of its own
// with one function that grabs its pages for the current language; main() runs them for
// German, English and French (or for the areas named on the command line).

#include <QDir>
#include <QString>

class Kelvane;
class KelvaneUI;
class MainWindow;
class MenuBarUI;
class QMenu;
class QTemporaryDir;
class QWidget;

struct ShotContext
{
    MainWindow *window = nullptr;
    KelvaneUI *ui = nullptr;
    MenuBarUI *menu = nullptr;
    Kelvane *controller = nullptr;
    QDir out;
    QString lang;  // "de", "en" or "fr"
};

// Lets queued events and timers run for `ms` milliseconds.
void settle(int ms = 150);
// Saves a grab of `widget` as OUT/name and prints the path; false on failure.
bool saveGrab(QWidget *widget, const ShotContext &context, const QString &name);
// Saves a grab of `widget` scaled to the width of a help page as OUT/name; false on failure.
bool savePagePicture(QWidget *widget, const ShotContext &context, const QString &name);
// Opens a menu below its title in the menu bar, grabs it and closes it again.
bool grabMenu(const ShotContext &context, QMenu *menu, const QString &name);
// Opens one of the sample projects of the sample menu (0 ageing, 1 fleet, 2 system ranges).
void openSample(const ShotContext &context, int index);
// Writes a project of the ten matrices of the sample fixture, each titled with 50 characters,
// into `dir` and opens it (with ten slots: KELVANE_SHOT_SLOTS=10); false on failure.
bool openTenSlotProject(const ShotContext &context, const QTemporaryDir &dir);
// Resizes the main window (its minimum size when `size` is empty) and lets it lay out.
void resizeWindow(const ShotContext &context, const QSize &size);
// Writes a project of the ten matrices of the sample fixture, each titled with 50
// characters, into `dir`; its path, or empty on failure. For the runs with ten slots
// (KELVANE_SHOT_SLOTS=10).
QString writeTenSlotProject(const QTemporaryDir &dir);

// The areas. Each returns false when a grab failed.
bool shootMainWindow(const ShotContext &context);
bool shootProjectView(const ShotContext &context);
bool shootSystemRanges(const ShotContext &context);
// The sizing panel, its candidate window and margins dialog.
bool shootSizing(const ShotContext &context);
bool shootViewer3D(const ShotContext &context);
// The help viewer, the about box and the pictures of the help pages.
bool shootHelp(const ShotContext &context);
bool shootComparison(const ShotContext &context);
bool shootWebUpdate(const ShotContext &context);
// The figures panels, the context menu of a heat map and the Last-Matrix menu.
bool shootExtras(const ShotContext &context);
// The warnings of a save onto a full disk.
bool shootSaveFailure(const ShotContext &context);
// The fleet overview of ten slots (a program run of its own: it needs ten slots).
bool shootFleet(const ShotContext &context);
