#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QUrl>

class HelpSystem;
class HelpWidget;
class QAction;
class QLineEdit;
class QListView;
class QModelIndex;
class QTabWidget;
class QTreeView;

// The help viewer's window: contents and index of a help collection on the left, the page
// on the right, back, forward and start page above. Shows help content only; links to the
// web go to the desktop's browser.
class HelpViewerUI : public QMainWindow
{
    Q_OBJECT
public:
    explicit HelpViewerUI(HelpSystem *system, QWidget *parent = nullptr);

    HelpWidget *helpWidget() const { return m_helpWidget; }
    QTabWidget *navigationTabs() const { return m_navigation; }
    QTreeView *contentsView() const { return m_contents; }
    QListView *indexView() const { return m_index; }
    QLineEdit *indexFilter() const { return m_filter; }
    QUrl currentSource() const;

public slots:
    // Connects contents and index to the engine once the collection is open.
    void attachCollection();
    // Shows a help address; anything else is refused (logged).
    void showSource(const QUrl &url);
    void showStartPage();
    // Brings the window to the front, restored if it was minimised.
    void raiseWindow();
    void updateUIText();

signals:
    // A page was shown: its address and document title.
    void pageShown(const QUrl &url, const QString &title);

protected:
    void changeEvent(QEvent *event) override;

private:
    void onPageChanged(const QUrl &url);
    void showContentsItem(const QModelIndex &index);
    void showIndexItem(const QModelIndex &index);
    void filterIndex(const QString &text);
    void selectContentsItem(const QUrl &url);

    QPointer<HelpSystem> m_helpSystem;
    HelpWidget *m_helpWidget;
    QTabWidget *m_navigation;
    QTreeView *m_contents;
    QListView *m_index;
    QLineEdit *m_filter;
    QAction *m_backAction;
    QAction *m_forwardAction;
    QAction *m_homeAction;
    bool m_attached = false;
};
