#include "rangefiguresui.h"

#include "heatmap/heatmaplimit.h"
#include "loadmatrix/loadmatrixjson.h"
#include "rangefigures.h"
#include "widgets/figurerowsui.h"

#include <QEvent>
#include <QScrollBar>

namespace {

// Rows the panel keeps in view however little room the tab has.
constexpr int kMinimumRows = 6;
// Room left below the panel for the table of marked cells: its label, header and three rows.
constexpr int kTableRoom = 140;

} // namespace

RangeFiguresUI::RangeFiguresUI(QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_panel = new FigureRowsUI;
    setWidget(m_panel);  // which also makes this area the panel's event filter
    m_panel->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    hide();
}

void RangeFiguresUI::setHeatMap(HeatMapLimit *map)
{
    for (const QMetaObject::Connection &c : m_connections)
        disconnect(c);
    m_connections.clear();
    m_map = map;
    if (map) {
        m_connections.append(connect(map, &HeatMapObject::dataUpdated, this, &RangeFiguresUI::refresh));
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
    setVisible(m_panel->rowCount() > 0);
    fitHeight();
}

int RangeFiguresUI::panelHeight() const
{
    const int width = viewport()->width() > 0 ? viewport()->width() : m_panel->sizeHint().width();
    const int height = m_panel->hasHeightForWidth() ? m_panel->heightForWidth(width) : -1;
    return height > 0 ? height : m_panel->sizeHint().height();
}

void RangeFiguresUI::fitHeight()
{
    const int full = panelHeight();
    const int rows = qMax(1, m_panel->rowCount() + 1);  // with the title
    // A few rows at least; all of them while the table below keeps its room.
    const int least = qMin(full, full * kMinimumRows / rows);
    const int room = parentWidget() ? parentWidget()->height() - kTableRoom : full;
    setMinimumHeight(least);
    setMaximumHeight(qMin(full, qMax(least, room)));
    updateGeometry();
}

QSize RangeFiguresUI::sizeHint() const
{
    return QSize(m_panel->sizeHint().width() + verticalScrollBar()->sizeHint().width(), panelHeight());
}

bool RangeFiguresUI::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_panel && event->type() == QEvent::LayoutRequest)
        || (watched == parentWidget() && event->type() == QEvent::Resize))
        fitHeight();
    return QScrollArea::eventFilter(watched, event);
}

bool RangeFiguresUI::event(QEvent *event)
{
    if (event->type() == QEvent::ParentAboutToChange && parentWidget())
        parentWidget()->removeEventFilter(this);
    else if (event->type() == QEvent::ParentChange && parentWidget())
        parentWidget()->installEventFilter(this);  // the room it may take follows the parent's height
    return QScrollArea::event(event);
}

void RangeFiguresUI::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    fitHeight();
}
