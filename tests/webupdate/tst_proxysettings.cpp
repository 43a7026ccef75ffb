/*
 * Runs the proxy settings end to end: the dialog, the settings file, the secret store and a local
 * server whose proxy asks for credentials. Tests put a proxy in place through the dialog or
 * straight in the settings, often drop the remembered password to act as a new process, then check
 * what the dialog, a download or the connection test makes of it. The proxy's log shows which
 * credentials were really sent. Settings, secret, remembered password and application proxy
 * outlive a test, so init() resets them all, and cleanup() fails a test that left a message to the
 * user.
 */
#include "updatetestserver.h"
#include "webupdatetestsupport.h"

#include "logcapture.h"
#include "scriptedprompt.h"
#include "webupdate/filedownload.h"
#include "webupdate/internetproxydialog.h"
#include "webupdate/proxypassword.h"
#include "webupdate/proxysettings.h"
#include "webupdate/secretstore.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace WebUpdateTestSupport;

// Runs on a private session bus with an unlocked Secret Service (gnome-keyring).
namespace {

// Serves as the key in the secret store and also in the settings, where an older entry holds the
// password in Base64.
const QString kPasswordKey = QStringLiteral("InternetProxy/Password");
// The umlauts tell the encodings apart. The settings keep the user name as Base64 of UTF-8, where
// the first three bytes 4A C3 BC give "SsO8"; the proxy gets Latin-1, where they are 4A FC 72 and
// give "Svxy". Mixing up the two would fail the comparisons.
const QString kUser = QStringLiteral("Jürgen Müller");
const QString kPassword = QStringLiteral("Geheim-Wört!23");

QString storedSecret()
{
    QString secret;
    return SecretStore::read(kPasswordKey, &secret) == SecretStore::Status::Ok ? secret : QStringLiteral("<none>");
}

// Shows a manual proxy with credentials in the dialog's fields.
void enterManual(InternetProxyDialog &dialog, const QString &address, int port, const QString &user,
                 const QString &password)
{
    child<QRadioButton>(&dialog, "manualProxyRadio")->setChecked(true);
    child<QLineEdit>(&dialog, "addressEdit")->setText(address);
    child<QSpinBox>(&dialog, "portSpinBox")->setValue(port);
    child<QLineEdit>(&dialog, "userEdit")->setText(user);
    child<QLineEdit>(&dialog, "passwordEdit")->setText(password);
}

} // namespace

class TestProxySettings : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    UpdateTestServer m_server;
    ScriptedPrompt *m_prompt = nullptr;

    QUrl latestUrl(const QString &mode = QStringLiteral("files")) const
    {
        return m_server.proxiedUrl(mode, "data").resolved(QUrl("latest.dat"));
    }

    // Stores through the dialog's OK, as a user would. The process may still remember the password
    // afterwards, so callers that want it read from the secret store call
    // forgetRememberedPassword() next.
    void storeManualProxy(const QString &password)
    {
        InternetProxyDialog dialog;
        enterManual(dialog, "127.0.0.1", m_server.proxyPort(), kUser, password);
        clickOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(UpdateFixtures::writePlainIndex(m_root.path()));
        QVERIFY(m_server.start(m_root.path(), kUser, kPassword));
    }

    void init()
    {
        m_prompt = new ScriptedPrompt;
        settings().clear();
        SecretStore::remove(kPasswordKey);
        ProxySettings::forgetRememberedPassword();
        // apply() sets the application-wide proxy, which lasts beyond a test. Applying default
        // settings keeps the proxy of an earlier test from serving this one.
        ProxySettings().apply();
        m_server.clearProxyLog();
    }

    void cleanup()
    {
        // The store works here, so no test expects a warning about a password that could not be
        // stored. A test that does provoke a message must empty the list before it ends; otherwise
        // it fails here with the message texts.
        QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messageTexts().join(" | ")));
        delete m_prompt;
    }

    void secretStore()
    {
        QString secret = "x";
        QCOMPARE(SecretStore::read("Kelvane/Test", &secret), SecretStore::Status::NotFound);
        QCOMPARE(SecretStore::write("Kelvane/Test", kPassword), SecretStore::Status::Ok);
        QCOMPARE(SecretStore::read("Kelvane/Test", &secret), SecretStore::Status::Ok);
        QCOMPARE(secret, kPassword);
        QCOMPARE(SecretStore::remove("Kelvane/Test"), SecretStore::Status::Ok);
        QCOMPARE(SecretStore::read("Kelvane/Test", &secret), SecretStore::Status::NotFound);
        QCOMPARE(SecretStore::remove("Kelvane/Test"), SecretStore::Status::Ok);
    }

    void storedAndReadBack()
    {
        storeManualProxy(kPassword);
        QSettings stored = settings();
        QCOMPARE(stored.value("InternetProxy/Type").toString(), QString("ManualProxy"));
        QCOMPARE(stored.value("InternetProxy/Address").toString(), QString("127.0.0.1"));
        QCOMPARE(stored.value("InternetProxy/Port").toUInt(), uint(m_server.proxyPort()));
        QCOMPARE(stored.value("InternetProxy/User").toString(), QString::fromLatin1(kUser.toUtf8().toBase64()));
        QVERIFY(!stored.contains(kPasswordKey));
        const QByteArray file = settingsFileBytes();
        // An empty file would let the next two checks pass without proving anything.
        QVERIFY(!file.isEmpty());
        QVERIFY(!file.contains(kPassword.toUtf8()));
        QVERIFY(!file.contains(kPassword.toUtf8().toBase64()));
        QCOMPARE(storedSecret(), kPassword);

        // A new process would read it from the secret store.
        ProxySettings::forgetRememberedPassword();
        InternetProxyDialog dialog;
        QVERIFY(child<QRadioButton>(&dialog, "manualProxyRadio")->isChecked());
        QVERIFY(child<QWidget>(&dialog, "manualFrame")->isEnabled());
        QCOMPARE(child<QLineEdit>(&dialog, "userEdit")->text(), kUser);
        QLineEdit *password = child<QLineEdit>(&dialog, "passwordEdit");
        // Read in the background.
        QTRY_COMPARE(password->text(), kPassword);
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QCOMPARE(child<QSpinBox>(&dialog, "portSpinBox")->value(), int(m_server.proxyPort()));

        // An emptied password leaves nothing in the secret store.
        password->clear();
        // Clearing the field counts as a change, so OK removes the secret. A field that is empty
        // only because nothing was read must not have this effect, as secretReadWhenNeeded()
        // checks.
        clickOk(&dialog);
        QCOMPARE(storedSecret(), QString("<none>"));
    }

    void olderSettingsValueMigrates()
    {
        QSettings stored = settings();
        stored.setValue("InternetProxy/Type", "ManualProxy");
        stored.setValue("InternetProxy/Address", "proxy.example");
        stored.setValue("InternetProxy/Port", 3128);
        stored.setValue("InternetProxy/User", QString::fromLatin1(kUser.toUtf8().toBase64()));
        stored.setValue(kPasswordKey, QString::fromLatin1(QByteArray("older-secret").toBase64()));
        stored.sync();

        InternetProxyDialog dialog;
        QTRY_COMPARE(child<QLineEdit>(&dialog, "passwordEdit")->text(), QString("older-secret"));
        // Showing the older value does not move it: the store is still empty here. Only OK writes
        // it to the store and drops the settings entry, so a cancelled dialog would leave the old
        // entry in place.
        QCOMPARE(storedSecret(), QString("<none>"));
        clickOk(&dialog);
        QCOMPARE(storedSecret(), QString("older-secret"));
        QVERIFY(!settings().contains(kPasswordKey));
        QVERIFY(!settingsFileBytes().contains(QByteArray("older-secret").toBase64()));
    }

    void olderValueMigratesWithoutManualProxy()
    {
        QSettings stored = settings();
        stored.setValue(kPasswordKey, QString::fromLatin1(QByteArray("left-over").toBase64()));
        stored.sync();
        InternetProxyDialog dialog;
        // With no type stored the dialog falls back to no proxy, and there is no user name either.
        // OK must still move the left-over password, or it would stay readable in the settings for
        // as long as no manual proxy is used.
        QVERIFY(child<QRadioButton>(&dialog, "noProxyRadio")->isChecked());
        clickOk(&dialog);
        QCOMPARE(storedSecret(), QString("left-over"));
        QVERIFY(!settings().contains(kPasswordKey));
    }

    void downloadThroughProxy_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("right password") << kPassword << true;
        QTest::newRow("wrong password") << "wrong" << false;
    }
    void downloadThroughProxy()
    {
        QFETCH(QString, password);
        QFETCH(bool, succeeds);
        LogCapture log;
        storeManualProxy(password);
        ProxySettings::forgetRememberedPassword();

        QByteArray buffer;
        FileDownload download;
        download.setUrl(latestUrl());
        download.setTargetBuffer(&buffer);
        QVERIFY(download.start());
        download.waitForDone();
        QCOMPARE(download.succeeded(), succeeds);
        // A refused download must leave the target buffer empty, so nothing the proxy sends along
        // with its refusal can pass for the index.
        QCOMPARE(buffer, succeeds ? QByteArray("an index") : QByteArray());
        // The stored settings became the application's proxy, with the stored password.
        const QNetworkProxy proxy = QNetworkProxy::applicationProxy();
        QCOMPARE(proxy.type(), QNetworkProxy::HttpProxy);
        QCOMPARE(proxy.port(), m_server.proxyPort());
        QCOMPARE(proxy.user(), kUser);
        QCOMPARE(proxy.password(), password);

        const QStringList seen = m_server.proxyLog();
        // Qt first sends CONNECT without credentials, logged as "-", and repeats it with a Basic
        // header once the proxy has asked for them. Two entries are therefore the least, and the
        // check also guards the access to the second one below.
        QVERIFY(seen.size() >= 2);
        const QString tunnel = QString("CONNECT update.kelvane.test:%1 ").arg(latestUrl().port());
        QCOMPARE(seen.first(), tunnel + "-");
        // Qt sends Basic credentials in Latin-1.
        const QString credentials = QString::fromLatin1((kUser + ":" + password).toLatin1().toBase64());
        QCOMPARE(seen.at(1), tunnel + "Basic " + credentials);
    }

    // A download reads the secret only for a manual proxy with a user name; the dialog shows
    // the stored password whenever a user name is stored.
    void secretReadWhenNeeded_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("user");
        QTest::newRow("no proxy") << "NoProxy" << kUser;
        QTest::newRow("system") << "SystemProxy" << kUser;
        QTest::newRow("manual without user") << "ManualProxy" << "";
    }
    void secretReadWhenNeeded()
    {
        QFETCH(QString, type);
        QFETCH(QString, user);
        // The secret really is in the store, so a read that should not happen would find it and
        // show up as a known password.
        QCOMPARE(SecretStore::write(kPasswordKey, kPassword), SecretStore::Status::Ok);
        QSettings stored = settings();
        stored.setValue("InternetProxy/Type", type);
        stored.setValue("InternetProxy/User", QString::fromLatin1(user.toUtf8().toBase64()));
        stored.sync();
        ProxySettings::load().apply();
        QVERIFY(!ProxyPassword::instance()->isReading());
        QVERIFY(!ProxyPassword::instance()->isKnown());
        QVERIFY(QNetworkProxy::applicationProxy().password().isEmpty());

        InternetProxyDialog dialog;
        QLineEdit *password = child<QLineEdit>(&dialog, "passwordEdit");
        if (user.isEmpty()) {
            QVERIFY(!ProxyPassword::instance()->isReading());
            QVERIFY(password->text().isEmpty());
        } else {
            QTRY_COMPARE(password->text(), kPassword);
        }
        // OK without a change keeps the secret.
        clickOk(&dialog);
        // In the row without a user name the field is empty although the store holds a secret. OK
        // must treat that as unchanged, not as a cleared password.
        QCOMPARE(storedSecret(), kPassword);
    }

    // A stored manual proxy switched to another type and back: the dialog still shows the
    // stored password, and the connection test uses it, as a download does.
    void switchedAwayAndBack_data()
    {
        QTest::addColumn<QString>("away");
        QTest::addColumn<bool>("newSession");
        QTest::newRow("no proxy, same session") << "noProxyRadio" << false;
        QTest::newRow("no proxy, next session") << "noProxyRadio" << true;
        QTest::newRow("system, next session") << "systemProxyRadio" << true;
    }
    void switchedAwayAndBack()
    {
        QFETCH(QString, away);
        QFETCH(bool, newSession);
        LogCapture log;
        storeManualProxy(kPassword);
        {
            InternetProxyDialog dialog;
            QTRY_COMPARE(child<QLineEdit>(&dialog, "passwordEdit")->text(), kPassword);
            child<QRadioButton>(&dialog, away.toLatin1().constData())->setChecked(true);
            clickOk(&dialog);
        }
        QCOMPARE(settings().value("InternetProxy/Type").toString(),
                 away == "noProxyRadio" ? QString("NoProxy") : QString("SystemProxy"));
        // Without this the password may come from memory; with it the dialog has only the secret
        // store to read from.
        if (newSession)
            ProxySettings::forgetRememberedPassword();

        InternetProxyDialog dialog;
        dialog.setTestUrl(latestUrl());
        QLineEdit *password = child<QLineEdit>(&dialog, "passwordEdit");
        QTRY_COMPARE(password->text(), kPassword);
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        child<QRadioButton>(&dialog, "manualProxyRadio")->setChecked(true);
        // The stored type is still the other one at this point, since OK has not been clicked. The
        // test must therefore work from the dialog's current choice and fields.
        child<QPushButton>(&dialog, "testButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isTestRunning(), 20000);
        QCOMPARE(child<QLineEdit>(&dialog, "testResultEdit")->text(), QString("Verbindung erfolgreich"));
        const QString credentials = QString::fromLatin1((kUser + ":" + kPassword).toLatin1().toBase64());
        QVERIFY2(m_server.proxyLog().contains(QString("CONNECT update.kelvane.test:%1 Basic %2")
                                                  .arg(latestUrl().port())
                                                  .arg(credentials)),
                 qPrintable(m_server.proxyLog().join(" | ")));
        clickOk(&dialog);
        QCOMPARE(storedSecret(), kPassword);
        QCOMPARE(settings().value("InternetProxy/Type").toString(), QString("ManualProxy"));
    }

    void fieldsFollowTheChoice()
    {
        settings().setValue("InternetProxy/Type", "Manual");
        InternetProxyDialog dialog;
        QRadioButton *manual = child<QRadioButton>(&dialog, "manualProxyRadio");
        QWidget *frame = child<QWidget>(&dialog, "manualFrame");
        // "Manual" is not a type name the settings know, "ManualProxy" is, so the dialog falls
        // back to no proxy.
        QVERIFY(child<QRadioButton>(&dialog, "noProxyRadio")->isChecked());
        QVERIFY(!frame->isEnabled());
        QCOMPARE(dialog.property("HelpId").toString(), QString("InternetProxyDialog"));
        manual->setChecked(true);
        QVERIFY(frame->isEnabled());
        child<QLineEdit>(&dialog, "addressEdit")->setText("proxy.example");
        QSpinBox *port = child<QSpinBox>(&dialog, "portSpinBox");
        // Selecting first makes the typed digits replace the old value instead of adding to it.
        // Real key presses test the field's own input check: 99999 lies above 65535, the highest
        // port that fits in 16 bits, and must not become the value.
        port->selectAll();
        QTest::keyClicks(port, "99999");
        QVERIFY(port->value() <= 65535);
        port->setValue(8080);
        child<QRadioButton>(&dialog, "systemProxyRadio")->setChecked(true);
        QVERIFY(!frame->isEnabled());
        // Another type only disables the manual fields. Their contents survive, and OK stores
        // address and port even for the system proxy, so they are there when the user switches
        // back.
        QCOMPARE(child<QLineEdit>(&dialog, "addressEdit")->text(), QString("proxy.example"));
        QCOMPARE(child<QLineEdit>(&dialog, "addressEdit")->maxLength(), 100);
        clickOk(&dialog);
        QCOMPARE(settings().value("InternetProxy/Type").toString(), QString("SystemProxy"));
        QCOMPARE(settings().value("InternetProxy/Address").toString(), QString("proxy.example"));
        QCOMPARE(settings().value("InternetProxy/Port").toUInt(), 8080u);
    }

    void connectionTest_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("colour");
        QTest::newRow("success") << kPassword << "Verbindung erfolgreich" << "green";
        QTest::newRow("wrong password") << "wrong" << "Verbindung fehlgeschlagen" << "red";
    }
    void connectionTest()
    {
        QFETCH(QString, password);
        QFETCH(QString, result);
        QFETCH(QString, colour);
        LogCapture log;
        const QNetworkProxy before = QNetworkProxy::applicationProxy();
        InternetProxyDialog dialog;
        dialog.setTestUrl(latestUrl());
        enterManual(dialog, "127.0.0.1", m_server.proxyPort(), kUser, password);
        QLineEdit *resultEdit = child<QLineEdit>(&dialog, "testResultEdit");
        child<QPushButton>(&dialog, "testButton")->click();
        QCOMPARE(resultEdit->text(), QString("Verbindung wird getestet"));
        // The macro keeps the event loop running so the test can finish, for up to 20 seconds
        // instead of its usual 5.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isTestRunning(), 20000);
        QCOMPARE(resultEdit->text(), result);
        QVERIFY(resultEdit->styleSheet().contains("color: " + colour));
        // The result reads whole even at the dialog's smallest size.
        dialog.resize(dialog.minimumSizeHint());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The width is final only once the window is laid out and shown, hence the wait above. The
        // field needs 8 pixels more than its text: a result 150 pixels wide asks for at least 158.
        QVERIFY2(resultEdit->width() >= resultEdit->fontMetrics().horizontalAdvance(result) + 8,
                 qPrintable(QString::number(resultEdit->width())));
        QVERIFY(m_server.proxyLog().size() >= 2);
        // The test used its own network objects; Cancel stores nothing.
        QCOMPARE(QNetworkProxy::applicationProxy(), before);
        child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!settings().contains("InternetProxy/Type"));
        QCOMPARE(storedSecret(), QString("<none>"));
    }

    void cancelConnectionTest()
    {
        LogCapture log;
        InternetProxyDialog dialog;
        dialog.show();
        // With cleared settings the dialog starts on no proxy, so this takes the server's direct
        // address, not the proxied one. The test must not finish by itself, or there would be
        // nothing left to cancel.
        dialog.setTestUrl(m_server.url("stall", "data").resolved(QUrl("latest.dat")));
        QPushButton *test = child<QPushButton>(&dialog, "testButton");
        test->click();
        QVERIFY(dialog.isTestRunning());
        QCOMPARE(test->text(), QString("Verbindungstest abbrechen"));
        QVERIFY(!child<QDialogButtonBox>(&dialog, "buttonBox")->isEnabled());
        QVERIFY(!child<QRadioButton>(&dialog, "manualProxyRadio")->isEnabled());
        // A running test holds the dialog open.
        dialog.reject();
        // Both ways out are tried, reject() and closing the window; close() returns false when the
        // dialog refuses.
        QVERIFY(!dialog.close());
        QVERIFY(dialog.isVisible());
        test->click();
        // Checked without waiting: the second click on the same button must end the test before it
        // returns. A cancelled test is reported as a failed connection.
        QVERIFY(!dialog.isTestRunning());
        QCOMPARE(child<QLineEdit>(&dialog, "testResultEdit")->text(), QString("Verbindung fehlgeschlagen"));
        QCOMPARE(test->text(), QString("Verbindung testen"));
        QVERIFY(child<QDialogButtonBox>(&dialog, "buttonBox")->isEnabled());
        // Override cursors are application-wide and stacked, so one left behind would stay over
        // all windows after the dialog has gone.
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(dialog.close());
    }
};

QTEST_MAIN(TestProxySettings)
#include "tst_proxysettings.moc"
