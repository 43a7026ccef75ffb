// Takes screenshots of the main window with a sample project in German, English and
// French: the window, the opened file and help menus and the slot dialogs per language.
// Run through tools/screenshots.sh, which gives it a private settings folder and an X
// server of its own.
#include "app/commandline.h"
#include "app/kelvaneui.h"
#include "app/mainwindow.h"
#include "app/menubarui.h"
#include "app/startup.h"
#include "loadmatrix/loadmatrixjson.h"
#include "project/kelvane.h"
#include "projectview/lmdescriptionui.h"
#include "projectview/loadmatrixsettings.h"
#include "projectview/loadmatrixsettingsui.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>

namespace {

void settle(int ms = 150)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool saveGrab(QWidget *widget, const QDir &out, const QString &name)
{
    const QString path = out.filePath(name);
    if (!widget->grab().save(path, "PNG")) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// Opens a menu below its title in the menu bar, grabs it and closes it again.
bool grabMenu(MainWindow *window, QMenu *menu, const QDir &out, const QString &name)
{
    QAction *title = menu->menuAction();
    const QRect at = window->menuBar()->actionGeometry(title);
    menu->popup(window->menuBar()->mapToGlobal(at.bottomLeft()));
    settle();
    const bool ok = saveGrab(menu, out, name);
    menu->hide();
    settle(50);
    return ok;
}

// The slot title dialog and the slot settings dialog for slot 0, as the user meets them.
bool grabSlotDialogs(Kelvane *controller, const QDir &out, const QString &lang)
{
    const auto lm = controller->loadMatrix(0);
    if (!lm)
        return false;
    LoadMatrixSettings *settings = controller->loadMatrixSettings();
    LMDescriptionUI titleDialog;
    titleDialog.setWindowTitle(lm->fileName());
    titleDialog.setTitle(settings->title(0));
    titleDialog.setDescription(settings->description(0));
    titleDialog.setLoadMatrix(lm);
    titleDialog.show();
    settle();
    bool ok = saveGrab(&titleDialog, out, QStringLiteral("dialog-title-%1.png").arg(lang));
    titleDialog.hide();

    LoadMatrixSettingsUI settingsDialog(false);
    settingsDialog.setMirrored(lm->mirrored());
    settingsDialog.setTitle(settings->title(0));
    settingsDialog.setDescription(settings->description(0));
    settingsDialog.show();
    settle();
    ok = saveGrab(&settingsDialog, out, QStringLiteral("dialog-settings-%1.png").arg(lang)) && ok;
    settingsDialog.hide();
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvane"));
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: kelvane_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    QDir out(args.at(1));
    if (!out.mkpath(QStringLiteral(".")))
        return 1;
    QSettings(QStringLiteral("Norvik"), QStringLiteral("Kelvane")).clear();

    CommandLine commandLine;
    if (!commandLine.parse({QStringLiteral("Kelvane")}))
        return 1;
    Startup startup(commandLine);
    QSignalSpy started(&startup, &Startup::started);
    startup.begin();
    if (!started.wait(20000))
        return 1;
    MainWindow *window = startup.mainWindow();
    KelvaneUI *ui = startup.ui();
    MenuBarUI *menu = ui->menuBar();

    const struct
    {
        int item;
        const char *name;
    } languages[] = {{0, "de"}, {1, "en"}, {2, "fr"}};
    bool ok = true;
    for (const auto &language : languages) {
        menu->languageActions().at(language.item)->trigger();
        // The fleet comparison sample fills several slots, so every tab is enabled.
        menu->sampleMenu()->actions().at(1)->trigger();
        settle();
        const QString lang = QString::fromLatin1(language.name);
        ok = saveGrab(window, out, QStringLiteral("main-%1.png").arg(lang)) && ok;
        ok = grabMenu(window, menu->fileMenu(), out, QStringLiteral("menu-file-%1.png").arg(lang)) && ok;
        ok = grabMenu(window, menu->helpMenu(), out, QStringLiteral("menu-help-%1.png").arg(lang)) && ok;
        ok = grabSlotDialogs(startup.controller(), out, lang) && ok;
    }
    // Submenus: samples and languages, in the last language.
    ok = grabMenu(window, menu->settingsMenu(), out, QStringLiteral("menu-settings-fr.png")) && ok;
    menu->sampleMenu()->popup(window->mapToGlobal(QPoint(40, 40)));
    settle();
    ok = saveGrab(menu->sampleMenu(), out, QStringLiteral("menu-samples-fr.png")) && ok;
    menu->sampleMenu()->hide();
    menu->languageMenu()->popup(window->mapToGlobal(QPoint(40, 40)));
    settle();
    ok = saveGrab(menu->languageMenu(), out, QStringLiteral("menu-language-fr.png")) && ok;
    menu->languageMenu()->hide();
    return ok ? 0 : 1;
}
