#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class ElidedComboBox;
class HeatMapLimitUI;
class HeatMapView;
class LimitedTextEdit;
class LoadMatrixLimits;
class PictureSource;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QTableView;
class RangeFiguresUI;
class SingleValueSelectionView;
class SizingCandidatesUI;
class SizingPanelUI;
class SplitterFit;

// The "Systembereiche" tab: the heat map of the selected slot with its ranges, the range
// switches and the range settings button on the left; the slot selector, the mark buttons,
// the figures, the marked cells and the slot's description on the right.
class LoadMatrixLimitsUI : public QWidget
{
    Q_OBJECT
public:
    explicit LoadMatrixLimitsUI(LoadMatrixLimits *model, QWidget *parent = nullptr);
    ~LoadMatrixLimitsUI() override;

    QCheckBox *driveCheckBox() const { return m_driveCheck; }
    QCheckBox *motorCheckBox() const { return m_motorCheck; }
    QCheckBox *gearBoxCheckBox() const { return m_gearBoxCheck; }
    ElidedComboBox *selector() const { return m_selector; }
    QFrame *selectorFrame() const { return m_selectorFrame; }
    QPushButton *settingsButton() const { return m_settingsButton; }
    QPushButton *markButton() const { return m_markButton; }
    QPushButton *resetButton() const { return m_resetButton; }
    QStackedWidget *viewStack() const { return m_viewStack; }
    QStackedWidget *pageStack() const { return m_pageStack; }
    QSplitter *splitter() const { return m_splitter; }
    HeatMapView *heatMapView(size_t index) const;
    HeatMapLimitUI *heatMapItem(size_t index) const;
    SingleValueSelectionView *table(size_t index) const;
    RangeFiguresUI *figures(size_t index) const;
    // The sizing panel below the figures, and the window of what would fit (none before it
    // was first asked for).
    SizingPanelUI *sizingPanel(size_t index) const;
    SizingCandidatesUI *candidatesWindow() const { return m_candidates; }
    // The axis verdict of the slot shown, beside the range switches; a click on it brings
    // the sizing panel into view.
    QLabel *sizingSummary() const { return m_sizingSummary; }
    // What the export entries act on: the heat map of the selected slot (none before its
    // first load matrix), its table of marked cells, the file name proposed (its title).
    std::unique_ptr<PictureSource> picture() const;
    QTableView *markedTable() const;
    QString exportName() const;
    LimitedTextEdit *descriptionEdit(size_t index) const;
    QSplitter *pageSplitter(size_t index) const;

public slots:
    void updateGraph(size_t index);
    void removeGraph(size_t loadMatrixIndex);
    void addLoadMatrix(size_t loadMatrixIndex);
    void removeLoadMatrix(size_t loadMatrixIndex);
    void changeView(size_t index);
    void updateDescription(size_t index);
    void updateLmSelector();
    void addCheckedViewRow(size_t index, size_t torqueIndex, size_t speedIndex, double torque, double speed,
                           double value, QString unit);
    void removeCheckedViewRow(size_t index, size_t torqueIndex, size_t speedIndex);
    void updateUIText();
    void openLimitSettings();
    void updateLMSelectorText(size_t loadMatrixIndex);
    void updateLimitCheckBoxes();
    void limitEnableChanged(size_t changed);
    // Shows what would fit slot `index` in the candidates window.
    void showCandidates(size_t index);
    void openSizingMargins();
    void updateSizingSummary();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Page
    {
        HeatMapView *view = nullptr;
        HeatMapLimitUI *item = nullptr;
        QMetaObject::Connection resizeConnection;
        QMetaObject::Connection clickConnection;
        QMetaObject::Connection destroyedConnection;
        QSplitter *splitter = nullptr;
        RangeFiguresUI *figures = nullptr;
        SizingPanelUI *sizing = nullptr;
        QLabel *tableLabel = nullptr;
        SingleValueSelectionView *table = nullptr;
        QLabel *descriptionLabel = nullptr;
        LimitedTextEdit *description = nullptr;
    };

    QWidget *buildLeft();
    QWidget *buildRight();
    // A slot's heat map view and page are built when the slot is first shown or asked for;
    // until then both stacks hold an empty widget in its place.
    Page *builtPage(size_t index);
    Page *existingPage(size_t index);
    QWidget *buildPage(size_t index);
    void retranslatePage(Page &page);
    void dropItem(size_t index);
    void selectorIndexChanged(int index);
    void applySplitterSizes(QSplitter *source);
    // Shares each page's height between figures and table and the description (until the
    // user moves a page's splitter).
    void fitPageSplitters();

    QPointer<LoadMatrixLimits> m_model;
    std::vector<Page> m_pages;
    QSplitter *m_splitter = nullptr;
    QCheckBox *m_driveCheck = nullptr;
    QCheckBox *m_motorCheck = nullptr;
    QCheckBox *m_gearBoxCheck = nullptr;
    QStackedWidget *m_viewStack = nullptr;
    QFrame *m_selectorFrame = nullptr;
    QLabel *m_selectorLabel = nullptr;
    ElidedComboBox *m_selector = nullptr;
    QPushButton *m_settingsButton = nullptr;
    QPushButton *m_markButton = nullptr;
    QPushButton *m_resetButton = nullptr;
    QStackedWidget *m_pageStack = nullptr;
    QWidget *m_right = nullptr;
    SizingCandidatesUI *m_candidates = nullptr;
    QLabel *m_sizingSummary = nullptr;
    SplitterFit *m_splitterFit = nullptr;
    bool m_sizesApplied = false;
    bool m_pageSplittersMoved = false;
    QList<int> m_pageSplitterSizes;  // those the user gave a page's splitter last
    bool m_fittingPages = false;
};
