// The fleet overview of a ten-slot fleet with one outlier and two read-outs of one axis, at
// the smallest and the first window size (and for the help page), and the Last-Matrix menu
// that opens it. The area
// needs ten slots, so it runs in a program of its own (tools/screenshots.sh does that).
#include "shots.h"

#include "app/kelvaneui.h"
#include "app/loadmatrixmenuui.h"
#include "app/mainwindow.h"
#include "fleet/fleetwindowui.h"
#include "project/kelvane.h"

#include <QMenu>

bool shootFleet(const ShotContext &c)
{
    c.controller->openProject(QDir(QStringLiteral(KELVANE_SAMPLE_FIXTURES_DIR))
                                  .filePath(QStringLiteral("fleet-ten-%1.kvn").arg(c.lang)));
    settle();
    bool ok = grabMenu(c, c.ui->loadMatrixMenu()->menu(), QStringLiteral("fleet-menu-%1.png").arg(c.lang));
    c.ui->showFleetOverview();
    FleetWindowUI *window = c.ui->fleetWindow();
    if (!window)
        return false;
    for (const QSize &size : {QSize(1000, 650), QSize(1280, 800)}) {
        window->resize(size);
        settle(300);
        ok = saveGrab(window, c, QStringLiteral("fleet-%1x%2-%3.png").arg(size.width()).arg(size.height()).arg(c.lang))
             && ok;
    }
    // The picture of the help page (images/fleet.png of each language).
    ok = savePagePicture(window, c, QStringLiteral("page-fleet-%1.png").arg(c.lang)) && ok;
    window->close();
    settle();
    return ok;
}
