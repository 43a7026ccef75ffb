#pragma once

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

class HelpBrowser;
class HelpSystem;

// An embedded help browser: shows the page of a help identifier from a bound help system,
// or a piece of HTML. Used for the release notes of the update dialog and as the page area
// of the help viewer.
//
//   HelpSystem notes;                 // owned by the caller
//   notes.openCollection(path);       // waits until the collection is ready
//   helpWidget->setHelpSystem(&notes);
//   helpWidget->showId(QStringLiteral("ReleaseNotes"));
//
// When the bound system switches its collection (updateRequested) the widget shows the
// remembered identifier or HTML again. The help system must outlive the binding or be
// destroyed first; the widget then shows nothing more from it.
class HelpWidget : public QWidget
{
    Q_OBJECT
public:
    enum class DisplayMode { None, HelpId, Html, Url };

    explicit HelpWidget(QWidget *parent = nullptr);

    void setHelpSystem(HelpSystem *system);
    HelpSystem *helpSystem() const;

    // Shows the document of the id. False (and the text "No help for ID <id>" for a
    // non-empty id) when no system is bound or it has no document for the id.
    bool showId(const QString &id);
    // Shows the HTML text; its relative images are looked up nowhere. Always true.
    bool showHtml(const QString &text);
    // Shows a help address ("qthelp://..."); false for anything else.
    bool showUrl(const QUrl &url);

    DisplayMode displayMode() const { return m_mode; }
    QString currentId() const { return m_id; }
    // The address shown, empty for HTML and messages.
    QUrl source() const;
    HelpBrowser *browser() const { return m_browser; }

public slots:
    void navigateBackward();
    void navigateForward();
    // Shows the remembered identifier, address or HTML again.
    void refresh();

signals:
    // A page of the help was shown (link, history, identifier).
    void sourceChanged(const QUrl &url);

private:
    HelpBrowser *m_browser;
    QPointer<HelpSystem> m_helpSystem;
    DisplayMode m_mode = DisplayMode::None;
    QString m_id;
    QString m_html;
    QUrl m_url;
};
