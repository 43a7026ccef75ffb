// Takes screenshots of Kelvane in German, English and French: every area listed below grabs
// its pages per language. Run through tools/screenshots.sh, which gives it a private
// settings folder and an X server of its own.
//
//   kelvane_screenshots OUTPUT_FOLDER [AREA...]     (default: every area of the usual slots)
//
// The slot count is read once per program run, so areas that need another one (the fleet
// of ten) run only when named, and only with areas of the same count.
#include "shots.h"

#include "app/commandline.h"
#include "app/kelvaneui.h"
#include "app/mainwindow.h"
#include "app/menubarui.h"
#include "app/startup.h"
#include "project/kelvane.h"
#include "project/projectdocument.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

const struct
{
    const char *name;
    bool (*shoot)(const ShotContext &);
    int slotCount;  // the slot count the area needs; 0 for the default
} kAreas[] = {
    {"main", shootMainWindow, 0},
    {"projectview", shootProjectView, 0},
    {"systemranges", shootSystemRanges, 0},
    {"sizing", shootSizing, 0},
    {"viewer3d", shootViewer3D, 0},
    {"help", shootHelp, 0},
    {"comparison", shootComparison, 0},
    {"webupdate", shootWebUpdate, 0},
    {"extras", shootExtras, 0},
    {"save", shootSaveFailure, 0},
    {"fleet", shootFleet, 10},
};

// Without areas named, every area that takes the slot count of the run.
bool isWanted(const QStringList &wanted, const char *name, int slotCount, int runSlots)
{
    return wanted.isEmpty() ? slotCount == 0 || slotCount == runSlots : wanted.contains(QString::fromLatin1(name));
}

} // namespace

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool saveGrab(QWidget *widget, const ShotContext &context, const QString &name)
{
    const QString path = context.out.filePath(name);
    if (!widget->grab().save(path, "PNG")) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

bool savePagePicture(QWidget *widget, const ShotContext &context, const QString &name)
{
    const QString path = context.out.filePath(name);
    // Strongest compression: the pictures are part of the repository.
    if (!widget->grab().scaledToWidth(720, Qt::SmoothTransformation).save(path, "PNG", 0)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

bool grabMenu(const ShotContext &context, QMenu *menu, const QString &name)
{
    QAction *title = menu->menuAction();
    const QRect at = context.window->menuBar()->actionGeometry(title);
    menu->popup(context.window->menuBar()->mapToGlobal(at.bottomLeft()));
    settle();
    const bool ok = saveGrab(menu, context, name);
    menu->hide();
    settle(50);
    return ok;
}

bool openTenSlotProject(const ShotContext &context, const QTemporaryDir &dir)
{
    const QString path = writeTenSlotProject(dir);
    if (path.isEmpty())
        return false;
    context.controller->openProject(path);
    settle();
    return true;
}

void openSample(const ShotContext &context, int index)
{
    context.menu->sampleMenu()->actions().at(index)->trigger();
    settle();
}

void resizeWindow(const ShotContext &context, const QSize &size)
{
    context.window->resize(size.isEmpty() ? context.window->minimumSizeHint().expandedTo(context.window->minimumSize())
                                          : size);
    settle();
}

QString writeTenSlotProject(const QTemporaryDir &dir)
{
    QFile file(QStringLiteral(KELVANE_SAMPLE_FIXTURES_DIR "/ten-slots.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QJsonArray matrices = QJsonDocument::fromJson(file.readAll()).array();
    QJsonArray titles, descriptions;
    for (int i = 0; i < matrices.size(); ++i) {
        titles.append(QStringLiteral("Conveyor drive %1 of the northern packaging line").arg(i + 1, 2, 10, QChar('0'))
                          .leftJustified(50, QLatin1Char('.'), true));
        descriptions.append(QString());
    }
    const QJsonObject document{{"id", "KelvaneProject"},
                               {"version", "V 1.1"},
                               {"build", "8.0.0.182"},
                               {"m_pLmJson", matrices},
                               {"m_pLMSettings", QJsonObject{{"m_LMTitle", titles}, {"m_LMDescription", descriptions}}}};
    const QString path = dir.filePath(QStringLiteral("ten-slots.kvn"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(ProjectDocument::encode(document)) < 0)
        return QString();
    return path;
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvane"));
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: kelvane_screenshots OUTPUT_FOLDER [AREA...]\n");
        return 2;
    }
    const QStringList wanted = args.mid(2);
    QDir out(args.at(1));
    if (!out.mkpath(QStringLiteral(".")))
        return 1;
    QSettings settings(QStringLiteral("Norvik"), QStringLiteral("Kelvane"));
    settings.clear();
    // KELVANE_SHOT_SLOTS=10 takes the shots with ten slots (the count is read once, at start);
    // otherwise the areas named decide, and they must agree.
    int runSlots = qEnvironmentVariableIntValue("KELVANE_SHOT_SLOTS");
    if (runSlots <= 0) {
        QList<int> slotCounts;
        for (const auto &area : kAreas) {
            if (isWanted(wanted, area.name, area.slotCount, 0) && !slotCounts.contains(area.slotCount))
                slotCounts.append(area.slotCount);
        }
        if (slotCounts.size() > 1) {
            std::fprintf(stderr, "areas that need different slot counts run in separate program runs\n");
            return 2;
        }
        runSlots = slotCounts.isEmpty() ? 0 : slotCounts.first();
    }
    if (runSlots > 0)
        settings.setValue(QStringLiteral("loadMatrixCount"), runSlots);
    settings.sync();

    CommandLine commandLine;
    if (!commandLine.parse({QStringLiteral("Kelvane")}))
        return 1;
    Startup startup(commandLine);
    QSignalSpy started(&startup, &Startup::started);
    startup.begin();
    if (!started.wait(20000))
        return 1;

    ShotContext context;
    context.window = startup.mainWindow();
    context.ui = startup.ui();
    context.menu = context.ui->menuBar();
    context.controller = startup.controller();
    context.out = out;

    const char *const languages[] = {"de", "en", "fr"};
    bool ok = true;
    for (int item = 0; item < 3; ++item) {
        context.menu->languageActions().at(item)->trigger();
        context.lang = QString::fromLatin1(languages[item]);
        for (const auto &area : kAreas) {
            if (!isWanted(wanted, area.name, area.slotCount, runSlots))
                continue;
            const QSize before = context.window->size();
            ok = area.shoot(context) && ok;
            context.window->resize(before);
            settle(50);
        }
    }
    return ok ? 0 : 1;
}
