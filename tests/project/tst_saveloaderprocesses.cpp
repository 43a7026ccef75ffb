#include "platform/backupfile.h"
#include "platform/projectfilelock.h"
#include "project/projectdocument.h"
#include "project/saveloader.h"
#include "scriptedprompt.h"
#include "testfixtures.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

namespace {

QJsonObject titled(const QString &title)
{
    return QJsonObject{{"id", "KelvaneProject"},
                       {"m_pLmJson", QJsonArray()},
                       {"m_pTitleDescription", QJsonObject{{"m_pTitle", title}}}};
}

QString titleOf(const QJsonObject &project)
{
    return project.value("m_pTitleDescription").toObject().value("m_pTitle").toString();
}

int generationOf(const QJsonObject &project)
{
    const QString title = titleOf(project);
    return title.startsWith("gen ") ? title.mid(4).toInt() : -1;
}

// The generation of the project file as it is on disk, or -1 when it is no valid project.
int generationOnDisk(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QJsonObject project = ProjectDocument::decode(file.readAll(), path);
    return ProjectDocument::isProject(project) ? generationOf(project) : -1;
}

bool readLine(QProcess &process, QByteArray &line, int timeoutMs = 30000)
{
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(timeoutMs))
            return false;
    }
    line = process.readLine().trimmed();
    return true;
}

} // namespace

// Storage seen from more than one process: the exclusive lock between two instances, and
// saves cut short by SIGKILL.
class TestSaveLoaderProcesses : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void secondProcessGetsInUse()
    {
        const QString path = m_dir.filePath("shared.kvn");
        QVERIFY(TestFixtures::saveProjectAs(path, titled("before")));

        QProcess first;
        first.start(QStringLiteral(KELVANE_STORAGE_HELPER), {"hold", path});
        QByteArray line;
        QVERIFY(readLine(first, line));
        QCOMPARE(line, QByteArray("locked"));

        // This process is the second instance: opening and saving over it are refused.
        ScriptedPrompt prompt;
        SaveLoader second;
        std::unique_ptr<ProjectFileLock> lock;
        QJsonObject object;
        for (int attempt = 0; attempt < 3; ++attempt)
            QCOMPARE(second.openProjectFile(path, lock, object), SaveLoader::InUseElsewhere);
        QVERIFY(!lock);
        prompt.files.enqueue(path);
        QVERIFY(!second.saveAs(titled("intruder")));
        QCOMPARE(prompt.messages.size(), 1);
        QVERIFY(prompt.messages[0].text.contains("bereits in einer anderen Instanz"));

        // The first instance is unaffected: it still saves.
        first.write("save\n");
        QVERIFY(readLine(first, line));
        QCOMPARE(line, QByteArray("saved 1"));
        first.closeWriteChannel();
        QVERIFY(first.waitForFinished(30000));
        QCOMPARE(first.exitCode(), 0);

        // Released with the process: now it opens, with the first instance's content.
        QCOMPARE(second.openProjectFile(path, lock, object), SaveLoader::Success);
        QCOMPARE(titleOf(object), QString("helper"));
    }

    // A process saving a ten-slot project is killed at random moments. After every kill the
    // file on disk is a valid project with the old or the new content, or it is torn and the
    // backup on disk holds the content from before; the next opening gives exactly that
    // content, offering the backup only for a torn file. Any other state is a lost project. The moments are file steps, not times: the
    // child stops before a chosen step (any chunk of the backup or the project, the
    // truncation, a flush) and is killed there, so the outcome does not depend on how busy
    // the machine is.
    void killedWhileSaving()
    {
        const QString path = m_dir.filePath("churn.kvn");
        const QString matrices = QStringLiteral(KELVANE_SAMPLE_FIXTURES "/ten-slots.json");
        QVERIFY(QFile::exists(matrices));
        QVERIFY(TestFixtures::saveProjectAs(path, titled("gen 0")));
        const QString backup = SaveLoader::backupPath(path);

        // How many steps one save takes, measured on a copy.
        qint64 stepsPerSave = 0;
        {
            const QString scratch = m_dir.filePath("scratch.kvn");
            QVERIFY(TestFixtures::saveProjectAs(scratch, titled("gen 0")));
            QProcess probe;
            probe.start(QStringLiteral(KELVANE_STORAGE_HELPER), {"steps", scratch, matrices});
            QByteArray line;
            QVERIFY2(readLine(probe, line), qPrintable(probe.readAllStandardError()));
            QVERIFY2(line.startsWith("steps "), line.constData());
            stepsPerSave = line.mid(6).toLongLong();
            QVERIFY(probe.waitForFinished(30000));
            QVERIFY(stepsPerSave > 10);
        }

        QRandomGenerator random(20240917); // fixed seed: the same kill moments every run
        const int kills = 50;
        int intact = 0, intactWithStaleBackup = 0, recovered = 0, lost = 0, advanced = 0, unchanged = 0;
        int lastGeneration = 0;
        for (int k = 0; k < kills; ++k) {
            // Mostly inside the first save, sometimes after one or two completed saves.
            const qint64 stop = 1 + qint64(random.bounded(quint32(stepsPerSave * 5 / 2)));
            QProcess child;
            child.start(QStringLiteral(KELVANE_STORAGE_HELPER), {"churn", path, matrices, QString::number(stop)});
            QByteArray line;
            QVERIFY2(readLine(child, line), qPrintable(child.readAllStandardError()));
            QVERIFY2(line.startsWith("ready "), line.constData());
            const int before = line.mid(6).toInt();
            QCOMPARE(before, lastGeneration);
            QVERIFY2(readLine(child, line), qPrintable(child.readAllStandardError()));
            QCOMPARE(line, QByteArray("stopped"));
            QVERIFY(::kill(pid_t(child.processId()), SIGKILL) == 0);
            QVERIFY(child.waitForFinished(30000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);

            // What the kill left, read from the disk: the file's generation (-1 when it is
            // torn) and the backup's (-1 when there is none or it is torn).
            const int inFile = generationOnDisk(path);
            const bool backupLeft = BackupFile::exists(backup);
            QByteArray backupBytes;
            const int inBackup = backupLeft && BackupFile::read(backup, backupBytes)
                                     ? generationOf(ProjectDocument::decode(backupBytes, backup))
                                     : -1;
            int expected = -1; // what the next opening must give
            if (inFile >= before && !backupLeft) {
                ++intact;
                expected = inFile;
            } else if (inFile >= before) {
                ++intactWithStaleBackup;
                expected = inFile;
            } else if (inFile < 0 && inBackup >= before) {
                ++recovered;
                expected = inBackup;
            } else {
                ++lost;
                qWarning("kill %d at step %lld lost the project: file generation %d, backup %d, before %d", k, stop,
                         inFile, inBackup, before);
                break; // nothing left to open
            }

            ScriptedPrompt prompt;
            prompt.buttons.enqueue(UserPrompt::Yes);
            SaveLoader loader;
            std::unique_ptr<ProjectFileLock> lock;
            QJsonObject object;
            QCOMPARE(loader.openProjectFile(path, lock, object), SaveLoader::Success);
            lock.reset();
            const int after = generationOf(object);
            QCOMPARE(after, expected);
            // Only a torn file offers the backup; taking it writes it back and removes it.
            QCOMPARE(prompt.messages.size(), inFile < 0 ? 1 : 0);
            if (inFile < 0) {
                QCOMPARE(generationOnDisk(path), inBackup);
                QVERIFY(!BackupFile::exists(backup));
            }
            after > before ? ++advanced : ++unchanged;
            lastGeneration = after;
        }
        qInfo("%d kills while saving (%lld file steps a save): %d intact, %d intact with a stale backup, "
              "%d recovered from the backup, %d lost; %d with newer content, %d with the content from before; "
              "generation %d reached",
              kills, stepsPerSave, intact, intactWithStaleBackup, recovered, lost, advanced, unchanged,
              lastGeneration);
        QCOMPARE(lost, 0);
        // The moments reach every phase: torn files that need the backup, and kills after a
        // completed save.
        QVERIFY(recovered > 0);
        QVERIFY(advanced > 0);
    }
};

QTEST_MAIN(TestSaveLoaderProcesses)
#include "tst_saveloaderprocesses.moc"
