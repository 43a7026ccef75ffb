#pragma once

#include "sizingcandidates.h"
#include "slotsizing.h"

#include <QCoreApplication>
#include <QString>

class SizingMargins;

// The texts of the sizing check, for the panel, the candidate list and the reports that
// show it: names, values, verdicts, why a utilisation is missing, and how each is worked
// out (tool tips with the formula and its inputs).
class SizingTexts
{
    Q_DECLARE_TR_FUNCTIONS(SizingTexts)
public:
    static QString title();
    static QString label(SlotSizing::Kind kind);
    static QString axisLabel();
    // "72.3 %", or "–" when the utilisation is missing.
    static QString valueText(const SlotSizing::Figure &figure);
    // The verdict in a word or two; "–" for none.
    static QString verdictText(SlotSizing::Verdict verdict);
    static QString reasonText(SlotSizing::Missing missing);
    // The formula with the values it was formed from, then the verdict and its bounds, or
    // why it is missing.
    static QString toolTip(const SlotSizing &sizing, SlotSizing::Kind kind, const SizingMargins &margins);
    // How the axis verdict follows from the utilisations.
    static QString axisToolTip(const SlotSizing &sizing, const SizingMargins &margins);

    // The candidate lists: window title, headings, and a line above each list saying what
    // the candidates must carry, or why there are none.
    static QString candidatesTitle();
    static QString motorsHeading();
    static QString drivesHeading();
    static QString motorDemandText(const SizingCandidates::MotorList &list, double gearRatio, const SizingMargins &margins);
    static QString driveDemandText(const SizingCandidates::DriveList &list, const SizingMargins &margins);
    static QString motorStatusText(const SizingCandidates::MotorList &list);
    static QString driveStatusText(const SizingCandidates::DriveList &list);
    static QString configuredText();

    // Values with their units, "–" when missing.
    static QString percent(double fraction);
    static QString current(double ampere);
};
