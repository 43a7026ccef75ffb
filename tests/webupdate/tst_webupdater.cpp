/*
 * Runs the update service against a local test server, from the search for "latest.dat" to the
 * setup file saved on disk. initTestCase() writes the server's folders, and a test picks a case by
 * its folder and a mode that says how the server sends the reply. fetch() runs a search and
 * download() then gets the package which that search announced, so a download needs a fetch()
 * before it. The service is one object shared by the tests; cleanup() stops its download and
 * empties the target folder between them.
 */
#include "packagebytes.h"
#include "testfixtures.h"
#include "updatetestserver.h"

#include "logcapture.h"
#include "project/kelvane.h"
#include "webupdate/updatefolder.h"
#include "webupdate/webupdateinformation.h"
#include "webupdate/webupdater.h"

#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace PackageBytes;

namespace {

const QString kSetupName = QStringLiteral("KelvaneSetup-V1.2.exe");
// The name under which the package of kSetupName lies on the server and stands in its index. The
// fixtures are read and copied by this name, so the two constants have to change together.
const QString kPackageName = QStringLiteral("KelvaneSetupV12.dat");

// The download files in the update folder, named or not yet named (open but unlinked).
QStringList temporaryDownloads()
{
    QStringList found = QDir(UpdateFolder::path()).entryList({QStringLiteral("KVNSTD_*")}, QDir::Files | QDir::Hidden);
    // On Linux this folder has one link per open file of the process. A file that was unlinked, or
    // never had a name, is missing from the folder listing above but still shows up here.
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QString link = QFile::symLinkTarget(fds.filePath(fd));
        // The link text still begins with the folder of the file, even for a file without a name,
        // so the prefix is enough to recognise it. The path below /proc is returned instead of the
        // link text because it can still be used to ask for the size, as cancelStalledDownload()
        // does.
        if (link.startsWith(UpdateFolder::path() + QLatin1Char('/')) && !QFileInfo(fds.filePath(fd)).isDir())
            found << fds.filePath(fd);
    }
    return found;
}

// Every file in `folder`, hidden ones too.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// "latest.dat" of `bytes` with the package name replaced.
QByteArray withSourceName(const QByteArray &bytes, const QByteArray &name)
{
    QByteArray segments;
    // The index is rebuilt segment by segment, not patched in place, since a name of another
    // length moves everything behind it. The number at offset 8 of the SOURCE body is carried
    // over, so the entry differs in its name alone.
    for (const Segment &s : walk(bytes)) {
        if (s.tag == "FILE" && s.body.startsWith("SOURCE"))
            segments += file("SOURCE", qFromLittleEndian<quint32>(s.body.constData() + 8), name);
        else
            segments += segment(s.tag, s.body);
    }
    return package(segments);
}

// An invalid QVariant removes the key, which is the state "setting absent". The tests that write
// the setting end with such a call, because QSettings keeps the value beyond the test.
void setStartSetting(const QVariant &value)
{
    QSettings settings(QStringLiteral("Norvik"), QStringLiteral("Kelvane"));
    if (value.isValid())
        settings.setValue(QStringLiteral("WebUpdateAtStart"), value);
    else
        settings.remove(QStringLiteral("WebUpdateAtStart"));
}

} // namespace

class TestWebUpdater : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    // Plays the user's folder. It holds nothing but what a test puts there, so a test can compare
    // the complete listing and notice a leftover beside the target.
    QTemporaryDir m_targets;
    UpdateTestServer m_server;
    // The contents packed into most fixtures; a download that ends as Saved must give back exactly
    // these bytes.
    QByteArray m_setup;
    // Belongs to the application object, as initTestCase() checks, so it is not deleted here.
    WebUpdater *m_updater = nullptr;

    QString target(const QString &name) const { return m_targets.filePath(name); }

    // Fetches "latest.dat" of `folder`, sent the way `mode` says, and waits for the end.
    bool fetch(const QString &folder, const QString &mode = QStringLiteral("files"), bool trusted = true)
    {
        // The address stays set after the call. A following download() therefore takes its package
        // from the same folder in the same mode, unless the test sets another address in between.
        m_updater->setBaseUrl(trusted ? m_server.url(mode, folder) : m_server.untrustedUrl(mode, folder));
        QSignalSpy finished(m_updater, &WebUpdater::refreshLatestFinished);
        if (!m_updater->refreshLatest(false))
            return false;
        // True means that the search ended, and ended once. A failed search returns true as well;
        // whether an index was found is read from latestInformation().
        return finished.wait(20000) && finished.count() == 1;
    }

    // Downloads the package of the index fetched last to `path` and waits for the end.
    bool download(const QString &path)
    {
        QSignalSpy done(m_updater, &WebUpdater::setupDownloadDone);
        if (!m_updater->startSetupDownload(path))
            return false;
        // Failures also arrive as setupDownloadDone, so true says no more than that the download
        // ended once and named this path. The outcome is in setupResult().
        return done.wait(20000) && done.count() == 1 && done.first().first().toString() == path;
    }

    // Puts the index of "newer" beside a copy of its package with one byte changed, so the index
    // still announces the unchanged package. A negative flipAt counts from the end: for a package
    // of 1000 bytes, -1 changes byte 999 and -200 changes byte 800.
    void writePackageCopy(const QString &folder, qsizetype flipAt)
    {
        QDir(m_root.path()).mkpath(folder);
        QByteArray bytes = readAll(m_root.filePath("newer/" + kPackageName));
        if (flipAt < 0)
            flipAt += bytes.size();
        // XOR with a value other than zero changes the byte whatever it was before.
        bytes[flipAt] = char(bytes.at(flipAt) ^ 0x5a);
        QVERIFY(TestFixtures::writeBytes(m_root.filePath(folder + "/" + kPackageName), bytes));
        QVERIFY(QFile::copy(m_root.filePath("newer/latest.dat"), m_root.filePath(folder + "/latest.dat")));
    }

private slots:
    void initTestCase()
    {
        m_setup = randomBytes(256 * 1024 + 5, 3);
        const QString root = m_root.path();
        QVERIFY(UpdateFixtures::compose(root, "newer", "V 1.2", m_setup, kSetupName));
        QVERIFY(UpdateFixtures::compose(root, "older", "V 1.0", m_setup, kSetupName));
        QVERIFY(UpdateFixtures::compose(root, "beta", "V 1.1 Beta 2", m_setup, kSetupName));
        QVERIFY(UpdateFixtures::compose(root, "servicepack", "V 1.1 SP1", m_setup, kSetupName));
        // A sound index whose version text lacks the "V" and so cannot be compared; checkAtStart()
        // expects a search but no notice for it.
        QVERIFY(UpdateFixtures::compose(root, "uncomparable", "1.2", m_setup, kSetupName));
        QVERIFY(UpdateFixtures::compose(root, "blanks", "V 1.3", "setup with blanks", "Kelvane Setup #2%41.exe"));
        // The package without its index.
        QVERIFY(QDir(root).mkpath("nopackage"));
        // Just "latest.dat" is copied. The search succeeds, and the download then asks for a
        // package the server does not have.
        QVERIFY(QFile::copy(m_root.filePath("newer/latest.dat"), m_root.filePath("nopackage/latest.dat")));
        // One byte changed inside the cipher text (decrypts, but to other bytes), and one in
        // the last block (does not decrypt).
        writePackageCopy("damaged", -200);
        writePackageCopy("undecryptable", -1);
        const QByteArray latest = readAll(m_root.filePath("newer/latest.dat"));
        const QByteArray newerPackage = readAll(m_root.filePath("newer/" + kPackageName));
        // A package longer than its index says: a sound package with bytes after it, and a
        // sound package whose index names one byte less.
        QVERIFY(QDir(root).mkpath("longer"));
        // The index copied next to it still names the size of the package without the added 64 KB.
        QVERIFY(TestFixtures::writeBytes(m_root.filePath("longer/" + kPackageName),
                                         newerPackage + randomBytes(64 * 1024, 8)));
        QVERIFY(QFile::copy(m_root.filePath("newer/latest.dat"), m_root.filePath("longer/latest.dat")));
        QVERIFY(QDir(root).mkpath("understated"));
        QVERIFY(QFile::copy(m_root.filePath("newer/" + kPackageName), m_root.filePath("understated/" + kPackageName)));
        // The package is left whole while its index names one byte less, so its last byte is the
        // first one over the limit. This catches a limit that is off by one.
        QVERIFY(TestFixtures::writeBytes(m_root.filePath("understated/latest.dat"),
                                         withSourceSize(latest, quint32(newerPackage.size() - 1))));
        // Package names that would lead out of the folder if they were joined to a path or an
        // address. Such an index may be fetched, but refusedDownloads() expects that no download
        // starts from it.
        for (const char *name : {"folder", "parent", "absolute", "backslash"}) {
            QVERIFY(QDir(root).mkpath(QString("hostile-%1").arg(name)));
        }
        QVERIFY(TestFixtures::writeBytes(m_root.filePath("hostile-folder/latest.dat"),
                                         withSourceName(latest, "../newer/" + kPackageName.toUtf8())));
        QVERIFY(TestFixtures::writeBytes(m_root.filePath("hostile-parent/latest.dat"), withSourceName(latest, "..")));
        QVERIFY(TestFixtures::writeBytes(m_root.filePath("hostile-absolute/latest.dat"),
                                         withSourceName(latest, "/etc/passwd")));
        QVERIFY(TestFixtures::writeBytes(m_root.filePath("hostile-backslash/latest.dat"),
                                         withSourceName(latest, "..\\newer\\" + kPackageName.toUtf8())));
        // Packages sound in themselves that are not the one the index of "newer" announces.
        using UpdateFixtures::composeUnannounced;
        // The search in these folders reports "V 1.2" as in "newer", while the package carries the
        // version, contents and setup name given here. The first differs in all of them, the other
        // three in one point each.
        QVERIFY(composeUnannounced(root, "imposter", "newer", "V 6.6", randomBytes(54321, 4), "Other.run"));
        QVERIFY(composeUnannounced(root, "otherversion", "newer", "V 1.3", m_setup, kSetupName));
        QVERIFY(composeUnannounced(root, "othername", "newer", "V 1.2", m_setup, "KelvaneSetup-V1.2b.exe"));
        // The size is kept equal on purpose of the case: with the same version, name and size, the
        // hash is the one thing left to tell the packages apart.
        QVERIFY(composeUnannounced(root, "otherbytes", "newer", "V 1.2", randomBytes(m_setup.size(), 77), kSetupName));
        QVERIFY(m_server.start(root));
        m_updater = WebUpdater::instance();
        QCOMPARE(WebUpdater::instance(), m_updater);
        QCOMPARE(m_updater->parent(), QCoreApplication::instance());
        // Set once for the whole run. The expected notices in checkAtStart() follow from it: "V
        // 1.1 SP1" is newer, "V 1.1 Beta 2" is not.
        m_updater->setCurrentVersion("V 1.1");
    }

    // The download is stopped before the folder is emptied, so that it can't write a file there
    // afterwards. It runs after each data row too, also when the row has failed.
    void cleanup()
    {
        m_updater->cancelSetupDownload();
        m_updater->setOpenDialog(nullptr);
        for (const QString &name : filesIn(m_targets.path()))
            QFile::remove(target(name));
    }

    void refreshLatest_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<bool>("valid");
        QTest::newRow("complete") << "newer" << "files" << true << true;
        QTest::newRow("no length header") << "newer" << "nolength" << true << true;
        // No folder of this name is ever made, so the server has no index to send.
        QTest::newRow("not found") << "missing" << "files" << true << false;
        QTest::newRow("untrusted certificate") << "newer" << "files" << false << false;
        QTest::newRow("cut short") << "newer" << "cut" << true << false;
        // The size of the index is bounded too. This row has no length header to judge by, so the
        // bytes have to be counted as they arrive; the next row announces too large a length.
        QTest::newRow("oversize without length") << "newer" << "endless" << true << false;
        QTest::newRow("oversize length") << "newer" << "biglength" << true << false;
        QTest::newRow("redirect to http") << "newer" << "redirect" << true << false;
    }
    void refreshLatest()
    {
        QFETCH(QString, folder);
        QFETCH(QString, mode);
        QFETCH(bool, trusted);
        QFETCH(bool, valid);
        LogCapture log;
        // A valid index first, so that a failure has something to clear.
        QVERIFY(fetch("newer"));
        QVERIFY(m_updater->latestInformation()->isValid());
        // Made after the first fetch, so it counts the start of the second search alone.
        QSignalSpy started(m_updater, &WebUpdater::refreshLatestStarted);
        QVERIFY(fetch(folder, mode, trusted));
        QCOMPARE(started.count(), 1);
        QVERIFY(!m_updater->isRefreshLatestRunning());
        const WebUpdateInformation *latest = m_updater->latestInformation();
        QCOMPARE(latest->isValid(), valid);
        if (valid) {
            QCOMPARE(latest->version(), QString("V 1.2"));
            QCOMPARE(latest->targetName(), kSetupName);
            QCOMPARE(latest->targetSize(), quint32(m_setup.size()));
            QCOMPARE(latest->sourceName(), kPackageName);
        } else {
            // A failed search clears what the earlier one found; keeping it would offer an update
            // the server no longer announces.
            QVERIFY(latest->version().isEmpty());
        }
    }

    void oneFetchAtATime()
    {
        LogCapture log;
        // A stalled reply keeps the first search running for as long as the test needs, so the
        // second call is sure to meet it.
        m_updater->setBaseUrl(m_server.url("stall", "newer"));
        QSignalSpy started(m_updater, &WebUpdater::refreshLatestStarted);
        QSignalSpy finished(m_updater, &WebUpdater::refreshLatestFinished);
        QVERIFY(m_updater->refreshLatest(false));
        QVERIFY(m_updater->isRefreshLatestRunning());
        QVERIFY(!m_updater->refreshLatest(false));
        QCOMPARE(started.count(), 1);
        // Cancelling only aborts; the usual completion follows.
        QVERIFY(m_updater->cancelRefreshLatest());
        // The end of an aborted search may come with a later event, hence the wait. Once it has
        // come there is nothing left to cancel, and the next call has to return false.
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(!m_updater->cancelRefreshLatest());
        QVERIFY(!m_updater->latestInformation()->isValid());

        // A base that is no HTTPS address sends nothing.
        m_updater->setBaseUrl(QUrl("http://127.0.0.1:1/"));
        // The refusal comes before refreshLatestStarted is sent, so the count stays at 1 from the
        // search above.
        QVERIFY(!m_updater->refreshLatest(false));
        QCOMPARE(started.count(), 1);
        QVERIFY(!m_updater->isRefreshLatestRunning());
    }

    void checkAtStart_data()
    {
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("checks");
        QTest::addColumn<bool>("found");
        QTest::newRow("setting absent") << QVariant() << "newer" << false << false;
        QTest::newRow("setting false") << QVariant("false") << "newer" << false << false;
        // The setting counts as on for the exact text "true"; another spelling leaves the check
        // off.
        QTest::newRow("setting True") << QVariant("True") << "newer" << false << false;
        QTest::newRow("newer") << QVariant("true") << "newer" << true << true;
        QTest::newRow("service pack") << QVariant("true") << "servicepack" << true << true;
        QTest::newRow("beta of the same") << QVariant("true") << "beta" << true << false;
        QTest::newRow("older") << QVariant("true") << "older" << true << false;
        QTest::newRow("uncomparable") << QVariant("true") << "uncomparable" << true << false;
        // The search runs and fails. At start that must pass without a notice, just like an older
        // or uncomparable version.
        QTest::newRow("no index") << QVariant("true") << "missing" << true << false;
    }
    void checkAtStart()
    {
        QFETCH(QVariant, setting);
        QFETCH(QString, folder);
        QFETCH(bool, checks);
        QFETCH(bool, found);
        LogCapture log;
        setStartSetting(setting);
        m_updater->setBaseUrl(m_server.url("files", folder));
        QSignalSpy started(m_updater, &WebUpdater::refreshLatestStarted);
        QSignalSpy finished(m_updater, &WebUpdater::refreshLatestFinished);
        QSignalSpy foundSpy(m_updater, &WebUpdater::updateFoundAtStartup);
        // The return value tells whether a search was started, not whether an update was found.
        QCOMPARE(m_updater->updateCheckAtStartup(), checks);
        QCOMPARE(started.count(), checks ? 1 : 0);
        if (checks)
            QVERIFY(finished.wait(20000));
        // There is no further wait here: the notice has to be out by the time the event that
        // finished the search has been handled.
        QCOMPARE(foundSpy.count(), found ? 1 : 0);
        setStartSetting(QVariant());
    }

    void controllerChecksAtStart()
    {
        LogCapture log;
        QSignalSpy started(m_updater, &WebUpdater::refreshLatestStarted);
        QSignalSpy finished(m_updater, &WebUpdater::refreshLatestFinished);
        // An older version on the server lets the search run to its end without a notice that
        // would want a dialog.
        m_updater->setBaseUrl(m_server.url("files", "older"));
        {
            Kelvane controller;
            QCOMPARE(started.count(), 0);
        }
        setStartSetting("true");
        {
            Kelvane controller;
            // Constructing the controller is enough to start the search when the setting is on. It
            // is kept alive until the search has ended.
            QCOMPARE(started.count(), 1);
            QVERIFY(finished.wait(20000));
        }
        setStartSetting(QVariant());
    }

    void noSecondDialogAtStart()
    {
        LogCapture log;
        setStartSetting("true");
        QSignalSpy foundSpy(m_updater, &WebUpdater::updateFoundAtStartup);
        // The handler stays connected: a later search passes through it as well.
        QVERIFY(fetch("newer"));
        QVERIFY(foundSpy.count() >= 1);
        foundSpy.clear();
        QObject dialog;
        // A plain QObject will do, since the service only has to know that some dialog is open.
        // The search below still runs and still finds "V 1.2", but no notice may follow.
        m_updater->setOpenDialog(&dialog);
        QCOMPARE(m_updater->openDialog(), &dialog);
        QVERIFY(m_updater->updateCheckAtStartup());
        QTRY_VERIFY(!m_updater->isRefreshLatestRunning());
        QCOMPARE(foundSpy.count(), 0);
        setStartSetting(QVariant());
    }

    void downloadSetup_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("existing");
        QTest::newRow("new file") << "files" << false;
        QTest::newRow("replaces a file") << "files" << true;
        QTest::newRow("no length header") << "nolength" << false;
    }
    void downloadSetup()
    {
        QFETCH(QString, mode);
        QFETCH(bool, existing);
        QVERIFY(fetch("newer"));
        // The index was fetched in mode "files"; the mode of the row applies to the package alone.
        m_updater->setBaseUrl(m_server.url(mode, "newer"));
        const QString path = target(kSetupName);
        if (existing)
            QVERIFY(TestFixtures::writeBytes(path, "an older setup file"));
        QSignalSpy started(m_updater, &WebUpdater::setupDownloadStarted);
        // The signal has two forms: one value on a scale to 100, and a pair of byte counts whose
        // second is the total.
        QSignalSpy progress(m_updater, qOverload<int>(&WebUpdater::setupDownloadProgressChanged));
        QSignalSpy detail(m_updater, qOverload<quint32, quint32>(&WebUpdater::setupDownloadProgressChanged));
        QVERIFY(download(path));
        QCOMPARE(started.count(), 1);
        QCOMPARE(m_updater->setupResult(), WebUpdater::SetupResult::Saved);
        QCOMPARE(m_updater->setupTargetPath(), path);
        QCOMPARE(readAll(path), m_setup);
        QVERIFY(m_updater->setupInformation()->isValid());
        QCOMPARE(m_updater->setupInformation()->version(), QString("V 1.2"));
        QVERIFY(!m_updater->isSetupDownloadRunning());
        // The download fills the scale to 95, the unpacking to 100.
        QVERIFY(progress.count() >= 2);
        QCOMPARE(progress.last().first().toInt(), 100);
        // The last value is left out, as it was just checked to be 100. A value between 95 and 100
        // before it would fail.
        for (int i = 0; i + 1 < progress.count(); ++i)
            QVERIFY(progress.at(i).first().toInt() <= 95);
        QVERIFY(!detail.isEmpty());
        // The total comes from the index, not from the reply, so it is also right when the server
        // sends no length header.
        QCOMPARE(detail.last().at(1).toUInt(), m_updater->latestInformation()->sourceSize());
        // Nothing is left beside the target or in the update folder.
        QCOMPARE(filesIn(m_targets.path()), QStringList{kSetupName});
        QVERIFY(temporaryDownloads().isEmpty());
    }

    // In an address "#" starts the fragment and "%41" reads as "A". If the package name were put
    // into the address as it stands, the server would be asked for another file, so a saved setup
    // file proves that the name was encoded.
    void encodedPackageName()
    {
        QVERIFY(fetch("blanks"));
        QCOMPARE(m_updater->latestInformation()->sourceName(), QString("Kelvane Setup #2%41.dat"));
        QVERIFY(download(target("blanks.exe")));
        QCOMPARE(m_updater->setupResult(), WebUpdater::SetupResult::Saved);
        QCOMPARE(readAll(target("blanks.exe")), QByteArray("setup with blanks"));
    }

    // The rows stop at different stages: the transfer fails, the package decrypts to other bytes
    // than its hash covers, or it does not decrypt at all. Each stage has a result of its own.
    void failedDownload_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<WebUpdater::SetupResult>("result");
        QTest::newRow("cut short") << "newer" << "cut" << WebUpdater::SetupResult::DownloadFailed;
        QTest::newRow("no package") << "nopackage" << "files" << WebUpdater::SetupResult::DownloadFailed;
        QTest::newRow("damaged") << "damaged" << "files" << WebUpdater::SetupResult::HashMismatch;
        QTest::newRow("does not decrypt") << "undecryptable" << "files" << WebUpdater::SetupResult::PackageInvalid;
    }
    void failedDownload()
    {
        QFETCH(QString, folder);
        QFETCH(QString, mode);
        QFETCH(WebUpdater::SetupResult, result);
        LogCapture log;
        QVERIFY(fetch(folder));
        m_updater->setBaseUrl(m_server.url(mode, folder));
        const QString path = target(kSetupName);
        // A file already at the target shows that nothing is replaced before the new contents have
        // passed the checks.
        QVERIFY(TestFixtures::writeBytes(path, "the user's own file"));
        QSignalSpy progress(m_updater, qOverload<int>(&WebUpdater::setupDownloadProgressChanged));
        QVERIFY(download(path));
        QCOMPARE(m_updater->setupResult(), result);
        QVERIFY(!m_updater->setupInformation()->isValid());
        // A transfer that fails early may report no progress at all, but a failure must not end at
        // 100.
        QVERIFY(progress.isEmpty() || progress.last().first().toInt() != 100);
        QCOMPARE(readAll(path), QByteArray("the user's own file"));
        QCOMPARE(filesIn(m_targets.path()), QStringList{kSetupName});
        QVERIFY(temporaryDownloads().isEmpty());

        // The next download works.
        QVERIFY(fetch("newer"));
        QVERIFY(download(path));
        QCOMPARE(m_updater->setupResult(), WebUpdater::SetupResult::Saved);
        QCOMPARE(readAll(path), m_setup);
    }

    // The package must be the one the index announced: another version, setup name, size or
    // content is not saved, whatever the package's own hash says, and the target stays.
    void packageNotAnnounced_data()
    {
        using D = WebUpdater::Difference;
        QTest::addColumn<QString>("folder");
        QTest::addColumn<WebUpdater::Differences>("differences");
        QTest::addColumn<QString>("version");
        QTest::newRow("other version, name, size and content")
            << "imposter" << (D::Version | D::TargetName | D::TargetSize | D::Hash) << "V 6.6";
        // A single flag has the type of the enum, not of the flags. It is wrapped because QTest
        // compares the type of the value with that of the column.
        QTest::newRow("other version") << "otherversion" << WebUpdater::Differences(D::Version) << "V 1.3";
        QTest::newRow("other setup name") << "othername" << WebUpdater::Differences(D::TargetName) << "V 1.2";
        QTest::newRow("other bytes of the same size") << "otherbytes" << WebUpdater::Differences(D::Hash) << "V 1.2";
    }
    void packageNotAnnounced()
    {
        QFETCH(QString, folder);
        QFETCH(WebUpdater::Differences, differences);
        QFETCH(QString, version);
        LogCapture log;
        QVERIFY(fetch(folder));
        QCOMPARE(m_updater->latestInformation()->version(), QString("V 1.2"));
        const QString path = target(kSetupName);
        QVERIFY(TestFixtures::writeBytes(path, "the user's own file"));
        QVERIFY(download(path));
        QCOMPARE(m_updater->setupResult(), WebUpdater::SetupResult::NotAnnounced);
        QCOMPARE(m_updater->setupDifferences(), differences);
        // refusedPackage() describes what arrived and setupAnnouncement() what the index promised.
        // Both have to outlast the failure so that a message can name the two side by side.
        QCOMPARE(m_updater->refusedPackage().version, version);
        QCOMPARE(m_updater->setupAnnouncement().version, QString("V 1.2"));
        QCOMPARE(m_updater->setupAnnouncement().targetName, kSetupName);
        QCOMPARE(m_updater->setupAnnouncement().targetSize, quint32(m_setup.size()));
        QVERIFY(log.contains("Update package differs from its index:"));
        QVERIFY(!m_updater->setupInformation()->isValid());
        // The user's own file lies at the target path; it must not pass as the downloaded setup
        // file.
        QVERIFY(!m_updater->verifySetupFile());
        QCOMPARE(readAll(path), QByteArray("the user's own file"));
        QCOMPARE(filesIn(m_targets.path()), QStringList{kSetupName});
        QVERIFY(temporaryDownloads().isEmpty());
    }

    // A search while the package downloads does not change what it is checked against.
    void searchDuringDownload()
    {
        LogCapture log;
        QVERIFY(fetch("newer"));
        const QString path = target(kSetupName);
        QSignalSpy done(m_updater, &WebUpdater::setupDownloadDone);
        QVERIFY(m_updater->startSetupDownload(path));
        m_updater->setBaseUrl(m_server.url("files", "missing"));
        QVERIFY(m_updater->refreshLatest(false));
        // Starting the search clears the index at once, before a reply has come. The running
        // download must therefore use values it took over when it started.
        QVERIFY(!m_updater->latestInformation()->isValid());
        QVERIFY(done.wait(20000));
        QCOMPARE(m_updater->setupResult(), WebUpdater::SetupResult::Saved);
        QCOMPARE(readAll(path), m_setup);
        QVERIFY(m_updater->verifySetupFile());
        // The search can outlast the download and would otherwise still run when the next test
        // starts.
        QTRY_VERIFY(!m_updater->isRefreshLatestRunning());
    }

    // Covers a limit broken by the announced length and one that shows while bytes arrive without
    // such a length. "understated" exceeds it by a single byte, "endless" has no end at all.
    void oversizePackage_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("existing");
        QTest::newRow("longer, with length") << "longer" << "files" << false;
        QTest::newRow("longer, without length") << "longer" << "nolength" << false;
        QTest::newRow("longer, user's file kept") << "longer" << "nolength" << true;
        QTest::newRow("one byte over, with length") << "understated" << "files" << false;
        QTest::newRow("one byte over, without length") << "understated" << "nolength" << false;
        QTest::newRow("without end") << "newer" << "endless" << false;
        QTest::newRow("huge length announced") << "newer" << "biglength" << false;
    }
    void oversizePackage()
    {
        QFETCH(QString, folder);
        QFETCH(QString, mode);
        QFETCH(bool, existing);
        LogCapture log;
        QVERIFY(fetch(folder));
        const quint32 limit = m_updater->latestInformation()->sourceSize();
        QVERIFY(limit > 0);
        // Set after the search, because "endless" and "biglength" would make the search for the
        // index fail as well.
        m_updater->setBaseUrl(m_server.url(mode, folder));
        const QString path = target(kSetupName);
        if (existing)
            QVERIFY(TestFixtures::writeBytes(path, "the user's own file"));
        QSignalSpy progress(m_updater, qOverload<int>(&WebUpdater::setupDownloadProgressChanged));
        // Without the limit an endless reply would never let the download end.
        QVERIFY(download(path));
        QCOMPARE(m_updater->setupResult(), WebUpdater::SetupResult::DownloadFailed);
        QVERIFY(!m_updater->setupInformation()->isValid());
        QVERIFY(!m_updater->isSetupDownloadRunning());
        // The transfer stopped at the size the index names, not for another reason.
        QVERIFY2(log.contains(QString("more than %1 bytes").arg(limit))
                     || log.contains(QString("exceeds the limit %1").arg(limit)),
                 qPrintable(log.warnings().join(" | ")));
        for (const QList<QVariant> &value : progress)
            QVERIFY(value.first().toInt() < 100);
        if (existing) {
            QCOMPARE(readAll(path), QByteArray("the user's own file"));
            QCOMPARE(filesIn(m_targets.path()), QStringList{kSetupName});
        } else {
            QVERIFY(!QFileInfo::exists(path));
            QVERIFY(filesIn(m_targets.path()).isEmpty());
        }
        QVERIFY(temporaryDownloads().isEmpty());
    }

    void unwritableTarget()
    {
        LogCapture log;
        QVERIFY(fetch("newer"));
        // The parent folder does not exist and is not created. The package itself is sound, so the
        // failure comes from saving the setup file.
        const QString path = target("no-such-folder/" + kSetupName);
        QVERIFY(download(path));
        QCOMPARE(m_updater->setupResult(), WebUpdater::SetupResult::WriteFailed);
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(temporaryDownloads().isEmpty());
    }

    void cancelStalledDownload()
    {
        LogCapture log;
        QVERIFY(fetch("newer"));
        m_updater->setBaseUrl(m_server.url("stall", "newer"));
        const QString path = target(kSetupName);
        QVERIFY(TestFixtures::writeBytes(path, "kept"));
        QSignalSpy done(m_updater, &WebUpdater::setupDownloadDone);
        QSignalSpy canceled(m_updater, &WebUpdater::setupDownloadCanceled);
        QVERIFY(m_updater->startSetupDownload(path));
        QVERIFY(m_updater->isSetupDownloadRunning());
        QVERIFY(!m_updater->startSetupDownload(path));
        // Waits until the partial file exists and holds some bytes, so that cancelling really has
        // something to remove.
        QTRY_COMPARE(temporaryDownloads().size(), 1);
        const QString partial = temporaryDownloads().first();
        QTRY_VERIFY(QFileInfo(partial).size() > 0);
        QVERIFY(m_updater->cancelSetupDownload());
        // Cancelling a download takes effect within the call, with a signal of its own. A
        // cancelled search differs: it still ends with its usual finished signal.
        QCOMPARE(canceled.count(), 1);
        QVERIFY(!m_updater->isSetupDownloadRunning());
        QVERIFY(!m_updater->cancelSetupDownload());
        QVERIFY(temporaryDownloads().isEmpty());
        // Lets pending events run, so that a late setupDownloadDone would be counted.
        QTest::qWait(50);
        QCOMPARE(done.count(), 0);
        QCOMPARE(readAll(path), QByteArray("kept"));
        QCOMPARE(filesIn(m_targets.path()), QStringList{kSetupName});

        m_updater->setBaseUrl(m_server.url("files", "newer"));
        QVERIFY(download(path));
        QCOMPARE(readAll(path), m_setup);
    }

    void refusedDownloads_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("folder in name") << "hostile-folder";
        QTest::newRow("parent folder") << "hostile-parent";
        QTest::newRow("absolute path") << "hostile-absolute";
        QTest::newRow("back slashes") << "hostile-backslash";
        QTest::newRow("no valid index") << "missing";
    }
    void refusedDownloads()
    {
        QFETCH(QString, folder);
        LogCapture log;
        // The result is ignored: whether the index is refused or merely the name in it, the
        // download must not start.
        fetch(folder);
        QSignalSpy started(m_updater, &WebUpdater::setupDownloadStarted);
        QVERIFY(!m_updater->startSetupDownload(target(kSetupName)));
        QCOMPARE(started.count(), 0);
        QVERIFY(!m_updater->isSetupDownloadRunning());
        QVERIFY(temporaryDownloads().isEmpty());
        QVERIFY(filesIn(m_targets.path()).isEmpty());
    }
};

QTEST_MAIN(TestWebUpdater)
#include "tst_webupdater.moc"
