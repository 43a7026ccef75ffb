/*
 * Routes questions to the prompt installed at the moment, or to one that declines. ask() fills a
 * Message and passes it to instance(), which chooses between the two, so callers get a usable
 * reference without a null check. The shared state is the single pointer s_installed:
 * setInstance() swaps it, while installed() exposes it as it is, null included.
 */
#include "userprompt.h"

#include <QtDebug>

namespace {

// Stands in while nobody installed a prompt (start-up installs the real dialogs): it
// declines everything and says so in the log, so a missing installation never blocks.
class DecliningPrompt : public UserPrompt
{
public:
    // NoButton is returned even when message.defaultButton is Yes, so a missing prompt cannot
    // count as consent.
    Button message(const Message &message) override
    {
        qWarning() << "No user prompt installed, message declined:" << message.title;
        return NoButton;
    }
    QString openFile(const FileRequest &request) override
    {
        qWarning() << "No user prompt installed, file dialog declined:" << request.title;
        return QString();
    }
    QStringList openFiles(const FileRequest &request) override
    {
        qWarning() << "No user prompt installed, file dialog declined:" << request.title;
        return QStringList();
    }
    QString saveFile(const FileRequest &request) override
    {
        qWarning() << "No user prompt installed, file dialog declined:" << request.title;
        return QString();
    }
    // The request stays untouched and still holds the proposals; only the false result says that
    // nothing was accepted.
    bool editLoadMatrixTitle(TitleRequest &request) override
    {
        qWarning() << "No user prompt installed, title dialog declined:" << request.windowTitle;
        return false;
    }
    bool editLoadMatrixSettings(SettingsRequest &request) override
    {
        qWarning() << "No user prompt installed, settings dialog declined for slot"
                   << request.loadMatrixIndex;
        return false;
    }
    bool confirmGearRatio(GearRatioRequest &request) override
    {
        qWarning() << "No user prompt installed, gear ratio dialog declined:" << request.derivedRatio;
        return false;
    }
    bool editRangeSettings(RangeSettingsRequest &request) override
    {
        qWarning() << "No user prompt installed, range dialog declined for slot" << request.loadMatrixIndex;
        return false;
    }
};

// Not owned: the object must stay alive while it is installed, as instance() hands out a reference
// to it.
UserPrompt *s_installed = nullptr;

} // namespace

UserPrompt::~UserPrompt() = default;

// Serves any prompt class that does not override it, DecliningPrompt included, so the log text
// does not claim that no prompt is installed.
bool UserPrompt::editProxySettings()
{
    qWarning() << "Proxy settings dialog declined";
    return false;
}

bool UserPrompt::editSizingMargins(SizingMarginsRequest &request)
{
    qWarning() << "Sizing margins dialog declined:" << request.tight << request.oversized;
    return false;
}

UserPrompt &UserPrompt::instance()
{
    if (s_installed)
        return *s_installed;
    static DecliningPrompt declining;
    return declining;
}

UserPrompt *UserPrompt::setInstance(UserPrompt *prompt)
{
    // Handing back the old pointer lets a caller restore it with a second setInstance().
    UserPrompt *previous = s_installed;
    s_installed = prompt;
    return previous;
}

UserPrompt *UserPrompt::installed()
{
    return s_installed;
}

UserPrompt::Button UserPrompt::ask(Icon icon, const QString &title, const QString &text, Buttons buttons,
                                   Button defaultButton, const QString &informativeText)
{
    // buttonTexts stays empty here; a box with its own button labels must go through message()
    // directly.
    Message m;
    m.icon = icon;
    m.title = title;
    m.text = text;
    m.informativeText = informativeText;
    m.buttons = buttons;
    m.defaultButton = defaultButton;
    return instance().message(m);
}
