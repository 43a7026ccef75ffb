/*
 * Checks how DroppedFiles::classify sorts dropped URLs into one project, a set of load matrices,
 * or nothing. initTestCase creates real files in a temporary folder, and each row then names some
 * of them to be turned into URLs. The rule is all or nothing: one unsuitable entry rejects the
 * whole drop.
 */
#include "common/droppedfiles.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

class TestDroppedFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void classify_data();
    void classify();
    void textIsNoFile();

private:
    QTemporaryDir m_dir;
};

void TestDroppedFiles::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The files stay empty, so the expected kinds can come only from name and existence, not from
    // content. The mixed capitals check that the extension's case does not matter.
    for (const char *name : {"a.kvn", "b.KVN", "m.json", "m.P00", "m.p01", "m.P10", "m.P11", "notes.txt"}) {
        QFile file(m_dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Has a project's extension but is a folder, so a check of the name alone would accept it.
    QVERIFY(QDir(m_dir.path()).mkdir("folder.kvn"));
}

void TestDroppedFiles::classify_data()
{
    QTest::addColumn<QStringList>("names");  // "http:" marks a remote URL
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");

    QTest::newRow("one project") << QStringList{"a.kvn"} << int(DroppedFiles::Project) << 1;
    QTest::newRow("project in capitals") << QStringList{"b.KVN"} << int(DroppedFiles::Project) << 1;
    QTest::newRow("two projects") << QStringList{"a.kvn", "b.KVN"} << int(DroppedFiles::None) << 0;
    QTest::newRow("every load matrix extension")
        << QStringList{"m.json", "m.P00", "m.p01", "m.P10", "m.P11"} << int(DroppedFiles::LoadMatrices) << 5;
    QTest::newRow("project among load matrices") << QStringList{"m.json", "a.kvn"} << int(DroppedFiles::None) << 0;
    QTest::newRow("other file type") << QStringList{"notes.txt"} << int(DroppedFiles::None) << 0;
    QTest::newRow("other file among load matrices")
        << QStringList{"m.json", "notes.txt"} << int(DroppedFiles::None) << 0;
    // initTestCase does not create this file, though its extension would fit.
    QTest::newRow("missing file") << QStringList{"gone.json"} << int(DroppedFiles::None) << 0;
    QTest::newRow("folder with a project name") << QStringList{"folder.kvn"} << int(DroppedFiles::None) << 0;
    QTest::newRow("remote file") << QStringList{"http:a.kvn"} << int(DroppedFiles::None) << 0;
}

void TestDroppedFiles::classify()
{
    QFETCH(QStringList, names);
    QFETCH(int, kind);
    QFETCH(int, count);
    QList<QUrl> urls;
    QStringList expectedPaths;
    for (const QString &name : names) {
        if (name.startsWith("http:")) {
            // Cuts off the five characters of the "http:" mark. The rest, a.kvn, also exists in
            // the local folder, so only the remote URL can be the reason for rejecting it.
            urls.append(QUrl("http://example.invalid/" + name.mid(5)));
        } else {
            urls.append(QUrl::fromLocalFile(m_dir.filePath(name)));
            expectedPaths.append(m_dir.filePath(name));
        }
    }
    QMimeData data;
    data.setUrls(urls);
    const DroppedFiles files = DroppedFiles::classify(&data);
    QCOMPARE(int(files.kind), kind);
    QCOMPARE(files.paths.size(), count);
    // A rejected drop has no paths, while expectedPaths still lists its local names, so the two
    // are compared only for accepted drops. The comparison also fixes the order of the paths.
    if (count > 0)
        QCOMPARE(files.paths, expectedPaths);
}

void TestDroppedFiles::textIsNoFile()
{
    QMimeData data;
    // The text is the path of an existing project, yet without URLs it must not count as a file. A
    // null pointer has to give None as well.
    data.setText(m_dir.filePath("a.kvn"));
    QCOMPARE(int(DroppedFiles::classify(&data).kind), int(DroppedFiles::None));
    QCOMPARE(int(DroppedFiles::classify(nullptr).kind), int(DroppedFiles::None));
}

QTEST_GUILESS_MAIN(TestDroppedFiles)
#include "tst_droppedfiles.moc"
