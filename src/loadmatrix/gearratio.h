#pragma once

#include <QString>

// The gear ratio that older drive firmware did not record, read from the gearmotor type
// designation: the last group of exactly four digits, divided by 10 ("0125" gives 12.5).
struct DerivedGearRatio
{
    double ratio = 1.0;    // 1 when the designation holds no usable group
    bool fromType = false; // a group was found (and gives a ratio other than 0)
};

DerivedGearRatio deriveGearRatio(const QString &gearmotorType);

// The ratios a user may confirm: 1 to 2500.
constexpr double kMinUserGearRatio = 1.0;
constexpr double kMaxUserGearRatio = 2500.0;
constexpr int kUserGearRatioDecimals = 5;
bool isAcceptableUserGearRatio(double ratio);
