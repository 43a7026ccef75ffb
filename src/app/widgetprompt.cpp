/*
 * Answers the application's questions to the user with modal Qt dialogs. Each call builds its
 * dialog on the stack, fills it from the request, waits in exec() and turns the outcome into a
 * return value. Where results are copied back into a request, this happens only after acceptance,
 * so a cancelled dialog leaves those fields as the caller set them. The calls share no state
 * beyond the parent window from dialogParent().
 */
#include "widgetprompt.h"

#include "common/elidedtext.h"
#include "common/utilities.h"
#include "projectview/lmdescriptionui.h"
#include "projectview/loadmatrixsettingsui.h"
#include "systemranges/gearratioui.h"
#include "systemranges/lmlimitsettingsui.h"
#include "systemranges/sizingmarginsui.h"
#include "webupdate/webupdatemodule.h"
#include "widgets/numericlineedit.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>

namespace {

// The longest window title shown for a file's name.
constexpr int kLongestWindowTitle = 200;

QMessageBox::Icon toMessageBoxIcon(UserPrompt::Icon icon)
{
    switch (icon) {
    case UserPrompt::Icon::Information: return QMessageBox::Information;
    case UserPrompt::Icon::Warning: return QMessageBox::Warning;
    case UserPrompt::Icon::Critical: return QMessageBox::Critical;
    case UserPrompt::Icon::Question: return QMessageBox::Question;
    case UserPrompt::Icon::NoIcon: break;
    }
    // Reached for NoIcon and for a value outside the enumeration; the switch has no default.
    return QMessageBox::NoIcon;
}

} // namespace

UserPrompt::Button WidgetPrompt::message(const Message &message)
{
    // Buttons are converted by number here and on return, so the values of UserPrompt::Button must
    // match those of QMessageBox::StandardButton.
    QMessageBox box(toMessageBoxIcon(message.icon), message.title, message.text,
                    QMessageBox::StandardButtons(message.buttons), dialogParent());
    if (!message.informativeText.isEmpty())
        box.setInformativeText(message.informativeText);
    // Without a stated default button, QMessageBox picks one itself.
    if (message.defaultButton != NoButton)
        box.setDefaultButton(QMessageBox::StandardButton(message.defaultButton));
    for (const auto &[button, text] : message.buttonTexts) {
        // button() returns null for a button the box does not show, so a text given for such a
        // button is skipped.
        if (QAbstractButton *shown = box.button(QMessageBox::StandardButton(button)))
            shown->setText(text);
    }
    return Button(box.exec());
}

QString WidgetPrompt::openFile(const FileRequest &request)
{
    // A cancelled dialog gives an empty string.
    return QFileDialog::getOpenFileName(dialogParent(), request.title, request.folder, request.filter);
}

QStringList WidgetPrompt::openFiles(const FileRequest &request)
{
    // A cancelled dialog gives an empty list.
    return QFileDialog::getOpenFileNames(dialogParent(), request.title, request.folder, request.filter);
}

QString WidgetPrompt::saveFile(const FileRequest &request)
{
    // The dialog itself adds the suffix, so that it asks before replacing the file the name
    // then stands for.
    QFileDialog dialog(dialogParent(), request.title, request.folder, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile also accepts the name of a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // value(0) gives an empty string for an empty list, the same answer as cancelling.
    return dialog.selectedFiles().value(0);
}

bool WidgetPrompt::editLoadMatrixTitle(TitleRequest &request)
{
    LMDescriptionUI dialog(dialogParent());
    // The file's name as the file states it, which may be of any length.
    dialog.setWindowTitle(elideToLength(request.windowTitle, kLongestWindowTitle));
    dialog.setTitle(request.title);
    dialog.setDescription(request.description);
    // Only handed to the dialog; of the request, just title and description are written back.
    dialog.setLoadMatrix(request.loadMatrix);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    request.title = dialog.title();
    request.description = dialog.description();
    return true;
}

bool WidgetPrompt::editLoadMatrixSettings(SettingsRequest &request)
{
    // The comparison marks flag only shapes the dialog and is not written back.
    LoadMatrixSettingsUI dialog(request.hasComparisonMarks, dialogParent());
    dialog.setMirrored(request.mirrored);
    dialog.setTitle(request.title);
    dialog.setDescription(request.description);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    request.mirrored = dialog.mirrored();
    request.title = dialog.title();
    request.description = dialog.description();
    return true;
}

bool WidgetPrompt::confirmGearRatio(GearRatioRequest &request)
{
    GearRatioUI dialog(request, dialogParent());
    // Acceptance alone is not enough: the ratio field must also hold valid input, otherwise the
    // answer counts as cancelled and request.ratio keeps its value.
    if (dialog.exec() != QDialog::Accepted || !dialog.ratioEdit()->hasAcceptableInput())
        return false;
    request.ratio = dialog.ratio();
    return true;
}

bool WidgetPrompt::editProxySettings()
{
    // Asked from the update dialogs, so their module is there.
    WebUpdateModule *update = WebUpdateModule::load();
    // load() may give null; the answer is then false, as for settings that were not changed.
    return update && update->editProxySettings(dialogParent());
}

bool WidgetPrompt::editRangeSettings(RangeSettingsRequest &request)
{
    // Without settings there is nothing to edit, so no dialog appears and the caller gets the
    // answer for cancelling.
    if (!request.settings)
        return false;
    // The dialog receives the settings themselves; unlike in the other editors, nothing is copied
    // back here.
    LmLimitSettingsUI dialog(request.settings, dialogParent());
    return dialog.exec() == QDialog::Accepted;
}

bool WidgetPrompt::editSizingMargins(SizingMarginsRequest &request)
{
    SizingMarginsUI dialog(request.tight, request.oversized, dialogParent());
    if (dialog.exec() != QDialog::Accepted || !dialog.isAcceptable())
        return false;
    // Both margins are replaced together, and only when the dialog finds its input acceptable.
    request.tight = dialog.tight();
    request.oversized = dialog.oversized();
    return true;
}
