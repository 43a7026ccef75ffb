#pragma once

#include <QString>
#include <QStringList>

// The program's options: a load matrix file, a project, the configuration of an update
// package to build, the files whose figures or sizing check to print, or the project whose
// report to write.
class CommandLine
{
public:
    CommandLine() = default;

    // Parses the arguments (argument 0 is the program). False on an unknown option or an
    // option without its value; errorText() then says why.
    bool parse(const QStringList &arguments);
    QString errorText() const { return m_errorText; }

    QString filePath() const { return m_filePath; }
    QString projectPath() const { return m_projectPath; }
    QString setupConfigPath() const { return m_setupConfigPath; }
    // "--summary FILE...": the files given after the options.
    bool isSummaryMode() const { return m_summary; }
    QStringList summaryPaths() const { return m_summaryPaths; }
    // "--sizing FILE...": the files given after the options.
    bool isSizingMode() const { return m_sizing; }
    QStringList sizingPaths() const { return m_sizingPaths; }
    // "--report PROJECT OUT.pdf": the two files given after the options (either empty when
    // it is missing; more than two leave both empty).
    bool isReportMode() const { return m_report; }
    QString reportProjectPath() const { return m_reportProject; }
    QString reportOutputPath() const { return m_reportOutput; }

    bool isSetupPackageMode() const;
    bool hasLoadMatrixFileOnly() const;
    bool hasProjectFileOnly() const;
    bool hasBothFiles() const;

private:
    QString m_errorText;
    QString m_filePath;
    QString m_projectPath;
    QString m_setupConfigPath;
    bool m_summary = false;
    QStringList m_summaryPaths;
    bool m_sizing = false;
    QStringList m_sizingPaths;
    bool m_report = false;
    QString m_reportProject;
    QString m_reportOutput;
};
