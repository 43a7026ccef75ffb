#pragma once

#include <QPointer>
#include <QScrollArea>

class FigureRowsUI;
class HeatMapLimit;

// The figures panel of a slot on the system ranges tab, following its heat map: limits,
// switched ranges, data and mirroring. It is never taller than the panel, and scrolls when
// the tab leaves it less room.
class RangeFiguresUI : public QScrollArea
{
    Q_OBJECT
public:
    explicit RangeFiguresUI(QWidget *parent = nullptr);

    void setHeatMap(HeatMapLimit *map);
    void refresh();
    FigureRowsUI *panel() const { return m_panel; }

    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int panelHeight() const;
    void fitHeight();

    FigureRowsUI *m_panel = nullptr;
    QPointer<HeatMapLimit> m_map;
    QList<QMetaObject::Connection> m_connections;
};
