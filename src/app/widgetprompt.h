/*
 * Lets callers ask through the UserPrompt interface while the widgets stay behind it. The class
 * adds no fields, so it carries nothing from one question to the next; calls with a non-const
 * request can hand results back through it.
 */
#pragma once

#include "common/userprompt.h"

// The real dialogs behind UserPrompt, parented to dialogParent().
class WidgetPrompt : public UserPrompt
{
public:
    Button message(const Message &message) override;
    QString openFile(const FileRequest &request) override;
    QStringList openFiles(const FileRequest &request) override;
    QString saveFile(const FileRequest &request) override;
    bool editLoadMatrixTitle(TitleRequest &request) override;
    bool editLoadMatrixSettings(SettingsRequest &request) override;
    bool editProxySettings() override;
    bool confirmGearRatio(GearRatioRequest &request) override;
    bool editRangeSettings(RangeSettingsRequest &request) override;
    bool editSizingMargins(SizingMarginsRequest &request) override;
};
