/*
 * Turns the results of the sizing check and of the candidate search into translatable German text;
 * no utilisation or verdict is worked out here. Numbers pass through the small formatting helpers
 * first, then into cell texts, tool tips that put the inputs into their formula, and the sentences
 * about the candidate lists. The tool tips and both status texts draw on reasonText for why
 * something is missing. The class holds no state, so the caller passes the sizing, the margins or
 * the list with each call.
 */
#include "sizingtexts.h"

#include "catalogdatabase.h"
#include "common/numberformat.h"
#include "common/unitformat.h"
#include "sizingmargins.h"
#include "widgets/figurerows.h"

#include <cmath>

namespace {

// An en dash in place of a missing value. Tool tips get it through current(), so a formula with a
// missing current still has all its places filled.
const QString kNone = QStringLiteral("\u2013");

using Kind = SlotSizing::Kind;
using Missing = SlotSizing::Missing;
using Verdict = SlotSizing::Verdict;
using Status = SizingCandidates::Status;

// For the torques with index 2, at the output; M₁,eff and M₀ go through motorTorque instead.
QString torque(double value)
{
    return FigureRows::torqueText(value);
}

// The motor's torques in the format of the motor side figures.
QString motorTorque(double value)
{
    return FigureRows::motorTorqueText(value);
}

// Serves both sides of the gearbox, unlike the torques, which have a format for each side.
QString speed(double value)
{
    return FigureRows::speedText(value);
}

// A margin as a whole percentage where it is one, else with one decimal.
QString marginText(double fraction)
{
    // Margins are fractions: 0.8 becomes 80 and 0.855 becomes 85.5. Limiting the decimals also
    // hides the residue of the binary product, as in 0.07 * 100 = 7.000000000000001.
    const double percent = fraction * 100.0;
    return percentText(shortestNumber(percent, 1));
}

} // namespace

QString SizingTexts::title()
{
    // The second argument is Qt's disambiguation, part of the key by which a translation is looked
    // up. Changing it or the source text can lose an existing translation.
    return tr("Auslegung", "Label");
}

QString SizingTexts::axisLabel()
{
    return tr("Achse", "Label");
}

QString SizingTexts::label(SlotSizing::Kind kind)
{
    // Without a default case, compilers can warn when a Kind is added but not named here. The
    // empty string at the end is for a value outside the enumeration.
    switch (kind) {
    case Kind::MotorThermal: return tr("Motor thermisch", "Label");
    case Kind::DriveCurrent: return tr("Antriebsreglerstrom", "Label");
    case Kind::PeakTorque: return tr("Spitzenmoment", "Label");
    case Kind::Speed: return tr("Drehzahl", "Label");
    case Kind::GearBoxTorque: return tr("Getriebemoment", "Label");
    case Kind::GearBoxSpeed: return tr("Getriebedrehzahl", "Label");
    }
    return QString();
}

QString SizingTexts::percent(double fraction)
{
    // The decimal is fixed, so 0.5 reads as 50.0 and not as 50. The finite check catches infinity
    // as well as not-a-number.
    return std::isfinite(fraction) ? percentText(fixedNumber(fraction * 100.0, 1)) : kNone;
}

QString SizingTexts::current(double ampere)
{
    // Zero is a value here, not a missing one: only a non-finite current becomes the dash.
    return std::isfinite(ampere) ? valueWithUnit(fixedNumber(ampere, 2), QStringLiteral("A")) : kNone;
}

QString SizingTexts::valueText(const SlotSizing::Figure &figure)
{
    // The missing reason decides first; percent() then still turns a non-finite utilisation into
    // the dash.
    return figure.isFormed() ? percent(figure.utilisation) : kNone;
}

QString SizingTexts::verdictText(SlotSizing::Verdict verdict)
{
    switch (verdict) {
    case Verdict::Within: return tr("im Rahmen", "Label");
    case Verdict::Tight: return tr("knapp", "Label");
    case Verdict::Over: return tr("überlastet", "Label");
    case Verdict::Oversized: return tr("überdimensioniert", "Label");
    case Verdict::None: break;
    }
    return kNone;
}

QString SizingTexts::reasonText(SlotSizing::Missing missing)
{
    // Each reason is a full sentence, because callers append it after a colon, as in "Nicht
    // gebildet: ".
    switch (missing) {
    case Missing::Nothing: return QString();
    case Missing::NoLoadMatrix: return tr("Der Steckplatz enthält keine Last-Matrix.", "Tooltip");
    case Missing::NoRunTime: return tr("Die Last-Matrix enthält keine Laufzeit.", "Tooltip");
    case Missing::NoGearRatio: return tr("Die Getriebeübersetzung ist nicht bekannt.", "Tooltip");
    case Missing::NoMotorTorque:
        return tr("Kein Stillstandsdrehmoment des Motors: Der Last-Matrix fehlt das Bezugsmoment, oder der manuelle "
                  "Wert fehlt.",
                  "Tooltip");
    case Missing::NoTorqueConstant:
        return tr("Keine Drehmomentkonstante K_M: Der Motor fehlt im Katalog, oder sein Strom fehlt.", "Tooltip");
    case Missing::NoDriveCurrent:
        return tr("Kein Strom des Antriebsreglers: Er fehlt im Katalog, und kein Strom ist eingestellt.", "Tooltip");
    case Missing::NoMotorSpeed: return tr("Der Motorbereich hat keine Drehzahl.", "Tooltip");
    case Missing::NoTurning: return tr("Die Achse dreht sich nie: Es gibt kein Äquivalentmoment.", "Tooltip");
    case Missing::NoGearBoxTorque: return tr("Der Getriebebereich hat kein Drehmoment.", "Tooltip");
    case Missing::NoGearBoxSpeed: return tr("Der Getriebebereich hat keine Drehzahl.", "Tooltip");
    case Missing::RangeOff: return tr("Der Bereich ist ausgeschaltet.", "Tooltip");
    case Missing::NoValue: return tr("Die Last-Matrix liefert dafür keinen gültigen Wert.", "Tooltip");
    }
    return QString();
}

QString SizingTexts::toolTip(const SlotSizing &sizing, SlotSizing::Kind kind, const SizingMargins &margins)
{
    // The verdict is read from the figure and not formed again from the margins. The margins must
    // therefore be those the check used, or the bounds in the text contradict the verdict beside
    // them.
    const SlotSizing::Figure &f = sizing.figure(kind);
    const SlotSizing::Inputs &in = sizing.inputs();
    QString formula;
    // The formula is filled in even when the figure is missing, so that the reader can see the
    // inputs next to the reason.
    switch (kind) {
    case Kind::MotorThermal:
        formula = tr("Thermische Auslastung des Motors: M₁,eff / M₀ = %1 / %2\n"
                     "M₁,eff = M₂,eff / i, M₀ = Stillstandsdrehmoment des Motorbereichs",
                     "Tooltip")
                      .arg(motorTorque(in.rmsMotorTorque), motorTorque(in.ratedMotorTorque));
        break;
    case Kind::DriveCurrent:
        // With M₁,eff = 3 Nm and K_M = 1.5 Nm/A, I₁,eff is 2 A; a drive current of 4 A is then
        // used to 50 %.
        formula = tr("Auslastung des Antriebsreglers: I₁,eff / I₂PU = %1 / %2\n"
                     "I₁,eff = M₁,eff / K_M mit K_M = %3, I₂PU = Strom des Antriebsreglerbereichs",
                     "Tooltip")
                      .arg(current(in.rmsCurrent), current(in.driveCurrent),
                           valueWithUnit(shortestNumber(in.torqueConstant, 4), QStringLiteral("Nm/A")));
        break;
    case Kind::PeakTorque:
        // Compared at the output, hence the factor i: 1.5 Nm/A · 4 A · 10 gives a limit of 60 Nm.
        formula = tr("Spitzenmoment gegen das Moment des Antriebsreglers: M₂,max / M₂ = %1 / %2\n"
                     "M₂ = K_M · I₂PU · i",
                     "Tooltip")
                      .arg(torque(in.peakTorque), torque(in.driveTorqueLimit));
        break;
    case Kind::Speed:
        // The motor's speed limit is already converted to the output side, so both values carry
        // index 2.
        formula = tr("Spitzendrehzahl gegen die Drehzahl des Motorbereichs: n₂,max / n₂ = %1 / %2", "Tooltip")
                      .arg(speed(in.peakSpeed), speed(in.motorSpeedLimit));
        break;
    case Kind::GearBoxTorque:
        formula = tr("Äquivalentmoment gegen das Drehmoment des Getriebebereichs: M₂,äq / M₂ = %1 / %2", "Tooltip")
                      .arg(torque(in.equivalentTorque), torque(in.gearBoxTorqueLimit));
        break;
    case Kind::GearBoxSpeed:
        // Compared at the input instead: with i = 10, a peak of 200 at the output counts as 2000
        // here.
        formula = tr("Spitzendrehzahl am Eintrieb gegen die Drehzahl des Getriebebereichs: n₁,max / n₁ = %1 / %2\n"
                     "n₁,max = i · n₂,max",
                     "Tooltip")
                      .arg(speed(in.peakMotorSpeed), speed(in.gearBoxSpeedLimit));
        break;
    }
    QString outcome;
    // The bounds join without a gap: exactly 100 % still belongs to Tight, and Over starts above
    // it.
    switch (f.verdict) {
    case Verdict::Within:
        outcome = tr("Im Rahmen: zwischen %1 und %2", "Tooltip").arg(marginText(margins.oversized()),
                                                                   marginText(margins.tight()));
        break;
    case Verdict::Tight:
        outcome = tr("Knapp: über %1, höchstens 100 %", "Tooltip").arg(marginText(margins.tight()));
        break;
    case Verdict::Over: outcome = tr("Überlastet: über 100 %", "Tooltip"); break;
    case Verdict::Oversized:
        outcome = tr("Überdimensioniert: unter %1", "Tooltip").arg(marginText(margins.oversized()));
        break;
    case Verdict::None: outcome = tr("Nicht gebildet: %1", "Tooltip").arg(reasonText(f.missing)); break;
    }
    return formula + QLatin1Char('\n') + outcome;
}

QString SizingTexts::axisToolTip(const SlotSizing &sizing, const SizingMargins &margins)
{
    if (sizing.verdict() == Verdict::None)
        return tr("Keine Auslastung ließ sich bilden.", "Tooltip");
    // The same rule is shown for each formed verdict, and its order is the precedence. With a
    // tight margin of 90 %, an axis at 20 % thermal load but 95 % gearbox torque is tight, not
    // oversized.
    return tr("Überlastet, wenn eine Auslastung über 100 % liegt; sonst knapp, wenn eine über %1 liegt; sonst "
              "überdimensioniert, wenn die thermische Auslastung des Motors unter %2 liegt; sonst im Rahmen.",
              "Tooltip")
        .arg(marginText(margins.tight()), marginText(margins.oversized()));
}

QString SizingTexts::candidatesTitle()
{
    return tr("Was würde passen", "Window title");
}

QString SizingTexts::motorsHeading()
{
    return tr("Motoren", "Group box");
}

QString SizingTexts::drivesHeading()
{
    return tr("Antriebsregler", "Group box");
}

QString SizingTexts::configuredText()
{
    return tr("eingestellt", "Label");
}

QString SizingTexts::motorDemandText(const SizingCandidates::MotorList &list, double gearRatio,
                                     const SizingMargins &margins)
{
    // The limit quoted is the tight margin, not 100 %: at 80 %, an M₁,eff of 8 Nm asks for an M₀
    // of at least 10 Nm.
    return tr("Motoren, deren M₀ das effektive Motormoment M₁,eff = %1 mit höchstens %2 trägt und deren "
              "Nenndrehzahl die Spitzendrehzahl n₁,max = %3 erreicht, bei i = %4; die kleinsten zuerst:",
              "Label")
        .arg(motorTorque(list.rmsMotorTorque), marginText(margins.tight()), speed(list.peakMotorSpeed),
             generalNumber(gearRatio, 6));
}

QString SizingTexts::driveDemandText(const SizingCandidates::DriveList &list, const SizingMargins &margins)
{
    // One arg() call fills all places in a single pass, so a percent sign in the family name or in
    // the margin cannot be taken for a place marker.
    return tr("Antriebsregler der Familie %1, deren Nennstrom bei %2 kHz den Effektivstrom I₁,eff = %3 mit höchstens "
              "%4 trägt; die kleinsten zuerst:",
              "Label")
        .arg(list.family, QString::number(list.clockFrequency), current(list.rmsCurrent),
             marginText(margins.tight()));
}

QString SizingTexts::motorStatusText(const SizingCandidates::MotorList &list)
{
    // The text is empty when candidates are listed. NoFamily shares the sentence of NoDemand here,
    // while driveStatusText has one of its own for it.
    switch (list.status) {
    case Status::Listed: return QString();
    case Status::NoneFits: return tr("Kein Motor des Katalogs trägt diese Last.", "Label");
    case Status::NoDemand:
    case Status::NoFamily: return tr("Keine Auswahl möglich: %1", "Label").arg(reasonText(list.missing));
    case Status::NoCatalog:
        // fromLatin1 turns each byte into one character, so the catalog file names must stay
        // within Latin-1.
        return tr("Der Motorkatalog %1 wurde nicht gefunden.", "Label").arg(QString::fromLatin1(kMotorCatalogFile));
    case Status::Unreadable:
        return tr("Der Motorkatalog %1 kann nicht gelesen werden.", "Label").arg(QString::fromLatin1(kMotorCatalogFile));
    }
    return QString();
}

QString SizingTexts::driveStatusText(const SizingCandidates::DriveList &list)
{
    switch (list.status) {
    case Status::Listed: return QString();
    case Status::NoneFits: return tr("Kein Antriebsregler dieser Familie trägt diese Last.", "Label");
    case Status::NoDemand: return tr("Keine Auswahl möglich: %1", "Label").arg(reasonText(list.missing));
    case Status::NoFamily: return tr("Die Last-Matrix nennt keinen Typ des Antriebsreglers.", "Label");
    case Status::NoCatalog:
        return tr("Der Antriebsreglerkatalog %1 wurde nicht gefunden.", "Label").arg(QString::fromLatin1(kDriveCatalogFile));
    case Status::Unreadable:
        return tr("Der Antriebsreglerkatalog %1 kann nicht gelesen werden.", "Label")
            .arg(QString::fromLatin1(kDriveCatalogFile));
    }
    return QString();
}
