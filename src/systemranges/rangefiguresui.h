#pragma once

#include <QPointer>
#include <QScrollArea>

class FigureRowsUI;
class HeatMapLimit;
class QVBoxLayout;

// The figures panel of a slot on the system ranges tab, following its heat map: limits,
// switched ranges, data and mirroring. Further panels of the slot stand below it in the
// same column (addPanel) and scroll with it. The column is never taller than its content,
// and scrolls when the tab leaves it less room, ending below the last panel that fits whole.
class RangeFiguresUI : public QScrollArea
{
    Q_OBJECT
public:
    explicit RangeFiguresUI(QWidget *parent = nullptr);

    void setHeatMap(HeatMapLimit *map);
    void refresh();
    FigureRowsUI *panel() const { return m_panel; }
    // Puts `widget` below the panels already in the column (the column owns it). The area
    // shows while any panel of the column is not hidden.
    void addPanel(QWidget *widget);
    // The height the parent keeps below the column for what follows it (the table of marked
    // cells); the column takes the rest, at most its content height.
    void setRoomBelow(int pixels);

    // The height the column needs to show everything whole at the area's width.
    int contentHeight() const;
    // The width the area needs to show its panels without cutting them (with the scroll bar).
    int leastWidth() const;
    QSize sizeHint() const override;

signals:
    // The content height changed (rows added or removed, a panel shown or hidden).
    void contentHeightChanged();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitHeight();
    // The height of the panels from the top that fit whole into `room` pixels; 0 when not
    // even the first does.
    int wholePanelsHeight(int room) const;

    QWidget *m_column = nullptr;
    QVBoxLayout *m_columnLayout = nullptr;
    FigureRowsUI *m_panel = nullptr;
    QPointer<HeatMapLimit> m_map;
    QList<QMetaObject::Connection> m_connections;
    int m_lastContentHeight = -1;
    int m_roomBelow = 140;
};
