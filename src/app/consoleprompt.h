#pragma once

#include "common/userprompt.h"

// The prompt of a run without window: every message is printed on standard error, every
// question is declined as a closed dialog declines it, no file is chosen.
class ConsolePrompt : public UserPrompt
{
public:
    Button message(const Message &message) override;
    QString openFile(const FileRequest &request) override;
    QStringList openFiles(const FileRequest &request) override;
    QString saveFile(const FileRequest &request) override;
    bool editLoadMatrixTitle(TitleRequest &request) override;
    bool editLoadMatrixSettings(SettingsRequest &request) override;
    bool confirmGearRatio(GearRatioRequest &request) override;
    bool editRangeSettings(RangeSettingsRequest &request) override;

    // How many messages were printed.
    int messageCount() const { return m_messages; }

private:
    int m_messages = 0;
};
