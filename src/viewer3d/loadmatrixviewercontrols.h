#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// The control state of the 3D tab: time base, linear or logarithmic value axis and the
// normalisation of every matrix to its own run time. It also relays the zoom buttons and
// the corner view.
class LoadMatrixViewerControls : public QObject
{
    Q_OBJECT
public:
    explicit LoadMatrixViewerControls(QObject *parent = nullptr);

    bool timeBaseEnable() const { return mTimeBaseEnable; }
    int timeBaseIndex() const { return mTimeBaseIndex; }
    int scaling() const { return mScaling; }
    bool isLogarithmic() const { return mScaling == 1; }
    bool equal() const { return mEqual; }

    // The texts of the controls, produced by index so that views re-read them after a
    // language change.
    static int scalingCount();
    static QString scalingText(int index);
    static int timeBaseCount();
    static QString timeBaseText(int index);
    static QString equalizerText();

    QJsonObject toJson() const;
    // Keys that are missing or of the wrong type keep the current value. Emits
    // equalChanged, timeBaseChanged and scalingChanged, in this order.
    void fromJson(const QJsonObject &object);

public slots:
    void setScalingIndex(int index);
    void setTimeBaseIndex(int index);
    // `state` is a check state: normalised when not 0; the time base is then disabled.
    void setEqual(int state);

signals:
    void timeBaseChanged();
    void scalingChanged();
    void equalChanged();
    void zoom100Clicked();
    void zoomBarClicked();
    void zoomInClicked();
    void zoomOutClicked();
    void cornerViewClicked();

private:
    bool mTimeBaseEnable = true;
    int mTimeBaseIndex = 0;
    int mScaling = 0;
    bool mEqual = false;
};
