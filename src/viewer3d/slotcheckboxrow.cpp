/*
 * Lays out check boxes in a row without a QLayout. arrange() asks the boxes that are not hidden
 * for their wanted and least widths, lets shareWidths() divide the row and places them. It runs on
 * a resize, when the row is shown, and when a box is shown, hidden or asks for a new layout; in
 * the latter cases updateGeometry() also tells the surrounding layout that the size hints changed.
 */
#include "slotcheckboxrow.h"

#include "widgets/elidedcheckbox.h"

#include <QEvent>
#include <QStyle>
#include <algorithm>
#include <numeric>

SlotCheckBoxRow::SlotCheckBoxRow(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SlotCheckBoxRow::addCheckBox(ElidedCheckBox *box)
{
    box->setParent(this);
    box->installEventFilter(this);
    m_boxes.push_back(box);
    updateGeometry();
}

std::vector<ElidedCheckBox *> SlotCheckBoxRow::shownBoxes() const
{
    std::vector<ElidedCheckBox *> shown;
    for (ElidedCheckBox *box : m_boxes) {
        // isHidden() looks at the box's own state. isVisible() would be false for all boxes while
        // the row itself is not on the screen.
        if (!box->isHidden())
            shown.push_back(box);
    }
    return shown;
}

int SlotCheckBoxRow::spacing() const
{
    return style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, this);
}

QSize SlotCheckBoxRow::rowSize(bool least) const
{
    int width = 0;
    int height = 0;
    for (ElidedCheckBox *box : shownBoxes()) {
        // A gap is counted after the last box too; arrange() subtracts the same number of gaps.
        width += (least ? box->minimumSizeHint() : box->sizeHint()).width() + spacing();
        height = std::max(height, box->sizeHint().height());
    }
    return QSize(width, height);
}

QSize SlotCheckBoxRow::sizeHint() const
{
    return rowSize(false);
}

QSize SlotCheckBoxRow::minimumSizeHint() const
{
    return rowSize(true);
}

// Example: wanted 50, 120 and 200, least 20 each, 251 available. The largest common share that
// fits is 100, giving 50, 100 and 100; the pixel left over goes to the first cut box, so the
// result is 50, 101, 100.
std::vector<int> SlotCheckBoxRow::shareWidths(const std::vector<int> &wanted, const std::vector<int> &least,
                                              int available)
{
    // Every box gets what it wants up to a common share, never less than its least width;
    // the share is the largest with which all fit.
    const auto widthsFor = [&](int share) {
        std::vector<int> widths(wanted.size());
        for (size_t i = 0; i < wanted.size(); ++i)
            widths[i] = std::max(least[i], std::min(wanted[i], share));
        return widths;
    };
    const auto total = [](const std::vector<int> &widths) { return std::accumulate(widths.begin(), widths.end(), 0); };
    // A share of 0 gives the least widths. If even these do not fit, they are returned all the
    // same and the row overflows.
    int low = 0;
    int high = wanted.empty() ? 0 : *std::max_element(wanted.begin(), wanted.end());
    if (total(widthsFor(high)) <= available)
        return widthsFor(high);
    while (low < high) {
        // Rounded up, because with high = low + 1 a middle rounded down would equal low and the
        // search would never end.
        const int mid = low + (high - low + 1) / 2;
        if (total(widthsFor(mid)) <= available)
            low = mid;
        else
            high = mid - 1;
    }
    std::vector<int> widths = widthsFor(low);
    // The pixels left over go one each to the boxes that were cut.
    int rest = available - total(widths);
    for (size_t i = 0; i < widths.size() && rest > 0; ++i) {
        if (widths[i] < wanted[i] && widths[i] >= least[i]) {
            ++widths[i];
            --rest;
        }
    }
    return widths;
}

void SlotCheckBoxRow::arrange()
{
    const std::vector<ElidedCheckBox *> boxes = shownBoxes();
    std::vector<int> wanted, least;
    for (ElidedCheckBox *box : boxes) {
        wanted.push_back(box->sizeHint().width());
        least.push_back(box->minimumSizeHint().width());
    }
    const int gap = spacing();
    const std::vector<int> widths = shareWidths(wanted, least, width() - gap * int(boxes.size()));
    int x = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const int h = boxes[i]->sizeHint().height();
        // Positions are counted from the left; visualRect() mirrors them for right-to-left
        // layouts.
        boxes[i]->setGeometry(QStyle::visualRect(layoutDirection(), rect(),
                                                 QRect(x, (height() - h) / 2, widths[i], h)));
        x += widths[i] + gap;
    }
}

void SlotCheckBoxRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void SlotCheckBoxRow::showEvent(QShowEvent *event)
{
    // Texts set while the row was hidden asked nobody to lay it out again.
    QWidget::showEvent(event);
    arrange();
}

bool SlotCheckBoxRow::eventFilter(QObject *watched, QEvent *event)
{
    // These events tell of a change to the box's own hidden state, which changes who shares the
    // width.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        arrange();
        updateGeometry();
    }
    return QWidget::eventFilter(watched, event);
}

bool SlotCheckBoxRow::event(QEvent *event)
{
    // A box shown, hidden or given a new text asks its parent to lay out again.
    if (event->type() == QEvent::LayoutRequest) {
        arrange();
        updateGeometry();
    }
    return QWidget::event(event);
}
