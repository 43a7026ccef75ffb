#pragma once

#include "reportdocument.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <functional>

class Kelvane;

// The report of the open project, in the UI language: the project's title and description;
// per slot its origin, figures, sizing check and range heat map with the marked cells; the 3D view; every
// comparison pair that holds marks or a description, with its heat map and table; the
// fleet overview with its chart and the trend of each axis.
class ProjectReportUI
{
    Q_DECLARE_TR_FUNCTIONS(ProjectReportUI)
public:
    // The 3D graph as the user sees it, or a null image when its tab was not built.
    using ShownViewer = std::function<QImage()>;

    explicit ProjectReportUI(const Kelvane &controller, ShownViewer shownViewer = {});

    ReportDocument document() const;
    // Writes the PDF to `path` (temporary file, then rename); false with the reason.
    bool write(const QString &path, QString *error) const;

    // The picture of the 3D view: as shown, else drawn by a graph of its own where this
    // session can give one an OpenGL context; else a null image and the reason in `note`.
    QImage viewerImage(QString *note) const;

    // A figure's rich-text name as plain text, the indexes as subscript digits.
    static QString plainText(const QString &html);

private:
    void addTitle(ReportDocument &document) const;
    void addSlot(ReportDocument &document, size_t index) const;
    void addSizing(ReportDocument &document, size_t index) const;
    void addViewer(ReportDocument &document) const;
    void addComparisons(ReportDocument &document) const;
    void addFleet(ReportDocument &document) const;
    QString slotName(size_t index) const;

    const Kelvane &m_controller;
    ShownViewer m_shownViewer;
    // The moment the report names as its date: when it was made.
    const QDateTime m_created;
};
