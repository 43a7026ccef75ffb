#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <vector>

#include <QtDataVisualization/Q3DBars>
#include <QtDataVisualization/QBar3DSeries>
#include <QtDataVisualization/QCategory3DAxis>
#include <QtDataVisualization/QCustom3DLabel>
#include <QtDataVisualization/QValue3DAxis>

class GraphModifier;
class LoadMatrixViewerControls;
class QPropertyAnimation;
struct CameraView;
struct SeriesFill;

// Draws the graph model on a Q3DBars: one bar series per slot (in the graph while the slot
// is shown, in slot order), the axes, the camera and its zoom animations, and the text
// about the selected bar. Has no content of its own.
class GraphModifierUI : public QWidget
{
    Q_OBJECT
public:
    GraphModifierUI(Q3DBars *graph, GraphModifier *model, LoadMatrixViewerControls *controls,
                    QWidget *parent = nullptr);
    ~GraphModifierUI() override;

    Q3DBars *graph() const { return m_graph; }
    QBar3DSeries *series(size_t loadMatrixIndex) const;
    QValue3DAxis *valueAxis() const { return m_valueAxis; }
    QCategory3DAxis *rowAxis() const { return m_rowAxis; }
    QCategory3DAxis *columnAxis() const { return m_columnAxis; }
    QString selectedBarInfo() const { return m_selectedBarInfo; }
    bool isAnimating() const;
    // Every how many buckets the torque (column) and speed (row) axes show a label now.
    int columnLabelStep() const { return m_columnStep; }
    int rowLabelStep() const { return m_rowStep; }
    // Buckets per bar along each floor axis of the grid the axes show: 1 unless the grid is
    // too fine to draw bar by bar.
    int coarsening() const { return m_coarsening; }
    // The title of a floor axis seen end-on, drawn facing the camera beside it; none while
    // the axis shows its own title.
    QCustom3DLabel *rowTitleLabel() const;
    QCustom3DLabel *columnTitleLabel() const;

    // Puts the slot's series into the graph (in slot order) without refilling any; the
    // next updateAxis fills them all once.
    void insertSeries(size_t loadMatrixIndex);

    // Puts one fill into a series: its values and labels, or an empty series.
    static void applyFill(QBar3DSeries *series, const SeriesFill &fill);

signals:
    void selectedBarInfoChanged(QString text);
    void coarseningChanged(int bucketsPerBar);

public slots:
    void showLoadMatrix(size_t loadMatrixIndex);
    void showLoadMatrices(const std::vector<size_t> &loadMatrixIndices);
    void hideLoadMatrix(size_t loadMatrixIndex);
    void updateAxis();
    void updateScaling();
    void pushButtonZoom100Pushed();
    void pushButtonZoomInPushed();
    void pushButtonZoomOutPushed();
    void pushButtonZoomBarPushed();
    // Turns the camera to the corner view, animated like the zoom to a bar.
    void pushButtonCornerViewPushed();
    void updateSelectedBarInfo();

private:
    void setUpGraph();
    void setUpCamera();
    void animateCamera(const CameraView &view);
    void refillAllSeries();
    void setValueRange();
    void setAxisLabels();
    // Thins the floor axes' labels and places their titles for the camera's position.
    void layOutAxisLabels();
    void placeTitle(QCategory3DAxis *axis, QCustom3DLabel *title, bool endOn, const QStringList &labels,
                    QVector3D position, float share);
    bool inGraph(size_t loadMatrixIndex) const;
    void takeOut(QBar3DSeries *series);
    QPoint selectedPosition() const;

    QPointer<Q3DBars> m_graph;
    QPointer<GraphModifier> m_model;
    QPointer<LoadMatrixViewerControls> m_controls;
    QPointer<QValue3DAxis> m_valueAxis;
    QPointer<QCategory3DAxis> m_rowAxis;
    QPointer<QCategory3DAxis> m_columnAxis;
    std::vector<QPointer<QBar3DSeries>> m_series;
    // The labels of each slot's last fill; the axes show those of the first shown slot.
    std::vector<QStringList> m_seriesRowLabels;
    std::vector<QStringList> m_seriesColumnLabels;
    std::vector<int> m_seriesCoarsening;
    int m_coarsening = 1;
    QStringList m_rowLabels;
    QStringList m_columnLabels;
    int m_rowStep = 1;
    int m_columnStep = 1;
    QPointer<QCustom3DLabel> m_rowTitle;
    QPointer<QCustom3DLabel> m_columnTitle;
    std::array<QPropertyAnimation *, 4> m_animations{};
    QString m_selectedBarInfo;
};
