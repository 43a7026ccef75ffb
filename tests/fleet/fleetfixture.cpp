/*
 * Turns a few hours, serial numbers and dates into load matrix projects in JSON, so that a test
 * can work out its expected figures by hand. machines() makes the recordings, project() puts each
 * of them into a slot by way of matrix(), and the tests load the result with fromJson().
 * rateManually() acts later, on the limits of a project that is already loaded.
 */
#include "fleetfixture.h"

#include "systemranges/lmlimitsettings.h"
#include "systemranges/loadmatrixlimits.h"
#include "testfixtures.h"

#include <QJsonArray>

namespace FleetFixture {

QJsonObject matrix(const Recording &recording)
{
    QJsonObject o = TestFixtures::loadMatrix(2, 2);
    QJsonArray rows;
    // value() yields 0 for an index past the end, so fewer than four hours leave the remaining
    // cells at 0. Hours are stored as microseconds: 25 h becomes 9e10.
    for (int t = 0; t < 2; ++t) {
        QJsonArray row;
        for (int n = 0; n < 2; ++n)
            row.append(recording.hours.value(t * 2 + n) * 3600.0 * 1e6);
        rows.append(row);
    }
    o["load-matrix"] = rows;
    if (!recording.date.isEmpty())
        o["vantor-date"] = recording.date;
    if (recording.motorSerial > 0)
        o["motor-serial-number"] = recording.motorSerial;
    if (recording.gearboxSerial > 0)
        o["gearbox-serial-number"] = recording.gearboxSerial;
    o["axis-number"] = recording.axis;
    return o;
}

QJsonObject project(const QList<Recording> &recordings)
{
    QJsonArray matrices;
    QJsonArray settings;
    QJsonArray titles;
    // The three arrays run in parallel: entry k of each belongs to slot k, so they have to grow
    // together.
    for (const Recording &r : recordings) {
        matrices.append(matrix(r));
        settings.append(QJsonObject{{"m_mirrored", false}, {"m_userDefinedGearRatio", -1}});
        titles.append(r.title);
    }
    return QJsonObject{{"id", "KelvaneProject"},
                       {"version", "V 1.1"},
                       {"m_pLmJson", matrices},
                       {"m_pLmJsonSettings", settings},
                       {"m_pTitleDescription", QJsonObject{{"m_pTitle", "Fleet"}, {"m_pDescription", "Five machines"}}},
                       {"m_pLMSettings", QJsonObject{{"m_LMTitle", titles}}}};
}

QList<Recording> machines(const QList<double> &hours)
{
    QList<Recording> list;
    for (qsizetype k = 0; k < hours.size(); ++k) {
        // 100 h gives 25 h per cell, so half of the run time falls into speed bucket 0.
        const double quarter = hours.at(k) / 4.0;
        Recording r;
        r.hours = {quarter, quarter, quarter, quarter};
        r.title = QStringLiteral("Machine %1").arg(k + 1);
        r.date = QStringLiteral("2024-02-%1 08:30:00").arg(10 + k);
        // The serial numbers keep the machines apart as axes; the axis number is 1 for all of
        // them.
        r.motorSerial = 30071200 + double(k);
        r.gearboxSerial = 40082300 + double(k);
        list.append(r);
    }
    return list;
}

void rateManually(LoadMatrixLimits *limits, size_t index)
{
    LmLimitSettings *s = limits->settings(index);
    s->setMotorLimitId(LmLimitSettings::kManualId);
    s->setCustomMotorTorque1(100.0);
    s->setCustomMotorCurrent(20.0);
    s->setCustomMotorSpeed1(4000.0);
    s->setDriveLimitId(LmLimitSettings::kManualId);
    s->setCustomDriveCurrent(50.0);
    s->setMotorLimitEnable(true);
    s->setDriveLimitEnable(true);
    // Comes last, so that it works on the complete set of ratings.
    limits->updateLimits(index);
}

} // namespace FleetFixture
