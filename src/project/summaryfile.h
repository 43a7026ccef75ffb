#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

// A project or load matrix file named on the command line, read as the scripts' summaries
// read it: within the size each reader allows, the project through its container, the load
// matrix validated. Its load matrices are listed by slot.
class SummaryFile
{
public:
    struct Entry
    {
        QString slot;   // its number from 1; empty for a load matrix file
        QString title;  // the slot title as the program reads it; empty for a load matrix file
        QJsonObject matrix;
        QJsonObject matrixSettings;  // mirroring and gear ratio of the project entry
        QJsonObject rangeSettings;   // the project's range settings of the slot
        bool hasRangeSettings = false;  // the project holds an element for the slot
    };

    // False, with the reason in `error`, for a file that cannot be read or is neither.
    bool read(const QString &path, QString &error);

    bool isProject() const { return m_isProject; }
    // The whole project document (empty for a load matrix file).
    const QJsonObject &project() const { return m_project; }
    // The load matrices: every slot of a project up to the slot count, or the one matrix.
    const QList<Entry> &entries() const { return m_entries; }

private:
    void readProjectEntries();

    bool m_isProject = false;
    QJsonObject m_project;
    QList<Entry> m_entries;
};
