// The main window, its menus and the sample menu, per language.
#include "shots.h"

#include "app/mainwindow.h"
#include "app/menubarui.h"

#include <QMenu>
#include <QPoint>

bool shootMainWindow(const ShotContext &c)
{
    // The fleet comparison sample fills several slots, so every tab is enabled.
    openSample(c, 1);
    bool ok = saveGrab(c.window, c, QStringLiteral("main-%1.png").arg(c.lang));
    ok = grabMenu(c, c.menu->fileMenu(), QStringLiteral("menu-file-%1.png").arg(c.lang)) && ok;
    ok = grabMenu(c, c.menu->helpMenu(), QStringLiteral("menu-help-%1.png").arg(c.lang)) && ok;
    ok = grabMenu(c, c.menu->settingsMenu(), QStringLiteral("menu-settings-%1.png").arg(c.lang)) && ok;
    for (QMenu *sub : {c.menu->sampleMenu(), c.menu->languageMenu()}) {
        sub->popup(c.window->mapToGlobal(QPoint(40, 40)));
        settle();
        const QString name = sub == c.menu->sampleMenu() ? QStringLiteral("menu-samples-%1.png")
                                                         : QStringLiteral("menu-language-%1.png");
        ok = saveGrab(sub, c, name.arg(c.lang)) && ok;
        sub->hide();
        settle(50);
    }
    return ok;
}
