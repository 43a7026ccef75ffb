#pragma once

#include "figurerows.h"

#include <QFrame>
#include <QList>

class QGridLayout;
class QLabel;

// A framed panel of figures: a title over rows of name and value, each with its tool tip.
// Hidden while it has no rows.
class FigureRowsUI : public QFrame
{
    Q_OBJECT
public:
    explicit FigureRowsUI(QWidget *parent = nullptr);

    void setRows(const QString &title, const QList<FigureRow> &rows);
    void clear();

    QString titleText() const;
    int rowCount() const { return int(m_rows.size()); }
    // The shown texts of row `row` (rich text label, plain value).
    QString labelText(int row) const;
    QString valueText(int row) const;
    const QList<FigureRow> &rows() const { return m_rows; }

private:
    QLabel *m_title = nullptr;
    QGridLayout *m_grid = nullptr;
    QList<FigureRow> m_rows;
    QList<QWidget *> m_cells;
};
