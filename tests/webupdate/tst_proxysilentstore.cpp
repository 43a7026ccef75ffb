#include "updatetestserver.h"
#include "webupdatetestsupport.h"

#include "logcapture.h"
#include "scriptedprompt.h"
#include "webupdate/filedownload.h"
#include "webupdate/internetproxydialog.h"
#include "webupdate/proxypassword.h"
#include "webupdate/proxysettings.h"
#include "webupdate/secretstore.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMutex>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace WebUpdateTestSupport;

// Runs on a private session bus on which this test itself owns the Secret Service's name
// and never answers, as a locked keyring whose prompt nobody answers.
namespace {

const QString kUser = QStringLiteral("anna");
const QString kPassword = QStringLiteral("proxy-secret");
constexpr int kFirstWait = 1500;
constexpr int kRetryWait = 100;

// Takes every call to the secret service and answers none, until told to refuse them.
class SilentSecretService : public QDBusVirtualObject
{
public:
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        QMutexLocker lock(&m_mutex);
        ++m_calls;
        if (m_refusing)
            connection.send(refusal(message));
        else
            m_pending.append(message);
        return true;
    }
    QString introspect(const QString &) const override { return QString(); }

    int calls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }
    // From now on every call, the waiting ones too, is answered with an error, as by a store
    // that refuses access; or again with silence.
    void setRefusing(bool refusing)
    {
        QMutexLocker lock(&m_mutex);
        m_refusing = refusing;
        if (!refusing)
            return;
        for (const QDBusMessage &message : std::as_const(m_pending))
            QDBusConnection::sessionBus().send(refusal(message));
        m_pending.clear();
    }

private:
    static QDBusMessage refusal(const QDBusMessage &message)
    {
        return message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"),
                                        QStringLiteral("locked"));
    }

    mutable QMutex m_mutex;
    QList<QDBusMessage> m_pending;
    int m_calls = 0;
    bool m_refusing = false;
};

void storeManualProxySettings(quint16 port)
{
    QSettings stored = settings();
    stored.setValue("InternetProxy/Type", "ManualProxy");
    stored.setValue("InternetProxy/Address", "127.0.0.1");
    stored.setValue("InternetProxy/Port", port);
    stored.setValue("InternetProxy/User", QString::fromLatin1(kUser.toUtf8().toBase64()));
    stored.sync();
}

} // namespace

class TestProxySilentStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    UpdateTestServer m_server;
    SilentSecretService m_service;

    QUrl latestUrl() const { return m_server.proxiedUrl("files", "data").resolved(QUrl("latest.dat")); }

    // A download of the index through the stored proxy, to its end.
    std::unique_ptr<FileDownload> downloadIndex(QByteArray &buffer)
    {
        auto download = std::make_unique<FileDownload>();
        download->setUrl(latestUrl());
        download->setTargetBuffer(&buffer);
        if (!download->start())
            qFatal("download did not start");
        download->waitForDone();
        return download;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"));
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.secrets")));
        QVERIFY(bus.registerVirtualObject(QStringLiteral("/"), &m_service, QDBusConnection::SubPath));
        QVERIFY(UpdateFixtures::writePlainIndex(m_root.path()));
        QVERIFY(m_server.start(m_root.path(), kUser, kPassword));
    }

    void init()
    {
        settings().clear();
        ProxySettings::forgetRememberedPassword();
        SecretStore::setWaitLimits(kFirstWait, kRetryWait);
        m_service.setRefusing(false);
        m_server.clearProxyLog();
    }

    // The dialog opens without waiting for the store, says that it does not answer, and OK
    // leaves the stored password alone.
    void dialogDoesNotWait()
    {
        storeManualProxySettings(m_server.proxyPort());
        ScriptedPrompt prompt;
        LogCapture log;
        InternetProxyDialog dialog;
        QLineEdit *password = child<QLineEdit>(&dialog, "passwordEdit");
        QVERIFY(ProxyPassword::instance()->isReading());
        QVERIFY(password->text().isEmpty());
        QCOMPARE(password->placeholderText(), QString("Wird aus dem Schlüsselbund gelesen…"));
        QTRY_COMPARE_WITH_TIMEOUT(password->placeholderText(), QString("Schlüsselbund antwortet nicht"), 20000);
        QVERIFY(password->text().isEmpty());
        QVERIFY(log.contains(QString("Secret store did not answer within %1 ms").arg(kFirstWait)));
        const int calls = m_service.calls();
        QVERIFY(calls > 0);
        clickOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Nothing was written over the password nobody could read.
        QTest::qWait(50);
        QCOMPARE(m_service.calls(), calls);
        QVERIFY(prompt.messages.isEmpty());
    }

    // A download needing the password the store leaves unanswered waits in the background,
    // then sends nothing rather than an empty password; the next one waits only briefly.
    void downloadNeverSendsAnEmptyPassword()
    {
        storeManualProxySettings(m_server.proxyPort());
        LogCapture log;
        QByteArray buffer;
        auto first = downloadIndex(buffer);
        QVERIFY(!first->succeeded());
        QVERIFY2(first->errorText().contains("proxy password unknown"), qPrintable(first->errorText()));
        QVERIFY(m_server.proxyLog().isEmpty());
        QVERIFY(buffer.isEmpty());
        QCOMPARE(log.count(QString("Secret store did not answer within %1 ms").arg(kFirstWait)), 1);

        // One long wait per session: the second need waits the short time only.
        auto second = downloadIndex(buffer);
        QVERIFY(!second->succeeded());
        QCOMPARE(log.count(QString("Secret store did not answer within %1 ms").arg(kFirstWait)), 1);
        QCOMPARE(log.count(QString("Secret store did not answer within %1 ms").arg(kRetryWait)), 1);
        QVERIFY(m_server.proxyLog().isEmpty());
        QVERIFY(!ProxyPassword::instance()->isKnown());
    }

    // A read the store refuses leaves the password unknown, and the next need asks again.
    void refusedReadIsTriedAgain()
    {
        storeManualProxySettings(m_server.proxyPort());
        LogCapture log;
        ProxyPassword *password = ProxyPassword::instance();
        password->request();
        QTRY_VERIFY(m_service.calls() > 0);
        QVERIFY(password->isReading());
        m_service.setRefusing(true);
        QTRY_VERIFY_WITH_TIMEOUT(!password->isReading(), 20000);
        QVERIFY(password->isUnanswered());
        QVERIFY(!password->isKnown());
        const int calls = m_service.calls();
        QByteArray buffer;
        auto download = downloadIndex(buffer);
        QVERIFY(!download->succeeded());
        QVERIFY(m_service.calls() > calls);
        QVERIFY(m_server.proxyLog().isEmpty());
    }

    // The connection test uses what a download would: it waits for the store the same way
    // and fails without sending an empty password.
    void connectionTestWaitsLikeADownload()
    {
        storeManualProxySettings(m_server.proxyPort());
        ScriptedPrompt prompt;
        LogCapture log;
        InternetProxyDialog dialog;
        dialog.setTestUrl(latestUrl());
        child<QPushButton>(&dialog, "testButton")->click();
        QVERIFY(dialog.isTestRunning());
        QLineEdit *result = child<QLineEdit>(&dialog, "testResultEdit");
        QCOMPARE(result->text(), QString("Verbindung wird getestet"));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isTestRunning(), 20000);
        QCOMPARE(result->text(), QString("Verbindung fehlgeschlagen"));
        QVERIFY(m_server.proxyLog().isEmpty());

        // A password typed in is used at once.
        child<QLineEdit>(&dialog, "passwordEdit")->setText(kPassword);
        child<QPushButton>(&dialog, "testButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isTestRunning(), 20000);
        QCOMPARE(result->text(), QString("Verbindung erfolgreich"));
        QVERIFY(!m_server.proxyLog().isEmpty());
        child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
    }
};

QTEST_MAIN(TestProxySilentStore)
#include "tst_proxysilentstore.moc"
