#pragma once

#include <QPointer>
#include <QWidget>

class LoadMatrixViewerControls;
class QCheckBox;
class QComboBox;
class QPushButton;

// The row of controls of the 3D tab: scaling, time base, the four zoom buttons, the corner
// view and "Alle normalisieren".
class LoadMatrixViewerControlsUI : public QWidget
{
    Q_OBJECT
public:
    explicit LoadMatrixViewerControlsUI(LoadMatrixViewerControls *model, QWidget *parent = nullptr);

    QComboBox *scalingBox() const { return m_scaling; }
    QComboBox *timeBaseBox() const { return m_timeBase; }
    QPushButton *zoomBarButton() const { return m_zoomBar; }
    QPushButton *zoomOutButton() const { return m_zoomOut; }
    QPushButton *zoom100Button() const { return m_zoom100; }
    QPushButton *zoomInButton() const { return m_zoomIn; }
    QPushButton *cornerViewButton() const { return m_cornerView; }
    QCheckBox *equalBox() const { return m_equal; }
    // The eight controls in keyboard order.
    QList<QWidget *> focusChain() const;

public slots:
    void updateTimeBase();
    void updateScaling();
    void updateEqual();
    void updateEqualizerName();
    // Re-reads every text after a language change.
    void updateUIText();

private:
    QPushButton *addButton(const char *icon);
    void fillItems();

    QPointer<LoadMatrixViewerControls> m_model;
    QComboBox *m_scaling = nullptr;
    QComboBox *m_timeBase = nullptr;
    QPushButton *m_zoomBar = nullptr;
    QPushButton *m_zoomOut = nullptr;
    QPushButton *m_zoom100 = nullptr;
    QPushButton *m_zoomIn = nullptr;
    QPushButton *m_cornerView = nullptr;
    QCheckBox *m_equal = nullptr;
};
