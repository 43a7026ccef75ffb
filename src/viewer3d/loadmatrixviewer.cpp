/*
 * Keeps two flags per slot, offered and checked, in step with the graph model and tells listeners
 * which slots to read again. A new matrix sets both flags, while a check box change touches only
 * the checked one. The signal for a slot goes out after its flags and the graph model are up to
 * date. The whole state can be written to JSON and read back, after which the graph is set up
 * again from the checked flags.
 */
#include "loadmatrixviewer.h"

#include "graphmodifier.h"
#include "loadmatrixviewercontrols.h"
#include "projectview/loadmatrixsettings.h"

#include <QJsonArray>

namespace {

// One bool per slot in slot order; readBits relies on the position being the slot index.
QJsonArray boolArray(const std::vector<bool> &bits)
{
    QJsonArray array;
    for (bool bit : bits)
        array.append(bit);
    return array;
}

// The leading bits from the array: as many as both hold; a non-bool element reads false.
void readBits(const QJsonValue &value, std::vector<bool> &bits)
{
    const QJsonArray array = value.toArray();
    // With 4 slots and 6 stored values n is 4 and the surplus is ignored; with 2 stored values
    // slots 2 and 3 keep their bits. A missing or non-array value gives an empty array, so nothing
    // changes.
    const size_t n = std::min(bits.size(), size_t(array.size()));
    for (size_t i = 0; i < n; ++i)
        bits[i] = array.at(qsizetype(i)).toBool(false);
}

} // namespace

LoadMatrixViewer::LoadMatrixViewer(LoadMatrixSettings *settings, size_t loadMatrixCount, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_EnableEnable(loadMatrixCount, false)
    , m_EnableChecked(loadMatrixCount, false)
{
    // Must be created first, because the graph model's constructor receives it.
    m_pLmViewerControls = new LoadMatrixViewerControls(this);
    m_pModifier = new GraphModifier(m_pLmViewerControls, loadMatrixCount, this);
}

QString LoadMatrixViewer::title(size_t loadMatrixIndex) const
{
    return m_settings ? m_settings->title(loadMatrixIndex) : QString();
}

void LoadMatrixViewer::setLoadMatrix(const QSharedPointer<LoadMatrixJson> &loadMatrix, size_t loadMatrixIndex)
{
    setLoadMatrices(SlotMatrices{SlotMatrix{loadMatrixIndex, loadMatrix}});
}

void LoadMatrixViewer::setLoadMatrices(const SlotMatrices &matrices)
{
    SlotMatrices offered;
    // The flag vectors are indexed unchecked below, so entries beyond the slot count are dropped
    // here: with 4 slots, index 4 goes and 0 to 3 stay.
    for (const SlotMatrix &s : matrices) {
        if (s.loadMatrixIndex < loadMatrixCount())
            offered.push_back(s);
    }
    m_pModifier->setLoadMatrices(offered);
    // Signals go out slot by slot, so during the first one the flags of later slots in the batch
    // may still be old.
    for (const SlotMatrix &s : offered) {
        m_EnableEnable[s.loadMatrixIndex] = true;
        m_EnableChecked[s.loadMatrixIndex] = true;
        emit updateLoadMatrix(s.loadMatrixIndex);
    }
}

void LoadMatrixViewer::setLoadMatrixChecked(bool checked, size_t loadMatrixIndex)
{
    if (loadMatrixIndex >= loadMatrixCount())
        return;
    // The slot stays offered when unchecked, so its check box remains available.
    m_EnableChecked[loadMatrixIndex] = checked;
    m_pModifier->setLoadMatrixShown(checked, loadMatrixIndex);
    emit updateLoadMatrix(loadMatrixIndex);
}

bool LoadMatrixViewer::isLoadMatrixEnabled(size_t loadMatrixIndex) const
{
    return loadMatrixIndex < m_EnableEnable.size() && m_EnableEnable[loadMatrixIndex];
}

bool LoadMatrixViewer::isLoadMatrixChecked(size_t loadMatrixIndex) const
{
    return loadMatrixIndex < m_EnableChecked.size() && m_EnableChecked[loadMatrixIndex];
}

QJsonObject LoadMatrixViewer::toJson() const
{
    QJsonObject object;
    object.insert(QStringLiteral("m_pModifier"), m_pModifier->toJson());
    object.insert(QStringLiteral("m_pLmViewerControls"), m_pLmViewerControls->toJson());
    object.insert(QStringLiteral("m_EnableEnable"), boolArray(m_EnableEnable));
    object.insert(QStringLiteral("m_EnableChecked"), boolArray(m_EnableChecked));
    return object;
}

void LoadMatrixViewer::fromJson(const QJsonObject &object)
{
    // Read before the slots are chosen below, since loadMatrix(i) has to answer for the restored
    // model.
    m_pModifier->fromJson(object.value(QStringLiteral("m_pModifier")).toObject());
    m_pLmViewerControls->fromJson(object.value(QStringLiteral("m_pLmViewerControls")).toObject());
    readBits(object.value(QStringLiteral("m_EnableEnable")), m_EnableEnable);
    readBits(object.value(QStringLiteral("m_EnableChecked")), m_EnableChecked);
    // The graph shows what the check boxes say. Series of unchecked slots leave it first,
    // so that each shown one is filled knowing the final set.
    for (size_t i = 0; i < m_EnableChecked.size(); ++i) {
        if (!m_EnableChecked[i])
            m_pModifier->setLoadMatrixShown(false, i);
    }
    std::vector<size_t> shown;
    for (size_t i = 0; i < m_EnableChecked.size(); ++i) {
        // A checked slot without a matrix keeps its flag but is not shown: slots 0 and 2 checked,
        // with a matrix only in 0, gives {0}.
        if (m_EnableChecked[i] && m_pModifier->loadMatrix(i))
            shown.push_back(i);
    }
    m_pModifier->setLoadMatricesShown(shown);
    emit updateAllLoadMatrix();
}

void LoadMatrixViewer::updateLanguage()
{
    m_pModifier->updateLanguage();
    emit updateUI();
}
