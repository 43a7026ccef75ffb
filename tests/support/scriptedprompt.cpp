#include "scriptedprompt.h"

ScriptedPrompt::ScriptedPrompt()
{
    UserPrompt::setInstance(this);
}

ScriptedPrompt::~ScriptedPrompt()
{
    UserPrompt::setInstance(nullptr);
}

UserPrompt::Button ScriptedPrompt::message(const Message &message)
{
    messages.append(message);
    if (!buttons.isEmpty())
        return buttons.dequeue();
    if (message.buttons & Cancel)
        return Cancel;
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
    return files.isEmpty() ? QString() : files.dequeue();
}

bool ScriptedPrompt::editLoadMatrixTitle(TitleRequest &request)
{
    titleRequests.append(request);
    if (titles.isEmpty())
        return false;
    const TitleAnswer answer = titles.dequeue();
    if (!answer.accept)
        return false;
    request.title = answer.title;
    request.description = answer.description;
    return true;
}

QStringList ScriptedPrompt::messageTexts() const
{
    QStringList texts;
    for (const Message &m : messages)
        texts.append(m.text);
    return texts;
}
