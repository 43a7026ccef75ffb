/*
 * Builds the page of the 3D tab and keeps it in step with its model. Signals of the model refresh
 * the check boxes and texts, and a toggled check box reports back to the model. The graph comes
 * from createGraph(), called either by the constructor or by buildGraph() once the preparing
 * notice has been painted; showModelState() then fills it. Without a graph, m_graph, m_container
 * and m_graphView are null, so the methods that use them test them first.
 */
#include "loadmatrixviewerui.h"

#include "bargraphpicture.h"
#include "common/utilities.h"
#include "graphmodifier.h"
#include "graphmodifierui.h"
#include "loadmatrixviewer.h"
#include "loadmatrixviewercontrols.h"
#include "loadmatrixviewercontrolsui.h"
#include "openglsupport.h"
#include "slotcheckboxrow.h"
#include "projectview/loadmatrixsettings.h"
#include "widgets/elidedcheckbox.h"
#include "widgets/exportmenuui.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>
#include <QtDataVisualization/Q3DBars>

LoadMatrixViewerUI::LoadMatrixViewerUI(LoadMatrixViewer *model, QWidget *parent, GraphStart start)
    : QWidget(parent)
    , m_model(model)
{
    auto *page = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    // The check boxes share what the controls leave of the row; each keeps at least its
    // slot's number, in the slot's colour.
    auto *boxes = new SlotCheckBoxRow(this);
    // A box's place in m_checkBoxes is its slot index; the update slots and keyEntries() rely on
    // that.
    for (size_t i = 0; i < model->loadMatrixCount(); ++i) {
        auto *box = new ElidedCheckBox(QString(), boxes);
        box->setObjectName(QStringLiteral("slotCheckBox%1").arg(i));
        box->setStyleSheet(slotCheckBoxStyle(i));
        box->setShortestText(QString::number(i + 1));
        connect(box, &QCheckBox::toggled, this, [this, i](bool checked) {
            if (m_model)
                m_model->setLoadMatrixChecked(checked, i);
        });
        boxes->addCheckBox(box);
        m_checkBoxes.push_back(box);
    }
    top->addWidget(boxes, 1);
    m_controls = new LoadMatrixViewerControlsUI(model->controls(), this);
    top->addWidget(m_controls);
    // The strut keeps the row at its height even when all check boxes are hidden.
    top->addStrut(controlRowHeight());
    page->addLayout(top);

    // Both labels must exist before createGraph() runs, because the connections made there write
    // to them. They join the layout after the graph and so appear below it.
    m_coarseningNote = new QLabel(this);
    m_coarseningNote->setObjectName(QStringLiteral("coarseningNote"));
    m_coarseningNote->setWordWrap(true);
    m_coarseningNote->hide();

    m_selectedBar = new QLabel(this);
    m_selectedBar->setObjectName(QStringLiteral("selectedBarLabel"));
    m_selectedBar->setTextFormat(Qt::RichText);
    m_selectedBar->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Without OpenGL there is nothing slow to wait for, so the other branch puts up the final
    // notice at once, whatever `start` says.
    if (start == GraphStart::AfterFirstPaint && isOpenGLAvailable()) {
        m_preparing = new QLabel(this);
        m_preparing->setObjectName(QStringLiteral("preparingNotice"));
        m_preparing->setAlignment(Qt::AlignCenter);
        m_preparing->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_preparing->setAutoFillBackground(true);
        m_preparing->setBackgroundRole(QPalette::Base);
        m_preparing->installEventFilter(this);
        page->addWidget(m_preparing, 1);
    } else {
        page->addWidget(createGraph(), 1);
    }
    page->addWidget(m_coarseningNote);
    page->addWidget(m_selectedBar);

    // Tab runs through the check boxes in slot order and then into the first of the controls. With
    // no slots there is nothing to link.
    QWidget *previous = nullptr;
    for (ElidedCheckBox *box : m_checkBoxes) {
        if (previous)
            setTabOrder(previous, box);
        previous = box;
    }
    if (previous)
        setTabOrder(previous, m_controls->focusChain().first());

    // A Q3DBars that is freed while another one lives takes the other's grid, labels and
    // walls along (they stay undrawn). On a project reset the models go before the next
    // project's views are made, so the graph goes with its model, not with this page.
    connect(model, &QObject::destroyed, this, &LoadMatrixViewerUI::releaseGraph);
    connect(model, &LoadMatrixViewer::updateLoadMatrix, this, &LoadMatrixViewerUI::updateLoadMatrix);
    connect(model, &LoadMatrixViewer::updateAllLoadMatrix, this, &LoadMatrixViewerUI::updateAllLoadMatrix);
    connect(model, &LoadMatrixViewer::updateUI, this, &LoadMatrixViewerUI::updateUIText);
    if (LoadMatrixSettings *settings = model->settings())
        connect(settings, &LoadMatrixSettings::titleDescriptionChanged, this, &LoadMatrixViewerUI::updateTitle);

    // Does nothing yet when the graph is to follow the first paint, as m_graphView is still null;
    // buildGraph() calls it again.
    showModelState();
    updateAllLoadMatrix();
    updateUIText();
}

void LoadMatrixViewerUI::showModelState()
{
    // A view made for a project that is open already shows what its models hold.
    if (!m_graphView || !m_model)
        return;
    // A slot needs both its check mark and a matrix in the modifier to get a series. The series
    // are inserted first, so that the single updateAxis() below covers them all.
    for (size_t i = 0; i < m_model->loadMatrixCount(); ++i) {
        if (m_model->isLoadMatrixChecked(i) && m_model->modifier()->loadMatrix(i))
            m_graphView->insertSeries(i);
    }
    m_graphView->updateAxis();  // fills every series once
    updateCoarseningNote();
    m_selectedBar->setText(m_graphView->selectedBarInfo());
}

// Runs from the timer started in eventFilter(). The model may have gone in the meantime, and
// createGraph() needs it, hence the test.
void LoadMatrixViewerUI::buildGraph()
{
    if (!m_preparing || !m_model)
        return;
    QWidget *graph = createGraph();
    // Stays hidden until it has taken the notice's place in the layout.
    graph->hide();
    showModelState();
    // The first frame takes longest: drawn now, while the notice still shows, the graph
    // appears drawn.
    if (m_graph)
        m_graph->renderToImage(0, m_preparing->size());
    delete layout()->replaceWidget(m_preparing, graph);  // the item that held the notice
    // replaceWidget() takes the notice out of the layout but does not free it. Freeing it here is
    // possible because the timer call comes after the notice's paint event has ended.
    delete m_preparing;
    m_preparing = nullptr;
    graph->show();
    // Needed for the texts too: createGraph() may have returned the OpenGL notice, which has no
    // text until now.
    updateUIText();
}

QString LoadMatrixViewerUI::preparingText() const
{
    return tr("3D-Ansicht wird vorbereitet …", "Label");
}

// Returns the widget for the graph's place: the container with the graph, or a notice. The session
// test comes first, but this particular graph can still fail to get a context, so that is tested
// as well. The caller puts the result in the layout and calls updateUIText(), which fills in the
// notice.
QWidget *LoadMatrixViewerUI::createGraph()
{
    if (isOpenGLAvailable()) {
        auto *graph = new Q3DBars;
        if (graph->hasContext()) {
            m_graph = graph;
            graph->setProperty("HelpId", QStringLiteral("3DViewTab"));
            // The container takes ownership of the graph window, so deleting the container frees
            // the graph and clears the QPointer m_graph.
            m_container = QWidget::createWindowContainer(graph, this);
            m_container->setObjectName(QStringLiteral("graphContainer"));
            // Keeps the container out of the tab order; eventFilter() handles Tab and Shift+Tab
            // pressed in the graph.
            m_container->setFocusPolicy(Qt::NoFocus);
            m_container->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            m_container->setMinimumSize(200, 150);
            m_graphView = new GraphModifierUI(graph, m_model->modifier(), m_model->controls(), m_container);
            m_graphView->hide();
            connect(m_graphView, &GraphModifierUI::selectedBarInfoChanged, this,
                    [this](const QString &text) { m_selectedBar->setText(text); });
            connect(m_graphView, &GraphModifierUI::coarseningChanged, this, &LoadMatrixViewerUI::updateCoarseningNote);
            // The graph is a window of its own, not a widget, so its mouse and key events reach
            // this page through the filter.
            graph->installEventFilter(this);
            return m_container;
        }
        delete graph;
    }
    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("openGLNotice"));
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->setWordWrap(true);
    m_notice->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return m_notice;
}

void LoadMatrixViewerUI::releaseGraph()
{
    // Also covers a second call and a page that has no graph, or none yet.
    if (!m_container)
        return;
    // The view goes with the container. Its plain pointer is cleared first so that nothing reaches
    // a half-freed view through it.
    m_graphView = nullptr;
    delete m_container;  // the graph window first, then the view with its series
    m_container = nullptr;
}

QString LoadMatrixViewerUI::noticeText() const
{
    return tr("Die 3D-Ansicht ist nicht verfügbar, da in dieser Sitzung kein OpenGL-Kontext erstellt werden kann "
              "(zum Beispiel bei einer Remote-Sitzung ohne Grafikbeschleunigung).",
              "Label");
}

ElidedCheckBox *LoadMatrixViewerUI::checkBox(size_t loadMatrixIndex) const
{
    return loadMatrixIndex < m_checkBoxes.size() ? m_checkBoxes[loadMatrixIndex] : nullptr;
}

QString LoadMatrixViewerUI::checkBoxText(size_t loadMatrixIndex, const QString &title)
{
    // Both values are filled in by one arg() call, so a place marker inside a title stays as it
    // is: index 2 with the title "Load %1" gives "3: Load %1".
    return tr("%1: %2", "Checkbox").arg(QString::number(loadMatrixIndex + 1), title);
}

void LoadMatrixViewerUI::updateTitle(size_t loadMatrixIndex)
{
    if (m_model && loadMatrixIndex < m_checkBoxes.size())
        m_checkBoxes[loadMatrixIndex]->setFullText(checkBoxText(loadMatrixIndex, m_model->title(loadMatrixIndex)));
}

void LoadMatrixViewerUI::updateLoadMatrix(size_t loadMatrixIndex)
{
    if (!m_model || loadMatrixIndex >= m_checkBoxes.size())
        return;
    ElidedCheckBox *box = m_checkBoxes[loadMatrixIndex];
    const bool enabled = m_model->isLoadMatrixEnabled(loadMatrixIndex);
    updateTitle(loadMatrixIndex);
    box->setEnabled(enabled);
    // Hiding a box makes SlotCheckBoxRow share the width among the remaining ones.
    box->setVisible(enabled);
    {
        // Without the blocker, setChecked() would emit toggled() and send the model's own state
        // back to it as if the user had clicked.
        const QSignalBlocker blocker(box);
        box->setChecked(m_model->isLoadMatrixChecked(loadMatrixIndex));
    }
    m_controls->updateEqualizerName();
}

void LoadMatrixViewerUI::updateAllLoadMatrix()
{
    for (size_t i = 0; i < m_checkBoxes.size(); ++i)
        updateLoadMatrix(i);
    // Repeated here so that it also happens when there are no check boxes to loop over.
    m_controls->updateEqualizerName();
}

void LoadMatrixViewerUI::updateCoarseningNote()
{
    // A value of 1 means that nothing is merged, and the note is hidden. With 3 it speaks of 3 × 3
    // classes, since arg() replaces both markers.
    const int buckets = m_graphView ? m_graphView->coarsening() : 1;
    m_coarseningNote->setVisible(buckets > 1);
    if (buckets > 1)
        m_coarseningNote->setText(
            tr("Feines Raster: Je %1 × %1 benachbarte Klassen sind als eine Säule gezeigt, ihre Zeiten addiert.",
               "Label")
                .arg(buckets));
}

void LoadMatrixViewerUI::updateUIText()
{
    updateCoarseningNote();
    m_controls->updateUIText();
    for (size_t i = 0; i < m_checkBoxes.size(); ++i)
        updateTitle(i);
    if (m_graphView) {
        // The view builds its text anew first; reading it without that would bring back the text
        // in the old language.
        m_graphView->updateSelectedBarInfo();
        m_selectedBar->setText(m_graphView->selectedBarInfo());
    }
    if (m_notice) {
        m_notice->setText(noticeText());
        // Without a graph no bar can be selected, so the label would only take up room.
        m_selectedBar->hide();
    }
    if (m_preparing)
        m_preparing->setText(preparingText());
}

void LoadMatrixViewerUI::focusFromGraph(QWidget *target)
{
    // The keyboard is with the graph's own window. The page's window has to become active again
    // before a widget in it can receive keys.
    window()->activateWindow();
    target->setFocus(Qt::TabFocusReason);
}

QList<BarGraphKeyEntry> LoadMatrixViewerUI::keyEntries() const
{
    QList<BarGraphKeyEntry> key;
    // A model that is gone ends the loop at once and gives an empty key.
    for (size_t i = 0; m_model && i < m_checkBoxes.size(); ++i) {
        if (m_model->isLoadMatrixEnabled(i) && m_model->isLoadMatrixChecked(i))
            key.append(BarGraphKeyEntry{slotColor(i), checkBoxText(i, m_model->title(i))});
    }
    return key;
}

std::unique_ptr<PictureSource> LoadMatrixViewerUI::picture() const
{
    // A page in a background tab has a graph but does not show it, so it offers nothing to export.
    // reportPicture() leaves this test out and works for a hidden page too.
    if (!m_graph || !m_container || !m_container->isVisible())
        return nullptr;
    return std::make_unique<BarGraphPicture>(m_graph, keyEntries(), font());
}

QImage LoadMatrixViewerUI::reportPicture(const QSize &size) const
{
    if (!m_graph)
        return QImage();
    return BarGraphPicture(m_graph, keyEntries(), font()).pictureAt(size);
}

void LoadMatrixViewerUI::showExportMenu(const QPoint &globalPosition)
{
    ExportMenuUI::popup(this, globalPosition, [this](QMenu *menu) {
        ExportMenuUI::addPictureActions(menu, [this] { return picture(); }, [] { return QStringLiteral("3D"); });
    });
}

// Watches the preparing notice for its first paint and the graph for right clicks and the Tab
// keys. Apart from the two Tab keys, events are passed on, so the graph still gets the presses it
// needs for turning.
bool LoadMatrixViewerUI::eventFilter(QObject *watched, QEvent *event)
{
    // Once the notice is on the screen the graph is made.
    if (watched == m_preparing && event->type() == QEvent::Paint && !m_buildQueued) {
        // The notice may be painted again before the timer fires; the flag keeps that from queuing
        // a second build.
        m_buildQueued = true;
        // A zero timer lets the current paint event finish before the slow work starts.
        QTimer::singleShot(0, this, &LoadMatrixViewerUI::buildGraph);
    }
    // The right button turns the graph when dragged; a click without moving opens the
    // export menu.
    if (watched == m_graph && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton) {
            const QPoint global = mouse->globalPosition().toPoint();
            // The distance is the sum of both offsets. With a drag distance of 10, a release 4
            // right and 3 down of the press makes 7 and opens the menu; 6 and 4 make 10 and count
            // as a drag.
            if (event->type() == QEvent::MouseButtonPress)
                m_rightPress = global;
            else if ((global - m_rightPress).manhattanLength() < QApplication::startDragDistance())
                showExportMenu(global);
        }
    }
    if (watched == m_graph && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Ctrl+Tab and Ctrl+Shift+Tab are left alone.
        if (!(key->modifiers() & Qt::ControlModifier)) {
            if (key->key() == Qt::Key_Tab) {
                // The scaling box is the target when no check box can take the focus.
                QWidget *target = m_controls->scalingBox();
                for (ElidedCheckBox *box : m_checkBoxes) {
                    // Asks whether the box itself is hidden within the page, as updateLoadMatrix()
                    // does for slots that are not enabled.
                    if (box->isVisibleTo(this) && box->isEnabled()) {
                        target = box;
                        break;
                    }
                }
                focusFromGraph(target);
                // Swallows the key, so that the graph does not handle it as well.
                return true;
            }
            if (key->key() == Qt::Key_Backtab) {
                focusFromGraph(m_controls->equalBox());
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
