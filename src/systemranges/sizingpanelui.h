#pragma once

#include "slotsizing.h"

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPointer>

class LoadMatrixSizing;
class QGridLayout;
class QLabel;
class QPushButton;

// The sizing check of one slot on the system ranges tab, below its figures and in their
// style: the verdict on the axis, then each utilisation with its verdict as a coloured mark
// and a word (never the colour alone); pointing at a row gives its formula with the values,
// or why it is missing. Buttons open what would fit and the margins. Hidden while the slot
// holds no load matrix.
class SizingPanelUI : public QFrame
{
    Q_OBJECT
public:
    SizingPanelUI(LoadMatrixSizing *sizing, size_t index, QWidget *parent = nullptr);

    // Shows the slot's check as the model has it now.
    void refresh();

    // The shown texts; a verdict with its mark.
    QString titleText() const;
    QString axisVerdictText() const;
    QString valueText(SlotSizing::Kind kind) const;
    QString verdictText(SlotSizing::Kind kind) const;
    QString toolTipText(SlotSizing::Kind kind) const;
    QPushButton *candidatesButton() const { return m_candidates; }
    QPushButton *marginsButton() const { return m_margins; }

    // The traffic-light colour of a verdict's mark.
    static QColor verdictColor(SlotSizing::Verdict verdict);
    // A verdict as rich text: its mark in its colour, then its word.
    static QString markedVerdict(SlotSizing::Verdict verdict);
    // "Auslegung: ● knapp", the axis verdict in one line (rich text).
    static QString summaryText(SlotSizing::Verdict verdict);

signals:
    void candidatesRequested(size_t index);
    void marginsRequested();

private:
    struct Row
    {
        QLabel *label = nullptr;
        QLabel *value = nullptr;
        QLabel *mark = nullptr;     // the coloured circle
        QLabel *verdict = nullptr;  // the word
    };

    Row addRow(QGridLayout *grid, int line);
    static QString shownVerdict(const Row &row);
    // Values, marks and verdict words in cells of a fixed size, as wide as the widest text a
    // cell may take: a new utilisation only repaints them, the panel keeps its layout.
    void fitCells();
    QList<Row> allRows() const;
    void setRow(Row &row, const QString &label, const QString &value, SlotSizing::Verdict verdict,
                const QString &toolTip);

    QPointer<LoadMatrixSizing> m_sizing;
    size_t m_index = 0;
    QLabel *m_title = nullptr;
    Row m_axis;
    QList<Row> m_rows;
    QPushButton *m_candidates = nullptr;
    QPushButton *m_margins = nullptr;
};
