/*
 * Shows the slots of a GraphModifier as bar series in a Q3DBars graph and looks after its axes,
 * titles, camera and selection text. A change of data, unit or scaling leads to refillAllSeries(),
 * which fetches each slot's bars from the model and moves the value range along; setAxisLabels()
 * then picks the labels and layOutAxisLabels() fits them to the camera angle. A series belongs to
 * the graph while shown and to this view otherwise, so it must enter and leave through
 * insertSeries() and takeOut(). The camera buttons set the zoom directly or animate towards a
 * computed view.
 */
#include "graphmodifierui.h"

#include "axislabellayout.h"
#include "barcamera.h"
#include "common/numberformat.h"
#include "common/utilities.h"
#include "graphmodifier.h"
#include "loadmatrixviewercontrols.h"
#include "logaxisformatter.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPropertyAnimation>
#include <QtDataVisualization/Q3DBars>
#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DScene>
#include <QtDataVisualization/Q3DTheme>
#include <QtDataVisualization/QBarDataProxy>
#include <QtDataVisualization/QCategory3DAxis>
#include <QtDataVisualization/QValue3DAxis>
#include <QtDataVisualization/QValue3DAxisFormatter>

namespace {

constexpr int kFontPointSize = 8;
constexpr int kValueSegments = 4;
constexpr int kValueSubSegments = 3;
constexpr float kLabelRotation = 30.0f;
constexpr int kAnimationMs = 1700;
const QColor kHighlightColor(0x1C, 0xA1, 0x9C);

// These values index both m_animations and kAnimatedProperties, so the order here and in the array
// below must stay the same.
enum Animation { XRotation, YRotation, ZoomLevel, Target };
// The names are looked up as Qt properties of the camera at run time; the compiler does not notice
// a misspelt one.
const char *const kAnimatedProperties[] = {"xRotation", "yRotation", "zoomLevel", "target"};
// The size of one pixel of the theme font in the graph's absolute coordinates (the longer
// floor axis spans -1..1), measured on its renderings; and the room left between the
// labels of an axis and a title placed beside them, in pixels of that font.
constexpr double kScenePerFontPixel = 0.0045;
constexpr double kTitleGapPixels = 12.0;

// The label starts hidden and without text; placeTitle() fills in, positions and shows it when the
// axis is seen end-on. Its position is in the graph's absolute coordinates, so it does not move
// with the axis ranges.
QCustom3DLabel *makeTitleLabel(const QFont &font)
{
    auto *label = new QCustom3DLabel;
    label->setFont(font);
    label->setTextColor(Qt::black);
    label->setBackgroundEnabled(false);
    label->setBorderEnabled(false);
    label->setFacingCamera(true);
    label->setPositionAbsolute(true);
    label->setShadowCasting(false);
    // At this scaling the label's text is as large as the axis labels'.
    label->setScaling(QVector3D(1.0f, 1.0f, 1.0f));
    label->setVisible(false);
    return label;
}

} // namespace

// Creates one series per slot, but none enters the graph until the model asks for it. The vectors
// set up here are parallel and indexed by slot.
GraphModifierUI::GraphModifierUI(Q3DBars *graph, GraphModifier *model, LoadMatrixViewerControls *controls,
                                 QWidget *parent)
    : QWidget(parent)
    , m_graph(graph)
    , m_model(model)
    , m_controls(controls)
{
    const size_t count = model->loadMatrixCount();
    m_series.resize(count);
    m_seriesRowLabels.resize(count);
    m_seriesColumnLabels.resize(count);
    m_seriesCoarsening.resize(count, 1);
    for (size_t i = 0; i < count; ++i) {
        // A series out of the graph is a child of this view (see takeOut).
        auto *series = new QBar3DSeries(this);
        series->setMesh(QAbstract3DSeries::MeshBevelBar);
        series->setMeshSmooth(false);
        series->setBaseColor(slotColor(i));
        series->setSingleHighlightColor(kHighlightColor);
        series->setItemLabelVisible(false);
        // A series reports a change of bar within itself and the graph reports a change of
        // selected series, so both signals are needed to keep the text current.
        connect(series, &QBar3DSeries::selectedBarChanged, this, &GraphModifierUI::updateSelectedBarInfo);
        m_series[i] = series;
    }
    // The axes must exist before updateScaling() runs at the end, as it returns at once without a
    // value axis.
    setUpGraph();
    setUpCamera();

    connect(model, &GraphModifier::showLoadMatrix, this, &GraphModifierUI::showLoadMatrix);
    connect(model, &GraphModifier::showLoadMatrices, this, &GraphModifierUI::showLoadMatrices);
    connect(model, &GraphModifier::hideLoadMatrix, this, &GraphModifierUI::hideLoadMatrix);
    connect(model, &GraphModifier::updateAxis, this, &GraphModifierUI::updateAxis);
    connect(controls, &LoadMatrixViewerControls::timeBaseChanged, this, &GraphModifierUI::updateAxis);
    connect(controls, &LoadMatrixViewerControls::equalChanged, this, &GraphModifierUI::updateAxis);
    connect(controls, &LoadMatrixViewerControls::scalingChanged, this, &GraphModifierUI::updateScaling);
    connect(controls, &LoadMatrixViewerControls::zoom100Clicked, this, &GraphModifierUI::pushButtonZoom100Pushed);
    connect(controls, &LoadMatrixViewerControls::zoomInClicked, this, &GraphModifierUI::pushButtonZoomInPushed);
    connect(controls, &LoadMatrixViewerControls::zoomOutClicked, this, &GraphModifierUI::pushButtonZoomOutPushed);
    connect(controls, &LoadMatrixViewerControls::zoomBarClicked, this, &GraphModifierUI::pushButtonZoomBarPushed);
    connect(controls, &LoadMatrixViewerControls::cornerViewClicked, this, &GraphModifierUI::pushButtonCornerViewPushed);
    connect(graph, &Q3DBars::selectedSeriesChanged, this, &GraphModifierUI::updateSelectedBarInfo);
    // Gives the axes their first formatter, range and titles, and fills the series of matrices the
    // model already holds.
    updateScaling();
}

GraphModifierUI::~GraphModifierUI()
{
    // Stopped first, so that no animation is still turning the camera while the series are being
    // taken out.
    for (QAbstractAnimation *animation : m_animations)
        animation->stop();
    // Every series is freed once: a graph that went first took the series it showed along
    // (their pointers are empty now); otherwise they come back here and go as children.
    if (m_graph) {
        for (const QPointer<QBar3DSeries> &series : m_series) {
            if (series && m_graph->hasSeries(series))
                takeOut(series);
        }
    }
}

void GraphModifierUI::setUpGraph()
{
    m_valueAxis = new QValue3DAxis;
    m_valueAxis->setSegmentCount(kValueSegments);
    m_valueAxis->setSubSegmentCount(kValueSubSegments);
    m_valueAxis->setLabelFormat(QStringLiteral("%.1f"));
    m_valueAxis->setLabelAutoRotation(kLabelRotation);
    m_valueAxis->setTitleVisible(true);
    // A placeholder until updateAxis() sets the range from the model's maxima.
    m_valueAxis->setRange(0.0f, 1.0f);
    m_rowAxis = new QCategory3DAxis;
    m_rowAxis->setLabelAutoRotation(kLabelRotation);
    m_rowAxis->setTitleVisible(true);
    m_columnAxis = new QCategory3DAxis;
    m_columnAxis->setLabelAutoRotation(kLabelRotation);
    m_columnAxis->setTitleVisible(true);
    // The graph takes the axes over.
    m_graph->setValueAxis(m_valueAxis);
    m_graph->setRowAxis(m_rowAxis);
    m_graph->setColumnAxis(m_columnAxis);
    // The axis numbers then use the same locale as the values in the selection text.
    m_graph->setLocale(numberLocale());
    // Titles of axes seen end-on, facing the camera; the graph owns them.
    const QFont labelFont(QFontInfo(QApplication::font()).family(), kFontPointSize);
    m_rowTitle = makeTitleLabel(labelFont);
    m_columnTitle = makeTitleLabel(labelFont);
    m_graph->addCustomItem(m_rowTitle);
    m_graph->addCustomItem(m_columnTitle);

    m_graph->setShadowQuality(QAbstract3DGraph::ShadowQualityHigh);
    // The bars change with the data and the controls, not from frame to frame: the graph
    // may keep them prepared between frames (turning the camera redraws them only).
    m_graph->setOptimizationHints(QAbstract3DGraph::OptimizationStatic);
    Q3DTheme *theme = m_graph->activeTheme();
    // The application font's family as the system resolves it (an alias such as "Sans Serif"
    // may resolve differently for the graph's label textures).
    theme->setFont(QFont(QFontInfo(QApplication::font()).family(), kFontPointSize));
    theme->setLabelBackgroundEnabled(false);
    theme->setBackgroundEnabled(false);
    theme->setWindowColor(Qt::white);
    m_graph->setMultiSeriesUniform(false);
    m_graph->setBarSpacing(QSizeF(0.25, 0.25));
    // Relative spacing makes the 0.25 above a quarter of a bar's thickness rather than an absolute
    // distance.
    m_graph->setBarSpacingRelative(true);
}

// Creates one animation per camera property, all of the same duration, so that rotation, zoom and
// target arrive together.
void GraphModifierUI::setUpCamera()
{
    Q3DCamera *camera = m_graph->scene()->activeCamera();
    for (int i = 0; i < int(m_animations.size()); ++i) {
        auto *animation = new QPropertyAnimation(camera, kAnimatedProperties[i], this);
        animation->setDuration(kAnimationMs);
        m_animations[size_t(i)] = animation;
    }
    // The start view is set before the rotation signals are connected, so it does not trigger a
    // label layout of its own.
    const CameraView view = defaultCameraView();
    camera->setTarget(view.target);
    camera->setCameraPosition(view.xRotation, view.yRotation, view.zoomLevel);
    // Turning the graph (by the mouse or an animation) changes what room its labels have.
    connect(camera, &Q3DCamera::xRotationChanged, this, &GraphModifierUI::layOutAxisLabels);
    connect(camera, &Q3DCamera::yRotationChanged, this, &GraphModifierUI::layOutAxisLabels);
}

// Null while the axis draws its title itself or when the label no longer exists.
QCustom3DLabel *GraphModifierUI::rowTitleLabel() const
{
    return m_rowTitle && m_rowTitle->isVisible() ? m_rowTitle.data() : nullptr;
}

QCustom3DLabel *GraphModifierUI::columnTitleLabel() const
{
    return m_columnTitle && m_columnTitle->isVisible() ? m_columnTitle.data() : nullptr;
}

// Runs at every rotation change, thus for every step of an animation or mouse drag. It works from
// the full lists in m_rowLabels and m_columnLabels, never from the thinned ones on the axes, so
// labels come back when there is room again.
void GraphModifierUI::layOutAxisLabels()
{
    if (!m_graph || !m_rowAxis || !m_columnAxis)
        return;
    using namespace AxisLabelLayout;
    const Q3DCamera *camera = m_graph->scene()->activeCamera();
    const double x = camera->xRotation();
    const double y = camera->yRotation();
    const int columns = int(m_columnLabels.size());
    const int rows = int(m_rowLabels.size());
    m_columnStep = labelStep(FloorAxis::Columns, columns, rows, x, y);
    m_rowStep = labelStep(FloorAxis::Rows, columns, rows, x, y);
    const QStringList columnLabels = thinned(m_columnLabels, m_columnStep);
    const QStringList rowLabels = thinned(m_rowLabels, m_rowStep);
    // Set only on a real change: most camera steps leave the thinning as it is, and new labels
    // would make the graph update the axis for nothing.
    if (m_columnAxis->labels() != columnLabels)
        m_columnAxis->setLabels(columnLabels);
    if (m_rowAxis->labels() != rowLabels)
        m_rowAxis->setLabels(rowLabels);

    // Absolute coordinates run -1..1 along each axis; the longer floor axis is the scale.
    const double longest = std::max({columns, rows, 1});
    // With 20 columns and 10 rows the shares are 1 and 0.5. The lower limit of 1 for both counts
    // keeps an empty grid from giving a share of 0, by which placeTitle() would divide.
    const float columnShare = float(std::max(columns, 1) / longest);
    const float rowShare = float(std::max(rows, 1) / longest);
    // The rows' title moves outwards in x, along the columns, and therefore takes the columns'
    // share; the other title moves in z and takes the rows' share.
    placeTitle(m_rowAxis, m_rowTitle, titleEndOn(FloorAxis::Rows, x, y), rowLabels,
               QVector3D(float(labelSide(FloorAxis::Rows, x)), -1.0f, 0.0f), columnShare);
    placeTitle(m_columnAxis, m_columnTitle, titleEndOn(FloorAxis::Columns, x, y), columnLabels,
               QVector3D(0.0f, -1.0f, float(labelSide(FloorAxis::Columns, x))), rowShare);
}

// Chooses between the axis's own title and the free label, so that exactly one of them is switched
// on. An axis with an empty title never uses the label.
void GraphModifierUI::placeTitle(QCategory3DAxis *axis, QCustom3DLabel *title, bool endOn, const QStringList &labels,
                                 QVector3D position, float share)
{
    if (!title)
        return;
    const bool shown = endOn && !axis->title().isEmpty();
    axis->setTitleVisible(!shown);
    title->setVisible(shown);
    if (!shown)
        return;
    // Compared first because this runs on every camera step, while the text changes only with the
    // unit or the language.
    if (title->text() != axis->title())
        title->setText(axis->title());
    // Beyond the axis's widest label, the title's middle half its width further out.
    const QFontMetricsF metrics(title->font());
    double widest = 0.0;
    for (const QString &label : labels)
        widest = std::max(widest, metrics.horizontalAdvance(label));
    const double pixels = widest + kTitleGapPixels + metrics.horizontalAdvance(title->text()) / 2.0;
    // Dividing by the share makes up for the shorter axis, where one absolute unit covers less of
    // the scene. A widest label of 40 pixels and a title of 100 give 40 + 12 + 50 = 102 pixels, or
    // 0.459; with a share of 0.5 that is 0.918, so the title stands at 1.918 on its side.
    const float outwards = float(pixels * kScenePerFontPixel) / share;
    // The side is +1 or -1 in x (the rows' title) or z (the columns' title).
    if (position.x() != 0.0f)
        position.setX(position.x() * (1.0f + outwards));
    else
        position.setZ(position.z() * (1.0f + outwards));
    title->setPosition(position);
}

// Null for an index out of range and for a series that was destroyed together with its graph.
QBar3DSeries *GraphModifierUI::series(size_t loadMatrixIndex) const
{
    return loadMatrixIndex < m_series.size() ? m_series[loadMatrixIndex].data() : nullptr;
}

bool GraphModifierUI::inGraph(size_t loadMatrixIndex) const
{
    QBar3DSeries *s = series(loadMatrixIndex);
    return m_graph && s && m_graph->hasSeries(s);
}

bool GraphModifierUI::isAnimating() const
{
    for (const QPropertyAnimation *animation : m_animations) {
        if (animation->state() == QAbstractAnimation::Running)
            return true;
    }
    return false;
}

// Puts the series behind the shown ones of lower slots, so the order in the graph follows the
// slots whatever order they are shown in. With slots 0 and 3 in the graph, slot 2 goes to position
// 1. A series already there is left alone.
void GraphModifierUI::insertSeries(size_t loadMatrixIndex)
{
    QBar3DSeries *s = series(loadMatrixIndex);
    if (!m_graph || !s || m_graph->hasSeries(s))
        return;
    int position = 0;
    for (size_t i = 0; i < loadMatrixIndex; ++i)
        position += inGraph(i) ? 1 : 0;
    m_graph->insertSeries(position, s);
}

void GraphModifierUI::showLoadMatrix(size_t loadMatrixIndex)
{
    showLoadMatrices({loadMatrixIndex});
}

// Inserts all the series first and refills once at the end. Slots without a series are skipped,
// and if nothing remains the graph is not touched.
void GraphModifierUI::showLoadMatrices(const std::vector<size_t> &loadMatrixIndices)
{
    if (!m_graph)
        return;
    bool any = false;
    for (size_t i : loadMatrixIndices) {
        if (!series(i))
            continue;
        insertSeries(i);
        any = true;
    }
    if (!any)
        return;
    // Every series is refilled, not just the new ones, because a new matrix can change the common
    // grid under all of them.
    refillAllSeries();
    updateSelectedBarInfo();
}

void GraphModifierUI::takeOut(QBar3DSeries *s)
{
    // The graph owns the series it shows and hands a removed one back without a parent.
    m_graph->removeSeries(s);
    // Without this the series would have no owner and nothing would free it.
    s->setParent(this);
}

void GraphModifierUI::hideLoadMatrix(size_t loadMatrixIndex)
{
    if (inGraph(loadMatrixIndex))
        takeOut(series(loadMatrixIndex));
    // The labels may have come from the series just hidden, so another one has to supply them. The
    // bars need no refill, and the value range stays because hidden slots count in it.
    setAxisLabels();
    updateSelectedBarInfo();
}

void GraphModifierUI::updateAxis()
{
    if (!m_model || !m_graph)
        return;
    // Comes first, since the value axis title and the range below depend on the time base it
    // fetches.
    m_model->syncTimeBase();
    setValueRange();
    m_valueAxis->setTitle(m_model->valueAxisTitle());
    m_rowAxis->setTitle(m_model->rowAxisTitle());
    m_columnAxis->setTitle(m_model->columnAxisTitle());
    refillAllSeries();
    // Needed even after the refill: with no series shown, setAxisLabels() returns before the
    // layout, and the new titles would not reach the free labels.
    layOutAxisLabels();
    updateSelectedBarInfo();
}

// The model must know the scaling before updateAxis() runs, because its value range differs
// between linear and logarithmic.
void GraphModifierUI::updateScaling()
{
    if (!m_model || !m_controls || !m_valueAxis)
        return;
    m_model->setScaling(m_controls->scaling());
    if (m_model->isLogarithmic()) {
        // The axis takes ownership of its formatter, so a new one is made for each change rather
        // than one kept for reuse.
        m_valueAxis->setFormatter(new LogAxisFormatter);
    } else {
        m_valueAxis->setFormatter(new QValue3DAxisFormatter);
    }
    updateAxis();
}

void GraphModifierUI::setValueRange()
{
    const ValueAxisRange range = m_model->valueRange();
    m_valueAxis->setRange(float(range.minimum), float(range.maximum));
}

// Replaces the whole contents of the series. The data proxy takes over the array and its rows, so
// nothing is deleted here.
void GraphModifierUI::applyFill(QBar3DSeries *series, const SeriesFill &fill)
{
    if (!fill.shown) {
        series->dataProxy()->resetArray(new QBarDataArray);
        return;
    }
    auto *array = new QBarDataArray;
    array->reserve(qsizetype(fill.values.size()));
    for (const std::vector<float> &values : fill.values) {
        auto *row = new QBarDataRow(qsizetype(values.size()));
        for (size_t j = 0; j < values.size(); ++j)
            (*row)[qsizetype(j)].setValue(values[j]);
        array->append(row);
    }
    // Bars and labels go in with one call, so the proxy never holds new values beside the labels
    // of the old grid.
    series->dataProxy()->resetArray(array, fill.rowLabels, fill.columnLabels);
}

void GraphModifierUI::refillAllSeries()
{
    if (!m_model || !m_graph)
        return;
    setValueRange();
    // Hidden series are filled as well: their maxima take part in the value axis.
    for (size_t i = 0; i < m_series.size(); ++i) {
        if (!m_model->loadMatrix(i) || !m_series[i])
            continue;
        const SeriesFill fill = m_model->fillSeries(i);
        applyFill(m_series[i], fill);
        // Kept for each slot, so that setAxisLabels() can switch to another series after one is
        // hidden without asking the model again.
        m_seriesRowLabels[i] = fill.rowLabels;
        m_seriesColumnLabels[i] = fill.columnLabels;
        m_seriesCoarsening[i] = fill.coarsening;
        // fillSeries() has just updated the slot's maximum, so the axis follows before the next
        // series is filled.
        setValueRange();
    }
    setAxisLabels();
}

void GraphModifierUI::setAxisLabels()
{
    // The axes show the grid of the first shown series, set explicitly, so that they never
    // depend on which series the graph takes its labels from.
    size_t source = m_series.size();
    // The number of series stands for "none found yet", and the loop ends at the first slot that
    // is in the graph and has a matrix.
    for (size_t i = 0; i < m_series.size() && source == m_series.size(); ++i) {
        if (inGraph(i) && m_model && m_model->loadMatrix(i))
            source = i;
    }
    if (source == m_series.size())
        return;  // nothing shown: the labels of the last grid stay
    m_rowLabels = m_seriesRowLabels[source];
    m_columnLabels = m_seriesColumnLabels[source];
    layOutAxisLabels();
    // Emitted only when the factor really changes, although this method runs after every refill.
    if (m_coarsening != m_seriesCoarsening[source]) {
        m_coarsening = m_seriesCoarsening[source];
        emit coarseningChanged(m_coarsening);
    }
}

// The position holds the row in x and the column in y.
QPoint GraphModifierUI::selectedPosition() const
{
    QBar3DSeries *selected = m_graph ? m_graph->selectedSeries() : nullptr;
    return selected ? selected->selectedBar() : QBar3DSeries::invalidSelectionPosition();
}

// Collects the values of all shown series at the selected position, not just the selected one's.
// This works because the model fills them on a common grid, where a row and column mean the same
// buckets in each.
void GraphModifierUI::updateSelectedBarInfo()
{
    if (!m_model)
        return;
    const QPoint position = selectedPosition();
    QList<SelectedBarValue> values;
    // Without a selection the list stays empty, and the model answers the invalid position with
    // its hint to click a bar.
    if (position != QBar3DSeries::invalidSelectionPosition()) {
        for (size_t i = 0; i < m_series.size(); ++i) {
            if (!inGraph(i) || !m_model->loadMatrix(i))
                continue;
            const QBarDataItem *item = m_series[i]->dataProxy()->itemAt(position.x(), position.y());
            if (item)
                values.append(SelectedBarValue{i, double(item->value())});
        }
    }
    // The full label lists are passed, so the text can name the buckets of a bar even where the
    // axis leaves its label out.
    m_selectedBarInfo =
        m_model->selectedBarText(position.x(), position.y(), m_rowLabels, m_columnLabels, values);
    emit selectedBarInfoChanged(m_selectedBarInfo);
}

void GraphModifierUI::pushButtonZoom100Pushed()
{
    if (m_graph)
        m_graph->scene()->activeCamera()->setZoomLevel(100.0f);
}

void GraphModifierUI::pushButtonZoomInPushed()
{
    if (!m_graph)
        return;
    Q3DCamera *camera = m_graph->scene()->activeCamera();
    camera->setZoomLevel(camera->zoomLevel() * 1.2f);
}

// Divides by the factor that zooming in multiplies by, so the two undo each other: 100 becomes 120
// and then 100 again.
void GraphModifierUI::pushButtonZoomOutPushed()
{
    if (!m_graph)
        return;
    Q3DCamera *camera = m_graph->scene()->activeCamera();
    camera->setZoomLevel(camera->zoomLevel() / 1.2f);
}

void GraphModifierUI::pushButtonCornerViewPushed()
{
    if (m_graph)
        animateCamera(cornerCameraView());
}

// Needs a living graph, which the callers check. The start values are the camera's present state,
// so a click during a running movement continues from where the camera is instead of jumping.
void GraphModifierUI::animateCamera(const CameraView &view)
{
    Q3DCamera *camera = m_graph->scene()->activeCamera();
    // Stopped before the start values are read, so that no earlier animation goes on moving the
    // camera.
    for (QPropertyAnimation *animation : m_animations)
        animation->stop();
    m_animations[XRotation]->setStartValue(camera->xRotation());
    m_animations[YRotation]->setStartValue(camera->yRotation());
    m_animations[ZoomLevel]->setStartValue(camera->zoomLevel());
    m_animations[Target]->setStartValue(camera->target());
    m_animations[XRotation]->setEndValue(view.xRotation);
    m_animations[YRotation]->setEndValue(view.yRotation);
    m_animations[ZoomLevel]->setEndValue(view.zoomLevel);
    m_animations[Target]->setEndValue(view.target);
    for (QPropertyAnimation *animation : m_animations)
        animation->start();
}

void GraphModifierUI::pushButtonZoomBarPushed()
{
    if (!m_graph)
        return;
    BarCameraInput input;
    const QPoint position = selectedPosition();
    QBar3DSeries *selected = m_graph->selectedSeries();
    // Without a selected bar only the axis ranges and the scaling are filled in, and
    // barCameraView() decides on the view from those.
    if (selected && position != QBar3DSeries::invalidSelectionPosition()) {
        input.hasSelection = true;
        input.row = position.x();
        input.column = position.y();
        if (const QBarDataItem *item = selected->dataProxy()->itemAt(position))
            input.value = double(item->value());
    }
    input.rowMin = double(m_rowAxis->min());
    input.rowMax = double(m_rowAxis->max());
    input.columnMin = double(m_columnAxis->min());
    input.columnMax = double(m_columnAxis->max());
    input.valueMin = double(m_valueAxis->min());
    input.valueMax = double(m_valueAxis->max());
    input.valueAxisReversed = m_valueAxis->reversed();
    input.logarithmic = m_model && m_model->isLogarithmic();
    animateCamera(barCameraView(input));
}
