/*
 * Answers the requests of UserPrompt without a window: message() writes to standard error and
 * counts, and the other methods return an empty or false result at once, leaving their request
 * untouched.
 */
#include "consoleprompt.h"

#include <cstdio>

UserPrompt::Button ConsolePrompt::message(const Message &message)
{
    ++m_messages;
    QString text = message.text;
    if (!message.informativeText.isEmpty())
        text += QLatin1Char('\n') + message.informativeText;
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    // Cancel wins over No: a message offering both yields Cancel, one with only No yields No, and
    // one with neither yields NoButton.
    return message.buttons & Cancel ? Cancel : (message.buttons & No ? No : NoButton);
}

QString ConsolePrompt::openFile(const FileRequest &)
{
    return QString();
}

QStringList ConsolePrompt::openFiles(const FileRequest &)
{
    return QStringList();
}

QString ConsolePrompt::saveFile(const FileRequest &)
{
    return QString();
}

bool ConsolePrompt::editLoadMatrixTitle(TitleRequest &)
{
    return false;
}

bool ConsolePrompt::editLoadMatrixSettings(SettingsRequest &)
{
    return false;
}

bool ConsolePrompt::confirmGearRatio(GearRatioRequest &)
{
    return false;
}

bool ConsolePrompt::editRangeSettings(RangeSettingsRequest &)
{
    return false;
}
