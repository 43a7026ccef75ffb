/*
 * Checks small helpers one by one: cutting and eliding text, tool tips, colour blending, slot
 * colours and style sheets, the parent for dialogs, settings with a range, and icons read late
 * from a file. Most helpers are plain functions fed from tables. The settings test writes to real
 * stored settings, and the last test depends on making the icon before its file exists.
 */
#include "common/elidedtext.h"
#include "common/fileicon.h"
#include "common/rangedsetting.h"
#include "common/utilities.h"
#include "logcapture.h"

#include <QImage>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QSettings>
#include <QTextDocument>
#include <QtTest>

class TestUtilities : public QObject
{
    Q_OBJECT
private slots:
    void truncateText_data();
    void truncateText();
    void truncateWithLog();
    void elideToLength_data();
    void elideToLength();
    void longTextToolTip();
    void blendColor_data();
    void blendColor();
    void slotRows();
    void styleSheets();
    void dialogParentWithoutWindows();
    void rangedSetting_data();
    void rangedSetting();
    void fileIconReadsItsFileWhenFirstUsed();
};

void TestUtilities::truncateText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("expected");
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E");  // U+1D11E, a surrogate pair
    QTest::newRow("shorter") << "abc" << 5 << "abc";
    QTest::newRow("exactly n") << "abcde" << 5 << "abcde";
    QTest::newRow("cut") << "abcdef" << 4 << "abcd";
    // Limits count UTF-16 units. A cut after four would keep the first half of the pair, so the
    // whole pair goes and three units remain.
    QTest::newRow("pair across the cut") << ("abc" + clef + "d") << 4 << "abc";
    QTest::newRow("pair before the cut") << ("ab" + clef + "d") << 4 << ("ab" + clef);
    QTest::newRow("pair exactly at the end") << ("ab" + clef) << 4 << ("ab" + clef);
    QTest::newRow("zero") << "abc" << 0 << "";
    // The pair needs two units and only one is allowed, so nothing is left.
    QTest::newRow("pair at the start, n=1") << (clef + "x") << 1 << "";
}

void TestUtilities::truncateText()
{
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(QString, expected);
    // The leading colons are needed: inside the class the plain name finds the test slot, not the
    // function under test.
    QCOMPARE(::truncateText(text, limit), expected);
}

void TestUtilities::truncateWithLog()
{
    LogCapture log;
    // 201 units whose units 199 and 200 form a surrogate pair: cut to 199.
    const QString title = QString(199, QLatin1Char('t')) + QString::fromUtf8("\xF0\x9F\x98\x80");
    QCOMPARE(title.size(), 201);
    const QString cut = ::truncateWithLog(title, 200, "project title");
    // Unit 200 is the first half of the pair, so a cut at 200 would split it.
    QCOMPARE(cut.size(), 199);
    QCOMPARE(log.count("truncated from"), 1);
    QVERIFY(log.contains("project title"));
    QVERIFY(log.contains("201"));

    log.clear();
    // A text of exactly the limit is not shortened and must not be logged.
    QCOMPARE(::truncateWithLog(QString(200, 'x'), 200, "project title").size(), 200);
    QCOMPARE(log.count("truncated"), 0);
}

void TestUtilities::elideToLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("expected");
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E");  // a surrogate pair
    QTest::newRow("shorter") << "abc" << 5 << "abc";
    QTest::newRow("exactly the length") << "abcde" << 5 << "abcde";
    // The ellipsis comes on top of the length: four units are kept and the result has five.
    QTest::newRow("cut") << "abcdef" << 4 << "abcd\u2026";
    QTest::newRow("pair across the cut") << ("abc" + clef + "d") << 4 << "abc\u2026";
    QTest::newRow("empty") << "" << 3 << "";
}

void TestUtilities::elideToLength()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(QString, expected);
    QCOMPARE(::elideToLength(text, length), expected);
}

void TestUtilities::longTextToolTip()
{
    QCOMPARE(::longTextToolTip(QString(), 10), QString());
    // Markup in the text shows as written, line breaks stay, and the tip is bounded.
    const QString tip = ::longTextToolTip("<b>bold</b>\nnext " + QString(1 << 20, 'x'), 100);
    QVERIFY(Qt::mightBeRichText(tip));
    QVERIFY(tip.contains("&lt;b&gt;bold&lt;/b&gt;<br>"));
    // The bound of 100 plus the escapes, the line break tag and the ellipsis gives about 116
    // characters, which leaves room for the markup around them.
    QVERIFY2(tip.size() < 200, qPrintable(QString::number(tip.size())));
    // The limit applies before escaping: 17 of the 100 characters come before the x run, leaving
    // 83. Counted after escaping, 32 would be used up and only 68 left, too few for this check.
    QVERIFY(tip.contains(QString(80, 'x') + "\u2026"));
}

void TestUtilities::blendColor_data()
{
    QTest::addColumn<double>("t");
    QTest::addColumn<QColor>("from");
    QTest::addColumn<QColor>("to");
    QTest::addColumn<QColor>("expected");
    // The target is (0, 120, 215), so the middle is (127.5, 187.5, 235) and both halves round up.
    QTest::newRow("half white to blue") << 0.5 << QColor(Qt::white) << QColor("#0078D7") << QColor(128, 188, 235);
    QTest::newRow("start") << 0.0 << QColor(10, 20, 30) << QColor(200, 100, 0) << QColor(10, 20, 30);
    QTest::newRow("end") << 1.0 << QColor(10, 20, 30) << QColor(200, 100, 0) << QColor(200, 100, 0);
    // Blue runs from 3 down to 0 and is 1.5 in the middle, which gives 2. Rounding the step of
    // -1.5 to -2 before adding it would give 1.
    QTest::newRow("half away from zero downwards") << 0.5 << QColor(0, 0, 3) << QColor(255, 1, 0)
                                                   << QColor(128, 1, 2);
    // The alpha of the two inputs is ignored: two fully transparent colours blend to an opaque
    // one.
    QTest::newRow("alpha is 255") << 0.5 << QColor(0, 0, 0, 0) << QColor(0, 0, 0, 0) << QColor(0, 0, 0, 255);
}

void TestUtilities::blendColor()
{
    QFETCH(double, t);
    QFETCH(QColor, from);
    QFETCH(QColor, to);
    QFETCH(QColor, expected);
    QCOMPARE(::blendColor(t, from, to), expected);
}

void TestUtilities::slotRows()
{
    QCOMPARE(slotColor(0), QColor("#0078D7"));
    QCOMPARE(slotColor(12), QColor("#0078D7"));  // beyond the table: row 0
    QCOMPARE(slotColor(9), QColor("#800000"));
    // Labels have colours of their own: slot 2 is written in #806000, while its button background
    // is #FFC107.
    QCOMPARE(slotLabelColor(2), QString("#806000"));
    QCOMPARE(slotColorName(1), QString::fromUtf8("Grün"));
    QCOMPARE(slotColorName(10), QString("Blau"));
}

void TestUtilities::styleSheets()
{
    // The comparison is exact, so the runs of spaces and the missing line breaks are part of the
    // expected text.
    QCOMPARE(slotButtonStyle(2),
             QString("QPushButton {    background-color: #FFC107;    color: black;    border-style: solid;"
                     "    border-width: 1px;    border-color: #D39E00;    padding: 3px;    font-size: 14px;"
                     "    font-weight: bold;}QPushButton#loadButton {    border-top-left-radius: 5px;"
                     "    border-bottom-left-radius: 5px;}QPushButton#settingsButton {"
                     "    border-top-right-radius: 5px;    border-bottom-right-radius: 5px;    border-left: none;}"
                     "QPushButton:hover {    background-color: #D39E00;}QPushButton:pressed {"
                     "    background-color: #B38600;}QPushButton:disabled {    color: #5E5F60;"
                     "    background-color: #CECECE;    border-color: #CECECE;}"));
    QCOMPARE(slotCheckBoxStyle(3), QString("QCheckBox {    color: #C82333;}"));
    QCOMPARE(slotLabelStyle(11), QString("QLabel {    color: #0063B1;}"));
    QCOMPARE(slotFrameStyle("frame1", 1), QString("QFrame#frame1 {    border: 2px solid #28A745;    border-radius: 5px; }"));
    QCOMPARE(maxLengthToolTip(50), QString("max. 50 Zeichen"));
}

void TestUtilities::dialogParentWithoutWindows()
{
    QCOMPARE(dialogParent(), nullptr);
    QMainWindow hidden;
    // A main window that exists but was not shown is not taken as a parent.
    QCOMPARE(dialogParent(), nullptr);
    QMainWindow shown;
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    QVERIFY(dialogParent() != nullptr);
}

void TestUtilities::rangedSetting_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("warnings");
    // An invalid variant stands for a missing key: the default applies without a warning, unlike
    // for a stored value that is refused.
    QTest::newRow("absent") << QVariant() << 4 << 0;
    QTest::newRow("0") << QVariant("0") << 4 << 1;
    QTest::newRow("11") << QVariant(11) << 4 << 1;
    QTest::newRow("abc") << QVariant("abc") << 4 << 1;
    QTest::newRow("-3") << QVariant("-3") << 4 << 1;
    QTest::newRow("1") << QVariant("1") << 1 << 0;
    QTest::newRow("10") << QVariant(10) << 10 << 0;
    // Consists of digits but does not fit an int, so it is refused like a text.
    QTest::newRow("huge") << QVariant("99999999999999") << 4 << 1;
}

void TestUtilities::rangedSetting()
{
    QFETCH(QVariant, stored);
    QFETCH(int, expected);
    QFETCH(int, warnings);
    QSettings settings("Norvik", "KelvaneTest");
    // Settings outlive the row and the program run, so the value left by an earlier row has to go
    // first, above all for the absent case.
    settings.remove("loadMatrixCount");
    if (stored.isValid())
        settings.setValue("loadMatrixCount", stored);
    // Capturing starts after the value is written, so only messages from the reading are counted.
    LogCapture log;
    QCOMPARE(readRangedSetting(settings, "loadMatrixCount", 1, 10, 4), expected);
    QCOMPARE(log.count("invalid registry value"), warnings);
    if (warnings)
        QVERIFY(log.contains(", allowed range 1 to 10, using default 4"));
}

// The file is read when the icon is first drawn or measured, not when it is made, and then
// gives the same pictures as Qt's own icon of the file.
void TestUtilities::fileIconReadsItsFileWhenFirstUsed()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("later.png"));
    // An icon that read its file at this point would stay empty and fail the size checks below.
    const QIcon icon = fileIcon(path);  // the file does not exist yet
    QImage image(24, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(path));
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), QIcon(path).availableSizes());
    // A request larger than the image gives the image's own size; it is not scaled up.
    QCOMPARE(icon.actualSize(QSize(48, 48)), QSize(24, 16));
    QCOMPARE(icon.pixmap(QSize(24, 16)).toImage(), QIcon(path).pixmap(QSize(24, 16)).toImage());
    const QIcon copy = icon;
    // Half of 24 by 16: a smaller request is scaled down, also through a copy of the icon.
    QCOMPARE(copy.pixmap(QSize(12, 8)).size(), QSize(12, 8));

    // A missing file draws nothing, as with Qt's icon of it.
    const QIcon missing = fileIcon(dir.filePath(QStringLiteral("missing.png")));
    QVERIFY(missing.pixmap(QSize(16, 16)).isNull());
}

QTEST_MAIN(TestUtilities)
#include "tst_utilities.moc"
