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

    bool askGearRatio() const { return m_askGearRatio; }
    void setAskGearRatio(bool ask) { m_askGearRatio = ask; }
    double userDefinedGearRatio() const { return m_userDefinedGearRatio; }
    void setUserDefinedGearRatio(double ratio) { m_userDefinedGearRatio = ratio > 0 ? ratio : -1.0; }

    bool hasRequiredKeys() const;
    bool isValid() const;

    int tCount() const;
    int nCount() const;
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
    double maxAbsTorque() const;
    double maxAbsSpeed() const;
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

    static const QStringList &exportKeyOrder();
    static const QHash<QString, int> &exportPrecision();

    // Largest cell a valid matrix may hold: 100 years of 365 days, in microseconds.
    static constexpr double kMaxCellMicroseconds = 3.1536e15;

signals:
    void dataChanged();
    void mirroredChanged();

private:
    void rebuildCells();
    double storedCellSeconds(int torqueIndex, int speedIndex) const;
    double numberAt(const QString &key, int index) const;
    QString text(const QString &key) const;
    double lowerBound(const QString &key, int index) const;
    QStringList labels(const QString &key, double factor) const;

    QJsonObject m_json;
    bool m_mirrored = false;
    bool m_askGearRatio = true;
    double m_userDefinedGearRatio = -1.0;

    // Cell times in seconds as stored (not mirrored), one vector per present row, each
    // cut to at most N columns; rows and columns beyond the data read as 0.
    std::vector<std::vector<double>> m_cells;
};
