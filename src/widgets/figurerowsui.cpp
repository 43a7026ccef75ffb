#include "figurerowsui.h"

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
    grid->setColumnStretch(0, 1);
    outer->addLayout(grid);
    return grid;
}

FigureRowsUI::FigureRowsUI(QWidget *parent)
    : QFrame(parent)
{
    m_grid = framePanel(this, m_title);
    static_cast<QVBoxLayout *>(layout())->addStretch(1);
    hide();
}

void FigureRowsUI::clear()
{
    qDeleteAll(m_cells);
    m_cells.clear();
    m_rows.clear();
    hide();
}

void FigureRowsUI::setRows(const QString &title, const QList<FigureRow> &rows)
{
    if (!rows.isEmpty() && rows == m_rows && title == m_title->text())
        return;  // nothing new: no relayout
    clear();
    m_rows = rows;
    m_title->setText(title);
    int line = 0;
    for (const FigureRow &r : rows) {
        if (r.separatorBefore && line > 0) {
            auto *separator = new QFrame(this);
            separator->setFrameShape(QFrame::HLine);
            separator->setFrameShadow(QFrame::Sunken);
            m_grid->addWidget(separator, line++, 0, 1, 2);
            m_cells.append(separator);
        }
        auto *label = new QLabel(r.label, this);
        label->setTextFormat(Qt::RichText);
        label->setWordWrap(true);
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
        ++line;
    }
    setVisible(!rows.isEmpty());
}

QString FigureRowsUI::titleText() const
{
    return m_title->text();
}

QString FigureRowsUI::labelText(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).label : QString();
}

QString FigureRowsUI::valueText(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).value : QString();
}
