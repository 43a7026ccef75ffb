#include "comparison/loadmatrixcomparison.h"
#include "fleetfixture.h"
#include "heatmap/heatmapcomparison.h"
#include "heatmap/heatmaplimit.h"
#include "pdfsupport.h"
#include "project/kelvane.h"
#include "report/projectreportui.h"
#include "report/reportexportui.h"
#include "scriptedprompt.h"
#include "systemranges/loadmatrixlimits.h"
#include "systemranges/loadmatrixsizing.h"
#include "systemranges/rangefigures.h"
#include "systemranges/sizingtexts.h"

#include <QDir>
#include <QJsonArray>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

namespace {

QString plain(QString text)
{
    return text.replace(QChar(0x00A0), QLatin1Char(' '));
}

// Five machines; slot 1 with a marked cell, the pair 1 – 2 with a mark and a description,
// the pair 3 – 4 with a description only.
void fillFleet(Kelvane &k)
{
    k.initialize();
    k.fromJson(FleetFixture::project(FleetFixture::machines({100, 110, 90, 200, 40})));
    k.loadMatrixLimits()->heatMap(0)->setChecked(1, 1, true);
    // Slot 1 rated by hand: its sizing check forms every utilisation it can.
    FleetFixture::rateManually(k.loadMatrixLimits(), 0);
    LoadMatrixComparison *comparison = k.loadMatrixComparison();
    comparison->heatMap(0, 1)->setChecked(0, 0, true);
    comparison->setDescription(0, 1, "Machine 1 runs longer");
    comparison->setDescription(2, 3, "Nothing to see");
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class TestProjectReport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void reportContents();
    void reportInTheUiLanguage();
    void longTexts();
    void failedWritesLeaveNothing_data();
    void failedWritesLeaveNothing();
    void exportCommand();

private:
    QTemporaryDir m_dir;
};

void TestProjectReport::initTestCase()
{
    QSettings("Norvik", "Kelvane").setValue("loadMatrixCount", 5);
    QVERIFY(m_dir.isValid());
    QVERIFY2(PdfSupport::available(), "pdftotext, pdfinfo and pdfimages (poppler-utils) are needed");
}

void TestProjectReport::reportContents()
{
    Kelvane k;
    fillFleet(k);
    ReportDocument document = ProjectReportUI(k).document();
    const QString path = m_dir.filePath("fleet.pdf");
    QString error;
    QVERIFY2(document.writePdf(path, &error), qPrintable(error));
    const QString text = PdfSupport::text(path);
    QVERIFY(!text.isEmpty());

    // Headers and footers with the page numbers; the page count of the layout.
    const int pages = PdfSupport::pages(path);
    QCOMPARE(pages, document.pageCount());
    QVERIFY(pages >= 8);
    QCOMPARE(text.count("Projektbericht: Fleet"), pages);
    QVERIFY(text.contains(QStringLiteral("Seite 1 von %1").arg(pages)));
    QVERIFY(text.contains(QStringLiteral("Seite %1 von %1").arg(pages)));
    QVERIFY(text.contains("Nicht gespeichertes Projekt"));
    QVERIFY(text.contains("Five machines"));

    // Every slot with its title, origin and each figure's value.
    for (size_t i = 0; i < 5; ++i) {
        const QString heading = QStringLiteral("Last-Matrix %1: Machine %1").arg(i + 1);
        QVERIFY2(text.contains(heading), qPrintable(heading));
        const QString part = text.section(heading, 1).section("Last-Matrix " + QString::number(i + 2) + ":", 0, 0);
        QVERIFY(part.contains("TDC 2400"));
        const QList<FigureRow> rows = RangeFigures::rows(*k.loadMatrixLimits()->heatMap(i));
        QVERIFY(rows.size() >= 7);
        for (const FigureRow &row : rows)
            QVERIFY2(part.contains(plain(row.value)), qPrintable(QString("%1: %2").arg(heading, row.value)));
        QVERIFY(part.contains(QString::fromUtf8("Effektivmoment M₂,eff")));
    }
    // The marked cell of slot 1: 330.5 Nm, 375.0 min⁻¹, 25 h.
    const QString slot1 = text.section("Last-Matrix 1: Machine 1", 1).section("Last-Matrix 2:", 0, 0);
    QVERIFY(slot1.contains("Markierte Elemente"));
    QVERIFY2(slot1.contains(QString::fromUtf8("330.5 Nm")) && slot1.contains(QString::fromUtf8("375.0 min⁻¹"))
                 && slot1.contains("25:00:00"),
             qPrintable(slot1));
    QVERIFY(text.section("Last-Matrix 2: Machine 2", 1).contains("Keine markierten Elemente."));

    // The sizing check of every slot: each utilisation with its verdict or why it is
    // missing, and the axis's verdict (the cells wrap, so compared on one line).
    for (size_t i = 0; i < 5; ++i) {
        const QString heading = QStringLiteral("Last-Matrix %1: Machine %1").arg(i + 1);
        const QString part =
            text.section(heading, 1).section("Last-Matrix " + QString::number(i + 2) + ":", 0, 0).simplified();
        const SlotSizing &sizing = k.loadMatrixLimits()->sizing()->result(i);
        QVERIFY(part.contains("Auslegung"));
        for (const SlotSizing::Figure &figure : sizing.figures()) {
            QVERIFY(part.contains(SizingTexts::label(figure.kind)));
            const QString verdict = figure.isFormed() ? SizingTexts::verdictText(figure.verdict)
                                                      : SizingTexts::reasonText(figure.missing);
            QVERIFY2(part.contains(plain(verdict).simplified()), qPrintable(QString("%1: %2").arg(heading, verdict)));
            if (figure.isFormed())
                QVERIFY(part.contains(plain(SizingTexts::valueText(figure))));
        }
    }
    const SlotSizing &rated = k.loadMatrixLimits()->sizing()->result(0);
    QVERIFY(rated.verdict() != SlotSizing::Verdict::None);
    QVERIFY(slot1.simplified().contains("Achse " + SizingTexts::verdictText(rated.verdict())));

    // The pairs with marks or a description, and no other.
    QVERIFY(text.contains(QString::fromUtf8("Machine 1 – Machine 2")));
    QVERIFY(text.contains("Machine 1 runs longer"));
    QVERIFY(text.contains(QString::fromUtf8("Machine 3 – Machine 4")));
    QVERIFY(!text.contains(QString::fromUtf8("Machine 2 – Machine 1")));
    QVERIFY(!text.contains(QString::fromUtf8("Machine 1 – Machine 3")));

    // No OpenGL on this platform: a note instead of the 3D view; the heat maps, charts and
    // tables are vector drawings and text, no pictures.
    QVERIFY(text.contains("Die 3D-Ansicht fehlt in diesem Bericht"));
    QCOMPARE(PdfSupport::images(path), 0);
    // The heat maps' axis titles are text too.
    QVERIFY(text.contains("Drehmoment am Getriebeabtrieb"));

    // The fleet overview with its outliers and medians.
    const QString fleet = text.section(QString::fromUtf8("Flottenübersicht"), 1);
    QVERIFY(fleet.contains(QString::fromUtf8("▲ 200.0")));
    QVERIFY(fleet.contains(QString::fromUtf8("▼ 40.0")));
    QVERIFY(fleet.contains("Median"));
    QVERIFY(fleet.contains("Keine Achse mit zwei oder mehr datierten Auslesungen im Projekt."));
}

void TestProjectReport::reportInTheUiLanguage()
{
    Kelvane k;
    fillFleet(k);
    k.changeLanguage("en_EN");
    const QString path = m_dir.filePath("english.pdf");
    QVERIFY(ProjectReportUI(k).write(path, nullptr));
    const QString text = PdfSupport::text(path);
    QVERIFY(text.contains("Project report: Fleet"));
    QVERIFY(text.contains("Load matrix 1: Machine 1"));
    QVERIFY(text.contains("Fleet overview"));
    QVERIFY(text.contains(QStringLiteral("Page 1 of %1").arg(PdfSupport::pages(path))));
    QVERIFY(!text.contains("Seite"));
    QVERIFY(!text.contains("Markierte Elemente"));
    k.changeLanguage("de_DE");
}

// Texts longer than a page go on over the next pages; a text of a file in a table cell is
// cut, so that no row is taller than a page.
void TestProjectReport::longTexts()
{
    QStringList words;
    for (int k = 0; k < 1100; ++k)
        words << QStringLiteral("word%1").arg(k);
    QJsonObject project = FleetFixture::project(FleetFixture::machines({100, 110}));
    project["m_pTitleDescription"] = QJsonObject{{"m_pTitle", "Long"}, {"m_pDescription", words.join(' ')}};
    QJsonArray matrices = project["m_pLmJson"].toArray();
    QJsonObject first = matrices.at(0).toObject();
    // A complete export record, whose comment a drive would never write so long.
    first["vantor-username"] = "M. Lindqvist";
    first["vantor-email"] = "service@example.invalid";
    first["vantor-company"] = "Nordlicht";
    first["vantor-comment"] = QString(1000000, QLatin1Char('x'));
    matrices.replace(0, first);
    project["m_pLmJson"] = matrices;
    Kelvane k;
    k.initialize();
    k.fromJson(project);
    const QString path = m_dir.filePath("long.pdf");
    ReportDocument document = ProjectReportUI(k).document();
    QVERIFY(document.writePdf(path, nullptr));
    const QString text = PdfSupport::text(path);
    // The whole description, over more than one page: the last word stands on page 2 or later.
    QVERIFY(text.contains("word0 "));
    QVERIFY(text.contains("word1099"));
    QVERIFY(text.section("word1099", 0, 0).contains("Seite 1 von"));
    // The comment is cut in its cell, not spread over hundreds of pages.
    QVERIFY(text.contains("xxxxxxxxxx"));
    QVERIFY2(document.pageCount() < 20, qPrintable(QString::number(document.pageCount())));
}

void TestProjectReport::failedWritesLeaveNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder gone") << "gone";
    QTest::newRow("folder is a file") << "file";
    QTest::newRow("name taken by a folder") << "taken";
    QTest::newRow("folder without write permission") << "read-only";
}

void TestProjectReport::failedWritesLeaveNothing()
{
    QFETCH(QString, kind);
    const QString base = m_dir.filePath("fail-" + kind);
    QVERIFY(QDir().mkpath(base));
    QString target;
    if (kind == "gone") {
        target = base + "/missing/report.pdf";
    } else if (kind == "file") {
        QFile file(base + "/plain");
        QVERIFY(file.open(QIODevice::WriteOnly));
        target = base + "/plain/report.pdf";
    } else if (kind == "taken") {
        QVERIFY(QDir(base).mkdir("report.pdf"));
        target = base + "/report.pdf";
    } else {
        if (::geteuid() == 0)
            QSKIP("root writes into any folder");
        QFile old(base + "/report.pdf");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the old report");
        old.close();
        QVERIFY(QFile::setPermissions(base, QFile::ReadOwner | QFile::ExeOwner));
        target = base + "/report.pdf";
    }
    const QStringList before = entries(base);
    Kelvane k;
    fillFleet(k);
    QString error;
    QVERIFY(!ProjectReportUI(k).write(target, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(entries(base), before);
    if (kind == "read-only") {
        QFile old(target);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("the old report"));
        QVERIFY(QFile::setPermissions(base, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
}

void TestProjectReport::exportCommand()
{
    Kelvane k;
    fillFleet(k);
    ScriptedPrompt prompt;
    // A name typed without extension gets ".pdf"; the project title is proposed.
    const QString folder = m_dir.filePath("exports");
    QVERIFY(QDir().mkpath(folder));
    prompt.files.enqueue(folder + "/customer");
    QVERIFY(ReportExportUI::exportReport(k, {}));
    QCOMPARE(prompt.saveRequests.size(), 1);
    QCOMPARE(QFileInfo(prompt.saveRequests.first().folder).fileName(), QString("Fleet.pdf"));
    QCOMPARE(prompt.saveRequests.first().defaultSuffix, QString("pdf"));
    QVERIFY(prompt.saveRequests.first().filter.contains("*.pdf"));
    QVERIFY(PdfSupport::pages(folder + "/customer.pdf") > 0);
    // The next dialog starts in that folder.
    prompt.files.enqueue(QString());
    QVERIFY(!ReportExportUI::exportReport(k, {}));
    QCOMPARE(QFileInfo(prompt.saveRequests.last().folder).absolutePath(), folder);
    QVERIFY(prompt.messages.isEmpty());

    // A failure is told, and leaves nothing.
    const QString missing = folder + "/gone/report.pdf";
    prompt.files.enqueue(missing);
    prompt.buttons.enqueue(UserPrompt::Ok);
    QVERIFY(!ReportExportUI::exportReport(k, {}));
    QCOMPARE(prompt.messages.size(), 1);
    QCOMPARE(prompt.messages.first().icon, UserPrompt::Icon::Warning);
    QCOMPARE(prompt.messages.first().text, ReportExportUI::failureText(missing));
    QVERIFY(!prompt.messages.first().informativeText.isEmpty());
    QVERIFY(!QFileInfo::exists(folder + "/gone"));
}

QTEST_MAIN(TestProjectReport)
#include "tst_projectreport.moc"
