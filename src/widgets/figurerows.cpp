/*
 * Turns the figures of a load matrix into finished rows of label, value and tool tip. rows() fixes
 * the order and passes each number to a text function, which yields the missing-value text, the
 * rounded number with its unit or, for durations and shares, a bound such as "less than 0.1".
 * Symbols are built as rich text for the labels, while the values stay plain. The functions keep
 * no state between calls.
 */
#include "figurerows.h"

#include "common/numberformat.h"
#include "common/unitformat.h"
#include "loadmatrix/loadmatrixfigures.h"

#include <cmath>

namespace {

const QString kNone = missingNumberText();

// One format per figure, whatever its size, so that the panels of a project read alike
// side by side: run time in hours, torques and speeds with one decimal (as the tables of
// marked cells), the smaller motor torque with two, shares in percent with one.
constexpr int kDecimals = 1;
constexpr int kMotorTorqueDecimals = 2;

QString outputSymbol(const QString &letter, const QString &suffix = QString())
{
    // The index is the output index alone or, with a suffix, both joined by a comma.
    return symbolWithIndexHtml(letter, suffix.isEmpty() ? outputIndex() : outputIndex() + QLatin1Char(',') + suffix);
}

QString motorSymbol(const QString &letter, const QString &suffix = QString())
{
    // The motor side has index 1, so the suffix "eff" gives "1,eff".
    return symbolWithIndexHtml(letter, suffix.isEmpty() ? QStringLiteral("1") : QStringLiteral("1,") + suffix);
}

QString absolute(const QString &symbol)
{
    return QLatin1Char('|') + symbol + QLatin1Char('|');
}

FigureRow row(const QString &label, const QString &value, const QString &toolTip)
{
    // separatorBefore keeps its default of false; rows() sets it afterwards on the one row that
    // needs it.
    FigureRow r;
    r.label = label;
    r.value = value;
    r.toolTip = toolTip;
    return r;
}

} // namespace

QString FigureRows::title()
{
    return tr("Kennwerte", "Label");
}

QString FigureRows::durationText(double seconds)
{
    // 5400 s are 1.5 h and are shown so. 90 s are 0.025 h, below the 0.05 h (180 s) under which
    // one decimal would read as zero, and are shown as less than 0.1 h.
    const double hours = seconds / 3600.0;
    if (isDamagedNumber(hours))
        return kNone;
    // A run time that is there but rounds to 0 says so.
    if (hours > 0.0 && hours < 0.05)
        return QStringLiteral("<\u00A0") + valueWithUnit(fixedNumber(0.1, kDecimals), QStringLiteral("h"));
    // A run time of exactly 0 also ends up here, so "0" and "hardly any" stay distinguishable.
    return valueWithUnit(fixedNumber(hours, kDecimals), QStringLiteral("h"));
}

QString FigureRows::shareText(double share)
{
    // The share is a fraction of 1, not a percentage; NaN and infinity count as missing. 0.0003
    // would be 0.03 % and is shown as less than 0.1 %.
    if (!std::isfinite(share))
        return kNone;
    // A share that is there but rounds to 0 or 100 % says so.
    if (share > 0.0 && share < 0.0005)
        return QStringLiteral("<\u00A0") + percentText(fixedNumber(0.1, 1));
    // 0.9997 would round to 100.0 %, so it is shown as more than 99.9 %. Exactly 1 passes on to
    // the plain format and does read as 100 %.
    if (share < 1.0 && share > 0.9995)
        return QStringLiteral(">\u00A0") + percentText(fixedNumber(99.9, 1));
    return percentText(fixedNumber(share * 100.0, 1));
}

QString FigureRows::torqueText(double torque)
{
    return isDamagedNumber(torque) ? kNone : valueWithUnit(fixedNumber(torque, kDecimals), QStringLiteral("Nm"));
}

QString FigureRows::motorTorqueText(double torque)
{
    // With a single decimal, a torque of 0.04 Nm would read as zero.
    return isDamagedNumber(torque) ? kNone
                                   : valueWithUnit(fixedNumber(torque, kMotorTorqueDecimals), QStringLiteral("Nm"));
}

QString FigureRows::speedText(double speed)
{
    return isDamagedNumber(speed) ? kNone
                                  : valueWithUnit(fixedNumber(speed, kDecimals), QStringLiteral("min\u207B\u00B9"));
}

QList<FigureRow> FigureRows::rows(const LoadMatrixFigures &f)
{
    const QString n2 = outputSymbol(speedSymbol());
    const QString maximum = QStringLiteral("max");
    // Translated once and used for both effective torques, so that the output and the motor row
    // carry the same suffix.
    const QString effective = tr("eff", "Label");
    QList<FigureRow> rows;
    rows << row(tr("Laufzeit", "Label"), durationText(f.runTimeSeconds),
                tr("Summe der Zeiten aller Zellen", "Tooltip"));
    rows << row(tr("Stillstand", "Label"), shareText(f.standstillShare),
                tr("Anteil der Laufzeit in der Drehzahlklasse, die 0 min⁻¹ enthält", "Tooltip"));
    rows << row(tr("Mittlere Drehzahl %1", "Label").arg(absolute(n2)), speedText(f.meanAbsSpeed),
                tr("Zeitgewichteter Mittelwert des Drehzahlbetrags: Σ t·|n₂| / Σ t", "Tooltip"));
    rows << row(tr("Effektivmoment %1", "Label").arg(outputSymbol(torqueSymbol(), effective)), torqueText(f.rmsTorque),
                tr("Zeitgewichteter quadratischer Mittelwert: √(Σ t·M₂² / Σ t)", "Tooltip"));
    rows << row(tr("Spitzenmoment %1", "Label").arg(outputSymbol(torqueSymbol(), maximum)), torqueText(f.peakTorque),
                tr("Größter Betrag der mittleren Drehmomente der Klassen mit Laufzeit", "Tooltip"));
    rows << row(tr("Spitzendrehzahl %1", "Label").arg(outputSymbol(speedSymbol(), maximum)), speedText(f.peakSpeed),
                tr("Größter Betrag der mittleren Drehzahlen der Klassen mit Laufzeit", "Tooltip"));
    rows << row(tr("Äquivalentmoment %1", "Label").arg(outputSymbol(torqueSymbol(), tr("äq", "Label"))),
                torqueText(f.equivalentTorque),
                tr("Kubischer Mittelwert, nach Umdrehungen gewichtet: ∛(Σ |n₂|·t·|M₂|³ / Σ |n₂|·t)", "Tooltip"));
    // Three motor rows follow the seven of the output side. The different row count makes
    // FigureRowsUI build its cells anew when the motor side comes or goes.
    if (f.hasMotorSide()) {
        FigureRow ratio = row(tr("Getriebeübersetzung %1", "Label").arg(symbolWithIndexHtml(QStringLiteral("i"), QString())),
                              generalNumber(f.gearRatio, 6), tr("Motordrehzahl / Abtriebsdrehzahl", "Tooltip"));
        // Draws the line between the output side and the motor side.
        ratio.separatorBefore = true;
        rows << ratio;
        rows << row(tr("Mittlere Motordrehzahl %1", "Label").arg(absolute(motorSymbol(speedSymbol()))),
                    speedText(f.meanAbsMotorSpeed), tr("Mittlere Drehzahl am Getriebeeingang: i · |n₂|", "Tooltip"));
        rows << row(tr("Effektives Motormoment %1", "Label").arg(motorSymbol(torqueSymbol(), effective)),
                    motorTorqueText(f.rmsMotorTorque), tr("Effektivmoment am Getriebeeingang: M₂,eff / i", "Tooltip"));
    }
    return rows;
}

FigureRow FigureRows::outsideRow(Range range, double share)
{
    QString label;
    // There is no default case, so compilers that check enum switches can point out a new range
    // without a label.
    switch (range) {
    case DriveRange:
        label = tr("Außerhalb Antriebsregler", "Label");
        break;
    case MotorRange:
        label = tr("Außerhalb Motor", "Label");
        break;
    case GearBoxRange:
        label = tr("Außerhalb Getriebe", "Label");
        break;
    }
    // The share goes through shareText(), so it is a fraction of 1 here too and gets the same
    // bounds near 0 and 100 %.
    return row(label, shareText(share),
               tr("Anteil der Laufzeit in Zellen außerhalb des eingeschalteten Bereichs; Zellen, die der Bereich "
                  "nur teilweise abdeckt, zählen als innerhalb",
                  "Tooltip"));
}
