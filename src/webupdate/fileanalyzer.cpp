#include "webupdate/fileanalyzer.h"

#include "webupdate/bytearrayaccess.h"
#include "webupdate/bytearraysupportexception.h"
#include "webupdate/packagedatasegment.h"
#include "webupdate/packagefilesegment.h"
#include "webupdate/packagehashsegment.h"
#include "webupdate/packagenotessegment.h"
#include "webupdate/packagetextsegment.h"
#include "webupdate/packageunknownsegment.h"
#include "webupdate/updatefolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>

namespace {
// Attempts at a free extraction folder name when several readings share one second.
constexpr int kFolderAttempts = 1000;
} // namespace

FileAnalyzer::FileAnalyzer(QObject *parent) : QObject(parent)
{
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &FileAnalyzer::clear);
}

FileAnalyzer::~FileAnalyzer()
{
    clear();
}

bool FileAnalyzer::isValid() const
{
    return !m_version.isEmpty() && !m_targetName.isEmpty() && m_targetSize != 0;
}

void FileAnalyzer::clear()
{
    m_totalLength = 0;
    m_version.clear();
    m_description.clear();
    m_targetName.clear();
    m_targetSize = 0;
    m_sourceName.clear();
    m_sourceSize = 0;
    m_hashAlgorithm = 0;
    m_hashAlgorithmName.clear();
    m_hash.clear();
    m_releaseNotes.clear();
    m_targetPath.clear();
    if (!m_extractionFolder.isEmpty())
        QDir(m_extractionFolder).removeRecursively();
    m_extractionFolder.clear();
}

bool FileAnalyzer::createExtractionFolder()
{
    const QString updateFolder = UpdateFolder::ensure();
    if (updateFolder.isEmpty())
        return false;
    // Named by the current time in seconds; a reading within the same second (another
    // analyzer, another instance) gets a suffix instead of sharing the folder.
    const QDir parent(updateFolder);
    const QString stamp = QString::number(QDateTime::currentSecsSinceEpoch());
    for (int attempt = 0; attempt < kFolderAttempts; ++attempt) {
        const QString name = attempt == 0 ? stamp : stamp + QLatin1Char('_') + QString::number(attempt);
        // mkdir fails on an existing entry, so the folder is ours alone.
        if (parent.mkdir(name, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
            m_extractionFolder = QFileInfo(parent.filePath(name)).canonicalFilePath();
            return !m_extractionFolder.isEmpty();
        }
    }
    qWarning() << "Unable to create extraction folder in:" << updateFolder;
    return false;
}

bool FileAnalyzer::read(QIODevice *device, const QString &targetPath)
{
    clear();
    m_targetPath = targetPath;
    if (!device || !device->isReadable() || device->isSequential())
        return false;
    try {
        QByteArray head = device->read(4);
        if (head.size() < 4)
            return false;
        m_totalLength = ByteArrayAccess(head).readUInt32(0);
        // Without an extraction folder the release notes are skipped; the rest still reads.
        createExtractionFolder();
        readSegments(device);
    } catch (const ByteArraySupportException &exception) {
        qWarning() << "Update package rejected, ByteArraySupportException reason:" << exception.reason();
        clear();
        return false;
    }
    return isValid();
}

void FileAnalyzer::readSegments(QIODevice *device)
{
    qint64 notesBudget = kMaxUnpackedNotesBytes;
    while (device->pos() < device->size()) {
        PackageTextSegment text;
        if (text.read(device)) {
            if (text.key() == "VERSION")
                m_version = text.value();
            else if (text.key() == "DESC")
                m_description = text.value();
            continue;
        }
        PackageFileSegment file;
        if (file.read(device)) {
            if (file.key() == "TARGET") {
                m_targetName = file.fileName();
                m_targetSize = file.size();
            } else if (file.key() == "SOURCE") {
                m_sourceName = file.fileName();
                m_sourceSize = file.size();
            }
            continue;
        }
        PackageHashSegment hash;
        if (hash.read(device)) {
            m_hashAlgorithm = hash.algorithm();
            m_hashAlgorithmName = PackageHashSegment::algorithmName(hash.algorithm());
            m_hash = hash.digest();
            continue;
        }
        PackageDataSegment data;
        if (data.read(device, m_targetPath))
            continue;
        PackageNotesSegment notes;
        if (notes.read(device, m_extractionFolder, &notesBudget)) {
            m_releaseNotes.insert(notes.language(), notes.collectionPath());
            continue;
        }
        PackageUnknownSegment unknown;
        if (!unknown.read(device))
            break;
    }
}
