/*
 * Makes names and folders usable for file dialogs, with a fallback at hand when the wanted one
 * cannot be used.
 */
#include "filenames.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QString sanitizeFileName(const QString &name, const QString &fallback)
{
    QString result;
    result.reserve(name.size());
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    for (const QChar c : name)
        result.append((c.category() == QChar::Other_Control || forbidden.contains(c)) ? QLatin1Char('_') : c);
    result = result.trimmed();
    // Dots and blanks can alternate at the end, so both go in one loop: "a. ." becomes "a".
    while (result.endsWith(QLatin1Char('.')) || result.endsWith(QLatin1Char(' ')))
        result.chop(1);
    // A name such as "..." ends up here; the fallback is returned as given, without any replacing.
    if (result.isEmpty())
        return fallback;
    static const QRegularExpression reserved(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"),
                                             QRegularExpression::CaseInsensitiveOption);
    // "con.txt" becomes "_con.txt", while "console" does not match and stays.
    if (reserved.match(result).hasMatch())
        result.prepend(QLatin1Char('_'));
    return result;
}

QString existingFolder(const QString &stored, const QString &fallback)
{
    for (const QString &folder : {stored, fallback}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}
