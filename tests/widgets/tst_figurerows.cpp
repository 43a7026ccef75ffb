/*
 * Checks how figures of a load matrix become texts, rows and a panel of labels. One table-driven
 * test feeds single numbers to the four formatters; the others mostly fill a LoadMatrixFigures,
 * let FigureRows::rows() turn it into rows and hand those to a FigureRowsUI. Every test builds its
 * own figures and panel, so nothing carries over from one to the next.
 */
#include "loadmatrix/loadmatrixfigures.h"
#include "widgets/figurerows.h"
#include "widgets/figurerowsui.h"

#include <QLabel>
#include <QtTest>
#include <limits>

namespace {

// Stands for "no value": the formatters must answer it with an en dash, never with "nan".
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Lets expected texts be typed with ordinary blanks. The formatters put U+00A0 before the unit,
// and a plain blank would fail the comparison although both texts look alike in the log.
QString nbsp(const char *text)
{
    return QString::fromUtf8(text).replace(' ', QChar(0x00A0));
}

} // namespace

class TestFigureRows : public QObject
{
    Q_OBJECT
private slots:
    // QtTest pairs this with values() by the suffix "_data" and runs values() once per row.
    void values_data();
    void values();
    void motorSideOnlyWithARatio();
    void outsideRows();
    void panel();
    void rowsOfTheSameShapeKeepTheirLabels();
};

void TestFigureRows::values_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // The tests run in the "C" locale: "." and no group separator. One format per figure
    // at every size, so that panels side by side read alike.
    QTest::newRow("short run time") << "duration" << 95.0 << nbsp("< 0.1 h");
    // Exactly 0 is shown as 0, while the 95 s above (0.026 h) would round to 0.0 and must not look
    // like no run time.
    QTest::newRow("no run time") << "duration" << 0.0 << nbsp("0.0 h");
    QTest::newRow("minutes") << "duration" << 150.0 * 60 << nbsp("2.5 h");
    // 999.96 rounds up to 1000.0 and keeps its decimal: the format does not change at the
    // thousand.
    QTest::newRow("just under 1000 h") << "duration" << 3600.0 * 999.96 << nbsp("1000.0 h");
    QTest::newRow("thousands of hours") << "duration" << 3600.0 * 4000 << nbsp("4000.0 h");
    QTest::newRow("no duration") << "duration" << kNaN << QString("\u2013");
    QTest::newRow("share") << "share" << 0.4919 << nbsp("49.2 %");
    QTest::newRow("share that rounds to 0") << "share" << 0.0004 << nbsp("< 0.1 %");
    QTest::newRow("no share at all") << "share" << 0.0 << nbsp("0.0 %");
    // 99.97 % would round to 100.0, which is kept for the true whole.
    QTest::newRow("share that rounds to 100") << "share" << 0.9997 << nbsp("> 99.9 %");
    QTest::newRow("whole run time") << "share" << 1.0 << nbsp("100.0 %");
    QTest::newRow("small torque") << "torque" << 0.7049 << nbsp("0.7 Nm");
    QTest::newRow("torque") << "torque" << 26.4 << nbsp("26.4 Nm");
    QTest::newRow("torque just under 10") << "torque" << 9.99 << nbsp("10.0 Nm");
    QTest::newRow("large torque") << "torque" << 1234.56 << nbsp("1234.6 Nm");
    // Rounds to zero and must lose its minus sign.
    QTest::newRow("negative torque") << "torque" << -0.04 << nbsp("0.0 Nm");
    QTest::newRow("no torque") << "torque" << kNaN << QString("\u2013");
    QTest::newRow("speed") << "speed" << 337.5 << nbsp("337.5 min⁻¹");
    QTest::newRow("high speed") << "speed" << 3000.0 << nbsp("3000.0 min⁻¹");
    // 0.25 is an exact binary tie, so this pins rounding away from zero; half-to-even would give
    // 0.2.
    QTest::newRow("slow speed") << "speed" << 0.25 << nbsp("0.3 min⁻¹");
}

void TestFigureRows::values()
{
    QFETCH(QString, kind);
    QFETCH(double, value);
    QFETCH(QString, text);
    QString actual;
    // Any kind not named here falls through to speedText(), so a new kind needs its own branch.
    if (kind == "duration")
        actual = FigureRows::durationText(value);
    else if (kind == "share")
        actual = FigureRows::shareText(value);
    else if (kind == "torque")
        actual = FigureRows::torqueText(value);
    else
        actual = FigureRows::speedText(value);
    QCOMPARE(actual, text);
}

void TestFigureRows::motorSideOnlyWithARatio()
{
    LoadMatrixFigures f;
    f.runTimeSeconds = 3600;
    f.meanAbsSpeed = 50;
    f.rmsTorque = 5;
    QCOMPARE(FigureRows::rows(f).size(), 7);
    // A ratio of 4 with matching motor values: 50 * 4 = 200 and 5 / 4 = 1.25. It adds three rows
    // to the seven.
    f.gearRatio = 4;
    f.meanAbsMotorSpeed = 200;
    f.rmsMotorTorque = 1.25;
    const QList<FigureRow> rows = FigureRows::rows(f);
    QCOMPARE(rows.size(), 10);
    QVERIFY(rows.at(7).separatorBefore);
    QCOMPARE(rows.at(7).value, QString("4"));
    QCOMPARE(rows.at(8).value, nbsp("200.0 min⁻¹"));
    // Two decimals here, unlike the single one torqueText() gives.
    QCOMPARE(rows.at(9).value, nbsp("1.25 Nm"));
    QCOMPARE(rows.at(9).label, QString("Effektives Motormoment M<sub>1,eff</sub>"));
    for (const FigureRow &row : rows)
        QVERIFY2(!row.toolTip.isEmpty(), qPrintable(row.label));
}

void TestFigureRows::outsideRows()
{
    QCOMPARE(FigureRows::outsideRow(FigureRows::DriveRange, 0.25).label, QString("Außerhalb Antriebsregler"));
    QCOMPARE(FigureRows::outsideRow(FigureRows::MotorRange, 0.25).value, nbsp("25.0 %"));
    QCOMPARE(FigureRows::outsideRow(FigureRows::GearBoxRange, kNaN).value, QString("\u2013"));
}

void TestFigureRows::panel()
{
    FigureRowsUI panel;
    // The test never calls show(), so the panel has to show and hide itself as rows come and go.
    QVERIFY(panel.isHidden());
    LoadMatrixFigures f;
    f.runTimeSeconds = 3600;
    QList<FigureRow> rows = FigureRows::rows(f);
    rows[2].separatorBefore = true;
    panel.setRows("Kennwerte", rows);
    QVERIFY(!panel.isHidden());
    // One name and one value label per row, a line for the separator, and the title.
    const QList<QLabel *> labels = panel.findChildren<QLabel *>();
    QCOMPARE(labels.size(), 1 + 2 * rows.size());
    // QLabel is itself a QFrame, so the labels are subtracted to leave only the line. This holds
    // while all labels are direct children of the panel.
    QCOMPARE(panel.findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly).size() - labels.size(), 1);
    bool shown = false;
    for (const QLabel *label : labels)
        shown = shown || (label->text() == nbsp("1.0 h") && label->toolTip() == rows.at(0).toolTip);
    QVERIFY(shown);
    // The labels must be gone as soon as setRows() returns, since no event loop runs before the
    // count.
    panel.setRows("Kennwerte", {});
    QVERIFY(panel.isHidden());
    QCOMPARE(panel.findChildren<QLabel *>().size(), 1);
}

void TestFigureRows::rowsOfTheSameShapeKeepTheirLabels()
{
    FigureRowsUI panel;
    LoadMatrixFigures f;
    f.runTimeSeconds = 3600;
    panel.setRows("Kennwerte", FigureRows::rows(f));
    const QList<QLabel *> before = panel.findChildren<QLabel *>();
    const QString shownValue = panel.valueText(0);

    // Other values, other words (a language switch): the same labels with the new texts.
    f.runTimeSeconds = 7200;
    QList<FigureRow> changed = FigureRows::rows(f);
    changed[1].label = "Standstill share";
    changed[1].toolTip = "Share of the run time at speed 0";
    panel.setRows("Figures", changed);
    // Compares pointers: the same label objects must still be there, in the same order.
    QCOMPARE(panel.findChildren<QLabel *>(), before);
    QCOMPARE(panel.titleText(), QString("Figures"));
    // Joining text and tool tip proves that both sit on the same label.
    QStringList texts;
    for (const QLabel *label : before)
        texts << label->text() + '|' + label->toolTip();
    // Guards the next check: were both run times to read alike, a stale label would pass
    // unnoticed.
    QVERIFY(changed.at(0).value != shownValue);
    QVERIFY(texts.contains(changed.at(0).value + '|' + changed.at(0).toolTip));
    QVERIFY(texts.contains("Standstill share|Share of the run time at speed 0"));

    // A line in another place: the rows are made anew.
    changed[3].separatorBefore = !changed[3].separatorBefore;
    // From here on the pointers in `before` may dangle, so only the new list is used.
    panel.setRows("Figures", changed);
    const QList<QLabel *> after = panel.findChildren<QLabel *>();
    QCOMPARE(after.size(), 1 + 2 * changed.size());
    QCOMPARE(panel.labelText(1), QString("Standstill share"));
}

QTEST_MAIN(TestFigureRows)
#include "tst_figurerows.moc"
