/*
 * Runs the help viewer as a program of its own: the arguments become an Options value, translators
 * are installed, and VantorHelp joins input, commands, window and shutdown by signals. Text from
 * standard input goes from StandardInputReader to RemoteControl, whose signals drive the window.
 * run() sets the start-up order: window, input, collection, kept commands, start page, event loop.
 * Since an end request or a shown page can come before the event loop runs, both leave a flag that
 * run() checks between its steps.
 */
#include "vantorhelp.h"

#include "common/uilanguage.h"
#include "help/helpsystem.h"
#include "help/helpviewerui.h"
#include "help/helpwidget.h"
#include "help/remotecontrol.h"
#include "platform/standardinputreader.h"
#include "platform/terminationsignal.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <QUrl>
#include <cstdio>

namespace {

const char kUsage[] = "usage: VantorHelp -collectionFile FILE.qhc [-enableRemoteControl]\n";

// The viewer speaks the language the user chose for Kelvane.
void installTranslations(QObject *owner)
{
    const QLocale locale = uiLanguageLocale(currentUiLanguage());
    for (const char *base : {"kelvane", "qtbase"}) {
        auto *translator = new QTranslator(owner);
        if (translator->load(locale, QString::fromLatin1(base), QStringLiteral("_"), QStringLiteral(":/Translation")))
            QCoreApplication::installTranslator(translator);
    }
}

} // namespace

VantorHelp::Options VantorHelp::parse(const QStringList &arguments)
{
    Options options;
    // Index 0 is the program's own name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString name = arguments.at(i);
        if (name.startsWith(QLatin1String("--")))
            name.remove(0, 1);
        // The next argument is taken as the file name whatever it looks like. As the last argument
        // the option has no value and is ignored, which leaves the options invalid.
        if (name == QLatin1String("-collectionFile") && i + 1 < arguments.size())
            options.collectionFile = arguments.at(++i);
        else if (name == QLatin1String("-enableRemoteControl"))
            options.remoteControl = true;
        else if (name == QLatin1String("-traceSources"))
            options.traceSources = true;
        // Anything else is not ours and ignored.
    }
    options.valid = !options.collectionFile.isEmpty();
    return options;
}

VantorHelp::VantorHelp(const Options &options)
    : m_options(options)
    , m_system(std::make_unique<HelpSystem>())
    , m_remote(new RemoteControl(this))
    , m_input(new StandardInputReader(this))
    , m_termination(new TerminationSignal(this))
{
    m_window = std::make_unique<HelpViewerUI>(m_system.get());
    connect(m_termination, &TerminationSignal::received, this, &VantorHelp::end);
    // Slots run in the order they were connected, so the page is requested before the window is
    // raised.
    connect(m_remote, &RemoteControl::setSourceRequested, m_window.get(), &HelpViewerUI::showSource);
    connect(m_remote, &RemoteControl::setSourceRequested, m_window.get(), &HelpViewerUI::raiseWindow);
    connect(m_remote, &RemoteControl::inputEnded, this, &VantorHelp::end);
    connect(m_input, &StandardInputReader::dataRead, m_remote, &RemoteControl::feed);
    connect(m_input, &StandardInputReader::ended, m_remote, &RemoteControl::endOfInput);
    connect(m_window.get(), &HelpViewerUI::pageShown, this, [this](const QUrl &url, const QString &title) {
        // Set before the tracing check, because run() needs it with or without tracing.
        m_pageShown = true;
        if (!m_options.traceSources)
            return;
        std::fprintf(stdout, "shown %s\t%s\n", url.toEncoded().constData(), title.toUtf8().constData());
        // Output to a pipe is buffered in blocks, so without the flush a reading program would
        // wait for the line.
        std::fflush(stdout);
    });
}

VantorHelp::~VantorHelp()
{
    // The window was built on a raw pointer to m_system, so it goes first, while the system and
    // the connected objects still exist.
    m_window.reset();
}

void VantorHelp::end()
{
    // QCoreApplication::exit() has no effect on an event loop that has not started, so run()
    // relies on this flag until exec().
    m_ended = true;
    QCoreApplication::exit(0);
}

int VantorHelp::run()
{
    m_window->show();
    if (m_options.remoteControl)
        m_input->start();  // commands arriving while the collection opens are kept
    const QString path = QFileInfo(m_options.collectionFile).absoluteFilePath();
    const bool opened = m_system->openCollection(path);
    if (m_ended)
        return 0;
    m_window->attachCollection();
    if (!opened) {
        m_window->helpWidget()->showHtml(
            QStringLiteral("<p>%1</p>")
                .arg(tr("Die Hilfe-Datei %1 kann nicht geöffnet werden.", "Label")
                         .arg(QDir::toNativeSeparators(path).toHtmlEscaped())));
    }
    // Kept commands may take effect here, hence the second look at m_ended and the test of
    // m_pageShown: a page already asked for must not be replaced by the start page.
    m_remote->setReady();
    if (m_ended)
        return 0;
    if (opened && !m_pageShown)
        m_window->showStartPage();
    return QApplication::exec();
}

int vantorHelpMain(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VantorHelp"));
    const VantorHelp::Options options = VantorHelp::parse(QApplication::arguments());
    if (!options.valid) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    installTranslations(&app);
    // Declared after the application, so that its widgets are destroyed before it.
    VantorHelp viewer(options);
    return viewer.run();
}
