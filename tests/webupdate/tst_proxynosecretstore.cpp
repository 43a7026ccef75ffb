/*
 * Checks how the proxy password is handled when no secret store can be reached. Reads and writes
 * report Unavailable, a password typed into the dialog is kept in memory with a warning to the
 * user, and an older password in the settings stays there. A download that needs an unknown
 * password fails with an error of its own. The settings and the remembered password are shared by
 * the whole process, so init() resets both before each test.
 */
#include "logcapture.h"
#include "scriptedprompt.h"
#include "webupdate/filedownload.h"
#include "webupdate/internetproxydialog.h"
#include "webupdate/proxypassword.h"
#include "webupdate/proxysettings.h"
#include "webupdate/secretstore.h"
#include "webupdatetestsupport.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QtTest>

using namespace WebUpdateTestSupport;

// Runs without any session bus, so no secret store answers.
namespace {

const QString kPasswordKey = QStringLiteral("InternetProxy/Password");

} // namespace

class TestProxyNoSecretStore : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        settings().clear();
        // The remembered password outlives the dialog and the ProxySettings objects. Left over
        // from passwordKeptForTheSession(), it would spoil unansweredPasswordIsUnknown(), which
        // needs it unknown.
        ProxySettings::forgetRememberedPassword();
    }

    void noStoreAnswers()
    {
        // Precondition of the whole class: with a bus address set, a store could answer and the
        // Unavailable results would not hold.
        QVERIFY(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"));
        LogCapture log;
        QString secret;
        QCOMPARE(SecretStore::read(kPasswordKey, &secret), SecretStore::Status::Unavailable);
        QCOMPARE(SecretStore::write(kPasswordKey, "x"), SecretStore::Status::Unavailable);
    }

    void passwordKeptForTheSession()
    {
        ScriptedPrompt prompt;
        {
            InternetProxyDialog dialog;
            child<QRadioButton>(&dialog, "manualProxyRadio")->setChecked(true);
            child<QLineEdit>(&dialog, "addressEdit")->setText("proxy.example");
            child<QLineEdit>(&dialog, "userEdit")->setText("anna");
            child<QLineEdit>(&dialog, "passwordEdit")->setText("session-secret");
            LogCapture log;
            clickOk(&dialog);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QVERIFY(log.contains("Proxy password kept for this session only"));
            QVERIFY(!log.contains("session-secret"));
        }
        // The user is told, and nothing is written in clear.
        QCOMPARE(prompt.messages.size(), 1);
        QCOMPARE(prompt.messages.first().icon, UserPrompt::Icon::Warning);
        QVERIFY(prompt.messages.first().text.contains("nur, bis das Programm beendet wird"));
        QVERIFY(!settings().contains(kPasswordKey));
        const QByteArray file = settingsFileBytes();
        // Finding the type first proves that the settings reached the file, so the two checks
        // after it cannot pass on an empty one. The Base64 form is searched for as well because
        // older entries used it.
        QVERIFY(file.contains("ManualProxy"));
        QVERIFY(!file.contains("session-secret"));
        QVERIFY(!file.contains(QByteArray("session-secret").toBase64()));

        // It serves this session.
        ProxySettings stored = ProxySettings::load();
        QCOMPARE(stored.password(), QString("session-secret"));
        stored.apply();
        QCOMPARE(QNetworkProxy::applicationProxy().password(), QString("session-secret"));
        InternetProxyDialog again;
        // Compared without waiting: a remembered password is in the field as soon as the dialog is
        // built.
        QCOMPARE(child<QLineEdit>(&again, "passwordEdit")->text(), QString("session-secret"));
    }

    void olderValueStaysUntilStored()
    {
        QSettings stored = settings();
        stored.setValue("InternetProxy/Type", "ManualProxy");
        stored.setValue("InternetProxy/User", QString::fromLatin1(QByteArray("anna").toBase64()));
        stored.setValue(kPasswordKey, QString::fromLatin1(QByteArray("older").toBase64()));
        stored.sync();
        ScriptedPrompt prompt;
        LogCapture log;
        InternetProxyDialog dialog;
        QTRY_COMPARE(child<QLineEdit>(&dialog, "passwordEdit")->text(), QString("older"));
        clickOk(&dialog);
        // OK tries to move the older value to the secret store, fails and warns once. The settings
        // entry is then the only lasting copy, so removing it would lose the password when the
        // program ends.
        QCOMPARE(prompt.messages.size(), 1);
        // Not removed, since no secret store took it.
        QVERIFY(settings().contains(kPasswordKey));
    }

    // Downloads ask the secret store only for a manual proxy with a user name; the dialog
    // asks whenever a user name is stored, and OK without a change writes nothing.
    void storeAskedWhenNeeded()
    {
        settings().setValue("InternetProxy/Type", "SystemProxy");
        settings().setValue("InternetProxy/User", QString::fromLatin1(QByteArray("anna").toBase64()));
        LogCapture log;
        ScriptedPrompt prompt;
        ProxySettings::load().apply();
        QVERIFY(!log.contains("Secret store"));
        InternetProxyDialog dialog;
        QLineEdit *password = child<QLineEdit>(&dialog, "passwordEdit");
        QTRY_COMPARE(password->placeholderText(), QString("Schlüsselbund antwortet nicht"));
        QVERIFY(password->text().isEmpty());
        // Counted once the dialog's own read has failed, so a higher count after OK would reveal
        // another attempt on the store.
        const int asked = log.count("Secret store failed");
        clickOk(&dialog);
        QCOMPARE(log.count("Secret store failed"), asked);
        QVERIFY(prompt.messages.isEmpty());
    }

    // A store that gives no answer leaves the password unknown, not empty: a download sends
    // nothing, and the next one asks the store again.
    void unansweredPasswordIsUnknown()
    {
        QSettings stored = settings();
        stored.setValue("InternetProxy/Type", "ManualProxy");
        stored.setValue("InternetProxy/Address", "127.0.0.1");
        stored.setValue("InternetProxy/Port", 9);
        stored.setValue("InternetProxy/User", QString::fromLatin1(QByteArray("anna").toBase64()));
        stored.sync();
        LogCapture log;
        // One log spans both attempts, so the failure count must be 1 and then 2. A count still at
        // 1 after the second download would mean that the first failure had been taken as an
        // answer.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            QByteArray buffer;
            FileDownload download;
            download.setUrl(QUrl("https://update.kelvane.test/latest.dat"));
            download.setTargetBuffer(&buffer);
            QVERIFY(download.start());
            download.waitForDone();
            QVERIFY(!download.succeeded());
            // start() succeeds even without the password; the failure shows only at the end, and
            // must name the password rather than a failed connection.
            QVERIFY2(download.errorText().contains("proxy password unknown"), qPrintable(download.errorText()));
            QCOMPARE(log.count("Secret store failed"), attempt);
        }
        QVERIFY(!ProxyPassword::instance()->isKnown());
    }
};

QTEST_MAIN(TestProxyNoSecretStore)
#include "tst_proxynosecretstore.moc"
