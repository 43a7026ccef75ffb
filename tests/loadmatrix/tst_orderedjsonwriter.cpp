/*
 * Checks the writer that turns a QJsonObject into export text with a given key order and
 * precision, first as bytes in memory, then as a file on disk. Order and precision for the matrix
 * come from LoadMatrixJson, while the small value cases pass their own. The file tests cover
 * reading back, a missing folder and a folder that takes no new files. The last of these depends
 * on its order of steps: create the file, lock the folder, write without privileges, unlock, then
 * compare.
 */
#include "../platform/unprivileged.h"
#include "loadmatrix/loadmatrixjson.h"
#include "loadmatrix/orderedjsonwriter.h"
#include "logcapture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

class TestOrderedJsonWriter : public QObject
{
    Q_OBJECT
private slots:
    void exportText();
    void valueForms_data();
    void valueForms();
    void writesFileAndReadsBack();
    void unwritablePathFails();
    void readOnlyFolder_data();
    void readOnlyFolder();
};

namespace {

// QJsonObject sorts its keys itself, so the order in the output can only come from the key list.
// "file-name" and "not-exported" are there to be left out, and 3e9 does not fit into 32 bits.
QJsonObject smallMatrix()
{
    return QJsonObject{
        {"load-matrix", QJsonArray{QJsonArray{0, 1500000, 2.5}, QJsonArray{3e9, 0, 17}}},
        {"file-name", "axis 1.P01"},
        {"n-limits", QJsonArray{-712.5, 0, 712.5}},
        {"t-limits", QJsonArray{-1, 1.0005}},
        {"gear-ratio", 4},
        {"t-reference", 264.4},
        {"id", "LoadMatrix"},
        {"version", "1.1"},
        {"vantor-comment", "Line \"one\"\ntwo \u00e4"},
        {"axis-number", 2},
        {"not-exported", 1},
        {"life-work-indicator", 0.1234567},
        {"t-bucket-count", 2},
    };
}

} // namespace

void TestOrderedJsonWriter::exportText()
{
    const QByteArray text = orderedJsonText(smallMatrix(), LoadMatrixJson::exportKeyOrder(),
                                            LoadMatrixJson::exportPrecision());
    // Some keys have fixed decimals: 0.1234567 becomes 0.123457 with six. The double nearest to
    // 1.0005 lies just below it, so three decimals give 1.000. Cells keep their shortest form,
    // without an exponent for 3e9, and non-ASCII text is written as UTF-8 and not escaped.
    const QByteArray expected =
        "{\n"
        "  \"version\": \"1.1\",\n"
        "  \"id\": \"LoadMatrix\",\n"
        "  \"vantor-comment\": \"Line \\\"one\\\"\\ntwo \xc3\xa4\",\n"
        "  \"axis-number\": 2,\n"
        "  \"gear-ratio\": 4.000000,\n"
        "  \"t-reference\": 264.400000,\n"
        "  \"t-limits\": [-1.000, 1.000],\n"
        "  \"n-limits\": [-712.500, 0.000, 712.500],\n"
        "  \"t-bucket-count\": 2,\n"
        "  \"life-work-indicator\": 0.123457,\n"
        "  \"load-matrix\": [\n"
        "    [0, 1500000, 2.5],\n"
        "    [3000000000, 0, 17]\n"
        "  ]\n"
        "}\n";
    QCOMPARE(text, expected);
}

// An array is written as a matrix, one row per line, if all its elements are arrays. An empty one
// meets this with no elements, hence the line break between its brackets; a single plain number
// makes the whole array a one-line list.
void TestOrderedJsonWriter::valueForms_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("empty array is a matrix") << QJsonValue(QJsonArray()) << QByteArray("[\n  ]");
    QTest::newRow("mixed array is a list") << QJsonValue(QJsonArray{QJsonArray{1}, 2}) << QByteArray("[[1], 2]");
    QTest::newRow("bool") << QJsonValue(true) << QByteArray("true");
    QTest::newRow("null") << QJsonValue(QJsonValue::Null) << QByteArray("null");
    QTest::newRow("shortest double") << QJsonValue(0.1) << QByteArray("0.1");
}

void TestOrderedJsonWriter::valueForms()
{
    QFETCH(QJsonValue, value);
    QFETCH(QByteArray, written);
    const QByteArray text = orderedJsonText(QJsonObject{{"x", value}}, {"x"}, {});
    QCOMPARE(text, "{\n  \"x\": " + written + "\n}\n");
}

void TestOrderedJsonWriter::writesFileAndReadsBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("export.json");
    const QJsonObject source = smallMatrix();
    QVERIFY(writeOrderedJson(source, LoadMatrixJson::exportKeyOrder(), path, LoadMatrixJson::exportPrecision()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QJsonObject back = QJsonDocument::fromJson(f.readAll()).object();
    QVERIFY(!back.contains("file-name"));
    QVERIFY(!back.contains("not-exported"));
    // Cells can be compared exactly because they are not rounded. The limits could not: 1.0005
    // comes back as 1.
    QCOMPARE(back.value("load-matrix"), source.value("load-matrix"));
    QCOMPARE(back.value("gear-ratio").toDouble(), 4.0);
}

// The folder "missing" does not exist and is not created, so the failure has to show in both the
// result and the log.
void TestOrderedJsonWriter::unwritablePathFails()
{
    QTemporaryDir dir;
    LogCapture log;
    QVERIFY(!writeOrderedJson(smallMatrix(), LoadMatrixJson::exportKeyOrder(), dir.filePath("missing/x.json"),
                              LoadMatrixJson::exportPrecision()));
    QVERIFY(log.contains("Could not open file:"));
}

// A folder that takes no new files: the safe replacement cannot make its temporary file
// there, so a writable file is written in place, as any other program could.
void TestOrderedJsonWriter::readOnlyFolder_data()
{
    QTest::addColumn<QString>("target"); // "writable", "read-only" or "new"
    QTest::addColumn<bool>("written");
    QTest::newRow("writable file") << "writable" << true;
    QTest::newRow("write-protected file") << "read-only" << false;
    QTest::newRow("new file") << "new" << false;
}

void TestOrderedJsonWriter::readOnlyFolder()
{
    QFETCH(QString, target);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QString folder = dir.filePath("shared");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/export.json";
    if (target != "new") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old content, longer than nothing");
        f.close();
        // Qt's flags use one hex digit each for owner, user, group and other, with 4 for read and
        // 2 for write. All four get the rights because the writing account may not be the file's
        // owner.
        QVERIFY(f.setPermissions(target == "writable" ? QFile::Permissions(0x6666) : QFile::Permissions(0x4444)));
    }
    // Octal 0555 allows listing and entering but no new entries. It has to follow the creation of
    // the old file, which needs a writable folder.
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);
    Unprivileged::openPathFor(folder);

    bool ok = false;
    {
        // Permission bits do not stop root, so the write runs under another account there. The
        // block ends that before the folder is unlocked and the file is read.
        Unprivileged user;
        if (user.failed())
            QSKIP("running as root and cannot drop to an unprivileged user");
        LogCapture log;
        ok = writeOrderedJson(smallMatrix(), LoadMatrixJson::exportKeyOrder(), path, LoadMatrixJson::exportPrecision());
    }
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    // Compared only now, since a failing QCOMPARE returns at once and would leave the folder
    // locked when QTemporaryDir cleans up.
    QCOMPARE(ok, written);
    QFile f(path);
    if (target == "new") {
        QVERIFY(!f.exists());
        return;
    }
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray content = f.readAll();
    // A refused write has to leave the old bytes as they were, neither emptied nor half replaced.
    if (written)
        QCOMPARE(QJsonDocument::fromJson(content).object().value("load-matrix"), smallMatrix().value("load-matrix"));
    else
        QCOMPARE(content, QByteArray("old content, longer than nothing"));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temporary files left
}

QTEST_GUILESS_MAIN(TestOrderedJsonWriter)
#include "tst_orderedjsonwriter.moc"
