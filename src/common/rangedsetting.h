#pragma once

#include <QString>

class QSettings;

// Reads an integer setting that must lie in [minimum, maximum]. An absent key gives the
// default silently; anything else that is not an unsigned decimal number in range is
// logged ("invalid registry value ... , using default") and gives the default.
int readRangedSetting(const QSettings &settings, const QString &key, int minimum, int maximum, int defaultValue);
