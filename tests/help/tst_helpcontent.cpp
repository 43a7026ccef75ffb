// The help collections built from the pages: every page the program asks for exists in
// each language with all it shows, and the release notes travel through an update package.
#include "help/helpbrowser.h"
#include "help/helpsystem.h"
#include "help/helpwidget.h"
#include "webupdate/packagenotessegment.h"

#include <QBuffer>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

namespace {

// The position decides the number of the collection: de is 1, en is 2, fr is 3. The same strings
// name the test rows and are expected in the lang attribute of the pages.
const char *const kLanguages[] = {"de", "en", "fr"};

// Identifiers that must lead to a page, each to a different one. An identifier newly used in the
// program belongs in this list, or a missing page goes unnoticed.
const QStringList &programIds()
{
    static const QStringList ids{"Kelvane",       "ProjectViewTab",       "3DViewTab",       "2DViewTab",
                                 "ComparisonTab", "InfoView",             "LoadMatrixProperties",
                                 "RangeProperties", "InternetProxyDialog", "WebUpdaterDialog", "AboutBox",
                                 "FleetOverview"};
    return ids;
}

QString collection(int number)
{
    // The directory macro has to expand to a string literal, because it is joined with the file
    // name at compile time. Number 2 gives KVNExt2.qhc in that directory.
    return QStringLiteral(KELVANE_HELP_DIR "/KVNExt%1.qhc").arg(number);
}

} // namespace

class TestHelpContent : public QObject
{
    Q_OBJECT
private slots:
    void everyIdHasItsPage_data();
    void everyIdHasItsPage();
    void contentsStartWithTheStartPage_data();
    void contentsStartWithTheStartPage();
    void releaseNotesTravelInAPackage_data();
    void releaseNotesTravelInAPackage();

private:
    // Kept out of the slots section, since Qt Test would otherwise run it as a test of its own.
    void addLanguages();
};

void TestHelpContent::addLanguages()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("language");
    // The plus binds tighter than the stream operator, so the row "en" at index 1 gets number 2
    // and language "en".
    for (int i = 0; i < 3; ++i)
        QTest::newRow(kLanguages[i]) << i + 1 << QString::fromLatin1(kLanguages[i]);
}

void TestHelpContent::everyIdHasItsPage_data()
{
    addLanguages();
}

void TestHelpContent::everyIdHasItsPage()
{
    QFETCH(int, number);
    QFETCH(QString, language);
    HelpSystem system;
    QVERIFY(system.openCollection(collection(number)));
    QSet<QUrl> pages;
    // Captures relative references without their anchor: "page.html#top" yields page.html.
    // Addresses with a scheme contain a colon and do not match, and neither does a bare "#top", as
    // the capture needs at least one character.
    const QRegularExpression reference(QStringLiteral("(?:src|href)=\"([^\"#:]+)[\"#]"));
    for (const QString &id : programIds()) {
        const QUrl url = system.documentForId(id);
        QVERIFY2(!url.isEmpty(), qPrintable(id));
        pages.insert(url);
        const QString html = QString::fromUtf8(system.fileData(url));
        // The language attribute shows that the collection with this number really holds this
        // language.
        QVERIFY2(html.contains(QStringLiteral("<html lang=\"%1\">").arg(language)), qPrintable(id));
        QVERIFY2(html.contains(QStringLiteral("<h1>")), qPrintable(id));
        // Everything the page refers to is inside the collection.
        auto it = reference.globalMatch(html);
        while (it.hasNext()) {
            // References are relative to the page that contains them, so they are resolved against
            // its address before the lookup.
            const QUrl target = url.resolved(QUrl(it.next().captured(1)));
            QVERIFY2(!system.fileData(target).isEmpty(), qPrintable(id + QStringLiteral(": ") + target.toString()));
        }
        HelpWidget widget;
        widget.setHelpSystem(&system);
        QVERIFY(widget.showId(id));
        // Measures the text as displayed, so a page made of markup with hardly any words fails.
        QVERIFY(widget.browser()->toPlainText().size() > 200);
    }
    QCOMPARE(pages.size(), programIds().size());  // one page for each
}

void TestHelpContent::contentsStartWithTheStartPage_data()
{
    addLanguages();
}

void TestHelpContent::contentsStartWithTheStartPage()
{
    QFETCH(int, number);
    HelpSystem system;
    QVERIFY(system.openCollection(collection(number)));
    QHelpContentModel *model = system.helpEngine()->contentModel();
    // The engine builds the contents in the background, so the model is polled until it is
    // finished and has its single root entry.
    QTRY_VERIFY(!model->isCreatingContents() && model->rowCount() == 1);
    QCOMPARE(model->contentItemAt(model->index(0, 0))->url(), system.documentForId(QStringLiteral("Kelvane")));
    // The chapters hang below the start page, not beside it.
    QVERIFY(model->rowCount(model->index(0, 0)) >= 5);
}

void TestHelpContent::releaseNotesTravelInAPackage_data()
{
    addLanguages();
}

void TestHelpContent::releaseNotesTravelInAPackage()
{
    QFETCH(int, number);
    QFETCH(QString, language);
    const QString notes = QStringLiteral(KELVANE_RELEASE_NOTES_DIR "/ReleaseNotes%1.qhc").arg(number);
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::ReadWrite));
    QVERIFY(PackageNotesSegment(notes, quint32(number)).write(&buffer) > 0);
    // Writing left the position at the end of the buffer; without going back the reader would find
    // no data.
    buffer.seek(0);
    // Declared before the help system, so the extracted files are removed after the engine reading
    // them is gone.
    QTemporaryDir extraction;
    PackageNotesSegment read;
    QVERIFY(read.read(&buffer, extraction.path()));

    HelpSystem system;
    // Opens the collection at the path reported by the reading segment, so the checks below apply
    // to what came out of the package and not to the source file.
    QVERIFY(system.openCollection(read.collectionPath()));
    HelpWidget widget;
    widget.setHelpSystem(&system);
    QVERIFY(widget.showId(QStringLiteral("ReleaseNotes")));
    QVERIFY(widget.browser()->toPlainText().contains(QStringLiteral("Kelvane 1.1")));
    // Checks the language too, since a package carrying the notes of another language would pass
    // the text check above.
    QVERIFY(QString::fromUtf8(system.fileData(widget.source())).contains(QStringLiteral("lang=\"%1\"").arg(language)));
}

QTEST_MAIN(TestHelpContent)
#include "tst_helpcontent.moc"
