/*
 * Lays the figures out in a two-column grid and does as little as a change requires. setRows()
 * returns at once for identical rows, replaces just the texts for rows of the same shape, and
 * otherwise deletes and rebuilds the cells. m_rows holds what is shown, with m_labels and m_values
 * parallel to it; m_cells lists the separators as well and serves for deleting.
 */
#include "figurerowsui.h"

#include "richtextlabel.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

QGridLayout *FigureRowsUI::framePanel(QFrame *panel, QLabel *&title)
{
    panel->setFrameShape(QFrame::Box);
    panel->setLineWidth(1);
    auto *outer = new QVBoxLayout(panel);
    // The texts keep clear of the frame, as in the information panel above.
    outer->setContentsMargins(6, 4, 6, 4);
    title = new QLabel(panel);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    outer->addWidget(title);
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    // The names take the spare width, which pushes the values to the right edge.
    grid->setColumnStretch(0, 1);
    outer->addLayout(grid);
    return grid;
}

FigureRowsUI::FigureRowsUI(QWidget *parent)
    : QFrame(parent)
{
    m_grid = framePanel(this, m_title);
    // The cast holds because framePanel() has just installed a QVBoxLayout. The stretch keeps the
    // rows at the top when the panel is taller than they need.
    static_cast<QVBoxLayout *>(layout())->addStretch(1);
    hide();
}

void FigureRowsUI::clear()
{
    clearCells();
    // With m_rows empty, a later setRows() with the same rows misses both shortcuts, so the cells
    // are built and the panel is shown again.
    m_rows.clear();
    hide();
}

void FigureRowsUI::clearCells()
{
    // Deleting a widget also takes it out of the grid. The other two lists point to the same
    // widgets and are therefore only emptied.
    qDeleteAll(m_cells);
    m_cells.clear();
    m_labels.clear();
    m_values.clear();
}

void FigureRowsUI::setRows(const QString &title, const QList<FigureRow> &rows)
{
    // An empty list must not return here, as it has to reach setVisible() at the end to hide the
    // panel.
    if (!rows.isEmpty() && rows == m_rows && title == m_title->text())
        return;  // nothing new: no relayout
    if (title != m_title->text())
        m_title->setText(title);
    if (sameShape(rows)) {
        // The same rows in other words or with other values (a language switch, new data):
        // the labels take the new texts.
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const FigureRow &r = rows.at(i);
            m_labels.at(i)->setText(r.label);
            m_labels.at(i)->setToolTip(r.toolTip);
            m_values.at(i)->setText(r.value);
            m_values.at(i)->setToolTip(r.toolTip);
        }
        m_rows = rows;
        return;
    }
    clearCells();
    m_rows = rows;
    int line = 0;
    for (const FigureRow &r : rows) {
        if (r.separatorBefore && line > 0) {
            auto *separator = new QFrame(this);
            separator->setFrameShape(QFrame::HLine);
            separator->setFrameShadow(QFrame::Sunken);
            m_grid->addWidget(separator, line++, 0, 1, 2);
            m_cells.append(separator);
        }
        auto *label = new RichTextLabel(r.label, this);
        label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        label->setToolTip(r.toolTip);
        auto *value = new QLabel(r.value, this);
        value->setTextFormat(Qt::PlainText);
        value->setAlignment(Qt::AlignTop | Qt::AlignRight);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setToolTip(r.toolTip);
        m_grid->addWidget(label, line, 0);
        m_grid->addWidget(value, line, 1);
        m_cells.append(label);
        m_cells.append(value);
        m_labels.append(label);
        m_values.append(value);
        ++line;
    }
    setVisible(!rows.isEmpty());
}

bool FigureRowsUI::sameShape(const QList<FigureRow> &rows) const
{
    // Two empty lists do not count as the same shape, which sends setRows() down the rebuilding
    // path.
    if (rows.isEmpty() || rows.size() != m_rows.size())
        return false;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows.at(i).separatorBefore != m_rows.at(i).separatorBefore)
            return false;
    }
    return true;
}

QString FigureRowsUI::titleText() const
{
    return m_title->text();
}

QString FigureRowsUI::labelText(int row) const
{
    // An index out of range gives an empty string.
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).label : QString();
}

QString FigureRowsUI::valueText(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).value : QString();
}
