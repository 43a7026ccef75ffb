#pragma once

#include <QObject>
#include <QString>

// Orders the version texts shown to users: "V", a blank, major.minor, optionally a blank and
// "SP", "Alpha" or "Beta" with a number ("V 2.0 SP3", "V 2.1 Beta 2"). Alphas come before
// Betas, Betas before the release and its service packs.
class VersionCompare : public QObject
{
    Q_OBJECT
public:
    explicit VersionCompare(QObject *parent = nullptr);

    void setCurrentVersion(const QString &version);
    void setAvailableVersion(const QString &version);
    QString currentVersion() const { return m_currentVersion; }
    QString availableVersion() const { return m_availableVersion; }

    // Both versions have a comparable form.
    bool canCompare() const;
    // The available version is newer than the current one; false when either cannot be
    // compared.
    bool isNewer() const;

    // The comparable form: "V 2.0 SP3" gives "V 2.0-S003", "V 2.0 Alpha 12" "V 2.0-A012",
    // "V 1.1" "V 1.1-S000"; a text of any other form gives an empty result.
    static QString normalized(const QString &version);
    static bool isSupportedVersion(const QString &version);

private:
    QString m_currentVersion;
    QString m_currentNormalized;
    QString m_availableVersion;
    QString m_availableNormalized;
};
