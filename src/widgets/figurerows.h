#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

class LoadMatrixFigures;

// One line of a figures panel: the name with its symbol (rich text), the value with its
// unit in the locale's number format, and how the figure is worked out.
struct FigureRow
{
    QString label;
    QString value;
    QString toolTip;
    bool separatorBefore = false;  // a line between this row and the one above

    bool operator==(const FigureRow &other) const
    {
        return label == other.label && value == other.value && toolTip == other.toolTip
               && separatorBefore == other.separatorBefore;
    }
};

// The texts of the engineering figures of a load matrix, for the panels that show them.
class FigureRows
{
    Q_DECLARE_TR_FUNCTIONS(FigureRows)
public:
    enum Range { DriveRange, MotorRange, GearBoxRange };

    static QString title();
    // The output-side figures, then the motor side when the gear ratio is known.
    static QList<FigureRow> rows(const LoadMatrixFigures &figures);
    // The share of the run time outside one switched-on system range.
    static FigureRow outsideRow(Range range, double share);

    // Formatting shared by the rows (exposed for the tests): "–" for a missing value. Each
    // figure has one format at every size: hours, percent, torque and speed with one decimal
    // (the motor torque with two).
    static QString durationText(double seconds);
    static QString shareText(double share);
    static QString torqueText(double torque);
    // A torque at the motor side of the gearbox, smaller by the ratio: two decimals.
    static QString motorTorqueText(double torque);
    static QString speedText(double speed);
};
