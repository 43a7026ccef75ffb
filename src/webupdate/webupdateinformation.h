#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// Read-only view of a read update package or "latest.dat".
class WebUpdateInformation
{
public:
    virtual ~WebUpdateInformation() = default;

    // Version and target name are not empty and the target size is not 0.
    virtual bool isValid() const = 0;
    virtual QString version() const = 0;
    virtual QString description() const = 0;
    // The setup file's name and size in bytes.
    virtual QString targetName() const = 0;
    virtual quint32 targetSize() const = 0;
    // The update package's file name and length ("latest.dat" only).
    virtual QString sourceName() const = 0;
    virtual quint32 sourceSize() const = 0;
    virtual quint32 hashAlgorithm() const = 0;
    // "SHA-256" or "unknown".
    virtual QString hashAlgorithmName() const = 0;
    virtual QByteArray hash() const = 0;
    // Path of the extracted ".qhc" release notes of that language, or empty.
    virtual QString releaseNotesFile(quint32 language) const = 0;
};

#define WebUpdateInformation_iid "com.norvik.Kelvane.WebUpdateInformation/1.0"
Q_DECLARE_INTERFACE(WebUpdateInformation, WebUpdateInformation_iid)
