/*
 * Runs the poppler command-line programs as child processes and parses what they print. Each
 * reader goes through run(), which turns every failure into an empty string, so a caller cannot
 * tell a missing program from an unreadable document; available() answers the first question
 * separately.
 */
#include "pdfsupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace PdfSupport {

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // waitForFinished() is also false when the program could not be started.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

bool available()
{
    for (const char *program : {"pdftotext", "pdfinfo", "pdfimages"}) {
        if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty())
            return false;
    }
    return true;
}

QString text(const QString &path)
{
    // The last argument "-" sends the text to standard output, and the encoding matches the
    // fromUtf8() in run().
    QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                                                      QStringLiteral("-")});
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    return text;
}

int pages(const QString &path)
{
    static const QRegularExpression line(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(run(QStringLiteral("pdfinfo"), {path}));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

int images(const QString &path)
{
    // A header of two lines, then one line per image.
    const QStringList lines = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).split(
        QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A failed run gives no lines, and 0 - 2 is raised to 0; three lines mean one image.
    return int(std::max<qsizetype>(lines.size() - 2, 0));
}

} // namespace PdfSupport
