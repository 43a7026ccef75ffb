/*
 * Drives the update dialog through its real widgets, found by object name, with the update service
 * behind it talking to a local test server. openDialog() first makes the service forget its last
 * result, then returns a dialog that has finished its own search. Save names are queued in a
 * scripted prompt before a click, and the prompt records the requests and messages for checking.
 * init() gives each test function a new prompt and cleared settings, and cleanup() fails a test
 * that leaves a message unread. The last tests cover the dialog opened at program start and the
 * rule of one dialog at a time.
 */
#include "packagebytes.h"
#include "testfixtures.h"
#include "updatetestserver.h"
#include "webupdatetestsupport.h"

#include "app/commandline.h"
#include "app/menubarui.h"
#include "app/startup.h"
#include "help/helpbrowser.h"
#include "help/helpwidget.h"
#include "logcapture.h"
#include "platform/filemanager.h"
#include "project/menubarhandler.h"
#include "scriptedprompt.h"
#include "webupdate/webupdateinformation.h"
#include "webupdate/webupdater.h"
#include "webupdate/webupdaterdialog.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using namespace PackageBytes;
using namespace WebUpdateTestSupport;

namespace {

const QString kSetupName = QStringLiteral("KelvaneSetup-V1.2.exe");

QString currentPage(QWidget *dialog)
{
    // The page is compared by its object name, so the tests don't depend on the order of the
    // pages.
    return child<QStackedWidget>(dialog, "stateWidget")->currentWidget()->objectName();
}

QString notesText(QWidget *dialog)
{
    return child<HelpWidget>(dialog, "downloadHelpWidget")->browser()->toPlainText();
}

QList<WebUpdaterDialog *> openDialogs()
{
    QList<WebUpdaterDialog *> found;
    // Hidden dialogs are in this list too, as well as closed ones not yet deleted, and a dialog
    // with a parent is still a window of its own. The counts below therefore cover existing
    // dialogs, not visible ones.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<WebUpdaterDialog *>(widget))
            found.append(dialog);
    }
    return found;
}

// "latest.dat" of `bytes` with the setup file's name replaced by raw bytes.
QByteArray withTargetName(const QByteArray &bytes, const QByteArray &name)
{
    QByteArray segments;
    for (const Segment &s : walk(bytes)) {
        // The TARGET entry keeps its number from offset 8 and gets another name. The name is raw
        // bytes, so that control characters and NUL can be put into an index.
        if (s.tag == "FILE" && s.body.startsWith("TARGET"))
            segments += file("TARGET", qFromLittleEndian<quint32>(s.body.constData() + 8), name);
        else
            segments += segment(s.tag, s.body);
    }
    return package(segments);
}

} // namespace

class TestWebUpdaterDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QTemporaryDir m_targets;
    UpdateTestServer m_server;
    QByteArray m_setup;
    WebUpdater *m_updater = nullptr;
    // Made in init() and deleted in cleanup(), so each data row starts with empty queues and
    // records.
    ScriptedPrompt *m_prompt = nullptr;
    // Filled by the folder opener that initTestCase() installs in place of a real file manager.
    QStringList m_openedFolders;

    // Points the service at `folder` and forgets what it found before.
    void serve(const QString &folder, const QString &mode = QStringLiteral("files"))
    {
        m_updater->setBaseUrl(m_server.url(mode, folder));
    }

    // A dialog that has finished its first search, in `folder`. The service first forgets
    // what it found before, so that the dialog searches itself.
    std::unique_ptr<WebUpdaterDialog> openDialog(const QString &folder, QWidget *parent = nullptr)
    {
        // One spy serves both searches below; each wait() needs a new signal, so the second is not
        // satisfied by the first.
        QSignalSpy finished(m_updater, &WebUpdater::refreshLatestFinished);
        serve(QStringLiteral("missing"));
        // This function returns a value, and QVERIFY leaves with a plain return, so a failure ends
        // the program instead. Going on with an old result would make the following checks
        // meaningless.
        if (!m_updater->refreshLatest(false) || !finished.wait(20000))
            qFatal("could not reset the service");
        serve(folder);
        // The dialog need not be shown to search. With no valid result in the service it starts by
        // itself, from the folder set just before.
        auto dialog = std::make_unique<WebUpdaterDialog>(parent);
        if (!finished.wait(20000))
            qFatal("search did not end");
        return dialog;
    }

    bool download(WebUpdaterDialog *dialog, const QString &path)
    {
        // The answer has to be queued before the click, since the click asks for the file name
        // right away.
        m_prompt->files.enqueue(path);
        QSignalSpy done(m_updater, &WebUpdater::setupDownloadDone);
        child<QPushButton>(dialog, "downloadButton")->click();
        // True says that the download ended, with whatever result; the tests for failures use this
        // function too.
        return done.wait(20000);
    }

private slots:
    void initTestCase()
    {
        // 204803 bytes. The message expected in packageNotAnnouncedSaysWhat_data() spells out this
        // number, so a change here has to be made there as well.
        m_setup = randomBytes(200 * 1024 + 3, 9);
        const QString notes = QStringLiteral(KELVANE_RELEASE_NOTES_DIR);
        // The keys are the language numbers of the release notes: 1 for German, 2 for English, 3
        // for French.
        const QMap<int, QString> allNotes{{1, notes + "/Hinweise1.qhc"},
                                          {2, notes + "/Hinweise2.qhc"},
                                          {3, notes + "/Hinweise3.qhc"}};
        QVERIFY(UpdateFixtures::compose(m_root.path(), "newer", "V 1.2", m_setup, kSetupName, allNotes));
        QVERIFY(UpdateFixtures::compose(m_root.path(), "frenchonly", "V 1.2", m_setup, kSetupName,
                                        {{3, notes + "/Hinweise3.qhc"}}));
        // The running version and no notes, for the cases "up to date" and "no notes pane".
        QVERIFY(UpdateFixtures::compose(m_root.path(), "nonotes", "V 1.1", m_setup, kSetupName));
        QVERIFY(QDir(m_root.path()).mkpath("damaged"));
        QByteArray package = readAll(m_root.filePath("newer/KelvaneSetupV12.dat"));
        package[package.size() - 300] = char(package.at(package.size() - 300) ^ 1);
        // One bit differs from the package that the index copied below announces, so the search
        // succeeds and the download fails.
        QVERIFY(TestFixtures::writeBytes(m_root.filePath("damaged/KelvaneSetupV12.dat"), package));
        QVERIFY(QFile::copy(m_root.filePath("newer/latest.dat"), m_root.filePath("damaged/latest.dat")));
        // Sound packages that are not the one the index of "newer" announces.
        QVERIFY(UpdateFixtures::composeUnannounced(m_root.path(), "imposter", "newer", "V 6.6", randomBytes(54321, 4),
                                                   "Other.run"));
        // A version text of 113 characters with tags in it, to see that the dialog shortens it and
        // shows the tags as text.
        QVERIFY(UpdateFixtures::composeUnannounced(m_root.path(), "markup", "newer",
                                                   "<b>V 9.9</b> " + QString(100, 'x'), m_setup, kSetupName));
        QVERIFY(m_server.start(m_root.path()));
        m_updater = WebUpdater::instance();
        // Keeps the test from opening a window of the desktop and reports success. The lambda
        // holds this object, so cleanupTestCase() takes it out again.
        FileManager::setFolderOpener([this](const QString &folder) {
            m_openedFolders.append(folder);
            return true;
        });
    }

    void init()
    {
        m_prompt = new ScriptedPrompt;
        TestFixtures::clearSettings();
        // compareResults() changes the running version of the shared service; this puts it back
        // before each test.
        m_updater->setCurrentVersion("V 1.1");
        m_openedFolders.clear();
    }

    void cleanup()
    {
        m_updater->cancelSetupDownload();
        // A message box nobody expected is a failure. A test that does expect messages has to
        // clear the list once it has checked them.
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messageTexts().join(" | ")));
        delete m_prompt;
        for (const QString &name : QDir(m_targets.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(m_targets.filePath(name));
    }

    void cleanupTestCase()
    {
        FileManager::setFolderOpener(nullptr);
    }

    void sizeText_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<quint32>("bytes");
        QTest::addColumn<QString>("text");
        // 1 MB is 1048576 bytes here: 1572864 / 1048576 = 1.5. The blank before the unit is a
        // no-break space, so the unit can't slip to the next line.
        QTest::newRow("German") << "de_DE" << 1572864u << QString::fromUtf8("1,50\u00A0MB");
        QTest::newRow("English") << "en_US" << 1572864u << QString::fromUtf8("1.50\u00A0MB");
        QTest::newRow("small") << "de_DE" << 5000u << QString::fromUtf8("0,00\u00A0MB");
        // 4294967295 / 1048576 is just below 4096 and rounds up to it. The largest 32-bit size
        // must not turn negative or wrap around.
        QTest::newRow("largest") << "en_US" << 0xFFFFFFFFu << QString::fromUtf8("4096.00\u00A0MB");
    }
    void sizeText()
    {
        QFETCH(QString, locale);
        QFETCH(quint32, bytes);
        QFETCH(QString, text);
        QLocale numbers(locale);
        // Without this option the largest size would read "4,096.00" in the English locale.
        numbers.setNumberOptions(QLocale::OmitGroupSeparator);
        QCOMPARE(WebUpdaterDialog::sizeText(bytes, numbers), text);
    }

    void releaseNotesLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QList<quint32>>("available");
        QTest::addColumn<quint32>("number");
        QTest::newRow("German") << "de" << QList<quint32>{1, 2, 3} << 1u;
        QTest::newRow("English") << "en" << QList<quint32>{1, 2, 3} << 2u;
        // French users get the English notes although French ones are there; 3 is taken when
        // neither 2 nor 1 exists. The order inside the list makes no difference, as the rows with
        // {3, 1} show.
        QTest::newRow("French takes 2") << "fr" << QList<quint32>{1, 2, 3} << 2u;
        QTest::newRow("French without 2") << "fr" << QList<quint32>{1, 3} << 1u;
        QTest::newRow("French, only 3") << "fr" << QList<quint32>{3} << 3u;
        QTest::newRow("English without 2") << "en" << QList<quint32>{3, 1} << 1u;
        QTest::newRow("other language: English") << "it" << QList<quint32>{1, 2, 3} << 2u;
        QTest::newRow("other language without 2") << "it" << QList<quint32>{3, 1} << 1u;
        // An empty language leaves the choice to the system. With one entry in the list the result
        // is the same on every machine.
        QTest::newRow("system locale") << "" << QList<quint32>{3} << 3u;
        // Zero stands for no notes at all and is not the number of a language.
        QTest::newRow("no notes") << "de" << QList<quint32>{} << 0u;
    }
    void releaseNotesLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QList<quint32>, available);
        QFETCH(quint32, number);
        QCOMPARE(WebUpdaterDialog::releaseNotesLanguage(language, available), number);
    }

    void newerVersionFound_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("marker");
        QTest::newRow("German notes") << "newer" << "de" << "Neuerungen in Kelvane";
        QTest::newRow("French UI, English notes") << "newer" << "fr" << "What is new in Kelvane";
        QTest::newRow("only French notes") << "frenchonly" << "en" << "Nouveautés de Kelvane";
    }
    void newerVersionFound()
    {
        QFETCH(QString, folder);
        QFETCH(QString, language);
        QFETCH(QString, marker);
        // Written before the dialog is made, since the dialog chooses the notes during its first
        // search.
        settings().setValue("language", language);
        auto dialog = openDialog(folder);
        QCOMPARE(dialog->property("HelpId").toString(), QString("WebUpdaterDialog"));
        QCOMPARE(currentPage(dialog.get()), QString("downloadPage"));
        QCOMPARE(child<QLineEdit>(dialog.get(), "currentNameEdit")->text(),
                 QString("V 1.1 (%1)").arg(KELVANE_BUILD_TEXT));
        QCOMPARE(child<QLineEdit>(dialog.get(), "downloadNameEdit")->text(), QString("V 1.2"));
        QCOMPARE(child<QLineEdit>(dialog.get(), "downloadFileEdit")->text(), kSetupName);
        QCOMPARE(child<QLineEdit>(dialog.get(), "downloadSizeEdit")->text(),
                 WebUpdaterDialog::sizeText(quint32(m_setup.size())));
        // The label is expected in German in every row; in this test the language setting decides
        // about the notes alone.
        QCOMPARE(child<QLabel>(dialog.get(), "compareTextLabel")->text(),
                 QString("Die verfügbare Version des KVN ist aktueller."));
        QCOMPARE(child<HelpWidget>(dialog.get(), "downloadHelpWidget")->currentId(), QString("ReleaseNotes"));
        QVERIFY2(notesText(dialog.get()).contains(marker), qPrintable(notesText(dialog.get())));
        QCOMPARE(m_updater->openDialog(), dialog.get());
    }

    void compareResults_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("checkBoxEnabled");
        QTest::newRow("same version, no notes") << "V 1.1" << "nonotes"
                                                << "Sie verwenden die aktuellste Version des KVN." << true;
        // An older version on the server gives the same text as an equal one: nothing newer is to
        // be had.
        QTest::newRow("newer running") << "V 2.0" << "newer" << "Sie verwenden die aktuellste Version des KVN."
                                       << true;
        QTest::newRow("running version not comparable")
            << "V 1.1.7" << "newer" << "Diese Version kann nicht verglichen werden." << false;
    }
    void compareResults()
    {
        QFETCH(QString, current);
        QFETCH(QString, folder);
        QFETCH(QString, text);
        QFETCH(bool, checkBoxEnabled);
        // Stored as on for each row. The box of a version that can't be compared must still appear
        // unchecked, so it can't simply mirror the setting.
        settings().setValue("WebUpdateAtStart", "true");
        m_updater->setCurrentVersion(current);
        auto dialog = openDialog(folder);
        QCOMPARE(child<QLabel>(dialog.get(), "compareTextLabel")->text(), text);
        QCheckBox *atStart = child<QCheckBox>(dialog.get(), "searchUpdateAtStartCheckBox");
        QCOMPARE(atStart->isEnabled(), checkBoxEnabled);
        QCOMPARE(atStart->isChecked(), checkBoxEnabled);
        // The tool tip is there exactly when the box is disabled.
        QCOMPARE(atStart->toolTip().isEmpty(), checkBoxEnabled);
        if (folder == "nonotes")
            QVERIFY(notesText(dialog.get()).trimmed().isEmpty());
        if (checkBoxEnabled) {
            atStart->setChecked(false);
            // A click is stored at once and as the text "false" or "true", the form in which the
            // check at start reads it.
            QCOMPARE(settings().value("WebUpdateAtStart").toString(), QString("false"));
            atStart->setChecked(true);
            QCOMPARE(settings().value("WebUpdateAtStart").toString(), QString("true"));
        }
    }

    void searchFails()
    {
        LogCapture log;
        auto dialog = openDialog("missing");
        QCOMPARE(currentPage(dialog.get()), QString("searchPage"));
        QVERIFY(child<QLabel>(dialog.get(), "searchLabel")->text().startsWith("Suche nach Aktualisierung fehlgeschlagen"));
        // The dialog is not shown in this test, so isVisible() would be false in any case.
        // isHidden() tells whether the bar itself was hidden.
        QVERIFY(child<QProgressBar>(dialog.get(), "searchProgressBar")->isHidden());
        QVERIFY(child<QLabel>(dialog.get(), "compareTextLabel")->text().isEmpty());

        // The proxy settings are one click away, and searching again works.
        child<QPushButton>(dialog.get(), "proxyButton")->click();
        QCOMPARE(m_prompt->proxySettingsRequests, 1);
        serve("newer");
        QSignalSpy finished(m_updater, &WebUpdater::refreshLatestFinished);
        child<QPushButton>(dialog.get(), "updateButton")->click();
        QVERIFY(finished.wait(20000));
        QCOMPARE(currentPage(dialog.get()), QString("downloadPage"));
    }

    void searchTimeText_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("text");
        // A fixed moment, repeated in searchTimeText(), so that "today" does not depend on the day
        // the test runs.
        const QDateTime now(QDate(2026, 3, 14), QTime(16, 5, 9));
        // The seconds are there even where the locale's short time has none.
        QTest::newRow("German, today") << "de_DE" << now.addSecs(-4) << "16:05:05";
        QTest::newRow("French, today") << "fr_FR" << now << "16:05:09";
        QTest::newRow("English, today") << "en_US" << now << "4:05:09\u202FPM";
        // A time from another day gets its date in front, in the short form of the locale.
        QTest::newRow("German, yesterday") << "de_DE" << now.addDays(-1) << "13.03.26 16:05:09";
        // Some 16 hours before "now", yet on the day before. The calendar day decides about the
        // date, not a distance of 24 hours.
        QTest::newRow("C, just before midnight") << "C" << QDateTime(QDate(2026, 3, 13), QTime(23, 59, 59))
                                                << QLocale::c().toString(QDate(2026, 3, 13), QLocale::ShortFormat)
                                                       + " 23:59:59";
    }
    void searchTimeText()
    {
        QFETCH(QString, locale);
        QFETCH(QDateTime, time);
        QFETCH(QString, text);
        const QDateTime now(QDate(2026, 3, 14), QTime(16, 5, 9));
        const QString shown = WebUpdaterDialog::searchTimeText(time, now, QLocale(locale));
        // Locales differ in the space before "PM"; any space will do.
        QCOMPARE(shown.simplified().replace(QChar(0x202F), ' '), text.replace(QChar(0x202F), ' ').simplified());
    }

    // The dialog is as large as what it shows: no empty pane for pages it does not show or
    // release notes it does not have, the notes whole where the screen has room, and never
    // taller than the main window it belongs to.
    void sizedToContent_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("notes");
        QTest::newRow("search failed") << "missing" << false;
        QTest::newRow("newer version with notes") << "newer" << true;
        QTest::newRow("no notes") << "nonotes" << false;
    }
    void sizedToContent()
    {
        QFETCH(QString, folder);
        QFETCH(bool, notes);
        LogCapture log;
        QWidget window;
        window.resize(1000, 650);
        window.show();
        // The dialog is a child of the window and is also owned by the pointer. As the later local
        // it is destroyed first and leaves its parent; the other way round it would be deleted
        // twice.
        auto dialog = openDialog(folder, &window);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // Lets the pending layout events run before the sizes are measured.
        QTest::qWait(20);
        QVERIFY2(dialog->height() <= window.height(), qPrintable(QString::number(dialog->height())));
        QVERIFY(dialog->width() < window.width());
        auto *pages = child<QStackedWidget>(dialog.get(), "stateWidget");
        QWidget *page = pages->currentWidget();
        // A page with wrapped text needs a height that depends on its width, so its size hint
        // alone would be the wrong measure for it.
        QCOMPARE(pages->height(),
                 page->hasHeightForWidth() ? page->heightForWidth(pages->width()) : page->sizeHint().height());
        HelpWidget *notesWidget = child<HelpWidget>(dialog.get(), "downloadHelpWidget");
        QCOMPARE(notesWidget->isVisible(), notes);
        // After a failed search there is nothing to compare, so the frame has to go as well.
        QCOMPARE(child<QFrame>(dialog.get(), "compareFrame")->isVisible(), folder != "missing");
        QPushButton *close = child<QPushButton>(dialog.get(), "closeButton");
        const int closeRowTop = close->mapTo(dialog.get(), QPoint()).y();
        if (notes) {
            // The notes show whole (they are short enough for this window), in a pane no
            // taller than they need.
            HelpBrowser *browser = notesWidget->browser();
            // A scroll range of zero means that the whole text is in view.
            QCOMPARE(browser->verticalScrollBar()->maximum(), 0);
            // The height of the text plus the frame above and below. The check then allows two
            // more pixels, or the minimum height of the pane if that is larger.
            const int needed = qCeil(browser->document()->size().height()) + 2 * browser->frameWidth();
            QVERIFY2(browser->height() <= std::max(notesWidget->minimumHeight(), needed + 2),
                     qPrintable(QString("%1 for %2").arg(browser->height()).arg(needed)));
        } else {
            // Both positions are mapped to the dialog so that they can be subtracted. A gap of
            // three button heights or more would be the empty pane this test looks for.
            const int pagesBottom = pages->mapTo(dialog.get(), QPoint(0, pages->height())).y();
            QVERIFY2(closeRowTop - pagesBottom < 3 * close->height(),
                     qPrintable(QString("%1 below the pages").arg(closeRowTop - pagesBottom)));
        }
    }

    // "Erneut suchen" shows that it searches, and when the search ended.
    void searchAgainShowsItsTime()
    {
        LogCapture log;
        auto dialog = openDialog("newer");
        QLabel *time = child<QLabel>(dialog.get(), "searchTimeLabel");
        QPushButton *again = child<QPushButton>(dialog.get(), "updateButton");
        const QDateTime first = m_updater->lastSearchTime();
        QVERIFY(first.isValid());
        // The expected text comes from the same function, whose format searchTimeText() checks.
        // The current time serves only to tell whether the search was today.
        QCOMPARE(time->text(), QString("Letzte Suche: %1")
                                   .arg(WebUpdaterDialog::searchTimeText(first, QDateTime::currentDateTime(),
                                                                         QLocale::system())));
        QVERIFY(again->isEnabled());

        QTest::qWait(1100);  // the shown time has seconds
        QSignalSpy finished(m_updater, &WebUpdater::refreshLatestFinished);
        again->click();
        // Checked without a wait: the label and the button have to change within the click, or a
        // second click could fall into the running search.
        QCOMPARE(time->text(), QString("Suche läuft…"));
        QVERIFY(!again->isEnabled());
        QVERIFY(finished.wait(20000));
        QVERIFY(again->isEnabled());
        QVERIFY(m_updater->lastSearchTime() > first);
        QCOMPARE(time->text(), QString("Letzte Suche: %1")
                                   .arg(WebUpdaterDialog::searchTimeText(m_updater->lastSearchTime(),
                                                                         QDateTime::currentDateTime(), QLocale::system())));
        QCOMPARE(currentPage(dialog.get()), QString("downloadPage"));

        // A failed search says when, too.
        serve("missing");
        again->click();
        QVERIFY(finished.wait(20000));
        QCOMPARE(currentPage(dialog.get()), QString("searchPage"));
        // The start of the text is enough here: a time is shown although no index was found.
        QVERIFY(time->text().startsWith("Letzte Suche: "));
    }

    void missingDownloadFolderGivesWayToHome()
    {
        const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        QVERIFY(!downloads.isEmpty());
        // The proposal has to fall back to the home folder when the download folder does not
        // exist.
        QDir(downloads).removeRecursively();
        auto dialog = openDialog("newer");
        // An empty answer stands for a save dialog closed without a name. The request is still
        // recorded, which is all this test needs.
        m_prompt->files.enqueue(QString());
        child<QPushButton>(dialog.get(), "downloadButton")->click();
        QCOMPARE(m_prompt->saveRequests.size(), 1);
        QCOMPARE(m_prompt->saveRequests.first().folder, QDir::homePath() + "/" + kSetupName);
        QVERIFY(!m_updater->isSetupDownloadRunning());
    }

    void proposedSetupName_data()
    {
        QTest::addColumn<QByteArray>("targetName");
        QTest::addColumn<QString>("proposal"); // empty: the index is refused, nothing offered
        QTest::newRow("parent folders") << QByteArray("../../x.exe") << "x.exe";
        QTest::newRow("sub folders") << QByteArray("a/b/Setup.exe") << "Setup.exe";
        QTest::newRow("absolute path") << QByteArray("/tmp/Setup.exe") << "Setup.exe";
        // Back slashes count as separators too, whatever the platform, since the name comes from
        // the server.
        QTest::newRow("Windows path") << QByteArray("C:\\dir\\Setup.exe") << "Setup.exe";
        QTest::newRow("Windows parent folders") << QByteArray("..\\..\\Setup.exe") << "Setup.exe";
        QTest::newRow("mixed separators") << QByteArray("a\\../b/..\\x.exe") << "x.exe";
        // "Setup" is the substitute when no usable name is left after the folders are cut off. The
        // suffix of the original is not kept.
        QTest::newRow("only parent") << QByteArray("..") << "Setup";
        QTest::newRow("only dot") << QByteArray(".") << "Setup";
        QTest::newRow("ends in parent") << QByteArray("a/b/..") << "Setup";
        QTest::newRow("ends in Windows parent") << QByteArray("a\\..") << "Setup";
        QTest::newRow("ends in separator") << QByteArray("dir/") << "Setup";
        QTest::newRow("ends in back slash") << QByteArray("dir\\") << "Setup";
        QTest::newRow("only separators") << QByteArray("//\\") << "Setup";
        // A name with a control character is replaced as a whole; taking the character out would
        // propose a name the index never had.
        QTest::newRow("line break") << QByteArray("Set\nup.exe") << "Setup";
        QTest::newRow("terminal escape") << QByteArray("Setup\x1b[2J.exe") << "Setup";
        QTest::newRow("delete character") << QByteArray("Setup\x7f.exe") << "Setup";
        // The two bytes are UTF-8 for U+0085, so the check has to look at the decoded characters,
        // not at bytes below 32.
        QTest::newRow("C1 control character") << QByteArray("Setup\xc2\x85.exe") << "Setup";
        QTest::newRow("control after folder") << QByteArray("../\x01") << "Setup";
        // QByteArrayLiteral keeps the NUL inside the text, where a QByteArray made from a plain
        // string would end at it. The name ends at the NUL, so the folders behind it play no part.
        QTest::newRow("NUL before folders") << QByteArrayLiteral("Setup.exe\0/../../x.exe") << "Setup.exe";
        QTest::newRow("empty") << QByteArray() << "";
        // Nothing stands before the NUL, so this is the same case as the empty name.
        QTest::newRow("NUL first") << QByteArrayLiteral("\0../x.exe") << "";
    }
    void proposedSetupName()
    {
        QFETCH(QByteArray, targetName);
        QFETCH(QString, proposal);
        const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        // The folder may be gone, since missingDownloadFolderGivesWayToHome() removes it, and the
        // proposal would then lead to the home folder.
        QVERIFY(QDir().mkpath(downloads));
        QVERIFY(QDir(m_root.path()).mkpath("hostile-target"));
        QVERIFY(TestFixtures::writeBytes(m_root.filePath("hostile-target/latest.dat"),
                                         withTargetName(readAll(m_root.filePath("newer/latest.dat")), targetName)));
        LogCapture log;
        auto dialog = openDialog("hostile-target");
        QSignalSpy started(m_updater, &WebUpdater::setupDownloadStarted);
        // The save dialog is closed without a name.
        m_prompt->files.enqueue(QString());
        // With a refused index this click must do nothing at all; the queued answer then stays
        // unused.
        child<QPushButton>(dialog.get(), "downloadButton")->click();
        QCOMPARE(started.count(), 0);
        if (proposal.isEmpty()) {
            QVERIFY(!m_updater->latestInformation()->isValid());
            QCOMPARE(currentPage(dialog.get()), QString("searchPage"));
            QVERIFY(m_prompt->saveRequests.isEmpty());
            return;
        }
        QCOMPARE(currentPage(dialog.get()), QString("downloadPage"));
        QCOMPARE(m_prompt->saveRequests.size(), 1);
        const QString proposed = m_prompt->saveRequests.first().folder;
        QVERIFY2(proposed.startsWith(downloads + "/"), qPrintable(proposed));
        // One plain name inside the download folder, whatever the index says.
        QCOMPARE(proposed.mid(downloads.size() + 1), proposal);
    }

    void downloadAndCheckHash()
    {
        QVERIFY(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)));
        auto dialog = openDialog("newer");
        const QString path = m_targets.filePath(kSetupName);
        QVERIFY(download(dialog.get(), path));
        const UserPrompt::FileRequest &request = m_prompt->saveRequests.first();
        QCOMPARE(request.title, QString("Setup-Datei speichern"));
        QCOMPARE(request.folder,
                 QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + "/" + kSetupName);
        QCOMPARE(request.filter, QString("Setup-Datei (*.exe)"));
        QCOMPARE(request.defaultSuffix, QString("exe"));

        QCOMPARE(currentPage(dialog.get()), QString("guidancePage"));
        QCOMPARE(child<QTextEdit>(dialog.get(), "guidanceTextEdit")->toPlainText(),
                 QString("Die Setup-Datei wurde als %1 gespeichert.").arg(path));
        // Computed here from the original bytes, independently of the package and of the service.
        QCOMPARE(child<QLineEdit>(dialog.get(), "downloadHashEdit")->text(),
                 QString::fromLatin1(QCryptographicHash::hash(m_setup, QCryptographicHash::Sha256).toHex()));
        QCOMPARE(child<QLabel>(dialog.get(), "downloadHashLabel")->text(), QString("Hash-Code (SHA-256)"));
        // The whole hash code is in view, to be compared digit by digit.
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QLineEdit *hashEdit = child<QLineEdit>(dialog.get(), "downloadHashEdit");
        // The text, its margins and a few pixels for frame and cursor have to fit. The width is
        // real only after the dialog has been shown and laid out.
        QVERIFY(hashEdit->width() >= hashEdit->fontMetrics().horizontalAdvance(hashEdit->text())
                                         + hashEdit->textMargins().left() + hashEdit->textMargins().right() + 4);
        QCOMPARE(child<QProgressBar>(dialog.get(), "downloadProgressBar")->value(), 100);
        QCOMPARE(readAll(path), m_setup);

        QPushButton *check = child<QPushButton>(dialog.get(), "checkHashButton");
        check->click();
        QCOMPARE(m_prompt->messages.size(), 1);
        QCOMPARE(m_prompt->messages.at(0).icon, UserPrompt::Icon::Information);
        QCOMPARE(m_prompt->messages.at(0).title, QString("Hash-Code prüfen"));
        QCOMPARE(m_prompt->messages.at(0).text,
                 QString("Der Hash-Code stimmt überein, die Setup-Datei kann ausgeführt werden."));
        // The check reads the file anew on each click, so it notices a change made after the
        // download, and further down a file that is gone.
        QVERIFY(TestFixtures::writeBytes(path, "changed"));
        check->click();
        QCOMPARE(m_prompt->messages.at(1).icon, UserPrompt::Icon::Critical);
        QCOMPARE(m_prompt->messages.at(1).text,
                 QString("Die Setup-Datei wurde verändert und sollte auf keinen Fall ausgeführt werden!"));
        QVERIFY(QFile::remove(path));
        check->click();
        QCOMPARE(m_prompt->messages.at(2).text, QString("Die Setup-Datei ist nicht mehr vorhanden."));
        // Without this, cleanup() would report the three expected messages as a failure.
        m_prompt->messages.clear();

        child<QPushButton>(dialog.get(), "showSetupfileButton")->click();
        QTRY_COMPARE(m_openedFolders, QStringList{m_targets.path()});

        // A dialog opened later shows the result again without searching.
        dialog.reset();
        // Made after the first dialog is gone, so that any search counted here comes from the new
        // one.
        QSignalSpy started(m_updater, &WebUpdater::refreshLatestStarted);
        WebUpdaterDialog again;
        QCOMPARE(currentPage(&again), QString("guidancePage"));
        QCOMPARE(child<QTextEdit>(&again, "guidanceTextEdit")->toPlainText(),
                 QString("Die Setup-Datei wurde als %1 gespeichert.").arg(path));
        // A search put off to the event loop would start within this time and be counted.
        QTest::qWait(20);
        QCOMPARE(started.count(), 0);
    }

    void failedDownloadSaysSo()
    {
        LogCapture log;
        auto dialog = openDialog("damaged");
        const QString path = m_targets.filePath(kSetupName);
        // This file is at the target during the failed download. It must survive, and neither the
        // page nor the hash check may take it for the setup file.
        QVERIFY(TestFixtures::writeBytes(path, "mine"));
        QVERIFY(download(dialog.get(), path));
        QCOMPARE(currentPage(dialog.get()), QString("downloadPage"));
        QLabel *status = child<QLabel>(dialog.get(), "downloadStatusLabel");
        QVERIFY(!status->isHidden());
        QVERIFY(status->text().contains("nicht gespeichert"));
        QVERIFY(!child<QTextEdit>(dialog.get(), "guidanceTextEdit")->toPlainText().contains("gespeichert"));
        // The caption is back from its cancel text, so another attempt can be made with the same
        // button.
        QCOMPARE(child<QPushButton>(dialog.get(), "downloadButton")->text(), QString("Setup-Datei herunterladen…"));
        QCOMPARE(readAll(path), QByteArray("mine"));

        // The hash check agrees.
        child<QPushButton>(dialog.get(), "checkHashButton")->click();
        QCOMPARE(m_prompt->messages.size(), 1);
        QCOMPARE(m_prompt->messages.first().text, QString("Die Setup-Datei wurde nicht vollständig heruntergeladen."));
        m_prompt->messages.clear();
    }

    // A package that is not the one the index announced: the message names what differs,
    // texts from the server shortened and never taken for markup; nothing is saved, and the
    // hash check claims no match.
    void packageNotAnnouncedSaysWhat_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("differs");
        // Names the differences in a fixed order: version, setup file, size, hash code. The sizes
        // have no group separator and a no-break space before the unit.
        QTest::newRow("other version, name, size and content")
            << "imposter"
            << "Version „V 6.6“ statt „V 1.2“, Setup-Datei „Other.run“ statt „KelvaneSetup-V1.2.exe“, Größe "
               "54321\u00A0Byte statt 204803\u00A0Byte, ein anderer Hash-Code";
        // The text is cut after 60 characters and gets an ellipsis: "<b>V 9.9</b> " has 13 of
        // them, which leaves room for 47 of the 100 letters.
        QTest::newRow("a long version with markup")
            << "markup" << "Version „<b>V 9.9</b> " + QString(47, 'x') + "…“ statt „V 1.2“";
    }
    void packageNotAnnouncedSaysWhat()
    {
        QFETCH(QString, folder);
        QFETCH(QString, differs);
        LogCapture log;
        auto dialog = openDialog(folder);
        // Until the download the dialog knows nothing but the index, so it shows the announced
        // version and not that of the package.
        QCOMPARE(child<QLineEdit>(dialog.get(), "downloadNameEdit")->text(), QString("V 1.2"));
        const QString path = m_targets.filePath(kSetupName);
        QVERIFY(TestFixtures::writeBytes(path, "mine"));
        QVERIFY(download(dialog.get(), path));
        QCOMPARE(m_updater->setupResult(), WebUpdater::SetupResult::NotAnnounced);
        QCOMPARE(currentPage(dialog.get()), QString("downloadPage"));
        QLabel *status = child<QLabel>(dialog.get(), "downloadStatusLabel");
        QVERIFY(!status->isHidden());
        // As rich text the label would swallow the tags and show the version in bold. Plain text
        // shows what the server sent, letter by letter.
        QCOMPARE(status->textFormat(), Qt::PlainText);
        QCOMPARE(status->text(), "Das heruntergeladene Paket ist nicht das angekündigte und wurde nicht gespeichert: "
                                     + differs + ".");
        QCOMPARE(readAll(path), QByteArray("mine"));
        QCOMPARE(QDir(m_targets.path()).entryList(QDir::Files | QDir::Hidden), QStringList{kSetupName});

        child<QPushButton>(dialog.get(), "checkHashButton")->click();
        QCOMPARE(m_prompt->messages.size(), 1);
        QCOMPARE(m_prompt->messages.first().icon, UserPrompt::Icon::Critical);
        m_prompt->messages.clear();
    }

    void downloadButtonCancels()
    {
        LogCapture log;
        auto dialog = openDialog("newer");
        // Set after the search of the dialog, which would never end with a stalled reply.
        serve("newer", "stall");
        QPushButton *button = child<QPushButton>(dialog.get(), "downloadButton");
        QCOMPARE(button->text(), QString("Setup-Datei herunterladen…"));
        m_prompt->files.enqueue(m_targets.filePath(kSetupName));
        button->click();
        QVERIFY(m_updater->isSetupDownloadRunning());
        QCOMPARE(button->text(), QString("Download abbrechen"));
        QSignalSpy canceled(m_updater, &WebUpdater::setupDownloadCanceled);
        // While a download runs, the same button cancels it. The signal and the old caption are
        // expected within the click, without a wait.
        button->click();
        QCOMPARE(canceled.count(), 1);
        QCOMPARE(button->text(), QString("Setup-Datei herunterladen…"));
        QVERIFY(!QFileInfo::exists(m_targets.filePath(kSetupName)));

        // Closing the save dialog without a name starts nothing.
        QSignalSpy started(m_updater, &WebUpdater::setupDownloadStarted);
        button->click();
        // Two in total: one from the download that was cancelled, one from this click.
        QCOMPARE(m_prompt->saveRequests.size(), 2);
        QCOMPARE(started.count(), 0);
    }

    void dialogAtStart()
    {
        LogCapture log;
        QSignalSpy finished(m_updater, &WebUpdater::refreshLatestFinished);
        // Clears the result an earlier test left in the service, so that the dialog expected below
        // comes from the search at start.
        serve("missing");
        QVERIFY(m_updater->refreshLatest(false));
        QVERIFY(finished.wait(20000));
        settings().setValue("WebUpdateAtStart", "true");
        serve("newer");
        CommandLine commandLine;
        QVERIFY(commandLine.parse({"Kelvane"}));
        {
            Startup startup(commandLine);
            startup.begin();
            // The dialog appears when the search has come back, so it has to be waited for.
            QTRY_COMPARE_WITH_TIMEOUT(openDialogs().size(), 1, 20000);
            WebUpdaterDialog *dialog = openDialogs().first();
            QVERIFY(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            // Closing the main window still ends the program.
            QVERIFY(!dialog->testAttribute(Qt::WA_QuitOnClose));
            QCOMPARE(currentPage(dialog), QString("downloadPage"));
            QCOMPARE(child<QLabel>(dialog, "compareTextLabel")->text(),
                     QString("Die verfügbare Version des KVN ist aktueller."));
            // Searching again from that dialog opens no second one.
            child<QPushButton>(dialog, "updateButton")->click();
            QVERIFY(finished.wait(20000));
            QCOMPARE(openDialogs().size(), 1);
        }
        // The dialog has outlived the startup object, so it is not a child of its main window and
        // has to be closed separately.
        openDialogs().first()->close();
        // The dialog deletes itself on closing, which may take a turn of the event loop.
        QTRY_VERIFY(openDialogs().isEmpty());
    }

    void oneDialogAtATime()
    {
        auto first = openDialog("newer");
        QCOMPARE(m_updater->openDialog(), first.get());
        // The check at start opens no second one.
        WebUpdaterDialog::showForStartupCheck();
        QCOMPARE(openDialogs().size(), 1);
        // The menu brings the open one to the front instead of opening another.
        QMainWindow window;
        MenuBarHandler handler(4);
        MenuBarUI menu(&window, &handler);
        // Hidden first, so that a visible dialog afterwards proves that the menu has brought it
        // up.
        first->hide();
        menu.showWebUpdateUI();
        QVERIFY(first->isVisible());
        QCOMPARE(openDialogs().size(), 1);
        first.reset();
        // Destroying the dialog must take it out of the service, which would otherwise keep a
        // dangling pointer and refuse further dialogs.
        QVERIFY(!m_updater->openDialog());

        WebUpdaterDialog::showForStartupCheck();
        QCOMPARE(openDialogs().size(), 1);
        WebUpdaterDialog *startup = openDialogs().first();
        QVERIFY(startup->isVisible());
        // At start the dialog stands alone, without a parent, and so needs the flag checked next
        // to stay in front.
        QVERIFY(!startup->parentWidget());
        QVERIFY(startup->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(m_updater->openDialog(), startup);
        // The pointer turns null when the object is deleted, so the wait below tells a deleted
        // dialog from one that is merely hidden.
        QPointer<WebUpdaterDialog> guard(startup);
        startup->close();
        QTRY_VERIFY(!guard);
        QVERIFY(!m_updater->openDialog());
    }
};

QTEST_MAIN(TestWebUpdaterDialog)
#include "tst_webupdaterdialog.moc"
