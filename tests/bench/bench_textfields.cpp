// Megabyte texts in a load matrix's information fields, against the same project with the
// texts the drive writes, interleaved, median of the rounds:
//  - opening the project of ten full slots whose first slot holds five 1 MB texts (user
//    name, comment, drive controller, motor and gearmotor type), with every tab shown and
//    painted;
//  - the title dialog of an import, built for a matrix with one 1 MB comment and painted.
// Not a test: it prints both times and their ratio (goal: at most 1.2 x) and fails only
// when the project does not open.
//
//   bench_textfields FIXTURE_FOLDER CATALOG_FOLDER [ROUNDS [SLOTS]]     default 7

#include "benchproject.h"
#include "scriptedprompt.h"

#include "loadmatrix/loadmatrixjson.h"
#include "projectview/lmdescriptionui.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

constexpr int kMegabyte = 1024 * 1024;

const char *const kLongFields[] = {"vantor-username", "vantor-comment", "drive-controller-type", "motor-type",
                                   "gearmotor-type"};

// A text of `size` characters in words, as a careless export might write it.
QString longText(int size, char letter)
{
    QString text;
    text.reserve(size);
    while (text.size() < size)
        text += QString(7, QLatin1Char(letter)) + QLatin1Char(' ');
    text.truncate(size);
    return text;
}

QJsonObject withLongFields(QJsonObject document)
{
    QJsonArray matrices = document.value(QStringLiteral("m_pLmJson")).toArray();
    QJsonObject first = matrices.at(0).toObject();
    char letter = 'a';
    for (const char *key : kLongFields)
        first.insert(QLatin1String(key), longText(kMegabyte, letter++));
    matrices.replace(0, first);
    document.insert(QStringLiteral("m_pLmJson"), matrices);
    return document;
}

// From making the controller to every tab of the opened project painted, in ms; negative
// when the project did not open.
double openAndPaint(const QString &project)
{
    return BenchProject::openAndPaint(project).total;
}

// The import's title dialog for `matrix`, built, shown and painted, in ms.
double titleDialog(const QSharedPointer<LoadMatrixJson> &matrix)
{
    QElapsedTimer timer;
    timer.start();
    LMDescriptionUI dialog;
    dialog.setWindowTitle(matrix->fileName());
    dialog.setLoadMatrix(matrix);
    dialog.show();
    QApplication::processEvents();
    dialog.grab();
    return timer.nsecsElapsed() / 1e6;
}

void report(const char *what, const std::vector<double> &sound, const std::vector<double> &longTexts)
{
    const double a = BenchProject::median(sound);
    const double b = BenchProject::median(longTexts);
    std::printf("%-46s %8.1f ms %8.1f ms %6.2f x   goal <= 1.2 x: %s\n", what, a, b, b / a,
                b <= 1.2 * a ? "met" : "missed");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    BenchProject::Arguments arguments;
    if (!BenchProject::readArguments(argc, argv, 7, arguments))
        return 2;
    BenchProject::setSlotCount(arguments.slotCount);
    ScriptedPrompt prompt;
    QTemporaryDir dir;
    const QString soundPath = dir.filePath(QStringLiteral("sound.kvn"));
    const QString longPath = dir.filePath(QStringLiteral("long-texts.kvn"));
    const QJsonObject document = BenchProject::fullProject(arguments.matrices);
    if (!BenchProject::writeProject(soundPath, document) || !BenchProject::writeProject(longPath, withLongFields(document)))
        return 1;
    const auto soundMatrix = QSharedPointer<LoadMatrixJson>::create(arguments.matrices.front());
    QJsonObject longComment = arguments.matrices.front();
    longComment.insert(QStringLiteral("vantor-comment"), longText(kMegabyte, 'c'));
    const auto longMatrix = QSharedPointer<LoadMatrixJson>::create(longComment);

    openAndPaint(soundPath);  // fonts, plugins and caches of the first window in neither figure
    std::vector<double> soundOpen, longOpen, soundDialog, longDialog;
    for (int r = 0; r < arguments.rounds; ++r) {
        soundOpen.push_back(openAndPaint(soundPath));
        longOpen.push_back(openAndPaint(longPath));
        if (soundOpen.back() < 0 || longOpen.back() < 0) {
            std::fprintf(stderr, "the project did not open\n");
            return 1;
        }
        // In turn first, so that neither pays for what the round before left behind.
        if (r % 2 == 0) {
            soundDialog.push_back(titleDialog(soundMatrix));
            longDialog.push_back(titleDialog(longMatrix));
        } else {
            longDialog.push_back(titleDialog(longMatrix));
            soundDialog.push_back(titleDialog(soundMatrix));
        }
    }
    std::printf("platform %s, window 1400 x 900, %d slots, median of %d interleaved rounds\n",
                qPrintable(QGuiApplication::platformName()), arguments.slotCount, arguments.rounds);
    std::printf("%-46s %11s %11s %8s\n", "", "sound", "1 MB texts", "ratio");
    report("project opened, every tab painted", soundOpen, longOpen);
    report("title dialog of an import, painted", soundDialog, longDialog);
    return 0;
}
