// One language in every window: the start-up chooses it from the "language" setting and the
// system locale, and the window texts, Qt's own buttons, the language menu, the sample
// projects and the help collection all follow it. The system locale is read from the
// environment when a program starts, so each case runs the program's start-up in a child
// process of this test with the locale of the case in its environment.
#include "app/commandline.h"
#include "app/kelvaneui.h"
#include "app/mainwindow.h"
#include "app/menubarui.h"
#include "app/startup.h"
#include "common/uilanguage.h"
#include "help/onlinehelp.h"
#include "project/kelvane.h"
#include "project/menubarhandler.h"
#include "scriptedprompt.h"
#include "testfixtures.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

namespace {

// Tells the two roles of this executable apart: the test passes it as the only argument to the
// child, and main() looks for it in argv[1].
const char kProbe[] = "--language-probe";

// The start-up of the program, then one line "key=value" for each thing the user reads.
int probe(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvane"));
    ScriptedPrompt prompt;
    QTemporaryDir help;
    // The files only have to exist under these names: their content is no help collection, and
    // just the name of the chosen one is printed.
    for (int number = 1; number <= 3; ++number)
        TestFixtures::writeBytes(help.filePath(QStringLiteral("KVNExt%1.qhc").arg(number)), "x");
    CommandLine commandLine;
    // Any exit code but 0 makes the calling test fail.
    if (!commandLine.parse({QStringLiteral("Kelvane")}))
        return 2;
    Startup startup(commandLine);
    startup.begin();

    // The data of all checked actions is joined, so the line also shows a wrong number of them:
    // none gives "checked=", two would give something like "checked=de_DEfr_FR".
    QString checked;
    for (QAction *action : startup.ui()->menuBar()->languageActions()) {
        if (action->isChecked())
            checked += action->data().toString();
    }
    // Created after begin(), so that the text of its Cancel button shows the language Qt's own
    // strings have by then.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    // The order matters: the test compares the lines as one list with the expected lists, which
    // are in the same order.
    const QStringList lines{
        QStringLiteral("tab=") + startup.ui()->tabWidget()->tabText(0),
        QStringLiteral("menu=") + startup.mainWindow()->menuBar()->actions().value(0)->text(),
        QStringLiteral("button=") + buttons.button(QDialogButtonBox::Cancel)->text(),
        QStringLiteral("checked=") + checked,
        QStringLiteral("sample=")
            + startup.controller()->menuBarHandler()->sampleResourcePath(QStringLiteral("Sample aging axis.kvn")),
        QStringLiteral("help=") + QFileInfo(OnlineHelp::collectionFor(help.path(), languageSetting())).fileName()};
    std::printf("%s\n", qPrintable(lines.join(QLatin1Char('\n'))));
    return 0;
}

} // namespace

class TestUiLanguage : public QObject
{
    Q_OBJECT
private slots:
    void oneLanguageThroughout_data();
    void oneLanguageThroughout();
};

void TestUiLanguage::oneLanguageThroughout_data()
{
    QTest::addColumn<QString>("systemLocale");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("expected");
    // The help file is recognised by its number: 1 is German, 2 English and 3 French.
    const QStringList german{"tab=Projekt", "menu=&Datei", "button=Abbrechen", "checked=de_DE",
                             "sample=:/ressources/Samples/de/Sample aging axis.kvn", "help=KVNExt1.qhc"};
    const QStringList english{"tab=Project", "menu=&File", "button=Cancel", "checked=en_EN",
                              "sample=:/ressources/Samples/en/Sample aging axis.kvn", "help=KVNExt2.qhc"};
    const QStringList french{"tab=Projet", "menu=&Fichier", "button=Annuler", "checked=fr_FR",
                             "sample=:/ressources/Samples/fr/Sample aging axis.kvn", "help=KVNExt3.qhc"};
    QTest::newRow("C") << "C" << QString() << english;
    QTest::newRow("de_DE") << "de_DE.UTF-8" << QString() << german;
    QTest::newRow("fr_FR") << "fr_FR.UTF-8" << QString() << french;
    // Italian is none of the three languages, so English is expected, as for the C locale.
    QTest::newRow("it_IT") << "it_IT.UTF-8" << QString() << english;
    QTest::newRow("setting before the system") << "de_DE.UTF-8" << "fr_FR" << french;
    // The setting counts even when it cannot be met: the result is English, not the French of the
    // system locale.
    QTest::newRow("setting without catalogue") << "fr_FR.UTF-8" << "it_IT" << english;
}

void TestUiLanguage::oneLanguageThroughout()
{
    QFETCH(QString, systemLocale);
    QFETCH(QString, setting);
    QFETCH(QStringList, expected);
    {
        // The child reads the setting from the stored settings, so the block ends before it is
        // started: the destructor of QSettings writes pending changes. The key outlives the row,
        // which is why a row without a setting has to remove it.
        QSettings settings(QStringLiteral("Norvik"), QStringLiteral("Kelvane"));
        if (setting.isEmpty())
            settings.remove(QStringLiteral("language"));
        else
            settings.setValue(QStringLiteral("language"), setting);
    }
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL goes before LC_MESSAGES and that before LANG. Setting all three keeps a value from
    // the tester's own environment from deciding.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        env.insert(QString::fromLatin1(name), systemLocale);
    // A list of languages in LANGUAGE could outrank the locale set above.
    env.remove(QStringLiteral("LANGUAGE"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    // Starts this same executable again; the argument leads it into probe() instead of the tests.
    process.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kProbe)});
    QVERIFY(process.waitForFinished(60000));
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    // Fails on a crash as well as on the 2 that probe() returns, and shows what the child wrote to
    // its error stream.
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, qPrintable(errors));
    // The output ends with a newline, so splitting it leaves an empty last part, which would break
    // the comparison if it were kept.
    const QStringList lines =
        QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines, expected);
}

// Written by hand in place of QTEST_MAIN, because the argument must be examined before QtTest
// reads the command line; QtTest would reject it as an unknown option.
int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], kProbe) == 0)
        return probe(argc, argv);
    // Created only after the branch, since probe() makes a QApplication of its own and a process
    // may have just one.
    QApplication app(argc, argv);
    TestUiLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_uilanguage.moc"
