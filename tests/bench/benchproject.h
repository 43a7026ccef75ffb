#pragma once

#include <QJsonObject>
#include <QString>
#include <array>
#include <vector>

// The largest project the program is made for, shared by the benchmarks: ten slots of the
// sample generator's real-sized 31 x 21 matrices with every section in use.
namespace BenchProject {

constexpr int kSlots = 10;

// The ten matrices of "ten-slots.json" in `fixtureFolder`; empty (with a message on
// stderr) when the file is missing or holds another number of matrices.
std::vector<QJsonObject> tenMatrices(const QString &fixtureFolder);

// The arguments every benchmark of a project takes: FIXTURE_FOLDER (with ten-slots.json of
// the sample generator), CATALOG_FOLDER (the program's build folder "bin", with the two
// catalogs; the benchmark works there, where the program finds them last), the number of
// rounds and the number of slots (10; fewer only for a quick smoke run). False, with the
// usage on stderr, when they do not fit.
struct Arguments
{
    std::vector<QJsonObject> matrices;  // one per slot
    int rounds = 0;
    int slotCount = kSlots;
};
bool readArguments(int argc, char **argv, int defaultRounds, Arguments &arguments);

// A finished project: every slot filled, titled and described, marks in every system range
// and comparison heat map, every range on, descriptions everywhere, the 3D view's series of
// every slot shown.
QJsonObject fullProject(const std::vector<QJsonObject> &matrices);

// Stores the number of slots in the settings before the controller first reads it.
void setSlotCount(int count);

// Writes `document` as a project file (the program's container); false on failure.
bool writeProject(const QString &path, const QJsonObject &document);

// The median of a set of measurements.
double median(std::vector<double> values);

// The parts of one start of the program's window, in milliseconds.
constexpr int kTabCount = 4;
struct OpenTimes
{
    double total = -1;  // negative when the project did not open
    double window = 0;  // controller, main window 1400 x 900, first tab shown
    double open = 0;    // reading the project into the models
    std::array<double, kTabCount> tabs{};  // each tab shown (built) and painted
};

// From making the controller to every tab painted; with a project path the project is
// opened before the tabs are shown, and released again afterwards.
OpenTimes openAndPaint(const QString &project);

} // namespace BenchProject
