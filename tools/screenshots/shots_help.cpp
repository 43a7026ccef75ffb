// The help viewer on the start page and on the pages of the project, system ranges and comparison
// tabs, at its smallest and a large size, and every page whole; the about box; and the pictures
// used inside the help pages.
#include "shots.h"

#include "app/kelvaneui.h"
#include "app/mainwindow.h"
#include "help/helpabout.h"
#include "help/helpaboutui.h"
#include "help/helpsystem.h"
#include "help/helpviewerui.h"
#include "help/helpbrowser.h"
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
#include <QTextDocument>
#include <QtDataVisualization/Q3DBars>
#include <algorithm>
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
    } pages[] = {{"Kelvane", "start"}, {"ProjectViewTab", "project"}, {"2DViewTab", "systemranges"},
                 {"ComparisonTab", "comparison"}};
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
    // Every page whole, as the viewer lays it out at a medium size, to read it through.
    viewer.resize(1000, 800);
    const char *const ids[] = {"Kelvane", "ProjectViewTab", "3DViewTab", "2DViewTab", "ComparisonTab", "InfoView",
                               "LoadMatrixProperties", "RangeProperties", "InternetProxyDialog", "WebUpdaterDialog", "AboutBox"};
    for (const char *id : ids) {
        viewer.showSource(system.documentForId(QString::fromLatin1(id)));
        settle(200);
        QTextDocument *document = viewer.helpWidget()->browser()->document();
        QImage page(document->size().toSize(), QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        document->drawContents(&painter);
        painter.end();
        // In slices a picture viewer shows at full size.
        constexpr int kSlice = 900;
        for (int top = 0, part = 1; top < page.height(); top += kSlice, ++part) {
            const QString path = c.out.filePath(
                QStringLiteral("help-whole-%1-%2-%3.png").arg(QString::fromLatin1(id), c.lang).arg(part));
            ok = page.copy(0, top, page.width(), std::min(kSlice, page.height() - top)).save(path, "PNG") && ok;
            std::printf("%s\n", qPrintable(path));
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
    bool ok = savePagePicture(c.window, c, QStringLiteral("page-project-%1.png").arg(c.lang));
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
    auto *viewer = qobject_cast<LoadMatrixViewerUI *>(c.ui->page(KelvaneUI::ViewerTab));
    // The tab makes its graph once it has shown its notice.
    for (int i = 0; i < 100 && viewer && viewer->preparingNotice(); ++i)
        settle(100);
    settle(400);
    QPixmap shot = c.window->grab();
    if (viewer && viewer->graph()) {
        QWidget *container = viewer->graphContainer();
        const QImage image = viewer->graph()->renderToImage(4, container->size() * shot.devicePixelRatio());
        QPainter painter(&shot);
        painter.drawImage(QRectF(container->mapTo(c.window, QPoint(0, 0)), QSizeF(container->size())), image);
    }
    const QString viewerPath = c.out.filePath(QStringLiteral("page-viewer3d-%1.png").arg(c.lang));
    ok = shot.scaledToWidth(720, Qt::SmoothTransformation).save(viewerPath, "PNG", 0) && ok;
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
