// The update package reader, for "latest.dat" and the package alike: the input is read
// from a buffer with a setup file target in the private temporary folder, so its release
// notes are unpacked and its payload decrypted.
//
// Findings beyond the sanitizers: any file written outside the extraction folder and the
// target, release notes that point elsewhere, an extraction folder left after clear(), a
// record that claims to be valid without its version, name and size.

#include "fuzzsupport.h"

#include "webupdate/fileanalyzer.h"
#include "webupdate/updatefolder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using FuzzSupport::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::setUp();
    const QString temporary = FuzzSupport::temporaryFolder();
    const QString target = QDir(temporary).filePath(QStringLiteral("setup.bin"));
    const QString workingFolder = QDir::currentPath();
    QByteArray bytes = FuzzSupport::bytes(data, size);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    {
        FileAnalyzer analyzer;
        const bool valid = analyzer.read(&buffer, target);
        check(valid == analyzer.isValid(), "read() and isValid() disagree");
        check(!valid || (!analyzer.version().isEmpty() && !analyzer.targetName().isEmpty() && analyzer.targetSize() != 0),
              "a valid record without version, name or size");
        check(QDir::currentPath() == workingFolder, "reading changed the working folder");

        const QString extraction = analyzer.extractionFolder();
        check(extraction.isEmpty() || QFileInfo(extraction).absolutePath() == QDir(UpdateFolder::path()).canonicalPath(),
              "extraction folder outside the update folder");
        for (quint32 language = 0; language <= 4; ++language) {
            const QString notes = analyzer.releaseNotesFile(language);
            check(notes.isEmpty() || (!extraction.isEmpty() && notes.startsWith(extraction + QLatin1Char('/'))
                                      && QFileInfo(notes).canonicalFilePath().startsWith(extraction + QLatin1Char('/'))),
                  "release notes outside the extraction folder");
        }
        const QString extractionRelative = extraction.isEmpty() ? QString() : QDir(temporary).relativeFilePath(extraction);
        for (const QString &file : FuzzSupport::filesBelow(temporary)) {
            const bool allowed = file == QLatin1String("setup.bin")
                                 || (!extractionRelative.isEmpty() && file.startsWith(extractionRelative + QLatin1Char('/')));
            check(allowed, "a file written outside the extraction folder");
        }
        analyzer.clear();
        check(extraction.isEmpty() || !QFileInfo::exists(extraction), "extraction folder left after clear()");
        check(analyzer.extractionFolder().isEmpty() && !analyzer.isValid() && analyzer.releaseNotesFile(2).isEmpty(),
              "clear() left a record");
    }
    QFile::remove(target);
    check(FuzzSupport::filesBelow(temporary).isEmpty(), "files left after reading");
    return 0;
}
