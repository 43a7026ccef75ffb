/*
 * Fills the main window's menu bar and keeps its changing parts up to date. The constructor
 * creates the menus and actions without texts, labels them, connects them and fills the submenus
 * for recent projects, samples and exports. Later the handler's signals lead back to the update
 * slots, which relabel the items or refill a submenu. Most choices leave as signals of this
 * object; an export item emits a signal of the handler instead, and the help items open their page
 * or dialog from here.
 */
#include "menubarui.h"

#include "common/fileicon.h"
#include "common/uilanguage.h"
#include "common/userprompt.h"
#include "help/helpabout.h"
#include "help/helpaboutui.h"
#include "help/helploader.h"
#include "platform/programmodule.h"
#include "project/menubarhandler.h"
#include "webupdate/webupdatemodule.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QIcon>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

// Neither mainWindow nor handler may be null: buildMenus() uses the window's menu bar and, through
// updateUIText(), the handler's export names before the constructor body goes on.
MenuBarUI::MenuBarUI(QMainWindow *mainWindow, MenuBarHandler *handler, QObject *parent)
    : QObject(parent)
    , m_mainWindow(mainWindow)
    , m_handler(handler)
{
    // Comes first, because everything below connects or fills objects that are created there.
    buildMenus();

    // The item of the language the window speaks: the stored one, or the one the system
    // locale leads to (English for a language Kelvane has no texts for).
    const QString shown = uiLanguageSettingCode(currentUiLanguage());
    // setChecked() does not emit triggered, so marking the current language here sends no
    // languageChanged.
    for (QAction *action : m_languageGroup->actions())
        action->setChecked(action->data().toString() == shown);

    connect(m_newAction, &QAction::triggered, this, &MenuBarUI::newClicked);
    connect(m_openAction, &QAction::triggered, this, &MenuBarUI::openClicked);
    connect(m_saveAction, &QAction::triggered, this, &MenuBarUI::saveClicked);
    connect(m_saveAsAction, &QAction::triggered, this, &MenuBarUI::saveAsClicked);
    connect(m_reportAction, &QAction::triggered, this, &MenuBarUI::exportReportClicked);
    connect(m_quitAction, &QAction::triggered, this, &MenuBarUI::closeClicked);
    // One connection on the group serves every language item; the code comes from the data that
    // addLanguage() stored in the action.
    connect(m_languageGroup, &QActionGroup::triggered, this,
            [this](QAction *action) { emit languageChanged(action->data().toString()); });
    connect(m_infoAction, &QAction::triggered, this, &MenuBarUI::showHelpAboutUI);
    connect(m_updateAction, &QAction::triggered, this, &MenuBarUI::showWebUpdateUI);
    // The F1 key itself is handled by the application's help event filter.
    connect(m_helpAction, &QAction::triggered, this, [] { HelpLoader::showStartPage(); });

    connect(m_handler, &MenuBarHandler::updateRecentProjectsMenu, this, &MenuBarUI::updateRecentProjectsMenu);
    connect(m_handler, &MenuBarHandler::updateLoadMatrixExportMenu, this, &MenuBarUI::updateLoadMatrixNames);
    connect(m_handler, &MenuBarHandler::updateUI, this, &MenuBarUI::updateUIText);
    connect(this, &MenuBarUI::languageChanged, m_handler, &MenuBarHandler::languageChanged, Qt::UniqueConnection);

    // Filled once by hand, since the handler's signals connected above report only later changes.
    updateRecentProjectsMenu();
    const QList<MenuBarHandler::SampleProject> samples = MenuBarHandler::sampleProjects();
    for (const MenuBarHandler::SampleProject &sample : samples) {
        QAction *action = m_sampleMenu->addAction(sample.text);
        const QString fileName = sample.fileName;
        // The file name is captured by value because the loop variable is gone by the time of the
        // click. The resource path is worked out only then.
        connect(action, &QAction::triggered, this,
                [this, fileName] { emit sampleProjectSelected(m_handler->sampleResourcePath(fileName)); });
        // The position in this list is the link to sampleProjects(): updateUIText() relabels by
        // index, so the handler has to keep the order of its samples.
        m_sampleActions.append(action);
    }
    m_sampleMenu->setEnabled(!m_sampleActions.isEmpty());
    updateLoadMatrixNames();
}

// Creates the items in the order in which they appear on screen, all with empty texts, so that the
// wording is set in one place, updateUIText().
void MenuBarUI::buildMenus()
{
    QMenuBar *bar = m_mainWindow->menuBar();

    m_fileMenu = bar->addMenu(QString());
    m_newAction = m_fileMenu->addAction(fileIcon(QStringLiteral(":/ressources/New_24.png")), QString());
    // Standard keys follow the platform, for example Ctrl+N on Windows and Cmd+N on macOS.
    m_newAction->setShortcut(QKeySequence::New);
    m_openAction = m_fileMenu->addAction(fileIcon(QStringLiteral(":/ressources/Open_24.png")), QString());
    m_openAction->setShortcut(QKeySequence::Open);
    m_saveAction = m_fileMenu->addAction(fileIcon(QStringLiteral(":/ressources/Save_24.png")), QString());
    m_saveAction->setShortcut(QKeySequence::Save);
    m_saveAsAction = m_fileMenu->addAction(fileIcon(QStringLiteral(":/ressources/SaveAs_24.png")), QString());
    m_recentMenu = m_fileMenu->addMenu(QString());
    m_sampleMenu = m_fileMenu->addMenu(QString());
    m_fileMenu->addSeparator();
    m_exportMenu = m_fileMenu->addMenu(QString());
    m_reportAction = m_fileMenu->addAction(QString());
    m_fileMenu->addSeparator();
    m_quitAction = m_fileMenu->addAction(QString());

    m_settingsMenu = bar->addMenu(QString());
    m_languageMenu = m_settingsMenu->addMenu(QString());
    // Has to exist before the first addLanguage() call, which adds its action to it. Being
    // exclusive, it unchecks the previous language when another one is chosen.
    m_languageGroup = new QActionGroup(this);
    m_languageGroup->setExclusive(true);
    // The language names are written in their own language and never translated.
    addLanguage(QStringLiteral("&Deutsch"), QStringLiteral("de_DE"));
    addLanguage(QStringLiteral("&English"), QStringLiteral("en_EN"));
    addLanguage(QStringLiteral("&Fran\u00E7ais"), QStringLiteral("fr_FR"));

    m_helpMenu = bar->addMenu(QString());
    m_helpAction = m_helpMenu->addAction(fileIcon(QStringLiteral(":/ressources/SatHelpIcon.ico")), QString());
    m_helpMenu->addSeparator();
    m_infoAction = m_helpMenu->addAction(fileIcon(QStringLiteral(":/ressources/Info_24.png")), QString());
    m_updateAction = m_helpMenu->addAction(QString());

    // Last, because it writes to every menu and action created above.
    updateUIText();
}

// The code must be spelled as uiLanguageSettingCode() returns it; otherwise the comparison in the
// constructor leaves the item of the current language unchecked.
QAction *MenuBarUI::addLanguage(const QString &text, const QString &code)
{
    QAction *action = m_languageMenu->addAction(text);
    action->setCheckable(true);
    action->setData(code);
    m_languageGroup->addAction(action);
    return action;
}

QList<QAction *> MenuBarUI::languageActions() const
{
    return m_languageGroup->actions();
}

// Fetches every text anew, so it can run again whenever the handler emits updateUI. The recent
// projects are left alone, as their items show plain paths.
void MenuBarUI::updateUIText()
{
    m_fileMenu->setTitle(MenuBarHandler::fileMenuText());
    m_newAction->setText(MenuBarHandler::newProjectText());
    m_openAction->setText(MenuBarHandler::openProjectText());
    m_saveAction->setText(MenuBarHandler::saveProjectText());
    m_saveAsAction->setText(MenuBarHandler::saveProjectAsText());
    m_recentMenu->setTitle(MenuBarHandler::recentProjectsMenuText());
    m_sampleMenu->setTitle(MenuBarHandler::sampleProjectsMenuText());
    m_exportMenu->setTitle(MenuBarHandler::exportMenuText());
    m_reportAction->setText(MenuBarHandler::exportReportText());
    m_quitAction->setText(MenuBarHandler::quitText());
    m_settingsMenu->setTitle(MenuBarHandler::settingsMenuText());
    m_languageMenu->setTitle(MenuBarHandler::languageMenuText());
    m_helpMenu->setTitle(MenuBarHandler::helpMenuText());
    m_helpAction->setText(MenuBarHandler::helpStartPageText());
    m_infoAction->setText(MenuBarHandler::infoText());
    m_updateAction->setText(MenuBarHandler::checkUpdatesText());
    const QList<MenuBarHandler::SampleProject> samples = MenuBarHandler::sampleProjects();
    // During buildMenus() the list of sample actions is still empty and the loop does nothing.
    // Later, action 0 gets the text of sample 0 and so on, up to the shorter of the two lists.
    for (qsizetype i = 0; i < m_sampleActions.size() && i < samples.size(); ++i)
        m_sampleActions.at(i)->setText(samples.at(i).text);
    // The export items are built from a handler text around each name, so they are made again
    // rather than renamed.
    updateLoadMatrixNames();
}

void MenuBarUI::updateRecentProjectsMenu()
{
    const QList<QAction *> old = m_recentMenu->actions();
    for (QAction *action : old) {
        // Taken out at once, because deleteLater() acts only when control returns to the event
        // loop. Until then the old entries would stand beside the new ones and count in the
        // isEmpty() test below.
        m_recentMenu->removeAction(action);
        action->deleteLater();
    }
    const QStringList recent = m_handler->recentProjects();
    for (const QString &entry : recent) {
        const QString path = entry.trimmed();
        if (path.isEmpty())
            continue;
        // The path is shown as it is: an "&" in a folder name is no mnemonic.
        QString shown = path;
        // A folder "R&D" becomes "R&&D", which the menu draws as "R&D"; a single "&" would vanish
        // and underline the D. The action's data and the signal keep the path without the
        // doubling.
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *action = m_recentMenu->addAction(shown);
        action->setData(path);
        connect(action, &QAction::triggered, this, [this, path] { emit recentProjectSelected(path); });
    }
    // With no usable entry the submenu is greyed out instead of opening empty.
    m_recentMenu->setEnabled(!m_recentMenu->actions().isEmpty());
}

void MenuBarUI::updateLoadMatrixNames()
{
    if (!m_exportMenu)
        return;
    // Scheduled, not immediate: the call may come from an item of this very menu.
    const QList<QAction *> old = m_exportMenu->actions();
    for (QAction *action : old) {
        m_exportMenu->removeAction(action);
        action->deleteLater();
    }
    const std::vector<QString> &names = m_handler->exportNames();
    // The index sent is the position in the handler's full list, blank names included: for "A", "
    // ", "C" the two items send 0 and 2. An item keeps its index, so the menu must be refilled
    // whenever that list changes.
    for (size_t i = 0; i < names.size(); ++i) {
        const QString name = names[i].trimmed();
        if (name.isEmpty())
            continue;
        QAction *action = m_exportMenu->addAction(MenuBarHandler::exportItemText(name));
        // The item lives in the main window's menu bar, which may outlast this object.
        MenuBarHandler *handler = m_handler;
        // With the handler as context, the connection ends when the handler is destroyed, and the
        // lambda does not touch this object.
        connect(action, &QAction::triggered, handler, [handler, i] { emit handler->exportLoadMatrixRequested(i); });
    }
    m_exportMenu->setEnabled(!m_exportMenu->actions().isEmpty());
}

void MenuBarUI::showHelpAboutUI()
{
    // Declared before the dialog and so destroyed after it: the texts stay valid for as long as
    // the dialog exists.
    const helpabout texts;
    helpaboutUI dialog(m_mainWindow, texts);
    dialog.exec();
}

// Shows the module's own dialog, or a warning when load() gives null. Both values go into one
// arg() call, so a "%2" inside the file path would not be taken for a placeholder.
void MenuBarUI::showWebUpdateUI()
{
    if (WebUpdateModule *update = WebUpdateModule::load()) {
        update->showUpdateDialog(m_mainWindow);
        return;
    }
    // The reason (the loader's English text) is in the log.
    UserPrompt::ask(UserPrompt::Icon::Warning, tr("Nach Aktualisierungen suchen", "MessageBox title"),
                    tr("Die Suche nach Aktualisierungen kann nicht geladen werden: Die Datei %1 fehlt oder ist "
                       "beschädigt. Installieren Sie %2 erneut.",
                       "MessageBox text")
                        .arg(QDir::toNativeSeparators(ProgramModule::filePath(QStringLiteral("webupdate"))),
                             QStringLiteral("Kelvane")));
}
