/*
 * Holds one open project: a fixed row of load matrix slots and the models that show and evaluate
 * them. JSON from a project or an imported file goes through placeLoadMatrix into a slot, and
 * refreshSlots then passes the matrices to the models; later changes of a slot's document come
 * back through its signals. initialize builds the models and resetProject deletes them, so the two
 * alternate and the methods test for null in between. toJson gathers the state, and a snapshot of
 * it from the last load or save decides whether the project counts as modified.
 */
#include "kelvane.h"

#include "common/jsoncompare.h"
#include "common/rangedsetting.h"
#include "common/systemerror.h"
#include "common/uilanguage.h"
#include "common/userprompt.h"
#include "common/utilities.h"
#include "comparison/loadmatrixcomparison.h"
#include "fleet/fleetoverview.h"
#include "loadmatrix/loadmatrixjson.h"
#include "loadmatrix/slotmatrices.h"
#include "platform/projectfilelock.h"
#include "project/menubarhandler.h"
#include "projectview/loadbar.h"
#include "projectview/loadmatrixsettings.h"
#include "projectview/titledescription.h"
#include "systemranges/loadmatrixlimits.h"
#include "systemranges/loadmatrixsizing.h"
#include "saveloader.h"
#include "viewer3d/loadmatrixviewer.h"
#include "webupdate/webupdatemodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <QtDebug>
#include <algorithm>

namespace {

constexpr int kDefaultLoadMatrixCount = 4;
constexpr int kMaxLoadMatrixCount = 10;
const char kTranslationFolder[] = ":/Translation/";

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

// The setting is read once per process, with 1 to 10 as its range and 4 as its default. A changed
// setting therefore takes effect at the next start, and the slot count stays the same while the
// program runs.
size_t Kelvane::loadMatrixCount()
{
    static const size_t count = [] {
        QSettings settings(QStringLiteral("Norvik"), QStringLiteral("Kelvane"));
        return size_t(readRangedSetting(settings, QStringLiteral("loadMatrixCount"), 1, kMaxLoadMatrixCount,
                                        kDefaultLoadMatrixCount));
    }();
    return count;
}

// Prepares what outlives a single project: the slot lists, translators, menu handler and save
// loader. The models are not built here; until initialize has run, their pointers are null and
// comparableJson returns an empty object.
Kelvane::Kelvane(QWidget *parent, UpdateCheck updateCheck)
    : QWidget(parent)
{
    const size_t count = loadMatrixCount();
    // The three lists have one entry per slot, so a bounds test against m_pLmJson covers both
    // connection lists too.
    m_pLmJson.resize(count);
    m_dataConnections.resize(count);
    m_mirrorConnections.resize(count);
    m_appTranslator = new QTranslator(this);
    m_baseTranslator = new QTranslator(this);

    QSettings settings(QStringLiteral("Norvik"), QStringLiteral("Kelvane"));
    const QString language = settings.value(QStringLiteral("language")).toString();
    m_pMenuBarHandler = new MenuBarHandler(count, this);
    loadLanguage(language);

    m_pSaveLoader = new SaveLoader(this);
    connect(m_pSaveLoader, &SaveLoader::projectFileNameChanged, this, &Kelvane::updateUI);
    // The update module, with its network and crypto libraries, only when it has work.
    if (updateCheck == UpdateCheck::AsSet && WebUpdateModule::isCheckAtStartupWanted()) {
        if (WebUpdateModule *update = WebUpdateModule::load())
            update->checkAtStartup();
    }
    // The lambda looks up the settings and the slot when the export is requested, not now. That
    // way the connection keeps working after resetProject and initialize have replaced both, and a
    // request for an empty slot does nothing.
    connect(m_pMenuBarHandler, &MenuBarHandler::exportLoadMatrixRequested, this, [this](size_t loadMatrixIndex) {
        const QSharedPointer<LoadMatrixJson> lm = loadMatrix(loadMatrixIndex);
        if (m_pLMSettings && lm)
            m_pSaveLoader->exportLoadMatrix(m_pLMSettings->title(loadMatrixIndex), lm);
    });
}

Kelvane::~Kelvane()
{
    // The slots' lambdas use members of this object, so their connections are cut while those
    // members still exist.
    clearSlots();
}

// Builds the models of an empty project. It expects that none exist yet: their pointers are
// overwritten without a delete, so after the first call resetProject has to run before each
// further one.
void Kelvane::initialize()
{
    const size_t count = m_pLmJson.size();
    m_hasLoadMatrix = false;
    m_hasSecondLoadMatrix = false;
    // The settings come first because the models below are given a pointer to them. The fleet
    // overview is built last, as it also needs the limits.
    m_pLMSettings = new LoadMatrixSettings(count, this);
    m_pMenuBarHandler->resetExportNames();
    // This connection ends by itself when resetProject deletes the settings, so it has to be made
    // again for each project.
    connect(m_pLMSettings, &LoadMatrixSettings::titleDescriptionChanged, this, &Kelvane::updateExportNames);
    m_pLoadBar = new LoadBar(count, this);
    connect(this, &Kelvane::showLoadMatrix, m_pLoadBar, &LoadBar::showLoadButton);
    m_pTitleDescription = new TitleDescription(m_pLMSettings, count, this);
    connect(m_pLMSettings, &LoadMatrixSettings::titleDescriptionChanged, m_pTitleDescription,
            &TitleDescription::updateLMTitleDescription);
    m_pLmViewer = new LoadMatrixViewer(m_pLMSettings, count, this);
    m_pLmLimit = new LoadMatrixLimits(count, m_pLMSettings, this);
    m_pLmComparison = new LoadMatrixComparison(m_pLMSettings, count, this);
    m_pFleetOverview = new FleetOverview(m_pLMSettings, m_pLmLimit, this);
    clearSlots();
    emit createNew();
    // The new project is its own saved state, so it starts as unmodified. The snapshot follows
    // createNew, so that whatever directly connected receivers set up is part of it.
    takeSnapshot();
}

// Takes the project apart but leaves the slot count, menu and save loader alone. Afterwards the
// model pointers are null and the slots are empty, until initialize builds the next project.
void Kelvane::resetProject()
{
    if (m_pTitleDescription)
        disconnect(m_pLMSettings, nullptr, m_pTitleDescription, nullptr);
    if (m_pLoadBar)
        disconnect(this, &Kelvane::showLoadMatrix, m_pLoadBar, nullptr);
    // The fleet overview goes before the limits and the settings it was given, and the settings go
    // last because the other models were built with a pointer to them. Each pointer is cleared at
    // once, since the null tests elsewhere rely on it.
    delete m_pFleetOverview;
    m_pFleetOverview = nullptr;
    delete m_pLoadBar;
    m_pLoadBar = nullptr;
    delete m_pTitleDescription;
    m_pTitleDescription = nullptr;
    delete m_pLmViewer;
    m_pLmViewer = nullptr;
    delete m_pLmLimit;
    m_pLmLimit = nullptr;
    delete m_pLmComparison;
    m_pLmComparison = nullptr;
    delete m_pLMSettings;
    m_pLMSettings = nullptr;
    clearSlots();
    // Emitted last, so receivers find null models and empty slots rather than a half removed
    // project.
    emit reset();
}

// A document may outlive its slot, because others can share the pointer. Both connections are cut
// before the slot lets go, so later changes to such a document no longer refresh a slot that is
// empty or filled anew.
void Kelvane::clearSlots()
{
    for (size_t i = 0; i < m_pLmJson.size(); ++i) {
        QObject::disconnect(m_dataConnections[i]);
        QObject::disconnect(m_mirrorConnections[i]);
        m_pLmJson[i].reset();
    }
}

QString Kelvane::projectTabText() const
{
    const QString text = tr("Projekt", "Tab");
    return m_modified ? text + QLatin1Char('*') : text;
}

QString Kelvane::windowTitle() const
{
    return QCoreApplication::applicationName() + QStringLiteral(" - ") + m_pSaveLoader->projectFileName();
}

// Gives a null pointer for an index out of range as well as for an empty slot, so callers need
// just one test.
QSharedPointer<LoadMatrixJson> Kelvane::loadMatrix(size_t loadMatrixIndex) const
{
    return loadMatrixIndex < m_pLmJson.size() ? m_pLmJson[loadMatrixIndex] : QSharedPointer<LoadMatrixJson>();
}

// --- Project document ----------------------------------------------------------------

QJsonObject Kelvane::toJson() const
{
    // Entry i of "m_pLmJson" is slot i, and the slot titles, range heat maps and comparison
    // pairs are stored by slot. A slot placed from a project entry that was no load matrix
    // holds an empty document; the models count it as filled, so it is written back like any
    // other, at the end as well, and the project reads back as it was written.
    size_t used = 0;
    // Finds the end of the last filled slot. With slots 0 and 2 of four filled, used becomes 3:
    // slot 1 is written as an empty object with default settings to keep slot 2 in its place, and
    // slot 3 is left out.
    for (size_t i = 0; i < m_pLmJson.size(); ++i) {
        if (m_pLmJson[i])
            used = i + 1;
    }
    QJsonArray matrices;
    QJsonArray settings;
    for (size_t i = 0; i < used; ++i) {
        const QSharedPointer<LoadMatrixJson> &lm = m_pLmJson[i];
        matrices.append(lm ? lm->json() : QJsonObject());
        settings.append(lm ? lm->settingsJson() : LoadMatrixJson().settingsJson());
    }
    // The key names are the file format. fromJson looks up the same ones, so a renamed key would
    // make existing projects lose that part when they are read.
    QJsonObject document;
    if (m_pLmViewer)
        document.insert(QStringLiteral("m_pLmViewer"), m_pLmViewer->toJson());
    if (m_pTitleDescription)
        document.insert(QStringLiteral("m_pTitleDescription"), m_pTitleDescription->toJson());
    if (m_pLmLimit) {
        document.insert(QStringLiteral("m_pLmLimit"), m_pLmLimit->toJson());
        document.insert(QStringLiteral("m_pLmSizing"), m_pLmLimit->sizing()->toJson());
    }
    if (m_pLmComparison)
        document.insert(QStringLiteral("m_pLmComparison"), m_pLmComparison->toJson());
    if (m_pLMSettings)
        document.insert(QStringLiteral("m_pLMSettings"), m_pLMSettings->toJson());
    document.insert(QStringLiteral("m_pLmJson"), matrices);
    document.insert(QStringLiteral("m_pLmJsonSettings"), settings);
    document.insert(QStringLiteral("version"), QStringLiteral("V " KELVANE_VERSION_TEXT));
    document.insert(QStringLiteral("build"), QStringLiteral(KELVANE_BUILD_TEXT));
    document.insert(QStringLiteral("id"), QStringLiteral("KelvaneProject"));
    return document;
}

// The document as used for change tracking. It is empty while a model is missing, which maybeSave
// and updateModifiedState take as nothing to compare; without that, a project being taken apart
// would look like a changed one.
QJsonObject Kelvane::comparableJson() const
{
    if (!m_pLMSettings || !m_pTitleDescription || !m_pLmViewer || !m_pLmLimit || !m_pLmComparison)
        return QJsonObject();
    QJsonObject document = toJson();
    // Version and build describe the program that writes the file, not the user's work, so they
    // have no part in the comparison.
    document.remove(QStringLiteral("version"));
    document.remove(QStringLiteral("build"));
    return document;
}

// Fills the slots and models from a project document. The models must exist already, since the
// state of a missing one is skipped, and loadProjectObject therefore calls initialize first.
void Kelvane::fromJson(const QJsonObject &object)
{
    const QJsonArray matrices = object.value(QStringLiteral("m_pLmJson")).toArray();
    const QJsonArray settings = object.value(QStringLiteral("m_pLmJsonSettings")).toArray();
    // Every slot is filled first; then each model hears of all of them at once, in the
    // order in which it would hear of one, and builds what depends on several slots (the
    // comparison pairs, the 3D series) once instead of once per slot.
    SlotMatrices placed;
    // Entries beyond the last slot are not read: a project with six matrices fills four slots when
    // the count is 4. loadProjectObject tells the user about it.
    const size_t count = std::min(size_t(matrices.size()), m_pLmJson.size());
    for (size_t i = 0; i < count; ++i) {
        // A settings list shorter than the matrix list does no harm: QJsonArray::at gives an
        // undefined value past the end, which turns into an empty object.
        if (placeLoadMatrix(i, matrices.at(qsizetype(i)).toObject(), settings.at(qsizetype(i)).toObject()))
            placed.push_back(SlotMatrix{i, m_pLmJson[i]});
    }
    // Contains the newly created slots. A slot that held a document before has already told the
    // models through dataChanged and is not in the list.
    refreshSlots(placed);
    for (size_t i = 0; i < count; ++i)
        noteFilled(i);
    // The stored state of the models is read after the matrices have been handed out, so it is
    // applied to filled slots and is not overwritten by their arrival. The settings come before
    // the models that refer to them.
    if (m_pLMSettings)
        m_pLMSettings->fromJson(object.value(QStringLiteral("m_pLMSettings")).toObject());
    if (m_pLmViewer)
        m_pLmViewer->fromJson(object.value(QStringLiteral("m_pLmViewer")).toObject());
    if (m_pTitleDescription)
        m_pTitleDescription->fromJson(object.value(QStringLiteral("m_pTitleDescription")).toObject());
    if (m_pLmLimit) {
        m_pLmLimit->fromJson(object.value(QStringLiteral("m_pLmLimit")).toObject());
        m_pLmLimit->sizing()->fromJson(object.value(QStringLiteral("m_pLmSizing")).toObject());
    }
    if (m_pLmComparison)
        m_pLmComparison->fromJson(object.value(QStringLiteral("m_pLmComparison")).toObject());
}

// --- Slots -------------------------------------------------------------------------------

void Kelvane::setLoadMatrix(size_t loadMatrixIndex, const QJsonObject &matrixJson, const QJsonObject &settingsJson)
{
    if (loadMatrixIndex >= m_pLmJson.size())
        return;
    // False means that the slot already existed and its dataChanged signal does the refreshing; a
    // call here would do the work twice.
    if (placeLoadMatrix(loadMatrixIndex, matrixJson, settingsJson))
        refreshSlot(loadMatrixIndex);
    noteFilled(loadMatrixIndex);
}

// Puts a document into a slot and returns true when the slot was empty, in which case the caller
// has to refresh the models. The index is not tested here, so callers make sure it lies below the
// slot count. The settings are applied to a new slot only.
bool Kelvane::placeLoadMatrix(size_t loadMatrixIndex, const QJsonObject &matrixJson, const QJsonObject &settingsJson)
{
    QSharedPointer<LoadMatrixJson> &slot = m_pLmJson[loadMatrixIndex];
    // A filled slot keeps its object and gets new content, so the pointers the models hold and the
    // two connections stay valid.
    if (slot) {
        slot->setJson(matrixJson);  // the slot tells the models itself (dataChanged)
        return false;
    }
    slot = QSharedPointer<LoadMatrixJson>::create(matrixJson);
    // The settings are applied before the connections exist, so a signal they might cause does not
    // reach the models while the slot is still being set up.
    slot->setSettings(settingsJson);
    m_dataConnections[loadMatrixIndex] = connect(slot.data(), &LoadMatrixJson::dataChanged, this,
                                                 [this, loadMatrixIndex] { refreshSlot(loadMatrixIndex); });
    m_mirrorConnections[loadMatrixIndex] = connect(slot.data(), &LoadMatrixJson::mirroredChanged, this,
                                                   [this, loadMatrixIndex] { refreshMirroredSlot(loadMatrixIndex); });
    return true;
}

// Updates what the window offers after a slot was filled. The two flags are only ever set here;
// initialize clears them for the next project.
void Kelvane::noteFilled(size_t loadMatrixIndex)
{
    m_hasLoadMatrix = true;
    // Offers the slot after the filled one. With four slots, filling slot 0 shows slot 1, while
    // filling slot 3 shows nothing, as there is no slot 4.
    if (loadMatrixIndex + 1 < m_pLmJson.size())
        emit showLoadMatrix(loadMatrixIndex + 1);
    // A filled slot other than slot 0 counts as the second matrix, whether or not slot 0 itself is
    // filled.
    if (loadMatrixIndex > 0)
        m_hasSecondLoadMatrix = true;
    emit updateTabEnable();
}

// The way for a single slot, taken by setLoadMatrix for a new one and by the dataChanged signal
// for later changes. It passes a list of one, so one and many slots reach the models in the same
// order.
void Kelvane::refreshSlot(size_t loadMatrixIndex)
{
    refreshSlots(SlotMatrices{SlotMatrix{loadMatrixIndex, loadMatrix(loadMatrixIndex)}});
}

void Kelvane::refreshSlots(const SlotMatrices &matrices)
{
    // The fleet overview at the end takes the last entry of the list, so an empty list must not
    // get that far.
    if (matrices.empty())
        return;
    if (m_pLmViewer)
        m_pLmViewer->setLoadMatrices(matrices);
    for (const SlotMatrix &s : matrices) {
        if (m_pLoadBar)
            m_pLoadBar->enableSettings(s.loadMatrixIndex);
    }
    for (const SlotMatrix &s : matrices) {
        if (m_pLmLimit)
            m_pLmLimit->setLoadMatrix(s.loadMatrixIndex, s.loadMatrix);
    }
    if (m_pLmComparison)
        m_pLmComparison->setLoadMatrices(matrices);
    for (const SlotMatrix &s : matrices) {
        if (m_pLMSettings)
            m_pLMSettings->setLoadMatrix(s.loadMatrixIndex, s.loadMatrix);
    }
    if (m_pTitleDescription)
        m_pTitleDescription->setLoadMatrices(matrices);
    // The fleet overview works out all slots again on any change: once for all of them.
    if (m_pFleetOverview)
        m_pFleetOverview->slotChanged(matrices.back().loadMatrixIndex);
}

// Mirroring changes how a matrix is seen, not which one is in the slot, so the load bar, settings
// and titles are left out. The limits are refreshed before the fleet overview, which was built on
// them.
void Kelvane::refreshMirroredSlot(size_t loadMatrixIndex)
{
    if (m_pLmViewer)
        m_pLmViewer->setLoadMatrix(loadMatrix(loadMatrixIndex), loadMatrixIndex);
    if (m_pLmComparison)
        m_pLmComparison->updateMirrored(loadMatrixIndex);
    if (m_pLmLimit)
        m_pLmLimit->refreshMirrored(loadMatrixIndex);
    if (m_pFleetOverview)
        m_pFleetOverview->slotChanged(loadMatrixIndex);
}

bool Kelvane::acceptLoadMatrix(const LoadMatrixJson &candidate)
{
    if (candidate.isValid())
        return true;
    qDebug() << "Invalid load matrix passed";
    showCriticalMessage(tr("Last-Matrix importieren", "MessageBox title"),
                        tr("Datei ist keine gültige Last-Matrix.", "MessageBox text"));
    return false;
}

// Returns true when replacing may go ahead. There is nothing to ask when the slot is empty or its
// matrix has no marks in the comparison. Cancel is the default, and an answer other than Ok keeps
// the old matrix.
bool Kelvane::confirmReplace(size_t loadMatrixIndex)
{
    if (loadMatrixIndex >= m_pLmJson.size() || !m_pLmJson[loadMatrixIndex] || !m_pLmComparison
        || !m_pLmComparison->hasMarks(loadMatrixIndex))
        return true;
    const UserPrompt::Button answer = UserPrompt::ask(
        UserPrompt::Icon::Warning, tr("Last-Matrix ersetzen", "MessageBox title"),
        tr("Beim Ersetzen werden sämtliche markierten Elemente dieser Last-Matrix im Register Vergleich "
           "gelöscht.\nLast-Matrix trotzdem ersetzen?",
           "MessageBox text"),
        UserPrompt::Ok | UserPrompt::Cancel, UserPrompt::Cancel);
    return answer == UserPrompt::Ok;
}

// Asks for title and description and stores them in the settings as soon as the user accepts,
// before the matrix is in its slot. Callers therefore ask this last: a refusal at an earlier step
// leaves the old title untouched.
bool Kelvane::askTitle(size_t loadMatrixIndex, const QSharedPointer<LoadMatrixJson> &matrix)
{
    UserPrompt::TitleRequest request;
    request.windowTitle = matrix->fileName();
    request.loadMatrix = matrix;
    request.loadMatrixIndex = loadMatrixIndex;
    if (!UserPrompt::instance().editLoadMatrixTitle(request))
        return false;
    // The settings are tested after the dialog, not before it, so the pointer is looked at in its
    // state at the time of writing.
    if (m_pLMSettings) {
        m_pLMSettings->setTitle(request.title, loadMatrixIndex);
        m_pLMSettings->setDescription(request.description, loadMatrixIndex);
    }
    return true;
}

// Lets the save loader have the user choose files, then places them from the given slot on. If
// that fails or is cancelled, no slot changes.
void Kelvane::addFileLoadMatrix(size_t loadMatrixIndex)
{
    if (loadMatrixIndex >= m_pLmJson.size())
        return;
    QList<QJsonObject> files;
    if (!m_pSaveLoader->importLoadMatrixFiles(files))
        return;
    placeImportedLoadMatrices(loadMatrixIndex, files);
}

void Kelvane::importLoadMatrixFiles(size_t loadMatrixIndex, QStringList paths)
{
    // Files dropped on a slot button: only a slot that may take a load matrix now.
    if (loadMatrixIndex >= m_pLmJson.size() || !m_pLoadBar || !m_pLoadBar->isLoadEnabled(loadMatrixIndex))
        return;
    QList<QJsonObject> files;
    if (!m_pSaveLoader->readLoadMatrixFiles(paths, files))
        return;
    placeImportedLoadMatrices(loadMatrixIndex, files);
}

// The first file goes to the chosen slot, even a filled one if the user agrees; the others go to
// the next empty slots after it. With four slots, slot 1 filled and a start at 0, three files land
// in slots 0, 2 and 3, and a fourth would find no slot and end the loop.
void Kelvane::placeImportedLoadMatrices(size_t loadMatrixIndex, const QList<QJsonObject> &files)
{
    size_t target = loadMatrixIndex;
    for (qsizetype f = 0; f < files.size(); ++f) {
        if (f > 0) {
            ++target;
            while (target < m_pLmJson.size() && m_pLmJson[target])
                ++target;
            if (target >= m_pLmJson.size())
                break;
        }
        // The candidate serves the check and the title dialog. The slot gets its own document from
        // the same JSON in setLoadMatrix, so the candidate is not shared with the models.
        const auto candidate = QSharedPointer<LoadMatrixJson>::create(files.at(f));
        // A refusal at one file ends the whole import. Files placed before it stay in their slots.
        if (!acceptLoadMatrix(*candidate) || !confirmReplace(target) || !askTitle(target, candidate))
            break;
        setLoadMatrix(target, files.at(f), QJsonObject());
    }
    // Also reached after a break, as earlier files may already have changed the project.
    updateModifiedState();
}

// Places a single file whose path is already known, with the same questions in the same order as
// an import of several. The slot is not touched until they are all answered.
void Kelvane::openLoadMatrix(QString loadMatrixPath, size_t loadMatrixIndex)
{
    if (loadMatrixIndex >= m_pLmJson.size())
        return;
    const QJsonObject object = m_pSaveLoader->readCheckedLoadMatrixFile(loadMatrixPath);
    if (object.isEmpty())
        return;
    const auto candidate = QSharedPointer<LoadMatrixJson>::create(object);
    if (!acceptLoadMatrix(*candidate) || !confirmReplace(loadMatrixIndex) || !askTitle(loadMatrixIndex, candidate))
        return;
    setLoadMatrix(loadMatrixIndex, object, QJsonObject());
    updateModifiedState();
}

// The dialog works on a request filled with the current values. Nothing is written back unless the
// user accepts, so cancelling leaves settings and title as they are.
void Kelvane::editLoadMatrixSettings(size_t loadMatrixIndex)
{
    if (loadMatrixIndex >= m_pLmJson.size() || !m_pLmJson[loadMatrixIndex] || !m_pLMSettings)
        return;
    UserPrompt::SettingsRequest request;
    request.loadMatrix = m_pLmJson[loadMatrixIndex];
    request.loadMatrixIndex = loadMatrixIndex;
    request.mirrored = m_pLMSettings->isMirrored(loadMatrixIndex);
    request.title = m_pLMSettings->title(loadMatrixIndex);
    request.description = m_pLMSettings->description(loadMatrixIndex);
    request.hasComparisonMarks = m_pLmComparison && m_pLmComparison->hasMarks(loadMatrixIndex);
    if (!UserPrompt::instance().editLoadMatrixSettings(request))
        return;
    m_pLMSettings->setMirrored(request.mirrored, loadMatrixIndex);
    m_pLMSettings->setTitle(request.title, loadMatrixIndex);
    m_pLMSettings->setDescription(request.description, loadMatrixIndex);
    // The modified state does not follow the models by itself here, so a method that changes them
    // asks for a new comparison at its end.
    updateModifiedState();
}

// --- Saving and opening ------------------------------------------------------------------

void Kelvane::takeSnapshot()
{
    // From here on the present state counts as saved, so the comparison that follows clears the
    // modified mark.
    m_savedSnapshot = comparableJson();
    updateModifiedState();
}

void Kelvane::keepStoredGearRatios(const QJsonObject &object)
{
    // A gear ratio the user confirmed while the project was read is not in the file yet:
    // the snapshot keeps the file's value, so the project counts as modified.
    const QString key = QStringLiteral("m_pLmJsonSettings");
    const QString ratioKey = QStringLiteral("m_userDefinedGearRatio");
    QJsonArray snapshot = m_savedSnapshot.value(key).toArray();
    const QJsonArray stored = object.value(key).toArray();
    // The two lists can differ in length, for instance when the file holds more matrices than
    // there are slots, so just the entries present in both are handled.
    for (qsizetype i = 0; i < snapshot.size() && i < stored.size(); ++i) {
        // Reading the stored settings through LoadMatrixJson yields the ratio in the form
        // settingsJson writes. The later comparison thus sees a different value, not a different
        // notation. With 1 in the file and 2.5 confirmed by the user, the snapshot holds 1 and the
        // current document 2.5.
        LoadMatrixJson asStored;
        asStored.setSettings(stored.at(i).toObject());
        QJsonObject entry = snapshot.at(i).toObject();
        entry.insert(ratioKey, asStored.settingsJson().value(ratioKey));
        // The entry is a copy, as QJsonArray hands out values, so it has to be put back; the same
        // goes for the list and the snapshot below.
        snapshot.replace(i, entry);
    }
    m_savedSnapshot.insert(key, snapshot);
    updateModifiedState();
}

void Kelvane::addCurrentFileToRecent()
{
    // An untitled project has an empty file name, which the list ignores.
    m_pMenuBarHandler->addRecentProject(m_pSaveLoader->projectFileName());
}

// Follows a write attempt and passes its result on. The snapshot moves only after success;
// otherwise unsaved changes would count as saved and maybeSave would let them go without a
// question.
bool Kelvane::recordSave(bool saved)
{
    if (!saved)
        return false;
    takeSnapshot();
    addCurrentFileToRecent();
    return true;
}

void Kelvane::updateExportNames()
{
    if (!m_pLMSettings)
        return;
    for (size_t i = 0; i < m_pLmJson.size(); ++i)
        m_pMenuBarHandler->setExportName(m_pLMSettings->title(i), i);
}

// To be called before the current project is given up. True means go on: nothing has changed, the
// changes were saved, or the user does not want them. False means stay, and the caller has to stop
// without touching the project.
bool Kelvane::maybeSave()
{
    const QJsonObject current = comparableJson();
    // Compares the documents afresh instead of trusting m_modified, which is only as recent as the
    // last call of updateModifiedState.
    if (current.isEmpty() || jsonEquals(current, m_savedSnapshot))
        return true;
    const UserPrompt::Button answer =
        UserPrompt::ask(UserPrompt::Icon::Question, tr("Projekt wurde geändert", "MessageBox title"),
                        tr("Sollen die Änderungen am Projekt gespeichert werden?", "MessageBox text"),
                        UserPrompt::Yes | UserPrompt::No | UserPrompt::Cancel, UserPrompt::Cancel);
    if (answer == UserPrompt::No)
        return true;
    if (answer != UserPrompt::Yes)
        return false;
    if (recordSave(m_pSaveLoader->save(toJson())))
        return true;
    // Saving may also end without a write failure, for example when it was called off. The loop in
    // there is then skipped and the answer is false, so the project stays open.
    return offerAfterFailedWrite();
}

// Expects a recorded write failure, so callers test lastWriteFailure first. Path and reason go
// into one arg call, because with two calls a "%2" in the path would be taken for the second
// placeholder.
QString Kelvane::failedWriteText() const
{
    const SaveLoader::WriteFailure &failure = m_pSaveLoader->lastWriteFailure();
    return tr("Das Projekt konnte nicht in der Datei %1 gespeichert werden. %2", "MessageBox text")
        .arg(nativePath(failure.path), SystemError::text(failure.error));
}

// Hands the result through unchanged, so it can wrap a save call. An unsuccessful save without a
// recorded failure gets no message here.
bool Kelvane::warnOfFailedWrite(bool saved)
{
    if (!saved && !m_pSaveLoader->lastWriteFailure().isEmpty()) {
        UserPrompt::ask(UserPrompt::Icon::Warning, tr("Projekt speichern", "MessageBox title"), failedWriteText(),
                        UserPrompt::Ok, UserPrompt::NoButton,
                        tr("Das Projekt bleibt geöffnet und ist nicht gespeichert.", "MessageBox text"));
    }
    return saved;
}

// Returns true when the caller may give up the project, because it was saved elsewhere or its
// changes were discarded, and false when the user wants to go back to it.
bool Kelvane::offerAfterFailedWrite()
{
    // Until the project is written somewhere, the changes are given up, or the user stays.
    while (!m_pSaveLoader->lastWriteFailure().isEmpty()) {
        UserPrompt::Message message;
        message.icon = UserPrompt::Icon::Warning;
        message.title = tr("Projekt speichern", "MessageBox title");
        message.text = failedWriteText();
        message.informativeText = tr("Das Projekt ist nicht gespeichert. Sie können es unter einem anderen Namen "
                                     "speichern, die Änderungen verwerfen oder zum Projekt zurückkehren.",
                                     "MessageBox text");
        message.buttons = UserPrompt::Save | UserPrompt::Discard | UserPrompt::Cancel;
        message.defaultButton = UserPrompt::Save;
        message.buttonTexts = {{UserPrompt::Save, tr("Speichern unter…", "Button")},
                               {UserPrompt::Discard, tr("Änderungen verwerfen", "Button")},
                               {UserPrompt::Cancel, tr("Zurück zum Projekt", "Button")}};
        const UserPrompt::Button answer = UserPrompt::instance().message(message);
        if (answer == UserPrompt::Discard)
            return true;
        if (answer != UserPrompt::Save)
            return false;
        // If this attempt fails too, the loop tests the failure again and shows the new path and
        // reason. If it ends without one, the loop stops and the user stays in the project.
        if (recordSave(m_pSaveLoader->saveAs(toJson())))
            return true;
    }
    return false;
}

bool Kelvane::save()
{
    return warnOfFailedWrite(recordSave(m_pSaveLoader->save(toJson())));
}

bool Kelvane::saveAs()
{
    return warnOfFailedWrite(recordSave(m_pSaveLoader->saveAs(toJson())));
}

// The question about unsaved changes comes first, because the steps after it cannot be undone. The
// models are deleted before initialize builds new ones.
void Kelvane::newProject()
{
    if (!maybeSave())
        return;
    m_pSaveLoader->closeProject();
    resetProject();
    initialize();
}

void Kelvane::openProject()
{
    const QString path = m_pSaveLoader->askProjectToOpen();
    if (!path.isEmpty())
        openProject(path);
}

void Kelvane::showNotFound(const QString &path)
{
    const QString title = tr("Projekt öffnen", "MessageBox title");
    const QString text = tr("Projekt %1 wurde nicht gefunden.\nDie Datei wurde möglicherweise verschoben, umbenannt "
                            "oder gelöscht, oder das Laufwerk ist nicht erreichbar.",
                            "MessageBox text")
                             .arg(nativePath(path));
    // The offer to remove the entry makes sense only for a path in the recent list; for others the
    // message is all there is. The entry goes only on Yes, since the drive may merely be out of
    // reach for now.
    if (!m_pMenuBarHandler->containsRecentProject(path)) {
        UserPrompt::ask(UserPrompt::Icon::Warning, title, text);
        return;
    }
    const UserPrompt::Button answer = UserPrompt::ask(
        UserPrompt::Icon::Warning, title, text, UserPrompt::Yes | UserPrompt::No, UserPrompt::Yes,
        tr("Soll der Eintrag aus der Liste der zuletzt verwendeten Projekte entfernt werden?", "MessageBox text"));
    if (answer == UserPrompt::Yes)
        m_pMenuBarHandler->removeRecentProject(path);
}

// Reads and locks the new file before asking about the current project. If the file is missing, in
// use or invalid, the user gets a message and the open project stays exactly as it was.
void Kelvane::openProject(QString ProjectPath)
{
    const QString title = tr("Projekt öffnen", "MessageBox title");
    const QString shown = nativePath(ProjectPath);
    // Tested before the lock is tried, as the message for a file in use speaks of another instance
    // or user, which would mislead here.
    if (m_pSaveLoader->isProjectOpen(ProjectPath)) {
        UserPrompt::ask(UserPrompt::Icon::Information, title,
                        tr("Projekt %1 ist bereits geöffnet.", "MessageBox text").arg(shown));
        return;
    }
    std::unique_ptr<ProjectFileLock> lock;
    QJsonObject object;
    switch (m_pSaveLoader->openProjectFile(ProjectPath, lock, object)) {
    case SaveLoader::Success:
        break;
    case SaveLoader::InUseElsewhere:
        showCriticalMessage(title, tr("Projekt %1 kann nicht geöffnet werden, da es bereits in einer anderen "
                                      "Instanz oder von einem anderen Benutzer geöffnet ist.",
                                      "MessageBox text")
                                       .arg(shown));
        return;
    case SaveLoader::NotFound:
        showNotFound(ProjectPath);
        return;
    case SaveLoader::AccessDenied:
        showCriticalMessage(title, tr("Projekt %1 kann nicht geöffnet werden, da der Zugriff auf die Datei "
                                      "verweigert wurde.",
                                      "MessageBox text")
                                       .arg(shown));
        return;
    case SaveLoader::ReadError:
        showCriticalMessage(title,
                            tr("Die Projektdatei %1 konnte nicht gelesen werden.", "MessageBox text").arg(shown));
        return;
    // Results without a case of their own are reported like an invalid project, so an unexpected
    // one does not go on to loading.
    case SaveLoader::NoValidProject:
    default:
        showCriticalMessage(title,
                            tr("Die Datei %1 ist keine gültige Projektdatei (*.kvn).", "MessageBox text").arg(shown));
        return;
    }
    if (!maybeSave())
        return;  // the new lock is released with `lock`
    // Handed over after maybeSave, which may still have had to write the old project. From here on
    // there is no way back to it.
    m_pSaveLoader->adoptLock(std::move(lock));
    loadProjectObject(object);
}

// Works like openProject but without a lock to adopt, so the old project is closed instead. The
// sample is read before the question about unsaved changes, so a bad one costs the user nothing.
void Kelvane::openSampleProject(QString resourcePath)
{
    const QJsonObject object = m_pSaveLoader->readSampleProject(resourcePath);
    if (object.isEmpty()) {
        showCriticalMessage(tr("Projekt öffnen", "MessageBox title"),
                            tr("Projekt kann nicht geöffnet werden, keine gültige Projektdatei (*.kvn).",
                               "MessageBox text"));
        return;
    }
    if (!maybeSave())
        return;
    m_pSaveLoader->closeProject();
    loadProjectObject(object);
}

// Replaces the project by the given document. Callers have dealt with unsaved changes and with the
// old file before, as nothing is asked here.
void Kelvane::loadProjectObject(const QJsonObject &object)
{
    const QString title = tr("Projekt öffnen", "MessageBox title");
    // Tested before resetProject, so an empty document does not take the present models down.
    if (object.isEmpty()) {
        showCriticalMessage(title, tr("Projekt kann nicht geöffnet werden, keine gültige Projektdatei (*.kvn).",
                                      "MessageBox text"));
        return;
    }
    resetProject();
    initialize();
    fromJson(object);
    // initialize took a snapshot of the empty project, so a second one is needed for the loaded
    // state. keepStoredGearRatios must come after it, as it corrects this very snapshot and would
    // otherwise be overwritten.
    takeSnapshot();
    keepStoredGearRatios(object);
    addCurrentFileToRecent();

    const qsizetype stored = object.value(QStringLiteral("m_pLmJson")).toArray().size();
    const size_t count = m_pLmJson.size();
    // With six stored matrices and four slots, slots 0 to 3 are filled and the message names 6 and
    // 4. toJson writes just the slots, so saving over the file would drop the other two, which is
    // why the save loader is told.
    if (size_t(stored) > count) {
        qWarning() << "project contains" << stored << "load matrices, only" << count << "loaded";
        m_pSaveLoader->setPartiallyLoaded();
        const QLocale locale = QLocale::system();
        UserPrompt::ask(UserPrompt::Icon::Warning, title,
                        tr("Das Projekt enthält %1 Last-Matrizen, die Anzahl der erlaubten Last-Matrizen ist auf %2 "
                           "begrenzt. Es wird nur die Anzahl der erlaubten Last-Matrizen ins Projekt geladen. Damit "
                           "keine Daten verloren gehen, speichern Sie eine Kopie des Projekts in einem anderen "
                           "Verzeichnis.",
                           "MessageBox text")
                            .arg(locale.toString(qlonglong(stored)), locale.toString(qulonglong(count))));
    }
}

// --- Language and change tracking -------------------------------------------------------

void Kelvane::loadLanguage(const QString &languageCode)
{
    // A language without catalogues (the "C" locale, Italian, ...) speaks English, so that
    // Kelvane's texts and Qt's own dialogs agree.
    const QLocale locale = uiLanguageLocale(uiLanguageFor(languageCode));
    const QString folder = QString::fromLatin1(kTranslationFolder);
    // The translator objects are used again for each language. They are taken out before loading,
    // so after a failed load no old language stays active and tr shows the German texts from the
    // code.
    QCoreApplication::removeTranslator(m_appTranslator);
    if (m_appTranslator->load(locale, QStringLiteral("kelvane"), QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(m_appTranslator);
    else
        qDebug() << "Could not load translation for" << languageCode << "in" << folder;
    QCoreApplication::removeTranslator(m_baseTranslator);
    if (m_baseTranslator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(m_baseTranslator);
    else
        qDebug() << "Could not load base translation (qtbase) for" << languageCode << "in" << folder;
}

// The translators are exchanged first, because the models fetch their texts again in the calls
// that follow. Models that do not exist at the moment are skipped, and updateUI comes last for the
// window itself.
void Kelvane::changeLanguage(QString languageCode)
{
    loadLanguage(languageCode);
    if (m_pTitleDescription)
        emit m_pTitleDescription->updateUI();
    if (m_pLmViewer)
        m_pLmViewer->updateLanguage();
    if (m_pLmComparison)
        m_pLmComparison->retranslate();
    if (m_pLmLimit)
        emit m_pLmLimit->updateUI();
    emit updateUI();
}

void Kelvane::updateModifiedState()
{
    // The snapshot shares the unchanged parts of the document (each model keeps its large
    // parts until they change), so the comparison looks only at what changed since.
    const QJsonObject current = comparableJson();
    // An empty document means that there is no complete project, and that never counts as
    // modified.
    const bool modified = !current.isEmpty() && !jsonEquals(current, m_savedSnapshot);
    // The signal goes out on a real change only, so this can be called after any step without
    // needless updates of the window.
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged();
}
