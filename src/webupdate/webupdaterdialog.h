#pragma once

#include <QDateTime>
#include <QDialog>
#include <QLocale>
#include <QString>

class HelpSystem;
class HelpWidget;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTextEdit;
class WebUpdater;

// The update dialog: compares the running version with the one the update server offers,
// shows its release notes, downloads the setup file and checks its hash. All work is done
// by WebUpdater; the dialog follows its signals. Only one update dialog is open at a time.
class WebUpdaterDialog : public QDialog
{
    Q_OBJECT
public:
    explicit WebUpdaterDialog(QWidget *parent = nullptr);
    ~WebUpdaterDialog() override;

    // Opens the dialog for the check at start: without a parent, on top, deleted when
    // closed; nothing happens while another update dialog is open.
    static void showForStartupCheck();

    // When a search ended, for "Letzte Suche: %1": the time with seconds, and the date
    // too when it was not today.
    static QString searchTimeText(const QDateTime &time, const QDateTime &now, const QLocale &locale);
    // "1,50 MB" for 1572864 bytes under a German locale.
    static QString sizeText(quint32 bytes, const QLocale &locale = QLocale::system());
    // The number of the release notes to show for a UI language code (empty: the system
    // locale's language), among the languages a package has notes for.
    static quint32 releaseNotesLanguage(const QString &languageCode, const QList<quint32> &available);

public slots:
    void onRefreshLatestStarted();
    void onRefreshLatestFinished();
    void onStartDownloadClicked();
    void onSetupDownloadStarted();
    void onSetupDownloadDone(QString targetPath);
    void onSetupDownloadCanceled();
    void onShowSetupfileClicked();
    void onSearchUpdateAtStartToggled(bool value);
    void onCheckHashClicked();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void build();
    void search();
    void retranslate();
    void showCompare();
    void showReleaseNotes();
    void showSearchFailed();
    void setDownloadButtonRunning(bool running);
    QString failureText() const;
    void showSearchTime();
    void fitCurrentPage();
    int notesHeight(int dialogWidth) const;
    void fitToContent();
    void setNotesShown(bool shown);
    // Where the package differs from what the index announced.
    QString notAnnouncedText() const;

    enum class Search { Running, Failed, Found };

    WebUpdater *m_updater;
    HelpSystem *m_notesHelp;
    Search m_search = Search::Running;
    bool m_showsResult = false;
    // The size the dialog last gave itself; once the user sizes it, it keeps that size.
    QSize m_fittedSize;
    bool m_userSized = false;

    QLabel *m_currentNameLabel = nullptr;
    QLineEdit *m_currentNameEdit = nullptr;
    QCheckBox *m_searchUpdateAtStartCheckBox = nullptr;
    QFrame *m_compareFrame = nullptr;
    QLabel *m_compareIconLabel = nullptr;
    QLabel *m_compareTextLabel = nullptr;
    QPushButton *m_updateButton = nullptr;
    QPushButton *m_proxyButton = nullptr;
    QLabel *m_searchTimeLabel = nullptr;
    QStackedWidget *m_stateWidget = nullptr;
    QWidget *m_searchPage = nullptr;
    QLabel *m_searchLabel = nullptr;
    QProgressBar *m_searchProgressBar = nullptr;
    QWidget *m_downloadPage = nullptr;
    QLabel *m_downloadNameLabel = nullptr;
    QLineEdit *m_downloadNameEdit = nullptr;
    QLabel *m_downloadFileLabel = nullptr;
    QLineEdit *m_downloadFileEdit = nullptr;
    QLabel *m_downloadSizeLabel = nullptr;
    QLineEdit *m_downloadSizeEdit = nullptr;
    QProgressBar *m_downloadProgressBar = nullptr;
    QLabel *m_downloadStatusLabel = nullptr;
    QPushButton *m_downloadButton = nullptr;
    QWidget *m_guidancePage = nullptr;
    QTextEdit *m_guidanceTextEdit = nullptr;
    QLabel *m_downloadHashLabel = nullptr;
    QLineEdit *m_downloadHashEdit = nullptr;
    QPushButton *m_checkHashButton = nullptr;
    QPushButton *m_showSetupfileButton = nullptr;
    HelpWidget *m_downloadHelpWidget = nullptr;
    QPushButton *m_closeButton = nullptr;
};
