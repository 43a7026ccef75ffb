/*
 * Assembles the project report from the controller's models and writes it as a PDF. document()
 * sets the page texts and then adds the chapters in order: title, filled slots, 3D picture,
 * comparisons, fleet. Each add method reads its model, leaves out what is missing or empty, and
 * appends headings, tables and drawings to the document it is given. Heat maps and the fleet chart
 * are handed over as functions that paint into a rectangle, and some of these hold plain pointers
 * to the models, which must therefore live until the document has been written.
 */
#include "projectreportui.h"

#include "common/elidedtext.h"
#include "common/numberformat.h"
#include "common/unitformat.h"
#include "common/utilities.h"
#include "comparison/loadmatrixcomparison.h"
#include "fleet/fleetchartui.h"
#include "fleet/fleetoverview.h"
#include "fleet/fleetoverviewui.h"
#include "fleet/fleettexts.h"
#include "heatmap/heatmapcomparison.h"
#include "heatmap/heatmapcomparisonui.h"
#include "heatmap/heatmaplimit.h"
#include "heatmap/heatmaplimitui.h"
#include "loadmatrix/loadmatrixfigures.h"
#include "loadmatrix/loadmatrixjson.h"
#include "platform/programmodule.h"
#include "project/kelvane.h"
#include "project/saveloader.h"
#include "projectview/loadmatrixsettings.h"
#include "projectview/titledescription.h"
#include "projectview/vantorinformation.h"
#include "systemranges/loadmatrixlimits.h"
#include "systemranges/loadmatrixsizing.h"
#include "systemranges/rangefigures.h"
#include "systemranges/sizingtexts.h"
#include "viewer3d/loadmatrixviewer.h"
#include "viewer3d/viewer3dmodule.h"
#include "widgets/figurerows.h"
#include "widgets/singlevalueselectionview.h"

#include <QDir>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QTextDocumentFragment>
#include <functional>
#include <memory>

namespace {

const QString kTorqueUnit = QStringLiteral("Nm");
const QString kSpeedUnit = QStringLiteral("min\u207B\u00B9");
// Heat maps are drawn a little smaller than the body text, as on the screen.
constexpr double kHeatMapPoints = 7.0;
constexpr double kChartPoints = 6.5;
constexpr double kViewerHeight = 420.0;
// The size the 3D module is asked to render; the height in the report comes from kViewerHeight and
// is independent of it.
const QSize kViewerPictureSize(1200, 800);
// Steps of one axis per trend table, slots per fleet table: columns a page has room for.
constexpr int kStepsPerTable = 4;
// Together with the name column and the median, a full fleet table has seven columns.
constexpr int kSlotsPerFleetTable = 5;
// The most characters of a text from a file a table cell shows: some lines, never a page;
// fewer in the narrow columns of the fleet and trend tables.
constexpr int kCellTextLength = 1000;
constexpr int kNarrowCellTextLength = 80;

using ItemFactory = std::function<std::unique_ptr<HeatMapObjectUI>()>;

// The size a heat map item takes for `width`, and its drawing into a rectangle of that size.
QSizeF heatMapSize(const ItemFactory &make, double width)
{
    // The item is built only to be measured and is destroyed at the end of this statement;
    // drawHeatMap() makes its own.
    return make()->sizeForWidth(width);
}

// Builds a fresh item, lays it out for the target through a temporary scene and paints that scene
// into the target. Nothing is kept between calls, so the same factory can be used for any number
// of drawings.
void drawHeatMap(const ItemFactory &make, QPainter &painter, const QRectF &target)
{
    QGraphicsScene scene;
    const QFont font = ReportDocument::font(kHeatMapPoints);
    scene.setFont(font);
    HeatMapObjectUI *item = make().release();
    scene.addItem(item);  // the scene owns it
    // The item takes its size from a resize event, so one is made by hand. Its size is rounded to
    // whole units and may differ slightly from the target, which the scaling in render() evens
    // out.
    QResizeEvent event(target.size().toSize(), QSize());
    item->resize(&event);
    painter.save();
    painter.setFont(font);
    // The font and pen set here must not leak into what is painted next, hence the save() and
    // restore() around them.
    painter.setPen(Qt::black);
    scene.render(&painter, target, item->boundingRect(), Qt::KeepAspectRatio);
    painter.restore();
}

void addHeatMap(ReportDocument &document, const ItemFactory &make)
{
    const QSizeF size = heatMapSize(make, ReportDocument::contentWidth());
    // The factory is captured by value, so the drawing does not depend on this function's
    // arguments still existing when it runs.
    document.addDrawing(size, [make](QPainter &painter, const QRectF &target) { drawHeatMap(make, painter, target); });
}

QString torqueText(double torque)
{
    return fixedWithUnit(torque, 1, kTorqueUnit);
}

QString speedText(double speed)
{
    return fixedWithUnit(speed, 1, kSpeedUnit);
}

ReportDocument::Table keyValueTable(const QList<std::pair<QString, QString>> &rows)
{
    ReportDocument::Table table;
    table.widths = {1.0, 2.2};
    for (const auto &row : rows) {
        ReportDocument::Cell label(row.first);
        label.bold = true;
        table.rows.append({label, row.second});
    }
    return table;
}

} // namespace

// The time is taken once, so the title table and the footers agree, even if document() is called
// several times.
ProjectReportUI::ProjectReportUI(const Kelvane &controller, ShownViewer shownViewer)
    : m_controller(controller)
    , m_shownViewer(std::move(shownViewer))
    , m_created(QDateTime::currentDateTime())
{
}

// Turns a label with markup into text for a table cell. Dropping the tags alone would run symbol
// and index together, so each subscript is first replaced by its plain form, and the remaining
// markup is removed at the end.
QString ProjectReportUI::plainText(const QString &html)
{
    static const QRegularExpression sub(QStringLiteral("<sub>(.*?)</sub>"));
    QString text = html;
    QRegularExpressionMatch match;
    // Each pass replaces the first subscript still present. For "a<sub>1</sub>b<sub>2</sub>" the
    // first pass handles "1" and the second "2"; the third finds no match and ends the loop.
    while ((match = sub.match(text)).hasMatch())
        text.replace(match.capturedStart(), match.capturedLength(), symbolWithIndexPlain(QString(), match.captured(1)));
    return QTextDocumentFragment::fromHtml(text).toPlainText();
}

QString ProjectReportUI::slotName(size_t index) const
{
    const QString title = m_controller.loadMatrixSettings() ? m_controller.loadMatrixSettings()->title(index) : QString();
    // A title of blanks alone counts as missing. The substitute name counts from one, so index 0
    // becomes number 1.
    return title.trimmed().isEmpty() ? tr("Last-Matrix %1", "Label").arg(index + 1) : title;
}

ReportDocument ProjectReportUI::document() const
{
    ReportDocument document;
    // Trimming here only decides between the two header texts and tidies the header; the project
    // keeps its title as entered.
    const QString title = m_controller.titleDescription() ? m_controller.titleDescription()->title().trimmed() : QString();
    const QString file = m_controller.saveLoader()->projectFileName();
    ReportDocument::PageTexts texts;
    texts.headerLeft = title.isEmpty() ? tr("Projektbericht", "Label") : tr("Projektbericht: %1", "Label").arg(title);
    texts.headerRight = file.isEmpty() ? tr("Nicht gespeichertes Projekt", "Label") : QFileInfo(file).fileName();
    texts.footerLeft = tr("Erstellt am %1 mit Kelvane V %2", "Label")
                           .arg(m_created.toString(QStringLiteral("yyyy-MM-dd HH:mm")), QStringLiteral(KELVANE_VERSION_TEXT));
    // The placeholders are left in on purpose: the numbers differ from page to page and are not
    // known here.
    texts.pageNumber = tr("Seite %1 von %2", "Label");
    document.setPageTexts(texts);
    document.setTitle(texts.headerLeft);

    addTitle(document);
    for (size_t i = 0; i < Kelvane::loadMatrixCount(); ++i) {
        // Empty slots get no chapter, and addSlot() relies on this check.
        const QSharedPointer<LoadMatrixJson> lm = m_controller.loadMatrix(i);
        if (lm && !lm->isEmpty())
            addSlot(document, i);
    }
    addViewer(document);
    addComparisons(document);
    addFleet(document);
    return document;
}

bool ProjectReportUI::write(const QString &path, QString *error) const
{
    // The document is built anew on each call and shows the project as it is at that moment.
    ReportDocument doc = document();
    return doc.writePdf(path, error);
}

void ProjectReportUI::addTitle(ReportDocument &document) const
{
    // The controller may have no project texts; the report then gets the substitute heading and no
    // description.
    const TitleDescription *project = m_controller.titleDescription();
    const QString title = project ? project->title().trimmed() : QString();
    document.addHeading(title.isEmpty() ? tr("Projekt ohne Bezeichnung", "Label") : title, 1);
    if (project && !project->description().trimmed().isEmpty())
        document.addParagraph(project->description());
    const QString file = m_controller.saveLoader()->projectFileName();
    QStringList filled;
    for (size_t i = 0; i < Kelvane::loadMatrixCount(); ++i) {
        const QSharedPointer<LoadMatrixJson> lm = m_controller.loadMatrix(i);
        // The number is inserted first and the title last, so a percent sign followed by a digit
        // in a title is not taken for a placeholder.
        if (lm && !lm->isEmpty())
            filled.append(tr("%1. %2", "Label").arg(i + 1).arg(slotName(i)));
    }
    document.addTable(keyValueTable({
        {tr("Projektdatei", "Label"), file.isEmpty() ? tr("Nicht gespeichertes Projekt", "Label") : QDir::toNativeSeparators(file)},
        {tr("Erstellt", "Label"), m_created.toString(QStringLiteral("yyyy-MM-dd HH:mm"))},
        {tr("Last-Matrizen", "Label"), filled.isEmpty() ? tr("Keine", "Label") : filled.join(QLatin1Char('\n'))},
    }));
}

// Expects an index whose matrix exists and is not empty, since the matrix is used without a
// further check. The chapter runs from origin through figures and sizing to the system ranges, and
// the last part appears only when there is a heat map for the slot.
void ProjectReportUI::addSlot(ReportDocument &document, size_t index) const
{
    const QSharedPointer<LoadMatrixJson> lm = m_controller.loadMatrix(index);
    document.addHeading(tr("Last-Matrix %1: %2", "Label").arg(index + 1).arg(slotName(index)), 1, slotColor(index));
    const LoadMatrixSettings *settings = m_controller.loadMatrixSettings();
    if (settings && !settings->description(index).trimmed().isEmpty())
        document.addParagraph(settings->description(index));

    QList<std::pair<QString, QString>> origin;
    // Uses the same static functions as the information panel, so a value the panel hides is
    // missing here too, for example the whole export record when it is incomplete. Only the length
    // limit differs.
    for (int row = 0; row < VantorInformation::RowCount; ++row) {
        if (row == VantorInformation::Separator)
            continue;
        // A text of the file as long as a page holds in a cell.
        const QString value = elideToLength(VantorInformation::rowValue(*lm, VantorInformation::Row(row)), kCellTextLength);
        if (!value.isEmpty())
            origin.append({VantorInformation::rowLabel(VantorInformation::Row(row)), value});
    }
    if (!lm->fileName().isEmpty())
        origin.append({tr("Datei", "Label"), elideToLength(lm->fileName(), kCellTextLength)});
    if (lm->mirrored())
        origin.append({tr("Gespiegelt", "Label"), tr("Ja, um den Mittelpunkt", "Label")});
    document.addHeading(tr("Herkunft", "Label"), 2);
    document.addTable(keyValueTable(origin));

    const LoadMatrixLimits *limits = m_controller.loadMatrixLimits();
    // Null when there are no limits or no heat map for this slot. The figures are then computed
    // from the matrix alone.
    HeatMapLimit *map = limits ? limits->heatMap(index) : nullptr;
    const QList<FigureRow> rows = map ? RangeFigures::rows(*map) : FigureRows::rows(LoadMatrixFigures::compute(*lm));
    QList<std::pair<QString, QString>> figures;
    for (const FigureRow &row : rows)
        figures.append({plainText(row.label), row.value});
    document.addHeading(FigureRows::title(), 2);
    document.addTable(keyValueTable(figures));
    // Placed before the early return below, so the sizing is listed even for a slot without a heat
    // map.
    addSizing(document, index);

    if (!map)
        return;
    document.addHeading(tr("Systembereiche", "Label"), 2);
    // The lambda holds the plain map pointer, so the map must not be replaced before the drawing
    // has been painted.
    addHeatMap(document, [map] { return std::make_unique<HeatMapLimitUI>(map); });
    if (!limits->description(index).trimmed().isEmpty())
        document.addParagraph(limits->description(index));
    ReportDocument::Table marked;
    marked.headers = {tr("Drehmoment", "Column header"), tr("Drehzahl", "Column header"),
                      tr("Zeit [h:mm:ss]", "Column header")};
    marked.widths = {1.0, 1.0, 1.0};
    marked.alignments = {Qt::AlignRight, Qt::AlignRight, Qt::AlignRight};
    // Torque is the outer loop: a mark at torque 0, speed 3 is listed before one at torque 1,
    // speed 0. The same indices are used on the map and on the matrix, so both must describe the
    // same grid.
    for (int t = 0; t < map->torqueCount(); ++t) {
        for (int n = 0; n < map->speedCount(); ++n) {
            if (map->isChecked(t, n))
                marked.rows.append({torqueText(lm->torqueAverage(t)), speedText(lm->speedAverage(n)),
                                    SingleValueSelectionView::durationText(lm->cellSeconds(t, n), 0)});
        }
    }
    document.addHeading(tr("Markierte Elemente", "Label"), 2);
    if (marked.rows.isEmpty())
        document.addParagraph(tr("Keine markierten Elemente.", "Label"));
    else
        document.addTable(marked);
}

// Adds a table with one row per utilisation and a closing row for the axis. Without limits, a
// sizing or a load matrix in the slot it adds nothing, not even the heading.
void ProjectReportUI::addSizing(ReportDocument &document, size_t index) const
{
    const LoadMatrixLimits *limits = m_controller.loadMatrixLimits();
    const LoadMatrixSizing *sizing = limits ? limits->sizing() : nullptr;
    if (!sizing)
        return;
    const SlotSizing &result = sizing->result(index);
    if (!result.hasLoadMatrix())
        return;
    // Each utilisation with its verdict, or why it is missing; the axis's verdict last.
    ReportDocument::Table table;
    table.widths = {1.0, 0.6, 2.0};
    table.alignments = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignLeft};
    // The third column always says something: the verdict for a figure that could be formed,
    // otherwise the reason why it could not.
    for (const SlotSizing::Figure &figure : result.figures()) {
        ReportDocument::Cell label(SizingTexts::label(figure.kind));
        label.bold = true;
        table.rows.append({label, SizingTexts::valueText(figure),
                           figure.isFormed() ? SizingTexts::verdictText(figure.verdict)
                                             : SizingTexts::reasonText(figure.missing)});
    }
    ReportDocument::Cell axis(SizingTexts::axisLabel());
    axis.bold = true;
    ReportDocument::Cell verdict(SizingTexts::verdictText(result.verdict()));
    verdict.bold = true;
    // The empty middle cell keeps the verdict in the third column, below the verdicts of the
    // single figures.
    table.rows.append({axis, QString(), verdict});
    document.addHeading(SizingTexts::title(), 2);
    document.addTable(table);
}

// Tries the picture already on screen first and renders one through the 3D module only if that
// yields nothing. A null image means failure; in that case the reason is written to `note`, which
// may itself be null.
QImage ProjectReportUI::viewerImage(QString *note) const
{
    if (m_shownViewer) {
        // The callback can return a null image, in which case the search goes on below.
        const QImage shown = m_shownViewer();
        if (!shown.isNull())
            return shown;
    }
    // The offscreen platform offers no window the graph could draw in.
    const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
    LoadMatrixViewer *model = m_controller.loadMatrixViewer();
    if (model && !offscreen) {
        // The 3D views and their libraries come from their module.
        Viewer3DModule *views = Viewer3DModule::load();
        // Returns at once with a message naming the file, because the general message at the end
        // would give the wrong cause.
        if (!views) {
            if (note)
                *note = tr("Die 3D-Ansicht fehlt in diesem Bericht: Die Datei %1 fehlt oder ist beschädigt.", "Label")
                            .arg(QDir::toNativeSeparators(ProgramModule::filePath(QStringLiteral("viewer3d"))));
            return QImage();
        }
        // A null result is not final here: it falls through to the general message below, as do a
        // missing model and the offscreen platform.
        const QImage image = views->reportPicture(model, kViewerPictureSize);
        if (!image.isNull())
            return image;
    }
    if (note)
        *note = tr("Die 3D-Ansicht fehlt in diesem Bericht: In dieser Sitzung kann kein OpenGL-Kontext erstellt "
                   "werden, der sie zeichnet.",
                   "Label");
    return QImage();
}

void ProjectReportUI::addViewer(ReportDocument &document) const
{
    // Every path on which viewerImage() returns a null image fills this text, so the paragraph
    // below is not empty.
    QString note;
    const QImage image = viewerImage(&note);
    // A note alone needs no page of its own.
    document.addHeading(tr("3D-Last-Matrix", "Label"), 1, QColor(), !image.isNull());
    if (image.isNull())
        document.addParagraph(note);
    else
        document.addImage(image, kViewerHeight);
}

// Lists the slot pairs that carry marks or a description, each with its heat map and a table of
// the marked elements.
void ProjectReportUI::addComparisons(ReportDocument &document) const
{
    const LoadMatrixComparison *comparison = m_controller.loadMatrixComparison();
    if (!comparison)
        return;
    // The chapter heading waits for the first pair that is really printed, so a project without
    // such pairs gets no empty chapter.
    bool first = true;
    for (size_t i = 0; i < comparison->slotCount(); ++i) {
        // Both orders of a pair are visited, so with 3 slots there are 9 combinations to test, and
        // i, j and j, i are judged separately by their own marks and description.
        for (size_t j = 0; j < comparison->slotCount(); ++j) {
            HeatMapComparison *pair = comparison->heatMap(i, j);
            const QString description = comparison->description(i, j);
            // A pair without a heat map is skipped even if it has a description.
            if (!pair || (!pair->hasMarks() && description.trimmed().isEmpty()))
                continue;
            if (first)
                document.addHeading(tr("Vergleich", "Label"), 1);
            first = false;
            const QString title1 = slotName(i);
            const QString title2 = slotName(j);
            // Both titles are inserted in one call, so a title that contains "%2" itself stays as
            // it is.
            document.addHeading(tr("%1 – %2", "Label").arg(title1, title2), 2, slotColor(i));
            if (!description.trimmed().isEmpty())
                document.addParagraph(description);
            // The titles are copied into the lambda because they are local to this pass of the
            // loop; the pair is held as a plain pointer into the comparison.
            addHeatMap(document, [pair, title1, title2] {
                auto item = std::make_unique<HeatMapComparisonUI>(pair);
                item->setTitles(title1, title2);
                return item;
            });
            ReportDocument::Table marked;
            marked.headers = {tr("Drehmoment", "Column header"), tr("Drehzahl", "Column header"), title1, title2};
            marked.widths = {1.0, 1.0, 1.0, 1.0};
            marked.alignments = {Qt::AlignRight, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight};
            for (int t = 0; t < pair->torqueCount(); ++t) {
                for (int n = 0; n < pair->speedCount(); ++n) {
                    // The shares are fractions and are multiplied by 100 for display: 0.0125 is
                    // formatted as 1.25 percent, with 3 passed on as the number of decimals.
                    if (pair->isChecked(t, n))
                        marked.rows.append({torqueText(pair->torqueAt(t)), speedText(pair->speedAt(n)),
                                            percentText(fixedNumber(pair->share1(t, n) * 100.0, 3)),
                                            percentText(fixedNumber(pair->share2(t, n) * 100.0, 3))});
                }
            }
            // A pair printed for its description alone has no marks, and its table is left out.
            if (!marked.rows.isEmpty())
                document.addTable(marked);
        }
    }
}

// Adds the fleet chapter: the figures of the slots side by side, the chart and the trend. An empty
// fleet ends the chapter after one sentence, and missing trend steps end it after the chart.
void ProjectReportUI::addFleet(ReportDocument &document) const
{
    const FleetOverview *overview = m_controller.fleetOverview();
    if (!overview)
        return;
    // Kept as a value, so tables and chart all use one state of the fleet and the chart's lambda
    // can take its own copy.
    const FleetFigures fleet = overview->figures();
    document.addHeading(FleetTexts::title(), 1);
    if (fleet.slotList().isEmpty()) {
        document.addParagraph(tr("Das Projekt enthält keine Last-Matrix.", "Label"));
        return;
    }
    document.addParagraph(FleetTexts::legendText(fleet.factor()), true);

    // One column per slot, the figures reading downwards; a page is wide enough for a few.
    const QList<FleetTexts::Column> columns = FleetTexts::fleetColumns(fleet);
    // Splits the slots over several tables. For 12 slots `from` takes the values 0, 5 and 10,
    // giving tables of 5, 5 and 2 slots.
    for (int from = 0; from < fleet.slotList().size(); from += kSlotsPerFleetTable) {
        const int to = std::min<int>(from + kSlotsPerFleetTable, int(fleet.slotList().size()));
        ReportDocument::Table table;
        table.headers.append(FleetTexts::header({FleetTexts::Column::Slot}));
        table.widths.append(2.2);
        table.alignments.append(Qt::AlignLeft);
        for (int r = from; r < to; ++r) {
            // The heading is the slot's number in the project, not its place in the list: entries
            // with index 0 and 3 are headed 1 and 4.
            table.headers.append(QString::number(fleet.slotList().at(r).index + 1));
            table.widths.append(1.0);
            table.alignments.append(Qt::AlignRight);
        }
        // Repeated in every partial table. The values come from the whole fleet, not just from the
        // slots shown beside them.
        table.headers.append(tr("Median", "Column header"));
        table.widths.append(1.0);
        table.alignments.append(Qt::AlignRight);
        // FleetTexts describes the figures as columns; here each becomes a row, so the tables grow
        // downwards with the figures and not in width.
        for (const FleetTexts::Column &column : columns) {
            // The number heads the column; the marks in the cells tell the outliers.
            if (column.kind == FleetTexts::Column::Slot || column.kind == FleetTexts::Column::Outliers)
                continue;
            QList<ReportDocument::Cell> row;
            ReportDocument::Cell name(FleetTexts::header(column));
            name.bold = true;
            row.append(name);
            for (int r = from; r < to; ++r) {
                ReportDocument::Cell cell(elideToLength(FleetTexts::cellText(fleet, r, column), kNarrowCellTextLength));
                // The kind is tested first, so the deviation is asked only for columns that stand
                // for a figure.
                if (column.kind == FleetTexts::Column::Value
                    && fleet.deviation(r, column.figure) != FleetFigures::Deviation::None)
                    cell.background = FleetOverviewUI::outlierBackground();
                if (column.kind == FleetTexts::Column::Title)
                    cell.foreground = QColor(slotLabelColor(fleet.slotList().at(r).index));
                row.append(cell);
            }
            // Columns without a figure get an empty cell, so that every row has as many cells as
            // the header.
            row.append(column.kind == FleetTexts::Column::Value
                           ? FleetTexts::valueText(column.figure, fleet.median(column.figure))
                           : QString());
            table.rows.append(row);
        }
        document.addTable(table);
    }

    // The height is worked out beforehand for the same width and fleet that are later drawn, so
    // the space reserved fits the chart.
    const double chartHeight = FleetChartUI::preferredHeight(ReportDocument::contentWidth(), fleet);
    document.addDrawing(QSizeF(ReportDocument::contentWidth(), chartHeight), [fleet](QPainter &painter, const QRectF &target) {
        painter.setFont(ReportDocument::font(kChartPoints));
        FleetChartUI::draw(painter, target, fleet);
    });

    document.addHeading(FleetTexts::trendTitle(), 2);
    const QList<AxisTrend::Step> steps = overview->trend();
    if (steps.isEmpty()) {
        document.addParagraph(FleetTexts::noTrendText());
        return;
    }
    const QStringList titles = overview->titles();
    for (qsizetype from = 0; from < steps.size(); from += kStepsPerTable) {
        // mid() stops at the end of the list by itself: 6 steps give one table with 4 and one with
        // 2.
        const QList<AxisTrend::Step> part = steps.mid(from, kStepsPerTable);
        ReportDocument::Table trend;
        trend.widths.append(1.6);
        // One width per step in this part, after the one for the names, so a shorter last table
        // has fewer columns.
        for (qsizetype k = 0; k < part.size(); ++k)
            trend.widths.append(2.0);
        // Each trend column becomes a row whose first cell is its bold name, which is why this
        // table has no header line.
        for (int c = 0; c < FleetTexts::TrendColumnCount; ++c) {
            const auto column = FleetTexts::TrendColumn(c);
            QList<ReportDocument::Cell> row;
            ReportDocument::Cell name(FleetTexts::trendHeader(column));
            name.bold = true;
            row.append(name);
            for (const AxisTrend::Step &step : part)
                row.append(elideToLength(FleetTexts::trendText(step, column, titles), kCellTextLength));
            trend.rows.append(row);
        }
        document.addTable(trend);
    }
}
