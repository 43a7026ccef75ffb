// The update dialog in its states (search failed, newer version with release notes, setup
// file saved, download failed, a package other than the announced one) and the proxy dialog
// after a connection test and with a keyring that does not answer, each at its smallest and
// at a large size. A stand-in update server on loopback serves the packages.
#include "shots.h"

#include "updatetestserver.h"
#include "webupdate/internetproxydialog.h"
#include "webupdate/proxypassword.h"
#include "webupdate/webupdater.h"
#include "webupdate/webupdaterdialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The server is started with this login and the proxy dialog is filled with it, so the two must
// stay the same.
const QString kProxyUser = QStringLiteral("m.keller");
const QString kProxyPassword = QStringLiteral("s3cret");

struct Fixture
{
    QTemporaryDir root;
    QTemporaryDir targets;
    UpdateTestServer server;
    bool ready = false;
};

// Composes the packages and starts the server on the first call; later calls, also for other
// languages, get the same object. While `ready` is false, a call tries the preparation again.
Fixture &fixture()
{
    static Fixture f;
    if (!f.ready) {
        QByteArray setup(1572864, '\0');
        // Fills 1.5 MiB with a pattern that is the same in each run: index 1 gives 7919 >> 3 =
        // 989, kept as the low byte 221. The product passes 32 bits for high indices; quint32
        // wraps there, where a signed int would overflow.
        for (int i = 0; i < setup.size(); ++i)
            setup[i] = char((quint32(i) * 7919u) >> 3);
        const QString notes = QStringLiteral(KELVANE_RELEASE_NOTES_DIR);
        const QMap<int, QString> allNotes{{1, notes + "/ReleaseNotes1.qhc"}, {2, notes + "/ReleaseNotes2.qhc"},
                                          {3, notes + "/ReleaseNotes3.qhc"}};
        // The order matters: "damaged" copies latest.dat from "newer" and "imposter" is built on
        // it, so "newer" comes first. "damaged" gets no setup file here, which leaves its download
        // nothing to fetch. The server starts once the folders are complete.
        f.ready = UpdateFixtures::compose(f.root.path(), "newer", "V 1.1", setup, "KelvaneSetup-V1.1.exe", allNotes)
                  && QDir(f.root.path()).mkpath("damaged")
                  && QFile::copy(f.root.filePath("newer/latest.dat"), f.root.filePath("damaged/latest.dat"))
                  && UpdateFixtures::composeUnannounced(f.root.path(), "imposter", "newer", "V 6.6",
                                                        QByteArray(54321, 'x'), "Other.run")
                  && f.server.start(f.root.path(), kProxyUser, kProxyPassword);
    }
    return f;
}

// Runs the event loop until the signal comes, for at most 20 seconds. A signal sent before this
// call is missed, so it suits work that finishes later from the event loop.
bool waitFor(QObject *sender, const char *signal)
{
    QSignalSpy spy(sender, signal);
    return spy.wait(20000);
}

// A fresh search of `folder` in a new dialog.
std::unique_ptr<WebUpdaterDialog> searchedDialog(const QString &folder)
{
    WebUpdater *updater = WebUpdater::instance();
    // The updater is shared by the dialogs, so a search in "missing" first replaces the result of
    // an earlier folder.
    updater->setBaseUrl(fixture().server.url(QStringLiteral("files"), QStringLiteral("missing")));
    updater->refreshLatest(false);
    waitFor(updater, SIGNAL(refreshLatestFinished()));
    updater->setBaseUrl(fixture().server.url(QStringLiteral("files"), folder));
    auto dialog = std::make_unique<WebUpdaterDialog>();
    dialog->show();
    // Nothing here starts this second search: the dialog does so itself, which is why the address
    // is set before it is made.
    waitFor(updater, SIGNAL(refreshLatestFinished()));
    return dialog;
}

// Grabs `dialog` at the size it gave itself, then at its smallest size and at a large one.
bool grabSizes(QWidget *dialog, const ShotContext &c, const QString &name)
{
    settle();
    // One dialog can be grabbed in two states, so its own size is kept and restored; otherwise the
    // second series would begin at 1400 x 1000.
    const QSize own = dialog->size();
    bool ok = saveGrab(dialog, c, QStringLiteral("%1-%2.png").arg(name, c.lang));
    dialog->resize(dialog->minimumSizeHint());
    settle();
    ok = saveGrab(dialog, c, QStringLiteral("%1-small-%2.png").arg(name, c.lang)) && ok;
    dialog->resize(1400, 1000);
    settle();
    ok = saveGrab(dialog, c, QStringLiteral("%1-large-%2.png").arg(name, c.lang)) && ok;
    dialog->resize(own);
    settle();
    return ok;
}

// Starts the download at the updater, not through a button of the dialog. True means that it has
// ended, not that it succeeded, so the pictures of failed downloads expect true as well.
bool download(const QString &path)
{
    WebUpdater *updater = WebUpdater::instance();
    QSignalSpy done(updater, &WebUpdater::setupDownloadDone);
    return updater->startSetupDownload(path) && done.wait(20000);
}

} // namespace

bool shootWebUpdate(const ShotContext &c)
{
    Fixture &f = fixture();
    if (!f.ready)
        return false;
    WebUpdater *updater = WebUpdater::instance();
    // Below the "V 1.1" of the composed package, so that the search has a newer version to offer.
    updater->setCurrentVersion(QStringLiteral("V 1.0"));
    bool ok = true;
    {
        // Each dialog lives in its own block and is gone before the next search changes the shared
        // updater.
        auto dialog = searchedDialog(QStringLiteral("missing"));
        ok = grabSizes(dialog.get(), c, QStringLiteral("webupdate-failed")) && ok;
    }
    {
        auto dialog = searchedDialog(QStringLiteral("newer"));
        settle(300);
        ok = grabSizes(dialog.get(), c, QStringLiteral("webupdate-found")) && ok;
        // The dialog stays open during the download, so the next grabs show the same dialog with
        // the file saved.
        ok = download(f.targets.filePath(QStringLiteral("KelvaneSetup-V1.1.exe"))) && ok;
        settle(300);
        ok = grabSizes(dialog.get(), c, QStringLiteral("webupdate-saved")) && ok;
    }
    {
        auto dialog = searchedDialog(QStringLiteral("damaged"));
        ok = download(f.targets.filePath(QStringLiteral("Other.exe"))) && ok;
        settle(300);
        ok = grabSizes(dialog.get(), c, QStringLiteral("webupdate-download-failed")) && ok;
    }
    {
        auto dialog = searchedDialog(QStringLiteral("imposter"));
        ok = download(f.targets.filePath(QStringLiteral("KelvaneSetup-V1.1.exe"))) && ok;
        settle(300);
        ok = grabSizes(dialog.get(), c, QStringLiteral("webupdate-not-announced")) && ok;
    }
    {
        InternetProxyDialog dialog;
        // resolved() replaces whatever follows the last slash, so the folder address has to end in
        // one for latest.dat to be looked up inside it.
        dialog.setTestUrl(f.server.proxiedUrl(QStringLiteral("files"), QStringLiteral("newer"))
                              .resolved(QUrl(QStringLiteral("latest.dat"))));
        // findChild() gives null for an unknown name and the result is used at once, so these
        // names must match the object names in the dialog.
        dialog.findChild<QRadioButton *>(QStringLiteral("manualProxyRadio"))->setChecked(true);
        dialog.findChild<QLineEdit *>(QStringLiteral("addressEdit"))->setText(QStringLiteral("127.0.0.1"));
        dialog.findChild<QSpinBox *>(QStringLiteral("portSpinBox"))->setValue(f.server.proxyPort());
        dialog.findChild<QLineEdit *>(QStringLiteral("userEdit"))->setText(kProxyUser);
        dialog.findChild<QLineEdit *>(QStringLiteral("passwordEdit"))->setText(kProxyPassword);
        dialog.show();
        dialog.findChild<QPushButton *>(QStringLiteral("testButton"))->click();
        // The test runs on after the click; the grab waits for its end to show the result.
        ok = QTest::qWaitFor([&] { return !dialog.isTestRunning(); }, 20000) && ok;
        ok = grabSizes(&dialog, c, QStringLiteral("proxy")) && ok;
    }
    {
        // A stored user whose password no keyring gives (the screenshots run without one).
        QSettings settings(QStringLiteral("Norvik"), QStringLiteral("Kelvane"));
        settings.setValue(QStringLiteral("InternetProxy/Type"), QStringLiteral("ManualProxy"));
        settings.setValue(QStringLiteral("InternetProxy/Address"), QStringLiteral("proxy.norvik.example"));
        settings.setValue(QStringLiteral("InternetProxy/Port"), 3128);
        settings.setValue(QStringLiteral("InternetProxy/User"), QString::fromLatin1(kProxyUser.toUtf8().toBase64()));
        settings.sync();
        // The dialog before this one was given a password; forgetting what is held makes the
        // lookup start afresh.
        ProxyPassword::instance()->forget();
        InternetProxyDialog dialog;
        dialog.show();
        ok = QTest::qWaitFor([] { return ProxyPassword::instance()->isUnanswered(); }, 20000) && ok;
        ok = grabSizes(&dialog, c, QStringLiteral("proxy-keyring-unanswered")) && ok;
        // Removes the whole group with its four values, so the next language starts without a
        // stored proxy.
        settings.remove(QStringLiteral("InternetProxy"));
    }
    return ok;
}
