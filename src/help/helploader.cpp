/*
 * Catches the help keys and loads the help module on demand. eventFilter and showStartPage both go
 * through module, which warns the user on failure and returns null, so both check for that.
 * Nothing here remembers a failure, so the next request tries again.
 */
#include "helploader.h"

#include "common/userprompt.h"
#include "helpmodule.h"
#include "platform/programmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPointer>

HelpLoader *HelpLoader::instance()
{
    static QPointer<HelpLoader> s_instance;
    // The pointer clears itself when the application object deletes its child, so a later call
    // makes a new filter.
    if (!s_instance)
        s_instance = new HelpLoader(QCoreApplication::instance());
    return s_instance;
}

HelpLoader::HelpLoader(QObject *parent)
    : QObject(parent)
{
}

bool HelpLoader::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_F1 || key->key() == Qt::Key_Help) && key->modifiers() == Qt::NoModifier) {
            // A held key is swallowed, so it asks for help only once.
            if (key->isAutoRepeat())
                return true;
            HelpModule *help = module();
            // Without the module the key still counts as handled, since module has already warned.
            return help ? help->filterHelpKey(watched, event) : true;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool HelpLoader::showStartPage()
{
    HelpModule *help = module();
    return help && help->showStartPage();
}

HelpModule *HelpLoader::module()
{
    if (HelpModule *help = HelpModule::load())
        return help;
    // The reason (the loader's English text) is in the log.
    UserPrompt::ask(UserPrompt::Icon::Warning, tr("Hilfe zum %1", "MessageBox title").arg(QStringLiteral("KVN")),
                    tr("Die Online-Hilfe kann nicht geladen werden: Die Datei %1 fehlt oder ist beschädigt. "
                       "Installieren Sie %2 erneut.",
                       "MessageBox text")
                        .arg(QDir::toNativeSeparators(ProgramModule::filePath(QStringLiteral("help"))),
                             QStringLiteral("Kelvane")));
    return nullptr;
}
