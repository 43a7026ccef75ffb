/*
 * Decides whether an available version is newer than the current one. The setters store each text
 * together with its normalized() form, which is empty for a text of any other shape. isNewer()
 * parses both normalized forms and compares number, kind and release in that order, the first
 * difference deciding. Both versions have to be set before, since an empty form makes the answer
 * false.
 */
#include "webupdate/versioncompare.h"

#include <QRegularExpression>
#include <QVersionNumber>
#include <QtDebug>

namespace {

struct ParsedVersion
{
    QVersionNumber number;
    QChar kind;  // 'A', 'B', 'S', or null when the text did not parse
    quint64 release = 0;
};

ParsedVersion parse(const QString &normalized)
{
    static const QRegularExpression pattern(QStringLiteral("V\\s*(\\d+\\.\\d+)-([ABS])(\\d+)"));
    const QRegularExpressionMatch match = pattern.match(normalized);
    ParsedVersion parsed;
    if (!match.hasMatch()) {
        qWarning() << "Failed to parse version:" << normalized;
        return parsed;
    }
    parsed.number = QVersionNumber::fromString(match.captured(1));
    parsed.kind = match.captured(2).at(0);
    parsed.release = match.captured(3).toULongLong();
    return parsed;
}

QString releaseNumber(const QString &digits)
{
    bool ok = false;
    // The conversion drops leading zeros before the padding, so "3" and "0003" both become "003",
    // while "1234" stays as it is.
    const quint64 number = digits.toULongLong(&ok);
    // Digits beyond the range of a number keep their text, so they still sort by length.
    const QString text = ok ? QString::number(number) : digits;
    return text.rightJustified(3, QLatin1Char('0'));
}

} // namespace

VersionCompare::VersionCompare(QObject *parent) : QObject(parent) {}

QString VersionCompare::normalized(const QString &version)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(V \\d+\\.\\d+)( (SP(\\d+)|Alpha (\\d+)|Beta (\\d+)))?$"));
    const QRegularExpressionMatch match = pattern.match(version);
    if (!match.hasMatch())
        return QString();
    QString result = match.captured(1) + QLatin1Char('-');
    // A plain release counts as service pack 0, which puts it after every Beta and before SP1.
    if (match.capturedLength(2) == 0)
        result += QLatin1String("S000");
    else if (match.capturedLength(4) > 0)
        result += QLatin1Char('S') + releaseNumber(match.captured(4));
    else if (match.capturedLength(5) > 0)
        result += QLatin1Char('A') + releaseNumber(match.captured(5));
    else
        result += QLatin1Char('B') + releaseNumber(match.captured(6));
    return result;
}

bool VersionCompare::isSupportedVersion(const QString &version)
{
    return !normalized(version).isEmpty();
}

void VersionCompare::setCurrentVersion(const QString &version)
{
    m_currentVersion = version;
    m_currentNormalized = normalized(version);
}

void VersionCompare::setAvailableVersion(const QString &version)
{
    m_availableVersion = version;
    m_availableNormalized = normalized(version);
}

bool VersionCompare::canCompare() const
{
    return !m_currentNormalized.isEmpty() && !m_availableNormalized.isEmpty();
}

bool VersionCompare::isNewer() const
{
    if (!canCompare())
        return false;
    const ParsedVersion current = parse(m_currentNormalized);
    const ParsedVersion available = parse(m_availableNormalized);
    // Segments compare as numbers, so 2.10 is newer than 2.9, which a text comparison would
    // reverse.
    const int byNumber = QVersionNumber::compare(available.number, current.number);
    if (byNumber != 0)
        return byNumber > 0;
    // The letters already sort in the wanted order, 'A' < 'B' < 'S', so "V 2.0" is newer than "V
    // 2.0 Beta 9".
    if (available.kind != current.kind)
        return available.kind > current.kind;
    return available.release > current.release;
}
