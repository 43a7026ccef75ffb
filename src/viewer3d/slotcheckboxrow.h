#pragma once

#include <QWidget>
#include <vector>

class ElidedCheckBox;

// The slot check boxes above the 3D graph, side by side from the left. When their whole
// texts do not fit, the row's width is shared: a short title keeps its whole text and the
// long ones split the rest evenly, none narrower than its shortest text.
class SlotCheckBoxRow : public QWidget
{
    Q_OBJECT
public:
    explicit SlotCheckBoxRow(QWidget *parent = nullptr);

    void addCheckBox(ElidedCheckBox *box);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The widths of boxes whose whole texts need `wanted` and that may not go below
    // `least`, sharing `available` pixels.
    static std::vector<int> shareWidths(const std::vector<int> &wanted, const std::vector<int> &least,
                                        int available);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::vector<ElidedCheckBox *> shownBoxes() const;
    int spacing() const;
    // Every shown box side by side, each as wide as it wants or (least) at its narrowest.
    QSize rowSize(bool least) const;
    void arrange();

    std::vector<ElidedCheckBox *> m_boxes;
};
