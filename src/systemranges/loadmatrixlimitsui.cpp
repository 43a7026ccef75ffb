/*
 * Keeps two widget stacks, the heat map views on the left and the detail pages on the right, in
 * step with the slot the model has selected. Slot numbers index both stacks, m_pages and the
 * selector's rows. A slot starts as empty placeholders, which builtPage replaces on first use.
 * User input goes to the model, whose signals bring changes back; handlers that use existingPage
 * drop news for an unbuilt page, because builtPage fetches heat map, marks and description itself.
 * Page heights are shared out from the first show on, until the user drags a page's splitter.
 */
#include "loadmatrixlimitsui.h"

#include "common/filenames.h"
#include "common/userprompt.h"
#include "common/utilities.h"
#include "widgets/singlevalueselectionview.h"
#include "heatmap/heatmaplimit.h"
#include "heatmap/heatmaplimitui.h"
#include "heatmap/heatmapcelldecimals.h"
#include "heatmap/heatmapview.h"
#include "lmlimitsettings.h"
#include "loadmatrixlimits.h"
#include "loadmatrixsizing.h"
#include "rangefiguresui.h"
#include "sizingcandidatesui.h"
#include "sizingpanelui.h"
#include "sizingtexts.h"
#include "widgets/exportmenuui.h"
#include "widgets/graphicsviewpicture.h"
#include "projectview/loadmatrixsettings.h"
#include "widgets/elidedcombobox.h"
#include "widgets/limitedtextedit.h"
#include "widgets/splitterfit.h"
#include "widgets/whenshown.h"

#include <QCheckBox>
#include <QFrame>
#include <QGraphicsScene>
#include <QEvent>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Given to the frame as its object name and to slotFrameStyle for its style sheet; both must use
// the same text.
const char kSelectorFrame[] = "SelectorFrame";
constexpr int kMaxDescriptionLength = 10000;
// The share of the tab's width the right side takes (when its table needs no more).
constexpr double kRightShare = 0.28;

} // namespace

// The order matters: widgets first, then the connections, then the first fill from the model.
// Building the first page makes the model announce its marked cells through addCheckedViewRow, and
// without the connection these rows would be lost.
LoadMatrixLimitsUI::LoadMatrixLimitsUI(LoadMatrixLimits *model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
{
    // Sized before buildLeft and buildRight run, because both add one placeholder per entry of
    // m_pages.
    m_pages.resize(model->count());
    auto *layout = new QHBoxLayout(this);
    m_splitter = new QSplitter(Qt::Horizontal);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(buildLeft());
    m_splitter->addWidget(buildRight());
    // The right side is wide enough for the table's values and headers and takes its share
    // as the window grows; the heat map takes the rest.
    m_splitterFit = new SplitterFit(m_splitter, [this](int width) {
        // existingPage is used so that measuring the width never builds a page. The selection is
        // clamped to the last slot; with no slots the subtraction wraps, but the empty check on
        // the next line keeps the index from being used.
        const size_t index = m_model ? std::min(m_model->selectorIndex(), m_pages.size() - 1) : 0;
        const Page *page = m_pages.empty() ? nullptr : existingPage(index);
        if (!page)
            return int(width * kRightShare);
        // The widest need wins. At a width of 1000 the share is 280: a table needing 350 gets 350,
        // while one needing 200 leaves it at 280.
        return std::max({page->table->fullWidth(), page->figures->leastWidth(), int(width * kRightShare)});
    });
    layout->addWidget(m_splitter);

    connect(model, &LoadMatrixLimits::graphAdded, this, &LoadMatrixLimitsUI::updateGraph);
    connect(model, &LoadMatrixLimits::graphRemoved, this, &LoadMatrixLimitsUI::removeGraph);
    connect(model, &LoadMatrixLimits::addLm, this, &LoadMatrixLimitsUI::addLoadMatrix);
    connect(model, &LoadMatrixLimits::removeLm, this, &LoadMatrixLimitsUI::removeLoadMatrix);
    connect(model, &LoadMatrixLimits::changeView, this, &LoadMatrixLimitsUI::changeView);
    connect(model, &LoadMatrixLimits::descriptionChanged, this, &LoadMatrixLimitsUI::updateDescription);
    connect(model, &LoadMatrixLimits::addCheckedViewRow, this, &LoadMatrixLimitsUI::addCheckedViewRow);
    connect(model, &LoadMatrixLimits::removeCheckedViewRow, this, &LoadMatrixLimitsUI::removeCheckedViewRow);
    connect(model, &LoadMatrixLimits::updateLMSelector, this, &LoadMatrixLimitsUI::updateLmSelector);
    connect(model, &LoadMatrixLimits::updateUI, this, &LoadMatrixLimitsUI::updateUIText);
    connect(model, &LoadMatrixLimits::limitEnableChanged, this, &LoadMatrixLimitsUI::limitEnableChanged);
    // The summary label shows the selected slot alone, so results for other slots are skipped
    // here; changeView reads them when such a slot is selected.
    connect(model->sizing(), &LoadMatrixSizing::sizingChanged, this, [this](size_t index) {
        if (m_model && index == m_model->selectorIndex())
            updateSizingSummary();
    });
    if (LoadMatrixSettings *settings = model->loadMatrixSettings()) {
        connect(settings, &LoadMatrixSettings::titleDescriptionChanged, this,
                &LoadMatrixLimitsUI::updateLMSelectorText);
    }
    // These go straight to the model, which applies them to its own selected slot. Code that sets
    // the check boxes from the model must therefore block their signals, as updateLimitCheckBoxes
    // does.
    connect(m_driveCheck, &QCheckBox::toggled, model, &LoadMatrixLimits::setDriveLimitEnable);
    connect(m_motorCheck, &QCheckBox::toggled, model, &LoadMatrixLimits::setMotorLimitEnable);
    connect(m_gearBoxCheck, &QCheckBox::toggled, model, &LoadMatrixLimits::setGearBoxLimitEnable);
    connect(m_settingsButton, &QPushButton::clicked, this, &LoadMatrixLimitsUI::openLimitSettings);
    connect(m_markButton, &QPushButton::clicked, model, &LoadMatrixLimits::markOutOfBounds);
    connect(m_resetButton, &QPushButton::clicked, model, &LoadMatrixLimits::resetMarked);
    connect(m_selector, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &LoadMatrixLimitsUI::selectorIndexChanged);

    updateUIText();
    m_selectorFrame->setStyleSheet(slotFrameStyle(QString::fromLatin1(kSelectorFrame), 0));
    // Slots that hold a load matrix already (the tab is built after a project was read); the
    // page of the slot shown is built below, the others when they are first shown.
    for (size_t k = 0; k < m_pages.size(); ++k) {
        if (model->heatMap(k))
            addLoadMatrix(k);
    }
    updateLmSelector();
    changeView(model->selectorIndex());
}

// The items are dropped here because m_pages is gone by the time the QWidget base deletes the
// scenes and views, which are children of this widget.
LoadMatrixLimitsUI::~LoadMatrixLimitsUI()
{
    for (size_t k = 0; k < m_pages.size(); ++k)
        dropItem(k);
}

// --- Building ----------------------------------------------------------------------------

QWidget *LoadMatrixLimitsUI::buildLeft()
{
    auto *left = new QWidget;
    auto *box = new QVBoxLayout(left);
    box->setContentsMargins(0, 0, 0, 0);
    auto *checks = new QHBoxLayout;
    m_driveCheck = new QCheckBox;
    m_motorCheck = new QCheckBox;
    m_gearBoxCheck = new QCheckBox;
    // The range settings beside the range switches; the right side keeps its height for the
    // figures, the marked cells and the description.
    m_settingsButton = new QPushButton;
    checks->addWidget(m_driveCheck);
    checks->addWidget(m_motorCheck);
    checks->addWidget(m_gearBoxCheck);
    checks->addSpacing(12);
    checks->addWidget(m_settingsButton);
    checks->addStretch(1);
    m_sizingSummary = new QLabel;
    m_sizingSummary->setTextFormat(Qt::RichText);
    m_sizingSummary->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so eventFilter picks up the mouse release.
    m_sizingSummary->installEventFilter(this);
    checks->addWidget(m_sizingSummary);
    box->addLayout(checks);
    m_viewStack = new QStackedWidget;
    // One placeholder per slot makes the stack index equal to the slot number from the start,
    // whichever pages get built later.
    for (size_t k = 0; k < m_pages.size(); ++k)
        m_viewStack->addWidget(new QWidget);
    box->addWidget(m_viewStack, 1);
    return left;
}

QWidget *LoadMatrixLimitsUI::buildRight()
{
    auto *right = new QWidget;
    m_right = right;
    auto *box = new QVBoxLayout(right);
    box->setContentsMargins(0, 0, 0, 0);
    m_selectorFrame = new QFrame;
    m_selectorFrame->setObjectName(QString::fromLatin1(kSelectorFrame));
    auto *frame = new QHBoxLayout(m_selectorFrame);
    m_selectorLabel = new QLabel;
    m_selector = new ElidedComboBox;
    // The Ignored policy keeps long slot titles from widening the right side; the box takes
    // whatever width the frame has left.
    m_selector->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_selector->setStyleSheet(largeComboBoxStyle());
    frame->addWidget(m_selectorLabel);
    frame->addWidget(m_selector, 1);
    box->addWidget(m_selectorFrame);

    m_markButton = new QPushButton;
    m_resetButton = new QPushButton;
    box->addWidget(m_markButton);
    box->addWidget(m_resetButton);

    m_pageStack = new QStackedWidget;
    for (size_t k = 0; k < m_pages.size(); ++k)
        m_pageStack->addWidget(new QWidget);
    box->addWidget(m_pageStack, 1);
    // Lets eventFilter share the page heights out again whenever the stack's size changes.
    m_pageStack->installEventFilter(this);
    return right;
}

// Returns null for an index beyond the slots and for a page not built yet; a set view is the mark
// of a built page. Use it where a change should not cause a page to be built.
LoadMatrixLimitsUI::Page *LoadMatrixLimitsUI::existingPage(size_t index)
{
    return index < m_pages.size() && m_pages[index].view ? &m_pages[index] : nullptr;
}

// Returns the slot's page and builds it on the first call. Null comes back for an index beyond the
// slots or once the model is gone, even if the page exists.
LoadMatrixLimitsUI::Page *LoadMatrixLimitsUI::builtPage(size_t index)
{
    if (index >= m_pages.size() || !m_model)
        return nullptr;
    Page &page = m_pages[index];
    if (page.view)
        return &page;
    // The view is set before anything is loaded, since existingPage would otherwise report the
    // page as missing to updateGraph and the other handlers called below. The scene gets this
    // widget as parent because a QGraphicsView does not own its scene.
    page.view = new HeatMapView(new QGraphicsScene(this));
    ExportMenuUI::attach(page.view, [this](QMenu *menu) {
        ExportMenuUI::addPictureActions(menu, [this] { return picture(); }, [this] { return exportName(); });
        menu->addSeparator();
        HeatMapCellDecimals::addMenuAction(menu);
    });
    QWidget *right = buildPage(index);
    for (auto [stack, widget] : {std::make_pair(m_viewStack, static_cast<QWidget *>(page.view)),
                                 std::make_pair(m_pageStack, right)}) {
        // Inserting at the index pushes the placeholder one further, and removing it restores the
        // count: with 4 slots and index 2, the placeholder moves to 3, the new widget takes 2, and
        // 4 remain. The placeholder stays current during the insert, so the index has to be
        // selected again if it was the one shown. removeWidget does not delete, hence the explicit
        // delete.
        const bool current = stack->currentIndex() == int(index);
        QWidget *placeholder = stack->widget(int(index));
        stack->insertWidget(int(index), widget);
        stack->removeWidget(placeholder);
        delete placeholder;
        if (current)
            stack->setCurrentIndex(int(index));
    }
    retranslatePage(page);
    // What the model holds for the slot: its heat map, marked cells and description.
    updateGraph(index);
    // The model answers with addCheckedViewRow signals. The table is new and empty at this point,
    // so the rows do not appear twice.
    m_model->refreshCheckedRows(index);
    updateDescription(index);
    // The page shares its height like the pages built before it, or as the user set them.
    if (m_pageSplittersMoved)
        page.splitter->setSizes(m_pageSplitterSizes);
    else
        fitPageSplitters();
    return &page;
}

// Fills the fields of the slot's Page except the view and the heat map item, and returns the
// splitter that holds them. It must run once per slot and with a live model, which it uses
// unchecked; builtPage sees to both.
QWidget *LoadMatrixLimitsUI::buildPage(size_t index)
{
    Page &page = m_pages[index];
    page.splitter = new QSplitter(Qt::Vertical);
    page.splitter->setChildrenCollapsible(false);

    auto *top = new QWidget;
    auto *topBox = new QVBoxLayout(top);
    topBox->setContentsMargins(0, 0, 0, 0);
    page.figures = new RangeFiguresUI;
    page.sizing = new SizingPanelUI(m_model->sizing(), index);
    page.figures->addPanel(page.sizing);
    connect(page.sizing, &SizingPanelUI::candidatesRequested, this, &LoadMatrixLimitsUI::showCandidates);
    connect(page.sizing, &SizingPanelUI::marginsRequested, this, &LoadMatrixLimitsUI::openSizingMargins);
    topBox->addWidget(page.figures);
    connect(page.figures, &RangeFiguresUI::contentHeightChanged, this, &LoadMatrixLimitsUI::fitPageSplitters);
    page.tableLabel = new QLabel;
    page.table = new SingleValueSelectionView;
    // The table's full width is one of the right side's lower limits, so a change of its columns
    // means measuring the main splitter again.
    connect(page.table, &BaseSelectionView::widthsChanged, this, [this] {
        if (m_splitterFit)
            m_splitterFit->apply();
    });
    ExportMenuUI::attach(page.table->tableView(), [this](QMenu *menu) {
        ExportMenuUI::addTableActions(menu, [this] { return markedTable(); }, [this] { return exportName(); });
    });
    topBox->addWidget(page.tableLabel);
    topBox->addWidget(page.table, 1);

    auto *bottom = new QWidget;
    auto *bottomBox = new QVBoxLayout(bottom);
    bottomBox->setContentsMargins(0, 0, 0, 0);
    page.descriptionLabel = new QLabel;
    page.description = new LimitedTextEdit(kMaxDescriptionLength);
    page.description->setStyleSheet(textEditStyle());
    bottomBox->addWidget(page.descriptionLabel);
    bottomBox->addWidget(page.description, 1);

    page.splitter->addWidget(top);
    page.splitter->addWidget(bottom);
    page.splitter->setStretchFactor(0, 1);
    page.splitter->setStretchFactor(1, 1);
    QSplitter *splitter = page.splitter;
    // setSizes does not emit splitterMoved, so fitting the pages never sets the flag, and copying
    // the sizes to the other pages does not come back here. After the first drag fitPageSplitters
    // does nothing more, and pages built later take the stored sizes.
    connect(splitter, &QSplitter::splitterMoved, this, [this, splitter] {
        m_pageSplittersMoved = true;
        m_pageSplitterSizes = splitter->sizes();
        applySplitterSizes(splitter);
    });
    LimitedTextEdit *edit = page.description;
    // setDescription stores without a signal, so typing does not loop back into the editor. The
    // slot number is captured because the text belongs to this page's slot, not to the one
    // selected at the time.
    connect(edit, &QTextEdit::textChanged, this, [this, index, edit] {
        if (m_model)
            m_model->setDescription(index, edit->toPlainText());
    });
    return page.splitter;
}

// Copies the sizes of the dragged splitter to the other built pages, so the division stays put
// when the user changes slot. Unbuilt pages have no splitter and are skipped.
void LoadMatrixLimitsUI::applySplitterSizes(QSplitter *source)
{
    const QList<int> sizes = source->sizes();
    for (Page &page : m_pages) {
        if (page.splitter && page.splitter != source)
            page.splitter->setSizes(sizes);
    }
}

void LoadMatrixLimitsUI::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_sizesApplied)
        return;
    // Splitter sizes are pixels: they are applied once the tab has its real size; each part
    // keeps at least its minimum.
    m_sizesApplied = true;
    m_splitterFit->apply();
    // Needs m_sizesApplied set first, as fitPageSplitters returns at once without it.
    fitPageSplitters();
}

// Handles a click on the sizing summary, which scrolls the figures until the sizing panel is
// visible, and a resize of the page stack. The events are passed on in both cases, so the watched
// widgets still handle them.
bool LoadMatrixLimitsUI::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_sizingSummary && event->type() == QEvent::MouseButtonRelease && m_model) {
        if (Page *page = builtPage(m_model->selectorIndex()))
            page->figures->ensureWidgetVisible(page->sizing, 0, 0);
    }
    if (watched == m_pageStack && event->type() == QEvent::Resize)
        fitPageSplitters();
    return QWidget::eventFilter(watched, event);
}

void LoadMatrixLimitsUI::fitPageSplitters()
{
    // Until the user moves a page's splitter, the pages share their height out themselves:
    // the figures whole with the table's label, header and three rows below them, and the
    // description a few lines; what is left goes two thirds to the table, a third to the
    // description. Where the height does not reach, the description keeps its few lines
    // and the figures scroll.
    if (m_pageSplittersMoved || !m_sizesApplied)
        return;
    if (m_fittingPages)
        return;  // the sizes set below resize the figures, which may ask again
    m_fittingPages = true;
    for (Page &page : m_pages) {
        if (!page.table)
            continue;  // not built yet
        // A QStackedWidget lays out its current page alone, so a hidden page may still have an old
        // or tiny height. The stack's own height then stands in for it.
        const int height = std::max(page.splitter->height(), m_pageStack->height());
        if (height <= 0)
            continue;
        QTableView *table = page.table->tableView();
        const int spacing = std::max(page.splitter->widget(0)->layout()->spacing(), 0);
        // The least height of the table part: with spacing 6, label 16, header 24, rows of 30 and
        // a frame of 1 this is 6 + 16 + 6 + 24 + 90 + 2 = 144.
        const int tableLeast = spacing + page.tableLabel->sizeHint().height() + spacing
                               + table->horizontalHeader()->sizeHint().height()
                               + 3 * table->verticalHeader()->defaultSectionSize() + 2 * table->frameWidth();
        page.figures->setRoomBelow(tableLeast);
        const int descriptionLeast = page.descriptionLabel->sizeHint().height() + spacing
                                     + 4 * page.description->fontMetrics().lineSpacing() + 24;
        const int available = height - page.splitter->handleWidth();
        // isHidden tells whether the figures themselves were hidden; isVisible would also be false
        // on a page that is merely not the current one, and its figures would be counted as 0.
        const int top = page.figures->isHidden() ? 0 : page.figures->contentHeight();
        const int extra = available - top - tableLeast - descriptionLeast;
        // With 900 available, figures of 300, a table minimum of 150 and a description minimum of
        // 120, 330 are left: the description gets 120 + 110 = 230 and the upper part 670. With 500
        // available nothing is left over, so the description keeps 120 and the upper part gets
        // 380.
        const int bottom = extra > 0 ? descriptionLeast + extra / 3 : descriptionLeast;
        page.splitter->setSizes({std::max(available - bottom, 0), bottom});
    }
    m_fittingPages = false;
}

// --- Accessors ---------------------------------------------------------------------------

HeatMapView *LoadMatrixLimitsUI::heatMapView(size_t index) const
{
    // The const is cast away because asking for a slot's widget builds its page when needed. This
    // accessor and those below that call builtPage can thus create widgets and make the model emit
    // signals.
    const Page *page = const_cast<LoadMatrixLimitsUI *>(this)->builtPage(index);
    return page ? page->view : nullptr;
}

HeatMapLimitUI *LoadMatrixLimitsUI::heatMapItem(size_t index) const
{
    const Page *page = const_cast<LoadMatrixLimitsUI *>(this)->builtPage(index);
    return page ? page->item : nullptr;
}

SingleValueSelectionView *LoadMatrixLimitsUI::table(size_t index) const
{
    const Page *page = const_cast<LoadMatrixLimitsUI *>(this)->builtPage(index);
    return page ? page->table : nullptr;
}

RangeFiguresUI *LoadMatrixLimitsUI::figures(size_t index) const
{
    const Page *page = const_cast<LoadMatrixLimitsUI *>(this)->builtPage(index);
    return page ? page->figures : nullptr;
}

SizingPanelUI *LoadMatrixLimitsUI::sizingPanel(size_t index) const
{
    const Page *page = const_cast<LoadMatrixLimitsUI *>(this)->builtPage(index);
    return page ? page->sizing : nullptr;
}

std::unique_ptr<PictureSource> LoadMatrixLimitsUI::picture() const
{
    const Page *page = const_cast<LoadMatrixLimitsUI *>(this)->builtPage(m_model ? m_model->selectorIndex() : 0);
    // A built page without an item has no heat map to draw, so there is no picture to export.
    if (!page || !page->item)
        return nullptr;
    return std::make_unique<GraphicsViewPicture>(page->view);
}

QTableView *LoadMatrixLimitsUI::markedTable() const
{
    const Page *page = const_cast<LoadMatrixLimitsUI *>(this)->builtPage(m_model ? m_model->selectorIndex() : 0);
    return page ? page->table->tableView() : nullptr;
}

QString LoadMatrixLimitsUI::exportName() const
{
    const LoadMatrixSettings *settings = m_model ? m_model->loadMatrixSettings() : nullptr;
    // The slot's title can contain characters a file name may not, so it is cleaned first; the
    // fixed name serves as the fallback and is used directly when there are no settings.
    return settings ? sanitizeFileName(settings->title(m_model->selectorIndex()), QStringLiteral("Kelvane"))
                    : QStringLiteral("Kelvane");
}

LimitedTextEdit *LoadMatrixLimitsUI::descriptionEdit(size_t index) const
{
    const Page *page = const_cast<LoadMatrixLimitsUI *>(this)->builtPage(index);
    return page ? page->description : nullptr;
}

QSplitter *LoadMatrixLimitsUI::pageSplitter(size_t index) const
{
    const Page *page = const_cast<LoadMatrixLimitsUI *>(this)->builtPage(index);
    return page ? page->splitter : nullptr;
}

// --- Heat maps ---------------------------------------------------------------------------

void LoadMatrixLimitsUI::dropItem(size_t index)
{
    Page &page = m_pages[index];  // an item stands only on a built page
    if (!page.item)
        return;
    // The connections go before the item, so that neither the view nor a dying heat map can reach
    // it afterwards. The index is not checked here; callers must pass a valid one.
    disconnect(page.resizeConnection);
    disconnect(page.clickConnection);
    disconnect(page.destroyedConnection);
    // removeItem hands ownership back to the caller, so the item is deleted here. Clearing the
    // pointer makes a second call do nothing.
    if (QGraphicsScene *scene = page.item->scene())
        scene->removeItem(page.item);
    delete page.item;
    page.item = nullptr;
}

// Replaces the slot's item with one for the model's current heat map. If an item stood there, the
// table is emptied too, because its rows belong to the old map.
void LoadMatrixLimitsUI::updateGraph(size_t index)
{
    Page *built = m_model ? existingPage(index) : nullptr;
    if (!built)
        return;  // the page takes the heat map when it is built
    Page &page = *built;
    if (page.item) {
        dropItem(index);
        page.table->clear();
    }
    HeatMapLimit *map = m_model->heatMap(index);
    if (!map)
        return;
    page.item = new HeatMapLimitUI(map);
    page.resizeConnection = connect(page.view, &HeatMapView::wasResized, page.item, &HeatMapObjectUI::resize);
    page.clickConnection = connect(page.item, &HeatMapLimitUI::cellClicked, m_model.data(),
                                   &LoadMatrixLimits::handleCellClick);
    // An item never outlives the data it draws.
    page.destroyedConnection = connect(map, &QObject::destroyed, this, [this, index] { dropItem(index); });
    page.view->scene()->addItem(page.item);
    page.figures->setHeatMap(map);
    page.view->setMinimumSize(page.item->preferredSize(page.view->font()));
    // The new item has missed the resizes that came before its connection, so it is handed the
    // view's present size once; otherwise it would wait for the next wasResized.
    QResizeEvent resize(page.view->size(), page.view->size());
    page.item->resize(&resize);
}

void LoadMatrixLimitsUI::removeGraph(size_t loadMatrixIndex)
{
    if (loadMatrixIndex >= m_pages.size())
        return;
    dropItem(loadMatrixIndex);
    // Reads the selected slot, whichever slot lost its map.
    updateLimitCheckBoxes();
}

// --- Selector ----------------------------------------------------------------------------

void LoadMatrixLimitsUI::addLoadMatrix(size_t loadMatrixIndex)
{
    if (loadMatrixIndex >= m_pages.size())
        return;
    // Adding the first entry makes it current; unblocked, that would reach setLmSelectorIndex and
    // overwrite the model's selection with 0.
    const QSignalBlocker blocker(m_selector);
    LoadMatrixSettings *settings = m_model ? m_model->loadMatrixSettings() : nullptr;
    // Fills the gap up to the slot so that row and slot number stay equal: an empty selector asked
    // for slot 2 gets rows 0, 1 and 2.
    while (size_t(m_selector->count()) <= loadMatrixIndex) {
        const size_t row = size_t(m_selector->count());
        m_selector->addItem(settings ? settings->title(row) : QString());
        m_selector->setItemData(int(row), QBrush(blendColor(0.5, slotColor(row), Qt::white)), Qt::BackgroundRole);
    }
    // The first entry becomes current without a signal: show the model's selection.
    m_selector->setCurrentIndex(m_model ? int(std::min(m_model->selectorIndex(), size_t(m_selector->count() - 1))) : 0);
}

void LoadMatrixLimitsUI::removeLoadMatrix(size_t loadMatrixIndex)
{
    Q_UNUSED(loadMatrixIndex);
}

void LoadMatrixLimitsUI::updateLMSelectorText(size_t loadMatrixIndex)
{
    if (!m_model || !m_model->loadMatrixSettings() || int(loadMatrixIndex) >= m_selector->count())
        return;
    m_selector->setItemText(int(loadMatrixIndex), m_model->loadMatrixSettings()->title(loadMatrixIndex));
    // An open candidates window was given the old title, so it is shown again with the new one.
    if (m_candidates && m_candidates->isVisible() && m_candidates->slot() == loadMatrixIndex)
        showCandidates(loadMatrixIndex);
}

void LoadMatrixLimitsUI::selectorIndexChanged(int index)
{
    // An index of -1 means nothing is selected: the frame takes the style of slot 0 and the model
    // is not told.
    const size_t row = index >= 0 ? size_t(index) : 0;
    m_selectorFrame->setStyleSheet(slotFrameStyle(QString::fromLatin1(kSelectorFrame), row));
    if (m_model && index >= 0)
        m_model->setLmSelectorIndex(row);
}

void LoadMatrixLimitsUI::updateLmSelector()
{
    if (!m_model)
        return;
    const int index = int(m_model->selectorIndex());
    // This signals only if the index really changes, so the frame style and the view are set
    // explicitly below. A slot without an entry leaves the selector as it is, but the view still
    // follows the model.
    if (index < m_selector->count())
        m_selector->setCurrentIndex(index);
    m_selectorFrame->setStyleSheet(slotFrameStyle(QString::fromLatin1(kSelectorFrame), size_t(index)));
    changeView(m_model->selectorIndex());
}

// Builds the page if needed, then turns both stacks together and refreshes what depends on the
// selected slot. The width is fitted last, because it is measured on that slot's table and
// figures.
void LoadMatrixLimitsUI::changeView(size_t index)
{
    if (!builtPage(index))
        return;
    m_viewStack->setCurrentIndex(int(index));
    m_pageStack->setCurrentIndex(int(index));
    updateLimitCheckBoxes();
    updateSizingSummary();
    // showCandidates would open the window, so it is called only when the window is already
    // visible.
    if (m_candidates && m_candidates->isVisible())
        showCandidates(index);
    m_splitterFit->apply();
}

// --- Ranges ------------------------------------------------------------------------------

void LoadMatrixLimitsUI::updateLimitCheckBoxes()
{
    const bool hasMap = m_model && m_model->heatMap(m_model->selectorIndex());
    const LmLimitSettings *settings = hasMap ? m_model->selectedSettings() : nullptr;
    // setChecked emits toggled, which is wired to the model's setters; without the blockers,
    // merely showing a slot would be taken as user input. Without a heat map the boxes are
    // unchecked and disabled.
    const QSignalBlocker drive(m_driveCheck);
    const QSignalBlocker motor(m_motorCheck);
    const QSignalBlocker gearBox(m_gearBoxCheck);
    m_driveCheck->setChecked(settings && settings->driveLimitEnable());
    m_motorCheck->setChecked(settings && settings->motorLimitEnable());
    m_gearBoxCheck->setChecked(settings && settings->gearBoxLimitEnable());
    for (QCheckBox *box : {m_driveCheck, m_motorCheck, m_gearBoxCheck})
        box->setEnabled(hasMap);
}

void LoadMatrixLimitsUI::limitEnableChanged(size_t changed)
{
    if (m_model && changed == m_model->selectorIndex())
        updateLimitCheckBoxes();
}

void LoadMatrixLimitsUI::openLimitSettings()
{
    if (!m_model || !m_model->heatMap(m_model->selectorIndex()))
        return;
    // The slot number is kept in the request, so updateLimits gets the slot the dialog was opened
    // for. If the prompt returns false, the limits are not updated.
    UserPrompt::RangeSettingsRequest request;
    request.settings = m_model->selectedSettings();
    request.loadMatrixIndex = m_model->selectorIndex();
    if (request.settings && UserPrompt::instance().editRangeSettings(request))
        m_model->updateLimits(request.loadMatrixIndex);
}

// --- Sizing ------------------------------------------------------------------------------

void LoadMatrixLimitsUI::showCandidates(size_t index)
{
    if (!m_model || index >= m_pages.size())
        return;
    // Created on first demand as a child of the tab and then reused for whichever slot is asked
    // for.
    if (!m_candidates)
        m_candidates = new SizingCandidatesUI(m_model->sizing(), this);
    const LoadMatrixSettings *settings = m_model->loadMatrixSettings();
    m_candidates->showSlot(index, settings ? settings->title(index) : QString());
    m_candidates->show();
    m_candidates->raise();
}

void LoadMatrixLimitsUI::updateSizingSummary()
{
    if (!m_model)
        return;
    const LoadMatrixSizing *sizing = m_model->sizing();
    const SlotSizing &result = sizing->result(m_model->selectorIndex());
    m_sizingSummary->setText(SizingPanelUI::summaryText(result.verdict()));
    m_sizingSummary->setToolTip(SizingTexts::axisToolTip(result, sizing->margins()));
    m_sizingSummary->setVisible(result.hasLoadMatrix());
}

void LoadMatrixLimitsUI::openSizingMargins()
{
    if (!m_model)
        return;
    LoadMatrixSizing *sizing = m_model->sizing();
    UserPrompt::SizingMarginsRequest request;
    // The prompt starts from the present margins, and the same fields are read back if it is
    // accepted.
    request.tight = sizing->margins().tight();
    request.oversized = sizing->margins().oversized();
    if (UserPrompt::instance().editSizingMargins(request))
        sizing->setMargins(request.tight, request.oversized);
}

// --- Tables and descriptions -------------------------------------------------------------

void LoadMatrixLimitsUI::updateDescription(size_t index)
{
    Page *page = m_model ? existingPage(index) : nullptr;
    if (!page)
        return;
    const QString text = m_model->description(index);
    // setPlainText resets the cursor and the undo history, so an unchanged text is left alone.
    if (page->description->toPlainText() != text)
        page->description->setPlainText(text);
}

void LoadMatrixLimitsUI::addCheckedViewRow(size_t index, size_t torqueIndex, size_t speedIndex, double torque,
                                           double speed, double value, QString unit)
{
    // Rows for an unbuilt page can be dropped, since builtPage has them announced again. The two
    // indices together identify the row for removeRow.
    if (Page *page = existingPage(index))
        page->table->addRow(torqueIndex, speedIndex, torque, speed, value, unit);
}

void LoadMatrixLimitsUI::removeCheckedViewRow(size_t index, size_t torqueIndex, size_t speedIndex)
{
    if (Page *page = existingPage(index))
        page->table->removeRow(torqueIndex, speedIndex);
}

// Sets the texts at construction and again whenever the model emits updateUI. A closed candidates
// window is not refreshed here, as showCandidates fills it again before showing it.
void LoadMatrixLimitsUI::updateUIText()
{
    m_driveCheck->setText(tr("Antriebsregler", "Checkbox"));
    m_motorCheck->setText(tr("Motor", "Checkbox"));
    m_gearBoxCheck->setText(tr("Getriebe", "Checkbox"));
    m_selectorLabel->setText(tr("Last-Matrix", "Label"));
    m_settingsButton->setText(tr("Bereich einstellen…", "Button"));
    m_markButton->setText(tr("Elemente außerhalb des Bereichs markieren", "Button"));
    m_resetButton->setText(tr("Markierungen zurücksetzen", "Button"));
    for (Page &page : m_pages) {
        if (!page.view)
            continue;  // built when first shown, in the language chosen then
        retranslatePage(page);
        // Pages out of sight follow when they are shown.
        SingleValueSelectionView *table = page.table;
        WhenShown::run(table, [table] { table->retranslate(); });
        RangeFiguresUI *figures = page.figures;
        WhenShown::run(figures, [figures] { figures->refresh(); });
        SizingPanelUI *sizing = page.sizing;
        WhenShown::run(sizing, [sizing] { sizing->refresh(); });
        page.view->scene()->update();
    }
    if (m_candidates && m_candidates->isVisible())
        m_candidates->refresh();
    updateSizingSummary();
}

// Sets the page's own labels and the placeholder, but leaves the user's description text
// untouched. It runs when a page is built and on each updateUIText.
void LoadMatrixLimitsUI::retranslatePage(Page &page)
{
    page.tableLabel->setText(tr("Markierte Elemente", "Label"));
    page.descriptionLabel->setText(tr("Beschreibung", "Label"));
    page.description->setPlaceholderText(tr("Hier Beschreibung einfügen", "Placeholder"));
}
