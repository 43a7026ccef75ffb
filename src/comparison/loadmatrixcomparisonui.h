#pragma once

#include <QList>
#include <QWidget>
#include <memory>
#include <vector>

class ComparisonSelectionView;
class ElidedComboBox;
class HeatMapComparisonUI;
class HeatMapView;
class LimitedTextEdit;
class LoadMatrixComparison;
class PictureSource;
class QFrame;
class QGraphicsScene;
class QLabel;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QTableView;
class SplitterFit;

// The "Vergleich" tab: the heat map of the selected pair on the left; on the right the two
// selectors, the reset button and, per pair, the table of marked cells and the pair's
// description. Every ordered pair of slots has its own page in both stacks (page index
// i × slot count + j); the diagonal pages stay empty. A pair's pages are built when the
// pair is first shown or its widgets are asked for, from the model's state at that time;
// until then the stacks hold empty pages in their place.
class LoadMatrixComparisonUI : public QWidget
{
    Q_OBJECT
public:
    explicit LoadMatrixComparisonUI(LoadMatrixComparison *model, QWidget *parent = nullptr);
    ~LoadMatrixComparisonUI() override;

    ElidedComboBox *selector1() const { return m_pSelector1; }
    ElidedComboBox *selector2() const { return m_pSelector2; }
    QFrame *selectorFrame1() const { return m_pSelectorFrame1; }
    QFrame *selectorFrame2() const { return m_pSelectorFrame2; }
    QPushButton *resetButton() const { return m_pResetButton; }
    QStackedWidget *leftStack() const { return m_pLeftStack; }
    QStackedWidget *rightStack() const { return m_pRightStack; }
    QSplitter *mainSplitter() const { return m_pSplitter; }
    // The widgets of pair (index1, index2), built now if they are not yet; none on the
    // diagonal.
    HeatMapView *heatMapView(size_t index1, size_t index2) const;
    HeatMapComparisonUI *heatMapItem(size_t index1, size_t index2) const;
    ComparisonSelectionView *selectionView(size_t index1, size_t index2) const;
    LimitedTextEdit *descriptionEdit(size_t index1, size_t index2) const;
    QSplitter *pairSplitter(size_t index1, size_t index2) const;
    // What the export entries act on: the heat map of the pair shown (none on the
    // diagonal or before both slots are filled), its table, the file name proposed.
    std::unique_ptr<PictureSource> picture() const;
    QTableView *markedTable() const;
    QString exportName() const;

public slots:
    void updateGraph(size_t index1, size_t index2);
    void addLoadMatrix(size_t loadMatrixIndex);
    void changeView(int index);
    void showErrorPopUp();
    void updateDescription(size_t index1, size_t index2);
    void updateLMSelectors();
    void updateLMSelectorText(size_t loadMatrixIndex);
    void addCheckedViewRow(size_t index1, size_t index2, size_t torqueIndex, size_t speedIndex, double torque,
                           double speed, double value1, double value2);
    void removeCheckedViewRow(size_t index1, size_t index2, size_t torqueIndex, size_t speedIndex);
    void retranslate();

private:
    struct Pair
    {
        QGraphicsScene *scene = nullptr;
        HeatMapView *view = nullptr;
        HeatMapComparisonUI *item = nullptr;
        QSplitter *splitter = nullptr;
        QLabel *tableLabel = nullptr;
        ComparisonSelectionView *table = nullptr;
        QLabel *descriptionLabel = nullptr;
        LimitedTextEdit *description = nullptr;
    };

    QFrame *createSelectorFrame(const QString &objectName, QLabel *&label, ElidedComboBox *&comboBox);
    QWidget *createPairPage(size_t index1, size_t index2);
    // The pair with its widgets, built first if need be; nullptr on the diagonal.
    Pair *builtPair(size_t index1, size_t index2);
    // The pair if its widgets exist, else nullptr (model news for it waits until it is built).
    Pair *existingPair(size_t index1, size_t index2);
    void retranslatePair(Pair &p);
    void setTabOrder();
    void restyleFrames();
    void followSplitter(QSplitter *moved);
    const Pair *pair(size_t index1, size_t index2) const;
    const Pair *shownPair() const;
    Pair *pair(size_t index1, size_t index2);
    QString slotTitle(size_t loadMatrixIndex) const;

    LoadMatrixComparison *m_pModel = nullptr;
    size_t m_slotCount = 0;
    QSplitter *m_pSplitter = nullptr;
    SplitterFit *m_pSplitterFit = nullptr;
    QStackedWidget *m_pLeftStack = nullptr;
    QStackedWidget *m_pRightStack = nullptr;
    QFrame *m_pSelectorFrame1 = nullptr;
    QFrame *m_pSelectorFrame2 = nullptr;
    QLabel *m_pSelectorLabel1 = nullptr;
    QLabel *m_pSelectorLabel2 = nullptr;
    ElidedComboBox *m_pSelector1 = nullptr;
    ElidedComboBox *m_pSelector2 = nullptr;
    QPushButton *m_pResetButton = nullptr;
    // [index1 × slot count + index2]
    std::vector<Pair> m_pairs;
    // The division of the pair pages, kept alike for all of them.
    QList<int> m_pairSplitterSizes{2000, 1000};
};
