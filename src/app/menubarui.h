/*
 * Keeps pointers to the menus and actions that are created once, so that later calls can relabel
 * or refill them in place. User choices go out through the signals, while the public slots bring
 * the menus up to date when the language, the recent projects or the load matrices change.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class MenuBarHandler;
class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;

// Builds and labels the main window's menu bar from the menu handler and turns menu
// choices into signals for the document controller.
class MenuBarUI : public QObject
{
    Q_OBJECT
public:
    // Both pointers are used during construction and must not be null. They are kept as plain
    // pointers and not owned.
    MenuBarUI(QMainWindow *mainWindow, MenuBarHandler *handler, QObject *parent = nullptr);

    QMenu *fileMenu() const { return m_fileMenu; }
    QMenu *recentMenu() const { return m_recentMenu; }
    QMenu *sampleMenu() const { return m_sampleMenu; }
    QMenu *exportMenu() const { return m_exportMenu; }
    QAction *exportReportAction() const { return m_reportAction; }
    QMenu *settingsMenu() const { return m_settingsMenu; }
    QMenu *languageMenu() const { return m_languageMenu; }
    QMenu *helpMenu() const { return m_helpMenu; }
    QList<QAction *> languageActions() const;
    // The window whose menu bar this fills; parent of the dialogs the help menu opens.
    QMainWindow *mainWindow() const { return m_mainWindow; }

signals:
    // Carries the code stored with the chosen item: "de_DE", "en_EN" or "fr_FR".
    void languageChanged(QString languageCode);
    void newClicked();
    void openClicked();
    void saveClicked();
    void saveAsClicked();
    void exportReportClicked();
    void closeClicked();
    // The path is trimmed and has no doubled "&", unlike the text shown in the menu.
    void recentProjectSelected(QString filePath);
    void sampleProjectSelected(QString resourcePath);

public slots:
    void updateUIText();
    void updateRecentProjectsMenu();
    void updateLoadMatrixNames();
    void showHelpAboutUI();
    void showWebUpdateUI();

private:
    void buildMenus();
    QAction *addLanguage(const QString &text, const QString &code);

    QMainWindow *m_mainWindow;
    MenuBarHandler *m_handler;
    // The menus and their actions belong to the window's menu bar, not to this object; the
    // pointers are null only until buildMenus() has set them.
    QMenu *m_fileMenu = nullptr;
    QMenu *m_recentMenu = nullptr;
    QMenu *m_sampleMenu = nullptr;
    QMenu *m_exportMenu = nullptr;
    QMenu *m_settingsMenu = nullptr;
    QMenu *m_languageMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    QAction *m_newAction = nullptr;
    QAction *m_openAction = nullptr;
    QAction *m_saveAction = nullptr;
    QAction *m_saveAsAction = nullptr;
    QAction *m_reportAction = nullptr;
    QAction *m_quitAction = nullptr;
    QAction *m_helpAction = nullptr;
    QAction *m_infoAction = nullptr;
    QAction *m_updateAction = nullptr;
    QActionGroup *m_languageGroup = nullptr;
    // In the order of MenuBarHandler::sampleProjects(), which relabelling relies on.
    QList<QAction *> m_sampleActions;
};
