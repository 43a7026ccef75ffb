#pragma once

// Permission bits do not stop root, and test runners often run as root. A test that must
// show what happens when access is denied drops its effective user id to "nobody" for the
// part that needs the denial; the saved id lets it come back. Files the part uses must be
// reachable by that user, so the helper also opens the way to a folder.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

class Unprivileged
{
public:
    static constexpr uid_t kNobody = 65534;

    // Drops root for its lifetime. `active()` is false for an unprivileged runner, which
    // needs nothing, and false with `failed()` when root could not drop.
    Unprivileged()
    {
        if (::geteuid() != 0)
            return;
        m_failed = ::setegid(kNobody) != 0 || ::seteuid(kNobody) != 0;
        m_active = !m_failed;
        if (m_failed)
            ::setegid(0);
    }
    ~Unprivileged()
    {
        if (m_active) {
            ::seteuid(0);
            ::setegid(0);
        }
    }
    Unprivileged(const Unprivileged &) = delete;
    Unprivileged &operator=(const Unprivileged &) = delete;

    bool active() const { return m_active; }
    bool failed() const { return m_failed; }

    // Lets every user pass through all folders from `folder` up to the root (adds the
    // search bit only; needed as root because test sandboxes are created 0700).
    static void openPathFor(const QString &folder)
    {
        if (::geteuid() != 0)
            return;
        QString path = QDir::cleanPath(folder);
        while (!path.isEmpty() && path != QLatin1String("/")) {
            struct stat st;
            const QByteArray name = QFile::encodeName(path);
            if (::stat(name.constData(), &st) == 0 && !(st.st_mode & S_IXOTH))
                ::chmod(name.constData(), (st.st_mode & 07777) | S_IXOTH);
            const QString up = QFileInfo(path).path();
            if (up == path)
                break;
            path = up;
        }
    }

private:
    bool m_active = false;
    bool m_failed = false;
};
