/*
 * Replaces the program's dialogs in tests at two levels. During static initialisation a refusing
 * prompt is installed, which ends the process with a fatal message naming the dialog. A scripted
 * prompt goes on top for its lifetime: its calls record the question and, except for the proxy
 * settings, take the next answer from a queue. Its destruction puts back the prompt that was
 * installed before.
 */
#include "scriptedprompt.h"

namespace {

// Never returns, because qFatal ends the process; this is why the callers below need no return
// statement despite their result types.
[[noreturn]] void refuse(const QString &what)
{
    qFatal("A dialog was shown that no test script answers: %s", qPrintable(what));
}

struct RefusingPromptInstaller
{
    // Members are built before the constructor body and destroyed after the destructor body, so
    // the installed pointer refers to a living prompt throughout.
    RefusingPrompt prompt;
    RefusingPromptInstaller() { UserPrompt::setInstance(&prompt); }
    ~RefusingPromptInstaller() { UserPrompt::setInstance(nullptr); }
};

RefusingPromptInstaller s_refusing;

} // namespace

UserPrompt::Button RefusingPrompt::message(const Message &message)
{
    refuse(message.title + QLatin1String(": ") + message.text);
}

QString RefusingPrompt::openFile(const FileRequest &request)
{
    refuse(request.title);
}

QStringList RefusingPrompt::openFiles(const FileRequest &request)
{
    refuse(request.title);
}

QString RefusingPrompt::saveFile(const FileRequest &request)
{
    refuse(request.title);
}

bool RefusingPrompt::editLoadMatrixTitle(TitleRequest &request)
{
    refuse(request.windowTitle);
}

bool RefusingPrompt::editLoadMatrixSettings(SettingsRequest &request)
{
    refuse(QStringLiteral("settings of slot %1").arg(request.loadMatrixIndex));
}

bool RefusingPrompt::confirmGearRatio(GearRatioRequest &request)
{
    refuse(QStringLiteral("gear ratio %1").arg(request.derivedRatio));
}

bool RefusingPrompt::editProxySettings()
{
    refuse(QStringLiteral("proxy settings"));
}

bool RefusingPrompt::editRangeSettings(RangeSettingsRequest &request)
{
    refuse(QStringLiteral("range settings of slot %1").arg(request.loadMatrixIndex));
}

bool RefusingPrompt::editSizingMargins(SizingMarginsRequest &)
{
    refuse(QStringLiteral("sizing margins"));
}

ScriptedPrompt::ScriptedPrompt()
{
    m_previous = UserPrompt::setInstance(this);
}

// Nested prompts must be destroyed in reverse order of construction, otherwise m_previous may
// bring back a prompt that is already gone.
ScriptedPrompt::~ScriptedPrompt()
{
    UserPrompt::setInstance(m_previous);
}

UserPrompt::Button ScriptedPrompt::message(const Message &message)
{
    messages.append(message);
    // A scripted button is returned as it stands, without a check that the message offers it.
    if (!buttons.isEmpty())
        return buttons.dequeue();
    if (message.buttons & Cancel)
        return Cancel;
    // Without a script or a Cancel button, Ok is returned only when it is the sole button; any
    // other combination gives NoButton.
    return message.buttons == Ok ? Ok : NoButton;
}

QString ScriptedPrompt::openFile(const FileRequest &request)
{
    openRequests.append(request);
    return files.isEmpty() ? QString() : files.dequeue();
}

QStringList ScriptedPrompt::openFiles(const FileRequest &request)
{
    openRequests.append(request);
    return fileLists.isEmpty() ? QStringList() : fileLists.dequeue();
}

QString ScriptedPrompt::saveFile(const FileRequest &request)
{
    saveRequests.append(request);
    // Shares the files queue with openFile, so a script must list open and save paths in the order
    // the dialogs appear.
    return files.isEmpty() ? QString() : files.dequeue();
}

bool ScriptedPrompt::editLoadMatrixTitle(TitleRequest &request)
{
    // Recorded before the answer is written into the request, so the list keeps what the caller
    // proposed.
    titleRequests.append(request);
    if (titles.isEmpty())
        return false;
    const TitleAnswer answer = titles.dequeue();
    // A rejection uses up its answer too, but leaves the caller's request unchanged.
    if (!answer.accept)
        return false;
    request.title = answer.title;
    request.description = answer.description;
    return true;
}

bool ScriptedPrompt::editLoadMatrixSettings(SettingsRequest &request)
{
    settingsRequests.append(request);
    if (settings.isEmpty())
        return false;
    const SettingsAnswer answer = settings.dequeue();
    if (!answer.accept)
        return false;
    request.mirrored = answer.mirrored;
    request.title = answer.title;
    request.description = answer.description;
    return true;
}

bool ScriptedPrompt::confirmGearRatio(GearRatioRequest &request)
{
    gearRatioRequests.append(request);
    if (gearRatios.isEmpty())
        return false;
    const GearRatioAnswer answer = gearRatios.dequeue();
    if (!answer.accept)
        return false;
    request.ratio = answer.ratio;
    return true;
}

bool ScriptedPrompt::editRangeSettings(RangeSettingsRequest &request)
{
    rangeSettingsRequests.append(request);
    if (rangeSettings.isEmpty())
        return false;
    // The scripted function edits the caller's request directly, so its changes stay even when it
    // returns false.
    return rangeSettings.dequeue()(request);
}

bool ScriptedPrompt::editSizingMargins(SizingMarginsRequest &request)
{
    sizingMarginsRequests.append(request);
    if (sizingMargins.isEmpty())
        return false;
    const MarginsAnswer answer = sizingMargins.dequeue();
    if (!answer.accept)
        return false;
    request.tight = answer.tight;
    request.oversized = answer.oversized;
    return true;
}

QStringList ScriptedPrompt::messageTexts() const
{
    QStringList texts;
    for (const Message &m : messages)
        texts.append(m.text);
    return texts;
}

bool ScriptedPrompt::editProxySettings()
{
    ++proxySettingsRequests;
    return false;
}
