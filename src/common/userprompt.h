#pragma once

#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class LmLimitSettings;
class LoadMatrixJson;

// Everything that asks a person goes through this seam: message boxes, file dialogs, the
// load matrix title and settings dialogs. The seam knows no widget: start-up installs the
// real dialogs, tests install a scripted answerer. With nothing installed every question
// is declined (and logged).
class UserPrompt
{
public:
    // Same values as QMessageBox::StandardButton, so the widget side can cast.
    enum Button {
        NoButton = 0x00000000,
        Ok = 0x00000400,
        Save = 0x00000800,
        Yes = 0x00004000,
        No = 0x00010000,
        Cancel = 0x00400000,
        Discard = 0x00800000,
    };
    using Buttons = int;

    enum class Icon { NoIcon, Information, Warning, Critical, Question };

    struct Message
    {
        Icon icon = Icon::Information;
        QString title;
        QString text;
        QString informativeText;
        Buttons buttons = Ok;
        Button defaultButton = NoButton;
        // Texts in place of the standard ones, where a button does more than its name says
        // ("Speichern unter…" for Save).
        QList<QPair<Button, QString>> buttonTexts;
    };

    struct FileRequest
    {
        QString title;
        QString folder;  // start folder, or a proposed file path for save dialogs
        QString filter;
        QString defaultSuffix;  // save dialogs: added to a name typed without extension
    };

    struct TitleRequest
    {
        QString windowTitle;
        QSharedPointer<LoadMatrixJson> loadMatrix;
        size_t loadMatrixIndex = 0;
        QString title;        // in: proposal, out: the accepted title
        QString description;  // in: proposal, out: the accepted description
    };

    struct SettingsRequest
    {
        QSharedPointer<LoadMatrixJson> loadMatrix;
        size_t loadMatrixIndex = 0;
        bool hasComparisonMarks = false;  // mirroring would delete marks in the comparison
        bool mirrored = false;            // in: current state, out: the choice
        QString title;
        QString description;
    };

    struct GearRatioRequest
    {
        double derivedRatio = 1.0;  // read from the gearmotor type, or 1
        bool fromType = false;      // a ratio was found in the type designation
        double ratio = 1.0;         // out: the confirmed ratio
    };

    struct RangeSettingsRequest
    {
        LmLimitSettings *settings = nullptr;  // edited in place when accepted
        size_t loadMatrixIndex = 0;
    };

    // The project's margins of the sizing check, as fractions: in the current ones, out the
    // accepted ones.
    struct SizingMarginsRequest
    {
        double tight = 0.8;
        double oversized = 0.3;
    };

    virtual ~UserPrompt();

    // Shows a modal message box; returns the button that closed it (Cancel or NoButton
    // when it was closed otherwise, as QMessageBox reports Escape).
    virtual Button message(const Message &message) = 0;
    virtual QString openFile(const FileRequest &request) = 0;
    virtual QStringList openFiles(const FileRequest &request) = 0;
    virtual QString saveFile(const FileRequest &request) = 0;
    // The title dialog for a newly imported load matrix. True when accepted.
    virtual bool editLoadMatrixTitle(TitleRequest &request) = 0;
    // The settings dialog of a filled slot (mirroring, title, description). True when
    // accepted.
    virtual bool editLoadMatrixSettings(SettingsRequest &request) = 0;
    // The proxy settings dialog of the web update, which stores what it shows on OK. True
    // when accepted. Declines (and logs) unless a prompt implements it.
    virtual bool editProxySettings();
    // The "Alternative Getriebeübersetzung" dialog. True when a ratio was confirmed.
    virtual bool confirmGearRatio(GearRatioRequest &request) = 0;
    // The "Bereich einstellen" dialog of a slot's system ranges. True when accepted.
    virtual bool editRangeSettings(RangeSettingsRequest &request) = 0;
    // The "Grenzen der Auslegung" dialog of the sizing check. True when accepted. Declines
    // (and logs) unless a prompt implements it.
    virtual bool editSizingMargins(SizingMarginsRequest &request);

    // The prompt in force. Without an installed one, a prompt that declines everything.
    static UserPrompt &instance();
    // Installs a prompt (not owned); nullptr removes it. Returns the prompt installed
    // before.
    static UserPrompt *setInstance(UserPrompt *prompt);
    // The installed prompt, or nullptr.
    static UserPrompt *installed();

    // Shorthands used all over the models.
    static Button ask(Icon icon, const QString &title, const QString &text, Buttons buttons = Ok,
                      Button defaultButton = NoButton, const QString &informativeText = QString());
};
