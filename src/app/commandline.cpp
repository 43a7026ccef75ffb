/*
 * Turns the argument list into plain fields that the caller then asks for the mode to run. parse()
 * reads the options first, then hands the positional paths to summary, sizing or report, of which
 * at most one takes them. The has...() checks combine these fields with a look at the disk, so
 * they make sense only after parse().
 */
#include "commandline.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace {

const QString kFile = QStringLiteral("file");
const QString kProject = QStringLiteral("project");
const QString kSetup = QStringLiteral("create-setup-package");
const QString kSummary = QStringLiteral("summary");
const QString kSizing = QStringLiteral("sizing");
const QString kReport = QStringLiteral("report");

QStringList positionalPaths(const QCommandLineParser &parser)
{
    QStringList paths;
    for (const QString &path : parser.positionalArguments())
        paths.append(QDir::fromNativeSeparators(path));
    return paths;
}

bool exists(const QString &path)
{
    return QFileInfo::exists(path);
}

} // namespace

bool CommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption({QStringLiteral("f"), kFile},
                                          QStringLiteral("Path to a load matrix file to be processed."), kFile));
    parser.addOption(QCommandLineOption({QStringLiteral("p"), kProject},
                                          QStringLiteral("Path to a Kelvane project file to be processed."), kProject));
    parser.addOption(QCommandLineOption(
        kSetup, QStringLiteral("Creates the update package from the given configuration file and exits."),
        QStringLiteral("config")));
    // Declared without a value name, so it is a bare flag: in `--summary a b` both paths arrive as
    // positional arguments.
    parser.addOption(QCommandLineOption(kSummary, QStringLiteral("Prints the figures of every load matrix in the "
                                                                 "given project and load matrix files as CSV and exits.")));
    parser.addOption(QCommandLineOption(kSizing, QStringLiteral("Prints the sizing check of every load matrix in the "
                                                                "given project and load matrix files as CSV and exits.")));
    parser.addOption(QCommandLineOption(kReport, QStringLiteral("Writes the report of the given project as PDF "
                                                                "to the given file and exits.")));
    // parse() only reports errors, whereas QCommandLineParser::process() would end the program
    // itself.
    if (!parser.parse(arguments)) {
        m_errorText = parser.errorText();
        return false;
    }
    if (parser.isSet(kFile))
        m_filePath = QDir::fromNativeSeparators(parser.value(kFile));
    if (parser.isSet(kProject))
        m_projectPath = QDir::fromNativeSeparators(parser.value(kProject));
    if (parser.isSet(kSetup))
        m_setupConfigPath = QDir::fromNativeSeparators(parser.value(kSetup));
    m_summary = parser.isSet(kSummary);
    m_sizing = parser.isSet(kSizing);
    if (m_summary && m_sizing) {
        m_errorText = QStringLiteral("--summary and --sizing cannot be combined.");
        return false;
    }
    const QStringList files = positionalPaths(parser);
    if (m_summary)
        m_summaryPaths = files;
    if (m_sizing)
        m_sizingPaths = files;
    // Summary and sizing take precedence: with `--summary --report a b` both paths are summary
    // paths and report mode stays off.
    m_report = parser.isSet(kReport) && !m_summary && !m_sizing;
    // value() yields an empty string past the end, so a single path leaves only the output empty.
    // Three paths keep report mode on with both names empty.
    if (m_report && files.size() <= 2) {
        m_reportProject = files.value(0);
        m_reportOutput = files.value(1);
    }
    return true;
}

bool CommandLine::isSetupPackageMode() const
{
    return !m_setupConfigPath.isEmpty();
}

// A project path given as well makes this false, even if that file does not exist.
bool CommandLine::hasLoadMatrixFileOnly() const
{
    return !m_filePath.isEmpty() && m_projectPath.isEmpty() && exists(m_filePath);
}

bool CommandLine::hasProjectFileOnly() const
{
    return m_filePath.isEmpty() && !m_projectPath.isEmpty() && exists(m_projectPath);
}

// With an existing load matrix file and a missing project file, this and both ...Only() checks are
// false.
bool CommandLine::hasBothFiles() const
{
    return !m_filePath.isEmpty() && !m_projectPath.isEmpty() && exists(m_filePath) && exists(m_projectPath);
}
