/*
 * Shows one thing at a time in an embedded browser, the page of a help id, an HTML text or a help
 * address, and remembers which. When the bound help system announces a changed collection,
 * refresh() repeats the remembered request, so an id is looked up afresh in the new content.
 */
#include "helpwidget.h"

#include "helpbrowser.h"
#include "helpsystem.h"

#include <QVBoxLayout>

HelpWidget::HelpWidget(QWidget *parent)
    : QWidget(parent)
    , m_browser(new HelpBrowser(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this](const QUrl &url) {
        // Anything without a help address is not reported, so listeners of sourceChanged() get
        // help pages only.
        if (!HelpBrowser::isHelpAddress(url))
            return;
        // Links and history keep the widget on addresses; a refresh shows the same page.
        if (m_mode == DisplayMode::Url)
            m_url = url;
        emit sourceChanged(url);
    });
}

void HelpWidget::setHelpSystem(HelpSystem *system)
{
    // The old system would otherwise go on triggering refreshes after it was replaced; passing
    // null just unbinds.
    if (m_helpSystem)
        disconnect(m_helpSystem, &HelpSystem::updateRequested, this, &HelpWidget::refresh);
    m_helpSystem = system;
    m_browser->setHelpSystem(system);
    if (system)
        connect(system, &HelpSystem::updateRequested, this, &HelpWidget::refresh, Qt::UniqueConnection);
}

HelpSystem *HelpWidget::helpSystem() const
{
    return m_helpSystem;
}

bool HelpWidget::showId(const QString &id)
{
    m_browser->clear();
    m_browser->clearHistory();
    m_id.clear();
    if (m_helpSystem) {
        const QUrl url = m_helpSystem->documentForId(id);
        m_browser->setSource(url);
        // Remembered even when no document was found, so a refresh after a collection switch tries
        // the id again.
        m_id = id;
        m_mode = DisplayMode::HelpId;
        if (url.isValid() && !url.isEmpty())
            return true;
    }
    if (!id.isEmpty())
        m_browser->setPlainText(QStringLiteral("No help for ID ") + id);
    return false;
}

bool HelpWidget::showHtml(const QString &text)
{
    m_browser->clearHistory();
    m_browser->setHtml(text);
    m_html = text;
    m_mode = DisplayMode::Html;
    return true;
}

bool HelpWidget::showUrl(const QUrl &url)
{
    if (!HelpBrowser::isHelpAddress(url))
        return false;
    // Set before setSource(), because the handler connected in the constructor follows address
    // changes only in Url mode.
    m_mode = DisplayMode::Url;
    m_url = url;
    m_browser->setSource(url);
    return true;
}

QUrl HelpWidget::source() const
{
    const QUrl url = m_browser->source();
    return HelpBrowser::isHelpAddress(url) ? url : QUrl();
}

void HelpWidget::navigateBackward()
{
    m_browser->backward();
}

void HelpWidget::navigateForward()
{
    m_browser->forward();
}

void HelpWidget::refresh()
{
    switch (m_mode) {
    case DisplayMode::HelpId: {
        const QString id = m_id;  // showId() clears the remembered one first
        showId(id);
        break;
    }
    case DisplayMode::Html: {
        const QString html = m_html;
        showHtml(html);
        break;
    }
    case DisplayMode::Url:
        // The same page of the new collection; reloaded, since the address may be unchanged.
        if (m_browser->source() == m_url)
            m_browser->reload();
        else
            m_browser->setSource(m_url);
        break;
    case DisplayMode::None:
        break;
    }
}
