#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class HelpSystem;
class HelpViewerUI;
class RemoteControl;
class StandardInputReader;
class TerminationSignal;

// The help viewer program "VantorHelp": shows one help collection and, with remote control,
// the pages a program asks for on its standard input.
//
//   VantorHelp -collectionFile FILE.qhc [-enableRemoteControl] [-traceSources]
//
// The collection is opened read-only. With remote control, "setSource <address>;" commands
// are read from standard input and the window is raised on each; the program ends at the
// end of its input, on SIGTERM or when its window is closed. -traceSources prints
// "shown <address>\t<title>" on standard output for every page shown (used by tests).
class VantorHelp : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        QString collectionFile;
        bool remoteControl = false;
        bool traceSources = false;
        bool valid = false;
    };
    static Options parse(const QStringList &arguments);

    explicit VantorHelp(const Options &options);
    ~VantorHelp() override;

    // Opens the collection, shows the window and runs until the end; the exit status.
    int run();
    HelpViewerUI *window() const { return m_window.get(); }

private:
    void end();

    Options m_options;
    std::unique_ptr<HelpSystem> m_system;
    std::unique_ptr<HelpViewerUI> m_window;
    RemoteControl *m_remote;
    StandardInputReader *m_input;
    TerminationSignal *m_termination;
    bool m_ended = false;
    bool m_pageShown = false;
};

int vantorHelpMain(int argc, char **argv);
