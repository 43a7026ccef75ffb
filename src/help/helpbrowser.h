#pragma once

#include <QPointer>
#include <QTextBrowser>

class HelpSystem;

// A text browser that fetches every page, image and style sheet it shows from a help
// system's engine ("qthelp://" addresses) and nothing from anywhere else. Links leaving
// the help content (web, mail) go to the desktop; other addresses are refused.
class HelpBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget *parent = nullptr);

    void setHelpSystem(HelpSystem *system);
    HelpSystem *helpSystem() const;

    // Help content and fragments of it; everything else is no help content.
    static bool isHelpAddress(const QUrl &url);
    // Addresses handed to the desktop (web browser, mail program).
    static bool isExternalAddress(const QUrl &url);

    QVariant loadResource(int type, const QUrl &name) override;

signals:
    // A link was handed to the desktop instead of being shown.
    void externalLinkOpened(const QUrl &url);

protected:
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override;

private:
    QPointer<HelpSystem> m_helpSystem;
};
