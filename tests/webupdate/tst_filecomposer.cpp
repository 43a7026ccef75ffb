#include "packagebytes.h"
#include "testfixtures.h"

#include "app/startup.h"
#include "logcapture.h"
#include "webupdate/cryptaes256.h"
#include "webupdate/fileanalyzer.h"
#include "webupdate/filecomposer.h"
#include "webupdate/packagehashsegment.h"
#include "webupdate/packagenotessegment.h"

#include <QBuffer>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace PackageBytes;

namespace {

using TestFixtures::writeBytes;

QStringList logFileMessages(const QString &path)
{
    QStringList messages;
    const QString text = QString::fromUtf8(readAll(path));
    for (const QString &line : text.split("\r\n", Qt::SkipEmptyParts))
        messages.append(line.section('\t', 1));
    return messages;
}

// Runs the composer in a working folder of its own, so that a "log.txt" written there
// (no output folder known yet) lands in the test's folder.
struct WorkingFolder
{
    explicit WorkingFolder(const QString &path) : m_old(QDir::currentPath()) { QDir::setCurrent(path); }
    ~WorkingFolder() { QDir::setCurrent(m_old); }
    QString m_old;
};

} // namespace

class TestFileComposer : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir *m_dir = nullptr;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    QString writeConfig(const QStringList &lines)
    {
        const QString config = path("config.txt");
        writeBytes(config, lines.join('\n').toUtf8() + '\n');
        return config;
    }

    // Help collection and content files of one base name in a folder of their own.
    QString writeNotes(const QString &folder, const QString &base, const QByteArray &collection,
                       const QByteArray &content)
    {
        QDir().mkpath(path(folder));
        writeBytes(path(folder + "/" + base + ".qhc"), collection);
        writeBytes(path(folder + "/" + base + ".qch"), content);
        return path(folder + "/" + base + ".qhc");
    }

private slots:
    void init()
    {
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        QVERIFY(QDir().mkpath(path("out")));
    }

    void cleanup()
    {
        delete m_dir;
        m_dir = nullptr;
    }

    void packageAgainstPeers_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {0, 1, 16, 32, 16 * 1000, 70001})
            QTest::addRow("%d bytes", size) << size;
    }

    // The payload decrypts with the openssl command line to the setup file, the digest is
    // the one sha256sum prints, and both files describe themselves consistently.
    void packageAgainstPeers()
    {
        QFETCH(int, size);
        const QString openssl = QStandardPaths::findExecutable("openssl");
        const QString sha256sum = QStandardPaths::findExecutable("sha256sum");
        if (openssl.isEmpty() || sha256sum.isEmpty())
            QSKIP("openssl or sha256sum not installed");

        const QByteArray setup = randomBytes(size, quint32(size) + 5);
        QVERIFY(writeBytes(path("KelvaneSetup.exe"), setup));
        FileComposer composer;
        QVERIFY(composer.loadConfiguration(writeConfig(
            {"setupFile=" + path("KelvaneSetup.exe"), "outputDir=" + path("out"), "version=V 1.2"})));
        QVERIFY(composer.compose());

        const QByteArray packageBytes = readAll(path("out/KelvaneSetup.dat"));
        const QByteArray latestBytes = readAll(path("out/latest.dat"));
        QCOMPARE(headerLength(packageBytes), quint32(packageBytes.size()));
        QCOMPARE(headerLength(latestBytes), quint32(latestBytes.size()));

        const QList<Segment> segments = walk(packageBytes);
        QCOMPARE(segments.size(), 4);
        QCOMPARE(segments.at(0).tag, QByteArray("TEXT"));
        QCOMPARE(segments.at(1).tag, QByteArray("FILE"));
        QCOMPARE(segments.at(2).tag, QByteArray("HASH"));
        QCOMPARE(segments.at(3).tag, QByteArray("DATA"));
        const Segment &data = segments.at(3);
        QCOMPARE(qint64(data.length), qint64(16 + (size / 16) * 16 + 16));
        QCOMPARE(data.body.left(4), u32(1));

        QVERIFY(writeBytes(path("payload.enc"), data.body.mid(4)));
        QVERIFY(!runTool(openssl, {"enc", "-d", "-aes-256-cbc", "-K", CryptAes256::packageKey().toHex(), "-iv",
                                   CryptAes256::packageIv().toHex(), "-in", path("payload.enc"), "-out",
                                   path("payload.plain")})
                     .isNull());
        QCOMPARE(readAll(path("payload.plain")), setup);

        const QByteArray printed = runTool(sha256sum, {path("KelvaneSetup.exe")});
        const QByteArray &hashBody = segments.at(2).body;
        QCOMPARE(hashBody.left(4), u32(4));
        QCOMPARE(hashBody.mid(4).toHex(), printed.left(64));

        const QList<Segment> latest = walk(latestBytes);
        QCOMPARE(latest.size(), 5);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(latest.at(i).body, segments.at(i).body);
        QCOMPARE(latest.at(3).tag, QByteArray("DATAHEAD"));
        QCOMPARE(latest.at(3).length, 16u);
        const Segment &source = latest.at(4);
        QCOMPARE(source.body.left(8), field8("SOURCE"));
        QCOMPARE(source.body.mid(8, 4), u32(quint32(packageBytes.size())));
        QCOMPARE(source.body.mid(12), QByteArray("KelvaneSetup.dat"));

        // Our own reader agrees.
        FileAnalyzer analyzer;
        QFile packageFile(path("out/KelvaneSetup.dat"));
        QVERIFY(packageFile.open(QIODevice::ReadOnly));
        QCOMPARE(analyzer.read(&packageFile, path("decrypted.exe")), size != 0);
        QCOMPARE(analyzer.version(), QString("V 1.2"));
        QCOMPARE(analyzer.targetSize(), quint32(size));
        QCOMPARE(readAll(path("decrypted.exe")), setup);
        QVERIFY(PackageHashSegment::verify(path("decrypted.exe"), analyzer.hashAlgorithm(), analyzer.hash()));
    }

    void latestAndReleaseNotes()
    {
        const QDateTime started = QDateTime::currentDateTime();
        QVERIFY(writeBytes(path("Setup-V1.2.exe"), "setup program"));
        const QString de = writeNotes("de", "Notes", "qhc-de", "qch-de");
        const QString fr = writeNotes("fr", "Notes", "qhc-fr", "qch-fr");
        writeBytes(path("en/Empty.qhc"), QByteArray());
        FileComposer composer;
        // Forward slashes without a trailing separator; language 3 before 1; an empty and a
        // missing collection; two version lines.
        QVERIFY(composer.loadConfiguration(writeConfig(
            {"  setupFile=" + path("Setup-V1.2.exe") + "  ", "outputDir=" + path("out"), "releaseNotes3=" + fr,
             "releaseNotes1=" + de, "releaseNotes2=" + path("en/Empty.qhc"), "version=V 1.0", "version=V 1.3",
             "comment line", "a=b=c", "unknownKey=1"})));
        QCOMPARE(composer.outputDir(), path("out") + "/");
        QVERIFY(composer.compose());
        QCOMPARE(composer.packagePath(), path("out/SetupV12.dat"));
        QVERIFY(QFileInfo::exists(path("out/SetupV12.dat")));

        const QList<Segment> segments = walk(readAll(path("out/latest.dat")));
        QStringList tags;
        for (const Segment &s : segments)
            tags << QString::fromLatin1(s.tag) + (s.tag == "NOTES" ? QString::number(s.body.at(0)) : QString());
        QCOMPARE(tags, QStringList({"TEXT", "NOTES1", "NOTES3", "FILE", "HASH", "DATAHEAD", "FILE"}));

        FileAnalyzer analyzer;
        QFile latest(path("out/latest.dat"));
        QVERIFY(latest.open(QIODevice::ReadOnly));
        QVERIFY(analyzer.read(&latest, QString()));
        QCOMPARE(analyzer.version(), QString("V 1.3"));
        QCOMPARE(analyzer.targetName(), QString("Setup-V1.2.exe"));
        QCOMPARE(analyzer.targetSize(), 13u);
        QCOMPARE(analyzer.sourceName(), QString("SetupV12.dat"));
        QCOMPARE(analyzer.sourceSize(), quint32(QFileInfo(path("out/SetupV12.dat")).size()));
        QCOMPARE(analyzer.hash(), QCryptographicHash::hash("setup program", QCryptographicHash::Sha256));
        QCOMPARE(readAll(analyzer.releaseNotesFile(1)), QByteArray("qhc-de"));
        QCOMPARE(readAll(QFileInfo(analyzer.releaseNotesFile(3)).dir().filePath("Notes.qch")), QByteArray("qch-fr"));
        QVERIFY(analyzer.releaseNotesFile(2).isEmpty());

        const QStringList expected = {QString(30, '-'),
                                      "Setupfile:  " + path("Setup-V1.2.exe"),
                                      "Outputfile: " + path("out/SetupV12.dat"),
                                      "Latestfile: " + path("out/latest.dat"),
                                      "Logfile:    " + path("out/log.txt")};
        QCOMPARE(composer.log(), expected);
        QCOMPARE(logFileMessages(path("out/log.txt")), expected);
        // Each line starts with the local time in the default locale's short format.
        QStringList stamps;
        for (QDateTime t = started.addSecs(-1); t <= QDateTime::currentDateTime().addSecs(1); t = t.addSecs(1))
            stamps << QLocale().toString(t, QLocale::ShortFormat);
        for (const QString &line : QString::fromUtf8(readAll(path("out/log.txt"))).split("\r\n", Qt::SkipEmptyParts))
            QVERIFY2(stamps.contains(line.section('\t', 0, 0)), qPrintable(line));
        const QByteArray logText = readAll(path("out/log.txt"));
        QVERIFY(logText.endsWith("Logfile:    " + path("out/log.txt").toUtf8() + "\r\n"));
    }

    void notesWrite_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<qint64>("collectionSize"); // -1: no file
        QTest::addColumn<qint64>("contentSize");
        QTest::addColumn<bool>("written");
        const qint64 cap = PackageNotesSegment::kMaxBlobBytes;
        QTest::newRow("both files") << "Notes" << qint64(10) << qint64(20) << true;
        QTest::newRow("collection missing") << "Notes" << qint64(-1) << qint64(20) << false;
        QTest::newRow("content missing") << "Notes" << qint64(10) << qint64(-1) << false;
        QTest::newRow("content empty") << "Notes" << qint64(10) << qint64(0) << false;
        // What the reader would refuse is not written either (and no 32-bit field can wrap).
        QTest::newRow("collection above the cap") << "Notes" << cap + 1 << qint64(20) << false;
        QTest::newRow("content above the cap") << "Notes" << qint64(10) << cap + 1 << false;
        QTest::newRow("back slash in the base name") << "a\\b" << qint64(10) << qint64(20) << false;
    }

    // A language's "NOTES" segment is written whole, or not at all (returning 0).
    void notesWrite()
    {
        QFETCH(QString, base);
        QFETCH(qint64, collectionSize);
        QFETCH(qint64, contentSize);
        QFETCH(bool, written);
        QDir dir(m_dir->path());
        auto make = [&](const QString &name, qint64 size) {
            if (size < 0)
                return true;
            QFile f(dir.filePath(name));
            // Sparse: a file above the cap costs no disk space.
            return f.open(QIODevice::WriteOnly) && f.resize(size);
        };
        QVERIFY(make(base + ".qhc", collectionSize));
        QVERIFY(make(base + ".qch", contentSize));
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::ReadWrite));
        const qint64 bytes = PackageNotesSegment(dir.filePath(base + ".qhc"), 3).write(&buffer);
        QCOMPARE(bytes, qint64(buffer.size()));
        QCOMPARE(bytes > 0, written);
        if (!written)
            return;
        QCOMPARE(headerLength(buffer.data()), quint32(bytes));
        QTemporaryDir extraction;
        buffer.seek(0);
        PackageNotesSegment read;
        QVERIFY(read.read(&buffer, extraction.path()));
        QCOMPARE(read.language(), 3u);
        QCOMPARE(readAll(read.collectionPath()), QByteArray(collectionSize, '\0'));
        QVERIFY(buffer.atEnd());
    }

    void configurationFailures_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("messages");
        const QString setup = "setupFile=%1/setup.exe";
        const QString out = "outputDir=%1/out";
        const QString missingOut = "Missing output directory path.";
        const QString missingSetup = "Missing setup file path or file does not exist.";
        const QString hyphens(30, '-');
        QTest::newRow("no output folder") << QStringList{setup, "version=V 1"} << QStringList{missingOut};
        QTest::newRow("output folder missing on disk")
            << QStringList{setup, "outputDir=%1/nowhere", "version=V 1"} << QStringList{missingOut};
        QTest::newRow("no setup file") << QStringList{out, "version=V 1"} << QStringList{missingSetup};
        QTest::newRow("setup file missing on disk")
            << QStringList{"setupFile=%1/nothing.exe", out, "version=V 1"} << QStringList{missingSetup};
        QTest::newRow("setup file is a folder") << QStringList{"setupFile=%1/out", out, "version=V 1"}
                                                << QStringList{missingSetup};
        QTest::newRow("neither") << QStringList{"version=V 1"} << QStringList{missingOut, missingSetup};
        QTest::newRow("no version") << QStringList{setup, out} << QStringList{hyphens, "Missing version"};
        QTest::newRow("blanks around =") << QStringList{setup, out, "version = V 1"}
                                         << QStringList{hyphens, "Missing version"};
        QTest::newRow("empty file") << QStringList{} << QStringList{missingOut, missingSetup};
    }

    void configurationFailures()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, messages);
        QVERIFY(writeBytes(path("setup.exe"), "x"));
        for (QString &line : lines)
            line.replace("%1", m_dir->path());
        const QString config = writeConfig(lines);
        WorkingFolder working(m_dir->path());
        FileComposer composer;
        QVERIFY(!composer.loadConfiguration(config));
        QCOMPARE(composer.log(), messages);
        // The log file is the output folder's once that is known, else the working folder's.
        const bool outputKnown = !composer.outputDir().isEmpty();
        QCOMPARE(logFileMessages(path(outputKnown ? "out/log.txt" : "log.txt")), messages);
        QCOMPARE(QFileInfo::exists(path("log.txt")), !outputKnown);
        QVERIFY(!composer.compose());
        QVERIFY(!QFileInfo::exists(path("out/setup.dat")));
    }

    void unreadableConfiguration()
    {
        WorkingFolder working(m_dir->path());
        FileComposer composer;
        QVERIFY(!composer.loadConfiguration(path("missing.txt")));
        QVERIFY(composer.log().isEmpty());
        QVERIFY(!QFileInfo::exists(path("log.txt")));
    }

    void composeFailures_data()
    {
        QTest::addColumn<QString>("setupName");
        QTest::addColumn<bool>("latestIsFolder");
        QTest::addColumn<QString>("message");
        QTest::newRow("package name would be latest.dat")
            << "lat-est.exe" << false << "Package file name collides with latest.dat.";
        QTest::newRow("setup file is the package itself")
            << "out/Setup.dat" << false << "Setup file collides with an output file.";
        QTest::newRow("latest.dat cannot be opened") << "setup.exe" << true << "Unable to open output or latest file.";
    }

    // Nothing is published and the setup file stays intact.
    void composeFailures()
    {
        QFETCH(QString, setupName);
        QFETCH(bool, latestIsFolder);
        QFETCH(QString, message);
        const QByteArray setup = randomBytes(100, 3);
        QVERIFY(writeBytes(path(setupName), setup));
        if (latestIsFolder)
            QVERIFY(QDir(path("out")).mkdir("latest.dat"));
        FileComposer composer;
        QVERIFY(composer.loadConfiguration(
            writeConfig({"setupFile=" + path(setupName), "outputDir=" + path("out"), "version=V 1"})));
        QVERIFY(!composer.compose());
        QCOMPARE(composer.log().last(), message);
        QCOMPARE(readAll(path(setupName)), setup);
        QCOMPARE(QFileInfo(path("out/latest.dat")).isFile(), false);
    }

    void setupPackageMode()
    {
        QVERIFY(writeBytes(path("setup.exe"), randomBytes(100, 1)));
        const QString good = writeConfig({"setupFile=" + path("setup.exe"), "outputDir=" + path("out"), "version=V 1.4"});
        {
            LogCapture log;
            QCOMPARE(runSetupPackageMode(good), 0);
            QVERIFY(log.contains("Outputfile: " + path("out/setup.dat")));
            QVERIFY(!log.contains("Failed to create setup package from:"));
            for (const LogCapture::Entry &entry : log.entries())
                QVERIFY2(entry.type == QtInfoMsg && !entry.text.startsWith('"'), qPrintable(entry.text));
        }
        QVERIFY(QFileInfo::exists(path("out/setup.dat")));

        const QString bad = writeConfig({"outputDir=" + path("out"), "version=V 1.4"});
        LogCapture log;
        QCOMPARE(runSetupPackageMode(bad), 1);
        QVERIFY(log.contains("Missing setup file path or file does not exist."));
        QCOMPARE(log.warnings().size(), 1);
        QVERIFY(log.warnings().first().startsWith("Failed to create setup package from:"));
        QVERIFY(log.warnings().first().contains(bad));
    }
};

QTEST_GUILESS_MAIN(TestFileComposer)
#include "tst_filecomposer.moc"
