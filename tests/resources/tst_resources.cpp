/*
 * Checks the resources built into the program: the splash picture and icon, the translation
 * catalogues, and the switch between languages at run time. The splash reader is also fed
 * hand-made byte arrays, one sound and the others each breaking a rule of the format, and must
 * answer the broken ones with a null image. The catalogues are first loaded directly and then
 * exercised through the project object.
 */
#include "app/splashpicture.h"
#include "project/kelvane.h"

#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QResource>
#include <QTranslator>
#include <QtTest>

class TestResources : public QObject
{
    Q_OBJECT
private slots:
    void artwork();
    void damagedSplashPicture_data();
    void damagedSplashPicture();
    void catalogues_data();
    void catalogues();
    void languageSwitch();
};

void TestResources::artwork()
{
    // Stored plainly, so that the splash screen shows without decoding a picture.
    const QImage splash = splashPicture();
    QVERIFY(!splash.isNull());
    QVERIFY(splash.width() >= 400);
    QVERIFY(!QResource(":/ressources/Splashscreen.png").isValid());
    QVERIFY(!QIcon(":/icons/mainicon").isNull());
    QVERIFY(!QImage(":/icons/mainicon").isNull());
}

namespace {

// Lays the values out one after another as 4 bytes each, in the machine's own byte order.
QByteArray words(std::initializer_list<quint32> values)
{
    QByteArray bytes;
    for (quint32 v : values)
        bytes.append(reinterpret_cast<const char *>(&v), 4);  // the test machine is little-endian
    return bytes;
}

} // namespace

void TestResources::damagedSplashPicture_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("valid");
    // Width 2, height 2, two colours, then the palette with black at index 0 and white at index 1.
    // One index byte per pixel has to follow, so 2 x 2 = 4 bytes.
    const QByteArray twoColours = words({2, 2, 2, 0xff000000u, 0xffffffffu});
    QTest::newRow("sound") << twoColours + QByteArray("\x00\x01\x01\x00", 4) << true;
    QTest::newRow("cut in the header") << words({2, 2}) << false;
    QTest::newRow("pixels missing") << twoColours + QByteArray("\x00\x01", 2) << false;
    QTest::newRow("pixels beyond") << twoColours + QByteArray(5, '\0') << false;
    // Two colours allow the indices 0 and 1; the third pixel asks for 2.
    QTest::newRow("index beyond the palette") << twoColours + QByteArray("\x00\x01\x02\x00", 4) << false;
    QTest::newRow("no colours") << words({1, 1, 0}) + QByteArray(1, '\0') << false;
    // One more than the 256 colours a single index byte can address.
    QTest::newRow("too many colours") << words({1, 1, 257}) << false;
    QTest::newRow("side beyond any screen") << words({1u << 20, 1, 1, 0}) << false;
}

void TestResources::damagedSplashPicture()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, valid);
    const QImage image = splashPictureFrom(reinterpret_cast<const uchar *>(data.constData()), data.size());
    QCOMPARE(!image.isNull(), valid);
    // The sound row's indices are 0, 1, 1, 0 row by row, so the second pixel of the top row has
    // index 1, white.
    if (valid)
        QCOMPARE(image.pixel(1, 0), 0xffffffffu);
}

void TestResources::catalogues_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("cancel");  // a text of Qt's own catalogue
    QTest::newRow("de") << "de" << "Projekt" << "Abbrechen";
    QTest::newRow("en") << "en" << "Project" << "Cancel";
    QTest::newRow("fr") << "fr" << "Projet" << "Annuler";
}

void TestResources::catalogues()
{
    QFETCH(QString, language);
    QFETCH(QString, project);
    QFETCH(QString, cancel);
    QTranslator app;
    QVERIFY(app.load(QLocale(language), "kelvane", "_", ":/Translation/"));
    // The source text is itself German, but translate() returns an empty string for a text that is
    // not in the catalogue, so the German row needs a real entry too.
    QCOMPARE(app.translate("Kelvane", "Projekt", "Tab"), project);
    QTranslator base;
    QVERIFY(base.load(QLocale(language), "qtbase", "_", ":/Translation/"));
    // Qt's source texts are English, so an English catalogue need not hold this one; that it loads
    // is still required.
    if (language != "en")
        QCOMPARE(base.translate("QPlatformTheme", "Cancel"), cancel);
}

void TestResources::languageSwitch()
{
    Kelvane k;
    k.initialize();
    // Created after initialize(), so only signals from the language changes are counted.
    QSignalSpy relabel(&k, &Kelvane::updateUI);
    k.changeLanguage("fr");
    QCOMPARE(relabel.count(), 1);
    QCOMPARE(k.projectTabText(), QString("Projet"));
    k.changeLanguage("en");
    QCOMPARE(k.projectTabText(), QString("Project"));
    k.changeLanguage("de");
    QCOMPARE(k.projectTabText(), QString("Projekt"));
    // German is current before this call, so "Project" shows that the former language is not
    // simply kept.
    k.changeLanguage("xx");  // no catalogue: English
    QCOMPARE(k.projectTabText(), QString("Project"));
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
