// The program's modules: starting the program loads none of them, nor the libraries they
// bring; the first use of each loads it; a module that cannot be loaded is reported.
//
// This test is linked like the program file (core whole, symbols exported) and links no
// module, so it loads the module files built beside the program, as the program does. The
// modules stay loaded once loaded, so the cases run in this order: modules that cannot be
// loaded, the start-up, then the first use of each.

#include "app/kelvaneui.h"
#include "app/mainwindow.h"
#include "app/menubarui.h"
#include "app/startup.h"
#include "opengltest.h"
#include "platform/programmodule.h"
#include "project/kelvane.h"
#include "scriptedprompt.h"
#include "testfixtures.h"
#include "widgets/picturesource.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

// The files mapped into this process, by name.
QStringList mappedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList files;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QString name = QString::fromLocal8Bit(line.mid(line.lastIndexOf('/') + 1));
        if (!files.contains(name))
            files.append(name);
    }
    return files;
}

bool isMapped(const QString &prefix)
{
    const QStringList files = mappedFiles();
    return std::any_of(files.cbegin(), files.cend(), [&](const QString &f) { return f.startsWith(prefix); });
}

// What each module brings: the module file and the libraries only it needs.
const QStringList kViewer3D{QStringLiteral("kelvane-viewer3d.so"), QStringLiteral("libQt6DataVisualization.so"),
                            QStringLiteral("libQt6Quick.so"), QStringLiteral("libQt6Qml.so")};
const QStringList kHelp{QStringLiteral("kelvane-help.so"), QStringLiteral("libQt6Help.so")};
const QStringList kWebUpdate{QStringLiteral("kelvane-webupdate.so"), QStringLiteral("libqt6keychain.so"),
                             QStringLiteral("libcrypto.so")};
// Brought by the web update and by the 3D view's QML chain.
const QStringList kNetwork{QStringLiteral("libQt6Network.so")};
// Qt's image format plugins, which Qt loads, all of them, to learn the format of a picture
// read without one; the program's own pictures are PNG and need none.
const QStringList kImagePlugins{QStringLiteral("libqgif.so"), QStringLiteral("libqico.so"),
                                QStringLiteral("libqjpeg.so"), QStringLiteral("libqsvg.so")};

QStringList mappedOf(const QStringList &prefixes)
{
    QStringList mapped;
    for (const QString &prefix : prefixes) {
        if (isMapped(prefix))
            mapped.append(prefix);
    }
    return mapped;
}

// The program started as by a user, its window shown and painted, with one load matrix in
// the first slot so that the 3D tab can be shown.
class RunningProgram
{
public:
    explicit RunningProgram(const QString &matrixFile)
    {
        CommandLine commandLine;
        commandLine.parse({QStringLiteral("Kelvane"), QStringLiteral("-f"), matrixFile});
        prompt.titles.enqueue({true, QStringLiteral("Axis"), QString()});
        startup = std::make_unique<Startup>(commandLine);
        QSignalSpy started(startup.get(), &Startup::started);
        startup->begin();
        ok = started.wait(Startup::kSplashMilliseconds * 10)
             && QTest::qWaitForWindowExposed(startup->mainWindow())
             && startup->controller()->hasLoadMatrix();
        QCoreApplication::processEvents();
    }

    KelvaneUI *ui() const { return startup->ui(); }
    QWidget *showViewerTab() const
    {
        ui()->tabWidget()->setCurrentIndex(KelvaneUI::ViewerTab);
        QCoreApplication::processEvents();
        return ui()->page(KelvaneUI::ViewerTab);
    }
    void pressF1() const
    {
        startup->mainWindow()->activateWindow();
        QTest::keyClick(startup->mainWindow(), Qt::Key_F1);
    }
    // The update dialog from the menu, closed once it shows.
    void openUpdateDialog() const
    {
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        closer.start(50);
        ui()->menuBar()->showWebUpdateUI();
    }

    ScriptedPrompt prompt;
    std::unique_ptr<Startup> startup;
    bool ok = false;
};

} // namespace

class TestModules : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void unloadableModulesAreReported_data();
    void unloadableModulesAreReported();
    void startupLoadsNoModule();
    void firstUseLoadsEachModule();

private:
    QTemporaryDir m_dir;
    QString m_matrixFile;
};

void TestModules::initTestCase()
{
    QApplication::setApplicationName(QStringLiteral("Kelvane"));
    m_matrixFile = m_dir.filePath(QStringLiteral("axis.json"));
    QVERIFY(TestFixtures::writeJson(m_matrixFile, TestFixtures::loadMatrix()));
}

void TestModules::unloadableModulesAreReported_data()
{
    QTest::addColumn<QByteArray>("content");  // of every module file; empty: no files
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("damaged") << QByteArray("\x7f" "ELF cut short", 13);
}

void TestModules::unloadableModulesAreReported()
{
    QFETCH(QByteArray, content);
    QTemporaryDir folder;
    if (!content.isEmpty()) {
        for (const char *name : {"viewer3d", "help", "webupdate"})
            QVERIFY(TestFixtures::writeBytes(folder.filePath(QStringLiteral("kelvane-%1.so").arg(name)), content));
    }
    ProgramModule::setFolder(folder.path());
    {
        RunningProgram program(m_matrixFile);
        QVERIFY(program.ok);

        // The 3D tab says so in place of the graph.
        QWidget *page = program.showViewerTab();
        auto *notice = page->findChild<QLabel *>(QStringLiteral("moduleNotice"));
        QVERIFY(notice);
        QVERIFY(notice->text().startsWith(QStringLiteral("Die 3D-Ansicht kann nicht geladen werden")));
        QVERIFY(notice->text().contains(QStringLiteral("kelvane-viewer3d.so")));
        QVERIFY(!program.ui()->currentPicture());

        // F1 and the update dialog tell the user.
        program.pressF1();
        program.openUpdateDialog();
        const QStringList texts = program.prompt.messageTexts();
        QCOMPARE(texts.size(), 2);
        QVERIFY(texts.at(0).startsWith(QStringLiteral("Die Online-Hilfe kann nicht geladen werden")));
        QVERIFY(texts.at(0).contains(QStringLiteral("kelvane-help.so")));
        QVERIFY(texts.at(1).startsWith(QStringLiteral("Die Suche nach Aktualisierungen kann nicht geladen werden")));
        QVERIFY(texts.at(1).contains(QStringLiteral("kelvane-webupdate.so")));
    }
    // The package mode fails with its status.
    QCOMPARE(runSetupPackageMode(m_dir.filePath(QStringLiteral("package.cfg"))), 1);
    QCOMPARE(mappedOf(kViewer3D + kHelp + kWebUpdate + kNetwork), QStringList());
    ProgramModule::setFolder(QStringLiteral(KELVANE_MODULE_DIR));
}

void TestModules::startupLoadsNoModule()
{
    RunningProgram program(m_matrixFile);
    QVERIFY(program.ok);
    QCOMPARE(mappedOf(kViewer3D + kHelp + kWebUpdate + kNetwork), QStringList());
    // The window icon and the menu bar's icons are there all the same.
    QVERIFY(!QApplication::windowIcon().pixmap(32).isNull());
    QCOMPARE(mappedOf(kImagePlugins), QStringList());
}

void TestModules::firstUseLoadsEachModule()
{
    RunningProgram program(m_matrixFile);
    QVERIFY(program.ok);

    QWidget *page = program.showViewerTab();
    QCOMPARE(page->metaObject()->className(), "LoadMatrixViewerUI");
    QCOMPARE(mappedOf(kViewer3D), kViewer3D);
    QCOMPARE(mappedOf(kHelp + kWebUpdate), QStringList());

    // The help module runs: it finds no help folder beside this test and says so.
    program.pressF1();
    QCOMPARE(mappedOf(kHelp), kHelp);
    QCOMPARE(program.prompt.messages.size(), 1);
    QVERIFY(program.prompt.messages.at(0).text.startsWith(QStringLiteral("Die Online-Hilfe wurde im Verzeichnis")));
    QCOMPARE(mappedOf(kWebUpdate), QStringList());

    program.openUpdateDialog();
    QCOMPARE(mappedOf(kWebUpdate), kWebUpdate);
    QCOMPARE(program.prompt.messages.size(), 1);
}

KELVANE_OPENGL_TEST_MAIN(TestModules)
#include "tst_modules.moc"
