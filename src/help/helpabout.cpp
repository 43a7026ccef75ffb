/*
 * Builds the strings that the about box shows, as plain text or small pieces of HTML. The user and
 * computer name are fixed when the object is made, but the texts are put together on each call, so
 * tr uses the translation in force at that time.
 */
#include "helpabout.h"

#include "common/versiontext.h"
#include "platform/systemidentity.h"

const char *const helpabout::kReleaseYear = "2026";
const char *const helpabout::kMakerAddress = "https://www.norvik-antriebstechnik.example/";
const char *const helpabout::kMakerName = "Norvik Antriebstechnik GmbH";

helpabout::helpabout()
    : helpabout(SystemIdentity::userName(), SystemIdentity::computerName())
{
}

helpabout::helpabout(const QString &userName, const QString &computerName)
    : m_userName(userName)
    , m_computerName(computerName)
{
}

QString helpabout::windowTitle() const
{
    return tr("Info", "Window title");
}

QString helpabout::heading() const
{
    return QStringLiteral("<H2>%1</H2>").arg(QStringLiteral("Kelvane"));
}

QString helpabout::version() const
{
    return kelvaneVersionText();
}

QString helpabout::yearLine() const
{
    return QStringLiteral("%1 %2").arg(tr("Copyright ©", "Label"), QString::fromLatin1(kReleaseYear));
}

QString helpabout::userAndComputer() const
{
    // Both names are escaped first, as the result is shown as rich text, and filled in by one arg
    // call, so a %2 inside the user name is left alone.
    return tr("Benutzername: %1<br>Rechnername: %2", "Label")
        .arg(m_userName.toHtmlEscaped(), m_computerName.toHtmlEscaped());
}

QString helpabout::link() const
{
    return QStringLiteral("<a href='%1'>%2</a>")
        .arg(QString::fromLatin1(kMakerAddress).toHtmlEscaped(), QString::fromLatin1(kMakerName).toHtmlEscaped());
}

QString helpabout::logo() const
{
    return QStringLiteral(":/ressources/AboutLogo.png");
}

QString helpabout::description() const
{
    return QString();
}
