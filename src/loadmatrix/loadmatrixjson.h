#pragma once

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <vector>

// One load matrix document as imported, plus its per-project settings (mirroring, a
// user-defined gear ratio, whether the gear ratio may still be asked for).
//
// Every accessor is bounds-safe: matrices read from a project are not validated again, so
// short, ragged, mistyped or empty arrays read as 0.
class LoadMatrixJson : public QObject
{
    Q_OBJECT
public:
    explicit LoadMatrixJson(const QJsonObject &json = QJsonObject());

    void setJson(const QJsonObject &json);
    QJsonObject json() const { return m_json; }
    bool isEmpty() const { return m_json.isEmpty(); }

    QJsonObject settingsJson() const;
    void setSettings(const QJsonObject &settings);

    bool mirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored);
    // A number that grows whenever the data or the mirroring may have changed: what was
    // worked out from the cells with one revision holds while the revision stays.
    quint64 revision() const { return m_revision; }

    bool askGearRatio() const { return m_askGearRatio; }
    void setAskGearRatio(bool ask) { m_askGearRatio = ask; }
    double userDefinedGearRatio() const { return m_userDefinedGearRatio; }
    void setUserDefinedGearRatio(double ratio) { m_userDefinedGearRatio = ratio > 0 ? ratio : -1.0; }

    bool hasRequiredKeys() const;
    // Worked out once per document (every cell is checked) and kept until the next setJson.
    bool isValid() const;

    // "t-bucket-count" / "n-bucket-count" as stored (0 when absent or negative).
    int tCount() const { return m_tCount; }
    int nCount() const { return m_nCount; }
    // The counts the data can back: the stored count, bounded by the real lengths of the
    // limits, the averages and the rows (torque) or the longest row (speed). Equal to
    // tCount()/nCount() for a valid matrix. Every loop and allocation over the grid of a
    // matrix that may come unvalidated from a project uses these.
    int effectiveTCount() const { return m_effectiveTCount; }
    int effectiveNCount() const { return m_effectiveNCount; }
    double cellSeconds(int torqueIndex, int speedIndex) const;
    double totalSeconds() const;
    double maxCellSeconds() const;

    double referenceTorque() const;
    QString torqueUnit() const;
    double torqueAverage(int torqueIndex) const;
    double torqueAverageRelative(int torqueIndex) const;
    double torqueLower(int torqueIndex) const;
    double torqueUpper(int torqueIndex) const;
    double speedAverage(int speedIndex) const;
    double speedLower(int speedIndex) const;
    double speedUpper(int speedIndex) const;
    // The largest absolute mean torque (speed) of the buckets; a damaged product (see
    // isDamagedNumber) is left out, so that it cannot stretch a common grid. 0 when none.
    double maxAbsTorque() const;
    double maxAbsSpeed() const;
    // The bucket means, one decimal (fixedNumber): a damaged product reads "–".
    QStringList speedLabels() const;
    QStringList torqueLabels() const;

    QString fileName() const;
    QString gearmotorType() const;
    QString motorType() const;
    QString driveControllerType() const;
    QString vantorUsername() const;
    QString vantorEmail() const;
    QString vantorCompany() const;
    QString vantorComment() const;
    QString vantorDate() const;
    double storedGearRatio() const;
    // The gear ratio i: the file's, else the one the user confirmed, else the one read from
    // the gearmotor type. In the last case the user is asked once to confirm or correct it
    // (through the prompt seam, so only on the GUI thread with a running event loop).
    double gearRatio();

    static const QStringList &exportKeyOrder();
    static const QHash<QString, int> &exportPrecision();

    // Largest cell a valid matrix may hold: 100 years of 365 days, in microseconds.
    static constexpr double kMaxCellMicroseconds = 3.1536e15;
    // Most torque and most speed buckets a matrix may have. Drives write 31 x 21; every
    // view stays responsive up to this grid, and larger matrices are refused.
    static constexpr int kMaxBucketCount = 255;

    // The counts effectiveTCount()/effectiveNCount() would give for `json`, found without
    // building the matrix.
    static void effectiveCounts(const QJsonObject &json, int &torqueCount, int &speedCount);
    // The effective grid of `json` has more buckets on an axis than kMaxBucketCount.
    static bool exceedsGridBound(const QJsonObject &json);

signals:
    void dataChanged();
    void mirroredChanged();

private:
    bool checkValid() const;
    void rebuildCells();
    double sumOfCells() const;
    double largestCell() const;
    double storedCellSeconds(int torqueIndex, int speedIndex) const;
    static double numberAt(const std::vector<double> &values, int index);
    QString text(const QString &key) const;
    static double lowerBound(const std::vector<double> &limits, int index);
    static double largestShownMagnitude(const std::vector<double> &values, double factor);
    QStringList labels(const QString &key, double factor) const;

    QJsonObject m_json;
    bool m_mirrored = false;
    quint64 m_revision = 0;
    bool m_askGearRatio = true;
    mutable int m_valid = -1;  // isValid(): -1 not yet known, else 0 or 1
    double m_userDefinedGearRatio = -1.0;

    // Cell times in seconds as stored (not mirrored), one vector per present row, each
    // cut to at most N columns; rows and columns beyond the data read as 0.
    std::vector<std::vector<double>> m_cells;
    // The number arrays as read (an element that is not a number reads as 0).
    std::vector<double> m_tLimits;
    std::vector<double> m_nLimits;
    std::vector<double> m_tAverage;
    std::vector<double> m_nAverage;
    double m_referenceTorque = 0.0;
    int m_tCount = 0;
    int m_nCount = 0;
    int m_effectiveTCount = 0;
    int m_effectiveNCount = 0;
    double m_totalSeconds = 0.0;
    double m_maxCellSeconds = 0.0;
    double m_maxAbsTorque = 0.0;
    double m_maxAbsSpeed = 0.0;
};
