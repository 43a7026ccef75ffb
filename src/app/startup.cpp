#include "startup.h"

#include "common/fileicon.h"
#include "common/orderedparallel.h"
#include "consoleprompt.h"
#include "help/helploader.h"
#include "kelvaneui.h"
#include "mainwindow.h"
#include "project/figuressummary.h"
#include "project/kelvane.h"
#include "project/saveloader.h"
#include "project/sizingsummary.h"
#include "report/projectreportui.h"
#include "report/reportexportui.h"
#include "splashpicture.h"
#include "systemranges/catalogsession.h"
#include "webupdate/webupdatemodule.h"
#include "widgetprompt.h"
#include "widgets/norvikstyle.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QIcon>
#include <QImage>
#include <QLoggingCategory>
#include <QPixmap>
#include <QSplashScreen>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QtDebug>
#include <cstdio>
#include <thread>

namespace {

const char kApplicationName[] = "Kelvane";

QStringList rawArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace

Startup::Startup(const CommandLine &commandLine)
    : m_commandLine(commandLine)
{
}

Startup::~Startup()
{
    // The views go first, then the controller, then the splash screen.
    m_mainWindow.reset();
    m_controller.reset();
    m_splash.reset();
    if (m_widgetPrompt && UserPrompt::installed() == m_widgetPrompt.get())
        UserPrompt::setInstance(nullptr);
}

void Startup::begin()
{
    // Questions are asked with real dialogs, unless someone (a test) answers them already.
    if (!UserPrompt::installed()) {
        m_widgetPrompt = std::make_unique<WidgetPrompt>();
        UserPrompt::setInstance(m_widgetPrompt.get());
    }
    // The font database (the font configuration read and every font listed) is built while
    // the splash screen goes up, which mostly waits for the window system; the message
    // below is the first text drawn and waits for it.
    std::thread fontDatabase([] { QFontDatabase::families(); });
    m_splash = std::make_unique<QSplashScreen>(QPixmap::fromImage(splashPicture(), Qt::NoFormatConversion));
    m_splash->show();
    QApplication::processEvents();
    m_splash->showMessage(QStringLiteral("%1 V %2").arg(QString::fromLatin1(kApplicationName),
                                                        QStringLiteral(KELVANE_VERSION_TEXT)),
                          Qt::AlignRight | Qt::AlignBottom, Qt::white);
    fontDatabase.join();

    // The application style, a light palette whatever the desktop prefers, and menus
    // without animation.
    QApplication::setStyle(new NorvikStyle);
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
    QApplication::setWindowIcon(fileIcon(QStringLiteral(":/icons/mainicon")));
    QApplication::instance()->installEventFilter(HelpLoader::instance());  // F1

    m_controller = std::make_unique<Kelvane>();
    QApplication::processEvents();
    m_ui = new KelvaneUI(m_controller.get());
    m_mainWindow.reset(m_ui->mainWindow());
    QApplication::processEvents();
    m_controller->initialize();
    QApplication::processEvents();

    QTimer::singleShot(kSplashMilliseconds, this, &Startup::showWindow);
    QTimer::singleShot(0, this, &Startup::prepareWindow);
}

void Startup::prepareWindow()
{
    // Drawn once, hidden, at the size it will have: styles, layouts, pictures and glyphs
    // are ready when it is shown.
    m_mainWindow->restoreWindowGeometry();
    QImage picture(m_mainWindow->size(), QImage::Format_RGB32);
    m_mainWindow->render(&picture);
}

void Startup::showWindow()
{
    m_splash->close();
    m_ui->restoreGeometryAndShow();
    QApplication::processEvents();
    if (m_commandLine.hasLoadMatrixFileOnly())
        m_controller->openLoadMatrix(m_commandLine.filePath(), 0);
    else if (m_commandLine.hasProjectFileOnly())
        m_controller->openProject(m_commandLine.projectPath());
    emit started();
}

int runSetupPackageMode(const QString &configPath)
{
    // A module that cannot be loaded is named in the log.
    WebUpdateModule *update = WebUpdateModule::load();
    if (!update || update->createSetupPackage(configPath) != 0) {
        qWarning() << "Failed to create setup package from:" << configPath;
        return 1;
    }
    return 0;
}

namespace {

using RowsOfFile = bool (*)(const QString &, QString &, QString &);

// What one file gives: its rows as UTF-8, or why it cannot be read.
struct FileRows
{
    bool read = false;
    QByteArray rows;
    QString error;
};

// The CSV of a script mode: the header, then the rows of every file that can be read, in
// the order of the arguments. The files are read and computed on the machine's cores, a
// bounded number ahead of the output, so that memory does not grow with their number.
// `threadScope` gives each reading thread what it keeps for all its files.
int printRows(const char *option, const QString &headerLine, RowsOfFile rowsOfFile, const QStringList &paths,
              const std::function<std::shared_ptr<void>()> &threadScope = {})
{
    if (paths.isEmpty()) {
        std::fprintf(stderr, "%s needs at least one project or load matrix file.\n", option);
        return 1;
    }
    int status = 0;
    const QByteArray header = headerLine.toUtf8();
    std::fwrite(header.constData(), 1, size_t(header.size()), stdout);
    // The rows of a file are small; a wide window keeps the other threads busy while one
    // of them is held up on a file (or by a busy machine).
    const int threads = QThread::idealThreadCount();
    constexpr size_t kWindow = 1024;
    forEachInOrder<FileRows>(
        size_t(paths.size()), threads, kWindow,
        [&](size_t i) {
            FileRows file;
            QString rows;
            file.read = rowsOfFile(paths.at(qsizetype(i)), rows, file.error);
            file.rows = rows.toUtf8();
            return file;
        },
        [&](size_t i, FileRows &&file) {
            if (!file.read) {
                std::fprintf(stderr, "Cannot read %s: %s\n", qPrintable(QDir::toNativeSeparators(paths.at(qsizetype(i)))),
                             qPrintable(file.error));
                status = 1;
                return;
            }
            std::fwrite(file.rows.constData(), 1, size_t(file.rows.size()), stdout);
        },
        threadScope);
    std::fflush(stdout);
    return status;
}

} // namespace

int runSummaryMode(const QStringList &paths)
{
    return printRows("--summary", FiguresSummary::header(), &FiguresSummary::rowsOfFile, paths);
}

int runSizingMode(const QStringList &paths)
{
    // Standard error names the files that cannot be read; which catalog rows a lookup did
    // not find is no news for a script.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    // The catalogs are opened once for all the files a thread reads.
    return printRows("--sizing", SizingSummary::header(), &SizingSummary::rowsOfFile, paths,
                     [] { return std::make_shared<CatalogSession>(); });
}

int runReportMode(const QString &projectPath, const QString &outputPath)
{
    if (projectPath.isEmpty() || outputPath.isEmpty()) {
        std::fprintf(stderr, "--report needs a project file and the PDF file to write: --report PROJECT.kvn OUT.pdf\n");
        return 1;
    }
    ConsolePrompt prompt;
    UserPrompt *before = UserPrompt::setInstance(&prompt);
    int status = 1;
    {
        Kelvane controller(nullptr, Kelvane::UpdateCheck::Never);
        controller.initialize();
        controller.openProject(projectPath);
        if (!controller.saveLoader()->isProjectOpen(projectPath)) {
            // The controller has said why, unless the file was only not there.
            if (prompt.messageCount() == 0)
                std::fprintf(stderr, "Cannot open the project %s\n", qPrintable(QDir::toNativeSeparators(projectPath)));
        } else {
            QString error;
            if (ProjectReportUI(controller).write(outputPath, &error)) {
                status = 0;
            } else {
                std::fprintf(stderr, "%s\n%s\n", ReportExportUI::failureText(outputPath).toLocal8Bit().constData(),
                             error.toLocal8Bit().constData());
            }
        }
    }
    UserPrompt::setInstance(before);
    return status;
}

namespace {

// A report is drawn without a window: on the offscreen platform, unless the caller chose
// one (QT_QPA_PLATFORM or -platform).
void chooseReportPlatform(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            return;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace

int kelvaneMain(int argc, char **argv)
{
    // The update package mode needs no window system, so a first look at the raw
    // arguments decides which application object to create. Arguments that only parse
    // once Qt has taken its own options (-platform, -style, ...) go to the interactive
    // application, which parses them again and may still find the package mode there.
    CommandLine setupLine;
    if (setupLine.parse(rawArguments(argc, argv))
        && (setupLine.isSetupPackageMode() || setupLine.isSummaryMode() || setupLine.isSizingMode())) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationName));
        if (setupLine.isSetupPackageMode())
            return runSetupPackageMode(setupLine.setupConfigPath());
        if (setupLine.isSizingMode())
            return runSizingMode(setupLine.sizingPaths());
        return runSummaryMode(setupLine.summaryPaths());
    }
    const bool report = setupLine.isReportMode();
    if (report)
        chooseReportPlatform(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kApplicationName));
    CommandLine commandLine;
    if (!commandLine.parse(QApplication::arguments())) {
        std::fprintf(stderr, "%s\n", qPrintable(commandLine.errorText()));
        return 1;
    }
    if (commandLine.isSetupPackageMode())
        return runSetupPackageMode(commandLine.setupConfigPath());
    if (commandLine.isSummaryMode())
        return runSummaryMode(commandLine.summaryPaths());
    if (commandLine.isSizingMode())
        return runSizingMode(commandLine.sizingPaths());
    if (commandLine.isReportMode())
        return runReportMode(commandLine.reportProjectPath(), commandLine.reportOutputPath());
    int status = 0;
    {
        Startup startup(commandLine);
        startup.begin();
        status = QApplication::exec();
    }
    return status;
}
