/*
 * Checks the rules for recent projects and export names in MenuBarHandler, and how MenuBarUI turns
 * them into menu items, stored settings and signals. Where a view is needed, the handler is made
 * first and the view is then built on a bare QMainWindow. No controller stands behind them, so a
 * triggered item is observed through signal spies instead of its effect. Stored lists and
 * languages are picked up from QSettings, so a test that needs them writes them before it
 * constructs the handler and the view.
 */
#include "app/menubarui.h"
#include "platform/filesystemcase.h"
#include "project/menubarhandler.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestMenuBar : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void samePathMovesToFront_data();
    void samePathMovesToFront();
    void otherLetterCaseOnCaseSensitiveFileSystem();
    void eleventhDropsOldest();
    void twelveStoredShowTen();
    void recentItemsShowThePath();
    void removeAndContains();
    void exportNames();
    void exportItemOutlivesMenuView();
    void menuStructure();
    void languageItems_data();
    void languageItems();
    void samplesFollowLanguage_data();
    void samplesFollowLanguage();

private:
    // Each call makes a new object on the same store; within one process a value set through one
    // QSettings object is seen at once by the others. QSettings cannot be copied, and returning it
    // works because C++17 builds the result directly in the caller.
    QSettings settings() { return QSettings("Norvik", "Kelvane"); }
    QStringList storedRecent() { return settings().value("recentProjects").toStringList(); }
    // One directory serves the whole run. It is used for its path alone: the project files named
    // below it are never created.
    QTemporaryDir m_dir;
};

// Both the settings and the letter-case verdict are shared by the whole process, so each test
// starts by clearing what an earlier one may have left.
void TestMenuBar::init()
{
    QSettings s("Norvik", "Kelvane");
    s.clear();
    FileSystemCase::setOverride(FileSystemCase::Undecided);
}

// Also runs after a failed test, so a verdict set there does not outlive it.
void TestMenuBar::cleanup()
{
    FileSystemCase::setOverride(FileSystemCase::Undecided);
}

// %1 becomes the temporary directory, and each row spells its b.kvn in another way. The first
// three become equal once the path is cleaned: "sub/../b.kvn" reduces to "b.kvn" even though no
// folder "sub" exists. The fourth is the same project only under the verdict Insensitive.
void TestMenuBar::samePathMovesToFront_data()
{
    QTest::addColumn<QString>("otherForm");
    QTest::addColumn<int>("verdict");
    QTest::newRow("dot component") << "%1/./b.kvn" << int(FileSystemCase::Undecided);
    QTest::newRow("doubled separator") << "%1//b.kvn" << int(FileSystemCase::Undecided);
    QTest::newRow("dot-dot component") << "%1/sub/../b.kvn" << int(FileSystemCase::Undecided);
    QTest::newRow("letter case, folding file system") << "%1/B.KVN" << int(FileSystemCase::Insensitive);
}

// Adding a, b and c gives the list c, b, a. Adding b in its other form must then give that form,
// c, a.
void TestMenuBar::samePathMovesToFront()
{
    QFETCH(QString, otherForm);
    QFETCH(int, verdict);
    FileSystemCase::setOverride(FileSystemCase::TypeVerdict(verdict));
    const QString root = m_dir.path();
    MenuBarHandler handler(4);
    QSignalSpy changed(&handler, &MenuBarHandler::updateRecentProjectsMenu);
    handler.addRecentProject(root + "/a.kvn");
    handler.addRecentProject(root + "/b.kvn");
    handler.addRecentProject(root + "/c.kvn");
    const QString other = otherForm.arg(root);
    QVERIFY(handler.containsRecentProject(other));
    handler.addRecentProject(other);
    // The new written form replaces the old one at the front; no second entry.
    QCOMPARE(handler.recentProjects(), QStringList({other, root + "/c.kvn", root + "/a.kvn"}));
    QCOMPARE(storedRecent(), handler.recentProjects());
    // Four additions give four signals; replacing an entry is announced once, not as a removal and
    // an addition.
    QCOMPARE(changed.count(), 4);
}

void TestMenuBar::otherLetterCaseOnCaseSensitiveFileSystem()
{
    // Where the file system tells B.kvn from b.kvn they are two projects.
    FileSystemCase::setOverride(FileSystemCase::Sensitive);
    MenuBarHandler handler(4);
    handler.addRecentProject(m_dir.path() + "/b.kvn");
    handler.addRecentProject(m_dir.path() + "/B.kvn");
    QCOMPARE(handler.recentProjects().size(), 2);
    // A third spelling, which equals neither of the two stored paths when letter case counts.
    QVERIFY(!handler.containsRecentProject(m_dir.path() + "/B.KVN"));
}

// The list holds ten entries, the newest first: after p1 to p11 it runs from p11 down to p2, and
// p1 has dropped out.
void TestMenuBar::eleventhDropsOldest()
{
    MenuBarHandler handler(4);
    handler.addRecentProject(QString());  // ignored
    QVERIFY(handler.recentProjects().isEmpty());
    // Ignoring the empty path includes not writing the key at all.
    QVERIFY(!settings().contains("recentProjects"));
    for (int i = 1; i <= 11; ++i)
        handler.addRecentProject(QString("/projects/p%1.kvn").arg(i));
    const QStringList recent = handler.recentProjects();
    QCOMPARE(recent.size(), 10);
    QCOMPARE(recent.first(), QString("/projects/p11.kvn"));
    QCOMPARE(recent.last(), QString("/projects/p2.kvn"));
    QCOMPARE(storedRecent(), recent);
}

// The limit of ten applies to reading as well: of s0 to s11 the menu offers s0 to s9. The store
// keeps its twelve entries until a change writes the list back, after which it holds ten with the
// new project in front.
void TestMenuBar::twelveStoredShowTen()
{
    QStringList stored;
    for (int i = 0; i < 12; ++i)
        stored << QString("/projects/s%1.kvn").arg(i);
    settings().setValue("recentProjects", stored);

    MenuBarHandler handler(4);
    QCOMPARE(handler.recentProjects().size(), 10);
    QCOMPARE(storedRecent().size(), 12);  // rewritten only with the next change
    QMainWindow window;
    MenuBarUI menu(&window, &handler);
    QCOMPARE(menu.recentMenu()->actions().size(), 10);
    QCOMPARE(menu.recentMenu()->actions().first()->text(), QString("/projects/s0.kvn"));
    QVERIFY(menu.recentMenu()->isEnabled());

    QSignalSpy chosen(&menu, &MenuBarUI::recentProjectSelected);
    menu.recentMenu()->actions().at(1)->trigger();
    QCOMPARE(chosen.first().first().toString(), QString("/projects/s1.kvn"));

    handler.addRecentProject("/projects/new.kvn");
    QCOMPARE(storedRecent().size(), 10);
    QCOMPARE(storedRecent().first(), QString("/projects/new.kvn"));
}

void TestMenuBar::recentItemsShowThePath()
{
    settings().setValue("recentProjects", QStringList({"   ", "  /projects/R&D/a.kvn \t", "/projects/b.kvn"}));
    MenuBarHandler handler(4);
    QMainWindow window;
    MenuBarUI menu(&window, &handler);
    const QList<QAction *> items = menu.recentMenu()->actions();
    // Blank entries are left out, the others trimmed; an "&" is shown, not a mnemonic.
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0)->text(), QString("/projects/R&&D/a.kvn"));
    // The item's text doubles the "&" for display, while its data keeps the path as it is. The
    // signal has to carry the data, since the text would name a folder that does not exist.
    QCOMPARE(items.at(0)->data().toString(), QString("/projects/R&D/a.kvn"));
    QSignalSpy chosen(&menu, &MenuBarUI::recentProjectSelected);
    items.at(0)->trigger();
    QCOMPARE(chosen.first().first().toString(), QString("/projects/R&D/a.kvn"));
}

// Removing a path that is not listed sends no signal. "/projects/./a.kvn" cleans to the stored
// path, so it removes the entry and sends one.
void TestMenuBar::removeAndContains()
{
    MenuBarHandler handler(4);
    handler.addRecentProject("/projects/a.kvn");
    QMainWindow window;
    MenuBarUI menu(&window, &handler);
    QVERIFY(menu.recentMenu()->isEnabled());
    QSignalSpy changed(&handler, &MenuBarHandler::updateRecentProjectsMenu);
    handler.removeRecentProject("/projects/other.kvn");
    QCOMPARE(changed.count(), 0);
    handler.removeRecentProject("/projects/./a.kvn");
    QCOMPARE(changed.count(), 1);
    QVERIFY(handler.recentProjects().isEmpty());
    QVERIFY(storedRecent().isEmpty());
    // An empty list disables the submenu.
    QVERIFY(!menu.recentMenu()->isEnabled());
}

// The handler is made for 3 slots, so 0 to 2 are valid and 3 is ignored. An empty name for a slot
// that has none changes nothing either, so neither call sends a signal.
void TestMenuBar::exportNames()
{
    MenuBarHandler handler(3);
    QMainWindow window;
    MenuBarUI menu(&window, &handler);
    QVERIFY(!menu.exportMenu()->isEnabled());
    QSignalSpy changed(&handler, &MenuBarHandler::updateLoadMatrixExportMenu);
    handler.setExportName("ignored", 3);
    handler.setExportName(QString(), 0);
    QCOMPARE(changed.count(), 0);
    handler.setExportName("Achse A&B", 0);
    handler.setExportName("  ", 1);  // blank: not offered
    handler.setExportName("Achse 3", 2);
    // The blank name counts as a change and is announced, although it gives no menu item; hence
    // three signals but two items.
    QCOMPARE(changed.count(), 3);
    QCoreApplication::processEvents();
    const QList<QAction *> items = menu.exportMenu()->actions();
    QCOMPARE(items.size(), 2);
    QVERIFY(menu.exportMenu()->isEnabled());
    // The ampersand is shown, not taken as a mnemonic.
    QCOMPARE(items.at(0)->text(), QString("Achse A&&B…"));
    QCOMPARE(items.at(1)->text(), QString("Achse 3…"));

    QSignalSpy requested(&handler, &MenuBarHandler::exportLoadMatrixRequested);
    items.at(1)->trigger();
    QCOMPARE(requested.count(), 1);
    // The signal carries the slot and not the position in the menu: item 1 stands for slot 2,
    // because the blank slot 1 was left out.
    QCOMPARE(requested.first().first().value<size_t>(), size_t(2));

    handler.resetExportNames();
    // Read without processing events, so the reset has to empty the menu at once.
    QVERIFY(menu.exportMenu()->actions().isEmpty());
    QVERIFY(!menu.exportMenu()->isEnabled());
}

void TestMenuBar::exportItemOutlivesMenuView()
{
    // The items belong to the window's menu bar; the view may go first.
    MenuBarHandler handler(2);
    QMainWindow window;
    // Made with new so that it can be deleted ahead of the window and the handler.
    auto *menu = new MenuBarUI(&window, &handler);
    handler.setExportName("Achse", 1);
    QMenu *exportMenu = menu->exportMenu();
    QAction *item = exportMenu->actions().at(0);
    delete menu;
    QSignalSpy requested(&handler, &MenuBarHandler::exportLoadMatrixRequested);
    // With the view gone, the request has to reach the handler without it and still name slot 1,
    // the last of the two.
    item->trigger();
    QCOMPARE(requested.count(), 1);
    QCOMPARE(requested.first().first().value<size_t>(), size_t(1));
}

// Fixes the texts, order, shortcuts and icons of the menus. The file menu is also addressed by
// position in tst_kelvaneui.cpp, so an item that is moved or inserted has to be followed there.
// The texts are German although no language is stored, as nothing here loads a translation.
void TestMenuBar::menuStructure()
{
    MenuBarHandler handler(4);
    QMainWindow window;
    MenuBarUI menu(&window, &handler);
    const QList<QAction *> top = window.menuBar()->actions();
    QCOMPARE(top.size(), 3);
    QCOMPARE(top.at(0)->text(), QString("&Datei"));
    QCOMPARE(top.at(1)->text(), QString("&Einstellungen"));
    QCOMPARE(top.at(2)->text(), QString("&Hilfe zum KVN"));

    const QList<QAction *> file = menu.fileMenu()->actions();
    QStringList texts;
    // A separator is entered as a dash, so that positions in the list stay those of the menu.
    for (QAction *a : file)
        texts << (a->isSeparator() ? QString("-") : a->text());
    QCOMPARE(texts, QStringList({"Projekt &neu", "Projekt ö&ffnen…", "Projekt &speichern", "Projekt speichern &unter…",
                                 "&Zuletzt verwendete Projekte", "&Beispielprojekt öffnen", "-",
                                 "Last-Matrix e&xportieren", "Be&richt exportieren…", "-", "B&eenden"}));
    // New, open and save carry the platform's standard keys, while save as has no shortcut.
    QCOMPARE(file.at(0)->shortcut(), QKeySequence(QKeySequence::New));
    QCOMPARE(file.at(1)->shortcut(), QKeySequence(QKeySequence::Open));
    QCOMPARE(file.at(2)->shortcut(), QKeySequence(QKeySequence::Save));
    QVERIFY(file.at(3)->shortcut().isEmpty());
    for (int i = 0; i < 4; ++i)
        QVERIFY2(!file.at(i)->icon().isNull(), qPrintable(texts.at(i)));
    QVERIFY(file.at(10)->icon().isNull());

    const QList<QAction *> help = menu.helpMenu()->actions();
    QCOMPARE(help.size(), 4);
    QCOMPARE(help.at(0)->text(), QString("&Hilfe zum KVN\tF1"));
    QVERIFY(!help.at(0)->icon().isNull());
    QVERIFY(help.at(1)->isSeparator());
    QCOMPARE(help.at(2)->text(), QString("&Info"));
    QVERIFY(!help.at(2)->icon().isNull());
    QCOMPARE(help.at(3)->text(), QString("Nach &Aktualisierungen suchen…"));
    // What the help entries open is tested with the online help (tests/help).

    QStringList samples;
    for (QAction *a : menu.sampleMenu()->actions())
        samples << a->text();
    QCOMPARE(samples, QStringList({"Achse über die Zeit (Alterung)", "Achse in typgleichen Maschinen (Flottenvergleich)",
                                   "Achse in unterschiedlichen Systembereichen"}));
    QVERIFY(menu.sampleMenu()->isEnabled());

    QSignalSpy newSpy(&menu, &MenuBarUI::newClicked);
    QSignalSpy openSpy(&menu, &MenuBarUI::openClicked);
    QSignalSpy saveSpy(&menu, &MenuBarUI::saveClicked);
    QSignalSpy saveAsSpy(&menu, &MenuBarUI::saveAsClicked);
    QSignalSpy reportSpy(&menu, &MenuBarUI::exportReportClicked);
    QSignalSpy closeSpy(&menu, &MenuBarUI::closeClicked);
    // These are the plain commands; 4, 5 and 7 open submenus, 6 and 9 are separators. Six triggers
    // have to give six signals in all.
    for (int i : {0, 1, 2, 3, 8, 10})
        file.at(i)->trigger();
    QCOMPARE(newSpy.count() + openSpy.count() + saveSpy.count() + saveAsSpy.count() + reportSpy.count()
                 + closeSpy.count(),
             6);
    QCOMPARE(reportSpy.count(), 1);
    QCOMPARE(closeSpy.count(), 1);
}

// "checked" is a position in the order German, English, French. An invalid variant means that
// nothing is stored. "de" finds German without its country, and "it_IT", for which there are no
// texts, falls back to English.
void TestMenuBar::languageItems_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("checked");
    // Without a stored language the tests' system locale (C) leads to English.
    QTest::newRow("absent") << QVariant() << 1;
    QTest::newRow("English") << QVariant("en_EN") << 1;
    QTest::newRow("French") << QVariant("fr_FR") << 2;
    QTest::newRow("language without country") << QVariant("de") << 0;
    QTest::newRow("language without texts") << QVariant("it_IT") << 1;
}

void TestMenuBar::languageItems()
{
    QFETCH(QVariant, stored);
    QFETCH(int, checked);
    if (stored.isValid())
        settings().setValue("language", stored);
    MenuBarHandler handler(4);
    QMainWindow window;
    MenuBarUI menu(&window, &handler);
    const QList<QAction *> items = menu.languageActions();
    QStringList texts;
    for (int i = 0; i < items.size(); ++i) {
        texts << items.at(i)->text();
        // Compared for each item, so exactly one of them may be checked.
        QCOMPARE(items.at(i)->isChecked(), i == checked);
    }
    QCOMPARE(texts, QStringList({"&Deutsch", "&English", "&Français"}));

    // Choosing an item, even the active one, announces it and stores it.
    QSignalSpy changed(&menu, &MenuBarUI::languageChanged);
    const int pick = checked;
    items.at(pick)->trigger();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toString(), items.at(pick)->data().toString());
    QCOMPARE(settings().value("language").toString(), items.at(pick)->data().toString());
    QVERIFY(items.at(pick)->isChecked());
    // With the key removed, the second trigger of the already active item has to write it anew; a
    // value left from the first one could not show that.
    settings().remove("language");
    items.at(pick)->trigger();
    QCOMPARE(changed.count(), 2);
    QCOMPARE(settings().value("language").toString(), items.at(pick)->data().toString());
}

void TestMenuBar::samplesFollowLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("folder");
    QTest::newRow("German") << "de_DE" << "de";
    QTest::newRow("English") << "en_EN" << "en";
    QTest::newRow("French") << "fr_FR" << "fr";
    QTest::newRow("no samples: English") << "it_IT" << "en";
    // No stored language: the system's language code, else English.
    const QString system = QLocale::languageToCode(QLocale::system().language(), QLocale::ISO639Part1);
    const bool shipped = QStringList({"de", "en", "fr"}).contains(system);
    QTest::newRow("absent: system locale") << QString() << (shipped ? system : QString("en"));
}

// Item 1 is the fleet comparison. Its file name stays the same in each language and just the
// folder changes, for example to "fr" for "fr_FR".
void TestMenuBar::samplesFollowLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, folder);
    if (!language.isEmpty())
        settings().setValue("language", language);
    MenuBarHandler handler(4);
    QMainWindow window;
    MenuBarUI menu(&window, &handler);
    QSignalSpy chosen(&menu, &MenuBarUI::sampleProjectSelected);
    menu.sampleMenu()->actions().at(1)->trigger();
    const QString path = chosen.first().first().toString();
    QCOMPARE(path, QString(":/ressources/Samples/%1/Sample fleet comparison.kvn").arg(folder));
    // A path beginning with ":/" is looked up in the resources built into the program, so this
    // also fails when the sample was not compiled in.
    QVERIFY(QFile::exists(path));
}

QTEST_MAIN(TestMenuBar)
#include "tst_menubar.moc"
