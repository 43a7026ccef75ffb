// Every file of the generated hostile corpus through the program's own paths, with every
// question answered: load matrices through the slot import and the command line, projects
// and backups through the controller's opening, update index files and packages through
// the update service from a local update server, catalogs through the system ranges of an
// opened project. Each file must give a message (or, where the manifest allows it, be
// accepted), leave the open project as it was when refused, write no file and keep its
// memory bounded.

#include "scriptedprompt.h"
#include "testfixtures.h"
#include "updatetestserver.h"

#include "platform/backupfile.h"
#include "project/kelvane.h"
#include "project/saveloader.h"
#include "systemranges/catalogdatabase.h"
#include "webupdate/updatefolder.h"
#include "webupdate/webupdateinformation.h"
#include "webupdate/webupdater.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <memory>

namespace {

// Peak memory of one case may grow by at most this much.
constexpr qint64 kMemoryBoundBytes = 300ll * 1024 * 1024;

const QString kNotLoadMatrix = QStringLiteral("Datei ist keine gültige Last-Matrix.");

struct Case
{
    QString name;
    QString path;
    bool mustBeRejected = false;
    bool mustBeAccepted = false;
};

QList<Case> casesOf(const QString &kind)
{
    QFile file(QStringLiteral(KELVANE_HOSTILE_CORPUS "/manifest.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("hostile corpus missing: %s", qPrintable(file.fileName()));
    QList<Case> cases;
    for (const QJsonValue &v : QJsonDocument::fromJson(file.readAll()).array()) {
        const QJsonObject entry = v.toObject();
        if (entry.value("kind").toString() != kind)
            continue;
        const QByteArray relative = entry.contains("path_hex")
                                        ? QByteArray::fromHex(entry.value("path_hex").toString().toLatin1())
                                        : entry.value("path").toString().toUtf8();
        cases.append({entry.value("name").toString(),
                      QFile::decodeName(QByteArray(KELVANE_HOSTILE_CORPUS "/") + relative),
                      entry.value("expect").toString() == QLatin1String("rejected"),
                      entry.value("expect").toString() == QLatin1String("accepted")});
    }
    if (cases.isEmpty())
        qFatal("no hostile files of kind %s", qPrintable(kind));
    return cases;
}

qint64 statusValue(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}

// What a case may not change: every file of the home and temporary folders (the settings
// store and the update folder aside, which have their own checks) and the case's own files.
class Watch
{
public:
    explicit Watch(const QString &caseFiles)
    {
        m_roots = {QDir::homePath(), QDir::tempPath(), caseFiles};
        m_before = snapshot();
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");  // the peak starts again from here
        m_rss = statusValue("VmRSS:");
    }

    QStringList changes() const
    {
        const auto after = snapshot();
        QStringList changed;
        for (const auto &[path, digest] : after) {
            auto it = m_before.find(path);
            if (it == m_before.end())
                changed << QStringLiteral("written: ") + path;
            else if (it->second != digest)
                changed << QStringLiteral("changed: ") + path;
        }
        for (const auto &entry : m_before) {
            if (!after.count(entry.first))
                changed << QStringLiteral("removed: ") + entry.first;
        }
        return changed;
    }

    qint64 memoryGrowth() const { return statusValue("VmHWM:") - m_rss; }

private:
    std::map<QString, QByteArray> snapshot() const
    {
        const QString settings = QSettings(QStringLiteral("Norvik"), QStringLiteral("Kelvane")).fileName();
        const QString updates = UpdateFolder::path() + QLatin1Char('/');
        std::map<QString, QByteArray> files;
        auto add = [&](const QString &path) {
            if (path == settings || path.startsWith(updates))
                return;
            QFile file(path);
            QCryptographicHash hash(QCryptographicHash::Sha1);
            if (file.open(QIODevice::ReadOnly))
                hash.addData(&file);
            files[path] = hash.result();
        };
        for (const QString &root : m_roots) {
            if (QFileInfo(root).isFile()) {
                add(root);
                continue;
            }
            QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
            while (it.hasNext())
                add(it.next());
        }
        return files;
    }

    QStringList m_roots;
    std::map<QString, QByteArray> m_before;
    qint64 m_rss = 0;
};

QJsonObject deepCopy(const QJsonObject &object)
{
    return QJsonDocument::fromJson(QJsonDocument(object).toJson(QJsonDocument::Compact)).object();
}

} // namespace

class TestHostileFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void loadMatrices_data();
    void loadMatrices();
    void projects_data();
    void projects();
    void backups_data();
    void backups();
    void updateIndexFiles_data();
    void updateIndexFiles();
    void updatePackages_data();
    void updatePackages();
    void catalogs_data();
    void catalogs();
    void cleanupTestCase();

private:
    void addRows(const QString &kind);
    // Fetches the index of the corpus folder `path` (and with `package` its package).
    void checkUpdateFolder(const QString &path, bool mustBeRejected, bool package);
    // Opens the base project in a fresh controller.
    std::unique_ptr<Kelvane> openBase();
    void checkWatch(const Watch &watch);

    QTemporaryDir m_work;
    QString m_base;
    std::unique_ptr<UpdateTestServer> m_server;
    std::unique_ptr<Kelvane> m_controller;
    qint64 m_largestGrowth = 0;
    QString m_largestCase;
};

void TestHostileFiles::initTestCase()
{
    QVERIFY(m_work.isValid());
    m_base = m_work.filePath(QStringLiteral("base.kvn"));
    QJsonArray matrices{TestFixtures::loadMatrix(3, 4), TestFixtures::loadMatrix(4, 5, 2e6)};
    QVERIFY(TestFixtures::saveProjectAs(
        m_base, QJsonObject{{"id", "KelvaneProject"}, {"version", "V 1.1"}, {"m_pLmJson", matrices},
                            {"m_pTitleDescription", QJsonObject{{"m_pTitle", "Base"}, {"m_pDescription", "open"}}}}));
}

void TestHostileFiles::cleanupTestCase()
{
    m_controller.reset();
    qInfo("largest memory growth of a case: %.1f MB (%s)", m_largestGrowth / 1e6, qPrintable(m_largestCase));
}

void TestHostileFiles::addRows(const QString &kind)
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("mustBeRejected");
    QTest::addColumn<bool>("mustBeAccepted");
    for (const Case &c : casesOf(kind))
        QTest::newRow(qPrintable(c.name)) << c.path << c.mustBeRejected << c.mustBeAccepted;
}

std::unique_ptr<Kelvane> TestHostileFiles::openBase()
{
    ScriptedPrompt prompt;
    auto controller = std::make_unique<Kelvane>();
    controller->initialize();
    controller->openProject(m_base);
    if (controller->saveLoader()->projectFileName() != m_base || !prompt.messages.isEmpty())
        qFatal("base project does not open");
    return controller;
}

void TestHostileFiles::checkWatch(const Watch &watch)
{
    const QStringList changes = watch.changes();
    QVERIFY2(changes.isEmpty(), qPrintable(changes.join(QLatin1String(", "))));
    const qint64 growth = watch.memoryGrowth();
    if (growth > m_largestGrowth) {
        m_largestGrowth = growth;
        m_largestCase = QString::fromUtf8(QTest::currentDataTag());
    }
    QVERIFY2(growth <= kMemoryBoundBytes, qPrintable(QStringLiteral("memory grew by %1 MB").arg(growth / 1e6)));
}

void TestHostileFiles::loadMatrices_data()
{
    addRows(QStringLiteral("loadmatrix"));
}

// Through the import button of the first empty slot, then as the file named on the command
// line: refused with the message and nothing placed, or placed after its title. The base
// project stays open while files are refused; it is opened again after one was placed.
void TestHostileFiles::loadMatrices()
{
    QFETCH(QString, path);
    QFETCH(bool, mustBeRejected);
    QFETCH(bool, mustBeAccepted);
    for (bool commandLine : {false, true}) {
        if (!m_controller || m_controller->loadMatrix(2)) {
            m_controller.reset();  // releases the base project first
            m_controller = openBase();
        }
        const QJsonObject before = deepCopy(m_controller->comparableJson());
        Watch watch(path);
        {
            ScriptedPrompt prompt;
            prompt.fileLists.enqueue({path});
            prompt.titles.enqueue({true, QStringLiteral("Hostile"), QString()});
            if (commandLine)
                m_controller->openLoadMatrix(path, 2);
            else
                m_controller->addFileLoadMatrix(2);
            if (m_controller->loadMatrix(2)) {
                QVERIFY2(!mustBeRejected, "a damaged load matrix was placed");
                QVERIFY(prompt.messages.isEmpty());
                QCOMPARE(prompt.titleRequests.size(), 1);
            } else {
                QVERIFY2(!mustBeAccepted, qPrintable(prompt.messageTexts().join('|')));
                // A file named on the command line that is no JSON object at all ends the
                // command with log messages only.
                const QStringList expected{kNotLoadMatrix};
                QVERIFY2(prompt.messageTexts() == expected || (commandLine && prompt.messages.isEmpty()),
                         qPrintable(prompt.messageTexts().join('|')));
                QVERIFY(prompt.titleRequests.isEmpty());
                QVERIFY(m_controller->comparableJson() == before);
                QVERIFY(!m_controller->isModified());
            }
        }
        checkWatch(watch);
    }
}

void TestHostileFiles::projects_data()
{
    addRows(QStringLiteral("project"));
}

// Opened while another project is open: refused with a message and the open project kept,
// or opened in its place.
void TestHostileFiles::projects()
{
    QFETCH(QString, path);
    QFETCH(bool, mustBeRejected);
    QFETCH(bool, mustBeAccepted);
    std::unique_ptr<Kelvane> controller = openBase();
    const QJsonObject before = deepCopy(controller->comparableJson());
    Watch watch(path);
    {
        ScriptedPrompt prompt;
        controller->openProject(path);
        const bool opened = controller->saveLoader()->projectFileName() != m_base;
        if (opened) {
            QVERIFY2(!mustBeRejected, "a damaged project was opened");
            for (const UserPrompt::Message &m : prompt.messages)  // only the slot count warning
                QVERIFY2(m.text.contains(QLatin1String("Last-Matrizen")), qPrintable(m.text));
        } else {
            QVERIFY2(!mustBeAccepted, qPrintable(prompt.messageTexts().join('|')));
            QCOMPARE(prompt.messages.size(), 1);
            QCOMPARE(prompt.messages.first().title, QStringLiteral("Projekt öffnen"));
            QVERIFY(prompt.messages.first().text.contains(QDir::toNativeSeparators(path).section('/', -1)));
            QVERIFY(controller->comparableJson() == before);
            QVERIFY(!controller->isModified());
        }
        controller.reset();  // releases the file
    }
    checkWatch(watch);
}

void TestHostileFiles::backups_data()
{
    addRows(QStringLiteral("backup"));
}

// The backup offered for a damaged project file is accepted and turns out damaged too: the
// project is refused, the open project kept, neither file touched.
void TestHostileFiles::backups()
{
    QFETCH(QString, path);
    const QString project = m_work.filePath(QStringLiteral("damaged.kvn"));
    QFile bytes(path);
    QVERIFY(bytes.open(QIODevice::ReadOnly));
    QVERIFY(TestFixtures::writeBytes(project, QByteArrayLiteral("damaged")));
    QVERIFY(BackupFile::write(SaveLoader::backupPath(project), bytes.readAll()));
    std::unique_ptr<Kelvane> controller = openBase();
    const QJsonObject before = deepCopy(controller->comparableJson());
    Watch watch(path);
    {
        ScriptedPrompt prompt;
        prompt.buttons.enqueue(UserPrompt::Yes);
        controller->openProject(project);
        QVERIFY2(prompt.messages.size() == 2, qPrintable(prompt.messageTexts().join('|')));
        QVERIFY(prompt.messages.at(0).text.contains(QLatin1String("Backup")));
        QVERIFY2(prompt.messages.at(1).text.contains(QStringLiteral("keine gültige Projektdatei")),
                 qPrintable(prompt.messageTexts().join('|')));
        QCOMPARE(controller->saveLoader()->projectFileName(), m_base);
        QVERIFY(controller->comparableJson() == before);
    }
    controller.reset();
    checkWatch(watch);
    BackupFile::remove(SaveLoader::backupPath(project));
}

void TestHostileFiles::updateIndexFiles_data()
{
    addRows(QStringLiteral("latest"));
}

void TestHostileFiles::updateIndexFiles()
{
    QFETCH(QString, path);
    QFETCH(bool, mustBeRejected);
    checkUpdateFolder(path, mustBeRejected, false);
}

void TestHostileFiles::updatePackages_data()
{
    addRows(QStringLiteral("package"));
}

void TestHostileFiles::updatePackages()
{
    QFETCH(QString, path);
    QFETCH(bool, mustBeRejected);
    checkUpdateFolder(path, mustBeRejected, true);
}

// The index fetched from the update server, and with a sound index the package downloaded:
// a damaged index is no update, a damaged package saves no setup file, and no file stays
// outside the folders of the release notes.
void TestHostileFiles::checkUpdateFolder(const QString &path, bool mustBeRejected, bool package)
{
    if (!m_server) {
        m_server = std::make_unique<UpdateTestServer>();
        QVERIFY(m_server->start(QFileInfo(QStringLiteral(KELVANE_HOSTILE_CORPUS "/latest")).path()));
        WebUpdater::instance()->setCurrentVersion(QStringLiteral("V 1.1"));
    }
    WebUpdater *updater = WebUpdater::instance();
    const QString folder = QDir(QStringLiteral(KELVANE_HOSTILE_CORPUS)).relativeFilePath(path);
    const QString target = m_work.filePath(QStringLiteral("setup.exe"));
    Watch watch(path);
    {
        updater->setBaseUrl(m_server->url(QStringLiteral("files"), folder));
        QSignalSpy fetched(updater, &WebUpdater::refreshLatestFinished);
        QVERIFY(updater->refreshLatest(false));
        QVERIFY(fetched.wait(20000));
        const WebUpdateInformation *latest = updater->latestInformation();
        if (!package) {
            QVERIFY2(!mustBeRejected || !latest->isValid(), "a damaged index offers an update");
        } else {
            QVERIFY(latest->isValid());
            QSignalSpy done(updater, &WebUpdater::setupDownloadDone);
            QVERIFY(updater->startSetupDownload(target));
            QVERIFY(done.wait(20000));
            const WebUpdater::SetupResult result = updater->setupResult();
            if (result == WebUpdater::SetupResult::Saved) {
                QVERIFY2(!mustBeRejected, "a damaged package saved a setup file");
                QVERIFY(QFile::remove(target));
            } else {
                QVERIFY(result == WebUpdater::SetupResult::PackageInvalid
                        || result == WebUpdater::SetupResult::HashMismatch
                        || result == WebUpdater::SetupResult::DownloadFailed);
                QVERIFY2(!QFileInfo::exists(target), "a refused package left its setup file");
            }
        }
        // What stays in the update folder belongs to the release notes of the two readings.
        QStringList notesFolders;
        for (const WebUpdateInformation *info : {updater->latestInformation(), updater->setupInformation()}) {
            for (quint32 language = 1; language <= 3; ++language) {
                if (!info->releaseNotesFile(language).isEmpty())
                    notesFolders << QFileInfo(info->releaseNotesFile(language)).absolutePath() + QLatin1Char('/');
            }
        }
        QDirIterator it(UpdateFolder::path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = QFileInfo(it.next()).canonicalFilePath();
            bool known = false;
            for (const QString &notes : notesFolders)
                known = known || file.startsWith(QFileInfo(notes).canonicalFilePath() + QLatin1Char('/'));
            QVERIFY2(known, qPrintable(QStringLiteral("left in the update folder: ") + file));
        }
    }
    checkWatch(watch);
}

void TestHostileFiles::catalogs_data()
{
    addRows(QStringLiteral("catalog"));
}

// Damaged catalogs where the program finds them, then the base project opened: its ranges
// are computed without the catalog values, with no message and the catalogs untouched.
void TestHostileFiles::catalogs()
{
    QFETCH(QString, path);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(QDir().mkpath(folder));
    const QStringList names{QStringLiteral("GeraeteV6Export.db"), QStringLiteral("MotordatenExport.db")};
    for (const QString &name : names) {
        QFile::remove(QDir(folder).filePath(name));
        QVERIFY(QFile::copy(QDir(path).filePath(name), QDir(folder).filePath(name)));
    }
    QCOMPARE(catalogFilePath(names.first()), QDir(folder).filePath(names.first()));
    Watch watch(path);
    // Any message while the base project opens ends the test.
    QVERIFY(openBase()->loadMatrix(1));
    checkWatch(watch);
    for (const QString &name : names)
        QVERIFY(QFile::remove(QDir(folder).filePath(name)));
}

QTEST_MAIN(TestHostileFiles)
#include "tst_hostilefiles.moc"
