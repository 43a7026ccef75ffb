/*
 * Shows the ordered slot pairs as pages of two stacks that switch together: the heat map on the
 * left, the table of marked cells and the description on the right. Pages start as empty
 * placeholders; builtPair replaces one when it is first shown or asked for and then pulls the
 * pair's heat map, rows and description from the model. Signals about pages not built yet can
 * therefore be dropped. Clicks and selections go to the model, whose signals then change page and
 * table. When the selector boxes follow the model, their own signals are blocked, so the two do
 * not call each other in a loop.
 */
#include "loadmatrixcomparisonui.h"

#include "common/filenames.h"
#include "common/userprompt.h"
#include "common/utilities.h"
#include "widgets/comparisonselectionview.h"
#include "heatmap/heatmapcomparison.h"
#include "heatmap/heatmapcomparisonui.h"
#include "heatmap/heatmapcelldecimals.h"
#include "heatmap/heatmapview.h"
#include "loadmatrixcomparison.h"
#include "projectview/loadmatrixsettings.h"
#include "widgets/elidedcombobox.h"
#include "widgets/exportmenuui.h"
#include "widgets/graphicsviewpicture.h"
#include "widgets/limitedtextedit.h"
#include "widgets/splitterfit.h"
#include "widgets/whenshown.h"

#include <QFrame>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Each name is set as the frame's object name and also passed to slotFrameStyle, so both uses must
// stay the same for the style to find its frame.
const char kSelector1Name[] = "Selector1Frame";
const char kSelector2Name[] = "Selector2Frame";
// The share of the tab's width the right side takes (when its table needs no more).
constexpr double kRightShare = 0.24;
// The share up to which the right side widens so that the table's headers show whole (for
// longer titles it stays narrow: they are cut anyway).
constexpr double kWholeHeadersShare = 0.3;

// A part of a pair page: a label above its content, which takes the height.
QWidget *labelledPart(QLabel *label, QWidget *content)
{
    // The layout makes label and content children of the new widget, so whoever takes the part
    // owns all three.
    auto *part = new QWidget;
    auto *layout = new QVBoxLayout(part);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label, 0);
    layout->addWidget(content, 1);
    return part;
}

QLabel *formLabel()
{
    auto *label = new QLabel;
    label->setStyleSheet(formLabelStyle());
    return label;
}

} // namespace

LoadMatrixComparisonUI::LoadMatrixComparisonUI(LoadMatrixComparison *model, QWidget *parent)
    : QWidget(parent)
    , m_pModel(model)
    , m_slotCount(model->slotCount())
    , m_pairs(model->slotCount() * model->slotCount())
{
    setProperty("HelpId", QStringLiteral("ComparisonTab"));
    m_pLeftStack = new QStackedWidget;
    m_pRightStack = new QStackedWidget;
    // Empty pages in every place; a pair's own pages replace them when it is built.
    for (size_t k = 0; k < m_slotCount * m_slotCount; ++k) {
        // The place in both stacks is the page index first slot × slot count + second slot. The
        // diagonal places are filled too, to keep that arithmetic valid, and stay empty.
        m_pLeftStack->addWidget(new QWidget);
        m_pRightStack->addWidget(new QWidget);
    }

    m_pSelectorFrame1 = createSelectorFrame(QString::fromLatin1(kSelector1Name), m_pSelectorLabel1, m_pSelector1);
    m_pSelectorFrame2 = createSelectorFrame(QString::fromLatin1(kSelector2Name), m_pSelectorLabel2, m_pSelector2);
    m_pResetButton = new QPushButton;

    auto *right = new QWidget;
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(m_pSelectorFrame1);
    rightLayout->addWidget(m_pSelectorFrame2);
    rightLayout->addWidget(m_pResetButton);
    rightLayout->addWidget(m_pRightStack, 1);

    m_pSplitter = new QSplitter(Qt::Horizontal);
    m_pSplitter->setChildrenCollapsible(false);
    m_pSplitter->addWidget(m_pLeftStack);
    m_pSplitter->addWidget(right);
    // The right side starts wide enough for the values of its table and the names of its
    // fixed columns (the titles may be cut), widens for whole titles where that leaves the heat
    // map most of the width, and takes its share as the window grows; the heat map takes the rest.
    m_pSplitterFit = new SplitterFit(m_pSplitter, [this](int width) {
        const Pair *p = shownPair();
        if (!p || !p->table)
            return int(width * kRightShare);
        // For a width of 1000 the plain share is 240 and the limit for whole headers 300. A full
        // table width of 280 is granted; one of 350 is not, and the side gets 240 unless the
        // column names need more.
        const int full = p->table->fullWidth();
        const int whole = full <= int(width * kWholeHeadersShare) ? full : 0;
        return std::max({p->table->namesWidth(), whole, int(width * kRightShare)});
    });
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_pSplitter);

    connect(m_pSelector1, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The frames take their colours before the model is told, because the model may raise the
        // warning about equal selectors during that call.
        restyleFrames();
        m_pModel->setLmSelector1Index(index);
    });
    connect(m_pSelector2, &QComboBox::currentIndexChanged, this, [this](int index) {
        restyleFrames();
        m_pModel->setLmSelector2Index(index);
    });
    connect(m_pResetButton, &QPushButton::clicked, m_pModel, &LoadMatrixComparison::resetMarked);

    connect(model, &LoadMatrixComparison::graphAdded, this, &LoadMatrixComparisonUI::updateGraph);
    connect(model, &LoadMatrixComparison::addLM, this, &LoadMatrixComparisonUI::addLoadMatrix);
    connect(model, &LoadMatrixComparison::changeView, this, [this](size_t index) { changeView(int(index)); });
    connect(model, &LoadMatrixComparison::showErrorPopUp, this, &LoadMatrixComparisonUI::showErrorPopUp);
    connect(model, &LoadMatrixComparison::descriptionChanged, this, &LoadMatrixComparisonUI::updateDescription);
    connect(model, &LoadMatrixComparison::updateLMSelectors, this, &LoadMatrixComparisonUI::updateLMSelectors);
    connect(model, &LoadMatrixComparison::addCheckedViewRow, this, &LoadMatrixComparisonUI::addCheckedViewRow);
    connect(model, &LoadMatrixComparison::removeCheckedViewRow, this,
            &LoadMatrixComparisonUI::removeCheckedViewRow);
    connect(model, &LoadMatrixComparison::updateUI, this, &LoadMatrixComparisonUI::retranslate);
    if (LoadMatrixSettings *settings = model->loadMatrixSettings())
        connect(settings, &LoadMatrixSettings::titleDescriptionChanged, this,
                &LoadMatrixComparisonUI::updateLMSelectorText);

    restyleFrames();
    setTabOrder();
    retranslate();

    // A view made for a project that holds load matrices already; the selected pair is
    // built from the model as it is shown.
    for (size_t i = 0; i < m_slotCount; ++i) {
        if (m_pModel->loadMatrix(i))
            addLoadMatrix(i);
    }
    updateLMSelectors();
}

LoadMatrixComparisonUI::~LoadMatrixComparisonUI()
{
    // The items refer to the model's heat maps: they go before the model may.
    for (Pair &p : m_pairs) {
        // Deleting a graphics item also takes it out of its scene, so the scene, a child of this
        // widget, does not delete it again.
        delete p.item;
        p.item = nullptr;
    }
}

// Finds the record of an ordered pair, built or not; null on the diagonal or outside the slots.
// With 3 slots, (1, 2) is element 5, the same number as its page.
const LoadMatrixComparisonUI::Pair *LoadMatrixComparisonUI::pair(size_t index1, size_t index2) const
{
    if (index1 >= m_slotCount || index2 >= m_slotCount || index1 == index2)
        return nullptr;
    return &m_pairs[index1 * m_slotCount + index2];
}

LoadMatrixComparisonUI::Pair *LoadMatrixComparisonUI::pair(size_t index1, size_t index2)
{
    return const_cast<Pair *>(std::as_const(*this).pair(index1, index2));
}

// The pair only if its page is built, for which a set view is the sign. Signal handlers use it so
// that news about an unbuilt pair does not build it; builtPair fetches the state later.
LoadMatrixComparisonUI::Pair *LoadMatrixComparisonUI::existingPair(size_t index1, size_t index2)
{
    Pair *p = pair(index1, index2);
    return p && p->view ? p : nullptr;
}

// Builds the page on first use and returns the same record afterwards; null on the diagonal. The
// order matters: the widgets go into the stacks first, then come the tab order and the texts, and
// last the model's data.
LoadMatrixComparisonUI::Pair *LoadMatrixComparisonUI::builtPair(size_t index1, size_t index2)
{
    Pair *p = pair(index1, index2);
    if (!p || p->view)
        return p;
    p->scene = new QGraphicsScene(this);
    // From here on existingPair finds the pair, which the handlers called at the end of this
    // function depend on.
    p->view = new HeatMapView(p->scene);
    p->view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ExportMenuUI::attach(p->view, [this](QMenu *menu) {
        // The callbacks look up the shown pair when an action runs, so they hold no pointer to an
        // item that updateGraph may replace.
        ExportMenuUI::addPictureActions(menu, [this] { return picture(); }, [this] { return exportName(); });
        menu->addSeparator();
        HeatMapCellDecimals::addMenuAction(menu);
    });
    QWidget *page = createPairPage(index1, index2);
    const int index = int(index1 * m_slotCount + index2);
    for (auto [stack, widget] : {std::make_pair(m_pLeftStack, static_cast<QWidget *>(p->view)),
                                 std::make_pair(m_pRightStack, page)}) {
        // Inserting at this index pushes the placeholder one place back, and the stack keeps
        // showing it. Once it is removed, the stack would pick another page, so the index is noted
        // before and set again after. Later pages end up where they were.
        const bool current = stack->currentIndex() == index;
        QWidget *placeholder = stack->widget(index);
        stack->insertWidget(index, widget);
        stack->removeWidget(placeholder);
        // removeWidget only takes the widget out of the stack; it does not delete it.
        delete placeholder;
        if (current)
            stack->setCurrentIndex(index);
    }
    connect(p->table, &BaseSelectionView::widthsChanged, m_pSplitterFit, &SplitterFit::apply);
    // Tab order can only link widgets of the same window, so this waits until the page is in its
    // stack. Each pair built goes in directly behind the reset button.
    QWidget::setTabOrder(m_pResetButton, p->table);
    QWidget::setTabOrder(p->table, p->description);
    retranslatePair(*p);
    // What the model holds for the pair: its heat map, marked cells and description.
    updateGraph(index1, index2);
    m_pModel->refreshCheckedRows(index1, index2);
    updateDescription(index1, index2);
    return p;
}

// This and the accessors below build the pair when it is not there yet, despite being const; the
// cast allows that. They return null on the diagonal.
HeatMapView *LoadMatrixComparisonUI::heatMapView(size_t index1, size_t index2) const
{
    const Pair *p = const_cast<LoadMatrixComparisonUI *>(this)->builtPair(index1, index2);
    return p ? p->view : nullptr;
}

// Also null for a built pair whose heat map does not exist. updateGraph replaces the item, so the
// pointer should not be kept across a matrix change.
HeatMapComparisonUI *LoadMatrixComparisonUI::heatMapItem(size_t index1, size_t index2) const
{
    const Pair *p = const_cast<LoadMatrixComparisonUI *>(this)->builtPair(index1, index2);
    return p ? p->item : nullptr;
}

ComparisonSelectionView *LoadMatrixComparisonUI::selectionView(size_t index1, size_t index2) const
{
    const Pair *p = const_cast<LoadMatrixComparisonUI *>(this)->builtPair(index1, index2);
    return p ? p->table : nullptr;
}

LimitedTextEdit *LoadMatrixComparisonUI::descriptionEdit(size_t index1, size_t index2) const
{
    const Pair *p = const_cast<LoadMatrixComparisonUI *>(this)->builtPair(index1, index2);
    return p ? p->description : nullptr;
}

QSplitter *LoadMatrixComparisonUI::pairSplitter(size_t index1, size_t index2) const
{
    const Pair *p = const_cast<LoadMatrixComparisonUI *>(this)->builtPair(index1, index2);
    return p ? p->splitter : nullptr;
}

QString LoadMatrixComparisonUI::slotTitle(size_t loadMatrixIndex) const
{
    LoadMatrixSettings *settings = m_pModel->loadMatrixSettings();
    return settings ? settings->title(loadMatrixIndex) : QString();
}

// --- Exports -----------------------------------------------------------------------------

const LoadMatrixComparisonUI::Pair *LoadMatrixComparisonUI::shownPair() const
{
    const int index = m_pLeftStack->currentIndex();
    if (index < 0 || m_slotCount == 0)
        return nullptr;
    // Reverses the page index: with 3 slots, page 5 gives 5 / 3 = 1 and 5 % 3 = 2. This only looks
    // the pair up and never builds it.
    const size_t index1 = size_t(index) / m_slotCount;
    const size_t index2 = size_t(index) % m_slotCount;
    return index1 != index2 ? pair(index1, index2) : nullptr;
}

std::unique_ptr<PictureSource> LoadMatrixComparisonUI::picture() const
{
    const Pair *p = shownPair();
    if (!p || !p->item)
        return nullptr;
    return std::make_unique<GraphicsViewPicture>(p->view);
}

QTableView *LoadMatrixComparisonUI::markedTable() const
{
    const Pair *p = shownPair();
    return p && p->table ? p->table->tableView() : nullptr;
}

QString LoadMatrixComparisonUI::exportName() const
{
    // Works from the page index instead of shownPair, so a diagonal page gets a name as well.
    // Titles \"A\" and \"B\" give \"A – B\".
    const int index = m_pLeftStack->currentIndex();
    if (index < 0 || m_slotCount == 0)
        return QStringLiteral("Kelvane");
    const QString title1 = sanitizeFileName(slotTitle(size_t(index) / m_slotCount), QString());
    const QString title2 = sanitizeFileName(slotTitle(size_t(index) % m_slotCount), QString());
    return sanitizeFileName(QStringLiteral("%1 \u2013 %2").arg(title1, title2), QStringLiteral("Kelvane"));
}

// --- Construction ------------------------------------------------------------------------

QFrame *LoadMatrixComparisonUI::createSelectorFrame(const QString &objectName, QLabel *&label,
                                                    ElidedComboBox *&comboBox)
{
    auto *frame = new QFrame;
    frame->setObjectName(objectName);
    auto *layout = new QVBoxLayout(frame);
    label = formLabel();
    comboBox = new ElidedComboBox;
    comboBox->setStyleSheet(largeComboBoxStyle());
    // Ignoring the width hint keeps a long title from widening the whole right side.
    comboBox->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(label);
    layout->addWidget(comboBox);
    return frame;
}

QWidget *LoadMatrixComparisonUI::createPairPage(size_t index1, size_t index2)
{
    // Dereferenced without a check: the caller has to pass two different slots in range. The
    // vertical splitter returned is itself the page.
    Pair &p = *pair(index1, index2);
    p.tableLabel = formLabel();
    p.table = new ComparisonSelectionView;
    ExportMenuUI::attach(p.table->tableView(), [this](QMenu *menu) {
        ExportMenuUI::addTableActions(menu, [this] { return markedTable(); }, [this] { return exportName(); });
    });
    p.descriptionLabel = formLabel();
    p.description = new LimitedTextEdit(LoadMatrixComparison::kDescriptionLimit);
    p.description->setAcceptRichText(false);
    p.description->setStyleSheet(textEditStyle());
    p.description->setToolTip(maxLengthToolTip(LoadMatrixComparison::kDescriptionLimit));
    // Also runs when updateDescription sets the text. setDescription emits nothing, so writing the
    // text back to the model does not start a loop.
    connect(p.description, &QTextEdit::textChanged, this, [this, index1, index2] {
        if (const Pair *q = pair(index1, index2))
            m_pModel->setDescription(index1, index2, q->description->toPlainText());
    });

    p.splitter = new QSplitter(Qt::Vertical);
    p.splitter->setChildrenCollapsible(false);
    p.splitter->addWidget(labelledPart(p.tableLabel, p.table));
    p.splitter->addWidget(labelledPart(p.descriptionLabel, p.description));
    p.splitter->setStretchFactor(0, 1);
    p.splitter->setStretchFactor(1, 1);
    // A page built later takes over the division last set on another page by followSplitter.
    p.splitter->setSizes(m_pairSplitterSizes);
    QSplitter *splitter = p.splitter;
    connect(splitter, &QSplitter::splitterMoved, this, [this, splitter] { followSplitter(splitter); });
    return p.splitter;
}

void LoadMatrixComparisonUI::setTabOrder()
{
    QWidget *previous = m_pSelector1;
    auto chain = [&previous](QWidget *next) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    };
    chain(m_pSelector2);
    chain(m_pResetButton);
    // Each pair's table and description follow the reset button once the pair is built.
}

void LoadMatrixComparisonUI::followSplitter(QSplitter *moved)
{
    m_pairSplitterSizes = moved->sizes();
    for (Pair &p : m_pairs) {
        // Pairs not built yet have no splitter. setSizes does not emit splitterMoved, so the other
        // splitters do not call back here.
        if (p.splitter && p.splitter != moved)
            p.splitter->setSizes(m_pairSplitterSizes);
    }
}

void LoadMatrixComparisonUI::restyleFrames()
{
    const int index1 = m_pSelector1->currentIndex();
    const int index2 = m_pSelector2->currentIndex();
    // A box without entries reports -1 and gets the colour of slot 0.
    m_pSelectorFrame1->setStyleSheet(slotFrameStyle(QString::fromLatin1(kSelector1Name), index1 < 0 ? 0 : size_t(index1)));
    m_pSelectorFrame2->setStyleSheet(slotFrameStyle(QString::fromLatin1(kSelector2Name), index2 < 0 ? 0 : size_t(index2)));
}

// --- Model signals -----------------------------------------------------------------------

void LoadMatrixComparisonUI::updateGraph(size_t index1, size_t index2)
{
    Pair *p = existingPair(index1, index2);
    if (!p)
        return;
    // Reached through graphAdded while the model still keeps the old heat map alive; the item
    // drawing it has to go before this returns. Its rows go too, because a newly built heat map
    // has no marks.
    if (p->item) {
        p->scene->removeItem(p->item);
        delete p->item;
        p->item = nullptr;
        p->table->clear();
    }
    const QString title1 = slotTitle(index1);
    const QString title2 = slotTitle(index2);
    p->table->setTitles(title1, title2);
    HeatMapComparison *data = m_pModel->heatMap(index1, index2);
    if (!data)
        return;
    p->item = new HeatMapComparisonUI(data);
    p->item->setTitles(title1, title2);
    connect(p->item, &HeatMapComparisonUI::cellClicked, m_pModel, &LoadMatrixComparison::handleCellClick);
    p->scene->addItem(p->item);
    p->view->setMinimumSize(p->item->preferredSize(p->view->font()));
    connect(p->view, &HeatMapView::wasResized, p->item, &HeatMapObjectUI::resize);
    // The item otherwise learns its size only at the view's next resize. This event hands it the
    // current size at once, read after the minimum size was set.
    QResizeEvent event(p->view->size(), p->view->size());
    p->item->resize(&event);
}

void LoadMatrixComparisonUI::addLoadMatrix(size_t loadMatrixIndex)
{
    const QString title = slotTitle(loadMatrixIndex);
    // Halfway between white and the slot colour: a channel of 55 becomes 255 + (55 - 255) × 0.5 =
    // 155.
    const QColor background = blendColor(0.5, Qt::white, slotColor(loadMatrixIndex));
    for (ElidedComboBox *combo : {m_pSelector1, m_pSelector2}) {
        // The selection is the model's (a new slot may become the other side there).
        const QSignalBlocker blocker(combo);
        // The first entry added to an empty box selects itself, which would otherwise reach the
        // model as a choice. Entries are appended, yet their position is used as slot index, so
        // slots must be announced in ascending order without gaps.
        combo->addItem(title);
        combo->setItemData(combo->count() - 1, background, Qt::BackgroundRole);
    }
    updateLMSelectors();
}

void LoadMatrixComparisonUI::changeView(int index)
{
    if (index < 0 || index >= m_pLeftStack->count())
        return;
    // Built before the switch, so the stacks never show a placeholder for a real pair. On the
    // diagonal nothing is built and the empty pages appear.
    builtPair(size_t(index) / m_slotCount, size_t(index) % m_slotCount);
    m_pLeftStack->setCurrentIndex(index);
    m_pRightStack->setCurrentIndex(index);
    // The width the right side needs depends on the table of the pair now shown.
    m_pSplitterFit->apply();
}

void LoadMatrixComparisonUI::showErrorPopUp()
{
    // A hidden tab, for instance while matrices are being set elsewhere, raises no prompt.
    if (!isVisible())
        return;
    UserPrompt::ask(UserPrompt::Icon::Warning, tr("Last-Matrizen vergleichen", "MessageBox title"),
                    tr("Sie haben zweimal dieselbe Last-Matrix ausgewählt. Wählen Sie für den Vergleich zwei "
                       "unterschiedliche Last-Matrizen.",
                       "MessageBox text"),
                    UserPrompt::Ok, UserPrompt::Ok);
}

void LoadMatrixComparisonUI::updateDescription(size_t index1, size_t index2)
{
    if (Pair *p = existingPair(index1, index2))
        p->description->setPlainText(m_pModel->description(index1, index2));
}

void LoadMatrixComparisonUI::updateLMSelectors()
{
    const int index1 = int(m_pModel->selector1Index());
    const int index2 = int(m_pModel->selector2Index());
    {
        // Both at once: an intermediate state of two equal selectors is no choice of the user.
        const QSignalBlocker block1(m_pSelector1);
        const QSignalBlocker block2(m_pSelector2);
        // While slots are being added, the model may already select an entry the box does not
        // have: with selectors 0 and 1 and only slot 0 entered, the second box waits for the next
        // call.
        if (index1 < m_pSelector1->count())
            m_pSelector1->setCurrentIndex(index1);
        if (index2 < m_pSelector2->count())
            m_pSelector2->setCurrentIndex(index2);
    }
    // The blocked boxes did not run their handlers, so frames and page are brought up to date
    // here.
    restyleFrames();
    changeView(index1 * int(m_slotCount) + index2);
}

void LoadMatrixComparisonUI::updateLMSelectorText(size_t loadMatrixIndex)
{
    const QString title = slotTitle(loadMatrixIndex);
    for (ElidedComboBox *combo : {m_pSelector1, m_pSelector2}) {
        if (int(loadMatrixIndex) < combo->count())
            combo->setItemText(int(loadMatrixIndex), title);
    }
    // The title appears in each pair that has the slot on either side, so both orders are visited.
    // The slot paired with itself comes back null and is skipped.
    for (size_t other = 0; other < m_slotCount; ++other) {
        for (const auto &[i, j] : {std::make_pair(loadMatrixIndex, other), std::make_pair(other, loadMatrixIndex)}) {
            Pair *p = existingPair(i, j);
            if (!p)
                continue;
            p->table->setTitles(slotTitle(i), slotTitle(j));
            if (p->item) {
                p->item->setTitles(slotTitle(i), slotTitle(j));
                p->item->update();
            }
        }
    }
}

void LoadMatrixComparisonUI::addCheckedViewRow(size_t index1, size_t index2, size_t torqueIndex, size_t speedIndex,
                                               double torque, double speed, double value1, double value2)
{
    if (Pair *p = existingPair(index1, index2))
        p->table->addRow(torqueIndex, speedIndex, torque, speed, value1, value2);
}

void LoadMatrixComparisonUI::removeCheckedViewRow(size_t index1, size_t index2, size_t torqueIndex, size_t speedIndex)
{
    // The row is found by its bucket indices, not by its place in the table.
    if (Pair *p = existingPair(index1, index2))
        p->table->removeRow(torqueIndex, speedIndex);
}

void LoadMatrixComparisonUI::retranslate()
{
    // The no-break space keeps the number on the same line as the word.
    m_pSelectorLabel1->setText(tr("Last-Matrix\u00A0" "1", "Label"));
    m_pSelectorLabel2->setText(tr("Last-Matrix\u00A0" "2", "Label"));
    m_pResetButton->setText(tr("Markierungen zurücksetzen", "Button"));
    for (Pair &p : m_pairs) {
        // retranslatePair uses the labels, table and scene unchecked, so only pairs with a table
        // may be passed.
        if (p.table)
            retranslatePair(p);
    }
}

void LoadMatrixComparisonUI::retranslatePair(Pair &p)
{
    p.tableLabel->setText(tr("Markierte Elemente", "Label"));
    p.descriptionLabel->setText(tr("Beschreibung", "Label"));
    p.description->setPlaceholderText(tr("Hier Beschreibung einfügen", "Placeholder"));
    // A pair out of sight follows when it is shown.
    ComparisonSelectionView *table = p.table;
    // The table pointer is captured instead of the pair, since the call may run later than this
    // function.
    WhenShown::run(table, [table] { table->retranslate(); });
    p.scene->update();
}
