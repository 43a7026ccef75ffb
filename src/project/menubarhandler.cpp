/*
 * Holds the data behind the menu bar and signals when part of it changes; no menu is built here.
 * The recent projects are read from the settings once, at construction; from then on the list in
 * memory leads, and each later change is stored first and announced second. Export names live in
 * memory only and are announced the same way. Texts and sample titles are translated at the moment
 * they are asked for, so they have to be fetched again after a language change.
 */
#include "menubarhandler.h"

#include "common/uilanguage.h"
#include "platform/filesystemcase.h"

#include <QFile>
#include <QKeySequence>
#include <QLocale>
#include <QSettings>

namespace {

const char kRecentProjectsKey[] = "recentProjects";
const char kLanguageKey[] = "language";
const char kSampleFolder[] = ":/ressources/Samples";
const char kFallbackLanguage[] = "en";

struct SampleEntry
{
    // QT_TRANSLATE_NOOP3 expands to a braced pair of source text and comment, so these two fields
    // have to stay in a struct of their own, in this order.
    struct
    {
        const char *source;
        const char *comment;
    } text;
    const char *fileName;
};

// The macro only marks the texts for the translation tools. The table stays in the source
// language, and sampleProjects() looks each text up with tr() under the same comment.
const SampleEntry kSamples[] = {
    {QT_TRANSLATE_NOOP3("MenuBarHandler", "Achse über die Zeit (Alterung)", "Menu item"), "Sample aging axis.kvn"},
    {QT_TRANSLATE_NOOP3("MenuBarHandler", "Achse in typgleichen Maschinen (Flottenvergleich)", "Menu item"),
     "Sample fleet comparison.kvn"},
    {QT_TRANSLATE_NOOP3("MenuBarHandler", "Achse in unterschiedlichen Systembereichen", "Menu item"),
     "Sample system ranges.kvn"},
};

} // namespace

MenuBarHandler::MenuBarHandler(size_t loadMatrixCount, QWidget *parent)
    : QWidget(parent)
    , m_exportNames(loadMatrixCount)
{
    QSettings settings(QStringLiteral("Norvik"), QStringLiteral("Kelvane"));
    m_recentProjects = settings.value(QLatin1String(kRecentProjectsKey)).toStringList();
    // A longer stored list is cut here; the store is rewritten with the next change.
    if (m_recentProjects.size() > kMaxRecentProjects)
        m_recentProjects.erase(m_recentProjects.begin() + kMaxRecentProjects, m_recentProjects.end());
    emit updateRecentProjectsMenu();
}

bool MenuBarHandler::isSameProject(const QString &a, const QString &b)
{
    return FileSystemCase::samePath(a, b);
}

// Drops every entry that names the project, whatever its written form, and tells whether one was
// dropped. Storing and signalling are left to the callers.
bool MenuBarHandler::removeSameProjects(const QString &path)
{
    const qsizetype before = m_recentProjects.size();
    m_recentProjects.removeIf([&path](const QString &entry) { return isSameProject(entry, path); });
    return m_recentProjects.size() != before;
}

// Defined here because the header only declares QSettings, and the unique_ptr needs the complete
// type to delete it.
MenuBarHandler::~MenuBarHandler() = default;

void MenuBarHandler::storeRecentProjects()
{
    // A local QSettings would write to disk in its destructor, thus inside this call; the member
    // outlives it.
    if (!m_settings)
        m_settings = std::make_unique<QSettings>(QStringLiteral("Norvik"), QStringLiteral("Kelvane"));
    m_settings->setValue(QLatin1String(kRecentProjectsKey), m_recentProjects);
}

void MenuBarHandler::addRecentProject(const QString &path)
{
    if (path.isEmpty())
        return;
    // Removing first moves a known project to the front instead of listing it twice. With 10
    // entries, a known path gives 9 and then 10 again; a new one gives 11, and the oldest falls
    // out below.
    removeSameProjects(path);
    m_recentProjects.prepend(path);
    while (m_recentProjects.size() > kMaxRecentProjects)
        m_recentProjects.removeLast();
    storeRecentProjects();
    emit updateRecentProjectsMenu();
}

bool MenuBarHandler::containsRecentProject(const QString &path) const
{
    for (const QString &entry : m_recentProjects) {
        if (isSameProject(entry, path))
            return true;
    }
    return false;
}

void MenuBarHandler::removeRecentProject(const QString &path)
{
    // An unknown path leaves the store untouched and sends no signal.
    if (!removeSameProjects(path))
        return;
    storeRecentProjects();
    emit updateRecentProjectsMenu();
}

void MenuBarHandler::resetExportNames()
{
    for (QString &name : m_exportNames)
        name.clear();
    emit updateLoadMatrixExportMenu();
}

// An empty name or an index beyond the slots is ignored, so the former name stays. Only
// resetExportNames() empties names, for all slots at once.
void MenuBarHandler::setExportName(const QString &name, size_t loadMatrixIndex)
{
    if (name.isEmpty() || loadMatrixIndex >= m_exportNames.size())
        return;
    m_exportNames[loadMatrixIndex] = name;
    emit updateLoadMatrixExportMenu();
}

// Only records the choice, which the local QSettings writes when it goes out of scope. No
// translator is installed here.
void MenuBarHandler::languageChanged(QString languageCode)
{
    QSettings settings(QStringLiteral("Norvik"), QStringLiteral("Kelvane"));
    settings.setValue(QLatin1String(kLanguageKey), languageCode);
}

QList<MenuBarHandler::SampleProject> MenuBarHandler::sampleProjects()
{
    QList<SampleProject> samples;
    for (const SampleEntry &entry : kSamples)
        samples.append({tr(entry.text.source, entry.text.comment), QString::fromLatin1(entry.fileName)});
    return samples;
}

QString MenuBarHandler::uiLanguageCode()
{
    return uiLanguageIsoCode(currentUiLanguage());
}

QString MenuBarHandler::sampleResourcePath(const QString &fileName) const
{
    const QString folder = QString::fromLatin1(kSampleFolder);
    // The three-argument arg() replaces in one pass, so a percent sign in the file name is not
    // taken for a marker.
    const QString path = QStringLiteral("%1/%2/%3").arg(folder, uiLanguageCode(), fileName);
    if (QFile::exists(path))
        return path;
    return QStringLiteral("%1/%2/%3").arg(folder, QString::fromLatin1(kFallbackLanguage), fileName);
}

QString MenuBarHandler::fileMenuText() { return tr("&Datei", "Menu item"); }
QString MenuBarHandler::newProjectText() { return tr("Projekt &neu", "Menu item"); }
QString MenuBarHandler::openProjectText() { return tr("Projekt ö&ffnen…", "Menu item"); }
QString MenuBarHandler::saveProjectText() { return tr("Projekt &speichern", "Menu item"); }
QString MenuBarHandler::saveProjectAsText() { return tr("Projekt speichern &unter…", "Menu item"); }
QString MenuBarHandler::recentProjectsMenuText() { return tr("&Zuletzt verwendete Projekte", "Menu item"); }
QString MenuBarHandler::sampleProjectsMenuText() { return tr("&Beispielprojekt öffnen", "Menu item"); }
QString MenuBarHandler::exportMenuText() { return tr("Last-Matrix e&xportieren", "Menu item"); }
QString MenuBarHandler::exportReportText() { return tr("Be&richt exportieren…", "Menu item"); }
QString MenuBarHandler::quitText() { return tr("B&eenden", "Menu item"); }
QString MenuBarHandler::settingsMenuText() { return tr("&Einstellungen", "Menu item"); }
QString MenuBarHandler::languageMenuText() { return tr("&Sprache", "Menu item"); }
QString MenuBarHandler::infoText() { return tr("&Info", "Menu item"); }
QString MenuBarHandler::checkUpdatesText() { return tr("Nach &Aktualisierungen suchen…", "Menu item"); }

QString MenuBarHandler::exportItemText(const QString &name)
{
    // A single & would mark a shortcut letter in a menu, so "A&B" becomes "A&&B" and is shown as
    // written. Escaping comes before the insertion to leave an & of the translation itself alone.
    QString shown = name;
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return tr("%1…", "Menu item").arg(shown);
}

QString MenuBarHandler::helpMenuText()
{
    return tr("&Hilfe zum %1", "Menu item").arg(QStringLiteral("KVN"));
}

QString MenuBarHandler::helpStartPageText()
{
    // A menu shows what follows the tab in its shortcut column; the text alone does not register
    // the key.
    return QStringLiteral("%1\t%2").arg(helpMenuText(),
                                        QKeySequence(QKeySequence::HelpContents).toString(QKeySequence::NativeText));
}
