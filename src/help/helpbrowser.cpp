/*
 * Routes addresses by scheme: doSetSource decides whether an address is shown, handed to the
 * desktop or only logged, and loadResource reads the content of help addresses from the help
 * system. Until a help system is set, or once it is deleted, loadResource returns an empty value.
 */
#include "helpbrowser.h"

#include "helpsystem.h"

#include <QDesktopServices>
#include <QtDebug>

HelpBrowser::HelpBrowser(QWidget *parent)
    : QTextBrowser(parent)
{
    // With this on, QTextBrowser would open web links itself and externalLinkOpened would not be
    // emitted.
    setOpenExternalLinks(false);
    setOpenLinks(true);
}

HelpSystem *HelpBrowser::helpSystem() const
{
    return m_helpSystem;
}

void HelpBrowser::setHelpSystem(HelpSystem *system)
{
    m_helpSystem = system;
}

bool HelpBrowser::isHelpAddress(const QUrl &url)
{
    return url.scheme() == QLatin1String("qthelp");
}

bool HelpBrowser::isExternalAddress(const QUrl &url)
{
    const QString scheme = url.scheme();
    return scheme == QLatin1String("https") || scheme == QLatin1String("http") || scheme == QLatin1String("mailto");
}

QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    Q_UNUSED(type)
    if (!m_helpSystem || !isHelpAddress(name))
        return QVariant();
    const QByteArray data = m_helpSystem->fileData(name);
    if (data.isEmpty())
        return QVariant();
    return data;
}

void HelpBrowser::doSetSource(const QUrl &name, QTextDocument::ResourceType type)
{
    if (name.isEmpty() || isHelpAddress(name)) {
        QTextBrowser::doSetSource(name, type);
        return;
    }
    // The base class is not called, so the current page stays.
    if (isExternalAddress(name)) {
        QDesktopServices::openUrl(name);
        emit externalLinkOpened(name);
        return;
    }
    qDebug() << "Help browser: not a help address, not shown:" << name.toString();
}
