// The help engine side of the help system and the embedded help browser, on two small
// collections built from tests/help/pages (KVNExt1 German, KVNExt2 English).
#include "help/helpbrowser.h"
#include "help/helpsystem.h"
#include "help/helpwidget.h"
#include "logcapture.h"
#include "testfixtures.h"

#include <QDesktopServices>
#include <QFile>
#include <QHelpEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(KELVANE_HELP_FIXTURE_DIR "/") + name;
}

// Catches the links the browser hands to the desktop, so no web browser is started.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Collects over the whole run, because the catcher is a member of the test class. A test that
    // compares the list has to consider what earlier tests left in it.
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

// A stand-in viewer: records its arguments and start, then copies its input to a file.
QString writeStandInViewer(const QTemporaryDir &dir, const QByteArray &body = "exec cat >> \"$dir/input.txt\"\n")
{
    // Script and records share the temporary directory, so each test sees the traces of its own
    // viewer alone.
    const QString path = dir.filePath(QStringLiteral("VantorHelp"));
    QFile file(path);
    // An empty path tells the caller that the script could not be written.
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    // The script finds its directory through $0 and writes one argument per line. Each start
    // appends a line with its process ID, so the number of lines in starts.txt is the number of
    // starts.
    file.write("#!/bin/sh\ndir=$(dirname \"$0\")\nprintf '%s\\n' \"$@\" > \"$dir/args.txt\"\n"
               "echo $$ >> \"$dir/starts.txt\"\n");
    // The default body uses exec, so cat takes over the shell's process. The process ID stays the
    // same, and a terminate request reaches cat directly instead of a shell waiting for it.
    file.write(body);
    // Closing writes out the buffered text, and Linux can refuse to run a file that is still open
    // for writing.
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Gives an empty array for a file that cannot be opened, so a test can poll for a file the viewer
// has yet to write.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Relies on /proc and so on Linux. A process that has ended but was not yet collected by its
// parent still has an entry there, with a state such as "4711 (cat) Z 1"; it counts as dead.
bool processAlive(qint64 pid)
{
    return pid > 0 && QFile::exists(QStringLiteral("/proc/%1").arg(pid))
           && !readAll(QStringLiteral("/proc/%1/stat").arg(pid)).contains(") Z ");
}

} // namespace

class TestHelpSystem : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this slot once before all tests and cleanupTestCase() once after them.
    void initTestCase();
    void cleanupTestCase();

    void opensCollectionAndFindsDocuments();
    void unknownIdsAndKeywordsGiveEmptyAddresses();
    void badCollectionsLeaveNoUsableEngine_data();
    void badCollectionsLeaveNoUsableEngine();
    void switchingTheCollectionRefreshesViews();
    void switchingWithoutEngineOnlyStoresThePath();
    void requestsDuringTheIndexWaitAreDeferred();
    void destroyedDuringTheIndexWait();

    void startingTheViewerNeedsTheCollection();
    void viewerGetsArgumentsAndCommands();
    void missingViewerProgramIsReported();
    void viewerIgnoringTerminateIsKilled();
    void destroyingTheSystemEndsTheViewer();

    void widgetShowsPagesOfIdentifiers();
    void widgetWithoutDocumentSaysSo_data();
    void widgetWithoutDocumentSaysSo();
    void widgetShowsHtmlAndKeepsItOnRefresh();
    void browserFetchesOnlyHelpContent();
    void browserHandsWebLinksToTheDesktop();
    void widgetHistory();

private:
    // A member rather than a local, because the handlers registered in initTestCase() point to it
    // for the whole run.
    UrlCatcher m_catcher;
};

void TestHelpSystem::initTestCase()
{
    // If a check fails here, Qt Test runs none of the tests, so absent fixtures give one clear
    // message instead of a failure in each test.
    QVERIFY(QFile::exists(fixture(QStringLiteral("KVNExt1.qhc"))));
    QVERIFY(QFile::exists(fixture(QStringLiteral("KVNExt2.qhc"))));
    // The file scheme is included so that a local file handed to the desktop would be recorded
    // too; browserFetchesOnlyHelpContent() depends on that.
    for (const char *scheme : {"http", "https", "mailto", "file"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_catcher, "open");
}

void TestHelpSystem::cleanupTestCase()
{
    // This list has to match the one in initTestCase(), or a scheme stays bound to the catcher.
    for (const char *scheme : {"http", "https", "mailto", "file"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void TestHelpSystem::opensCollectionAndFindsDocuments()
{
    HelpSystem system;
    // The engine comes into being with the first openCollection(); until then callers get a null
    // pointer.
    QVERIFY(!system.helpEngine());
    QVERIFY(system.openCollection(fixture(QStringLiteral("KVNExt1.qhc"))));
    QVERIFY(system.isReady());
    QVERIFY(system.helpEngine());
    // Reading help must not change the collection file.
    QVERIFY(system.helpEngine()->isReadOnly());
    QCOMPARE(system.collectionFile(), fixture(QStringLiteral("KVNExt1.qhc")));

    const QUrl start = system.documentForId(QStringLiteral("Kelvane"));
    QCOMPARE(start.scheme(), QStringLiteral("qthelp"));
    QVERIFY(start.path().endsWith(QStringLiteral("/start.html")));
    QVERIFY(system.documentForId(QStringLiteral("ProjectViewTab")).path().endsWith(QStringLiteral("/projekt.html")));
    // Keywords and identifiers are separate lookups, and here both have to end at the same page.
    QCOMPARE(system.documentForKeyword(QStringLiteral("Beschreibung")),
             system.documentForId(QStringLiteral("ProjectViewTab")));
    QVERIFY(system.fileData(start).contains("Deutsche Startseite"));
}

void TestHelpSystem::unknownIdsAndKeywordsGiveEmptyAddresses()
{
    HelpSystem system;
    {
        // The inner block ends this capture before the collection is opened, so the next one
        // starts with an empty log.
        LogCapture log;
        QVERIFY(system.documentForId(QStringLiteral("Kelvane")).isEmpty());
        QVERIFY(log.contains(QStringLiteral("No Help-Engine defined")));
    }
    QVERIFY(system.openCollection(fixture(QStringLiteral("KVNExt1.qhc"))));
    LogCapture log;
    QVERIFY(system.documentForId(QStringLiteral("NoSuchTab")).isEmpty());
    QVERIFY(log.contains(QStringLiteral("ID: \"NoSuchTab\" not found!")));
    // Without clearing, the message about NoSuchTab would still be there and break the check that
    // an empty identifier logs nothing.
    log.clear();
    // An empty identifier means that no help was asked for: the answer is an empty address, but no
    // complaint goes to the log.
    QVERIFY(system.documentForId(QString()).isEmpty());
    QVERIFY(!log.contains(QStringLiteral("not found!")));
    QVERIFY(system.documentForKeyword(QStringLiteral("Nichts")).isEmpty());
    QVERIFY(log.contains(QStringLiteral("Keyword \"Nichts\" not found!")));
    // Identifiers are compared exactly.
    QVERIFY(system.documentForId(QStringLiteral("kelvane")).isEmpty());
}

void TestHelpSystem::badCollectionsLeaveNoUsableEngine_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing file") << QStringLiteral("missing");
    QTest::newRow("not a database") << QStringLiteral("garbage");
    QTest::newRow("empty file") << QStringLiteral("empty");
    // This collection file is itself intact but refers to a content file that does not lie beside
    // it.
    QTest::newRow("content missing") << QStringLiteral("no content");
}

void TestHelpSystem::badCollectionsLeaveNoUsableEngine()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    // For the row "missing" none of the branches below creates this file.
    const QString path = dir.filePath(QStringLiteral("KVNExt1.qhc"));
    // 27 bytes repeated 100 times give 2700 bytes of plain text, which is no SQLite database. The
    // copy is kept to compare the file with afterwards.
    const QByteArray garbage = QByteArray("this is no help collection\n").repeated(100);
    if (kind == QLatin1String("garbage"))
        QVERIFY(TestFixtures::writeBytes(path, garbage));
    else if (kind == QLatin1String("empty"))
        QVERIFY(TestFixtures::writeBytes(path, QByteArray()));
    else if (kind == QLatin1String("no content"))
        QVERIFY(QFile::copy(fixture(QStringLiteral("KVNExt1.qhc")), path));  // without its .qch

    HelpSystem system;
    LogCapture log;
    const bool opened = system.openCollection(path);
    // With just the content absent, the engine may or may not accept the collection, so this row
    // is held to the page check further down alone.
    if (kind != QLatin1String("no content")) {
        QVERIFY(!opened);
        QVERIFY(!system.isReady());
        QVERIFY(log.contains(QStringLiteral("Error while setting up help-data:")));
        QVERIFY(log.contains(QStringLiteral("Collection file closed")));
        QVERIFY(system.documentForId(QStringLiteral("Kelvane")).isEmpty());
    }
    // No page can be read, whatever the engine makes of the collection.
    HelpWidget widget;
    widget.setHelpSystem(&system);
    widget.showId(QStringLiteral("Kelvane"));
    QVERIFY(!widget.browser()->toPlainText().contains(QStringLiteral("Deutsche Startseite")));
    // The file is read, never written.
    if (kind == QLatin1String("garbage")) {
        // Compares every byte, so neither a repair attempt nor an added database header would go
        // unnoticed.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), garbage);
    }
    // SQLite can create a database that does not exist when opening it, so the failed attempt must
    // not leave a new file behind.
    if (kind == QLatin1String("missing"))
        QVERIFY(!QFile::exists(path));
}

void TestHelpSystem::switchingTheCollectionRefreshesViews()
{
    HelpSystem system;
    QVERIFY(system.openCollection(fixture(QStringLiteral("KVNExt1.qhc"))));
    HelpWidget widget;
    widget.setHelpSystem(&system);
    QVERIFY(widget.showId(QStringLiteral("ProjectViewTab")));
    QVERIFY(widget.browser()->toPlainText().contains(QStringLiteral("Deutsche Projektseite")));

    // Attached after the first opening, so the count covers the switch alone.
    QSignalSpy update(&system, &HelpSystem::updateRequested);
    // Kept for the comparison below: switching must reuse the engine, so that pointers handed out
    // earlier by helpEngine() stay valid.
    QHelpEngine *engine = system.helpEngine();
    QVERIFY(system.setCollectionFile(fixture(QStringLiteral("KVNExt2.qhc"))));
    QCOMPARE(update.count(), 1);
    QCOMPARE(system.helpEngine(), engine);  // the same engine, another collection
    QVERIFY(system.documentForId(QStringLiteral("ProjectViewTab")).path().endsWith(QStringLiteral("/project.html")));
    // showId() is not called again. On the update the widget looks its identifier up once more,
    // and ProjectViewTab now leads to project.html instead of projekt.html.
    QVERIFY(widget.browser()->toPlainText().contains(QStringLiteral("English project page")));
    QCOMPARE(widget.currentId(), QStringLiteral("ProjectViewTab"));
}

void TestHelpSystem::switchingWithoutEngineOnlyStoresThePath()
{
    HelpSystem system;
    QSignalSpy update(&system, &HelpSystem::updateRequested);
    // The false return means that nothing was opened. The path is kept all the same, and
    // startViewer() checks that path.
    QVERIFY(!system.setCollectionFile(fixture(QStringLiteral("KVNExt2.qhc"))));
    QCOMPARE(system.collectionFile(), fixture(QStringLiteral("KVNExt2.qhc")));
    QVERIFY(!system.helpEngine());
    QCOMPARE(update.count(), 0);
}

void TestHelpSystem::requestsDuringTheIndexWaitAreDeferred()
{
    // Something that runs during the wait (a key press, a finished download) asks for
    // another collection and for the viewer; the engine being waited on must survive.
    HelpSystem system;
    QSignalSpy update(&system, &HelpSystem::updateRequested);
    bool ranDuringWait = false;
    // The three flags start as true, the opposite of what is expected, so a callback that never
    // ran could not pass for three refusals.
    bool nestedOpen = true;
    bool nestedStart = true;
    bool nestedClose = true;
    // openCollection() runs an event loop while the index is built, and a timer of zero fires in
    // that loop. Every call in the callback therefore enters the system a second time, while the
    // outer call is still on the stack.
    QTimer::singleShot(0, &system, [&] {
        // Records whether the callback really ran during the wait; the checks below mean something
        // only in that case.
        ranDuringWait = system.isBusy();
        nestedOpen = system.openCollection(fixture(QStringLiteral("KVNExt2.qhc")));
        nestedStart = system.startViewer();
        nestedClose = system.closeViewer();
        system.documentForId(QStringLiteral("Kelvane"));  // answers, even if empty
    });
    LogCapture log;
    const bool opened = system.openCollection(fixture(QStringLiteral("KVNExt1.qhc")));
    // How long the index takes is up to the engine, so a wait that ended too early skips the test
    // rather than failing it.
    if (!ranDuringWait)
        QSKIP("the index was built before the event loop ran");
    QVERIFY(!nestedOpen);
    // While busy, the system refuses to start the viewer as well as to close it. Just the
    // collection request is remembered for later.
    QVERIFY(!nestedStart);
    QVERIFY(!nestedClose);
    QVERIFY(log.contains(QStringLiteral("Help system busy, collection request deferred:")));
    // The outer call reports its own success, although another collection is in place by the time
    // it returns.
    QVERIFY(opened);
    QVERIFY(!system.isBusy());
    // The deferred request was carried out last and announced.
    QCOMPARE(system.collectionFile(), fixture(QStringLiteral("KVNExt2.qhc")));
    QVERIFY(system.documentForId(QStringLiteral("ProjectViewTab")).path().endsWith(QStringLiteral("/project.html")));
    // One signal for both openings together: the views are told once, after the final collection
    // is in place.
    QCOMPARE(update.count(), 1);
}

void TestHelpSystem::destroyedDuringTheIndexWait()
{
    auto *system = new HelpSystem;
    bool deleted = false;
    // The timer is tied to the application and not to the help system, since its callback deletes
    // that very object.
    QTimer::singleShot(0, qApp, [&] {
        // Deletes the object only while openCollection() is waiting; otherwise the flag stays
        // false and the code below frees it.
        if (system->isBusy()) {
            delete system;
            deleted = true;
        }
    });
    const bool opened = system->openCollection(fixture(QStringLiteral("KVNExt1.qhc")));
    if (!deleted) {
        // Frees the object on the path where the callback did not, so it is deleted exactly once
        // either way.
        delete system;
        QSKIP("the index was built before the event loop ran");
    }
    // The call was still on the stack when its object went away. It has to notice this after the
    // wait and return false without touching a member again.
    QVERIFY(!opened);
}

void TestHelpSystem::startingTheViewerNeedsTheCollection()
{
    QTemporaryDir dir;
    HelpSystem system;
    system.setViewerPath(writeStandInViewer(dir));
    // Stores the path without opening anything, and there is no file at that place.
    system.setCollectionFile(dir.filePath(QStringLiteral("KVNExt1.qhc")));
    LogCapture log;
    QVERIFY(!system.startViewer());
    QVERIFY(log.contains(QStringLiteral("doesn't exist.")));
    QVERIFY(!system.isViewerRunning());
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("starts.txt"))));
}

void TestHelpSystem::viewerGetsArgumentsAndCommands()
{
    QTemporaryDir dir;
    HelpSystem system;
    // The default is relative, so it depends on the working directory of the program.
    QCOMPARE(system.viewerPath(), QStringLiteral("./help/VantorHelp"));
    system.setViewerPath(writeStandInViewer(dir));
    QVERIFY(system.openCollection(fixture(QStringLiteral("KVNExt1.qhc"))));
    QVERIFY(!system.showInViewer(QStringLiteral("Kelvane")));  // not started yet
    QVERIFY(system.startViewer());
    // Remembered now, because the ID is needed for the check after the viewer has been closed.
    const qint64 pid = system.viewerProcessId();
    QVERIFY(pid > 0);
    QTRY_VERIFY(QFile::exists(dir.filePath(QStringLiteral("args.txt"))));
    // The shell creates args.txt before printf fills it, so the content is polled and not just the
    // file's existence. The expected arguments are the option, the absolute path of the collection
    // and the switch for remote control.
    QTRY_COMPARE(readAll(dir.filePath(QStringLiteral("args.txt"))),
                 "-collectionFile\n" + QFileInfo(fixture(QStringLiteral("KVNExt1.qhc"))).absoluteFilePath().toUtf8()
                     + "\n-enableRemoteControl\n");

    QVERIFY(system.showInViewer(QStringLiteral("ProjectViewTab")));
    QVERIFY(system.startViewer());  // runs already: not started again
    QVERIFY(system.showInViewer(QStringLiteral("Kelvane")));
    // An unknown identifier is refused before anything is sent, so it leaves no line in the input.
    QVERIFY(!system.showInViewer(QStringLiteral("NoSuchTab")));
    // A command is one line ended by a semicolon. The full comparison shows that both commands
    // arrive in order, and that the refused requests, one before the start and one for NoSuchTab,
    // sent nothing.
    const QByteArray expected = "setSource qthelp://test.de/doc/projekt.html;\n"
                                "setSource qthelp://test.de/doc/start.html;\n";
    QTRY_COMPARE(readAll(dir.filePath(QStringLiteral("input.txt"))), expected);
    // One line in starts.txt: the second startViewer() used the running process.
    QCOMPARE(readAll(dir.filePath(QStringLiteral("starts.txt"))).count('\n'), 1);

    QVERIFY(system.closeViewer());
    QVERIFY(!system.isViewerRunning());
    // Checked without polling, so closeViewer() must not return before the process is gone.
    QVERIFY(!processAlive(pid));
    QVERIFY(system.closeViewer());  // nothing left to close
}

void TestHelpSystem::missingViewerProgramIsReported()
{
    QTemporaryDir dir;
    HelpSystem system;
    // The directory exists but the program in it does not, so the start itself fails and not the
    // check of the collection.
    system.setViewerPath(dir.filePath(QStringLiteral("VantorHelp")));
    QVERIFY(system.openCollection(fixture(QStringLiteral("KVNExt1.qhc"))));
    LogCapture log;
    QVERIFY(!system.startViewer());
    QVERIFY(log.contains(QStringLiteral("Help viewer could not be started:")));
    QVERIFY(!system.showInViewer(QStringLiteral("Kelvane")));
}

void TestHelpSystem::viewerIgnoringTerminateIsKilled()
{
    QTemporaryDir dir;
    HelpSystem system;
    // The script ignores SIGTERM, then creates the marker file, then loops. The order matters:
    // once the marker exists, the trap is in force.
    system.setViewerPath(writeStandInViewer(dir, "trap '' TERM\ntouch \"$dir/trapped\"\nwhile :; do sleep 0.2; done\n"));
    QVERIFY(system.openCollection(fixture(QStringLiteral("KVNExt1.qhc"))));
    QVERIFY(system.startViewer());
    const qint64 pid = system.viewerProcessId();
    // Closing before the trap is set would end the shell with the plain terminate request, and the
    // forced kill would not be reached.
    QTRY_VERIFY(QFile::exists(dir.filePath(QStringLiteral("trapped"))));
    LogCapture log;
    QVERIFY(system.closeViewer());
    QVERIFY(log.contains(QStringLiteral("Help viewer did not end, killing it:")));
    // SIGKILL cannot be trapped, so the process has to be gone now.
    QVERIFY(!processAlive(pid));
}

void TestHelpSystem::destroyingTheSystemEndsTheViewer()
{
    QTemporaryDir dir;
    // Lives outside the block, as the ID is needed after the help system is destroyed.
    qint64 pid = 0;
    {
        HelpSystem system;
        system.setViewerPath(writeStandInViewer(dir));
        QVERIFY(system.openCollection(fixture(QStringLiteral("KVNExt1.qhc"))));
        QVERIFY(system.startViewer());
        // The viewer is deliberately left running, so ending it is up to the destructor at the end
        // of the block, which has to wait for the process.
        pid = system.viewerProcessId();
    }
    QVERIFY(!processAlive(pid));
}

void TestHelpSystem::widgetShowsPagesOfIdentifiers()
{
    HelpSystem system;
    QVERIFY(system.openCollection(fixture(QStringLiteral("KVNExt1.qhc"))));
    HelpWidget widget;
    widget.setHelpSystem(&system);
    QCOMPARE(widget.helpSystem(), &system);
    QVERIFY(widget.showId(QStringLiteral("Kelvane")));
    QCOMPARE(widget.displayMode(), HelpWidget::DisplayMode::HelpId);
    QCOMPARE(widget.source(), system.documentForId(QStringLiteral("Kelvane")));
    QVERIFY(widget.browser()->toPlainText().contains(QStringLiteral("Deutsche Startseite")));
    // Images and the style sheet come from the collection.
    const QVariant image = widget.browser()->loadResource(QTextDocument::ImageResource, widget.source().resolved(QUrl(QStringLiteral("images/square.png"))));
    // A PNG file starts with the byte 0x89 and the letters PNG. The hex escape ends at the P,
    // which is no hex digit.
    QVERIFY(image.toByteArray().startsWith("\x89PNG"));
    // Page references are relative, so they are resolved against the page's address first, as a
    // link inside it would be.
    const QVariant css = widget.browser()->loadResource(QTextDocument::StyleSheetResource, widget.source().resolved(QUrl(QStringLiteral("style.css"))));
    QVERIFY(css.toByteArray().contains("#204a87"));
}

void TestHelpSystem::widgetWithoutDocumentSaysSo_data()
{
    QTest::addColumn<bool>("bound");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("text");
    QTest::newRow("unknown id") << true << QStringLiteral("NoSuchTab") << QStringLiteral("No help for ID NoSuchTab");
    QTest::newRow("no system") << false << QStringLiteral("Kelvane") << QStringLiteral("No help for ID Kelvane");
    // An empty identifier clears the view and shows no message, in line with the lookup that does
    // not log it.
    QTest::newRow("empty id") << true << QString() << QString();
    // The identifier goes into a text shown as HTML and has to be escaped; otherwise x would
    // appear in bold without its tags.
    QTest::newRow("markup shown as text") << true << QStringLiteral("<b>x</b>") << QStringLiteral("No help for ID <b>x</b>");
}

void TestHelpSystem::widgetWithoutDocumentSaysSo()
{
    QFETCH(bool, bound);
    QFETCH(QString, id);
    QFETCH(QString, text);
    HelpSystem system;
    QVERIFY(system.openCollection(fixture(QStringLiteral("KVNExt1.qhc"))));
    HelpWidget widget;
    if (bound)
        widget.setHelpSystem(&system);
    // Fills the view first, so the comparison below also proves that showId() replaced the old
    // content. The row with an empty identifier would otherwise pass without any clearing.
    widget.showHtml(QStringLiteral("<p>before</p>"));
    QVERIFY(!widget.showId(id));
    QCOMPARE(widget.browser()->toPlainText(), text);
    QVERIFY(widget.source().isEmpty());
}

void TestHelpSystem::widgetShowsHtmlAndKeepsItOnRefresh()
{
    HelpSystem system;
    QVERIFY(system.openCollection(fixture(QStringLiteral("KVNExt1.qhc"))));
    HelpWidget widget;
    widget.setHelpSystem(&system);
    QVERIFY(widget.showHtml(QStringLiteral("<p>Notes <b>here</b></p>")));
    QCOMPARE(widget.displayMode(), HelpWidget::DisplayMode::Html);
    // The switch asks the views to refresh. In Html mode there is no identifier to look up again,
    // so the text given by the caller has to stay.
    QVERIFY(system.setCollectionFile(fixture(QStringLiteral("KVNExt2.qhc"))));
    QCOMPARE(widget.browser()->toPlainText(), QStringLiteral("Notes here"));
    // A null string empties the view and still counts as success, unlike showId() with an empty
    // identifier.
    QVERIFY(widget.showHtml(QString()));
    QVERIFY(widget.browser()->toPlainText().isEmpty());
}

void TestHelpSystem::browserFetchesOnlyHelpContent()
{
    QTemporaryDir dir;
    const QString local = dir.filePath(QStringLiteral("secret.html"));
    // The file really exists and is readable, so a refusal below cannot come from a failed read.
    QVERIFY(TestFixtures::writeBytes(local, "<p>local file</p>"));
    HelpSystem system;
    QVERIFY(system.openCollection(fixture(QStringLiteral("KVNExt1.qhc"))));
    HelpWidget widget;
    widget.setHelpSystem(&system);
    QVERIFY(widget.showId(QStringLiteral("Kelvane")));
    const QUrl before = widget.source();
    QVERIFY(!widget.showUrl(QUrl::fromLocalFile(local)));
    // setSource() is the way a clicked link takes and returns nothing, so the refusal shows in the
    // unchanged source.
    widget.browser()->setSource(QUrl::fromLocalFile(local));
    QCOMPARE(widget.source(), before);
    QVERIFY(!widget.browser()->toPlainText().contains(QStringLiteral("local file")));
    // Images and style sheets are fetched through loadResource(), a third way in that must refuse
    // local files as well.
    QVERIFY(!widget.browser()->loadResource(QTextDocument::HtmlResource, QUrl::fromLocalFile(local)).isValid());
    // The file must not be handed to the desktop either. The list is not cleared first, so this
    // test has to run before browserHandsWebLinksToTheDesktop(), which leaves an address in it.
    QVERIFY(m_catcher.urls.isEmpty());
}

void TestHelpSystem::browserHandsWebLinksToTheDesktop()
{
    // Starts from an empty list, as the catcher is shared by all tests.
    m_catcher.urls.clear();
    HelpSystem system;
    QVERIFY(system.openCollection(fixture(QStringLiteral("KVNExt1.qhc"))));
    HelpWidget widget;
    widget.setHelpSystem(&system);
    QVERIFY(widget.showId(QStringLiteral("Kelvane")));
    const QUrl before = widget.source();
    QSignalSpy opened(widget.browser(), &HelpBrowser::externalLinkOpened);
    // Has the effect of a click on a web link: the address goes out through QDesktopServices and
    // the signal, while the browser stays on its page.
    widget.browser()->setSource(QUrl(QStringLiteral("https://example.org/")));
    QCOMPARE(opened.count(), 1);
    QCOMPARE(m_catcher.urls, QList<QUrl>{QUrl(QStringLiteral("https://example.org/"))});
    QCOMPARE(widget.source(), before);
}

void TestHelpSystem::widgetHistory()
{
    HelpSystem system;
    QVERIFY(system.openCollection(fixture(QStringLiteral("KVNExt1.qhc"))));
    HelpWidget widget;
    widget.setHelpSystem(&system);
    const QUrl start = system.documentForId(QStringLiteral("Kelvane"));
    const QUrl project = system.documentForId(QStringLiteral("ProjectViewTab"));
    // Attached before the first page is shown, so that page is counted as well.
    QSignalSpy shown(&widget, &HelpWidget::sourceChanged);
    QVERIFY(widget.showUrl(start));
    QVERIFY(widget.showUrl(project));
    QCOMPARE(widget.source(), project);
    widget.navigateBackward();
    QCOMPARE(widget.source(), start);
    widget.navigateForward();
    QCOMPARE(widget.source(), project);
    // Traced through: start, project, back to start, forward to project. Moving through the
    // history announces the page just as showing it does, which makes four signals, the last one
    // carrying the project page.
    QCOMPARE(shown.count(), 4);
    QCOMPARE(shown.last().first().toUrl(), project);
}

QTEST_MAIN(TestHelpSystem)
#include "tst_helpsystem.moc"
