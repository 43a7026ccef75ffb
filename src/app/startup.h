#pragma once

#include "commandline.h"

#include <QObject>
#include <QString>
#include <memory>

class Kelvane;
class KelvaneUI;
class MainWindow;
class QSplashScreen;
class WidgetPrompt;

// The interactive start-up on an existing application object: splash screen, look,
// controller, main window, and one second later the window and the files named on the
// command line.
class Startup : public QObject
{
    Q_OBJECT
public:
    explicit Startup(const CommandLine &commandLine);
    ~Startup() override;

    // Everything up to the start of the one-second timer.
    void begin();

    Kelvane *controller() const { return m_controller.get(); }
    KelvaneUI *ui() const { return m_ui; }
    MainWindow *mainWindow() const { return m_mainWindow.get(); }
    QSplashScreen *splash() const { return m_splash.get(); }

    static constexpr int kSplashMilliseconds = 1000;

signals:
    // The timer has fired: the window is shown and the command-line files are handled.
    void started();

private:
    // While the splash screen stands: the main window drawn once, off the screen.
    void prepareWindow();
    void showWindow();

    CommandLine m_commandLine;
    std::unique_ptr<WidgetPrompt> m_widgetPrompt;  // installed unless a prompt already is
    std::unique_ptr<QSplashScreen> m_splash;
    std::unique_ptr<Kelvane> m_controller;
    std::unique_ptr<MainWindow> m_mainWindow;  // owns the tab widget view
    KelvaneUI *m_ui = nullptr;
};

// The program: the update package mode, or the interactive application.
int kelvaneMain(int argc, char **argv);

// Builds the update package described by a configuration file; 0 on success, else 1.
int runSetupPackageMode(const QString &configPath);

// Prints the figures of every load matrix in the files as CSV on standard output, and a
// message naming each file that cannot be read on standard error; 0 when every file was
// read, else 1.
int runSummaryMode(const QStringList &paths);
// The same with the sizing check of every load matrix.
int runSizingMode(const QStringList &paths);

// Writes the report of the project `projectPath` as PDF to `outputPath` without a window,
// the 3D view left out where no OpenGL context can be had; messages go to standard error.
// 0 when the report was written, else 1.
int runReportMode(const QString &projectPath, const QString &outputPath);
