/*
 * Shows the figures of one heat map in a scrolling column and keeps the height of that column
 * between a readable minimum and the room its parent leaves. Changes of the map or its load matrix
 * lead to refresh(), which refills the rows. Row, panel, width and parent height changes all end
 * in fitHeight(), which decides visibility, sets the height limits and reports a new content
 * height. Event filters on the column, the panels and the parent supply the triggers that the
 * area's own events do not.
 */
#include "rangefiguresui.h"

#include "heatmap/heatmaplimit.h"
#include "loadmatrix/loadmatrixjson.h"
#include "rangefigures.h"
#include "widgets/figurerowsui.h"

#include <QEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Rows the column keeps in view however little room the tab has.
constexpr int kMinimumRows = 6;

// The height `part` takes at `width`.
int heightAt(const QWidget *part, int width)
{
    return part->hasHeightForWidth() ? part->heightForWidth(width) : part->sizeHint().height();
}

} // namespace

RangeFiguresUI::RangeFiguresUI(QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_column = new QWidget;
    m_columnLayout = new QVBoxLayout(m_column);
    m_columnLayout->setContentsMargins(0, 0, 0, 0);
    m_panel = new FigureRowsUI;
    m_columnLayout->addWidget(m_panel);
    m_columnLayout->addStretch(1);
    m_panel->installEventFilter(this);  // shown and hidden with its rows
    setWidget(m_column);  // which also makes this area the column's event filter
    m_column->setAutoFillBackground(false);
    m_panel->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    hide();
}

void RangeFiguresUI::addPanel(QWidget *widget)
{
    if (!widget)
        return;
    // Qt also reports a widget that was never shown as hidden, so only an explicit hide() counts.
    // This is read before the insertion, because taking a new parent can change the state.
    const bool hidden = widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget->isHidden();
    // The last layout item is the stretch, which has to stay below the panels to keep them at the
    // top.
    m_columnLayout->insertWidget(m_columnLayout->count() - 1, widget);
    widget->setVisible(!hidden);  // a panel shows with the column unless it was hidden
    widget->installEventFilter(this);
    fitHeight();
}

void RangeFiguresUI::setRoomBelow(int pixels)
{
    if (pixels == m_roomBelow)
        return;
    m_roomBelow = pixels;
    fitHeight();
}

void RangeFiguresUI::setHeatMap(HeatMapLimit *map)
{
    for (const QMetaObject::Connection &c : m_connections)
        disconnect(c);
    m_connections.clear();
    m_map = map;
    if (map) {
        m_connections.append(connect(map, &HeatMapObject::dataUpdated, this, &RangeFiguresUI::refresh));
        // Queued, so that refresh() runs after the map's destruction is over; the QPointer is null
        // by then and the panel is cleared.
        m_connections.append(connect(map, &QObject::destroyed, this, &RangeFiguresUI::refresh, Qt::QueuedConnection));
        if (const auto lm = map->getLmJson()) {
            m_connections.append(connect(lm.data(), &LoadMatrixJson::mirroredChanged, this, &RangeFiguresUI::refresh));
            m_connections.append(connect(lm.data(), &LoadMatrixJson::dataChanged, this, &RangeFiguresUI::refresh));
        }
    }
    refresh();
}

void RangeFiguresUI::refresh()
{
    if (!m_map)
        m_panel->clear();
    else
        m_panel->setRows(FigureRows::title(), RangeFigures::rows(*m_map));
    fitHeight();
}

int RangeFiguresUI::contentHeight() const
{
    // Before the first layout the viewport may have no width, so the preferred width of the column
    // stands in for it.
    const int width = viewport()->width() > 0 ? viewport()->width() : m_column->sizeHint().width();
    const int height = m_column->hasHeightForWidth() ? m_column->heightForWidth(width) : -1;
    return height > 0 ? height : m_column->sizeHint().height();
}

void RangeFiguresUI::fitHeight()
{
    bool shown = false;
    for (int i = 0; i < m_columnLayout->count(); ++i) {
        const QWidget *part = m_columnLayout->itemAt(i)->widget();
        // isHidden() is used rather than isVisible(): while the area itself is hidden no child is
        // visible, and the area could never come back. The stretch has no widget and is passed
        // over.
        shown = shown || (part && !part->isHidden());
    }
    setVisible(shown);
    const int full = shown ? contentHeight() : 0;
    const int rows = qMax(1, m_panel->rowCount() + 1);  // with the title
    // A few rows of the figures at least (the panels below them scroll into view);
    // everything while the table below keeps its room.
    const int width = viewport()->width() > 0 ? viewport()->width() : m_panel->sizeHint().width();
    const int figures = heightAt(m_panel, width);
    // The figures' height is scaled down to kMinimumRows rows: 220 pixels for 10 rows and the
    // title give 220 * 6 / 11 = 120. Content that is shorter than this sets the minimum itself.
    const int least = qMin(full, qMax(figures, 0) * kMinimumRows / rows);
    const int room = parentWidget() ? parentWidget()->height() - m_roomBelow : full;
    // Where not every panel fits, the column ends below the last one that fits whole (the
    // others scroll into view) rather than through the middle of a panel.
    const int whole = full <= room ? full : wholePanelsHeight(room);
    setMinimumHeight(least);
    // The minimum wins over a room that is too small or even negative, and the content height caps
    // the result. When not even the first panel fits, the plain room is used and that panel
    // scrolls.
    setMaximumHeight(qMin(full, qMax(least, whole > 0 ? whole : room)));
    updateGeometry();
    if (full != m_lastContentHeight) {
        // Remembered before the signal, so a slot that leads back into fitHeight() at the same
        // height does not emit again.
        m_lastContentHeight = full;
        emit contentHeightChanged();
    }
}

int RangeFiguresUI::wholePanelsHeight(int room) const
{
    const int width = viewport()->width() > 0 ? viewport()->width() : m_column->sizeHint().width();
    const int spacing = std::max(m_columnLayout->spacing(), 0);
    int height = 0;
    for (int i = 0; i < m_columnLayout->count(); ++i) {
        const QWidget *part = m_columnLayout->itemAt(i)->widget();
        if (!part || part->isHidden())
            continue;
        const int partHeight = heightAt(part, width);
        // Spacing counts only between panels. With heights 100, 80 and 90, spacing 6 and room 200,
        // the sums are 100, 186 and 282, so the result is 186.
        const int next = height + (height > 0 ? spacing : 0) + partHeight;
        if (next > room)
            break;
        height = next;
    }
    return height;
}

int RangeFiguresUI::leastWidth() const
{
    // Horizontal scrolling is off, so anything narrower would cut the panels; the scroll bar is
    // counted even while it is not shown.
    return m_column->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
}

QSize RangeFiguresUI::sizeHint() const
{
    return QSize(m_column->sizeHint().width() + verticalScrollBar()->sizeHint().width(), contentHeight());
}

bool RangeFiguresUI::eventFilter(QObject *watched, QEvent *event)
{
    // Whatever is neither the parent nor the column is treated as a panel. Its ShowToParent and
    // HideToParent events also arrive while the area is hidden, which lets a panel that is shown
    // again bring the area back.
    const bool panel = watched != parentWidget() && watched != m_column;
    if ((watched == m_column && event->type() == QEvent::LayoutRequest)
        || (watched == parentWidget() && event->type() == QEvent::Resize)
        || (panel && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)))
        fitHeight();
    return QScrollArea::eventFilter(watched, event);
}

bool RangeFiguresUI::event(QEvent *event)
{
    // The old parent is still set at this point, so the filter can be taken off it before the new
    // parent gets one.
    if (event->type() == QEvent::ParentAboutToChange && parentWidget())
        parentWidget()->removeEventFilter(this);
    else if (event->type() == QEvent::ParentChange && parentWidget())
        parentWidget()->installEventFilter(this);  // the room it may take follows the parent's height
    return QScrollArea::event(event);
}

void RangeFiguresUI::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    // A new width can change the height the content needs.
    fitHeight();
}
