/*
 * Keeps the area's minimum height at what its content needs for the current viewport width.
 * Setting the content, resizing the area and a layout request from the content all end in
 * fitHeight, which changes the geometry only when the result of neededHeight differs. The size
 * hints use the same calculation, so the parent layout and the minimum height agree.
 */
#include "horizontalscrollarea.h"

#include <QEvent>
#include <QScrollBar>

HorizontalScrollArea::HorizontalScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    viewport()->setAutoFillBackground(false);
}

void HorizontalScrollArea::setContent(QWidget *content)
{
    setWidget(content);  // which also makes this area the content's event filter
    content->setAutoFillBackground(false);  // set by setWidget
    fitHeight();
}

int HorizontalScrollArea::neededHeight() const
{
    const QWidget *content = widget();
    if (!content)
        return 0;
    const int minimumWidth = content->minimumSizeHint().width();
    const int width = qMax(viewport()->width(), minimumWidth);
    // A content of word-wrapped texts knows its height for a width; its minimum size hint
    // would assume the narrowest width.
    int height = content->hasHeightForWidth() ? content->heightForWidth(width) : -1;
    if (height < 0)
        height = qMax(content->sizeHint().height(), content->minimumSizeHint().height());
    // A content at least 500 wide in a viewport of 400 is measured at 500, and the bar that then
    // appears gets its own height on top, so it covers no content.
    if (minimumWidth > viewport()->width())
        height += horizontalScrollBar()->sizeHint().height();
    return height;
}

void HorizontalScrollArea::fitHeight()
{
    const int height = neededHeight();
    // A new minimum height can bring another resize and so another call; the comparison ends that
    // loop.
    if (height != minimumHeight()) {
        setMinimumHeight(height);
        updateGeometry();
    }
}

QSize HorizontalScrollArea::sizeHint() const
{
    const QWidget *content = widget();
    return QSize(content ? content->sizeHint().width() : 0, neededHeight());
}

QSize HorizontalScrollArea::minimumSizeHint() const
{
    return QSize(horizontalScrollBar()->sizeHint().width(), neededHeight());
}

bool HorizontalScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        fitHeight();
    return QScrollArea::eventFilter(watched, event);
}

void HorizontalScrollArea::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    fitHeight();
}
