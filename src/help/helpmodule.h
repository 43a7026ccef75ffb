#pragma once

#include <QString>

class QEvent;
class QObject;

// The online help (help engine, help widgets, OnlineHelp), which lives in the module
// "help" with Qt Help; the program loads it at the first help request.
class HelpModule
{
public:
    virtual ~HelpModule();

    // A key press that may ask for help, handed to the online help's event filter: true
    // when the help took it.
    virtual bool filterHelpKey(QObject *watched, QEvent *event) = 0;
    virtual bool showStartPage() = 0;

    // The module, loaded at the first call. Nullptr, with the reason in `error`, when it
    // cannot be loaded.
    static HelpModule *load(QString *error = nullptr);
};
