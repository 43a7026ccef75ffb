// What measuring a document before it is parsed costs: reading the text of the largest
// project (ten full slots, every section, as saved) through the program's reader (the scan
// of values, arrays and nesting, then the parse) against Qt's parse of the same text alone,
// interleaved, median of the rounds, as a ratio (goal: at most 1.1 x). The scan alone and
// the largest document the bounds admit in every respect the program writes (ten slots of
// 255 x 255) are printed beside. Not a test: it fails only when a sound document is refused.
//
//   bench_parse FIXTURE_FOLDER CATALOG_FOLDER [ROUNDS]     default 15

#include "benchproject.h"
#include "testfixtures.h"

#include "common/jsonbudget.h"
#include "loadmatrix/loadmatrixjson.h"
#include "project/projectdocument.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <cstdio>
#include <functional>

namespace {

double millisecondsOf(const std::function<bool()> &work, bool &ok)
{
    QElapsedTimer timer;
    timer.start();
    ok = work() && ok;
    return timer.nsecsElapsed() / 1e6;
}

struct Medians
{
    double plain = 0;
    double program = 0;
    double scan = 0;
};

Medians measure(const QByteArray &text, int rounds, bool &ok)
{
    std::vector<double> plain, program, scan;
    for (int r = 0; r < rounds; ++r) {
        plain.push_back(millisecondsOf([&] { return QJsonDocument::fromJson(text).isObject(); }, ok));
        program.push_back(millisecondsOf(
            [&] { return !ProjectDocument::parseObject(text, QStringLiteral("bench.kvn")).isEmpty(); }, ok));
        scan.push_back(millisecondsOf([&] { return JsonBudget().admits(text); }, ok));
    }
    return {BenchProject::median(plain), BenchProject::median(program), BenchProject::median(scan)};
}

// Ten slots of the largest grid in the sections of the largest project.
QJsonObject largestProject(const std::vector<QJsonObject> &matrices)
{
    QJsonObject project = BenchProject::fullProject(matrices);
    QJsonArray large;
    for (size_t i = 0; i < matrices.size(); ++i)
        large.append(TestFixtures::loadMatrix(LoadMatrixJson::kMaxBucketCount, LoadMatrixJson::kMaxBucketCount));
    project.insert(QStringLiteral("m_pLmJson"), large);
    return project;
}

void print(const char *what, const QByteArray &text, const Medians &m)
{
    std::printf("%-34s %6.1f MB  parse %8.2f ms  reader %8.2f ms  scan %7.2f ms  reader/parse %.2f x\n", what,
                text.size() / 1e6, m.plain, m.program, m.scan, m.program / m.plain);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    BenchProject::Arguments arguments;
    if (!BenchProject::readArguments(argc, argv, 15, arguments))
        return 2;
    const QByteArray sound = QJsonDocument(BenchProject::fullProject(arguments.matrices)).toJson(QJsonDocument::Indented);
    const QByteArray largest = QJsonDocument(largestProject(arguments.matrices)).toJson(QJsonDocument::Indented);
    bool ok = true;
    measure(sound, 1, ok);  // caches and the allocator's first pages in neither figure
    const Medians s = measure(sound, arguments.rounds, ok);
    const Medians l = measure(largest, std::max(1, arguments.rounds / 3), ok);
    std::printf("median of %d interleaved rounds (%d for the largest document)\n", arguments.rounds,
                std::max(1, arguments.rounds / 3));
    print("ten full slots, every section", sound, s);
    print("ten slots of 255 x 255", largest, l);
    std::printf("goal reader/parse <= 1.1 x for ten full slots: %s\n", s.program / s.plain <= 1.1 ? "met" : "missed");
    if (!ok) {
        std::fprintf(stderr, "a sound document was refused\n");
        return 1;
    }
    return 0;
}
