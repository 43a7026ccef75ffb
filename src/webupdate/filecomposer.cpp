#include "webupdate/filecomposer.h"

#include "webupdate/bytearrayaccess.h"
#include "webupdate/packagedatasegment.h"
#include "webupdate/packagefilesegment.h"
#include "webupdate/packagehashsegment.h"
#include "webupdate/packagenotessegment.h"
#include "webupdate/packagetextsegment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>

#include <limits>

namespace {

const QString kLatestName = QStringLiteral("latest.dat");
const QString kLogName = QStringLiteral("log.txt");

// On Windows the configured folder is written with back slashes; elsewhere "/" stays.
QString outputFolderText(const QString &value)
{
#ifdef Q_OS_WIN
    QString folder = value;
    folder.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const QChar separator = QLatin1Char('\\');
#else
    QString folder = value;
    const QChar separator = QLatin1Char('/');
#endif
    if (!folder.endsWith(separator))
        folder.append(separator);
    return folder;
}

} // namespace

class FileComposerPrivate
{
public:
    void log(const QString &message);
    void applyLine(const QString &line);
    QString packageName() const;
    bool writeSegments(QFile *package, QFile *latest);

    QString m_setupFile;
    QString m_outputDir;
    QString m_version;
    QMap<quint32, QString> m_releaseNotes;
    QStringList m_log;
};

void FileComposerPrivate::log(const QString &message)
{
    m_log.append(message);
    // Relative while no output folder is known: "log.txt" of the working folder.
    QFile file(m_outputDir + kLogName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    const QString stamp = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    file.write((stamp + QLatin1Char('\t') + message + QLatin1String("\r\n")).toUtf8());
}

void FileComposerPrivate::applyLine(const QString &line)
{
    const QStringList parts = line.trimmed().split(QLatin1Char('='));
    if (parts.size() != 2)
        return;
    const QString &key = parts.at(0);
    const QString &value = parts.at(1);
    if (key == QLatin1String("setupFile")) {
        if (QFileInfo(value).isFile())
            m_setupFile = value;
    } else if (key == QLatin1String("outputDir")) {
        if (!value.isEmpty() && QFileInfo(value).isDir())
            m_outputDir = outputFolderText(value);
    } else if (key == QLatin1String("releaseNotes1")) {
        m_releaseNotes.insert(1, value);
    } else if (key == QLatin1String("releaseNotes2")) {
        m_releaseNotes.insert(2, value);
    } else if (key == QLatin1String("releaseNotes3")) {
        m_releaseNotes.insert(3, value);
    } else if (key == QLatin1String("version")) {
        m_version = value;
    }
}

QString FileComposerPrivate::packageName() const
{
    QString base = QFileInfo(m_setupFile).completeBaseName();
    base.remove(QLatin1Char('.'));
    base.remove(QLatin1Char('-'));
    return base + QLatin1String(".dat");
}

bool FileComposerPrivate::writeSegments(QFile *package, QFile *latest)
{
    qint64 packageBytes = 4;
    qint64 latestBytes = 4;
    auto add = [](qint64 *sum, qint64 written) {
        if (written < 0)
            return false;
        *sum += written;
        return true;
    };

    const PackageTextSegment version(QByteArrayLiteral("VERSION"), m_version);
    if (!add(&packageBytes, version.write(package)) || !add(&latestBytes, version.write(latest)))
        return false;
    for (auto it = m_releaseNotes.cbegin(); it != m_releaseNotes.cend(); ++it) {
        const PackageNotesSegment notes(it.value(), it.key());
        if (!add(&packageBytes, notes.write(package)) || !add(&latestBytes, notes.write(latest)))
            return false;
    }
    const QFileInfo setup(m_setupFile);
    const PackageFileSegment target(QByteArrayLiteral("TARGET"), setup.fileName(), quint32(setup.size()));
    if (!add(&packageBytes, target.write(package)) || !add(&latestBytes, target.write(latest)))
        return false;
    PackageHashSegment hash(m_setupFile);
    if (!add(&packageBytes, hash.write(package)) || !add(&latestBytes, hash.write(latest)))
        return false;
    const PackageDataSegment data(m_setupFile);
    const qint64 dataBytes = data.write(package, true);
    // A package without its payload would be published as if it were complete.
    if (dataBytes != PackageDataSegment::dataLength(setup.size())) {
        log(QStringLiteral("Unable to encrypt setup file."));
        return false;
    }
    packageBytes += dataBytes;
    if (!add(&latestBytes, data.write(latest, false)))
        return false;
    if (packageBytes > std::numeric_limits<quint32>::max()) {
        log(QStringLiteral("Package exceeds the 4 GiB limit of the format."));
        return false;
    }

    QByteArray header(4, '\0');
    ByteArrayAccess(header).writeUInt32(0, quint32(packageBytes));
    if (!package->seek(0) || package->write(header) != 4)
        return false;

    const PackageFileSegment source(QByteArrayLiteral("SOURCE"), QFileInfo(package->fileName()).fileName(),
                                    quint32(packageBytes));
    if (!add(&latestBytes, source.write(latest)))
        return false;
    ByteArrayAccess(header).writeUInt32(0, quint32(latestBytes));
    return latest->seek(0) && latest->write(header) == 4;
}

FileComposer::FileComposer(QObject *parent) : QObject(parent), d(std::make_unique<FileComposerPrivate>()) {}

FileComposer::~FileComposer() = default;

QStringList FileComposer::log() const
{
    return d->m_log;
}

QString FileComposer::outputDir() const
{
    return d->m_outputDir;
}

QString FileComposer::packagePath() const
{
    return d->m_setupFile.isEmpty() || d->m_outputDir.isEmpty() ? QString()
                                                                : d->m_outputDir + d->packageName();
}

bool FileComposer::loadConfiguration(const QString &configPath)
{
    d->m_outputDir.clear();
    d->m_setupFile.clear();
    d->m_version.clear();
    d->m_releaseNotes.clear();

    QFile file(configPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    while (!file.atEnd())
        d->applyLine(QString::fromUtf8(file.readLine()));

    if (d->m_outputDir.isEmpty() || d->m_setupFile.isEmpty()) {
        if (d->m_outputDir.isEmpty())
            d->log(QStringLiteral("Missing output directory path."));
        if (d->m_setupFile.isEmpty())
            d->log(QStringLiteral("Missing setup file path or file does not exist."));
        return false;
    }
    d->log(QString(30, QLatin1Char('-')));
    if (d->m_version.isEmpty()) {
        d->log(QStringLiteral("Missing version"));
        return false;
    }
    return true;
}

bool FileComposer::compose()
{
    if (d->m_setupFile.isEmpty() || d->m_outputDir.isEmpty() || d->m_version.isEmpty())
        return false;
    const QString packageFile = packagePath();
    const QString latestFile = d->m_outputDir + kLatestName;
    d->log(QStringLiteral("Setupfile:  ") + d->m_setupFile);
    d->log(QStringLiteral("Outputfile: ") + packageFile);
    d->log(QStringLiteral("Latestfile: ") + latestFile);
    d->log(QStringLiteral("Logfile:    ") + d->m_outputDir + kLogName);

    // A setup file called "latest" would make the package overwrite the index file.
    if (QFileInfo(packageFile).fileName().compare(kLatestName, Qt::CaseInsensitive) == 0) {
        d->log(QStringLiteral("Package file name collides with latest.dat."));
        return false;
    }
    // A setup file that is itself one of the output files would be truncated (or have the
    // log appended to it) before it is read.
    const QString setupCanonical = QFileInfo(d->m_setupFile).canonicalFilePath();
    for (const QString &output : {packageFile, latestFile, d->m_outputDir + kLogName}) {
        if (!setupCanonical.isEmpty() && QFileInfo(output).canonicalFilePath() == setupCanonical) {
            d->log(QStringLiteral("Setup file collides with an output file."));
            return false;
        }
    }
    QFile setup(d->m_setupFile);
    if (!setup.open(QIODevice::ReadOnly)) {
        d->log(QStringLiteral("Unable to read setup file."));
        return false;
    }
    if (setup.size() > qint64(std::numeric_limits<quint32>::max()) - 1024 * 1024) {
        d->log(QStringLiteral("Package exceeds the 4 GiB limit of the format."));
        return false;
    }
    setup.close();

    QFile package(packageFile);
    QFile latest(latestFile);
    if (!package.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || !latest.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        d->log(QStringLiteral("Unable to open output or latest file."));
        return false;
    }
    // The length header is written last.
    const QByteArray placeholder(4, '\0');
    bool ok = package.write(placeholder) == 4 && latest.write(placeholder) == 4
              && d->writeSegments(&package, &latest);
    ok = package.flush() && ok;
    ok = latest.flush() && ok;
    package.close();
    latest.close();
    if (!ok) {
        d->log(QStringLiteral("Unable to write output or latest file."));
        return false;
    }
    return true;
}
