/*
 * Checks the 3D load matrix viewer, from its free-standing layout and camera helpers up to a whole
 * project that is opened, saved and reopened. The model tests put matrices into the slots of a
 * viewer, let its GraphModifier fill a series and compare bars, labels, units and axis range with
 * numbers that follow from the fixture formula. The first matrix put in picks the time base and
 * later ones keep it, so some tests set the base by hand to fix the unit of their expected values.
 * Spies and shared order lists record which signals fired and in which sequence. The last tests
 * drive the same model through the Kelvane controller and project files in a temporary directory.
 */
#include "common/utilities.h"
#include "loadmatrix/loadmatrixjson.h"
#include "logcapture.h"
#include "project/kelvane.h"
#include "project/projectdocument.h"
#include "projectview/loadmatrixsettings.h"
#include "scriptedprompt.h"
#include "testfixtures.h"
#include "viewer3d/axislabellayout.h"
#include "viewer3d/barcamera.h"
#include "viewer3d/graphmodifier.h"
#include "viewer3d/loadmatrixviewer.h"
#include "viewer3d/loadmatrixviewercontrols.h"
#include "viewer3d/loadmatrixviewercontrolsui.h"
#include "viewer3d/loadmatrixviewerui.h"
#include "viewer3d/logaxisformatter.h"
#include "viewer3d/slotcheckboxrow.h"
#include "widgets/elidedcheckbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using Matrix = QSharedPointer<LoadMatrixJson>;
// The camera test passes this struct through a data column, and QTest::addColumn and QFETCH need a
// metatype for it. The macro has to stand at global scope, outside the anonymous namespace below.
Q_DECLARE_METATYPE(BarCameraInput)

namespace {

// Slot indices from 4 upwards are out of range for the Viewer helper, and the expected arrays of
// the viewer section have four entries because of this count.
constexpr size_t kSlots = 4;
const QChar kNbsp(0x00A0);

// Cell (i, j) of a t × n fixture holds (i * n + j + 1) × `secondsStep` seconds.
Matrix matrix(int t = 3, int n = 4, double secondsStep = 1.0)
{
    // The fixture takes its step in microseconds, hence the factor 1e6. With the defaults the
    // cells run from 1 s to 12 s and add up to 78 s; many expected values below rest on these two
    // numbers.
    return Matrix::create(TestFixtures::loadMatrix(t, n, secondsStep * 1e6));
}

// A viewer over its own slot titles.
struct Viewer
{
    // The viewer receives a pointer to the settings, so `settings` must stay declared before
    // `viewer`: members are built in declaration order and destroyed in reverse, which keeps the
    // pointer valid for the viewer's whole life.
    Viewer() : settings(kSlots), viewer(&settings, kSlots) {}
    GraphModifier *modifier() const { return viewer.modifier(); }
    LoadMatrixViewerControls *controls() const { return viewer.controls(); }
    LoadMatrixSettings settings;
    LoadMatrixViewer viewer;
};

QJsonArray bools(std::initializer_list<bool> values)
{
    QJsonArray array;
    for (bool v : values)
        array.append(v);
    return array;
}

} // namespace

// Each private slot is run by Qt Test as a test function, except that a slot ending in _data
// supplies the rows for the function it is named after. The init() slot runs again before every
// function and every data row, so no row starts with settings left by the one before.
class TestViewer3DModels : public QObject
{
    Q_OBJECT
private slots:
    // QSettings objects built without arguments derive their location from the application name,
    // so it is set once before the first init() clears the settings.
    void initTestCase() { QApplication::setApplicationName("Kelvane"); }
    void init() { TestFixtures::clearSettings(); }

    void equalDisablesTheTimeBase();
    void controlsFromJson_data();
    void controlsFromJson();
    void firstMatrixChoosesTimeBaseAndUnits();
    void seriesInTimeBaseAndNormalised();
    void valueAxisRange_data();
    void valueAxisRange();
    void invalidDivisorLeavesSeriesEmpty();
    void fillIsBoundedByTheData();
    void coarseningFor_data();
    void coarseningFor();
    void fineGridsAreDrawnCoarser();
    void keptResamplingFollowsTheGrid();
    void damagedValuesLeaveLabelsAndRange();
    void selectedBarText();
    void valueText_data();
    void valueText();
    void showAndHideSlots();
    void viewerSectionRoundTrip();
    void viewerSectionArrays_data();
    void viewerSectionArrays();
    void uncheckedSlotsLeaveTheGraphOnOpen();
    void languageChangeRereadsTheUnit();
    void cameraView_data();
    void cameraView();
    void noticeWithoutOpenGL();
    void logStepText_data();
    void logStepText();
    void labelStep_data();
    void labelStep();
    void thinnedLabelsKeepTheMiddle();
    void shareWidths_data();
    void shareWidths();
    void slotCheckBoxesShareTheRow();

    void controllerSectionSurvivesOpenAndSave();
    void controllerSavedTimeBaseWins();
    void controllerHostileCountsOpen();
    void controllerMirroringShowsTheSlotAgain();
};

void TestViewer3DModels::logStepText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // The float axis hands its steps over with float noise.
    QTest::newRow("lowest step") << double(0.01f) << "0.01";
    // The float 0.1f widens to about 0.10000000149, so the text has to be rounded to fewer digits
    // than a double carries.
    QTest::newRow("tenth") << double(0.1f) << "0.1";
    QTest::newRow("one") << 1.0 << "1";
    QTest::newRow("thousand") << double(1000.0f) << "1000";
    // A million is still written out in full, where the usual six-digit general format would
    // already switch to 1e+06. The next row shows that the exponent form does appear at 1e9.
    QTest::newRow("million") << 1e6 << "1000000";
    QTest::newRow("beyond") << 1e9 << "1e+09";
    QTest::newRow("tiny") << 1e-9 << "1e-09";
}

void TestViewer3DModels::logStepText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(LogAxisFormatter::stepText(value, QLocale::c()), text);
    // The rows between 1e-6 and 1 are the ones whose text has a decimal separator, for example
    // 0.01, which must read 0,01 in German. Whole numbers and exponent texts are left out of the
    // locale check.
    if (value < 1.0 && value > 1e-6)
        QCOMPARE(LogAxisFormatter::stepText(value, QLocale(QLocale::German)), QString(text).replace('.', ','));
}

void TestViewer3DModels::labelStep_data()
{
    // The smallest steps at which neighbouring labels did not touch, measured on renderings
    // of the graph at 1000 × 450 and 1600 × 800 (labels kept: every step-th).
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<double>("xRotation");
    QTest::addColumn<double>("yRotation");
    // True asks for the labels along the rows (speed), false for those along the columns (torque).
    // A row named 31x21 has 31 torque and 21 speed labels.
    QTest::addColumn<bool>("rowAxis");
    // This is a lower bound taken from renderings and not the exact expected result; the test
    // allows some slack above it.
    QTest::addColumn<int>("measured");
    QTest::newRow("31x21 front, torque broadside") << 31 << 21 << 0.0 << 22.5 << false << 1;
    QTest::newRow("31x21 front, speed end-on") << 31 << 21 << 0.0 << 22.5 << true << 3;
    QTest::newRow("31x21 front from above") << 31 << 21 << 0.0 << 60.0 << true << 1;
    QTest::newRow("31x21 corner, torque") << 31 << 21 << -45.0 << 22.5 << false << 2;
    QTest::newRow("31x21 corner, speed") << 31 << 21 << 45.0 << 22.5 << true << 2;
    QTest::newRow("31x21 side, speed broadside") << 31 << 21 << 90.0 << 22.5 << true << 1;
    QTest::newRow("31x21 side, torque end-on") << 31 << 21 << 90.0 << 22.5 << false << 3;
    QTest::newRow("21x31 front, speed end-on") << 21 << 31 << 0.0 << 22.5 << true << 3;
    QTest::newRow("63x41 front, torque") << 63 << 41 << 0.0 << 22.5 << false << 2;
    QTest::newRow("63x41 front, speed") << 63 << 41 << 0.0 << 22.5 << true << 5;
    QTest::newRow("63x41 slant") << 63 << 41 << 70.0 << 30.0 << false << 3;
    QTest::newRow("255x255 front, torque") << 255 << 255 << 0.0 << 22.5 << false << 7;
    QTest::newRow("255x255 front, speed") << 255 << 255 << 0.0 << 22.5 << true << 20;
    QTest::newRow("255x255 corner") << 255 << 255 << 45.0 << 30.0 << true << 9;
    QTest::newRow("255x255 side, torque") << 255 << 255 << 90.0 << 22.5 << false << 21;
    QTest::newRow("255x255 from above") << 255 << 255 << 0.0 << 60.0 << true << 8;
}

void TestViewer3DModels::labelStep()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(double, xRotation);
    QFETCH(double, yRotation);
    QFETCH(bool, rowAxis);
    QFETCH(int, measured);
    using namespace AxisLabelLayout;
    // The data column holds a plain bool, so the enum needs no metatype of its own.
    const FloorAxis axis = rowAxis ? FloorAxis::Rows : FloorAxis::Columns;
    const int step = AxisLabelLayout::labelStep(axis, columns, rows, xRotation, yRotation);
    // Never closer than measured, and not much sparser than room allows.
    QVERIFY2(step >= measured, qPrintable(QString::number(step)));
    // The slack is a fifth of the measured step in integer division, but at least 1. A measured 3
    // therefore allows 3 to 4, and a measured 20 allows 20 to 24.
    QVERIFY2(step <= measured + std::max(1, measured / 5), qPrintable(QString::number(step)));
    // The other way round the camera the same room.
    QCOMPARE(AxisLabelLayout::labelStep(axis, columns, rows, -xRotation, yRotation), step);
    // The turned title and the label spacing share one measure: an axis counts as end-on exactly
    // when its foreshortening is below 0.6. Changing the threshold in the layout code means
    // changing it here too.
    QCOMPARE(titleEndOn(axis, xRotation, yRotation), foreshortening(axis, xRotation, yRotation) < 0.6);
}

void TestViewer3DModels::thinnedLabelsKeepTheMiddle()
{
    // Seven labels have their middle at index 3, and a label stays when its distance from there is
    // a multiple of the step. Step 2 keeps indices 1, 3 and 5, step 3 keeps 0, 3 and 6, and step
    // 10 keeps index 3 alone. Dropped labels become empty strings instead of being removed, so the
    // list still has one entry per bar.
    const QStringList labels{"-3", "-2", "-1", "0", "1", "2", "3"};
    QCOMPARE(AxisLabelLayout::thinned(labels, 1), labels);
    QCOMPARE(AxisLabelLayout::thinned(labels, 2), (QStringList{"", "-2", "", "0", "", "2", ""}));
    QCOMPARE(AxisLabelLayout::thinned(labels, 3), (QStringList{"-3", "", "", "0", "", "", "3"}));
    QCOMPARE(AxisLabelLayout::thinned(labels, 10), (QStringList{"", "", "", "0", "", "", ""}));
    // Front view: the speed axis is seen end-on, the torque axis broadside; from the corner neither.
    QVERIFY(AxisLabelLayout::titleEndOn(AxisLabelLayout::FloorAxis::Rows, 0.0, 22.5));
    QVERIFY(!AxisLabelLayout::titleEndOn(AxisLabelLayout::FloorAxis::Columns, 0.0, 22.5));
    QVERIFY(!AxisLabelLayout::titleEndOn(AxisLabelLayout::FloorAxis::Rows, -45.0, 30.0));
    QVERIFY(!AxisLabelLayout::titleEndOn(AxisLabelLayout::FloorAxis::Columns, -45.0, 30.0));
}

void TestViewer3DModels::shareWidths_data()
{
    QTest::addColumn<QList<int>>("wanted");
    QTest::addColumn<QList<int>>("least");
    QTest::addColumn<int>("available");
    QTest::addColumn<QList<int>>("widths");
    // The wishes add up to 130 of 200 pixels. The spare 70 are not handed out, so no box grows
    // beyond the width it wants.
    QTest::newRow("all fit") << QList<int>{50, 80} << QList<int>{20, 20} << 200 << QList<int>{50, 80};
    // An equal share would be 100, but the first box wants just 40. The remaining 260 pixels are
    // split between the other two, which gives 130 each.
    QTest::newRow("short ones stay whole") << QList<int>{40, 300, 300} << QList<int>{20, 20, 20} << 300
                                           << QList<int>{40, 130, 130};
    // Half of 101 is 50 with one pixel over, and that pixel goes to the first box so the row is
    // filled exactly.
    QTest::newRow("left-over pixel") << QList<int>{300, 300} << QList<int>{20, 20} << 101 << QList<int>{51, 50};
    // An equal share of 30 is below the least width of 40, so the result adds up to 120 and
    // exceeds the 90 available. Callers cannot count on the sum staying within the row.
    QTest::newRow("least wins") << QList<int>{300, 300, 300} << QList<int>{40, 40, 40} << 90
                                << QList<int>{40, 40, 40};
    // The equal share of 100 is too little for the first box, which is held at 150. The second is
    // then shared out again from what is left and gets 50 and not 100.
    QTest::newRow("a wide least width") << QList<int>{300, 300} << QList<int>{150, 20} << 200
                                        << QList<int>{150, 50};
    QTest::newRow("none") << QList<int>{} << QList<int>{} << 100 << QList<int>{};
}

void TestViewer3DModels::shareWidths()
{
    QFETCH(QList<int>, wanted);
    QFETCH(QList<int>, least);
    QFETCH(int, available);
    QFETCH(QList<int>, widths);
    // The function works on std::vector, while the data columns use QList, so the lists are copied
    // in and the result is copied back for the comparison.
    const std::vector<int> result = SlotCheckBoxRow::shareWidths(std::vector<int>(wanted.begin(), wanted.end()),
                                                                 std::vector<int>(least.begin(), least.end()), available);
    QCOMPARE(QList<int>(result.begin(), result.end()), widths);
}

void TestViewer3DModels::slotCheckBoxesShareTheRow()
{
    // More slots than the other tests use, so that the long titles cannot all fit into a page 1000
    // pixels wide.
    constexpr size_t kTen = 10;
    LoadMatrixSettings settings(kTen);
    LoadMatrixViewer viewer(&settings, kTen);
    for (size_t i = 0; i < kTen; ++i) {
        // Slot 2 alone gets a short title. The titles are set before the page is built, and each
        // slot receives a matrix so that its check box appears in the row.
        settings.setTitle(i == 2 ? QString("Short") : QString("Conveyor drive %1 of the northern packaging line.").arg(i), i);
        viewer.setLoadMatrix(matrix(), i);
    }
    LoadMatrixViewerUI page(&viewer);
    page.resize(1000, 500);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(page.width(), 1000);  // the row asks for no more than the smallest window has
    // The layout settles through events after the window is shown, so the position is polled
    // instead of read once. The last box must end before the controls begin.
    QTRY_VERIFY(page.checkBox(9)->geometry().right() <= page.controls()->geometry().left());
    for (size_t i = 0; i < kTen; ++i) {
        const ElidedCheckBox *box = page.checkBox(i);
        // Every box keeps at least its number; the short title stays whole.
        QVERIFY2(box->text().startsWith(QString::number(i + 1)), qPrintable(box->text()));
        // The visible text may be cut to the width of the box, but the full text has to stay
        // available from the widget.
        QCOMPARE(box->fullText(), LoadMatrixViewerUI::checkBoxText(i, settings.title(i)));
        if (i > 0)
            QVERIFY(box->geometry().left() > page.checkBox(i - 1)->geometry().right());
    }
    // Wider: the short title is whole while the long ones share the rest evenly.
    page.resize(1800, 500);
    QTRY_COMPARE(page.checkBox(2)->text(), QString("3: Short"));
    QVERIFY(page.checkBox(9)->geometry().right() <= page.controls()->geometry().left());
    QVERIFY(!page.checkBox(0)->toolTip().isEmpty());
    // Both boxes have long titles and so get the same share. They may differ by one pixel because
    // a remainder is handed out pixel by pixel, as in the 51 and 50 of the width test.
    QVERIFY(qAbs(page.checkBox(0)->width() - page.checkBox(9)->width()) <= 1);
    // A slot taken off the row gives its room to the others.
    const int before = page.checkBox(0)->width();
    // Hiding the widget itself is enough to start a new distribution. The old width was read
    // first, and the new one is polled because the layout reacts later.
    page.checkBox(5)->hide();
    QTRY_VERIFY(page.checkBox(0)->width() > before);
}

void TestViewer3DModels::equalDisablesTheTimeBase()
{
    LoadMatrixViewerControls c;
    QCOMPARE(c.timeBaseEnable(), true);
    QSignalSpy equal(&c, &LoadMatrixViewerControls::equalChanged);
    QSignalSpy timeBase(&c, &LoadMatrixViewerControls::timeBaseChanged);
    // Both lambdas append to one list. Direct connections run during the emit, so the list shows
    // the order between two different signals, which separate spies cannot show.
    QStringList order;
    connect(&c, &LoadMatrixViewerControls::equalChanged, this, [&] { order << "equal"; });
    connect(&c, &LoadMatrixViewerControls::timeBaseChanged, this, [&] { order << "timeBase"; });
    c.setEqual(Qt::Checked);
    QVERIFY(c.equal());
    QVERIFY(!c.timeBaseEnable());
    // Normalising switches the time base off as a consequence, and its signal comes after the one
    // for the cause. A listener to the second signal can therefore already read the new state of
    // both.
    QCOMPARE(order, QStringList({"equal", "timeBase"}));
    c.setEqual(Qt::Unchecked);
    QVERIFY(!c.equal());
    QVERIFY(c.timeBaseEnable());
    c.setScalingIndex(1);
    QVERIFY(c.isLogarithmic());
    c.setScalingIndex(2);  // anything but 1 is linear
    QVERIFY(!c.isLogarithmic());
    // The index is stored as given even though 2 counts as linear; isLogarithmic() interprets it,
    // the setter does not correct it.
    QCOMPARE(c.scaling(), 2);
}

void TestViewer3DModels::controlsFromJson_data()
{
    QTest::addColumn<QJsonObject>("section");
    QTest::addColumn<QJsonObject>("expected");
    const QJsonObject defaults{{"mEqual", false}, {"mScaling", 0}, {"mTimeBaseEnable", true}, {"mTimeBaseIndex", 0}};
    QTest::newRow("empty keeps all") << QJsonObject() << defaults;
    QTest::newRow("as stored")
        << QJsonObject{{"mEqual", true}, {"mScaling", 1}, {"mTimeBaseEnable", false}, {"mTimeBaseIndex", 3}}
        << QJsonObject{{"mEqual", true}, {"mScaling", 1}, {"mTimeBaseEnable", false}, {"mTimeBaseIndex", 3}};
    // Values past the end of the combo box items are neither clamped nor reset, so a section with
    // 5 and 7 is written back with 5 and 7.
    QTest::newRow("indices outside the items are kept")
        << QJsonObject{{"mScaling", 5}, {"mTimeBaseIndex", 7}}
        << QJsonObject{{"mEqual", false}, {"mScaling", 5}, {"mTimeBaseEnable", true}, {"mTimeBaseIndex", 7}};
    // A value of the wrong JSON type leaves the current state alone. This includes near misses:
    // 1.5 is no integer index and the number 1 is no bool, so nothing is converted.
    QTest::newRow("mistyped keeps")
        << QJsonObject{{"mEqual", "yes"}, {"mScaling", 1.5}, {"mTimeBaseEnable", 1}, {"mTimeBaseIndex", "2"}}
        << defaults;
    // With the enable flag absent, the time base follows mEqual, so a normalised section opens
    // with the time base disabled and not with the default true.
    QTest::newRow("normalised without enable flag")
        << QJsonObject{{"mEqual", true}}
        << QJsonObject{{"mEqual", true}, {"mScaling", 0}, {"mTimeBaseEnable", false}, {"mTimeBaseIndex", 0}};
}

void TestViewer3DModels::controlsFromJson()
{
    QFETCH(QJsonObject, section);
    QFETCH(QJsonObject, expected);
    LoadMatrixViewerControls c;
    QStringList order;
    connect(&c, &LoadMatrixViewerControls::equalChanged, this, [&] { order << "equal"; });
    connect(&c, &LoadMatrixViewerControls::timeBaseChanged, this, [&] { order << "timeBase"; });
    connect(&c, &LoadMatrixViewerControls::scalingChanged, this, [&] { order << "scaling"; });
    c.fromJson(section);
    QCOMPARE(c.toJson(), expected);
    // The same three signals are expected for each data row, including the empty section.
    // Listeners are thus told once per property after a read, whether or not the value changed.
    QCOMPARE(order, QStringList({"equal", "timeBase", "scaling"}));
}

void TestViewer3DModels::firstMatrixChoosesTimeBaseAndUnits()
{
    Viewer v;
    QSignalSpy timeBase(v.controls(), &LoadMatrixViewerControls::timeBaseChanged);
    QSignalSpy shown(v.modifier(), &GraphModifier::showLoadMatrix);
    QVERIFY(v.modifier()->isInitial());
    // No translator is installed here, so the texts are the German source strings. These are the
    // titles before a matrix has supplied any units.
    QCOMPARE(v.modifier()->valueAxisTitle(), QString("Zeit [s]"));
    QCOMPARE(v.modifier()->columnAxisTitle(), QString("Drehmoment am Getriebeabtrieb M\u2082 [Nm]"));

    // The longest cell of the first matrix is 3 hours.
    QJsonObject json = TestFixtures::loadMatrix(3, 4, 900e6);
    // The unit is changed from the one in the title above, which makes it visible that the axis
    // title takes its unit from the matrix.
    json.insert("t-reference-unit", "kNm");
    v.viewer.setLoadMatrix(Matrix::create(json), 1);
    QVERIFY(!v.modifier()->isInitial());
    // The cells are multiples of 900 s and the twelfth is 10800 s, or 3 hours, which selects index
    // 2 with a factor of 3600 seconds.
    QCOMPARE(v.controls()->timeBaseIndex(), 2);
    QCOMPARE(LoadMatrixViewerControls::timeBaseText(v.controls()->timeBaseIndex()), QString("Stunden"));
    // The number of emissions is left open on purpose of the check: at least one must come, since
    // the index moved from 0 to 2.
    QVERIFY(timeBase.size() >= 1);
    QCOMPARE(v.modifier()->timeBaseFactor(), 3600.0);
    QCOMPARE(v.modifier()->valueAxisTitle(), QString("Zeit [h]"));
    QCOMPARE(v.modifier()->columnAxisTitle(), QString("Drehmoment am Getriebeabtrieb M\u2082 [kNm]"));
    QCOMPARE(v.modifier()->rowAxisTitle(), QString("Drehzahl am Getriebeabtrieb n\u2082 [min\u207B\u00B9]"));
    QCOMPARE(shown.size(), 1);
    // The signal carries the slot number as size_t, and slot 1 is used so that a
    // default-constructed 0 could not pass for it.
    QCOMPARE(shown.at(0).at(0).value<size_t>(), size_t(1));
    QVERIFY(v.viewer.isLoadMatrixEnabled(1));
    QVERIFY(v.viewer.isLoadMatrixChecked(1));

    // Later matrices change neither the time base nor the units.
    v.viewer.setLoadMatrix(matrix(3, 4, 1e5), 0);
    QCOMPARE(v.controls()->timeBaseIndex(), 2);
    QCOMPARE(v.modifier()->torqueUnit(), QString("kNm"));
}

void TestViewer3DModels::seriesInTimeBaseAndNormalised()
{
    Viewer v;
    v.viewer.setLoadMatrix(matrix(3, 4, 60.0), 0);   // 60 s steps: minutes, total 78 min
    v.viewer.setLoadMatrix(matrix(3, 4, 600.0), 1);  // ten times the run time
    // The longest cell of the first matrix is 720 s, so minutes were chosen. The second matrix
    // reaches 7200 s and does not change that.
    QCOMPARE(v.controls()->timeBaseIndex(), 1);

    // Rows are speed buckets, items torque buckets: value (k, j) is cell (j, k).
    SeriesFill fill = v.modifier()->fillSeries(0);
    QVERIFY(fill.shown);
    QCOMPARE(fill.values.size(), size_t(4));
    QCOMPARE(fill.values[0].size(), size_t(3));
    // Item (0, 2) is cell (2, 0), which holds 2 * 4 + 0 + 1 = 9 steps of one minute. Item (3, 0)
    // is cell (0, 3), which holds 4. The two checks together catch swapped indices.
    QCOMPARE(fill.values[0][2], 9.0f);
    QCOMPARE(fill.values[3][0], 4.0f);
    QCOMPARE(fill.rowLabels.size(), 4);
    QCOMPARE(fill.columnLabels.size(), 3);
    // The maximum of a slot is kept in seconds whatever the time base: 12 steps of 60 s give 720,
    // while the series itself holds 12.
    QCOMPARE(v.modifier()->slotMaximum(0), 12.0 * 60.0);

    // Normalised, each matrix is in percent of its own run time, so both look alike.
    v.controls()->setEqual(Qt::Checked);
    const SeriesFill a = v.modifier()->fillSeries(0);
    const SeriesFill b = v.modifier()->fillSeries(1);
    // The cells 1 to 12 add up to 78, so the bar of 9 minutes becomes about 11.54 percent. In the
    // second matrix both the cell and the total are ten times larger, and the share is the same.
    QCOMPARE(a.values[0][2], float(9.0 * 100.0 / 78.0));
    for (size_t k = 0; k < a.values.size(); ++k)
        QCOMPARE(a.values[k], b.values[k]);
    QCOMPARE(v.modifier()->valueAxisTitle(), QString("Anteil an Betriebszeit [%]"));
    const ValueAxisRange range = v.modifier()->valueRange();
    QCOMPARE(range.minimum, 0.0);
    // In normalised mode the axis ends at the largest share, 12 of 78 or about 15.38 percent, and
    // not at 100.
    QCOMPARE(range.maximum, 12.0 * 100.0 / 78.0);

    // A matrix whose cells are all 0: the share factor is 1 and the values stay 0.
    QJsonObject zero = TestFixtures::loadMatrix(3, 4, 0.0);
    // The run time is 0, so computing 100 / total would divide by zero. The slot is still shown,
    // unlike one whose divisor comes out invalid.
    v.viewer.setLoadMatrix(Matrix::create(zero), 2);
    const SeriesFill z = v.modifier()->fillSeries(2);
    QVERIFY(z.shown);
    QCOMPARE(z.values[1][1], 0.0f);
}

void TestViewer3DModels::valueAxisRange_data()
{
    QTest::addColumn<double>("step");
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    // The longest cell of a 3 × 4 fixture is 12 steps; the time base stays seconds below 120 s.
    QTest::newRow("linear 0.5 s") << 0.5 / 12.0 << false << 0.0 << 1.0;
    QTest::newRow("log 0.5 s") << 0.5 / 12.0 << true << 0.01 << 1.0;
    // A logarithmic axis starts at 0.01 and ends at the next power of ten, so 37 is rounded up to
    // 100.
    QTest::newRow("log 37 s") << 37.0 / 12.0 << true << 0.01 << 100.0;
    QTest::newRow("linear 100 s") << 100.0 / 12.0 << false << 0.0 << 100.0;
    // A maximum that is already a power of ten stays where it is: 100 gives 100 and not 1000.
    QTest::newRow("log 100 s") << 100.0 / 12.0 << true << 0.01 << 100.0;
}

void TestViewer3DModels::valueAxisRange()
{
    QFETCH(double, step);
    QFETCH(bool, logarithmic);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    Viewer v;
    v.viewer.setLoadMatrix(matrix(3, 4, step), 0);
    // The scaling is set on the modifier directly, without going through the controls.
    v.modifier()->setScaling(logarithmic ? 1 : 0);
    // The returned series is dropped. The range is read after a fill, as in the other tests here
    // that check it.
    v.modifier()->fillSeries(0);
    const ValueAxisRange range = v.modifier()->valueRange();
    QCOMPARE(range.minimum, minimum);
    QCOMPARE(range.maximum, maximum);

    // A largest shown value of 250 in minutes: 0.01 to 1000 on a logarithmic axis.
    if (logarithmic) {
        // The step is 1250 s, so the twelfth cell is 15000 s or 250 minutes. The base is still
        // seconds from the first matrix, so it has to be switched to minutes for 250 to be the
        // value that is rounded up to 1000.
        v.viewer.setLoadMatrix(matrix(3, 4, 250.0 * 60.0 / 12.0), 1);
        v.controls()->setTimeBaseIndex(1);
        v.modifier()->fillSeries(1);
        QCOMPARE(v.modifier()->valueRange().maximum, 1000.0);
    }
}

void TestViewer3DModels::invalidDivisorLeavesSeriesEmpty()
{
    // A project matrix is not validated again: a run time so small that 100 / total
    // overflows gives a divisor of 0.
    QJsonObject tiny = TestFixtures::loadMatrix(2, 2, 1.0);
    // The cell is so small that it is stored as a subnormal double, but it is not 0. The run time
    // is therefore positive, and the special case for an all-zero matrix does not catch it.
    tiny.insert("load-matrix", QJsonArray{QJsonArray{5e-316, 0.0}, QJsonArray{0.0, 0.0}});
    Viewer v;
    v.viewer.setLoadMatrix(Matrix::create(tiny), 0);
    v.viewer.setLoadMatrix(matrix(2, 2), 1);
    v.controls()->setEqual(Qt::Checked);
    // The capture has to exist before the fill, because the message is written while the series is
    // being built.
    LogCapture log;
    const SeriesFill bad = v.modifier()->fillSeries(0);
    QVERIFY(!bad.shown);
    QVERIFY(bad.values.empty());
    QVERIFY(log.contains("Invalid scaled time base, load matrix not shown: 0"));
    // The invalid slot does not disturb its neighbour: with the same normalised setting the second
    // series is filled with its two speed rows.
    const SeriesFill good = v.modifier()->fillSeries(1);
    QVERIFY(good.shown);
    QCOMPARE(good.values.size(), size_t(2));
}

void TestViewer3DModels::coarseningFor_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("factor");
    // The grid has 21 * 31 = 651 bars, which are drawn without merging.
    QTest::newRow("what drives write") << 21 << 31 << 1;
    QTest::newRow("just the most bars") << 32 << 32 << 1;
    // One more column gives 32 * 33 = 1056 bars, above the 1024 of the row before. Factor 2 merges
    // both directions at once and leaves 16 * 17 = 272.
    QTest::newRow("one bucket more") << 32 << 33 << 2;
    // A factor of 7 would leave 37 * 37 = 1369 bars, still too many. A factor of 8 leaves 32 * 32
    // = 1024, which just fits.
    QTest::newRow("largest accepted grid") << 255 << 255 << 8;
    // A factor of 2 leaves 16 * 128 = 2048 bars and 3 leaves 11 * 85 = 935, so the short side is
    // merged as well although it has just 31 buckets.
    QTest::newRow("long and thin") << 31 << 255 << 3;
    // The factor of an empty grid is 1 and never 0, since it is used as a divisor.
    QTest::newRow("empty") << 0 << 0 << 1;
}

void TestViewer3DModels::coarseningFor()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, factor);
    QCOMPARE(GraphModifier::coarseningFor(size_t(rows), size_t(columns)), factor);
    const size_t f = size_t(factor);
    // Both divisions round up, because an incomplete group at the end of an axis is a bar too.
    // Rounding down would count 31 instead of 32 bars for 255 buckets merged by 8.
    QVERIFY(((size_t(rows) + f - 1) / f) * ((size_t(columns) + f - 1) / f) <= GraphModifier::maxBarsPerSeries);
}

void TestViewer3DModels::fineGridsAreDrawnCoarser()
{
    Viewer v;
    v.viewer.setLoadMatrix(matrix(255, 255, 1.0), 0);
    // The longest cell is 65025 s, so the base chosen by the matrix may not be seconds. Setting it
    // by hand makes the bar values comparable with totalSeconds() further down.
    v.controls()->setTimeBaseIndex(0);
    const SeriesFill fine = v.modifier()->fillSeries(0);
    QCOMPARE(fine.coarsening, 8);
    QCOMPARE(fine.values.size(), size_t(32));  // 255 / 8, the last bar of 7 buckets
    QCOMPARE(fine.values.front().size(), size_t(32));
    QCOMPARE(fine.rowLabels.size(), 32);
    QCOMPARE(fine.columnLabels.size(), 32);
    // Every second of the matrix is in a bar, the tallest bar sets the axis.
    const LoadMatrixJson source(TestFixtures::loadMatrix(255, 255, 1e6));
    double sum = 0.0;
    float tallest = 0.0f;
    for (const auto &row : fine.values) {
        for (float value : row) {
            sum += double(value);
            tallest = std::max(tallest, value);
        }
    }
    // Merging adds cells up and does not average them, so the total must be preserved. The
    // relative tolerance of 1e-5 covers the float values of the bars.
    QVERIFY(qAbs(sum - source.totalSeconds()) <= 1e-5 * source.totalSeconds());
    // The maximum comes from the merged bars. If it were taken from the single cells, the axis
    // would be too short for the bars that are drawn.
    QCOMPARE(v.modifier()->slotMaximum(0), double(tallest));
    // A merged label is the mean of its buckets' labels.
    const QStringList speeds = source.speedLabels();
    // The divisor is the real number of buckets in the group, and the result has one decimal.
    const auto mean = [&](int from, int to) {
        double total = 0.0;
        for (int i = from; i <= to; ++i)
            total += speeds[i].toDouble();
        return QString::number(total / (to - from + 1), 'f', 1);
    };
    QCOMPARE(fine.rowLabels[0], mean(0, 7));
    // The 255 buckets make 31 full groups and a last one with the 7 buckets 248 to 254. Its mean
    // is taken over 7; dividing by 8 would shift the label.
    QCOMPARE(fine.rowLabels.last(), mean(248, 254));

    // What drives write is drawn bucket by bucket.
    Viewer u;
    u.viewer.setLoadMatrix(matrix(31, 21, 1.0), 1);
    // This grid has 31 * 21 = 651 cells, so the factor stays 1 and each of the 21 speed buckets
    // has its own row.
    const SeriesFill usual = u.modifier()->fillSeries(1);
    QCOMPARE(usual.coarsening, 1);
    QCOMPARE(usual.values.size(), size_t(21));
}

void TestViewer3DModels::keptResamplingFollowsTheGrid()
{
    Viewer v;
    v.controls()->setTimeBaseIndex(0);
    v.viewer.setLoadMatrix(matrix(3, 4, 1.0), 0);
    const SeriesFill own = v.modifier()->fillSeries(0);
    QCOMPARE(own.values[0][2], 9.0f);
    // A matrix of twice the torque range takes over the grid: the first one is spread onto it.
    QJsonObject wide = TestFixtures::loadMatrix(3, 4, 1e6);
    // The reference torque is read from a temporary matrix before the insert changes it, so the
    // new value is twice the fixture's own.
    wide.insert("t-reference", 2.0 * LoadMatrixJson(wide).referenceTorque());
    v.viewer.setLoadMatrix(Matrix::create(wide), 1);
    const SeriesFill spread = v.modifier()->fillSeries(0);
    // Both slots are drawn on one common grid, so the labels of the narrower matrix turn into
    // those of the wider one and its values are redistributed.
    QCOMPARE(spread.columnLabels, v.modifier()->fillSeries(1).columnLabels);
    QVERIFY(spread.values[0] != own.values[0]);
    // The wide one replaced by a narrow one: the first matrix's own grid again.
    v.viewer.setLoadMatrix(matrix(3, 4, 5.0), 1);
    QCOMPARE(v.modifier()->fillSeries(0).values, own.values);
    // The same matrix mirrored in place and set again: its cells swap.
    const Matrix first = v.modifier()->loadMatrix(0);
    // The object is changed in place and its pointer stays the same, so a resampling kept for this
    // slot cannot be recognised as outdated by comparing pointers. Setting the matrix again is
    // what has to renew it.
    first->setMirrored(true);
    v.viewer.setLoadMatrix(first, 0);
    const SeriesFill mirrored = v.modifier()->fillSeries(0);
    // Mirroring reverses both axes: the bar of cell (2, 0), which held 9, now shows the 4 of cell
    // (0, 3).
    QCOMPARE(mirrored.values[0][2], own.values[3][0]);
}

void TestViewer3DModels::fillIsBoundedByTheData()
{
    Viewer v;
    // Counts of 2e9 over 3 × 4 cells of data.
    QJsonObject hostile = TestFixtures::loadMatrix(3, 4, 1e6);
    // The counts in the file claim far more buckets than there are cells. A fill that allocated by
    // these counts would exhaust memory, so the sizes have to come from the arrays, here 4 speed
    // rows of 3 items.
    hostile.insert("t-bucket-count", 2e9);
    hostile.insert("n-bucket-count", 2e9);
    v.viewer.setLoadMatrix(Matrix::create(hostile), 0);
    SeriesFill fill = v.modifier()->fillSeries(0);
    QCOMPARE(fill.values.size(), size_t(4));
    QCOMPARE(fill.values[0].size(), size_t(3));

    // More averages (labels) than rows of data: the grid bounds the series, and the labels
    // are cut to it. (Beside the matrix above, whose largest torque is the same, both would
    // share that one's three torque buckets.)
    QJsonObject ragged = TestFixtures::loadMatrix(3, 4, 1e6);
    QJsonArray rows = ragged.value("load-matrix").toArray();
    // One torque row goes and its average stays, so there are three torque labels for two rows of
    // data. The series gets 2 items per row, and the label list is cut to 2 as well, because
    // labels and items are matched by index.
    rows.removeLast();
    ragged.insert("load-matrix", rows);
    Viewer r;
    r.viewer.setLoadMatrix(Matrix::create(ragged), 0);
    fill = r.modifier()->fillSeries(0);
    QCOMPARE(fill.values.size(), size_t(4));
    QCOMPARE(fill.values[0].size(), size_t(2));
    QCOMPARE(fill.columnLabels.size(), 2);

    // A valid matrix may be 0 × 0.
    QJsonObject empty = TestFixtures::loadMatrix(0, 0, 1e6);
    QVERIFY(LoadMatrixJson(empty).isValid());
    Viewer e;
    e.viewer.setLoadMatrix(Matrix::create(empty), 0);
    fill = e.modifier()->fillSeries(0);
    QVERIFY(fill.values.empty());
    // With no bar to measure, the axis still needs an extent, so its maximum falls back to 1.
    QCOMPARE(e.modifier()->valueRange().maximum, 1.0);
}

// A reference torque of 1e308 keeps a file valid (only cells are bounded), and a project's
// cells are not validated again: such products and cells are damaged values. Their labels
// read "–", they never become the common grid, and the value axis ranges over the others.
void TestViewer3DModels::damagedValuesLeaveLabelsAndRange()
{
    const QString dash = QStringLiteral("\u2013");
    Viewer v;
    QJsonObject huge = TestFixtures::loadMatrix(3, 4, 1e6);
    // The value is finite, but multiplying it overflows a double. The labels are lost by this and
    // the cells are not, which is why the series is still shown.
    huge.insert("t-reference", 1e308);
    v.viewer.setLoadMatrix(Matrix::create(huge), 0);
    SeriesFill fill = v.modifier()->fillSeries(0);
    QVERIFY(fill.shown);
    QCOMPARE(fill.columnLabels, QStringList({dash, dash, dash}));

    // Beside a sound matrix, the sound one gives the torque buckets.
    v.viewer.setLoadMatrix(matrix(3, 4), 1);
    fill = v.modifier()->fillSeries(1);
    QCOMPARE(fill.columnLabels, matrix(3, 4)->torqueLabels());
    // The damaged matrix takes over the buckets of its neighbour. If its own reference won as the
    // larger one, the sound matrix would be spread onto a grid without usable labels.
    QCOMPARE(v.modifier()->fillSeries(0).columnLabels, matrix(3, 4)->torqueLabels());

    // A cell of 1e300 µs is drawn empty and left out of the axis range.
    QJsonObject cells = TestFixtures::loadMatrix(3, 4, 1e6);
    QJsonArray rows = cells.value("load-matrix").toArray();
    // The damaged value replaces cell (0, 0), and the other cells of the row repeat the fixture's
    // values.
    rows[0] = QJsonArray{1e300, 2e6, 3e6, 4e6};
    cells.insert("load-matrix", rows);
    Viewer c;
    c.viewer.setLoadMatrix(Matrix::create(cells), 0);
    // The base is fixed to seconds, so the expected 12.0 does not depend on what this matrix would
    // choose with its damaged cell.
    c.controls()->setTimeBaseIndex(0);
    fill = c.modifier()->fillSeries(0);
    QVERIFY(fill.shown);
    QCOMPARE(fill.values[0][0], 0.0f);
    // Item (3, 2) is cell (2, 3), the largest sound one with 12 s. It also sets the slot maximum
    // and the axis range.
    QCOMPARE(fill.values[3][2], 12.0f);
    QCOMPARE(c.modifier()->slotMaximum(0), 12.0);
    QCOMPARE(c.modifier()->valueRange().maximum, 12.0);
}

void TestViewer3DModels::selectedBarText()
{
    Viewer v;
    const QStringList rows{"-375.0", "375.0"};
    const QStringList columns{"-1.0", "0.0", "1&2"};
    const QString none = "Zum Anzeigen der Werte eine Säule anklicken.";
    // Having no selection, a row past the two labels and a column past the three labels all lead
    // to the same hint, so a stale selection after a change of grid is never used as an index.
    QCOMPARE(v.modifier()->selectedBarText(-1, -1, rows, columns, {}), none);
    QCOMPARE(v.modifier()->selectedBarText(2, 0, rows, columns, {}), none);
    QCOMPARE(v.modifier()->selectedBarText(0, 3, rows, columns, {}), none);

    // The position is given as row, then column, while the text names the torque of the column
    // first. The list pairs a slot with its value, and each pair becomes a part in that slot's
    // colour, separated by four no-break spaces.
    const QString text = v.modifier()->selectedBarText(1, 2, rows, columns, {{0, 12.0}, {3, 0.0123}});
    // The column label contains an ampersand to show that labels are escaped before they go into
    // rich text.
    const QString expected = QString("M<sub>2</sub> = 1&amp;2") + kNbsp + "Nm, n<sub>2</sub> = 375.0" + kNbsp
                             + "min\u207B\u00B9: <span style=\"color:" + slotLabelColor(0) + "\">\u25A0" + kNbsp
                             + "12.0" + kNbsp + "s</span>" + QString(4, kNbsp) + "<span style=\"color:"
                             + slotLabelColor(3) + "\">\u25A0" + kNbsp + "0.0123" + kNbsp + "s</span>";
    QCOMPARE(text, expected);

    v.controls()->setEqual(Qt::Checked);
    // In normalised mode the same number is a share, so the unit is a percent sign and not the
    // time unit.
    QVERIFY(v.modifier()->selectedBarText(1, 2, rows, columns, {{1, 50.0}}).endsWith("50.0" + QString(kNbsp) + "%</span>"));
}

void TestViewer3DModels::valueText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("number");
    QTest::newRow("zero") << 0.0 << "0.0";
    // Numbers are given three significant digits where the limits of one to six decimals allow it:
    // 0.0123 needs four decimals and 0.5 needs three.
    QTest::newRow("three digits") << 0.0123 << "0.0123";
    QTest::newRow("half") << 0.5 << "0.500";
    // The value already has more than three digits before the rounding position, so the lower
    // limit of one decimal decides.
    QTest::newRow("at least one decimal, no group separator") << 1234.5 << "1234.5";
    // Three significant digits would take eleven decimals here. The upper limit of six leaves
    // zeros, and there is no exponent form.
    QTest::newRow("at most six decimals") << 1e-9 << "0.000000";
    QTest::newRow("negative") << -5.0 << "-5.00";
    QTest::newRow("infinite") << qInf() << "inf";
}

void TestViewer3DModels::valueText()
{
    QFETCH(double, value);
    QFETCH(QString, number);
    Viewer v;
    // A fresh viewer has seconds as its time base, so each number is followed by a no-break space
    // and s.
    QCOMPARE(v.modifier()->valueText(value), number + kNbsp + "s");
}

void TestViewer3DModels::showAndHideSlots()
{
    Viewer v;
    QSignalSpy shown(v.modifier(), &GraphModifier::showLoadMatrix);
    QSignalSpy hidden(v.modifier(), &GraphModifier::hideLoadMatrix);
    QSignalSpy updated(&v.viewer, &LoadMatrixViewer::updateLoadMatrix);
    v.viewer.setLoadMatrix(matrix(), 4);  // beyond the slots: ignored
    v.viewer.setLoadMatrixChecked(true, 9);
    QVERIFY(!v.viewer.isLoadMatrixEnabled(4));
    // The spies stand before the two calls with indices 4 and 9, so the sum of 0 shows that an
    // index out of range emits none of the three signals.
    QCOMPARE(shown.size() + hidden.size() + updated.size(), 0);

    const Matrix m = matrix();
    v.viewer.setLoadMatrix(m, 2);
    v.viewer.setLoadMatrixChecked(false, 2);
    QCOMPARE(hidden.size(), 1);
    QVERIFY(!v.viewer.isLoadMatrixChecked(2));
    QVERIFY(v.viewer.isLoadMatrixEnabled(2));
    // The slot's matrix changes (new data, mirroring): it is shown and checked again.
    v.viewer.setLoadMatrix(m, 2);
    QVERIFY(v.viewer.isLoadMatrixChecked(2));
    QCOMPARE(shown.size(), 2);
    // The three updates come from setting the matrix, unchecking it and setting it again. The two
    // sets also account for the two show signals, and the uncheck for the single hide signal.
    QCOMPARE(updated.size(), 3);
    QCOMPARE(v.modifier()->loadMatrix(2), m);
    // An index beyond the slots yields a null pointer, so callers have to test for it.
    QVERIFY(v.modifier()->loadMatrix(7).isNull());
    QCOMPARE(v.modifier()->largestTotalSeconds(), 78.0);
}

void TestViewer3DModels::viewerSectionRoundTrip()
{
    Viewer v;
    const QJsonObject fresh{{"m_EnableChecked", bools({false, false, false, false})},
                            {"m_EnableEnable", bools({false, false, false, false})},
                            {"m_pLmViewerControls",
                             QJsonObject{{"mEqual", false}, {"mScaling", 0}, {"mTimeBaseEnable", true},
                                         {"mTimeBaseIndex", 0}}},
                            {"m_pModifier", QJsonObject{{"m_initial", true}}}};
    QCOMPARE(v.viewer.toJson(), fresh);

    // No slot holds a matrix, yet all bits are stored as true. The section is taken over bit by
    // bit and not corrected against the slots.
    const QJsonObject stored{{"m_EnableChecked", bools({true, true, true, true})},
                             {"m_EnableEnable", bools({true, true, true, true})},
                             {"m_pLmViewerControls",
                              QJsonObject{{"mEqual", false}, {"mScaling", 0}, {"mTimeBaseEnable", true},
                                          {"mTimeBaseIndex", 3}}},
                             {"m_pModifier", QJsonObject{{"m_initial", false}}}};
    QSignalSpy axis(v.modifier(), &GraphModifier::updateAxis);
    QSignalSpy all(&v.viewer, &LoadMatrixViewer::updateAllLoadMatrix);
    v.viewer.fromJson(stored);
    QCOMPARE(v.viewer.toJson(), stored);
    QVERIFY(!v.modifier()->isInitial());
    // Reading the section emits one axis update and one update for all matrices, however many
    // values it changes. The spies are created just before the read, so nothing earlier is
    // counted.
    QCOMPARE(axis.size(), 1);
    QCOMPARE(all.size(), 1);
}

void TestViewer3DModels::viewerSectionArrays_data()
{
    QTest::addColumn<QJsonValue>("stored");
    QTest::addColumn<QJsonArray>("expected");
    // Slots 0 and 1 hold matrices, so both bits are set before the section is read.
    QTest::newRow("shorter: only the leading bits") << QJsonValue(bools({false})) << bools({false, true, false, false});
    // The array has six entries for four slots, and the last two are ignored.
    QTest::newRow("longer: cut at the slot count")
        << QJsonValue(bools({true, false, true, true, true, true})) << bools({true, false, true, true});
    // The number 1 and the string true count as false. The array has three entries, so slot 3
    // keeps the false it had before.
    QTest::newRow("non-bool reads false") << QJsonValue(QJsonArray{1, "true", true})
                                          << bools({false, false, true, false});
    // A value that is no array is skipped as a whole, so both bits set by the matrices remain.
    QTest::newRow("not an array") << QJsonValue(7) << bools({true, true, false, false});
}

void TestViewer3DModels::viewerSectionArrays()
{
    QFETCH(QJsonValue, stored);
    QFETCH(QJsonArray, expected);
    Viewer v;
    v.viewer.setLoadMatrix(matrix(), 0);
    v.viewer.setLoadMatrix(matrix(), 1);
    // The same value is used for both arrays, so one table covers the enabled and the checked
    // bits.
    v.viewer.fromJson(QJsonObject{{"m_EnableEnable", stored}, {"m_EnableChecked", stored}});
    QCOMPARE(v.viewer.toJson().value("m_EnableEnable").toArray(), expected);
    QCOMPARE(v.viewer.toJson().value("m_EnableChecked").toArray(), expected);
}

void TestViewer3DModels::uncheckedSlotsLeaveTheGraphOnOpen()
{
    Viewer v;
    v.viewer.setLoadMatrix(matrix(), 0);
    v.viewer.setLoadMatrix(matrix(), 1);
    QSignalSpy hidden(v.modifier(), &GraphModifier::hideLoadMatrix);
    // Slots 0 and 1 were checked when their matrices were set. The section unchecks slot 1, and
    // the graph must be told, otherwise its bars would stay visible beside an empty check box.
    v.viewer.fromJson(QJsonObject{{"m_EnableChecked", bools({true, false, true, true})}});
    QList<size_t> hiddenSlots;
    for (const QList<QVariant> &args : hidden)
        hiddenSlots.append(args.at(0).value<size_t>());
    // The test asks which slots were hidden and not how often, so it also holds when a signal is
    // repeated.
    QVERIFY(hiddenSlots.contains(size_t(1)));
    QVERIFY(!hiddenSlots.contains(size_t(0)));
}

void TestViewer3DModels::languageChangeRereadsTheUnit()
{
    Viewer v;
    // The value 2592000 is the number of seconds in 30 days. A quarter of it per step makes the
    // twelfth cell three such months.
    v.viewer.setLoadMatrix(matrix(3, 4, 2592000.0 * 3.0 / 12.0), 0);  // longest cell 3 months
    QCOMPARE(v.controls()->timeBaseIndex(), 4);
    QCOMPARE(v.modifier()->timeUnit(), QString("m"));
    QTranslator translator;
    QVERIFY(translator.load(":/Translation/kelvane_en.qm"));
    // The translator must be installed before updateLanguage(), since that call reads the unit and
    // the titles again.
    QCoreApplication::installTranslator(&translator);
    QSignalSpy ui(&v.viewer, &LoadMatrixViewer::updateUI);
    v.viewer.updateLanguage();
    QCOMPARE(v.modifier()->timeUnit(), QString("mo"));
    QCOMPARE(v.modifier()->valueAxisTitle(), QString("Time [mo]"));
    QCOMPARE(ui.size(), 1);
    // Later tests compare German texts again, for instance the normalised axis title, so the
    // translation is taken out at the end.
    QCoreApplication::removeTranslator(&translator);
}

void TestViewer3DModels::cameraView_data()
{
    QTest::addColumn<BarCameraInput>("input");
    QTest::addColumn<float>("xRotation");
    QTest::addColumn<float>("yRotation");
    QTest::addColumn<float>("zoomLevel");
    QTest::addColumn<QVector3D>("target");

    // The shared base has rows 0 to 20, columns 0 to 30 and values up to 10. Each case copies it
    // and changes what it needs.
    BarCameraInput grid;
    grid.hasSelection = true;
    grid.rowMax = 20.0;
    grid.columnMax = 30.0;
    grid.valueMax = 10.0;

    QTest::newRow("no selection") << BarCameraInput() << 0.0f << 22.5f << 100.0f << QVector3D();
    // The selection is valid, but a column range of 0 leaves no extent by which a position could
    // be scaled. The expected view is the same default as without a selection.
    BarCameraInput flat = grid;
    flat.columnMax = 0.0;
    flat.row = flat.column = 0;
    QTest::newRow("axis without extent") << flat << 0.0f << 22.5f << 100.0f << QVector3D();

    BarCameraInput nearLeft = grid;
    nearLeft.row = 0;
    nearLeft.column = 0;
    nearLeft.value = 5.0;
    // The target maps rows and columns to -1 to 1, so the first bar lies at (-1, 0, -1). Zoom
    // falls with the height of the bar, from 250 at the bottom to 100 at the top; 5 of 10 is
    // halfway and gives 175.
    QTest::newRow("front left, half height") << nearLeft << 52.0f << 30.0f << 175.0f << QVector3D(-1, 0, -1);
    BarCameraInput farRight = grid;
    farRight.row = 20;
    farRight.column = 30;
    farRight.value = 10.0;
    QTest::newRow("back right, tallest") << farRight << -128.0f << 30.0f << 100.0f << QVector3D(1, 0, 1);
    BarCameraInput backLeft = grid;
    backLeft.row = 20;
    backLeft.column = 0;
    backLeft.value = 0.0;
    // The four corners are 90 degrees apart. Going on from -128 at the back right leads to -218,
    // which is brought back into range by adding 360 and gives 142.
    QTest::newRow("back left wraps, lowest") << backLeft << 142.0f << 30.0f << 250.0f << QVector3D(-1, 0, 1);
    BarCameraInput negative = grid;
    negative.row = 0;
    negative.column = 30;
    negative.value = -2.0;
    negative.valueMin = -4.0;
    negative.valueMax = 0.0;
    negative.valueAxisReversed = true;
    // The value -2 is the middle between -4 and 0, so the zoom is 175 again. The height is
    // measured from the minimum of the range, not from zero.
    QTest::newRow("negative on a reversed axis") << negative << -38.0f << 30.0f << 175.0f << QVector3D(1, 0, -1);
    BarCameraInput log = grid;
    log.row = 10;
    log.column = 15;
    log.value = 1.0;
    log.valueMin = 0.01;
    log.valueMax = 100.0;
    log.logarithmic = true;
    // The height is measured in decades: 1 lies two decades above 0.01 and two below 100, which is
    // the middle and gives 175. Measured linearly it would be about one hundredth of the range,
    // with a zoom close to 250.
    QTest::newRow("logarithmic middle") << log << -83.0f << 30.0f << 175.0f << QVector3D(0, 0, 0);
}

void TestViewer3DModels::cameraView()
{
    QFETCH(BarCameraInput, input);
    QFETCH(float, xRotation);
    QFETCH(float, yRotation);
    QFETCH(float, zoomLevel);
    QFETCH(QVector3D, target);
    const CameraView view = barCameraView(input);
    QCOMPARE(view.xRotation, xRotation);
    QCOMPARE(view.yRotation, yRotation);
    QCOMPARE(view.zoomLevel, zoomLevel);
    QCOMPARE(view.target, target);
}

void TestViewer3DModels::noticeWithoutOpenGL()
{
    // The offscreen platform has no OpenGL: the tab shows a notice instead of the graph and
    // its controls still work on the model.
    Viewer v;
    v.viewer.setLoadMatrix(matrix(), 0);
    LoadMatrixViewerUI page(&v.viewer);
    QVERIFY(!page.graph());
    QVERIFY(page.notice());
    QVERIFY(page.notice()->text().contains("OpenGL"));
    // The page is never shown, so isVisible() would be false for all boxes. isHidden() tells
    // whether a box itself was hidden, as for slot 1, which has no matrix.
    QVERIFY(!page.checkBox(0)->isHidden());
    QVERIFY(page.checkBox(1)->isHidden());
    // The click path is tested in the direction from widget to model, and the next checks follow
    // it back to the time base box, which must be disabled.
    page.controls()->equalBox()->setChecked(true);
    QVERIFY(v.controls()->equal());
    QVERIFY(!page.controls()->timeBaseBox()->isEnabled());
    page.checkBox(0)->setChecked(false);
    QVERIFY(!v.viewer.isLoadMatrixChecked(0));
}

// --- The viewer in the document controller -------------------------------------------

namespace {

// An empty viewer object leaves the section out altogether, which is how the tests build a project
// that has none.
QJsonObject project(const QJsonArray &matrices, const QJsonObject &viewer)
{
    QJsonObject o{{"id", "KelvaneProject"}, {"version", "V 1.1"}, {"build", "8.0.0.182"}, {"m_pLmJson", matrices}};
    if (!viewer.isEmpty())
        o.insert("m_pLmViewer", viewer);
    return o;
}

QString writeProject(const QTemporaryDir &dir, const QString &name, const QJsonObject &document)
{
    const QString path = dir.filePath(name);
    if (!TestFixtures::writeBytes(path, ProjectDocument::encode(document)))
        qFatal("cannot write fixture");
    return path;
}

} // namespace

void TestViewer3DModels::controllerSectionSurvivesOpenAndSave()
{
    QTemporaryDir dir;
    // The bits disagree with the two matrices on purpose: slot 1 is filled but unchecked, and slot
    // 3 is empty but checked. Together with the indices 5 and 7 this shows that a section is saved
    // exactly as it was read.
    const QJsonObject section{{"m_EnableChecked", bools({true, false, false, true})},
                              {"m_EnableEnable", bools({true, true, false, false})},
                              {"m_pLmViewerControls",
                               QJsonObject{{"mEqual", false}, {"mScaling", 5}, {"mTimeBaseEnable", true},
                                           {"mTimeBaseIndex", 7}}},
                              {"m_pModifier", QJsonObject{{"m_initial", false}}}};
    const QString path = writeProject(
        dir, "viewer.kvn",
        project(QJsonArray{TestFixtures::loadMatrix(3, 4, 1e6), TestFixtures::loadMatrix(3, 4, 2e6)}, section));
    ScriptedPrompt prompt;
    {
        Kelvane k;
        k.initialize();
        // The viewer section is part of what is compared to detect changes, so a change of the
        // time base counts as a modification of the project.
        QVERIFY(k.comparableJson().contains("m_pLmViewer"));
        k.openProject(path);
        QCOMPARE(k.toJson().value("m_pLmViewer").toObject(), section);
        QVERIFY(!k.isModified());
        QVERIFY(!k.loadMatrixViewer()->isLoadMatrixChecked(1));
        QVERIFY(k.save());
        // This change comes after the save and is not saved. The second controller must therefore
        // find index 7 in the file and not 2.
        k.loadMatrixViewer()->controls()->setTimeBaseIndex(2);
        k.updateModifiedState();
        QVERIFY(k.isModified());
    }
    // The first controller is gone by the end of the block above, so what this one shows can have
    // come from the file alone.
    Kelvane k;
    k.initialize();
    k.openProject(path);
    QCOMPARE(k.toJson().value("m_pLmViewer").toObject(), section);
}

void TestViewer3DModels::controllerSavedTimeBaseWins()
{
    QTemporaryDir dir;
    // The matrix alone would choose seconds; the saved section says days, normalised.
    const QJsonObject section{{"m_pLmViewerControls", QJsonObject{{"mEqual", true}, {"mTimeBaseIndex", 3}}},
                              {"m_pModifier", QJsonObject{{"m_initial", false}}}};
    const QString path =
        writeProject(dir, "days.kvn", project(QJsonArray{TestFixtures::loadMatrix(3, 4, 1e6)}, section));
    ScriptedPrompt prompt;
    Kelvane k;
    k.initialize();
    k.openProject(path);
    LoadMatrixViewer *viewer = k.loadMatrixViewer();
    QCOMPARE(viewer->controls()->timeBaseIndex(), 3);
    // The section has no enable flag, so the disabled state follows from mEqual. The unit below is
    // still that of days, although the title shows percent.
    QVERIFY(!viewer->controls()->timeBaseEnable());
    QCOMPARE(viewer->modifier()->timeUnit(), QString("d"));
    QCOMPARE(viewer->modifier()->valueAxisTitle(), QString("Anteil an Betriebszeit [%]"));

    // A project without the section keeps the choice the first matrix made.
    const QString plain =
        writeProject(dir, "plain.kvn", project(QJsonArray{TestFixtures::loadMatrix(3, 4, 900e6)}, {}));
    // The same controller opens the second project, so days and normalising from the first must
    // not carry over. Its longest cell is 12 * 900 s = 3 hours, which gives index 2.
    k.openProject(plain);
    QCOMPARE(k.loadMatrixViewer()->controls()->timeBaseIndex(), 2);
    QVERIFY(k.loadMatrixViewer()->controls()->timeBaseEnable());
}

void TestViewer3DModels::controllerHostileCountsOpen()
{
    QTemporaryDir dir;
    QJsonObject hostile = TestFixtures::loadMatrix(3, 4, 1e6);
    hostile.insert("t-bucket-count", 2e9);
    hostile.insert("n-bucket-count", 2e9);
    const QString path = writeProject(dir, "hostile.kvn", project(QJsonArray{hostile}, {}));
    ScriptedPrompt prompt;
    Kelvane k;
    k.initialize();
    k.openProject(path);
    QVERIFY(k.loadMatrixViewer()->isLoadMatrixEnabled(0));
    // The series has the 4 speed rows of the data, not the two billion the file claims.
    QCOMPARE(k.loadMatrixViewer()->modifier()->fillSeries(0).values.size(), size_t(4));
    // The document itself is kept as it came.
    QCOMPARE(k.toJson().value("m_pLmJson").toArray().at(0).toObject().value("t-bucket-count").toDouble(), 2e9);
}

void TestViewer3DModels::controllerMirroringShowsTheSlotAgain()
{
    QTemporaryDir dir;
    // An array with one entry is enough to open slot 0 unchecked; the other slots keep their bits.
    const QJsonObject section{{"m_EnableChecked", bools({false})}};
    const QString path = writeProject(dir, "mirror.kvn", project(QJsonArray{TestFixtures::loadMatrix(3, 4, 1e6)}, section));
    ScriptedPrompt prompt;
    Kelvane k;
    k.initialize();
    k.openProject(path);
    QVERIFY(!k.loadMatrixViewer()->isLoadMatrixChecked(0));
    // The spy is created after the project is open, so the signals of the opening itself are not
    // counted in the single one expected.
    QSignalSpy shown(k.loadMatrixViewer()->modifier(), &GraphModifier::showLoadMatrix);
    // Here the matrix alone is changed and nothing is set in the viewer by hand, so the controller
    // has to pass the change on. That checks the slot again, even though the user's file had it
    // unchecked.
    k.loadMatrix(0)->setMirrored(true);
    QVERIFY(k.loadMatrixViewer()->isLoadMatrixChecked(0));
    QCOMPARE(shown.size(), 1);
    QCOMPARE(k.loadMatrixViewer()->modifier()->fillSeries(0).values[0][2], 4.0f);  // mirrored cell
}

// The page tests create widgets, so the generated main function has to set up a QApplication. The
// moc file is included after the class because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_MAIN(TestViewer3DModels)
#include "tst_viewer3dmodels.moc"
