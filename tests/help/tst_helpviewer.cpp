// The help viewer: its remote control commands, its options, its window, and the real
// program started the way Kelvane starts it (its pages read back through -traceSources).
#include "app/vantorhelp.h"
#include "help/helpsystem.h"
#include "help/helpviewerui.h"
#include "help/helpwidget.h"
#include "help/remotecontrol.h"

#include <QAction>
#include <QHelpContentModel>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

namespace {

// KELVANE_HELP_FIXTURE_DIR has to be defined by the build as a string literal, because it is
// joined with "/" at compile time. Whether the file exists is not checked here.
QString fixture(const QString &name)
{
    return QStringLiteral(KELVANE_HELP_FIXTURE_DIR "/") + name;
}

// The viewer program, started as Kelvane starts it plus the trace option.
class Viewer
{
public:
    // Starting returns at once, so a test calls started() before it relies on the process. Passing
    // {} for `extra` leaves out the trace option, and nextShown() and waitFor() depend on the
    // lines that option produces.
    explicit Viewer(const QString &collection, const QStringList &extra = {QStringLiteral("-traceSources")})
    {
        // Error output goes straight to the test's own, which leaves standard output with nothing
        // mixed into it from there. The mode has to be set before start() to count for this
        // process.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(KELVANE_VIEWER_PROGRAM),
                        QStringList{QStringLiteral("-collectionFile"), collection,
                                    QStringLiteral("-enableRemoteControl")}
                            + extra);
    }
    // A failed QVERIFY or QCOMPARE returns from the test function at once, so this is the place
    // that keeps a viewer from outliving its test. After a normal end the process is no longer
    // running and nothing happens here.
    ~Viewer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    QProcess &process() { return m_process; }
    bool started() { return m_process.waitForStarted(10000); }
    // The bytes are only buffered here. They reach the viewer during a later wait, such as
    // nextShown() or waitForFinished().
    void send(const QByteArray &bytes) { m_process.write(bytes); }
    // The next "shown" line: address and title; empty after 20 s without one.
    QPair<QString, QString> nextShown()
    {
        // One read may bring only part of a line, so waiting goes on until a line feed has
        // arrived. The 20 seconds count for each wait, not for the whole line, and a viewer that
        // has ended makes the wait fail as well.
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(20000))
                return {};
        }
        // Trimming takes off the line feed, and also the tab when the title is empty. "shown X"
        // followed by a tab alone thus becomes "shown X", no tab is found below, and the title
        // comes back empty.
        const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
        // A line of another kind is handed back whole in place of the address, so a failing
        // comparison prints it.
        if (!line.startsWith(QLatin1String("shown ")))
            return {line, QString()};
        const QString rest = line.mid(6);
        const qsizetype tab = rest.indexOf(QLatin1Char('\t'));
        return {rest.left(tab), tab < 0 ? QString() : rest.mid(tab + 1)};
    }
    // Reads shown pages until `url` comes, or gives up.
    QString waitFor(const QUrl &url)
    {
        // Pages read on the way to `url` are gone afterwards, so a test has to ask for pages in
        // the order in which they are shown. The limit of 20 lines keeps a viewer that goes on
        // printing other pages from holding up the test for good.
        for (int i = 0; i < 20; ++i) {
            const auto shown = nextShown();
            if (shown.first.isEmpty())
                return QString();
            // An empty title cannot be told from a page that did not come, so callers treat an
            // empty result as a failure.
            if (shown.first == url.toString())
                return shown.second;
        }
        return QString();
    }

private:
    QProcess m_process;
};

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a slot with the
// ending _data first to get the rows for its namesake. The slots whose names begin with "program"
// start the viewer as a process; the others use the help classes inside the test process.
class TestHelpViewer : public QObject
{
    Q_OBJECT
private slots:
    void remoteCommands_data();
    void remoteCommands();
    void commandsWaitForTheCollection();
    void endOfInputBeforeReady();
    void overlongCommandIsDropped();
    void options_data();
    void options();

    void windowShowsContentsIndexAndPages();

    void programShowsRequestedPages();
    void programShowsOnlyHelpContent();
    void programEndsAtEndOfInput();
    void programEndsOnTerminate();
    void programWithDamagedCollectionStillEnds();
    void programNeedsACollection();
};

// Each row gives the pieces of input in the order they are fed and the addresses that must be
// requested from them, in order.
void TestHelpViewer::remoteCommands_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QStringList>("expected");
    const QString a = QStringLiteral("qthelp://ns/doc/a.html");
    const QString b = QStringLiteral("qthelp://ns/doc/b.html#part");
    QTest::newRow("one per line") << QList<QByteArray>{"setSource qthelp://ns/doc/a.html;\n"} << QStringList{a};
    QTest::newRow("several per line")
        << QList<QByteArray>{"setSource qthelp://ns/doc/a.html;setSource qthelp://ns/doc/b.html#part;\n"}
        << QStringList{a, b};
    // Joined, the pieces give the same text as the first row. The cuts go through the command
    // word, through the address and before the terminator, so input has to be collected across
    // calls to feed().
    QTest::newRow("split anywhere") << QList<QByteArray>{"setSou", "rce qthelp://ns/d", "oc/a.html", ";", "\n"}
                                    << QStringList{a};
    // There is no semicolon here. The line feed alone ends the command, and the carriage return
    // before it must not become part of the address.
    QTest::newRow("line feed ends too") << QList<QByteArray>{"setSource qthelp://ns/doc/a.html\r\n"} << QStringList{a};
    QTest::newRow("unknown ignored")
        << QList<QByteArray>{"expandToc 2;show contents;setSource qthelp://ns/doc/a.html;hide bookmarks;\n"}
        << QStringList{a};
    // The doubled semicolon and the extra line feed make empty commands, which must request
    // nothing.
    QTest::newRow("blanks around") << QList<QByteArray>{"  setSource   qthelp://ns/doc/a.html  ;;\n\n"}
                                   << QStringList{a};
    QTest::newRow("no address") << QList<QByteArray>{"setSource;setSource ;\n"} << QStringList{};
    // Nothing in the input ends this command; the call to endOfInput() in the test does.
    QTest::newRow("last one without terminator") << QList<QByteArray>{"setSource qthelp://ns/doc/a.html"}
                                                 << QStringList{a};
    // The length is given because the data holds a zero byte, where a construction from the
    // literal alone would stop.
    QTest::newRow("bytes that are no text") << QList<QByteArray>{QByteArray("\xff\xfe\x00\x01;\n", 6)}
                                            << QStringList{};
}

void TestHelpViewer::remoteCommands()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QStringList, expected);
    RemoteControl remote;
    remote.setReady();
    QStringList shown;
    // Sender and receiver live in the same thread, so the lambda runs inside feed(), setReady() or
    // endOfInput(), and the list can be compared right after the call without an event loop.
    connect(&remote, &RemoteControl::setSourceRequested, this, [&](const QUrl &url) { shown << url.toString(); });
    QSignalSpy ended(&remote, &RemoteControl::inputEnded);
    for (const QByteArray &chunk : chunks)
        remote.feed(chunk);
    // This has to come before the comparison, since it completes a last command without
    // terminator.
    remote.endOfInput();
    QCOMPARE(shown, expected);
    QCOMPARE(ended.count(), 1);
    remote.feed("setSource qthelp://ns/doc/late.html;\n");  // nothing after the end
    QCOMPARE(shown, expected);
}

// Commands fed before setReady() are held, then requested in the order they came. From then on
// feed() requests them at once, which is why the third address is there without another call.
void TestHelpViewer::commandsWaitForTheCollection()
{
    RemoteControl remote;
    QStringList shown;
    connect(&remote, &RemoteControl::setSourceRequested, this, [&](const QUrl &url) { shown << url.toString(); });
    remote.feed("setSource qthelp://ns/doc/a.html;setSource qthelp://ns/doc/b.html;\n");
    QVERIFY(shown.isEmpty());
    remote.setReady();
    QCOMPARE(shown, (QStringList{QStringLiteral("qthelp://ns/doc/a.html"), QStringLiteral("qthelp://ns/doc/b.html")}));
    remote.feed("setSource qthelp://ns/doc/c.html;\n");
    QCOMPARE(shown.size(), 3);
    // A flood before the collection is ready keeps only the latest commands.
    RemoteControl flooded;
    int count = 0;
    connect(&flooded, &RemoteControl::setSourceRequested, this, [&](const QUrl &) { ++count; });
    // Each command carries its own semicolon and so is complete when it is queued. Of the
    // kMaxQueued + 50 commands, 50 are over the limit, and setReady() must request exactly
    // kMaxQueued.
    for (int i = 0; i < RemoteControl::kMaxQueued + 50; ++i)
        flooded.feed(QStringLiteral("setSource qthelp://ns/doc/%1.html;").arg(i).toUtf8());
    flooded.setReady();
    QCOMPARE(count, RemoteControl::kMaxQueued);
}

// The end of input is held back like a command and reported after the queued ones. If it came
// first, a program that quits on it would do so before showing the page.
void TestHelpViewer::endOfInputBeforeReady()
{
    RemoteControl remote;
    QStringList order;
    connect(&remote, &RemoteControl::setSourceRequested, this, [&](const QUrl &) { order << QStringLiteral("show"); });
    connect(&remote, &RemoteControl::inputEnded, this, [&] { order << QStringLiteral("end"); });
    remote.feed("setSource qthelp://ns/doc/a.html;");
    remote.endOfInput();
    QVERIFY(order.isEmpty());
    remote.setReady();
    QCOMPARE(order, (QStringList{QStringLiteral("show"), QStringLiteral("end")}));
}

// The limit counts for one command across several calls to feed(). The second block arrives when
// the limit is already passed, and it and ".html" must be swallowed up to the semicolon instead of
// being read as a new command. The command after that semicolon has to work as usual.
void TestHelpViewer::overlongCommandIsDropped()
{
    RemoteControl remote;
    remote.setReady();
    QStringList shown;
    connect(&remote, &RemoteControl::setSourceRequested, this, [&](const QUrl &url) { shown << url.toString(); });
    const QByteArray huge(RemoteControl::kMaxCommandBytes + 10, 'x');
    remote.feed("setSource qthelp://ns/doc/");
    remote.feed(huge);
    remote.feed(huge);
    remote.feed(".html;setSource qthelp://ns/doc/a.html;\n");
    QCOMPARE(shown, QStringList{QStringLiteral("qthelp://ns/doc/a.html")});
}

// A command line is valid only with a collection file. The remote control flag is reported
// independently of that, as the row without a collection shows.
void TestHelpViewer::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("collection");
    QTest::addColumn<bool>("remote");
    QTest::addColumn<bool>("valid");
    QTest::newRow("as Kelvane starts it")
        << QStringList{"VantorHelp", "-collectionFile", "/x/KVNExt1.qhc", "-enableRemoteControl"}
        << QStringLiteral("/x/KVNExt1.qhc") << true << true;
    QTest::newRow("double dashes") << QStringList{"VantorHelp", "--collectionFile", "a.qhc"} << QStringLiteral("a.qhc")
                                   << false << true;
    // "contents" belongs to an option the parser does not know, so the stray value has to be
    // passed over too and must not be taken for the collection.
    QTest::newRow("unknown ones ignored")
        << QStringList{"VantorHelp", "-show", "contents", "-collectionFile", "a.qhc", "-quiet"}
        << QStringLiteral("a.qhc") << false << true;
    QTest::newRow("collection missing") << QStringList{"VantorHelp", "-enableRemoteControl"} << QString() << true
                                        << false;
    // The option is the last argument, so there is no value to take. The result is an empty
    // collection and an invalid command line.
    QTest::newRow("collection without value") << QStringList{"VantorHelp", "-collectionFile"} << QString() << false
                                              << false;
}

void TestHelpViewer::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, collection);
    QFETCH(bool, remote);
    QFETCH(bool, valid);
    const VantorHelp::Options options = VantorHelp::parse(arguments);
    QCOMPARE(options.collectionFile, collection);
    QCOMPARE(options.remoteControl, remote);
    QCOMPARE(options.valid, valid);
    // None of the rows passes -traceSources, so it has to stay off.
    QVERIFY(!options.traceSources);
}

void TestHelpViewer::windowShowsContentsIndexAndPages()
{
    HelpSystem system;
    QVERIFY(system.openCollection(fixture(QStringLiteral("KVNExt1.qhc"))));
    HelpViewerUI window(&system);
    // The collection is opened before the window is attached to it, and the start page is asked
    // for only after both.
    window.attachCollection();
    QSignalSpy shown(&window, &HelpViewerUI::pageShown);
    window.showStartPage();
    QCOMPARE(window.currentSource(), system.documentForId(QStringLiteral("Kelvane")));
    QCOMPARE(shown.last().at(1).toString(), QStringLiteral("Startseite"));
    QVERIFY(window.windowTitle().startsWith(QStringLiteral("Startseite")));

    // Contents: the start page with the project page below it.
    QAbstractItemModel *contents = window.contentsView()->model();
    // The help library gathers the contents in the background. The comparison is repeated while
    // events are processed, until the model has its row or the time is up.
    QTRY_COMPARE(contents->rowCount(), 1);
    // The inner index is the first top row, the start page; the outer one is the first row below
    // it, the project page.
    const QModelIndex project = contents->index(0, 0, contents->index(0, 0));
    QVERIFY(project.isValid());
    QCOMPARE(project.data().toString(), QStringLiteral("Projekt"));
    // The signal is sent by hand, so the test does not depend on which mouse click or key
    // activates a row on the platform. The selection checked afterwards shows that the contents
    // follow the current page.
    emit window.contentsView()->activated(project);
    QCOMPARE(window.currentSource(), system.documentForId(QStringLiteral("ProjectViewTab")));
    QCOMPARE(window.contentsView()->currentIndex(), project);

    // Back and forward follow the history.
    const QList<QAction *> actions = window.findChildren<QAction *>();
    QAction *back = nullptr;
    for (QAction *action : actions)
        if (action->text() == QStringLiteral("Zurück"))
            back = action;
    QVERIFY(back);
    // Two pages have been visited by now, start and project, so there is one to go back to.
    QVERIFY(back->isEnabled());
    back->trigger();
    QCOMPARE(window.currentSource(), system.documentForId(QStringLiteral("Kelvane")));

    // Index: typing finds a keyword, Return opens its page.
    QTRY_VERIFY(window.indexView()->model()->rowCount() > 0);
    QTest::keyClicks(window.indexFilter(), QStringLiteral("Beschr"));
    QCOMPARE(window.indexView()->currentIndex().data().toString(), QStringLiteral("Beschreibung"));
    QTest::keyClick(window.indexFilter(), Qt::Key_Return);
    // Going back had left the window on the start page, so arriving at the project page proves
    // that Return opened it.
    QCOMPARE(window.currentSource(), system.documentForId(QStringLiteral("ProjectViewTab")));

    // Nothing but help content is shown.
    window.showSource(QUrl(QStringLiteral("file:///etc/hostname")));
    // The refused address must leave the page from the step before in place.
    QCOMPARE(window.currentSource(), system.documentForId(QStringLiteral("ProjectViewTab")));
}

void TestHelpViewer::programShowsRequestedPages()
{
    // Every page Kelvane asks for, in each language, sent before the collection is ready.
    const QStringList ids{"Kelvane",     "ProjectViewTab",       "3DViewTab",       "2DViewTab",
                          "ComparisonTab", "InfoView",           "LoadMatrixProperties",
                          "RangeProperties", "InternetProxyDialog", "WebUpdaterDialog", "AboutBox"};
    for (int number = 1; number <= 3; ++number) {
        const QString collection = QStringLiteral(KELVANE_HELP_DIR "/KVNExt%1.qhc").arg(number);
        // A second reader of the same collection inside the test. It supplies the address for each
        // id and the page text, so the test holds no addresses of its own.
        HelpSystem lookup;
        QVERIFY(lookup.openCollection(collection));
        Viewer viewer(collection);
        QVERIFY(viewer.started());
        QByteArray commands;
        // All 11 commands go out as one line, separated by semicolons, while the viewer may still
        // be opening its collection.
        for (const QString &id : ids)
            commands += "setSource " + lookup.documentForId(id).toEncoded() + ";";
        viewer.send(commands + "\n");
        // Pages are awaited in the order they were requested. waitFor() skips others, such as the
        // start page the viewer shows by itself.
        for (const QString &id : ids) {
            const QUrl url = lookup.documentForId(id);
            const QString title = viewer.waitFor(url);
            QVERIFY2(!title.isEmpty(), qPrintable(QStringLiteral("%1 in %2").arg(id, collection)));
            // The expected title is cut from the page source: first what follows the opening tag,
            // then what precedes the closing one. "<title>Project</title>" gives "Project".
            QCOMPARE(title, QString::fromUtf8(lookup.fileData(url)).section(QStringLiteral("<title>"), 1).section(QStringLiteral("</title>"), 0, 0));
        }
        // Closing the channel is the end of input for the viewer, which then has to quit by itself
        // with code 0.
        viewer.process().closeWriteChannel();
        QVERIFY(viewer.process().waitForFinished(HelpSystem::kViewerEndWaitMs));
        QCOMPARE(viewer.process().exitCode(), 0);
    }
}

void TestHelpViewer::programShowsOnlyHelpContent()
{
    Viewer viewer(fixture(QStringLiteral("KVNExt2.qhc")));
    QVERIFY(viewer.started());
    const QUrl start(QStringLiteral("qthelp://test.en/doc/start.html"));
    const QUrl project(QStringLiteral("qthelp://test.en/doc/project.html"));
    // Reading the start page first takes it out of the output, so the next line can only be the
    // answer to the commands below.
    QCOMPARE(viewer.waitFor(start), QStringLiteral("Start page"));  // shown at start
    viewer.send("setSource file:///etc/hostname;setSource https://example.org/;setSource qthelp://test.en/doc/project.html;\n");
    // nextShown() is used on purpose here. waitFor() would skip a page shown for one of the first
    // two addresses and hide the failure.
    const auto next = viewer.nextShown();
    QCOMPARE(next.first, project.toString());
    QCOMPARE(next.second, QStringLiteral("Project"));
    viewer.process().closeWriteChannel();
    QVERIFY(viewer.process().waitForFinished(HelpSystem::kViewerEndWaitMs));
}

void TestHelpViewer::programEndsAtEndOfInput()
{
    // The empty list leaves out the trace option, so this viewer gets just the arguments Kelvane
    // passes, and only its end is looked at.
    Viewer viewer(fixture(QStringLiteral("KVNExt1.qhc")), {});
    QVERIFY(viewer.started());
    viewer.send("setSource qthelp://test.de/doc/projekt.html;\n");
    // The input closes right behind the command, possibly before the collection is ready. The
    // viewer still has to come to a normal end.
    viewer.process().closeWriteChannel();
    QVERIFY(viewer.process().waitForFinished(HelpSystem::kViewerEndWaitMs));
    QCOMPARE(viewer.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(viewer.process().exitCode(), 0);
}

void TestHelpViewer::programEndsOnTerminate()
{
    Viewer viewer(fixture(QStringLiteral("KVNExt1.qhc")));
    QVERIFY(viewer.started());
    // Once the start page has been reported, the viewer is past its startup and the signal meets a
    // running program.
    QVERIFY(!viewer.waitFor(QUrl(QStringLiteral("qthelp://test.de/doc/start.html"))).isEmpty());
    viewer.process().terminate();
    QVERIFY(viewer.process().waitForFinished(HelpSystem::kViewerEndWaitMs));
    // Ended in order (the signal is handled), not killed by it.
    QCOMPARE(viewer.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(viewer.process().exitCode(), 0);
}

void TestHelpViewer::programWithDamagedCollectionStillEnds()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KVNExt1.qhc"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file starts with the 15 characters that open an SQLite file, followed by 4000 bytes that
    // make up no database, 4015 bytes in all.
    file.write(QByteArray("SQLite format 3").append(QByteArray(4000, '\x07')));
    // Closing writes out what is still buffered, so the viewer finds the whole file.
    file.close();
    Viewer viewer(path);
    QVERIFY(viewer.started());
    viewer.send("setSource qthelp://test.de/doc/projekt.html;\n");
    viewer.process().closeWriteChannel();
    QVERIFY(viewer.process().waitForFinished(HelpSystem::kViewerEndWaitMs));
    // A collection that cannot be read does not count as a failed run: the exit code is 0, unlike
    // the 2 for a missing argument.
    QCOMPARE(viewer.process().exitCode(), 0);
}

void TestHelpViewer::programNeedsACollection()
{
    QProcess process;
    // Viewer is no use here, since it adds -collectionFile to every start and forwards the error
    // output that is read below.
    process.start(QStringLiteral(KELVANE_VIEWER_PROGRAM), {QStringLiteral("-enableRemoteControl")});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 2);
    QVERIFY(process.readAllStandardError().contains("usage: VantorHelp -collectionFile"));
}

// The main function made here creates a QApplication, which the window test needs. The moc file is
// included because the class with Q_OBJECT is declared in a source file.
QTEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
