// Writes the seed corpora of the fuzz targets, one folder per target, from what the
// program itself makes: the sample generator's load matrices and sample projects (the
// compiled-in resources), small projects of every section, an update package and
// "latest.dat" built by the package creation mode, and the generated catalogs.
//
//   fuzz_seeds OUTPUT_FOLDER FIXTURE_FOLDER CATALOG_FOLDER

#include "testfixtures.h"

#include "project/projectdocument.h"
#include "webupdate/filecomposer.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Cleared by any failed read, write or package creation and never set again; the run carries on
// with the other seeds and main() turns it into exit code 1.
bool g_ok = true;

void write(const QString &path, const QByteArray &bytes)
{
    // The parent folder must exist, since opening a file does not create it; that is why each seed
    // function calls mkpath() first.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        g_ok = false;
    }
}

QByteArray read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        g_ok = false;
        // The caller goes on with empty bytes and may write an empty seed; only g_ok tells this
        // from a file that really is empty.
        return QByteArray();
    }
    return file.readAll();
}

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Four rows of five booleans in diagonal stripes, whatever the size of the matrix they go with.
// With seed 0, row 0 is set at columns 0 and 3 and row 1 at column 2; seeds that differ by 3 give
// the same pattern.
QJsonObject marks(int seed)
{
    QJsonArray rows;
    for (int t = 0; t < 4; ++t) {
        QJsonArray row;
        for (int n = 0; n < 5; ++n)
            row.append((t + n + seed) % 3 == 0);
        rows.append(row);
    }
    return QJsonObject{{"m_checkedArray", rows}};
}

// A project of `count` small matrices with every section written.
QJsonObject smallProject(int count)
{
    QJsonArray matrices, settings, titles, descriptions, limitMarks, limitSettings, pairMarks, pairTexts;
    for (int k = 0; k < count; ++k) {
        // Neighbouring matrices differ: for a count of 3 the first argument is 3, 4, 3 and the
        // last 1e6, 2e6, 3e6.
        QJsonObject lm = TestFixtures::loadMatrix(3 + k % 2, 4, 1e6 * (k + 1));
        lm.insert("file-name", QStringLiteral("axis%1.json").arg(k));
        matrices.append(lm);
        // In a project of three, slot 0 has neither setting, slot 1 is mirrored and slot 2 has its
        // own gear ratio of 7.5.
        settings.append(QJsonObject{{"m_mirrored", k == 1}, {"m_userDefinedGearRatio", k == 2 ? 7.5 : -1}});
        titles.append(QStringLiteral("Axis %1").arg(k));
        descriptions.append(QStringLiteral("Description %1").arg(k));
        limitMarks.append(marks(k));
        limitSettings.append(QJsonObject{{"m_DriveLimitEnable", true}, {"m_MotorLimitEnable", k % 2 == 0},
                                         {"m_GearBoxLimitEnable", true}, {"m_DriveLimitId", 4},
                                         {"m_CustomGearBoxSpeed1", 4000.0}, {"m_CustomGearBoxTorque2", 100.0}});
        QJsonArray row, texts;
        for (int j = 0; j < count; ++j) {
            // A slot is not paired with itself, but the diagonal keeps a placeholder, 0 here and
            // an empty text below, so that index j stays slot j in every row.
            row.append(j == k ? QJsonValue(0) : QJsonValue(marks(k * count + j)));
            texts.append(j == k ? QString() : QStringLiteral("pair %1/%2").arg(k).arg(j));
        }
        pairMarks.append(row);
        pairTexts.append(texts);
    }
    // The comparison's two indexes are 0 and 1 for any count, so the projects with no or one
    // matrix also carry an index beyond their last matrix.
    return QJsonObject{
        {"id", "KelvaneProject"}, {"version", "V 1.1"}, {"build", "8.0.0.182"},
        {"m_pLmJson", matrices}, {"m_pLmJsonSettings", settings},
        {"m_pLMSettings", QJsonObject{{"m_LMTitle", titles}, {"m_LMDescription", descriptions}}},
        {"m_pTitleDescription", QJsonObject{{"m_pTitle", "Seed"}, {"m_pDescription", "Every section"}}},
        {"m_pLmViewer", QJsonObject{{"m_EnableChecked", QJsonArray{true, false}}, {"m_EnableEnable", QJsonArray{true}}}},
        {"m_pLmLimit", QJsonObject{{"m_pCustomDescription", descriptions}, {"m_pLimitSettingsData", limitSettings},
                                   {"m_pLmLimitHeatMap", limitMarks}, {"m_pLmSelector", count > 1 ? 1 : 0}}},
        {"m_pLmComparison", QJsonObject{{"LmSelector1_Index", 0}, {"LmSelector2_Index", 1},
                                        {"m_pCustomDescription", pairTexts}, {"m_pLmComparisonHeatMap", pairMarks}}},
    };
}

void projectSeeds(const QDir &out)
{
    QDir().mkpath(out.filePath("projectfile"));
    QDir().mkpath(out.filePath("projectopen"));
    int n = 0;
    // Each project goes under the same number into both corpora, as the encoded container and as
    // plain JSON. The JSON is preceded by one byte, 0 here and 1 for the backup seed below; the
    // zero needs the count constructor, as a "\0" literal would convert to an empty array.
    auto add = [&](const QJsonObject &document, const QByteArray &container) {
        write(out.filePath(QStringLiteral("projectfile/%1.kvn").arg(n)), container);
        write(out.filePath(QStringLiteral("projectopen/%1.json").arg(n)), QByteArray(1, '\0') + compact(document));
        ++n;
    };
    // These take the numbers 0 to 2, so the samples start at 3.
    for (int count : {0, 1, 3})
        add(smallProject(count), ProjectDocument::encode(smallProject(count)));
    // The same project read from its backup.
    write(out.filePath("projectopen/backup.json"), "\x01" + compact(smallProject(2)));
    QDirIterator samples(QStringLiteral(":/ressources/Samples/en"), {QStringLiteral("*.kvn")});
    while (samples.hasNext()) {
        // next() moves the iterator on, and filePath() below then names the same sample, so this
        // read has to stay ahead of the decoding.
        const QByteArray container = read(samples.next());
        add(ProjectDocument::decode(container, samples.filePath()), container);
    }
}

void loadMatrixSeeds(const QDir &out, const QDir &fixtures)
{
    QDir().mkpath(out.filePath("loadmatrix"));
    for (const char *name : {"axis.json", "axis2.P01", "array.json", "other-id.json", "not-json.json"})
        write(out.filePath(QStringLiteral("loadmatrix/") + name), read(fixtures.filePath(QString::fromLatin1(name))));
    QJsonObject small = TestFixtures::loadMatrix(3, 4);
    write(out.filePath("loadmatrix/small.json"), compact(small));
    // Changed only after small.json is written, so that the two seeds differ: this one carries the
    // mirroring and a gear ratio of 2.5 as settings and has lost its "gear-ratio" entry.
    small.insert("m_mirrored", true);
    small.insert("m_userDefinedGearRatio", 2.5);
    small.remove("gear-ratio");
    write(out.filePath("loadmatrix/small-settings.json"), compact(small));
    // If the fixture cannot be read, the array is empty and the loop writes nothing; read() has
    // already cleared g_ok.
    const QJsonArray ten = QJsonDocument::fromJson(read(fixtures.filePath("ten-slots.json"))).array();
    for (qsizetype k = 0; k < ten.size(); ++k)
        write(out.filePath(QStringLiteral("loadmatrix/ten-%1.json").arg(k)), compact(ten.at(k).toObject()));
}

void packageSeeds(const QDir &out)
{
    QDir().mkpath(out.filePath("updatepackage"));
    // Holds the package's inputs as well as its output and is deleted on return, so the results
    // must be copied to the corpus before that.
    QTemporaryDir work;
    const QDir dir(work.path());
    QByteArray setup;
    for (int i = 0; i < 100; ++i)
        setup.append(char(i * 7));
    write(dir.filePath("KelvaneSetup-1.2.exe"), setup);
    QByteArray config = "setupFile=" + QFile::encodeName(dir.filePath("KelvaneSetup-1.2.exe")) + "\noutputDir="
                        + QFile::encodeName(work.path()) + "\nversion=V 1.2\n";
    for (int language = 1; language <= 3; ++language) {
        const QString base = dir.filePath(QStringLiteral("ReleaseNotes%1").arg(language));
        write(base + ".qhc", "collection " + QByteArray::number(language));
        write(base + ".qch", "content " + QByteArray::number(language));
        // The configuration names the .qhc file only; the .qch file lies beside it under the same
        // base name.
        config += "releaseNotes" + QByteArray::number(language) + "=" + QFile::encodeName(base) + ".qhc\n";
    }
    write(dir.filePath("package.cfg"), config);
    FileComposer composer;
    // compose() runs only if the configuration was loaded. On failure the composer's log is
    // printed and the function returns before it reads a package that may not exist.
    if (!composer.loadConfiguration(dir.filePath("package.cfg")) || !composer.compose()) {
        std::fprintf(stderr, "package creation failed: %s\n", qPrintable(composer.log().join('\n')));
        g_ok = false;
        return;
    }
    write(out.filePath("updatepackage/package.dat"), read(composer.packagePath()));
    write(out.filePath("updatepackage/latest.dat"), read(dir.filePath("latest.dat")));
}

// The summary reads load matrix files and projects alike.
void summarySeeds(const QDir &out)
{
    QDir().mkpath(out.filePath("summary"));
    // Copies what the other seed functions have already written, so it must run after them; with
    // those folders missing it would write no seeds and report no error.
    for (const char *kind : {"loadmatrix", "projectfile"}) {
        const QDir from(out.filePath(QString::fromLatin1(kind)));
        // The folder name as prefix keeps the two sources apart, as in loadmatrix-small.json and
        // projectfile-0.kvn. Both parts go into one arg() call, so a percent sign in a file name
        // is not taken for a placeholder.
        for (const QString &name : from.entryList(QDir::Files))
            write(out.filePath(QStringLiteral("summary/%1-%2").arg(QLatin1String(kind), name)), read(from.filePath(name)));
    }
}

void catalogSeeds(const QDir &out, const QDir &catalogs)
{
    QDir().mkpath(out.filePath("catalog"));
    for (const char *name : {"GeraeteV6Export.db", "MotordatenExport.db"})
        write(out.filePath(QStringLiteral("catalog/") + name), read(catalogs.filePath(QString::fromLatin1(name))));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: fuzz_seeds OUTPUT_FOLDER FIXTURE_FOLDER CATALOG_FOLDER\n");
        return 2;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    // Deletes the whole output folder, so that seeds of an earlier run do not linger. The argument
    // must therefore name a folder that holds nothing else of value.
    out.removeRecursively();
    QDir().mkpath(out.path());
    loadMatrixSeeds(out, QDir(QString::fromLocal8Bit(argv[2])));
    projectSeeds(out);
    packageSeeds(out);
    catalogSeeds(out, QDir(QString::fromLocal8Bit(argv[3])));
    // Comes last because it reads the loadmatrix and projectfile folders filled above.
    summarySeeds(out);
    return g_ok ? 0 : 1;
}
