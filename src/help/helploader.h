#pragma once

#include <QObject>

class HelpModule;

// The online help as the program reaches it before its module is loaded: the application's
// event filter for F1 and the Help key, and the start page of the help menu. Only a help
// request loads the module; one that cannot be loaded is reported, not shown.
class HelpLoader : public QObject
{
    Q_OBJECT
public:
    // The filter of the process, a child of the application object, made on first use.
    static HelpLoader *instance();

    explicit HelpLoader(QObject *parent = nullptr);

    // F1 and the Help key without modifiers go to the online help; everything else passes.
    bool eventFilter(QObject *watched, QEvent *event) override;

    static bool showStartPage();

private:
    // The module, or nullptr after telling the user it cannot be loaded.
    static HelpModule *module();
};
