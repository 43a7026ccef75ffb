#pragma once

#include <QJsonObject>

// The two margins of the sizing check, as fractions of the rated value: a utilisation above
// the tight margin is tight (above 1 it is over), one below the oversized margin oversized.
// One pair per project.
class SizingMargins
{
public:
    static constexpr double kDefaultTight = 0.8;
    static constexpr double kDefaultOversized = 0.3;
    // The ranges a margin may take; the oversized margin must stay below the tight one.
    static constexpr double kMinTight = 0.1;
    static constexpr double kMaxTight = 1.0;
    static constexpr double kMinOversized = 0.01;
    static constexpr double kMaxOversized = 0.99;

    SizingMargins() = default;

    double tight() const { return m_tight; }
    double oversized() const { return m_oversized; }
    // Both margins within their ranges and the oversized one below the tight one.
    static bool isValid(double tight, double oversized);
    // Stores the pair when it is valid; false (and nothing changed) otherwise.
    bool set(double tight, double oversized);

    bool operator==(const SizingMargins &other) const
    {
        return m_tight == other.m_tight && m_oversized == other.m_oversized;
    }
    bool operator!=(const SizingMargins &other) const { return !(*this == other); }

    QJsonObject toJson() const;
    // The pair of a project section; the defaults for a missing, mistyped or invalid pair.
    static SizingMargins fromJson(const QJsonObject &object);

private:
    double m_tight = kDefaultTight;
    double m_oversized = kDefaultOversized;
};
