#include "project/kelvane.h"

#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTranslator>
#include <QtTest>

class TestResources : public QObject
{
    Q_OBJECT
private slots:
    void artwork();
    void catalogues_data();
    void catalogues();
    void languageSwitch();
};

void TestResources::artwork()
{
    const QImage splash(":/ressources/Splashscreen.png");
    QVERIFY(!splash.isNull());
    QVERIFY(splash.width() >= 400);
    QVERIFY(!QIcon(":/icons/mainicon").isNull());
    QVERIFY(!QImage(":/icons/mainicon").isNull());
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
    QCOMPARE(app.translate("Kelvane", "Projekt", "Tab"), project);
    QTranslator base;
    QVERIFY(base.load(QLocale(language), "qtbase", "_", ":/Translation/"));
    if (language != "en")
        QCOMPARE(base.translate("QPlatformTheme", "Cancel"), cancel);
}

void TestResources::languageSwitch()
{
    Kelvane k;
    k.initialize();
    QSignalSpy relabel(&k, &Kelvane::updateUI);
    k.changeLanguage("fr");
    QCOMPARE(relabel.count(), 1);
    QCOMPARE(k.projectTabText(), QString("Projet"));
    k.changeLanguage("en");
    QCOMPARE(k.projectTabText(), QString("Project"));
    k.changeLanguage("de");
    QCOMPARE(k.projectTabText(), QString("Projekt"));
    k.changeLanguage("xx");  // no catalogue: English
    QCOMPARE(k.projectTabText(), QString("Project"));
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
