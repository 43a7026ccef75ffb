#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <QtDataVisualization/QLogValue3DAxisFormatter>

// The logarithmic value axis of the 3D graph: steps of powers of ten, each labelled so that
// it reads as its value (0.01, 0.1, 1, 10, …) instead of through the axis's fixed format.
class LogAxisFormatter : public QLogValue3DAxisFormatter
{
    Q_OBJECT
public:
    explicit LogAxisFormatter(QObject *parent = nullptr);

    // A step value as its label: as many decimals as it needs, none for 1 and above;
    // very large or small ones in powers of ten.
    static QString stepText(double value, const QLocale &locale);
    // The labels of the steps as last computed by the graph.
    QStringList labels() const { return labelStrings(); }

protected:
    QValue3DAxisFormatter *createNewInstance() const override;
    QString stringForValue(qreal value, const QString &format) const override;
};
