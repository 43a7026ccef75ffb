/*
 * Turns a press of F1 or the Help key into a page in the external viewer. The event filter
 * collects help ids from the widget outwards, prepare() picks the collection for the current
 * language and opens or switches it, and showHelp() starts the viewer and sends it the first id
 * that has a document, or else the start page. Engine and viewer process live in one help system
 * owned by the single instance, which is a child of the application and closes the viewer on
 * quitting.
 */
#include "onlinehelp.h"

#include "common/uilanguage.h"
#include "common/userprompt.h"
#include "helpsystem.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSettings>
#include <QTabWidget>
#include <QWidget>
#include <QtDebug>

const char *const OnlineHelp::kStartPageId = "Kelvane";
const char *const OnlineHelp::kViewerProgram = "VantorHelp";

namespace {

void addHelpId(QStringList &ids, const QObject *object)
{
    if (!object)
        return;
    // A missing property gives an invalid QVariant and so an empty string, which is skipped.
    // Duplicates are dropped and the order is kept.
    const QString id = object->property("HelpId").toString();
    if (!id.isEmpty() && !ids.contains(id))
        ids.append(id);
}

} // namespace

OnlineHelp *OnlineHelp::instance()
{
    // The application deletes the object as its parent; the QPointer then turns null instead of
    // dangling.
    static QPointer<OnlineHelp> s_instance;
    if (!s_instance) {
        s_instance = new OnlineHelp(QCoreApplication::instance());
        connect(qApp, &QCoreApplication::aboutToQuit, s_instance.data(), &OnlineHelp::closeViewer);
    }
    return s_instance;
}

OnlineHelp::OnlineHelp(QObject *parent)
    : QObject(parent)
    , m_pHelpSystem(new HelpSystem(this))
    , m_helpFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/help"))
{
    m_pHelpSystem->setViewerPath(viewerPath());
}

OnlineHelp::~OnlineHelp() = default;

void OnlineHelp::setHelpFolder(const QString &folder)
{
    m_helpFolder = folder;
}

QString OnlineHelp::viewerPath() const
{
    return QFileInfo(QDir(m_helpFolder), QString::fromLatin1(kViewerProgram)).absoluteFilePath();
}

QString OnlineHelp::collectionFor(const QString &helpFolder, const QString &languageSetting)
{
    int first = 2;
    switch (uiLanguageFor(languageSetting)) {
    case UiLanguage::German:
        first = 1;
        break;
    case UiLanguage::French:
        first = 3;
        break;
    case UiLanguage::English:
        break;
    }
    const QDir folder(helpFolder);
    // French tries 3, 2, 1 and German 1, 2, 1, so a missing translation falls back to number 2 and
    // then 1; the repeated test does no harm.
    for (int number : {first, 2, 1}) {
        const QString path = folder.filePath(QStringLiteral("KVNExt%1.qhc").arg(number));
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

// Ids run from the innermost widget out to its window, so the most specific comes first and
// showHelp() prefers it. A tab widget also offers its current page, which matters when the focus
// is on the tab bar.
QStringList OnlineHelp::helpIds(QObject *receiver)
{
    QStringList ids;
    QWidget *widget = qobject_cast<QWidget *>(receiver);
    if (!widget) {
        // A window of its own (the 3D graph) or the window system's half of a widget.
        addHelpId(ids, receiver);
        widget = QApplication::focusWidget();
        if (!widget)
            widget = QApplication::activeWindow();
    }
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        addHelpId(ids, w);
        if (auto *tabs = qobject_cast<QTabWidget *>(w))
            addHelpId(ids, tabs->currentWidget());
        if (w->isWindow())
            break;
    }
    // With no id found so far, the first visible tab widget of the window supplies its current
    // page, which may have no id either.
    if (ids.isEmpty() && widget) {
        const QList<QTabWidget *> tabWidgets = widget->window()->findChildren<QTabWidget *>();
        for (QTabWidget *tabs : tabWidgets) {
            if (tabs->isVisible() && tabs->currentWidget()) {
                addHelpId(ids, tabs->currentWidget());
                break;
            }
        }
    }
    return ids;
}

bool OnlineHelp::prepare()
{
    const QString collection = collectionFor(m_helpFolder, languageSetting());
    const QString viewer = viewerPath();
    if (!collection.isEmpty() && QFileInfo(viewer).isFile()) {
        m_pHelpSystem->setViewerPath(viewer);
        if (collection == m_collection)
            return true;
        if (m_collection.isEmpty()) {
            m_pHelpSystem->openCollection(collection);
        } else {
            // Another language: the running viewer shows the old collection.
            m_pHelpSystem->closeViewer();
            // Runs after the viewer was closed, because startViewer() leaves a running viewer on
            // its old collection.
            m_pHelpSystem->setCollectionFile(collection);
        }
        m_collection = collection;
        return true;
    }
    qWarning() << "Online help: help files or viewer" << kViewerProgram << "not found in" << m_helpFolder;
    UserPrompt::ask(UserPrompt::Icon::Warning, tr("Hilfe zum %1", "MessageBox title").arg(QStringLiteral("KVN")),
                    tr("Die Online-Hilfe wurde im Verzeichnis %1 nicht gefunden. Installieren Sie den %2 erneut.",
                       "MessageBox text")
                        .arg(QDir::toNativeSeparators(m_helpFolder), QStringLiteral("Kelvane")));
    return false;
}

bool OnlineHelp::showHelp(const QStringList &ids)
{
    // A request while an earlier one waits (for the index, for the viewer) would pull the
    // collection from under it.
    if (m_showing) {
        qDebug() << "Online help: busy, request ignored:" << ids;
        return false;
    }
    // Resets m_showing on every way out, including the early returns.
    const QScopedValueRollback<bool> showing(m_showing, true);
    if (!prepare())
        return false;
    QString chosen = QString::fromLatin1(kStartPageId);
    for (const QString &id : ids) {
        if (!m_pHelpSystem->documentForId(id).isEmpty()) {
            chosen = id;
            break;
        }
    }
    // The result is not needed here: showInViewer() returns false when no viewer is running.
    m_pHelpSystem->startViewer();
    if (m_pHelpSystem->documentForId(chosen).isEmpty()) {
        qWarning() << "Online help: start page" << chosen << "not found in" << m_pHelpSystem->collectionFile();
        return false;
    }
    return m_pHelpSystem->showInViewer(chosen);
}

bool OnlineHelp::showStartPage()
{
    return showHelp({QString::fromLatin1(kStartPageId)});
}

bool OnlineHelp::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_F1 || key->key() == Qt::Key_Help) && key->modifiers() == Qt::NoModifier) {
            // Auto-repeats are swallowed too, so holding the key asks only once. Returning true
            // keeps the event from travelling on to parent widgets, where the filter could see it
            // again.
            if (!key->isAutoRepeat())
                showHelp(helpIds(watched));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void OnlineHelp::closeViewer()
{
    m_pHelpSystem->closeViewer();
}
