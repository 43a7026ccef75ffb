#pragma once

#include "common/userprompt.h"

#include <QList>
#include <QQueue>
#include <functional>

// Answers the UserPrompt seam from a script and records every question, so a test can
// drive a model without a person. Installs itself for its lifetime.
class ScriptedPrompt : public UserPrompt
{
public:
    ScriptedPrompt();
    ~ScriptedPrompt() override;

    // Answers, used in order; when a queue is empty the prompt answers "cancel":
    // NoButton/Cancel for messages, an empty path, an empty list, a rejected title dialog.
    QQueue<Button> buttons;
    QQueue<QString> files;
    QQueue<QStringList> fileLists;
    // A title dialog answer: accepted with the given title and description, or rejected.
    struct TitleAnswer
    {
        bool accept = true;
        QString title;
        QString description;
    };
    QQueue<TitleAnswer> titles;
    // A settings dialog answer: accepted with these values, or rejected.
    struct SettingsAnswer
    {
        bool accept = true;
        bool mirrored = false;
        QString title;
        QString description;
    };
    QQueue<SettingsAnswer> settings;
    // A gear ratio answer: confirmed with this ratio, or cancelled.
    struct GearRatioAnswer
    {
        bool accept = true;
        double ratio = 1.0;
    };
    QQueue<GearRatioAnswer> gearRatios;
    // A range dialog answer: edits the settings and returns whether the dialog was accepted.
    QQueue<std::function<bool(RangeSettingsRequest &)>> rangeSettings;
    // A sizing margins answer: accepted with these margins, or cancelled.
    struct MarginsAnswer
    {
        bool accept = true;
        double tight = 0.8;
        double oversized = 0.3;
    };
    QQueue<MarginsAnswer> sizingMargins;

    // What was asked.
    QList<Message> messages;
    QList<FileRequest> openRequests;
    QList<FileRequest> saveRequests;
    QList<TitleRequest> titleRequests;
    QList<SettingsRequest> settingsRequests;
    // How often the proxy settings dialog was asked for; it is always cancelled.
    int proxySettingsRequests = 0;
    QList<GearRatioRequest> gearRatioRequests;
    QList<RangeSettingsRequest> rangeSettingsRequests;
    QList<SizingMarginsRequest> sizingMarginsRequests;

    Button message(const Message &message) override;
    QString openFile(const FileRequest &request) override;
    QStringList openFiles(const FileRequest &request) override;
    QString saveFile(const FileRequest &request) override;
    bool editLoadMatrixTitle(TitleRequest &request) override;
    bool editLoadMatrixSettings(SettingsRequest &request) override;
    bool confirmGearRatio(GearRatioRequest &request) override;
    bool editProxySettings() override;
    bool editRangeSettings(RangeSettingsRequest &request) override;
    bool editSizingMargins(SizingMarginsRequest &request) override;

    // Texts of all messages shown so far.
    QStringList messageTexts() const;

private:
    UserPrompt *m_previous = nullptr;
};

// Installed for the whole test run below every ScriptedPrompt: a dialog that no script
// answers would wait for a person forever, so it ends the test at once instead.
class RefusingPrompt : public UserPrompt
{
public:
    Button message(const Message &message) override;
    QString openFile(const FileRequest &request) override;
    QStringList openFiles(const FileRequest &request) override;
    QString saveFile(const FileRequest &request) override;
    bool editLoadMatrixTitle(TitleRequest &request) override;
    bool editLoadMatrixSettings(SettingsRequest &request) override;
    bool confirmGearRatio(GearRatioRequest &request) override;
    bool editProxySettings() override;
    bool editRangeSettings(RangeSettingsRequest &request) override;
    bool editSizingMargins(SizingMarginsRequest &request) override;
};
