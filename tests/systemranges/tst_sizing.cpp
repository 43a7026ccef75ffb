/*
 * Checks how a load matrix is turned into utilisations of motor, drive and gearbox, how these are
 * judged against the margins, and which catalog motors and drives are offered in their place. An
 * Axis describes a load that can be worked out by hand, axisMatrix() writes it as a load matrix
 * file's JSON, and Tab puts that into slot 0 of a real LoadMatrixLimits model, whose sizing the
 * tests read. Settings written directly to a slot are followed by updateLimits() before results
 * are read. The tests share the catalog files on disk, which init() installs and cleanup()
 * removes, so the expected numbers rest on that catalog set.
 */
#include "catalogtestsupport.h"
#include "heatmap/heatmaplimit.h"
#include "loadmatrix/loadmatrixjson.h"
#include "projectview/loadmatrixsettings.h"
#include "systemranges/catalogsession.h"
#include "systemranges/drivecatalog.h"
#include "systemranges/lmlimitsettings.h"
#include "systemranges/loadmatrixlimits.h"
#include "systemranges/loadmatrixsizing.h"
#include "systemranges/motorcatalog.h"
#include "systemranges/sizingcandidates.h"
#include "systemranges/sizingcheck.h"
#include "systemranges/sizingtexts.h"
#include "testfixtures.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QtTest>
#include <cmath>

using Kind = SlotSizing::Kind;
using Missing = SlotSizing::Missing;
using Verdict = SlotSizing::Verdict;
using Status = SizingCandidates::Status;

// QtTest keeps the values of a data column as meta-types, so these enums are declared before the
// addColumn and QFETCH calls. The macro specialises a Qt template and therefore has to stand
// outside the unnamed namespace below.
Q_DECLARE_METATYPE(SlotSizing::Verdict)
Q_DECLARE_METATYPE(SizingCandidates::Status)

namespace {

// Marks a utilisation that cannot be formed. NaN is unequal even to itself, so expected values
// holding it have to be compared with same(), not with ==.
const double kNone = std::nan("");

// An axis worked out by hand. T_ref 180 Nm and i 30: the rated motor torque M0 is 6 Nm, the
// rated output speed 100 min⁻¹ (n0 = -150), the rated motor speed 3000 min⁻¹. The matrix
// holds 1 h at x · T_ref and 75 min⁻¹ and 3 h at standstill without torque, so
// M2,RMS = 90x Nm, M1,RMS = 3x Nm, M2,max = M2,eq = 180x Nm, n2,max = 75 min⁻¹ and
// n1,max = 2250 min⁻¹.
struct Axis
{
    // With the defaults the axis comes out Within: thermal 3 / 6 = 0.5 and speed 75 / 100 = 0.75
    // both lie between the default margins 0.3 and 0.8. Tests that change one field can therefore
    // put a different verdict down to that field.
    QString motor = QStringLiteral("KS071L");
    QString drive = QStringLiteral("VD4B16");
    // Scales the torque but not the speed: the thermal utilisation is x / 2, while the speed stays
    // at 0.75.
    double x = 1.0;
    bool gearRatioKnown = true;  // else the file gives one that cannot be used (-30)
    bool turns = true;       // else the hour under torque is spent at standstill
    bool hasRunTime = true;
};

// Builds the file contents for an axis on top of the general 3 × 5 fixture. Rows are torque
// classes and columns speed classes, so the averages and limits need three and five entries to
// match the cells.
QJsonObject axisMatrix(const Axis &axis)
{
    QJsonObject o = TestFixtures::loadMatrix(3, 5);
    const auto numbers = [](std::initializer_list<double> values) {
        QJsonArray array;
        for (double v : values)
            array.append(v);
        return array;
    };
    // The torque classes below are given as multiples of this value, so x = 1 means 180 Nm.
    // Divided by the gear ratio 30 it also yields the rated motor torque of 6 Nm.
    o.insert("t-reference", 180.0);
    o.insert("t-average", numbers({-axis.x, 0.0, axis.x}));
    // Upper bounds of the classes, halfway to the next average: for x = 1 the class around 0 ends
    // at 0.5 and the one around 1 at 1.5. They have to grow with x, or the averages would leave
    // their classes.
    o.insert("t-limits", numbers({-axis.x / 2, axis.x / 2, 1.5 * axis.x}));
    o.insert("n-average", numbers({-150.0, -75.0, 0.0, 75.0, 150.0}));
    o.insert("n-limits", numbers({-112.5, -37.5, 37.5, 112.5, 187.5}));
    QJsonArray rows;
    // One hour in microseconds. Without run time the factor is 0, which leaves a matrix of the
    // right shape whose cells are all zero.
    const double hour = axis.hasRunTime ? 3600e6 : 0.0;
    for (int t = 0; t < 3; ++t) {
        QJsonArray row;
        for (int n = 0; n < 5; ++n) {
            double cell = 0.0;
            if (t == 1 && n == 2)
                cell = 3 * hour;
            // Column 3 is 75 min⁻¹, column 2 standstill. Even at standstill the hour goes into
            // another row than the three hours without torque, so the RMS torque is the same in
            // both cases: 180x · sqrt(1 / 4) = 90x Nm.
            if (t == 2 && n == (axis.turns ? 3 : 2))
                cell += hour;
            row.append(cell);
        }
        rows.append(row);
    }
    o.insert("load-matrix", rows);
    o.insert("motor-type", axis.motor);
    o.insert("drive-controller-type", axis.drive);
    if (axis.gearRatioKnown) {
        o.insert("gear-ratio", 30.0);
        o.insert("gearmotor-type", QStringLiteral("KG48-0300-") + axis.motor);
    } else {
        // The type name loses its middle part along with the ratio, so the two branches differ in
        // both entries and not just in the sign of the number.
        o.insert("gear-ratio", -30.0);
        o.insert("gearmotor-type", QStringLiteral("KG48-") + axis.motor);
    }
    return o;
}

// The tab's model with one axis in slot 0 and its gearbox range set: 400 Nm at the output,
// 3000 min⁻¹ at the input.
struct Tab
{
    // The load matrix has to come first: putting one into a slot starts that slot's ranges afresh,
    // so gearbox values set before it would be lost. The closing updateLimits() brings the results
    // up to date with the settings.
    explicit Tab(const Axis &axis = Axis())
    {
        model.setLoadMatrix(0, QSharedPointer<LoadMatrixJson>::create(axisMatrix(axis)));
        LmLimitSettings *s = settings();
        s->setCustomGearBoxTorque2(400.0);
        s->setCustomGearBoxSpeed1(3000.0);
        s->setGearBoxLimitEnable(true);
        model.updateLimits(0);
    }
    LmLimitSettings *settings() const { return model.settings(0); }
    LoadMatrixSizing *sizing() const { return model.sizing(); }
    const SlotSizing &result() const { return sizing()->result(0); }

    // Declared before the model because the model's initialiser takes its address. Members are
    // destroyed in reverse order, so the settings also outlive the model that points to them.
    LoadMatrixSettings lmSettings{4};
    LoadMatrixLimits model{4, &lmSettings};
};

// Compares with a tolerance of 1e-9, relative for values above 1 and absolute below. A NaN matches
// only a NaN: if just the actual value is NaN, the comparison in the last line is false.
bool same(double actual, double expected)
{
    if (std::isnan(expected))
        return std::isnan(actual);
    return std::abs(actual - expected) <= 1e-9 * std::max(1.0, std::abs(expected));
}

// Text for failure messages: utilisation and reason code of the figures in the order of their
// kinds, so one failing figure is shown together with the others.
QString describe(const SlotSizing &s)
{
    QStringList parts;
    for (const SlotSizing::Figure &f : s.figures())
        parts << QString("%1 (%2)").arg(f.utilisation).arg(int(f.missing));
    return parts.join(", ") + QString(" verdict %1").arg(SlotSizing::verdictKey(s.verdict()));
}

// Builds a result by hand from verdicts alone. Their position picks the kind, the first being the
// thermal one, so the order of the list matters. The 0.5 is filler and need not agree with the
// verdict given, since the axis verdict under test is to come from the verdicts.
SlotSizing withVerdicts(std::initializer_list<Verdict> verdicts)
{
    SlotSizing s;
    s.setHasLoadMatrix(true);
    size_t k = 0;
    for (Verdict v : verdicts) {
        SlotSizing::Figure f;
        f.kind = SlotSizing::kind(k++);
        f.verdict = v;
        f.missing = v == Verdict::None ? Missing::RangeOff : Missing::Nothing;
        f.utilisation = v == Verdict::None ? kNone : 0.5;
        s.setFigure(f);
    }
    return s;
}

// One word per motor in list order, with a star on the configured one, so comparing the text
// checks the ranking too. The speed is needed to tell entries of one type apart: KS071L occurs at
// 4500 and at 3000 min⁻¹, and just the latter is the configured one.
QString motorsText(const SizingCandidates::MotorList &list)
{
    QStringList names;
    for (const SizingCandidates::Motor &m : list.motors)
        names << QString("%1@%2%3").arg(m.type).arg(m.nominalSpeed).arg(m.configured ? "*" : "");
    return names.join(' ');
}

// Joins the first two letters of the device type to the identifier, so the drive VD4B16 reads
// VDB16, with a star if it is the configured one.
QString drivesText(const SizingCandidates::DriveList &list)
{
    QStringList names;
    for (const SizingCandidates::Drive &d : list.drives)
        names << d.deviceType.left(2) + d.identifier + (d.configured ? "*" : "");
    return names.join(' ');
}

// Folder in which the catalogs are looked up; candidatesWithoutCatalog() puts its damaged files
// there.
QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace

class TestSizing : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs init() and cleanup() around each data row, not once per test function. A row may
    // therefore delete or overwrite the catalogs without harming the next one. If the installation
    // fails, the row is not run.
    void init() { QVERIFY(CatalogTest::installCatalogs(CatalogTest::sizingCatalogDir())); }
    void cleanup() { CatalogTest::removeInstalledCatalogs(); }

    void utilisations_data();
    void utilisations();
    void verdictBounds_data();
    void verdictBounds();
    void axisVerdict_data();
    void axisVerdict();
    void followsTheTab();
    void marginsOfTheSection_data();
    void marginsOfTheSection();
    void candidatesRanked_data();
    void candidatesRanked();
    void candidatesWithoutCatalog_data();
    void candidatesWithoutCatalog();
    void candidatesWithoutDemand();
    void textsSayWhy();
    void catalogSessionGivesTheSameRecords();
};

// --- Utilisations --------------------------------------------------------------------------

void TestSizing::utilisations_data()
{
    QTest::addColumn<Axis>("axis");
    // A change of the range settings after the axis was placed: "manual", "16 kHz", "off".
    QTest::addColumn<QString>("change");
    // Six values each, in the order of SlotSizing::kind(): motor thermal, drive current, drive
    // peak, speed, gearbox torque, gearbox speed. The test reads both lists by index, so a shorter
    // one would run out of range.
    QTest::addColumn<QList<double>>("expected");
    QTest::addColumn<QList<int>>("missing");
    QTest::addColumn<Verdict>("verdict");

    const int ok = int(Missing::Nothing);
    const QList<int> allFormed{ok, ok, ok, ok, ok, ok};
    // KS071L (M0 6 Nm from T_ref, I0 4.7 A): K_M = 6 / 4.7; VD4B16 carries 16 A at 4 kHz.
    // thermal 3x / 6, drive (3x / K_M) / 16, peak 180x / (K_M · 16 · 30), speed 75 / 100,
    // gearbox 180x / 400 and 2250 / 3000.
    Axis axis;
    // Thermal 3 · 1.98 / 6 = 0.99: above the tight margin 0.8, but not above 1. With x = 2.02 it
    // becomes 1.01 and the axis is over, although the other figures hardly move.
    axis.x = 1.98;
    QTest::newRow("motor just inside") << axis << QString() << QList<double>{0.99, 0.2908125, 0.581625, 0.75, 0.891, 0.75}
                                       << allFormed << Verdict::Tight;
    axis.x = 2.02;
    QTest::newRow("motor just over") << axis << QString() << QList<double>{1.01, 0.2966875, 0.593375, 0.75, 0.909, 0.75}
                                     << allFormed << Verdict::Over;
    // The thermal 0.25 lies below 0.3 and makes the axis oversized, even though both speed
    // utilisations stay at 0.75.
    axis.x = 0.5;
    QTest::newRow("oversized") << axis << QString() << QList<double>{0.25, 0.0734375, 0.146875, 0.75, 0.225, 0.75}
                               << allFormed << Verdict::Oversized;
    // A lean motor's catalog current is its nominal current: K_M = 6 / 4.9.
    axis = Axis();
    axis.motor = QStringLiteral("KL080M");
    QTest::newRow("lean motor") << axis << QString() << QList<double>{0.5, 0.153125, 0.30625, 0.75, 0.45, 0.75}
                                << allFormed << Verdict::Within;
    // Without a catalog current there is no torque constant, so nothing about the drive.
    const QList<int> noKm{ok, int(Missing::NoTorqueConstant), int(Missing::NoTorqueConstant), ok, ok, ok};
    // The thermal figure survives a motor without a record because M0 comes from T_ref / i. The
    // record is needed just for the current, and with it for K_M.
    axis.motor = QStringLiteral("KS999Z");
    QTest::newRow("motor not in catalog") << axis << QString() << QList<double>{0.5, kNone, kNone, 0.75, 0.45, 0.75}
                                          << noKm << Verdict::Within;
    axis.motor = QStringLiteral("KH000Z");
    QTest::newRow("K_M 0") << axis << QString() << QList<double>{0.5, kNone, kNone, 0.75, 0.45, 0.75} << noKm
                           << Verdict::Within;
    axis = Axis();
    axis.drive = QStringLiteral("VD4Q77");
    QTest::newRow("drive not in catalog")
        << axis << QString() << QList<double>{0.5, kNone, kNone, 0.75, 0.45, 0.75}
        << QList<int>{ok, int(Missing::NoDriveCurrent), int(Missing::NoDriveCurrent), ok, ok, ok} << Verdict::Within;
    // No usable gear ratio: nothing on the motor side; the rated output speed needs none.
    axis = Axis();
    // The reason is the missing ratio for the drive figures as well, although motor and drive are
    // in the catalog: without a ratio there is no motor torque to turn into a current. What is
    // left compares output values, 180 / 400 = 0.45 and 75 / 100 = 0.75.
    axis.gearRatioKnown = false;
    const int noRatio = int(Missing::NoGearRatio);
    QTest::newRow("gear ratio unusable") << axis << QString() << QList<double>{kNone, kNone, kNone, 0.75, 0.45, kNone}
                                        << QList<int>{noRatio, noRatio, noRatio, ok, ok, noRatio} << Verdict::Within;
    // Manual motor 4 Nm / 2 A at 4000 min⁻¹ (K_M 2, n2 = 4000 / 30), manual drive 10 A.
    QTest::newRow("manual values") << Axis() << QString("manual")
                                   << QList<double>{0.75, 0.15, 0.3, 0.5625, 0.45, 0.75} << allFormed
                                   << Verdict::Within;
    // 9 A at 16 kHz.
    QTest::newRow("clock frequency 16 kHz")
        << Axis() << QString("16 kHz") << QList<double>{0.5, 3 * 4.7 / 6 / 9, 4.7 / 9, 0.75, 0.45, 0.75} << allFormed
        << Verdict::Within;
    const int off = int(Missing::RangeOff);
    QTest::newRow("ranges switched off") << Axis() << QString("off")
                                         << QList<double>{kNone, kNone, kNone, kNone, kNone, kNone}
                                         << QList<int>{off, off, off, off, off, off} << Verdict::None;
    axis = Axis();
    axis.hasRunTime = false;
    const int noTime = int(Missing::NoRunTime);
    QTest::newRow("no run time") << axis << QString() << QList<double>{kNone, kNone, kNone, kNone, kNone, kNone}
                                 << QList<int>{noTime, noTime, noTime, noTime, noTime, noTime} << Verdict::None;
    // Torque held at standstill: RMS 180 · sqrt(1/4) still, but no revolutions.
    axis = Axis();
    // The speed figures are formed and are 0, while the gearbox torque is not formed: its
    // equivalent torque is a mean over revolutions, and there are none. The zeros do not make the
    // axis oversized, as the thermal 0.5 decides that.
    axis.turns = false;
    QTest::newRow("never turns") << axis << QString() << QList<double>{0.5, 0.29375 / 2, 0.29375, 0.0, kNone, 0.0}
                                 << QList<int>{ok, ok, ok, ok, int(Missing::NoTurning), ok} << Verdict::Within;
}

void TestSizing::utilisations()
{
    QFETCH(Axis, axis);
    QFETCH(QString, change);
    QFETCH(QList<double>, expected);
    QFETCH(QList<int>, missing);
    QFETCH(Verdict, verdict);
    Tab tab(axis);
    LmLimitSettings *s = tab.settings();
    // The changes go straight to the settings, past the model, so nothing may be read from the
    // results before updateLimits() below. Manual values replace the catalog ones completely: K_M
    // = 4 / 2 = 2 Nm/A, and the thermal figure is 3 / 4 = 0.75.
    if (change == "manual") {
        s->setMotorLimitId(LmLimitSettings::kManualId);
        s->setCustomMotorTorque1(4.0);
        s->setCustomMotorCurrent(2.0);
        s->setCustomMotorSpeed1(4000.0);
        s->setDriveLimitId(LmLimitSettings::kManualId);
        s->setCustomDriveCurrent(10.0);
    } else if (change == "16 kHz") {
        s->setDriveLimitId(16);
    } else if (change == "off") {
        // All three ranges have to go, the gearbox too, since Tab switched that one on. One range
        // left on would still form a figure and give the axis a verdict.
        s->setDriveLimitEnable(false);
        s->setMotorLimitEnable(false);
        s->setGearBoxLimitEnable(false);
    }
    // A range switched off by the slot for want of a catalog record is on again: the
    // utilisation still says what is missing.
    if (change != "off")
        s->setDriveLimitEnable(true);
    tab.model.updateLimits(0);
    const SlotSizing &result = tab.result();
    for (size_t k = 0; k < SlotSizing::kKindCount; ++k) {
        const SlotSizing::Figure &f = result.figure(SlotSizing::kind(k));
        // Value and reason are checked together, so a NaN with the wrong reason fails as well.
        QVERIFY2(same(f.utilisation, expected.at(qsizetype(k))) && int(f.missing) == missing.at(qsizetype(k)),
                 qPrintable(QString("figure %1: %2").arg(k).arg(describe(result))));
    }
    QCOMPARE(result.verdict(), verdict);
}

void TestSizing::verdictBounds_data()
{
    // Both margins and the 100 % bound belong to the milder verdict: exactly 0.8 is still Within,
    // exactly 1.0 still Tight, exactly 0.3 still Within. The rows next to a bound lie 1e-7 beyond
    // it, so a changed comparison operator shows up.
    QTest::addColumn<double>("utilisation");
    QTest::addColumn<double>("tight");
    QTest::addColumn<double>("oversized");
    QTest::addColumn<Verdict>("verdict");
    QTest::newRow("at the tight margin") << 0.8 << 0.8 << 0.3 << Verdict::Within;
    QTest::newRow("above the tight margin") << 0.8000001 << 0.8 << 0.3 << Verdict::Tight;
    QTest::newRow("at 100 %") << 1.0 << 0.8 << 0.3 << Verdict::Tight;
    QTest::newRow("above 100 %") << 1.0000001 << 0.8 << 0.3 << Verdict::Over;
    QTest::newRow("at the oversized margin") << 0.3 << 0.8 << 0.3 << Verdict::Within;
    QTest::newRow("below the oversized margin") << 0.2999999 << 0.8 << 0.3 << Verdict::Oversized;
    QTest::newRow("nothing used") << 0.0 << 0.8 << 0.3 << Verdict::Oversized;
    // With the default margins this would be Tight (0.85 > 0.8), and the 0.45 of the next row
    // would be Within. The two rows show that the margins passed in are the ones used.
    QTest::newRow("other margins, tight") << 0.85 << 0.9 << 0.5 << Verdict::Within;
    QTest::newRow("other margins, oversized") << 0.45 << 0.9 << 0.5 << Verdict::Oversized;
    // A tight margin of 1.0 leaves no band between Within and Over.
    QTest::newRow("tight margin at 100 %") << 0.99 << 1.0 << 0.3 << Verdict::Within;
    QTest::newRow("not a number") << kNone << 0.8 << 0.3 << Verdict::None;
}

void TestSizing::verdictBounds()
{
    QFETCH(double, utilisation);
    QFETCH(double, tight);
    QFETCH(double, oversized);
    QFETCH(Verdict, verdict);
    SizingMargins margins;
    // set() reports whether it took the pair. Without this check a refused pair would have the row
    // judged by other margins than it names.
    QVERIFY(margins.set(tight, oversized));
    QCOMPARE(SizingCheck::verdict(utilisation, margins), verdict);
}

void TestSizing::axisVerdict_data()
{
    QTest::addColumn<SlotSizing>("sizing");
    QTest::addColumn<Verdict>("verdict");
    // The letters keep the six-figure rows readable. Mind o for Over against s for Oversized.
    const Verdict w = Verdict::Within, t = Verdict::Tight, o = Verdict::Over, s = Verdict::Oversized,
                  n = Verdict::None;
    // The order of precedence is Over, Tight, then Oversized from the thermal figure, then Within.
    // Figures that were not formed do not count, and the axis has no verdict just when none was
    // formed.
    QTest::newRow("all within") << withVerdicts({w, w, w, w, w, w}) << w;
    QTest::newRow("one over beats tight") << withVerdicts({t, w, w, w, w, o}) << o;
    QTest::newRow("one tight beats oversized") << withVerdicts({s, w, t, w, w, w}) << t;
    QTest::newRow("thermal oversized") << withVerdicts({s, w, w, w, w, w}) << s;
    // A drive with plenty in reserve does not make the axis oversized: here the second and third
    // figures are below the margin and the result is still Within.
    QTest::newRow("another one oversized") << withVerdicts({w, s, s, w, w, w}) << w;
    QTest::newRow("only the gearbox formed") << withVerdicts({n, n, n, n, w, n}) << w;
    QTest::newRow("nothing formed") << withVerdicts({n, n, n, n, n, n}) << n;
}

void TestSizing::axisVerdict()
{
    QFETCH(SlotSizing, sizing);
    QFETCH(Verdict, verdict);
    QCOMPARE(SizingCheck::axisVerdict(sizing), verdict);
}

void TestSizing::followsTheTab()
{
    Tab tab;
    // The spy starts after Tab is complete, so signals from setting up the slot are not in the
    // counts below.
    QSignalSpy changed(tab.sizing(), &LoadMatrixSizing::sizingChanged);
    QCOMPARE(tab.result().verdict(), Verdict::Within);
    // Slot 1 is empty and 99 lies outside the four slots. Both give a result without a verdict, so
    // callers can ask for an index without checking it first.
    QVERIFY(!tab.sizing()->result(1).hasLoadMatrix());
    QCOMPARE(tab.sizing()->result(1).verdict(), Verdict::None);
    QCOMPARE(tab.sizing()->result(99).verdict(), Verdict::None);

    // A range change through the tab's check boxes.
    tab.model.setMotorLimitEnable(false);
    // One change gives one signal, whose argument is the slot concerned.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.takeFirst().at(0).value<size_t>(), size_t(0));
    QCOMPARE(tab.result().figure(Kind::MotorThermal).missing, Missing::RangeOff);
    tab.model.setMotorLimitEnable(true);

    // Tighter margins turn the same load tight: a thermal 0.5 above a margin of 0.45.
    changed.clear();
    QVERIFY(tab.sizing()->setMargins(0.45, 0.2));
    // Margins apply to the whole tab, so one signal comes for each of the four slots, the empty
    // ones included.
    QCOMPARE(changed.count(), 4);
    QCOMPARE(tab.result().verdict(), Verdict::Tight);
    QVERIFY(!tab.sizing()->setMargins(0.3, 0.4));  // oversized above tight: refused
    // A refused pair leaves the previous margins in place, rather than taking the half that would
    // be acceptable or going back to the defaults.
    QCOMPARE(tab.sizing()->margins().tight(), 0.45);

    // Mirroring changes the cells the figures come from.
    changed.clear();
    // Setting the flag changes just the load matrix; refreshMirrored() then makes the model work
    // from the changed cells. The thermal figure remains 0.5, because the sign of a torque drops
    // out when it is squared for the RMS.
    tab.model.heatMap(0)->getLmJson()->setMirrored(true);
    tab.model.refreshMirrored(0);
    QCOMPARE(changed.count(), 1);
    QVERIFY(same(tab.result().figure(Kind::MotorThermal).utilisation, 0.5));

    // A new load matrix in the slot starts its ranges afresh: no gearbox range.
    Axis heavier;
    heavier.x = 1.5;
    tab.model.setLoadMatrix(0, QSharedPointer<LoadMatrixJson>::create(axisMatrix(heavier)));
    // 3 · 1.5 / 6 = 0.75. The gearbox figure now names the missing torque as its reason, not
    // RangeOff, which is kept for a range switched off by the user.
    QVERIFY(same(tab.result().figure(Kind::MotorThermal).utilisation, 0.75));
    QCOMPARE(tab.result().figure(Kind::GearBoxTorque).missing, Missing::NoGearBoxTorque);
}

void TestSizing::marginsOfTheSection_data()
{
    // Missing or mistyped values are replaced one at a time by the defaults 0.8 and 0.3, so the
    // string "0.9" costs the tight margin but not the 0.25 beside it. The pair is then judged as a
    // whole: if it is crossed or leaves the range 0 to 1, both go back to the defaults.
    QTest::addColumn<QJsonObject>("section");
    QTest::addColumn<double>("tight");
    QTest::addColumn<double>("oversized");
    QTest::newRow("saved") << QJsonObject{{"m_TightMargin", 0.9}, {"m_OversizedMargin", 0.25}} << 0.9 << 0.25;
    QTest::newRow("absent") << QJsonObject() << 0.8 << 0.3;
    QTest::newRow("one missing") << QJsonObject{{"m_TightMargin", 0.7}} << 0.7 << 0.3;
    QTest::newRow("mistyped") << QJsonObject{{"m_TightMargin", "0.9"}, {"m_OversizedMargin", 0.25}} << 0.8 << 0.25;
    QTest::newRow("crossed") << QJsonObject{{"m_TightMargin", 0.2}, {"m_OversizedMargin", 0.5}} << 0.8 << 0.3;
    QTest::newRow("beyond 100 %") << QJsonObject{{"m_TightMargin", 1.5}, {"m_OversizedMargin", 0.3}} << 0.8 << 0.3;
    QTest::newRow("negative") << QJsonObject{{"m_TightMargin", 0.8}, {"m_OversizedMargin", -0.1}} << 0.8 << 0.3;
    QTest::newRow("huge") << QJsonObject{{"m_TightMargin", 1e308}, {"m_OversizedMargin", 1e308}} << 0.8 << 0.3;
}

void TestSizing::marginsOfTheSection()
{
    QFETCH(QJsonObject, section);
    QFETCH(double, tight);
    QFETCH(double, oversized);
    Tab tab;
    tab.sizing()->fromJson(section);
    QCOMPARE(tab.sizing()->margins().tight(), tight);
    QCOMPARE(tab.sizing()->margins().oversized(), oversized);
    // The round trip also runs for the rows with unusable input, so what is written after a
    // fallback has to be readable again. This second model borrows the settings of tab and, being
    // declared later, is destroyed before it.
    LoadMatrixLimits other{4, &tab.lmSettings};
    other.sizing()->fromJson(tab.sizing()->toJson());
    QCOMPARE(other.sizing()->margins(), tab.sizing()->margins());
}

// --- What would fit ------------------------------------------------------------------------

void TestSizing::candidatesRanked_data()
{
    // The expected lists are in ranking order with a star on the configured entry. The last column
    // is the clock frequency whose nominal currents the drives are compared by.
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("motors");
    QTest::addColumn<QString>("drives");
    QTest::addColumn<int>("frequency");

    // M1,RMS 3 Nm: M0 of at least 3.75 Nm at nN >= 2250 min⁻¹. I_RMS = 3 / (6 / 4.7) = 2.35 A:
    // at least 2.9375 A in the family VD, ten at most (VD8D64 is the eleventh).
    const QString motors = "KS063M@3000 KT071L@4500 KS071L@4500 KS071L@3000* KL080M@3000 KS080M@3000 KL100L@3000 "
                           "KS100L@3000";
    QTest::newRow("rated, 4 kHz") << 1.0 << QString() << motors
                                  << "VDA03 VDA04 VDA06 VDA08 VDB10 VDB12 VDB16* VDB24 VDC32 VDC48" << 4;
    // At 16 kHz the currents are smaller: at least 2.9375 A from VD4A06 (3.4 A) on.
    QTest::newRow("16 kHz") << 1.0 << QString("16 kHz") << motors
                            << "VDA06 VDA08 VDB10 VDB12 VDB16* VDB24 VDC32 VDC48 VDD64" << 16;
    // A manual drive current: the list is at 4 kHz.
    QTest::newRow("manual drive current") << 1.0 << QString("manual drive") << motors
                                          << "VDA03 VDA04 VDA06 VDA08 VDB10 VDB12 VDB16* VDB24 VDC32 VDC48" << 4;
    // M1,RMS 0.6 Nm: eleven motors fit, ten are listed (KS100L is the eleventh).
    QTest::newRow("light load, ten at most")
        << 0.2 << QString()
        << "KS040S@3000 KS056M@3000 KH000Z@3000 KS063M@3000 KT071L@4500 KS071L@4500 KS071L@3000* KL080M@3000 "
           "KS080M@3000 KL100L@3000"
        << "VDA01 VDA02 VDA03 VDA04 VDA06 VDA08 VDB10 VDB12 VDB16* VDB24" << 4;
    // A margin of 50 %: M0 of at least 6 Nm, 4.7 A.
    QTest::newRow("margin 50 %") << 1.0 << QString("margin")
                                 << "KT071L@4500 KS071L@4500 KS071L@3000* KL080M@3000 KS080M@3000 KL100L@3000 "
                                    "KS100L@3000"
                                 << "VDA06 VDA08 VDB10 VDB12 VDB16* VDB24 VDC32 VDC48 VDD64" << 4;
}

void TestSizing::candidatesRanked()
{
    QFETCH(double, x);
    QFETCH(QString, change);
    QFETCH(QString, motors);
    QFETCH(QString, drives);
    QFETCH(int, frequency);
    Axis axis;
    axis.x = x;
    Tab tab(axis);
    if (change == "16 kHz")
        tab.settings()->setDriveLimitId(16);
    if (change == "manual drive") {
        tab.settings()->setDriveLimitId(LmLimitSettings::kManualId);
        tab.settings()->setCustomDriveCurrent(3.0);
    }
    if (change == "margin")
        QVERIFY(tab.sizing()->setMargins(0.5, 0.3));
    // Brings the changed drive settings into the demand before the candidates are asked for; the
    // lists are worked out from the slot's current result.
    tab.model.updateLimits(0);
    const SizingCandidates &found = tab.sizing()->candidates(0);
    QCOMPARE(found.motorList().status, Status::Listed);
    QCOMPARE(motorsText(found.motorList()), motors);
    QCOMPARE(found.driveList().status, Status::Listed);
    QCOMPARE(drivesText(found.driveList()), drives);
    QCOMPARE(found.driveList().clockFrequency, frequency);
    const double margin = tab.sizing()->margins().tight();
    for (const SizingCandidates::Motor &m : found.motorList().motors) {
        // M1,RMS = 3x Nm over the motor's own stall torque from the catalog. The bound in the next
        // line is the tight margin, not 100 %, so a motor that would be judged tight is not
        // offered.
        QVERIFY(same(m.utilisation, 3 * x / m.stallTorque));
        QVERIFY(m.utilisation <= margin);
    }
    // I_RMS = 3x / K_M with K_M = 6 / 4.7, over the drive's current at the list's frequency: for x
    // = 1 and 16 A that is 2.35 / 16 ≈ 0.147. The manual drive current of 3 A plays no part here.
    for (const SizingCandidates::Drive &d : found.driveList().drives)
        QVERIFY(same(d.utilisation, 3 * x * 4.7 / 6 / d.current));
    for (const SizingCandidates::Motor &m : found.motorList().motors)
        QCOMPARE(m.lean, m.type.startsWith("KL"));
}

void TestSizing::candidatesWithoutCatalog_data()
{
    QTest::addColumn<QByteArray>("catalogBytes");  // empty: no catalog files at all
    QTest::addColumn<Status>("status");
    QTest::newRow("missing") << QByteArray() << Status::NoCatalog;
    // The length is given because the text holds a NUL, at which a plain C string would end. The
    // first 16 bytes are the genuine header of an SQLite file, so this case gets past a check of
    // the header alone, unlike the next row.
    QTest::newRow("damaged") << QByteArray("SQLite format 3\0 but nothing after it", 38) << Status::Unreadable;
    QTest::newRow("not a catalog") << QByteArray(4096, 'x') << Status::Unreadable;
}

void TestSizing::candidatesWithoutCatalog()
{
    QFETCH(QByteArray, catalogBytes);
    QFETCH(Status, status);
    Tab tab;  // looked up while the catalogs were there
    CatalogTest::removeInstalledCatalogs();
    // For the row without bytes the folder stays without catalogs; otherwise both files get the
    // same contents, so motors and drives are expected to report the same status.
    if (!catalogBytes.isEmpty()) {
        for (const char *name : {"GeraeteV6Export.db", "MotordatenExport.db"})
            QVERIFY(TestFixtures::writeBytes(QDir(dataFolder()).filePath(name), catalogBytes));
    }
    tab.model.updateLimits(0);
    // Has to be set before the call that logs. QtTest fails the test if the announced message does
    // not come, so this also demands a warning from the lookup, whatever its wording.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));
    const SizingCandidates &found = tab.sizing()->candidates(0);
    QCOMPARE(found.motorList().status, status);
    QCOMPARE(found.driveList().status, status);
    QVERIFY(found.motorList().motors.isEmpty() && found.driveList().drives.isEmpty());
    QVERIFY(!SizingTexts::motorStatusText(found.motorList()).isEmpty());
    // The message has to name the file, so that the user can tell which catalog is meant.
    QVERIFY(SizingTexts::driveStatusText(found.driveList()).contains("GeraeteV6Export.db"));
    // The files were only read.
    if (!catalogBytes.isEmpty()) {
        QFile file(QDir(dataFolder()).filePath("MotordatenExport.db"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), catalogBytes);
        // Exactly the two files written above: opening them may not leave a journal or any other
        // file beside them.
        QCOMPARE(QDir(dataFolder()).entryList(QDir::Files).size(), 2);
    }
}

void TestSizing::candidatesWithoutDemand()
{
    {
        // No usable gear ratio: no motor-side load to carry.
        Axis axis;
        axis.gearRatioKnown = false;
        Tab tab(axis);
        const SizingCandidates &found = tab.sizing()->candidates(0);
        QCOMPARE(found.motorList().status, Status::NoDemand);
        // The list passes on the reason of the utilisation that could not be formed, so the user
        // learns why there is nothing to choose from.
        QCOMPARE(found.motorList().missing, Missing::NoGearRatio);
        QCOMPARE(found.driveList().status, Status::NoDemand);
    }
    {
        // No torque constant: motors are listed, drives are not.
        Axis axis;
        // Motors are chosen by torque and speed, drives by current. Without K_M the torque cannot
        // be turned into a current, so just the drive list falls away.
        axis.motor = QStringLiteral("KH000Z");
        Tab tab(axis);
        const SizingCandidates &found = tab.sizing()->candidates(0);
        QCOMPARE(found.motorList().status, Status::Listed);
        QCOMPARE(found.driveList().status, Status::NoDemand);
        QCOMPARE(found.driveList().missing, Missing::NoTorqueConstant);
    }
    {
        // A drive type without letters names no family; a load beyond every motor.
        Axis axis;
        axis.drive = QStringLiteral("4711");
        // M1,RMS becomes 300 Nm. The drive list still reports the missing family and not NoneFits,
        // so the family is settled before any currents matter.
        axis.x = 100.0;
        Tab tab(axis);
        const SizingCandidates &found = tab.sizing()->candidates(0);
        QCOMPARE(found.driveList().status, Status::NoFamily);
        QCOMPARE(found.motorList().status, Status::NoneFits);
    }
    {
        // An empty slot.
        Tab tab;
        // Slot 2 was never given a load matrix; the lists still exist and carry a status.
        QCOMPARE(tab.sizing()->candidates(2).motorList().status, Status::NoDemand);
        QCOMPARE(tab.sizing()->candidates(2).motorList().missing, Missing::NoLoadMatrix);
    }
}

void TestSizing::textsSayWhy()
{
    // Every missing utilisation says why, in its tool tip; a formed one gives its inputs.
    Axis axis;
    axis.motor = QStringLiteral("KS999Z");
    Tab tab(axis);
    const SlotSizing &result = tab.result();
    const SizingMargins &margins = tab.sizing()->margins();
    // A figure that was not formed shows an en dash in place of a number, and its reason moves to
    // the tool tip.
    QCOMPARE(SizingTexts::valueText(result.figure(Kind::DriveCurrent)), QString("\u2013"));
    QVERIFY(SizingTexts::toolTip(result, Kind::DriveCurrent, margins)
                .contains(SizingTexts::reasonText(Missing::NoTorqueConstant)));
    const QString thermal = SizingTexts::toolTip(result, Kind::MotorThermal, margins);
    QVERIFY2(thermal.contains("3\u00A0Nm") || thermal.contains("3.00\u00A0Nm"), qPrintable(thermal));
    QVERIFY2(thermal.contains("6.00\u00A0Nm"), qPrintable(thermal));
    // QCOMPARE takes the text literally, so the non-breaking space before the percent sign and the
    // single decimal are part of the expectation.
    QCOMPARE(SizingTexts::valueText(result.figure(Kind::MotorThermal)), QString("50.0\u00A0%"));
    // Walks the reasons by their integer values, so it relies on them being consecutive. A reason
    // added after NoValue would not be covered.
    for (int m = int(Missing::NoLoadMatrix); m <= int(Missing::NoValue); ++m)
        QVERIFY(!SizingTexts::reasonText(Missing(m)).isEmpty());
}

void TestSizing::catalogSessionGivesTheSameRecords()
{
    // A run over many files keeps the catalogs open and asks each drive and motor once; the
    // records are those of single lookups.
    std::vector<QSharedPointer<LoadMatrixJson>> matrices;
    // KS071L comes first and last, and KS999Z is in no catalog, so the session meets both a
    // repeated and an absent record.
    for (const char *motor : {"KS071L", "KL080M", "KS999Z", "KH000Z", "KS071L"}) {
        Axis axis;
        axis.motor = QString::fromLatin1(motor);
        // Chosen by the number of matrices so far: even positions get VD4Q77, which has no record,
        // odd ones VD4A08. The first and last axes thus repeat motor and drive alike.
        axis.drive = matrices.size() % 2 ? QStringLiteral("VD4A08") : QStringLiteral("VD4Q77");
        matrices.push_back(QSharedPointer<LoadMatrixJson>::create(axisMatrix(axis)));
    }
    // New catalog objects are made for each matrix and each call, so whatever is reused between
    // lookups has to come from the session and not from these objects.
    const auto records = [&matrices] {
        QStringList list;
        for (const auto &lm : matrices) {
            DriveCatalog drive;
            drive.setLoadMatrix(lm);
            MotorCatalog motor;
            motor.setLoadMatrix(lm);
            list << QString("%1 %2 %3 / %4 %5 %6 %7")
                        .arg(drive.record().identifier)
                        .arg(drive.record().nominalCurrent4kHz)
                        .arg(drive.record().nominalCurrent16kHz)
                        .arg(motor.record().motorType)
                        .arg(motor.record().current)
                        .arg(motor.record().stallTorque)
                        .arg(motor.record().nominalSpeed);
        }
        return list;
    };
    const QStringList single = records();
    // Position 1 is KL080M with VD4A08, both in the catalog. Checking real values here keeps the
    // later comparisons from passing on two equally empty lists.
    QVERIFY(single.at(1).startsWith("A08 8 4.5 / KL080M 4.9 7.8 3000"));
    {
        // The block sets the session's lifetime: it opens both catalogs when made and closes them
        // when it goes out of scope, ahead of the checks after the block.
        const CatalogSession session;
        QCOMPARE(QSqlDatabase::connectionNames().size(), 2);
        QCOMPARE(records(), single);
        // The second pass meets records already asked for and has to give the same text; the
        // connection count afterwards shows that lookups within a session open none of their own.
        QCOMPARE(records(), single);
        QCOMPARE(QSqlDatabase::connectionNames().size(), 2);
    }
    // The session has removed its connections, and the single lookups before it left none behind
    // either. A null current() sends later lookups back to opening the catalogs themselves.
    QVERIFY(QSqlDatabase::connectionNames().isEmpty());
    QVERIFY(!CatalogSession::current());
}

QTEST_MAIN(TestSizing)
#include "tst_sizing.moc"
