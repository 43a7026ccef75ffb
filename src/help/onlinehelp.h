#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class HelpSystem;

// The process-wide online help: F1 and the help menu open the page that belongs to the
// widget in use in the external help viewer, in the collection of the UI language.
//
// Widgets name their page with the dynamic property "HelpId"; the start page is "Kelvane".
// The help folder holds "KVNExt1.qhc" (German), "KVNExt2.qhc" (English), "KVNExt3.qhc"
// (French) with their content, and the viewer program "VantorHelp".
class OnlineHelp : public QObject
{
    Q_OBJECT
public:
    // The instance of the process, a child of the application object, created on first use.
    static OnlineHelp *instance();

    // A help of its own (tests); the instance above is what the program uses.
    explicit OnlineHelp(QObject *parent = nullptr);
    ~OnlineHelp() override;

    static const char *const kStartPageId;    // "Kelvane"
    static const char *const kViewerProgram;  // "VantorHelp"

    HelpSystem *helpSystem() const { return m_pHelpSystem; }
    // Default: the folder "help" beside the program.
    QString helpFolder() const { return m_helpFolder; }
    void setHelpFolder(const QString &folder);
    QString viewerPath() const;
    // The collection opened last, empty before the first help request.
    QString openedCollection() const { return m_collection; }

    // The collection for a "language" setting (empty: the system's language): French 3,
    // German 1, any other 2; then 2, then 1; the first that exists. Empty when none does.
    static QString collectionFor(const QString &helpFolder, const QString &languageSetting);
    // The help identifiers for a key press received by `receiver`, most specific first.
    static QStringList helpIds(QObject *receiver);

    // Opens the page of the first identifier that has one, else the start page. False when
    // the help is missing or busy with an earlier request.
    bool showHelp(const QStringList &ids);
    bool showStartPage();

    // F1 and the Help key without modifiers.
    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void closeViewer();

private:
    bool prepare();

    HelpSystem *m_pHelpSystem;
    QString m_helpFolder;
    QString m_collection;
    bool m_showing = false;
};
