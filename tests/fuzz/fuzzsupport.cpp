/*
 * Gives a fuzz target a process environment of its own and the helpers its checks use. setUp()
 * does its work on the first call; once an application object exists, later calls return at once,
 * so a target can call it for every input. It points the environment variables at the private root
 * before it creates the application object and the settings, which then find only private folders.
 * Until it has run, temporaryFolder() returns an empty string.
 */
#include "fuzzsupport.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace FuzzSupport {

namespace {

// QApplication keeps references to argc and argv, so both must live as long as the application;
// locals of setUp() would dangle.
int s_argc = 1;
char s_name[] = "kelvane-fuzz";
char *s_argv[] = {s_name, nullptr};
QString s_temporaryFolder;
bool s_log = false;

void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Fatal messages are printed even in quiet mode, because Qt aborts after the handler returns
    // and the reason would be lost.
    if (s_log || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Removed at exit; a crash leaves it for the runner's sandbox to remove.
std::unique_ptr<QTemporaryDir> &privateRoot()
{
    // setUp() first gets here before it calls std::atexit, and exit handlers run in reverse order,
    // so the pointer still exists when the handler resets it.
    static std::unique_ptr<QTemporaryDir> root;
    return root;
}

void setEnvironment(const char *name, const QString &value)
{
    qputenv(name, QFile::encodeName(value));
}

} // namespace

void setUp()
{
    if (QCoreApplication::instance())
        return;
    s_log = qEnvironmentVariableIntValue("KELVANE_FUZZ_LOG") != 0;
    qInstallMessageHandler(quietHandler);

    privateRoot() = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kelvane-fuzz-XXXXXX"));
    if (!privateRoot()->isValid())
        fail("no private folder");
    const QDir root(privateRoot()->path());
    for (const char *sub : {"home/.config", "home/.local/share", "home/.cache", "runtime", "tmp"})
        root.mkpath(QString::fromLatin1(sub));
    QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setEnvironment("HOME", root.filePath(QStringLiteral("home")));
    setEnvironment("XDG_CONFIG_HOME", root.filePath(QStringLiteral("home/.config")));
    setEnvironment("XDG_DATA_HOME", root.filePath(QStringLiteral("home/.local/share")));
    setEnvironment("XDG_CACHE_HOME", root.filePath(QStringLiteral("home/.cache")));
    setEnvironment("XDG_RUNTIME_DIR", root.filePath(QStringLiteral("runtime")));
    // Resolves symbolic links, so that canonical paths compared with this folder share its prefix.
    // The result is empty for a missing folder, so mkpath() has to come first.
    s_temporaryFolder = QDir(root.filePath(QStringLiteral("tmp"))).canonicalPath();
    setEnvironment("TMPDIR", s_temporaryFolder);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // Kept to the end of the process: destroyed with the other statics it would outlive
    // the database registry it cleans up.
    static QApplication *application = new QApplication(s_argc, s_argv);
    Q_UNUSED(application);
    QCoreApplication::setOrganizationName(QStringLiteral("Norvik"));
    QCoreApplication::setApplicationName(QStringLiteral("Kelvane"));
    QSettings settings(QStringLiteral("Norvik"), QStringLiteral("Kelvane"));
    settings.setValue(QStringLiteral("loadMatrixCount"), 10);
    std::atexit([] { privateRoot().reset(); });
}

QString temporaryFolder()
{
    return s_temporaryFolder;
}

QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(folder);
    while (it.hasNext()) {
        it.next();
        // isDir() follows links, so a link to a folder needs the second test to be listed. Empty
        // folders do not show up.
        if (!it.fileInfo().isDir() || it.fileInfo().isSymLink())
            files.append(base.relativeFilePath(it.filePath()));
    }
    files.sort();
    return files;
}

void fail(const char *what)
{
    std::fprintf(stderr, "FINDING: %s\n", what);
    // abort() raises the signal libFuzzer reports and skips the exit handlers, so the private
    // folder stays.
    std::abort();
}

} // namespace FuzzSupport
