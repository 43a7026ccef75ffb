/*
 * Settles the gear ratio of a matrix by going through its sources in turn: the ratio in the file,
 * the one the user confirmed, and last the one read from the type designation, which is put to the
 * user first. A refused question clears m_askGearRatio, so later calls return the derived ratio
 * without asking.
 */
#include "gearratio.h"

#include "common/userprompt.h"
#include "loadmatrixjson.h"

#include <QRegularExpression>
#include <cmath>

DerivedGearRatio deriveGearRatio(const QString &gearmotorType)
{
    // Digits on either side rule a group out, so "12345" holds none; in "0125/0300" the last group
    // wins and gives 30.
    static const QRegularExpression fourDigits(QStringLiteral("(?<!\\d)(\\d{4})(?!\\d)"));
    DerivedGearRatio derived;
    QString last;
    auto matches = fourDigits.globalMatch(gearmotorType);
    while (matches.hasNext())
        last = matches.next().captured(1);
    if (last.isEmpty())
        return derived;
    const double ratio = last.toInt() / 10.0;
    // "0000" gives no ratio: it is treated as no group at all.
    if (ratio > 0) {
        derived.ratio = ratio;
        derived.fromType = true;
    }
    return derived;
}

bool isAcceptableUserGearRatio(double ratio)
{
    return std::isfinite(ratio) && ratio >= kMinUserGearRatio && ratio <= kMaxUserGearRatio;
}

double LoadMatrixJson::gearRatio()
{
    const double stored = storedGearRatio();
    if (stored != 0.0)
        return stored;
    if (m_userDefinedGearRatio > 0)
        return m_userDefinedGearRatio;
    const DerivedGearRatio derived = deriveGearRatio(gearmotorType());
    // While one question is open (its dialog runs an event loop) no second one is asked.
    static bool s_asking = false;
    if (!m_askGearRatio || s_asking)
        return derived.ratio;

    UserPrompt::GearRatioRequest request;
    request.derivedRatio = derived.ratio;
    request.fromType = derived.fromType;
    request.ratio = derived.ratio;
    s_asking = true;
    const bool accepted = UserPrompt::instance().confirmGearRatio(request);
    s_asking = false;
    // An accepted ratio outside the permitted range counts as a refusal.
    if (accepted && isAcceptableUserGearRatio(request.ratio)) {
        m_userDefinedGearRatio = request.ratio;
        return request.ratio;
    }
    m_askGearRatio = false;
    return derived.ratio;
}
