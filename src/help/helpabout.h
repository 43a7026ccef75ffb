#pragma once

#include <QCoreApplication>
#include <QString>

// The texts of the about box: product, version and build, year, who and where it runs,
// and the maker's web site.
class helpabout
{
    Q_DECLARE_TR_FUNCTIONS(helpabout)
public:
    helpabout();
    // For tests: the user and computer name to show instead of the system's.
    helpabout(const QString &userName, const QString &computerName);

    static const char *const kReleaseYear;    // "2026"
    static const char *const kMakerAddress;   // the maker's web site
    static const char *const kMakerName;

    QString windowTitle() const;
    QString heading() const;
    QString version() const;
    QString yearLine() const;
    // Both names in full and HTML-escaped, one per line.
    QString userAndComputer() const;
    QString link() const;
    QString logo() const;
    QString description() const;

private:
    QString m_userName;
    QString m_computerName;
};
