/*
 * Holds the load matrices of the slots and turns each into the bars, labels and axis range that a
 * view draws. A matrix enters through store(), which gives the slot a new revision and may choose
 * the time base; signals then tell the views what to show. fillSeries() resamples it onto the grid
 * common to the slots, scales it and records the slot's maximum. valueRange() reads those maxima,
 * so it matches the current settings only once the slots have been filled again.
 */
#include "graphmodifier.h"

#include "common/numberformat.h"
#include "common/unitformat.h"
#include "common/utilities.h"
#include "loadmatrix/loadmatrixjson.h"
#include "loadmatrix/rescaler.h"
#include "loadmatrixviewercontrols.h"

#include <QJsonValue>
#include <QLocale>
#include <QtDebug>
#include <algorithm>
#include <cmath>

namespace {

const char kInitial[] = "m_initial";
const QString kSpeedUnit = QStringLiteral("min\u207B\u00B9");
const QChar kNoBreakSpace(0x00A0);

// A cell of a damaged project can hold far more than any drive records: it is drawn empty
// and left out of the axis range.
double shownSeconds(double seconds)
{
    return isDamagedNumber(seconds) ? 0.0 : seconds;
}

// Starts from 0, so an empty grid or one with nothing but damaged cells gives 0.
double largestShownCell(const RescaledMatrix &cells)
{
    double largest = 0.0;
    for (const auto &row : cells) {
        for (double v : row)
            largest = std::max(largest, shownSeconds(v));
    }
    return largest;
}

} // namespace

// The per-slot vectors get their size here and keep it, so one index check against m_loadMatrices
// holds for all of them. At least one slot is needed, because valueRange() dereferences the
// largest element of m_maxima.
GraphModifier::GraphModifier(LoadMatrixViewerControls *controls, size_t loadMatrixCount, QObject *parent)
    : QObject(parent)
    , m_controls(controls)
    , m_loadMatrices(loadMatrixCount)
    , m_maxima(loadMatrixCount, 0.0)
    , m_revisions(loadMatrixCount, 0)
    , m_resampled(loadMatrixCount)
    , m_torqueUnit(QStringLiteral("Nm"))
    , m_speedUnit(kSpeedUnit)
    , m_timeUnit(QStringLiteral("s"))
{
    // Before the views hear of a new time base, so that they read its unit.
    connect(controls, &LoadMatrixViewerControls::timeBaseChanged, this, &GraphModifier::syncTimeBase);
}

// Emits only when the slot holds a matrix afterwards: a null matrix empties the slot without a
// signal, and an index out of range changes nothing.
void GraphModifier::setLoadMatrix(const QSharedPointer<LoadMatrixJson> &loadMatrix, size_t loadMatrixIndex)
{
    if (store(loadMatrix, loadMatrixIndex))
        emit showLoadMatrix(loadMatrixIndex);
}

// All matrices are stored before the slots are announced, because the common grid depends on the
// whole set and a view filling earlier would resample onto a grid about to change.
void GraphModifier::setLoadMatrices(const SlotMatrices &matrices)
{
    std::vector<size_t> shown;
    for (const SlotMatrix &s : matrices) {
        if (store(s.loadMatrix, s.loadMatrixIndex))
            shown.push_back(s.loadMatrixIndex);
    }
    setLoadMatricesShown(shown);
}

bool GraphModifier::store(const QSharedPointer<LoadMatrixJson> &loadMatrix, size_t loadMatrixIndex)
{
    if (loadMatrixIndex >= m_loadMatrices.size())
        return false;
    m_loadMatrices[loadMatrixIndex] = loadMatrix;
    // Setting the same object again also gets a new number. The pointer alone would not show that
    // its contents may have changed, and resampled() would go on using the old cells.
    m_revisions[loadMatrixIndex] = m_nextRevision++;
    if (!loadMatrix)
        return false;
    // A provisional maximum in plain seconds, until fillSeries() replaces it with that of the
    // resampled and scaled cells.
    m_maxima[loadMatrixIndex] = loadMatrix->maxCellSeconds();
    if (m_initial)
        chooseInitialTimeBase(loadMatrix);
    return true;
}

// Runs for the first matrix stored while m_initial is set. The flag is cleared at the start, so
// later matrices leave the user's time base alone until fromJson() sets it again.
void GraphModifier::chooseInitialTimeBase(const QSharedPointer<LoadMatrixJson> &loadMatrix)
{
    m_initial = false;
    const double longest = *std::max_element(m_maxima.begin(), m_maxima.end());
    const int index = initialTimeBaseIndex(longest);
    // The controls tell the views (combo box, axes) themselves.
    if (m_controls)
        m_controls->setTimeBaseIndex(index);
    // Set here directly as well, so that the model's factor and unit do not depend on a signal
    // from the controls or on the controls still existing. The leading :: picks the free function,
    // not the getter of the same name.
    m_timeBaseFactor = ::timeBaseFactor(index, m_timeBaseFactor);
    m_timeUnit = timeBaseUnit(index, m_timeUnit);
    const QString unit = loadMatrix->torqueUnit();
    if (!unit.isEmpty())
        m_torqueUnit = unit;
    m_speedUnit = kSpeedUnit;
    emit updateAxis();
}

void GraphModifier::setLoadMatrixShown(bool shown, size_t loadMatrixIndex)
{
    if (loadMatrixIndex >= m_loadMatrices.size())
        return;
    if (shown)
        emit showLoadMatrix(loadMatrixIndex);
    else
        emit hideLoadMatrix(loadMatrixIndex);
}

// Indices out of range are dropped. One remaining slot goes out by the single signal, several by
// the joint one, and none emits nothing.
void GraphModifier::setLoadMatricesShown(const std::vector<size_t> &loadMatrixIndices)
{
    std::vector<size_t> shown;
    for (size_t i : loadMatrixIndices) {
        if (i < m_loadMatrices.size())
            shown.push_back(i);
    }
    if (shown.size() == 1)
        emit showLoadMatrix(shown.front());
    else if (!shown.empty())
        emit showLoadMatrices(shown);
}

QSharedPointer<LoadMatrixJson> GraphModifier::loadMatrix(size_t loadMatrixIndex) const
{
    return loadMatrixIndex < m_loadMatrices.size() ? m_loadMatrices[loadMatrixIndex]
                                                   : QSharedPointer<LoadMatrixJson>();
}

// Empty slots stay in the list as null pointers, so a position in it is still the slot index.
QList<QSharedPointer<LoadMatrixJson>> GraphModifier::loadMatrices() const
{
    return QList<QSharedPointer<LoadMatrixJson>>(m_loadMatrices.begin(), m_loadMatrices.end());
}

double GraphModifier::largestTotalSeconds() const
{
    double largest = 0.0;
    for (const auto &lm : m_loadMatrices) {
        if (lm)
            largest = std::max(largest, lm->totalSeconds());
    }
    return largest;
}

void GraphModifier::setScaling(int scaling)
{
    m_scaling = scaling == 1 ? 1 : 0;
}

double GraphModifier::slotMaximum(size_t loadMatrixIndex) const
{
    return loadMatrixIndex < m_maxima.size() ? m_maxima[loadMatrixIndex] : 0.0;
}

bool GraphModifier::normalised() const
{
    return m_controls && m_controls->equal();
}

// An index the time base table does not know returns the fallback passed in, which is the current
// factor or unit.
void GraphModifier::syncTimeBase()
{
    if (!m_controls)
        return;
    const int index = m_controls->timeBaseIndex();
    m_timeBaseFactor = ::timeBaseFactor(index, m_timeBaseFactor);
    m_timeUnit = timeBaseUnit(index, m_timeUnit);
}

// Matrices are compared by pointer, and the first slot holding this one decides. 0 means not
// found: store() hands out numbers from 1 upwards.
quint64 GraphModifier::revisionOf(const QSharedPointer<LoadMatrixJson> &loadMatrix) const
{
    for (size_t i = 0; i < m_loadMatrices.size(); ++i) {
        if (m_loadMatrices[i] == loadMatrix)
            return m_revisions[i];
    }
    return 0;
}

// The slot must exist and hold a matrix, which fillSeries() checks beforehand. The reference
// points into m_resampled, so the next call for the same slot may change what it refers to.
const GraphModifier::Resampled &GraphModifier::resampled(size_t loadMatrixIndex)
{
    const QSharedPointer<LoadMatrixJson> lm = m_loadMatrices[loadMatrixIndex];
    Rescaler rescaler(loadMatrices());
    // The matrices whose buckets make the common grid now (whichever matrix the resampling
    // takes instead has the same buckets).
    const QSharedPointer<LoadMatrixJson> torqueGrid = rescaler.getTorqueReference();
    const QSharedPointer<LoadMatrixJson> speedGrid = rescaler.getSpeedReference();
    Resampled &kept = m_resampled[loadMatrixIndex];
    // Pointer and revision are both compared: the pointer notices that another matrix now makes
    // the grid, the revision that the same object was set anew. The slot's own revision covers its
    // own cells.
    if (kept.valid && torqueGrid && speedGrid && kept.revision == m_revisions[loadMatrixIndex]
        && kept.torqueGrid == torqueGrid && kept.speedGrid == speedGrid
        && kept.torqueRevision == revisionOf(torqueGrid) && kept.speedRevision == revisionOf(speedGrid))
        return kept;
    kept.cells = rescaler.rescale(lm);
    // Asked again after rescale(), because fillSeries() must take its labels from the matrices
    // that were really used; the two fetched before it serve the comparison above.
    kept.torqueReference = rescaler.getTorqueReference();
    kept.speedReference = rescaler.getSpeedReference();
    kept.revision = m_revisions[loadMatrixIndex];
    // Holding shared pointers keeps these matrices alive, so a new matrix cannot turn up at an old
    // one's address and pass for it.
    kept.torqueGrid = torqueGrid;
    kept.speedGrid = speedGrid;
    kept.torqueRevision = revisionOf(torqueGrid);
    kept.speedRevision = revisionOf(speedGrid);
    kept.valid = true;
    return kept;
}

// Returns an unshown fill for an empty slot or an unusable divisor. Otherwise the values and both
// label lists have matching sizes, also after coarsening.
SeriesFill GraphModifier::fillSeries(size_t loadMatrixIndex)
{
    SeriesFill fill;
    const QSharedPointer<LoadMatrixJson> lm = loadMatrix(loadMatrixIndex);
    if (!lm)
        return fill;
    const Resampled &grid = resampled(loadMatrixIndex);
    const RescaledMatrix &result = grid.cells;
    QStringList rowLabels = grid.speedReference->speedLabels();
    QStringList columnLabels = grid.torqueReference->torqueLabels();

    const bool equal = normalised();
    const double share = shareFactor(lm->totalSeconds(), equal);
    // The maximum includes the share but not the time base, so that valueRange() can divide by
    // whichever factor is current.
    m_maxima[loadMatrixIndex] = largestShownCell(result) * share;
    double base = 1.0;
    if (!equal) {
        // The factor is fetched again here, so that the bars match the controls even if their
        // signal has not reached the model.
        syncTimeBase();
        base = m_timeBaseFactor;
    }
    // A bar is seconds * share / base. With a base of 60 and a share of 1, a cell of 120 s becomes
    // a bar of 2; when normalised the base is 1 and the share alone scales.
    const double divisor = base / share;
    // Written as a negation so that NaN is refused too, along with zero and negative divisors.
    if (!(divisor > 0.0)) {
        qWarning() << "Invalid scaled time base, load matrix not shown:" << loadMatrixIndex << divisor;
        return fill;
    }

    // Labels may outnumber the grid (or fall short of it): only what both hold is shown.
    const size_t columns = std::min(size_t(columnLabels.size()), result.size());
    // The resampled grid is indexed by torque first, so the number of speed rows is the length of
    // an inner vector, and an empty grid has none to ask.
    const size_t rows = std::min(size_t(rowLabels.size()), result.empty() ? size_t(0) : result.front().size());
    fill.shown = true;
    fill.values.assign(rows, std::vector<float>(columns));
    // The indices swap places here: result[2][5], torque bucket 2 at speed bucket 5, becomes
    // values[5][2].
    for (size_t k = 0; k < rows; ++k) {
        std::vector<float> &row = fill.values[k];
        for (size_t j = 0; j < columns; ++j)
            row[j] = float(shownSeconds(result[j][k]) / divisor);
    }
    rowLabels.resize(qsizetype(rows));
    columnLabels.resize(qsizetype(columns));
    fill.rowLabels = rowLabels;
    fill.columnLabels = columnLabels;
    const int factor = coarseningFor(rows, columns);
    if (factor > 1) {
        coarsen(fill, factor);
        // The axis reaches the tallest bar drawn: the merged buckets' sum.
        float tallest = 0.0f;
        for (const std::vector<float> &row : fill.values) {
            for (float v : row)
                tallest = std::max(tallest, v);
        }
        // Brings the bar back to the scale of m_maxima: times the divisor gives seconds, times the
        // share gives the stored form. With a base of 60 and a share of 1, a tallest bar of 3 is
        // stored as 180, which valueRange() divides to 3 again.
        m_maxima[loadMatrixIndex] = double(tallest) * divisor * share;
    }
    return fill;
}

// Finds the smallest factor whose rounded-up bar counts stay within the limit. For 100 rows and 50
// columns, 1 gives 5000 bars, 2 gives 50 * 25 = 1250 and 3 gives 34 * 17 = 578, so the result is
// 3.
int GraphModifier::coarseningFor(size_t rows, size_t columns)
{
    int factor = 1;
    while (((rows + size_t(factor) - 1) / size_t(factor)) * ((columns + size_t(factor) - 1) / size_t(factor))
           > maxBarsPerSeries)
        ++factor;
    return factor;
}

namespace {

// The labels of `factor` neighbouring buckets as one: the mean of their values, in the
// format of the bucket labels; the first label where one is not a number.
QStringList mergedLabels(const QStringList &labels, int factor)
{
    const QLocale locale = numberLocale();
    QStringList merged;
    for (qsizetype first = 0; first < labels.size(); first += factor) {
        const qsizetype last = std::min(labels.size(), first + factor);
        double sum = 0.0;
        bool numbers = true;
        // Stops at the first label that is not a number, since a later good one would set the flag
        // back to true.
        for (qsizetype i = first; i < last && numbers; ++i)
            sum += locale.toDouble(labels[i], &numbers);
        // Divides by the real size of the group, as the last one may be short: values 10, 20 and
        // 30 with factor 2 give the means 15 and 30.
        merged.append(numbers ? locale.toString(sum / double(last - first), 'f', 1) : labels[first]);
    }
    return merged;
}

} // namespace

void GraphModifier::coarsen(SeriesFill &fill, int factor)
{
    // This also keeps a zero or negative factor away from the divisions below.
    if (factor <= 1)
        return;
    const size_t f = size_t(factor);
    const size_t rows = fill.values.size();
    const size_t columns = rows ? fill.values.front().size() : 0;
    // Sizes are rounded up so that leftover buckets get a bar of their own: five rows with factor
    // 2 make three, the last from a single source row. mergedLabels() groups in the same way, so
    // labels and bars stay paired.
    std::vector<std::vector<float>> merged((rows + f - 1) / f, std::vector<float>((columns + f - 1) / f, 0.0f));
    for (size_t k = 0; k < rows; ++k) {
        std::vector<float> &target = merged[k / f];
        const std::vector<float> &source = fill.values[k];
        for (size_t j = 0; j < columns; ++j)
            target[j / f] += source[j];
    }
    fill.values = std::move(merged);
    fill.rowLabels = mergedLabels(fill.rowLabels, factor);
    fill.columnLabels = mergedLabels(fill.columnLabels, factor);
    fill.coarsening = factor;
}

// Takes the largest maximum over all slots, hidden ones included, so hiding a series does not
// rescale the axis. Normalised maxima already carry their share and are not divided by the time
// base.
ValueAxisRange GraphModifier::valueRange() const
{
    const double largest = *std::max_element(m_maxima.begin(), m_maxima.end());
    return valueAxisRange(largest / (normalised() ? 1.0 : m_timeBaseFactor), isLogarithmic());
}

QString GraphModifier::valueAxisTitle() const
{
    const QString pattern = tr("%1 [%2]", "Axis title");
    if (normalised())
        return pattern.arg(tr("Anteil an Betriebszeit", "Axis title"), QStringLiteral("%"));
    return pattern.arg(tr("Zeit", "Axis title"), m_timeUnit);
}

QString GraphModifier::rowAxisTitle() const
{
    return tr("%1 %2 [%3]", "Axis title")
        .arg(tr("Drehzahl am Getriebeabtrieb", "Axis title"), symbolWithIndexPlain(speedSymbol(), outputIndex()),
             m_speedUnit);
}

QString GraphModifier::columnAxisTitle() const
{
    return tr("%1 %2 [%3]", "Axis title")
        .arg(tr("Drehmoment am Getriebeabtrieb", "Axis title"), symbolWithIndexPlain(torqueSymbol(), outputIndex()),
             m_torqueUnit);
}

QString GraphModifier::noSelectionText()
{
    return tr("Zum Anzeigen der Werte eine Säule anklicken.", "Label");
}

QString GraphModifier::valueText(double value) const
{
    int decimals = 1;
    // Smaller values get more decimals, within 1 to 6: 0.0123 has a floored logarithm of -2 and
    // gets 4, while 123.4 would get 0 and is raised to 1. Zero is left out because its logarithm
    // is infinite, and fabs() admits negative values.
    if (std::isfinite(value) && value != 0.0)
        decimals = int(std::clamp(2.0 - std::floor(std::log10(std::fabs(value))), 1.0, 6.0));
    const QString number = numberLocale().toString(value, 'f', decimals);
    return normalised() ? percentText(number) : valueWithUnit(number, m_timeUnit);
}

QString GraphModifier::selectedBarText(int row, int column, const QStringList &rowLabels,
                                       const QStringList &columnLabels, const QList<SelectedBarValue> &values) const
{
    // The invalid position of a graph without a selection is negative and ends here as well.
    if (row < 0 || column < 0 || row >= rowLabels.size() || column >= columnLabels.size())
        return noSelectionText();
    QStringList lines;
    for (const SelectedBarValue &v : values) {
        // The result is rich text, so the values and labels are escaped before they go between the
        // tags. The square in the slot's colour tells which series a value belongs to.
        lines.append(QStringLiteral("<span style=\"color:%1\">\u25A0\u00A0%2</span>")
                         .arg(slotLabelColor(v.loadMatrixIndex), valueText(v.value).toHtmlEscaped()));
    }
    const QString torque = (columnLabels.at(column) + kNoBreakSpace + m_torqueUnit).toHtmlEscaped();
    const QString speed = (rowLabels.at(row) + kNoBreakSpace + m_speedUnit).toHtmlEscaped();
    // The values are joined with no-break spaces because rich text would collapse ordinary ones
    // into a single space.
    return tr("%1 = %2, %3 = %4: %5", "Label")
        .arg(symbolWithIndexHtml(torqueSymbol(), outputIndex()), torque,
             symbolWithIndexHtml(speedSymbol(), outputIndex()), speed, lines.join(QString(4, kNoBreakSpace)));
}

// Before the first time base is chosen, the unit stays as the constructor set it.
void GraphModifier::updateLanguage()
{
    if (!m_initial && m_controls)
        m_timeUnit = timeBaseUnit(m_controls->timeBaseIndex(), m_timeUnit);
    emit updateAxis();
}

QJsonObject GraphModifier::toJson() const
{
    QJsonObject object;
    object.insert(QLatin1String(kInitial), m_initial);
    return object;
}

// A missing value or one that is not a boolean keeps the current flag. If the flag is set, the
// next matrix stored chooses the time base afresh.
void GraphModifier::fromJson(const QJsonObject &object)
{
    const QJsonValue initial = object.value(QLatin1String(kInitial));
    if (initial.isBool())
        m_initial = initial.toBool();
    emit updateAxis();
}
