#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include <QtDataVisualization/Q3DBars>

class ElidedCheckBox;
struct BarGraphKeyEntry;
class GraphModifierUI;
class LoadMatrixViewer;
class LoadMatrixViewerControlsUI;
class PictureSource;
class QLabel;

// The "3D-Last-Matrix" tab: a check box per slot and the controls above, the 3D bar graph
// (or a notice where no OpenGL context can be had), and the values of the selected bar.
class LoadMatrixViewerUI : public QWidget
{
    Q_OBJECT
public:
    // Now: the graph is made at once. AfterFirstPaint: the page first paints itself with a
    // short notice where the graph goes, then makes the graph and draws it once while the
    // notice still shows (making an OpenGL context and drawing the first frame take a
    // second or more where OpenGL runs in software).
    enum class GraphStart { Now, AfterFirstPaint };
    explicit LoadMatrixViewerUI(LoadMatrixViewer *model, QWidget *parent = nullptr,
                                GraphStart start = GraphStart::Now);

    ElidedCheckBox *checkBox(size_t loadMatrixIndex) const;
    // A slot check box's text: the slot's number and its load matrix's title.
    static QString checkBoxText(size_t loadMatrixIndex, const QString &title);
    LoadMatrixViewerControlsUI *controls() const { return m_controls; }
    // None without OpenGL.
    Q3DBars *graph() const { return m_graph; }
    GraphModifierUI *graphView() const { return m_graphView; }
    QWidget *graphContainer() const { return m_container; }
    // The notice shown instead of the graph; none when there is a graph.
    QLabel *notice() const { return m_notice; }
    QLabel *selectedBarLabel() const { return m_selectedBar; }
    // The note shown while the graph draws a fine grid coarser; hidden otherwise.
    QLabel *coarseningNote() const { return m_coarseningNote; }
    // The notice shown until the graph is made (GraphStart::AfterFirstPaint); none after.
    QLabel *preparingNotice() const { return m_preparing; }
    // What the export entries act on: the graph as shown; none without OpenGL.
    std::unique_ptr<PictureSource> picture() const;
    // The graph rendered at `size` with its key, shown or not; null without a graph. For the
    // project report.
    QImage reportPicture(const QSize &size) const;
    // The context menu of the graph (a right click on it without dragging).
    void showExportMenu(const QPoint &globalPosition);

public slots:
    void updateLoadMatrix(size_t loadMatrixIndex);
    void updateAllLoadMatrix();
    void updateTitle(size_t loadMatrixIndex);
    void updateUIText();
    void updateCoarseningNote();
    // Frees the graph at once (see the constructor); the page stays empty.
    void releaseGraph();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The colour and title of every series shown, for the picture's key.
    QList<BarGraphKeyEntry> keyEntries() const;
    QWidget *createGraph();
    // Makes the graph in the place of the preparing notice.
    void buildGraph();
    void showModelState();
    QString preparingText() const;
    void focusFromGraph(QWidget *target);
    QString noticeText() const;

    QPointer<LoadMatrixViewer> m_model;
    std::vector<ElidedCheckBox *> m_checkBoxes;
    LoadMatrixViewerControlsUI *m_controls = nullptr;
    QPointer<Q3DBars> m_graph;
    QWidget *m_container = nullptr;
    GraphModifierUI *m_graphView = nullptr;
    QLabel *m_notice = nullptr;
    QLabel *m_selectedBar = nullptr;
    QLabel *m_coarseningNote = nullptr;
    QLabel *m_preparing = nullptr;
    QPoint m_rightPress;
    bool m_buildQueued = false;
};
