/*
 * Drives the package reader with byte arrays put together in memory and checks what it reports,
 * what it writes to disk and what it refuses. The PackageBytes helpers build segments and wrap
 * them into a package; readBytes() feeds that through a QBuffer to a FileAnalyzer, whose getters
 * and extracted files are then compared. Further tests call the cipher, the hash check, single
 * segments and the update folder directly. The tests share one piece of state on disk, the folder
 * at UpdateFolder::path(). It is deleted after each test, so counts of its entries start from an
 * empty place.
 */
#include "packagebytes.h"

#include "logcapture.h"
#include "webupdate/bytearrayaccess.h"
#include "webupdate/bytearraysupportexception.h"
#include "webupdate/cryptaes256.h"
#include "webupdate/fileanalyzer.h"
#include "webupdate/packagehashsegment.h"
#include "webupdate/packagenotessegment.h"
#include "webupdate/packagetextsegment.h"
#include "webupdate/updatefolder.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace PackageBytes;

namespace {

// Returns the cipher text, or an empty array on failure. The two can't be confused, because
// padding makes even empty input 16 bytes long. The default CryptAes256 has the key and IV that
// FileAnalyzer decrypts with, which readsFromFile() and other tests depend on.
QByteArray encrypted(const QByteArray &plain, const CryptAes256 &crypt = CryptAes256())
{
    QBuffer in;
    in.setData(plain);
    in.open(QIODevice::ReadOnly);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    return crypt.encrypt(&in, &out) ? out.data() : QByteArray();
}

// A short write counts as failure too, so a test never goes on with a partly written input file.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Returns the permission bits together with setuid, setgid and sticky, without the file type, or
// -1 if there is no such entry. lstat looks at a link itself and not at what it points to.
int mode(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

} // namespace

// QtTest runs the private slots in the order of their declaration. A slot whose name ends in _data
// supplies the rows for the slot of the same name, which then runs once per row.
class TestPackageReader : public QObject
{
    Q_OBJECT

private:
    // Reads `bytes` from a buffer into `analyzer`.
    static bool readBytes(FileAnalyzer &analyzer, const QByteArray &bytes, const QString &target = QString())
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        // The buffer is destroyed on return, so whatever a test asks the analyzer afterwards has
        // to come from what read() kept or wrote to disk. With the default empty target, DATA
        // payloads are skipped instead of decrypted.
        return analyzer.read(&buffer, target);
    }
    // Path of the openssl tool, set once by initTestCase(). Empty if the tool isn't found, in
    // which case handBuiltPackage() skips itself.
    QString m_openssl;

private slots:
    void initTestCase()
    {
        m_openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
        // cleanup() deletes a folder below the temp folder with all its contents, so the run must
        // not start in the ordinary one. If this check fails, QtTest runs none of the test
        // functions.
        QVERIFY(QDir::tempPath().contains(QLatin1String("run."))); // sandboxed temp folder
    }

    // Runs after each test and after each data row, also when one fails. Tests that expect at most
    // one entry in the update folder, or that put a link or a file in its place, need it gone
    // beforehand.
    void cleanup() { QDir(UpdateFolder::path()).removeRecursively(); }

    // Many NOTES segments of one reading share one unpack budget: a segment that would go
    // beyond what is left is declined (and skipped by its length), earlier ones stay.
    void notesShareUnpackBudget()
    {
        QTemporaryDir folder;
        const QByteArray bytes = PackageBytes::notes(1, "a", QByteArray(600, 'c'), QByteArray(400, 'd'))
                                 + PackageBytes::notes(2, "b", QByteArray(600, 'c'), QByteArray(400, 'd'));
        QBuffer device;
        device.setData(bytes);
        QVERIFY(device.open(QIODevice::ReadOnly));
        // Each segment unpacks to 600 + 400 = 1000 bytes. The first takes the budget from 1500 to
        // 500, and the second, which needs 1000 again, no longer fits.
        qint64 budget = 1500;
        PackageNotesSegment first;
        QVERIFY(first.read(&device, folder.path(), &budget));
        QCOMPARE(budget, qint64(500));
        // The position right behind the first segment. A declined read() must return here, since
        // the caller then skips the segment by its length, counted from its start.
        const qint64 secondAt = device.pos();
        PackageNotesSegment second;
        QVERIFY(!second.read(&device, folder.path(), &budget));
        QCOMPARE(device.pos(), secondAt);  // declined, not consumed
        QCOMPARE(budget, qint64(500));
        QVERIFY(!QFile::exists(folder.filePath("2/b.qhc")));
        QVERIFY(QFile::exists(folder.filePath("1/a.qhc")));
    }

    void byteArrayAccess()
    {
        QByteArray array(8, '\0');
        ByteArrayAccess access(array);
        access.writeUInt32(0, 0x01020304u);
        access.writeBytes(4, "ab");
        // The number is stored with its lowest byte first, so 0x01020304 becomes 04 03 02 01. The
        // length 8 is given explicitly because the literal contains zero bytes.
        QCOMPARE(array, QByteArray("\x04\x03\x02\x01" "ab\0\0", 8));
        QCOMPARE(access.readUInt32(0), 0x01020304u);
        QCOMPARE(access.readBytes(4, 4), QByteArray("ab\0\0", 4));
        // Reading no bytes at the very end is in range: offset 8 plus length 0 doesn't exceed the
        // size of 8.
        QCOMPARE(access.readBytes(8, 0), QByteArray());

        // Runs the operation and returns the reason code of its exception, or -1 if nothing was
        // thrown. A call that wrongly succeeds therefore fails the comparison with 0 or 1.
        auto reason = [](auto operation) {
            try {
                operation();
            } catch (const ByteArraySupportException &e) {
                return e.reason();
            }
            return -1;
        };
        // Reason 0 stands for a range outside the array. Four bytes from offset 5 would end at 9,
        // as would two bytes from 7 and seven from 2, while the array has 8.
        QCOMPARE(reason([&] { access.writeUInt32(5, 1); }), 0);
        QCOMPARE(reason([&] { access.writeBytes(7, "xy"); }), 0);
        QCOMPARE(reason([&] { access.readBytes(-1, 2); }), 0);
        QCOMPARE(reason([&] { access.readBytes(2, 7); }), 0);
        QCOMPARE(reason([&] { access.readUInt32(6); }), 0);
        // The refused writes must not have grown the array, as QByteArray's own insert and replace
        // functions can do.
        QCOMPARE(array.size(), 8);

        // With the second argument true the bytes are taken in reverse, so the stored 04 03 02 01
        // now reads as 0x04030201.
        ByteArrayAccess swapped(array, true);
        QCOMPARE(swapped.readUInt32(0), 0x04030201u);
        // Three bytes from offset 0 are well inside the array, so reason 1 is about the length
        // itself: swapped access refuses it for reading and for writing.
        QCOMPARE(reason([&] { swapped.readBytes(0, 3); }), 1);
        QCOMPARE(reason([&] { swapped.writeBytes(0, "abc"); }), 1);
    }

    void cipherRoundTrip_data()
    {
        QTest::addColumn<int>("size");
        // The sizes lie on and next to the borders of the 16-byte AES block, then at 16 KiB, one
        // byte above it, and at several times that size plus an incomplete block.
        for (int size : {0, 1, 15, 16, 17, 32, 16384, 16385, 3 * 16384 + 7})
            QTest::addRow("%d bytes", size) << size;
    }

    void cipherRoundTrip()
    {
        QFETCH(int, size);
        const QByteArray plain = randomBytes(size, quint32(size) + 1);
        const QByteArray cipher = encrypted(plain);
        // Padding adds 1 to 16 bytes, and a full block if the input already ends on a block
        // border: 15 bytes become 16, 16 become 32 and 17 become 32 as well.
        QCOMPARE(cipher.size(), (size / 16) * 16 + 16);
        QVERIFY(cipher != plain.left(cipher.size()));

        // Trailing bytes behind the payload stay unread.
        QBuffer in;
        in.setData(cipher + "trailer");
        in.open(QIODevice::ReadOnly);
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QVERIFY(CryptAes256().decrypt(&in, &out, cipher.size()));
        QCOMPARE(out.data(), plain);
        // In a package the next segment starts right behind the payload. Reading ahead beyond the
        // given limit would make the reader miss it.
        QCOMPARE(in.pos(), qint64(cipher.size()));
    }

    void cipherFailures()
    {
        const QByteArray plain = randomBytes(100, 7);
        const QByteArray cipher = encrypted(plain);
        // Decrypts at most maxBytes of the input and passes on the result. The limit is separate
        // from the data so that a cut payload can be tested with the rest of the cipher text still
        // behind it.
        auto decrypts = [](const QByteArray &bytes, qint64 maxBytes, const CryptAes256 &crypt) {
            QBuffer in;
            in.setData(bytes);
            in.open(QIODevice::ReadOnly);
            QBuffer out;
            out.open(QIODevice::WriteOnly);
            return crypt.decrypt(&in, &out, maxBytes);
        };
        // Proves that the intact cipher text decrypts, so that the failures below come from the
        // one thing each of them changes.
        QVERIFY(decrypts(cipher, cipher.size(), CryptAes256()));

        CryptAes256 otherKey;
        otherKey.setKey(QByteArray(32, 'k'));
        QVERIFY(!decrypts(cipher, cipher.size(), otherKey));

        QByteArray damaged = cipher;
        // 100 bytes of plain text fill 112 bytes of cipher text, with 12 bytes of padding in the
        // last block. Changing that block garbles the padding when it is decrypted, and this is
        // how the damage is noticed.
        damaged[damaged.size() - 1] = char(damaged.at(damaged.size() - 1) ^ 0x5a);
        QVERIFY(!decrypts(damaged, damaged.size(), CryptAes256()));
        // With the limit at 96 bytes the last block decrypted is plain data, which doesn't end in
        // valid padding. With 109 bytes the last block is incomplete.
        QVERIFY(!decrypts(cipher, cipher.size() - 16, CryptAes256())); // cut at a block boundary
        QVERIFY(!decrypts(cipher, cipher.size() - 3, CryptAes256()));  // not a whole block
        // No input is an error as well, since even an empty plain text has one block of padding.
        QVERIFY(!decrypts(QByteArray(), 0, CryptAes256()));

        CryptAes256 shortKey;
        // AES-256 needs a key of exactly 32 bytes. One byte less has to fail rather than be filled
        // up silently.
        shortKey.setKey(QByteArray(31, 'k'));
        QVERIFY(encrypted(plain, shortKey).isEmpty());

        QCOMPARE(CryptAes256::packageKey().size(), 32);
        QCOMPARE(CryptAes256::packageIv().size(), 16);
    }

    // Every field of a package whose bytes the test writes itself, with a payload that the
    // openssl command line encrypted.
    void handBuiltPackage()
    {
        if (m_openssl.isEmpty())
            QSKIP("openssl not installed");
        QTemporaryDir dir;
        const QByteArray setup = randomBytes(5000, 42);
        QVERIFY(writeBytes(dir.filePath("setup.bin"), setup));
        // Passing the key and IV in hex with -K and -iv makes openssl use them directly, without a
        // password and without a salt header in front of the output. The file is then the bare
        // payload of a DATA segment. A null result from runTool() means that the tool failed.
        QVERIFY(!runTool(m_openssl, {"enc", "-aes-256-cbc", "-K", CryptAes256::packageKey().toHex(),
                                     "-iv", CryptAes256::packageIv().toHex(), "-in", dir.filePath("setup.bin"),
                                     "-out", dir.filePath("setup.enc")})
                     .isNull());
        const QByteArray cipher = readAll(dir.filePath("setup.enc"));
        // 5000 bytes are 312 whole blocks and 8 bytes more, which padding fills up to 313 blocks:
        // 313 * 16 = 5008.
        QCOMPARE(cipher.size(), 5008);
        const QByteArray digest = QCryptographicHash::hash(setup, QCryptographicHash::Sha256);

        // The TARGET size is that of the plain file, 5000, and the digest is taken over the plain
        // file too, not over the 5008 encrypted bytes. Languages 1 and 3 get notes while 2 is left
        // out, to check the answer for a missing language below.
        const QByteArray bytes = package(
            text("VERSION", QString("V 2.5 – ü").toUtf8()) + text("DESC", "Neue Version")
            + notes(1, "Hinweise", "collection-de", "content-de") + notes(3, "Notes", "collection-fr", "content-fr")
            + file("TARGET", 5000, "KelvaneSetup.exe") + hash(4, digest) + data(cipher)
            + file("SOURCE", 123456, "KelvaneSetup.dat"));

        FileAnalyzer analyzer;
        const QString target = dir.filePath("decrypted.exe");
        QVERIFY(readBytes(analyzer, bytes, target));
        QCOMPARE(analyzer.totalLength(), quint32(bytes.size()));
        QCOMPARE(analyzer.version(), QString("V 2.5 – ü"));
        QCOMPARE(analyzer.description(), QString("Neue Version"));
        QCOMPARE(analyzer.targetName(), QString("KelvaneSetup.exe"));
        QCOMPARE(analyzer.targetSize(), 5000u);
        QCOMPARE(analyzer.sourceName(), QString("KelvaneSetup.dat"));
        QCOMPARE(analyzer.sourceSize(), 123456u);
        QCOMPARE(analyzer.hashAlgorithm(), 4u);
        QCOMPARE(analyzer.hashAlgorithmName(), QString("SHA-256"));
        QCOMPARE(analyzer.hash(), digest);
        QCOMPARE(analyzer.targetPath(), target);
        QCOMPARE(readAll(target), setup);
        QVERIFY(PackageHashSegment::verify(target, analyzer.hashAlgorithm(), analyzer.hash()));

        const QString notesDe = analyzer.releaseNotesFile(1);
        // The slash matters: without it, a sibling folder whose name merely begins with the same
        // digits, such as one with a "_1" suffix, would pass as well.
        QVERIFY(notesDe.startsWith(analyzer.extractionFolder() + '/'));
        QCOMPARE(QFileInfo(notesDe).fileName(), QString("Hinweise.qhc"));
        QCOMPARE(readAll(notesDe), QByteArray("collection-de"));
        // The content file lies beside the collection file under the same base name, with the
        // ending .qch instead of .qhc.
        QCOMPARE(readAll(QFileInfo(notesDe).dir().filePath("Hinweise.qch")), QByteArray("content-de"));
        QCOMPARE(readAll(analyzer.releaseNotesFile(3)), QByteArray("collection-fr"));
        QVERIFY(analyzer.releaseNotesFile(2).isEmpty());

        // Through the interface, the way the update dialog sees it.
        WebUpdateInformation *info = qobject_cast<WebUpdateInformation *>(&analyzer);
        QVERIFY(info);
        QVERIFY(info->isValid());

        // The extraction folder is a child of the update folder named by the time.
        const QFileInfo folder(analyzer.extractionFolder());
        QCOMPARE(folder.canonicalPath(), QFileInfo(UpdateFolder::path()).canonicalFilePath());
        // The optional suffix keeps folders apart when the plain time is already taken, as it can
        // be for two analyzers within one second.
        QVERIFY(QRegularExpression("^\\d+(_\\d+)?$").match(folder.fileName()).hasMatch());
        // Copied before clear(), so that the check for the removed folder doesn't depend on what
        // the analyzer reports afterwards.
        const QString extracted = analyzer.extractionFolder();
        analyzer.clear();
        QVERIFY(!QFileInfo::exists(extracted));
        QVERIFY(analyzer.version().isEmpty());
        QVERIFY(analyzer.releaseNotesFile(1).isEmpty());
        QVERIFY(!analyzer.isValid());
    }

    // Reading from a file device, as the update dialog does with the downloaded package.
    void readsFromFile()
    {
        QTemporaryDir dir;
        const QByteArray plain = randomBytes(64, 3);
        const QByteArray bytes = package(text("VERSION", "V 1.2") + file("TARGET", 64, "s.exe")
                                         + data(encrypted(plain)));
        QVERIFY(writeBytes(dir.filePath("p.dat"), bytes));
        QFile f(dir.filePath("p.dat"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        FileAnalyzer analyzer;
        QVERIFY(analyzer.read(&f, dir.filePath("s.exe")));
        QCOMPARE(readAll(dir.filePath("s.exe")), plain);
    }

    void readerEdgeCases_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("description");

        // A version and a target with a size are enough for a valid reading, so rows starting with
        // base stay valid whatever follows. The description shows how far the reader got: "after"
        // means that it passed the segment in question, an empty one that it stopped there or lost
        // its place.
        const QByteArray base = text("VERSION", "V 1.0") + file("TARGET", 10, "s.exe");
        QTest::newRow("latest.dat: DATAHEAD accepted") << package(base + dataHead() + text("DESC", "after")) << true
                                                       << "after";
        QTest::newRow("DATA without target path skipped by length")
            << package(base + data(encrypted("0123456789")) + text("DESC", "after")) << true << "after";
        QTest::newRow("unknown tag skipped") << package(base + segment("FUTURE", "xxxxxxxxxxxx") + text("DESC", "after"))
                                             << true << "after";
        QTest::newRow("DATAHELP declined, skipped") << package(base + segment("DATAHELP", u32(1)) + text("DESC", "after"))
                                                    << true << "after";
        QTest::newRow("unknown TEXT key ignored") << package(base + text("KEY8CHAR", "x") + text("DESC", "after")) << true
                                                  << "after";
        QTest::newRow("header only") << package(QByteArray()) << false << "";
        QTest::newRow("shorter than a header") << QByteArray("\x03\0", 2) << false << "";
        QTest::newRow("target size 0") << package(text("VERSION", "V 1") + file("TARGET", 0, "s.exe")) << false << "";
        // A length counts its own 12-byte header, so 5 can't lead to a next segment. Reading ends
        // before TARGET, which leaves the result invalid.
        QTest::newRow("length below 12 ends reading")
            << package(text("VERSION", "V 1") + u32(5) + field8("TEXT") + file("TARGET", 10, "s.exe")) << false << "";
        QTest::newRow("length past the end declined")
            << package(base + u32(0xFFFFFFF0u) + field8("TEXT") + field8("DESC") + "x") << true << "";
        // The payload has 4 bytes, but the key field alone takes 8.
        QTest::newRow("TEXT shorter than its key") << package(base + segment("TEXT", "DESC") + text("DESC", "after"))
                                                   << true << "after";
        // The payload ends after the 8-byte key, with the 4-byte size missing. No target is known
        // then, so the result is invalid although reading goes on.
        QTest::newRow("FILE shorter than key and size")
            << package(text("VERSION", "V 1") + segment("FILE", field8("TARGET")) + text("DESC", "after")) << false
            << "after";
        // 14 bytes cover the segment header and half of the version number. A skip by 14 would
        // land inside that number, where the next four bytes, 00 00 19 00, give a length of
        // 0x190000, far past the end.
        QTest::newRow("DATA length below its header")
            << package(base + u32(14) + field8("DATA") + u32(1) + text("DESC", "after")) << true << "";
        QTest::newRow("DATA format version 2") << package(base + segment("DATAHEAD", u32(2)) + text("DESC", "after"))
                                               << true << "after";
        // These 7 bytes hold a length of 32 and the start of a tag, less than the 12 bytes of a
        // segment header. What was read before stays valid.
        QTest::newRow("truncated segment at the end") << package(base).append("\x20\0\0\0TEX", 7) << true << "";
        // The limit applies to key and value together: 8 bytes plus 1 MiB is too much, and the
        // earlier description stays. The next row leaves 8 bytes off the value and fits exactly.
        QTest::newRow("TEXT above 1 MiB skipped by length")
            << package(base + text("DESC", "before") + text("DESC", QByteArray(1024 * 1024, 'x'))) << true
            << "before";
        QTest::newRow("TEXT of 1 MiB read")
            << package(base + text("DESC", QByteArray(1024 * 1024 - 8, 'x'))) << true
            << QString(1024 * 1024 - 8, 'x');
        // This row writes the leading number itself instead of using package(), so that it can
        // announce far more bytes than follow.
        QTest::newRow("header length not checked")
            << (u32(0xFFFFFFFFu) + base + text("DESC", "after")) << true << "after";
        QTest::newRow("bare 12-byte unknown segment skipped")
            << package(base + segment("FUTURE", "") + text("DESC", "after")) << true << "after";
        QTest::newRow("unknown length past the end ends reading")
            << package(base + u32(0xFFFFFFFFu) + field8("FUTURE") + text("DESC", "after")) << true << "";
        // As a signed 32-bit number 0x8000000B is negative, and subtracting the 12 header bytes
        // from it wraps around to 0x7FFFFFFF. Signed arithmetic would thus turn it into a huge
        // positive payload length.
        QTest::newRow("FILE length with the sign bit")
            << package(base + u32(0x8000000Bu) + field8("FILE") + field8("SOURCE") + u32(1) + text("DESC", "after"))
            << true << "";
        // One byte less than the segment header, so the payload length would come out as -1.
        QTest::newRow("HASH length 11 ends reading")
            << package(base + u32(11) + field8("HASH") + u32(4) + text("DESC", "after")) << true << "";
        // The counts for name, collection and content add up to 1 + 0xFFFFFFFF + 2, which is 2 in
        // 32-bit arithmetic. That would seem to fit into the 9 bytes that follow, so the sum has
        // to be formed in a wider type.
        QTest::newRow("NOTES counts wrapping 32 bits")
            << package(base
                       + segment("NOTES", u32(1) + u32(1) + u32(0xFFFFFFFFu) + u32(2) + "n" + "abcdefgh")
                       + text("DESC", "after"))
            << true << "after";
    }

    // What a reading yields for damaged, foreign and unusual segments; never a file.
    void readerEdgeCases()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        QFETCH(QString, description);
        QTemporaryDir workDir;
        const QString oldCurrent = QDir::currentPath();
        // A file created under an empty or relative name would end up in the current folder.
        // Making that an empty temporary folder lets the check below notice it.
        QDir::setCurrent(workDir.path());
        FileAnalyzer analyzer;
        QCOMPARE(readBytes(analyzer, bytes), valid);
        QDir::setCurrent(oldCurrent);
        QCOMPARE(analyzer.description(), description);
        QVERIFY(QDir(workDir.path()).isEmpty());
        // The extraction folder is created once the 4-byte package header has been read, even if
        // nothing valid follows. Shorter input gets no folder.
        if (bytes.size() >= 4) {
            QVERIFY(QFileInfo(analyzer.extractionFolder()).isDir());
            QVERIFY(QDir(analyzer.extractionFolder()).isEmpty());
        } else {
            QVERIFY(analyzer.extractionFolder().isEmpty());
        }
    }

    void dataPayloadFailures()
    {
        QTemporaryDir dir;
        const QByteArray plain = randomBytes(40, 9);
        QByteArray cipher = encrypted(plain);
        // Changing the last cipher byte spoils only the last of the three blocks. The error shows
        // at the padding, when earlier blocks have already been decrypted.
        cipher[cipher.size() - 1] = char(cipher.at(cipher.size() - 1) ^ 1);
        const QByteArray bytes = package(text("VERSION", "V 1") + file("TARGET", 40, "s.exe") + data(cipher)
                                         + text("DESC", "after"));
        FileAnalyzer analyzer;
        // Declined, then skipped by its length; the bytes already written stay for the caller.
        QVERIFY(readBytes(analyzer, bytes, dir.filePath("s.exe")));
        QCOMPARE(analyzer.description(), QString("after"));
        QVERIFY(QFileInfo::exists(dir.filePath("s.exe")));
        QVERIFY(readAll(dir.filePath("s.exe")) != plain);

        // An unwritable target declines without touching anything else.
        QVERIFY(readBytes(analyzer, bytes, dir.filePath("missing/s.exe")));
        QCOMPARE(analyzer.description(), QString("after"));
    }

    void textKeyOfEightCharacters()
    {
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        PackageTextSegment written("ABCDEFGH", "Wert");
        // 4 bytes of length, 8 of tag, 8 of key and 4 of value make 24. The key begins at offset
        // 12 and fills its field completely, so no zero byte marks its end.
        QCOMPARE(written.write(&buffer), qint64(24));
        QCOMPARE(buffer.data().mid(12, 8), QByteArray("ABCDEFGH"));
        buffer.seek(0);
        PackageTextSegment read;
        QVERIFY(read.read(&buffer));
        QCOMPARE(read.key(), QByteArray("ABCDEFGH"));
        QCOMPARE(read.value(), QString("Wert"));
        QVERIFY(buffer.atEnd());
    }

    void releaseNotes()
    {
        const QByteArray head = text("VERSION", "V 1") + file("TARGET", 1, "s.exe");
        FileAnalyzer analyzer;
        // The second segment of a language wins.
        QVERIFY(readBytes(analyzer, package(head + notes(2, "A", "first", "c1") + notes(2, "B", "second", "c2"))));
        QCOMPARE(QFileInfo(analyzer.releaseNotesFile(2)).fileName(), QString("B.qhc"));
        QCOMPARE(readAll(analyzer.releaseNotesFile(2)), QByteArray("second"));

        // Languages sharing a base name keep their own files.
        QVERIFY(readBytes(analyzer, package(head + notes(1, "Notes", "de", "de-c") + notes(2, "Notes", "en", "en-c"))));
        QCOMPARE(readAll(analyzer.releaseNotesFile(1)), QByteArray("de"));
        QCOMPARE(readAll(analyzer.releaseNotesFile(2)), QByteArray("en"));
        QCOMPARE(readAll(QFileInfo(analyzer.releaseNotesFile(1)).dir().filePath("Notes.qch")), QByteArray("de-c"));
    }

    void hostileNotes_data()
    {
        QTest::addColumn<QByteArray>("segment");
        QTest::newRow("parent folder") << notes(1, "../evil", "x", "y");
        QTest::newRow("folder separator") << notes(1, "sub/evil", "x", "y");
        QTest::newRow("back slash") << notes(1, "sub\\evil", "x", "y");
        QTest::newRow("absolute") << notes(1, "/tmp/evil", "x", "y");
        QTest::newRow("dot") << notes(1, ".", "x", "y");
        QTest::newRow("dot dot") << notes(1, "..", "x", "y");
        QTest::newRow("empty name") << notes(1, "", "x", "y");
        // The explicit length keeps the zero byte and the "b" behind it. File functions that take
        // C strings would cut such a name to "a".
        QTest::newRow("NUL in name") << notes(1, QByteArray("a\0b", 3), "x", "y");
        // 300 bytes exceed the 255 that common Linux file systems allow for a name.
        QTest::newRow("name too long") << notes(1, QByteArray(300, 'n'), "x", "y");
        // The counts are correct here, but "abc" and "def" are shorter than the 4-byte size that
        // qCompress puts in front of its data.
        QTest::newRow("not compressed") << segment("NOTES", u32(1) + u32(1) + u32(3) + u32(3) + "n" + "abc" + "def");
        QTest::newRow("empty content") << notes(1, "n", "x", "");
        // A blob that announces 1 GiB is refused before anything is allocated.
        QByteArray bomb = qCompress(QByteArray("x"));
        // qCompress stores the unpacked size in its first four bytes, highest byte first. 40 00 00
        // 00 therefore announces 0x40000000 bytes, which is 1 GiB, for a blob that really holds
        // one byte.
        bomb[0] = char(0x40);
        bomb[1] = bomb[2] = bomb[3] = char(0);
        const QByteArray fine = qCompress(QByteArray("y"));
        QTest::newRow("announced size above the cap")
            << segment("NOTES", u32(1) + u32(1) + u32(quint32(bomb.size())) + u32(quint32(fine.size())) + "n" + bomb + fine);
        // The counts add up to 1 + 2 * 0x7FFFFFFF = 0xFFFFFFFF, with one byte present. In signed
        // 32-bit arithmetic the sum would be -1 and pass a simple upper limit.
        QTest::newRow("counts past the end")
            << segment("NOTES", u32(1) + u32(1) + u32(0x7FFFFFFFu) + u32(0x7FFFFFFFu) + "n");
    }

    // Names and lengths from a downloaded file never steer where files go or how much is
    // allocated: such a segment is declined and skipped by its length.
    void hostileNotes()
    {
        QFETCH(QByteArray, segment);
        FileAnalyzer analyzer;
        const QByteArray bytes = package(text("VERSION", "V 1") + file("TARGET", 1, "s.exe") + segment + text("DESC", "after"));
        QVERIFY(readBytes(analyzer, bytes));
        QVERIFY(analyzer.releaseNotesFile(1).isEmpty());
        QCOMPARE(analyzer.description(), QString("after"));
        QVERIFY(QDir(analyzer.extractionFolder()).isEmpty());
        // The one entry is the extraction folder itself. A name that climbed out of it into the
        // update folder would add another.
        QCOMPARE(QDir(UpdateFolder::path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 1);
        QVERIFY(!QFileInfo::exists(QDir::tempPath() + "/evil"));
    }

    // Damaged copies of a package holding every segment kind: lengths and counts replaced by
    // values near the 32-bit limits, flipped bytes, cut-off ends. The reader must neither
    // crash nor read out of bounds (the sanitizers watch), nor write anywhere but into its
    // extraction folder and the target file.
    void mutatedPackages()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath("s.exe");
        const QList<QByteArray> parts = {
            text("VERSION", "V 1.0"), text("DESC", "d"), notes(1, "N", "qhc", "qch"),
            notes(2, "M", QByteArray(3000, 'a'), "x"), file("TARGET", 40, "s.exe"),
            hash(4, QByteArray(32, 'h')), data(encrypted(randomBytes(40, 5))), dataHead(),
            file("SOURCE", 9, "p.dat"), segment("FUTURE", "zz")};
        QList<qsizetype> fieldOffsets; // length fields of the segments and the NOTES counts
        QByteArray segments;
        for (const QByteArray &part : parts) {
            // The 4 is the package header in front of all segments. VERSION takes 25 bytes and
            // DESC 21, so the length of the first NOTES segment is at 4 + 25 + 21 = 50.
            fieldOffsets << 4 + segments.size();
            if (part.mid(4, 5) == "NOTES") {
                // The counts follow the 12-byte segment header and the 4-byte language, so for the
                // segment at 50 they are at 66, 70 and 74.
                for (int count = 0; count < 3; ++count)
                    fieldOffsets << 4 + segments.size() + 16 + 4 * count;
            }
            segments += part;
        }
        const QByteArray original = package(segments);
        // Values just around the 12 bytes of a segment header and the 16 bytes of fixed NOTES
        // fields, around the sign bit, and close enough to 2^32 to wrap: 0xFFFFFFF4 + 12 is 0 in
        // 32 bits. The size of the whole package runs past the end from whichever segment it is
        // put in.
        const quint32 extremes[] = {0,           1,           11,          12,          15,
                                    16,          17,          0x7FFFFFFFu, 0x80000000u, 0x8000000Bu,
                                    0xFFFFFFF0u, 0xFFFFFFF4u, 0xFFFFFFFFu, quint32(original.size()),
                                    256u * 1024 * 1024 + 1};
        // The fixed seed gives the same damage in each run, so a failing round can be repeated.
        QRandomGenerator generator(2024);
        FileAnalyzer analyzer;
        for (int round = 0; round < 400; ++round) {
            QByteArray bytes = original;
            // The 400 rounds split evenly: kind 0 replaces a length or count, 1 flips bits, 2 cuts
            // off the end, and 3 replaces a number and then flips bits.
            const int kind = round % 4;
            if (kind == 0 || kind == 3) {
                const qsizetype at = fieldOffsets.at(generator.bounded(int(fieldOffsets.size())));
                const quint32 value = extremes[generator.bounded(int(std::size(extremes)))];
                bytes.replace(at, 4, u32(value));
            }
            if (kind == 1 || kind == 3) {
                // One to four flips of a single bit each, at places picked anew every time.
                for (int flip = 0, flips = 1 + generator.bounded(4); flip < flips; ++flip) {
                    const int at = generator.bounded(int(bytes.size()));
                    bytes[at] = char(bytes.at(at) ^ (1 << generator.bounded(8)));
                }
            }
            // The new size is always below the old one and may be 0, so cuts inside the package
            // header occur as well.
            if (kind == 2)
                bytes.truncate(generator.bounded(int(bytes.size())));

            // Without this, a file left by the previous round would hide whether this one wrote
            // its target.
            QFile::remove(target);
            // The result is ignored, since a damaged package may still count as valid. What
            // matters is where files turn up.
            readBytes(analyzer, bytes, target);
            QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                     QFileInfo::exists(target) ? QStringList{"s.exe"} : QStringList());
            QStringList updateEntries = QDir(UpdateFolder::path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
            // The same analyzer serves all rounds, so its previous extraction folder must be gone
            // once a new one exists. None at all is right when fewer than 4 bytes were left.
            QVERIFY2(updateEntries.size() <= 1, qPrintable(updateEntries.join(' ')));
            // The package has notes for 1 and 2; 0 and 3 are asked as well because a flipped bit
            // can change the language number.
            for (quint32 language = 0; language < 4; ++language) {
                const QString notesFile = analyzer.releaseNotesFile(language);
                QVERIFY(notesFile.isEmpty() || notesFile.startsWith(analyzer.extractionFolder() + '/'));
            }
        }
        // The undamaged original still reads completely.
        QVERIFY(readBytes(analyzer, original, target));
        // SOURCE comes after both the notes and the payload, so its name proves that the reader
        // got past all of them in step.
        QCOMPARE(analyzer.sourceName(), QString("p.dat"));
        QCOMPARE(readAll(analyzer.releaseNotesFile(2)), QByteArray(3000, 'a'));
    }

    void hashSegment()
    {
        FileAnalyzer analyzer;
        QVERIFY(readBytes(analyzer, package(text("VERSION", "V 1") + file("TARGET", 1, "s.exe") + hash(2, "0123456789abcdefghij"))));
        QCOMPARE(analyzer.hashAlgorithm(), 2u);
        // The number and digest are kept as they came even if the reader has no name for the
        // algorithm. "unknown" concerns the display alone: verify() does accept 2, as the next
        // test shows.
        QCOMPARE(analyzer.hashAlgorithmName(), QString("unknown"));
        QCOMPARE(analyzer.hash(), QByteArray("0123456789abcdefghij"));
    }

    void verify()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("f.bin");
        const QByteArray content = randomBytes(3 * 1024 * 1024 + 5, 11);
        QVERIFY(writeBytes(path, content));
        const QByteArray sha256 = QCryptographicHash::hash(content, QCryptographicHash::Sha256);
        QVERIFY(PackageHashSegment::verify(path, 4, sha256));
        // The digest must match in length as well as in content. A prefix and a digest with one
        // byte more are both refused, so comparing over the shorter length wouldn't do.
        QVERIFY(!PackageHashSegment::verify(path, 4, sha256.left(31)));
        QVERIFY(!PackageHashSegment::verify(path, 4, sha256 + '\0'));
        QByteArray wrong = sha256;
        wrong[0] = char(wrong.at(0) ^ 1);
        QVERIFY(!PackageHashSegment::verify(path, 4, wrong));
        // Other algorithms follow Qt's numbering.
        QVERIFY(PackageHashSegment::verify(path, 2, QCryptographicHash::hash(content, QCryptographicHash::Sha1)));
        // Codes that name no algorithm never verify, not even against an empty digest.
        QVERIFY(!PackageHashSegment::verify(path, 9999, QByteArray()));
        // 0xFFFFFFFF becomes -1 when converted to a signed enum value, so a test against an upper
        // bound alone would let it through.
        QVERIFY(!PackageHashSegment::verify(path, 0xFFFFFFFFu, QByteArray()));
        // An unreadable file hashes as no bytes.
        QVERIFY(PackageHashSegment::verify(dir.filePath("missing"), 4,
                                           QCryptographicHash::hash(QByteArray(), QCryptographicHash::Sha256)));
    }

    void headerOnlyAndReadingTwice()
    {
        FileAnalyzer analyzer;
        QVERIFY(!readBytes(analyzer, package(QByteArray())));
        // The total length includes the 4 bytes of the header that holds it.
        QCOMPARE(analyzer.totalLength(), 4u);
        const QString first = analyzer.extractionFolder();
        QVERIFY(QFileInfo(first).isDir());
        // The marker tells a fresh folder from the old one, even if both have the same name.
        QVERIFY(writeBytes(first + "/marker", "x"));
        // Within the same second the new folder may take the same name; it starts empty.
        QVERIFY(!readBytes(analyzer, package(QByteArray())));
        QVERIFY(!QFileInfo::exists(first + "/marker"));
        QVERIFY(QFileInfo(analyzer.extractionFolder()).isDir());
        QVERIFY(QDir(analyzer.extractionFolder()).isEmpty());

        // Two analyzers within the same second get folders of their own.
        FileAnalyzer other;
        QVERIFY(!readBytes(other, package(QByteArray())));
        QVERIFY(other.extractionFolder() != analyzer.extractionFolder());
        const QString otherFolder = other.extractionFolder();
        // Clearing one analyzer must leave the folder of the other alone, although both lie in the
        // same update folder.
        analyzer.clear();
        QVERIFY(QFileInfo(otherFolder).isDir());
    }

    void extractionRemovedAtQuitAndDestruction()
    {
        QString folder;
        {
            FileAnalyzer analyzer;
            QVERIFY(!readBytes(analyzer, package(QByteArray())));
            folder = analyzer.extractionFolder();
            // aboutToQuit is a private signal that can't be emitted from here, so it is called by
            // name. Caller and application share a thread, which makes the call direct: the slots
            // have run when it returns, and the application goes on.
            QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit");
            QVERIFY(!QFileInfo::exists(folder));
            // Reading again after the signal creates a new folder. The end of the block destroys
            // the analyzer, which has to remove that one as well.
            QVERIFY(!readBytes(analyzer, package(QByteArray())));
            folder = analyzer.extractionFolder();
        }
        QVERIFY(!QFileInfo::exists(folder));
    }

    void updateFolderIsPrivate()
    {
        const QString path = UpdateFolder::path();
        QCOMPARE(path, QDir::tempPath() + "/Kelvane");
        QCOMPARE(UpdateFolder::ensure(), path);
        // Access for the owner alone, whatever the umask of the process is.
        QCOMPARE(mode(path), 0700);
        // An existing folder of ours is tightened.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                | QFileDevice::ReadOther | QFileDevice::ExeOther));
        QCOMPARE(UpdateFolder::ensure(), path);
        QCOMPARE(mode(path), 0700);
    }

    void updateFolderRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a folder") << "link";
        QTest::newRow("plain file") << "file";
        QTest::newRow("foreign owner") << "foreign";
    }

    void updateFolderRefused()
    {
        QFETCH(QString, kind);
        const QString path = UpdateFolder::path();
        QTemporaryDir elsewhere;
        if (kind == "link") {
            QVERIFY(QFile::link(elsewhere.path(), path));
        } else if (kind == "file") {
            QVERIFY(writeBytes(path, "x"));
        } else {
            // Giving a folder to another user needs root rights, so this row is skipped in an
            // ordinary run.
            if (::geteuid() != 0)
                QSKIP("changing a folder's owner needs root");
            QVERIFY(QDir().mkdir(path));
            QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        }
        // Has to exist before ensure() is called in order to catch its message.
        LogCapture log;
        QVERIFY(UpdateFolder::ensure().isEmpty());
        QVERIFY(log.contains("Unable to use update folder:"));
        QVERIFY(!UpdateFolder::createTemporaryFile());

        // The package still reads, without extracting anything anywhere.
        FileAnalyzer analyzer;
        QVERIFY(readBytes(analyzer, package(text("VERSION", "V 1") + file("TARGET", 1, "s.exe") + notes(1, "n", "x", "y"))));
        QVERIFY(analyzer.extractionFolder().isEmpty());
        QVERIFY(analyzer.releaseNotesFile(1).isEmpty());
        // In the "link" row this is the folder the link points to, so an empty one proves that
        // nothing was written through the link.
        QVERIFY(QDir(elsewhere.path()).isEmpty());
        // Removes the link itself. Left in place, it would lead the recursive removal in cleanup()
        // into the other folder. A real folder, as in the "foreign" row, isn't removed by this and
        // is left to cleanup().
        QFile::remove(path);
    }

    void temporaryFiles()
    {
        auto first = UpdateFolder::createTemporaryFile();
        auto second = UpdateFolder::createTemporaryFile();
        QVERIFY(first && second);
        QVERIFY(first->isOpen() && second->isOpen());
        // Both files are open at the same time, so the second can't get the name of the first by
        // reuse.
        QVERIFY(first->fileName() != second->fileName());
        // A fixed prefix, six generated characters and a fixed ending. Excluding the slash keeps
        // the match within a single file name.
        const QRegularExpression name("^KVNSTD_[^/]{6}\\.tmp$");
        QVERIFY2(name.match(QFileInfo(first->fileName()).fileName()).hasMatch(), qPrintable(first->fileName()));
        QCOMPARE(QFileInfo(first->fileName()).absolutePath(), UpdateFolder::path());
        QVERIFY(QFileInfo::exists(first->fileName()));
        QCOMPARE(mode(first->fileName()), 0600);
        QCOMPARE(first->write("abc"), qint64(3));
        // The path is copied first because reset() destroys the object that knows it, and the file
        // is deleted along with that object.
        const QString path = first->fileName();
        first.reset();
        QVERIFY(!QFileInfo::exists(path));
    }
};

// Provides a main() with a QCoreApplication, so the tests need no display, and
// extractionRemovedAtQuitAndDestruction() has an application to signal. The moc include is needed
// because the Q_OBJECT class is defined in a source file rather than in a header.
QTEST_GUILESS_MAIN(TestPackageReader)
#include "tst_packagereader.moc"
