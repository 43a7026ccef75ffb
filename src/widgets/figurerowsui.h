#pragma once

#include "figurerows.h"

#include <QFrame>
#include <QList>

class QGridLayout;
class QLabel;

// A framed panel of figures: a title over rows of name and value, each with its tool tip.
// Hidden while it has no rows. New rows of the same shape (as many, lines in the same
// places) take the places of the old ones.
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

    // Gives `panel` the look of a figures panel: a box, a bold title on top (returned in
    // `title`) and the grid of its rows below (returned), in a vertical layout with the texts
    // clear of the frame that the caller may add to.
    static QGridLayout *framePanel(QFrame *panel, QLabel *&title);

private:
    // Whether `rows` has as many rows as shown, with lines in the same places.
    bool sameShape(const QList<FigureRow> &rows) const;
    void clearCells();

    QLabel *m_title = nullptr;
    QGridLayout *m_grid = nullptr;
    QList<FigureRow> m_rows;
    QList<QWidget *> m_cells;
    QList<QLabel *> m_labels;  // per row: the name and the value
    QList<QLabel *> m_values;
};
