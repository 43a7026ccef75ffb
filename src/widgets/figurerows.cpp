#include "figurerows.h"

#include "common/numberformat.h"
#include "common/unitformat.h"
#include "loadmatrix/loadmatrixfigures.h"

#include <cmath>

namespace {

const QString kNone = missingNumberText();

// Decimals that keep three or four significant digits for the values of a drive axis.
int decimalsFor(double value)
{
    const double magnitude = std::abs(value);
    if (magnitude < 10.0)
        return 2;
    if (magnitude < 1000.0)
        return 1;
    return 0;
}

QString number(double value)
{
    return fixedNumber(value, decimalsFor(value));
}

QString outputSymbol(const QString &letter, const QString &suffix = QString())
{
    return symbolWithIndexHtml(letter, suffix.isEmpty() ? outputIndex() : outputIndex() + QLatin1Char(',') + suffix);
}

QString motorSymbol(const QString &letter, const QString &suffix = QString())
{
    return symbolWithIndexHtml(letter, suffix.isEmpty() ? QStringLiteral("1") : QStringLiteral("1,") + suffix);
}

QString absolute(const QString &symbol)
{
    return QLatin1Char('|') + symbol + QLatin1Char('|');
}

FigureRow row(const QString &label, const QString &value, const QString &toolTip)
{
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
    if (!std::isfinite(seconds))
        return kNone;
    if (seconds > 7200.0)
        return valueWithUnit(number(seconds / 3600.0), QStringLiteral("h"));
    if (seconds > 120.0)
        return valueWithUnit(number(seconds / 60.0), QStringLiteral("min"));
    return valueWithUnit(number(seconds), QStringLiteral("s"));
}

QString FigureRows::shareText(double share)
{
    if (!std::isfinite(share))
        return kNone;
    // A share that is there but rounds to 0 or 100 % says so.
    if (share > 0.0 && share < 0.0005)
        return QStringLiteral("<\u00A0") + percentText(fixedNumber(0.1, 1));
    if (share < 1.0 && share > 0.9995)
        return QStringLiteral(">\u00A0") + percentText(fixedNumber(99.9, 1));
    return percentText(fixedNumber(share * 100.0, 1));
}

QString FigureRows::torqueText(double torque)
{
    return isDamagedNumber(torque) ? kNone : valueWithUnit(number(torque), QStringLiteral("Nm"));
}

QString FigureRows::speedText(double speed)
{
    return isDamagedNumber(speed) ? kNone : valueWithUnit(number(speed), QStringLiteral("min\u207B\u00B9"));
}

QList<FigureRow> FigureRows::rows(const LoadMatrixFigures &f)
{
    const QString n2 = outputSymbol(speedSymbol());
    const QString maximum = QStringLiteral("max");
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
    if (f.hasMotorSide()) {
        FigureRow ratio = row(tr("Getriebeübersetzung %1", "Label").arg(symbolWithIndexHtml(QStringLiteral("i"), QString())),
                              generalNumber(f.gearRatio, 6), tr("Motordrehzahl / Abtriebsdrehzahl", "Tooltip"));
        ratio.separatorBefore = true;
        rows << ratio;
        rows << row(tr("Mittlere Motordrehzahl %1", "Label").arg(absolute(motorSymbol(speedSymbol()))),
                    speedText(f.meanAbsMotorSpeed), tr("Mittlere Drehzahl am Getriebeeingang: i · |n₂|", "Tooltip"));
        rows << row(tr("Effektives Motormoment %1", "Label").arg(motorSymbol(torqueSymbol(), effective)),
                    torqueText(f.rmsMotorTorque), tr("Effektivmoment am Getriebeeingang: M₂,eff / i", "Tooltip"));
    }
    return rows;
}

FigureRow FigureRows::outsideRow(Range range, double share)
{
    QString label;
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
    return row(label, shareText(share),
               tr("Anteil der Laufzeit in Zellen außerhalb des eingeschalteten Bereichs; Zellen, die der Bereich "
                  "nur teilweise abdeckt, zählen als innerhalb",
                  "Tooltip"));
}
