/*
 * Builds a synthetic project and times the program's window while opening it. readArguments loads
 * the matrices and enters the catalog folder, fullProject turns the matrices into one JSON
 * document, writeProject encodes that to a file, and openAndPaint makes a fresh controller and
 * window, opens the file and paints the tabs. Two pieces of state outlive the calls: the working
 * directory entered by readArguments and the slot count stored by setSlotCount, which has to be in
 * the settings before openAndPaint makes its controller.
 */
#include "benchproject.h"

#include "app/kelvaneui.h"
#include "app/mainwindow.h"
#include "project/kelvane.h"
#include "project/projectdocument.h"
#include "project/saveloader.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace BenchProject {

namespace {

// A mark pattern that differs from heat map to heat map.
QJsonObject marks(int seed)
{
    QJsonArray rows;
    for (int t = 0; t < 31; ++t) {
        QJsonArray row;
        // 21 is a multiple of 7, so the row drops out of the remainder and the marks form whole
        // columns, three per row: seed 0 marks columns 0, 7 and 14, seed 1 marks 6, 13 and 20.
        for (int n = 0; n < 21; ++n)
            row.append((t * 21 + n + seed) % 7 == 0);
        rows.append(row);
    }
    return QJsonObject{{QStringLiteral("m_checkedArray"), rows}};
}

// Every tab shown in turn (which builds it) and painted at the window's size.
bool paintEveryTab(KelvaneUI &ui, OpenTimes &times)
{
    // The loop below indexes times.tabs by tab number, so a tab added to the program has to stop
    // the build here rather than write past the end of the array.
    static_assert(kTabCount == KelvaneUI::TabCount, "one time per tab");
    QTabWidget *tabs = ui.tabWidget();
    for (int i = 0; i < tabs->count(); ++i) {
        QElapsedTimer timer;
        timer.start();
        tabs->setCurrentIndex(i);
        // Handles the events the tab change has queued, so that their cost counts for this tab.
        QApplication::processEvents();
        // Renders the page at once into a pixmap, without waiting for the screen. A null pixmap
        // makes openAndPaint return with its total still negative.
        if (ui.page(KelvaneUI::Tab(i))->grab().isNull())
            return false;
        times.tabs[size_t(i)] = timer.nsecsElapsed() / 1e6;
    }
    tabs->setCurrentIndex(0);
    return true;
}

QString words(const char *what, int k)
{
    return QStringLiteral("%1 %2: recorded on the test bench after the gearbox was replaced, "
                          "with the duty cycle of the second shift")
        .arg(QString::fromLatin1(what))
        .arg(k + 1);
}

} // namespace

std::vector<QJsonObject> tenMatrices(const QString &fixtureFolder)
{
    QFile file(QDir(fixtureFolder).filePath(QStringLiteral("ten-slots.json")));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
        return {};
    }
    // Text that is no JSON array ends up as an empty array here, so it is reported below as 0
    // matrices found.
    const QJsonArray array = QJsonDocument::fromJson(file.readAll()).array();
    std::vector<QJsonObject> matrices;
    for (const QJsonValue &v : array)
        matrices.push_back(v.toObject());
    if (matrices.size() != size_t(kSlots)) {
        std::fprintf(stderr, "expected %d load matrices in %s, found %zu\n", kSlots, qPrintable(file.fileName()),
                     matrices.size());
        return {};
    }
    return matrices;
}

bool readArguments(int argc, char **argv, int defaultRounds, Arguments &arguments)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FIXTURE_FOLDER CATALOG_FOLDER [ROUNDS [SLOTS]]   (default %d rounds, %d slots)\n",
                     argv[0], defaultRounds, kSlots);
        return false;
    }
    // Read before the working directory changes below, because a relative fixture folder counts
    // from where the benchmark was started.
    arguments.matrices = tenMatrices(QString::fromLocal8Bit(argv[1]));
    arguments.rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : defaultRounds;
    // atoi gives 0 for text that is no number, so "abc" means 1 slot, and 25 is cut to 10. The
    // rounds above have a lower bound only.
    arguments.slotCount = argc > 4 ? std::clamp(std::atoi(argv[4]), 1, kSlots) : kSlots;
    // Only ever shortens the list: when loading failed it is empty, stays so, and makes the last
    // line return false.
    if (arguments.matrices.size() > size_t(arguments.slotCount))
        arguments.matrices.resize(size_t(arguments.slotCount));
    if (!QDir::setCurrent(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot enter %s\n", argv[2]);
        return false;
    }
    return !arguments.matrices.empty();
}

QJsonObject fullProject(const std::vector<QJsonObject> &matrices)
{
    // Taken from the list and not from kSlots, so that a run with fewer slots gets arrays that all
    // have one entry per matrix.
    const int slotCount = int(matrices.size());
    QJsonArray lmJson;
    QJsonArray lmSettings;
    QJsonArray titles;
    QJsonArray lmDescriptions;
    QJsonArray limitDescriptions;
    QJsonArray limitSettings;
    QJsonArray limitMarks;
    QJsonArray shown;
    for (int k = 0; k < slotCount; ++k) {
        QJsonObject matrix = matrices[size_t(k)];
        matrix.insert(QStringLiteral("file-name"), QStringLiteral("axis%1.json").arg(k + 1));
        lmJson.append(matrix);
        // Mirrors every third slot: k = 2, 5 and 8 of ten.
        lmSettings.append(QJsonObject{{QStringLiteral("m_mirrored"), k % 3 == 2},
                                      {QStringLiteral("m_userDefinedGearRatio"), -1}});
        titles.append(QStringLiteral("Axis %1").arg(k + 1));
        lmDescriptions.append(words("Axis", k));
        limitDescriptions.append(words("Ranges of axis", k));
        limitSettings.append(QJsonObject{{"m_DriveLimitEnable", true}, {"m_MotorLimitEnable", true},
                                         {"m_GearBoxLimitEnable", true}, {"m_DriveLimitId", 4},
                                         {"m_MotorLimitId", 0}, {"m_GearBoxLimitId", 999},
                                         {"m_CustomGearBoxSpeed1", 4000.0}, {"m_CustomGearBoxTorque2", 100.0}});
        limitMarks.append(marks(k));
        shown.append(true);
    }
    QJsonArray pairDescriptions;
    QJsonArray pairMarks;
    for (int i = 0; i < slotCount; ++i) {
        QJsonArray descriptionRow;
        QJsonArray marksRow;
        for (int j = 0; j < slotCount; ++j) {
            // The pair number i * slotCount + j is different for each pair: with ten slots, i = 2
            // and j = 3 give 23, hence the text "Comparison 24". A slot is not compared with
            // itself, but its place is filled with an empty text here and a 0 below, so that
            // column j still belongs to slot j.
            descriptionRow.append(i == j ? QString() : words("Comparison", i * slotCount + j));
            marksRow.append(i == j ? QJsonValue(0) : QJsonValue(marks(i * slotCount + j)));
        }
        pairDescriptions.append(descriptionRow);
        pairMarks.append(marksRow);
    }
    QJsonObject document;
    document.insert(QStringLiteral("id"), QStringLiteral("KelvaneProject"));
    document.insert(QStringLiteral("version"), QStringLiteral("V 1.1"));
    document.insert(QStringLiteral("m_pLmJson"), lmJson);
    document.insert(QStringLiteral("m_pLmJsonSettings"), lmSettings);
    document.insert(QStringLiteral("m_pLMSettings"),
                    QJsonObject{{QStringLiteral("m_LMTitle"), titles}, {QStringLiteral("m_LMDescription"), lmDescriptions}});
    document.insert(QStringLiteral("m_pTitleDescription"),
                    QJsonObject{{QStringLiteral("m_pTitle"), QStringLiteral("Fleet of ten axes")},
                                {QStringLiteral("m_pDescription"), words("Fleet", 0)}});
    document.insert(QStringLiteral("m_pLmLimit"),
                    QJsonObject{{QStringLiteral("m_pCustomDescription"), limitDescriptions},
                                {QStringLiteral("m_pLimitSettingsData"), limitSettings},
                                {QStringLiteral("m_pLmLimitHeatMap"), limitMarks},
                                {QStringLiteral("m_pLmSelector"), 3}});
    document.insert(QStringLiteral("m_pLmComparison"),
                    QJsonObject{{QStringLiteral("LmSelector1_Index"), 1}, {QStringLiteral("LmSelector2_Index"), 2},
                                {QStringLiteral("m_pCustomDescription"), pairDescriptions},
                                {QStringLiteral("m_pLmComparisonHeatMap"), pairMarks}});
    document.insert(QStringLiteral("m_pLmViewer"), QJsonObject{{QStringLiteral("m_EnableChecked"), shown},
                                                                {QStringLiteral("m_EnableEnable"), shown}});
    return document;
}

void setSlotCount(int count)
{
    QSettings settings(QStringLiteral("Norvik"), QStringLiteral("Kelvane"));
    // The settings object goes out of scope right after this and writes out what is pending;
    // settings opened later under the same two names read the new count.
    settings.setValue(QStringLiteral("loadMatrixCount"), count);
}

bool writeProject(const QString &path, const QJsonObject &document)
{
    const QByteArray container = ProjectDocument::encode(document);
    QFile file(path);
    // The order matters: opening truncates the file, so an empty container has to fail first. A
    // short write counts as a failure too.
    return !container.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(container) == container.size();
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    // Sorts its own copy, so the caller's measurements keep the order of the rounds. An even count
    // gives the mean of the middle two: 4, 1, 3, 2 has the median 2.5.
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

OpenTimes openAndPaint(const QString &project)
{
    OpenTimes times;
    QElapsedTimer timer;
    timer.start();
    Kelvane controller;
    KelvaneUI *ui = new KelvaneUI(&controller);
    // Declared after the controller and therefore destroyed before it, on the early returns as
    // well.
    std::unique_ptr<MainWindow> window(ui->mainWindow());
    controller.initialize();
    window->resize(1400, 900);
    window->show();
    QApplication::processEvents();
    times.window = timer.nsecsElapsed() / 1e6;
    // An empty path skips the opening, and the total is then that of a start without a project.
    if (!project.isEmpty()) {
        QElapsedTimer open;
        open.start();
        controller.openProject(project);
        // Success is read from the loader's file name, which has to equal the given path character
        // for character. On a mismatch the total keeps its initial -1, which callers take as "did
        // not open".
        if (controller.saveLoader()->projectFileName() != project)
            return times;
        times.open = open.nsecsElapsed() / 1e6;
    }
    if (!paintEveryTab(*ui, times))
        return times;
    // Taken before newProject, so releasing the file is not part of the figure.
    times.total = timer.nsecsElapsed() / 1e6;
    controller.newProject();  // releases the file before the next round
    return times;
}

} // namespace BenchProject
