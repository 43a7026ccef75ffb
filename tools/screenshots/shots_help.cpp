// The help viewer on the start page and on the page of the project tab, at its smallest and a
// large size; the about box; and the pictures used inside the help pages.
#include "shots.h"

#include "app/kelvaneui.h"
#include "app/mainwindow.h"
#include "help/helpabout.h"
#include "help/helpaboutui.h"
#include "help/helpsystem.h"
#include "help/helpviewerui.h"
#include "help/helpwidget.h"
#include "help/onlinehelp.h"
#include "loadmatrix/loadmatrixjson.h"
#include "project/kelvane.h"
#include "projectview/loadmatrixsettings.h"
#include "projectview/loadmatrixsettingsui.h"
#include "viewer3d/loadmatrixviewerui.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>
#include <QtDataVisualization/Q3DBars>
#include <cstdio>

namespace {

int collectionNumber(const QString &lang)
{
    return lang == QLatin1String("de") ? 1 : lang == QLatin1String("fr") ? 3 : 2;
}

bool shootViewer(const ShotContext &c)
{
    const QString collection =
        QStringLiteral(KELVANE_HELP_DIR "/KVNExt%1.qhc").arg(collectionNumber(c.lang));
    if (!QFileInfo::exists(collection)) {
        std::fprintf(stderr, "help collection missing: %s\n", qPrintable(collection));
        return false;
    }
    HelpSystem system;
    if (!system.openCollection(collection))
        return false;
    HelpViewerUI viewer(&system);
    viewer.attachCollection();
    viewer.show();
    bool ok = true;
    const struct
    {
        const char *id;
        const char *name;
    } pages[] = {{"Kelvane", "start"}, {"ProjectViewTab", "project"}, {"2DViewTab", "systemranges"}};
    for (const auto &page : pages) {
        viewer.showSource(system.documentForId(QString::fromLatin1(page.id)));
        for (const QSize &size : {viewer.minimumSizeHint(), QSize(1280, 860)}) {
            viewer.resize(size);
            settle(300);
            const QString which = size.width() < 1000 ? QStringLiteral("small") : QStringLiteral("large");
            ok = saveGrab(&viewer, c,
                          QStringLiteral("help-%1-%2-%3.png").arg(QString::fromLatin1(page.name), which, c.lang))
                 && ok;
        }
    }
    viewer.navigationTabs()->setCurrentIndex(1);
    viewer.indexFilter()->setText(QStringLiteral("Proxy"));
    settle(300);
    ok = saveGrab(&viewer, c, QStringLiteral("help-index-%1.png").arg(c.lang)) && ok;
    return ok;
}

bool shootAbout(const ShotContext &c)
{
    const helpabout texts;
    helpaboutUI about(c.window, texts);
    about.show();
    settle();
    const bool ok = saveGrab(&about, c, QStringLiteral("about-%1.png").arg(c.lang));
    about.hide();
    return ok;
}

// The pictures of the help pages: the project tab with the fleet sample and the settings
// dialog of its first load matrix.
bool shootPagePictures(const ShotContext &c)
{
    openSample(c, 1);
    resizeWindow(c, QSize(980, 640));
    // Scaled to fit the page width of the help viewer.
    const QString projectPath = c.out.filePath(QStringLiteral("page-project-%1.png").arg(c.lang));
    bool ok = c.window->grab().scaledToWidth(720, Qt::SmoothTransformation).save(projectPath, "PNG");
    std::printf("%s\n", qPrintable(projectPath));
    const auto lm = c.controller->loadMatrix(0);
    if (!lm)
        return false;
    LoadMatrixSettings *settings = c.controller->loadMatrixSettings();
    LoadMatrixSettingsUI dialog(false);
    dialog.setMirrored(lm->mirrored());
    dialog.setTitle(settings->title(0));
    dialog.setDescription(settings->description(0));
    dialog.show();
    settle();
    ok = saveGrab(&dialog, c, QStringLiteral("page-settings-%1.png").arg(c.lang)) && ok;
    dialog.hide();

    // The 3D tab, with the graph drawn in (a window of its own, which a widget grab leaves out).
    c.ui->tabWidget()->setCurrentIndex(KelvaneUI::ViewerTab);
    settle(400);
    auto *viewer = qobject_cast<LoadMatrixViewerUI *>(c.ui->page(KelvaneUI::ViewerTab));
    QPixmap shot = c.window->grab();
    if (viewer && viewer->graph()) {
        QWidget *container = viewer->graphContainer();
        const QImage image = viewer->graph()->renderToImage(4, container->size() * shot.devicePixelRatio());
        QPainter painter(&shot);
        painter.drawImage(QRectF(container->mapTo(c.window, QPoint(0, 0)), QSizeF(container->size())), image);
    }
    const QString viewerPath = c.out.filePath(QStringLiteral("page-viewer3d-%1.png").arg(c.lang));
    ok = shot.scaledToWidth(720, Qt::SmoothTransformation).save(viewerPath, "PNG") && ok;
    std::printf("%s\n", qPrintable(viewerPath));
    c.ui->tabWidget()->setCurrentIndex(KelvaneUI::ProjectTab);
    return ok;
}

} // namespace

bool shootHelp(const ShotContext &c)
{
    bool ok = shootViewer(c);
    ok = shootAbout(c) && ok;
    ok = shootPagePictures(c) && ok;
    return ok;
}
