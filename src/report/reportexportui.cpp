/*
 * Takes one export from file dialog to result: the proposed name goes into the dialog, the chosen
 * path into the report writer, and a failed write, unlike a cancelled dialog, is logged and shown
 * to the user.
 */
#include "reportexportui.h"

#include "common/userprompt.h"
#include "project/kelvane.h"
#include "project/saveloader.h"
#include "projectview/titledescription.h"
#include "widgets/viewexport.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtDebug>

QString ReportExportUI::proposedName(const Kelvane &controller)
{
    // completeBaseName() drops only the last suffix, so a file "plan.v2.xyz" proposes "plan.v2".
    const QString file = controller.saveLoader()->projectFileName();
    if (!file.isEmpty())
        return QFileInfo(file).completeBaseName();
    // The title description may be null, and a title of blanks trims to nothing; both end at the
    // fixed name.
    const QString title = controller.titleDescription() ? controller.titleDescription()->title().trimmed() : QString();
    return title.isEmpty() ? QStringLiteral("Kelvane") : title;
}

QString ReportExportUI::failureText(const QString &path)
{
    return tr("Der Bericht konnte nicht in die Datei %1 geschrieben werden.", "MessageBox text")
        .arg(QDir::toNativeSeparators(path));
}

bool ReportExportUI::exportReport(const Kelvane &controller, const ProjectReportUI::ShownViewer &shownViewer)
{
    const QString path = ViewExport::askFile(tr("Bericht exportieren", "Window title"),
                                             tr("PDF-Dokument (*.pdf);;Alle Dateien (*)", "File dialog filter"),
                                             QStringLiteral("pdf"), proposedName(controller),
                                             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // Empty means cancelled, so no message follows.
    if (path.isEmpty())
        return false;
    QString error;
    if (ProjectReportUI(controller, shownViewer).write(path, &error))
        return true;
    qWarning() << "Could not write report:" << path << error;
    // The writer's reason is handed over apart from the translated sentence, which names only the
    // path.
    UserPrompt::ask(UserPrompt::Icon::Warning, tr("Bericht exportieren", "MessageBox title"), failureText(path),
                    UserPrompt::Ok, UserPrompt::Ok, error);
    return false;
}
