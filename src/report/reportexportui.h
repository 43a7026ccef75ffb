#pragma once

#include "projectreportui.h"

#include <QCoreApplication>
#include <QString>

class Kelvane;

// File > "Bericht exportieren…": asks where to save the project report (the folder of the
// last export while it exists, the project's name proposed, ".pdf" added to a name typed
// without it) and writes it; a failure is told to the user and leaves no file behind.
class ReportExportUI
{
    Q_DECLARE_TR_FUNCTIONS(ReportExportUI)
public:
    // False when nothing was written (cancelled or failed).
    static bool exportReport(const Kelvane &controller, const ProjectReportUI::ShownViewer &shownViewer);
    // The file name proposed: the project file's base name, else the project title, else
    // "Kelvane".
    static QString proposedName(const Kelvane &controller);
    // "Der Bericht konnte nicht in die Datei %1 geschrieben werden."
    static QString failureText(const QString &path);
};
