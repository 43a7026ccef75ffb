#pragma once

#include "webupdate/webupdateinformation.h"

#include <QMap>
#include <QObject>

class QIODevice;

// Reads an update package or "latest.dat" into one record. Release notes are extracted into
// a folder of their own below the update folder, which clear() removes again (also when the
// application quits and when the analyzer is destroyed).
class FileAnalyzer : public QObject, public WebUpdateInformation
{
    Q_OBJECT
    Q_INTERFACES(WebUpdateInformation)
public:
    // All release notes of one reading together unpack to at most this many bytes, so a
    // hostile file cannot fill the disk with many NOTES segments.
    static constexpr qint64 kMaxUnpackedNotesBytes = 512ll * 1024 * 1024;

    explicit FileAnalyzer(QObject *parent = nullptr);
    ~FileAnalyzer() override;

    // Reads the file from a random-access device opened for reading. A "DATA" payload is
    // decrypted to `targetPath`; an empty path wants no setup file. Returns isValid().
    bool read(QIODevice *device, const QString &targetPath);

    bool isValid() const override;
    QString version() const override { return m_version; }
    QString description() const override { return m_description; }
    QString targetName() const override { return m_targetName; }
    quint32 targetSize() const override { return m_targetSize; }
    QString sourceName() const override { return m_sourceName; }
    quint32 sourceSize() const override { return m_sourceSize; }
    quint32 hashAlgorithm() const override { return m_hashAlgorithm; }
    QString hashAlgorithmName() const override { return m_hashAlgorithmName; }
    QByteArray hash() const override { return m_hash; }
    QString releaseNotesFile(quint32 language) const override { return m_releaseNotes.value(language); }

    // The length from the file header (not checked), the target path given to read() and
    // the canonical path of the extraction folder.
    quint32 totalLength() const { return m_totalLength; }
    QString targetPath() const { return m_targetPath; }
    QString extractionFolder() const { return m_extractionFolder; }

public slots:
    // Empties every field, removes the extraction folder with its contents and forgets it.
    void clear();

private:
    void readSegments(QIODevice *device);
    bool createExtractionFolder();

    quint32 m_totalLength = 0;
    QString m_version;
    QString m_description;
    QString m_targetName;
    quint32 m_targetSize = 0;
    QString m_sourceName;
    quint32 m_sourceSize = 0;
    quint32 m_hashAlgorithm = 0;
    QString m_hashAlgorithmName;
    QByteArray m_hash;
    QMap<quint32, QString> m_releaseNotes;
    QString m_targetPath;
    QString m_extractionFolder;
};
