/*
 * Builds the viewer window and keeps its three parts in step: contents tree, keyword index and
 * page area. Choosing an entry in either list yields an address for showSource(), which lets only
 * help addresses through to the page widget. When the page widget reports a new source, the window
 * updates its title, selects the matching contents entry and sends pageShown(). The lists stay
 * empty until attachCollection() is called with an engine present, so the collection has to be
 * opened first.
 */
#include "helpviewerui.h"

#include "helpbrowser.h"
#include "helpsystem.h"
#include "helpwidget.h"
#include "onlinehelp.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpLink>
#include <QLineEdit>
#include <QListView>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

QUrl withoutFragment(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveFragment);
}

} // namespace

HelpViewerUI::HelpViewerUI(HelpSystem *system, QWidget *parent)
    : QMainWindow(parent)
    , m_helpSystem(system)
    , m_helpWidget(new HelpWidget)
    , m_navigation(new QTabWidget)
    , m_contents(new QTreeView)
    , m_index(new QListView)
    , m_filter(new QLineEdit)
{
    setWindowIcon(QIcon(QStringLiteral(":/icons/mainicon")));
    m_helpWidget->setHelpSystem(system);

    QToolBar *tools = addToolBar(QString());
    tools->setObjectName(QStringLiteral("navigationToolBar"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_backAction = tools->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QString());
    m_backAction->setShortcut(QKeySequence::Back);
    m_forwardAction = tools->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QString());
    m_forwardAction->setShortcut(QKeySequence::Forward);
    m_homeAction = tools->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QString());
    m_backAction->setEnabled(false);
    m_forwardAction->setEnabled(false);
    connect(m_backAction, &QAction::triggered, m_helpWidget, &HelpWidget::navigateBackward);
    connect(m_forwardAction, &QAction::triggered, m_helpWidget, &HelpWidget::navigateForward);
    connect(m_homeAction, &QAction::triggered, this, &HelpViewerUI::showStartPage);
    connect(m_helpWidget->browser(), &QTextBrowser::backwardAvailable, m_backAction, &QAction::setEnabled);
    connect(m_helpWidget->browser(), &QTextBrowser::forwardAvailable, m_forwardAction, &QAction::setEnabled);

    m_contents->setHeaderHidden(true);
    m_contents->setUniformRowHeights(true);
    m_contents->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_contents, &QTreeView::activated, this, &HelpViewerUI::showContentsItem);
    // One press may raise both activated and clicked; showContentsItem() ignores the second
    // because the page is then already current.
    connect(m_contents, &QTreeView::clicked, this, &HelpViewerUI::showContentsItem);

    auto *indexPage = new QWidget;
    auto *indexLayout = new QVBoxLayout(indexPage);
    indexLayout->setContentsMargins(4, 4, 4, 4);
    m_filter->setClearButtonEnabled(true);
    indexLayout->addWidget(m_filter);
    indexLayout->addWidget(m_index);
    m_index->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_index->setUniformItemSizes(true);
    connect(m_index, &QListView::activated, this, &HelpViewerUI::showIndexItem);
    connect(m_index, &QListView::clicked, this, &HelpViewerUI::showIndexItem);
    connect(m_filter, &QLineEdit::textChanged, this, &HelpViewerUI::filterIndex);
    // Return shows the entry that filterIndex() made current while the text was typed.
    connect(m_filter, &QLineEdit::returnPressed, this, [this] { showIndexItem(m_index->currentIndex()); });

    m_navigation->addTab(m_contents, QString());
    m_navigation->addTab(indexPage, QString());

    auto *splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(m_navigation);
    splitter->addWidget(m_helpWidget);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 3);
    // 260 and 740 add up to the initial window width of 1000 set below; on later resizing the
    // stretch factors favour the page 3 to 1.
    splitter->setSizes({260, 740});
    setCentralWidget(splitter);
    connect(m_helpWidget, &HelpWidget::sourceChanged, this, &HelpViewerUI::onPageChanged);
    setMinimumSize(560, 400);
    m_navigation->setMinimumWidth(160);
    resize(1000, 720);
    // Comes last because it sets the texts of the actions and tabs created above, which were added
    // with empty names.
    updateUIText();
}

QUrl HelpViewerUI::currentSource() const
{
    return m_helpWidget->source();
}

void HelpViewerUI::attachCollection()
{
    QHelpEngine *engine = m_helpSystem ? m_helpSystem->helpEngine() : nullptr;
    if (!engine || m_attached)
        return;
    // Marked only once an engine exists, so an earlier call without one can be repeated. Later
    // calls do nothing: the models belong to the engine and stay the same when it switches its
    // collection.
    m_attached = true;
    QHelpContentModel *contents = engine->contentModel();
    m_contents->setModel(contents);
    // The tree is filled asynchronously and rebuilt when the collection changes, so expansion and
    // selection are restored after each build.
    connect(contents, &QHelpContentModel::contentsCreated, this, [this] {
        m_contents->expandToDepth(0);
        selectContentsItem(currentSource());
    });
    // Covers contents that were finished before the connection was made, for which no signal will
    // come.
    if (!contents->isCreatingContents())
        m_contents->expandToDepth(0);
    m_index->setModel(engine->indexModel());
}

void HelpViewerUI::showSource(const QUrl &url)
{
    if (!HelpBrowser::isHelpAddress(url)) {
        qDebug() << "Help viewer: not a help address, not shown:" << url.toString().left(200);
        return;
    }
    m_helpWidget->showUrl(url);
}

void HelpViewerUI::showStartPage()
{
    if (!m_helpSystem)
        return;
    const QUrl start = m_helpSystem->documentForId(QString::fromLatin1(OnlineHelp::kStartPageId));
    if (!start.isEmpty())
        showSource(start);
}

void HelpViewerUI::raiseWindow()
{
    // showNormal() also drops a maximised state, so it is used only when the window is minimised.
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void HelpViewerUI::updateUIText()
{
    m_backAction->setText(tr("Zurück", "Button"));
    m_forwardAction->setText(tr("Vorwärts", "Button"));
    m_homeAction->setText(tr("Startseite", "Button"));
    // Tab numbers follow the order of the addTab() calls in the constructor.
    m_navigation->setTabText(0, tr("Inhalt", "Tab"));
    m_navigation->setTabText(1, tr("Index", "Tab"));
    m_filter->setPlaceholderText(tr("Suchbegriff eingeben", "Placeholder"));
    const QString title = m_helpWidget->browser()->documentTitle();
    const QString program = tr("Kelvane-Hilfe", "Window title");
    // Untranslated, the title Setup gives "Setup – Kelvane-Hilfe", and no title just the program
    // name. The two-argument arg() fills both places in one pass, so a %2 inside a title stays as
    // it is.
    setWindowTitle(title.isEmpty() ? program : QStringLiteral("%1 \u2013 %2").arg(title, program));
}

void HelpViewerUI::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        updateUIText();
    QMainWindow::changeEvent(event);
}

// Runs for links and history as well as for list entries, since it hangs on the page widget's
// signal. Title and selection are updated first, so receivers of pageShown() find the window in
// its new state.
void HelpViewerUI::onPageChanged(const QUrl &url)
{
    updateUIText();
    selectContentsItem(url);
    emit pageShown(url, m_helpWidget->browser()->documentTitle());
}

void HelpViewerUI::showContentsItem(const QModelIndex &index)
{
    auto *model = qobject_cast<QHelpContentModel *>(m_contents->model());
    QHelpContentItem *item = model ? model->contentItemAt(index) : nullptr;
    // Fragments are ignored: page.html#a counts as page.html, so an entry for the page on show
    // does not load it again.
    if (item && withoutFragment(item->url()) != withoutFragment(currentSource()))
        showSource(item->url());
}

void HelpViewerUI::showIndexItem(const QModelIndex &index)
{
    if (!index.isValid() || !m_helpSystem || !m_helpSystem->helpEngine())
        return;
    const QString keyword = index.data(Qt::DisplayRole).toString();
    const QList<QHelpLink> links = m_helpSystem->helpEngine()->documentsForKeyword(keyword);
    if (!links.isEmpty())
        showSource(links.first().url);
}

void HelpViewerUI::filterIndex(const QString &text)
{
    auto *model = qobject_cast<QHelpIndexModel *>(m_index->model());
    if (!model)
        return;
    const QModelIndex best = model->filter(text);
    if (best.isValid()) {
        m_index->setCurrentIndex(best);
        m_index->scrollTo(best);
    }
}

// Searches breadth first from the invisible root, so the match nearest the top level wins when
// several entries share a page. Setting the current index raises neither activated nor clicked, so
// the selection does not load the page again. Without a match the old selection stays.
void HelpViewerUI::selectContentsItem(const QUrl &url)
{
    auto *model = qobject_cast<QHelpContentModel *>(m_contents->model());
    if (!model || url.isEmpty())
        return;
    const QUrl page = withoutFragment(url);
    QList<QModelIndex> pending{QModelIndex()};
    while (!pending.isEmpty()) {
        const QModelIndex parent = pending.takeFirst();
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            QHelpContentItem *item = model->contentItemAt(index);
            if (item && withoutFragment(item->url()) == page) {
                m_contents->setCurrentIndex(index);
                m_contents->scrollTo(index);
                return;
            }
            pending.append(index);
        }
    }
}
