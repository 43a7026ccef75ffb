// The headless summaries' reader: the input is written as a file (with a name that needs
// quoting in CSV) and summarised as "Kelvane --summary FILE" and "Kelvane --sizing FILE" do,
// a load matrix file or a project alike, with the engineering figures and the sizing check
// of every matrix it holds.
//
// Findings beyond the sanitizers: an accepted file with more rows than slots, a row that does not read back as ten CSV fields naming the file, a refused file
// without a reason.

#include "fuzzsupport.h"

#include "project/figuressummary.h"
#include "project/kelvane.h"
#include "project/sizingsummary.h"

#include <QDir>
#include <QFile>

using FuzzSupport::check;

namespace {

// The records of CSV text: fields split at commas outside quotes, "" inside quotes.
QList<QStringList> parseCsv(const QString &text, bool &ok)
{
    QList<QStringList> records;
    QStringList fields;
    QString field;
    bool quoted = false;
    ok = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"') && field.isEmpty()) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
        } else if (c == QLatin1Char('\n')) {
            fields << field;
            records << fields;
            fields.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    ok = !quoted && field.isEmpty() && fields.isEmpty();
    return records;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::setUp();
    const QString path = QDir(FuzzSupport::temporaryFolder()).filePath(QStringLiteral("in,put \"1\".kvn"));
    {
        QFile file(path);
        const QByteArray bytes = FuzzSupport::bytes(data, size);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
              "cannot write the input");
    }
    using RowsOfFile = bool (*)(const QString &, QString &, QString &);
    const std::pair<RowsOfFile, QString> readers[] = {{&FiguresSummary::rowsOfFile, FiguresSummary::header()},
                                                      {&SizingSummary::rowsOfFile, SizingSummary::header()}};
    for (const auto &[rowsOfFile, header] : readers) {
        QString rows;
        QString error;
        if (rowsOfFile(path, rows, error)) {
            bool ok = false;
            const QList<QStringList> records = parseCsv(rows, ok);
            check(ok, "summary rows are no CSV");
            // A load matrix file gives one row, a project one per slot it fills (none when empty).
            check(size_t(records.size()) <= Kelvane::loadMatrixCount(), "more rows than slots");
            for (const QStringList &record : records)
                check(record.size() == 10 && record.first() == path, "a row without its ten fields or the file");
            check(parseCsv(header, ok).first().size() == 10, "header without ten fields");
        } else {
            check(!error.isEmpty(), "a refused file without a reason");
        }
    }
    QFile::remove(path);
    return 0;
}
