#include "sizingmargins.h"

#include <QJsonValue>
#include <QtDebug>
#include <cmath>

namespace {

const char kTight[] = "m_TightMargin";
const char kOversized[] = "m_OversizedMargin";

bool within(double value, double lowest, double highest)
{
    return std::isfinite(value) && value >= lowest && value <= highest;
}

} // namespace

bool SizingMargins::isValid(double tight, double oversized)
{
    return within(tight, kMinTight, kMaxTight) && within(oversized, kMinOversized, kMaxOversized)
           && oversized < tight;
}

bool SizingMargins::set(double tight, double oversized)
{
    if (!isValid(tight, oversized))
        return false;
    m_tight = tight;
    m_oversized = oversized;
    return true;
}

QJsonObject SizingMargins::toJson() const
{
    QJsonObject object;
    object.insert(QLatin1String(kTight), m_tight);
    object.insert(QLatin1String(kOversized), m_oversized);
    return object;
}

SizingMargins SizingMargins::fromJson(const QJsonObject &object)
{
    SizingMargins margins;
    if (object.isEmpty())
        return margins;
    const double tight = object.value(QLatin1String(kTight)).toDouble(kDefaultTight);
    const double oversized = object.value(QLatin1String(kOversized)).toDouble(kDefaultOversized);
    if (!margins.set(tight, oversized))
        qDebug() << "Invalid sizing margins" << tight << oversized << ", using defaults";
    return margins;
}
