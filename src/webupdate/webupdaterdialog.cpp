/*
 * Lets the user search for a newer version, read its release notes, download the setup file and
 * check its hash code. The dialog keeps little state of its own: WebUpdater holds the results and
 * announces them by signals, and the handlers here read them back and pick one of three stacked
 * pages for searching, downloading or the saved file. The same handlers also run directly from the
 * constructor, so a dialog opened late shows a search or download already under way. build()
 * creates the widgets without texts, and retranslate() fills them in and can run again after a
 * language change. Layout changes end in fitToContent(), which stops resizing once the user has
 * chosen a size.
 */
#include "webupdate/webupdaterdialog.h"

#include "common/elidedtext.h"
#include "common/filenames.h"
#include "common/numberformat.h"
#include "common/uilanguage.h"
#include "common/unitformat.h"
#include "common/userprompt.h"
#include "help/helpbrowser.h"
#include "help/helpsystem.h"
#include "help/helpwidget.h"
#include "platform/filemanager.h"
#include "webupdate/updateserver.h"
#include "webupdate/versioncompare.h"
#include "webupdate/webupdateinformation.h"
#include "webupdate/webupdater.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtMath>

#include <memory>

namespace {

const char kReadOnlyStyle[] = "background-color:palette(button)";
// Characters of a text from the update server shown in a message at most.
constexpr int kMaxShownTextLength = 60;
// The value is stored as the text "true" or "false" and read back by comparing with "true", so a
// missing or different entry counts as off.
const QString kStartSettingKey = QStringLiteral("WebUpdateAtStart");
// The dialog's width in average characters, and the most lines of release notes it makes
// room for before they scroll.
constexpr int kPreferredWidthInCharacters = 100;
constexpr int kMostNotesLines = 28;
// The hexadecimal digits of a SHA-256 hash code.
constexpr int kHashDigits = 64;
// The items of the download frame's layout: the pages, the status line, the release notes
// and the room below them.
enum DownloadItem { PagesItem, StatusItem, NotesItem, RestItem };

// Each call builds a fresh object, whose destructor writes pending changes, so a value set through
// the temporary is stored by the end of the statement. QSettings cannot be copied; returning it by
// value works because the returned temporary is constructed directly in the caller.
QSettings openSettings()
{
    return QSettings(QStringLiteral("Norvik"), QStringLiteral("Kelvane"));
}

QLineEdit *readOnlyEdit(const QString &objectName, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setReadOnly(true);
    edit->setStyleSheet(QString::fromLatin1(kReadOnlyStyle));
    return edit;
}

QLabel *label(const QString &objectName, QWidget *parent)
{
    auto *result = new QLabel(parent);
    result->setObjectName(objectName);
    return result;
}

QPushButton *button(const QString &objectName, const QString &icon, QWidget *parent)
{
    auto *result = new QPushButton(parent);
    result->setObjectName(objectName);
    if (!icon.isEmpty())
        result->setIcon(QIcon(icon));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // one of them, for example starting a new search from a text field.
    result->setAutoDefault(false);
    return result;
}

// The name becomes part of the resource path: "New" gives ":/ressources/New_48x48.png". The
// spelling of the folder belongs to the path, so changing it here alone would leave the icons
// empty.
QPixmap badge(const char *name)
{
    return QPixmap(QStringLiteral(":/ressources/%1_48x48.png").arg(QLatin1String(name)));
}

// The setup file's own name from the index, without any folder; "Setup" when nothing usable
// is left.
QString plainSetupName(const QString &targetName)
{
    // Backslashes are turned into slashes first, because QFileInfo does not take them as
    // separators on every platform. "C:\temp\Setup.exe" becomes "C:/temp/Setup.exe", and
    // fileName() leaves "Setup.exe". The result is only a suggestion for the save dialog; the
    // announced name itself is not changed.
    const QString name = QFileInfo(QString(targetName).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    return UpdateServer::isPlainFileName(name) ? name : QStringLiteral("Setup");
}

} // namespace

// The order matters: build() must create the widgets before anything below uses them, and
// retranslate() must give them their texts before the current state of the service is laid over
// them. fitToContent() comes last, when it is settled which parts are shown.
WebUpdaterDialog::WebUpdaterDialog(QWidget *parent)
    : QDialog(parent), m_updater(WebUpdater::instance()), m_notesHelp(new HelpSystem(this))
{
    setObjectName(QStringLiteral("WebUpdaterDialog"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setProperty("HelpId", QStringLiteral("WebUpdaterDialog"));
    if (!m_updater->openDialog())
        m_updater->setOpenDialog(this);
    build();
    m_downloadProgressBar->setValue(0);
    m_currentNameEdit->setText(
        QStringLiteral("%1 (%2)").arg(m_updater->currentVersion(), QStringLiteral(KELVANE_BUILD_TEXT)));
    m_downloadHelpWidget->setHelpSystem(m_notesHelp);
    m_stateWidget->setCurrentWidget(m_searchPage);
    m_compareIconLabel->setPixmap(badge("Empty"));

    connect(m_proxyButton, &QPushButton::clicked, this, [] { UserPrompt::instance().editProxySettings(); });
    connect(m_updateButton, &QPushButton::clicked, this, &WebUpdaterDialog::search);
    connect(m_downloadButton, &QPushButton::clicked, this, &WebUpdaterDialog::onStartDownloadClicked);
    connect(m_showSetupfileButton, &QPushButton::clicked, this, &WebUpdaterDialog::onShowSetupfileClicked);
    connect(m_searchUpdateAtStartCheckBox, &QCheckBox::toggled, this, &WebUpdaterDialog::onSearchUpdateAtStartToggled);
    connect(m_checkHashButton, &QPushButton::clicked, this, &WebUpdaterDialog::onCheckHashClicked);
    connect(m_updater, &WebUpdater::refreshLatestStarted, this, &WebUpdaterDialog::onRefreshLatestStarted);
    connect(m_updater, &WebUpdater::refreshLatestFinished, this, &WebUpdaterDialog::onRefreshLatestFinished);
    connect(m_updater, &WebUpdater::setupDownloadStarted, this, &WebUpdaterDialog::onSetupDownloadStarted);
    connect(m_updater, &WebUpdater::setupDownloadDone, this, &WebUpdaterDialog::onSetupDownloadDone);
    connect(m_updater, &WebUpdater::setupDownloadCanceled, this, &WebUpdaterDialog::onSetupDownloadCanceled);
    // The signal has two overloads; this picks the one with a single int, which fits the bar's
    // range of 0 to 100 and goes to it without a handler in between.
    connect(m_updater, qOverload<int>(&WebUpdater::setupDownloadProgressChanged), m_downloadProgressBar,
            &QProgressBar::setValue);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);

    retranslate();
    // A dialog opened while the service holds a result shows it instead of searching again.
    if (m_updater->isRefreshLatestRunning()) {
        onRefreshLatestStarted();
    } else if (m_updater->latestInformation()->isValid()) {
        // The search result comes first because its handler resets the dialog to the download page
        // and clears any message. The download state is then laid on top by its own handlers, and
        // onSetupDownloadDone() looks at the setup result itself, so a failed download is not
        // shown as saved.
        onRefreshLatestFinished();
        if (m_updater->isSetupDownloadRunning())
            onSetupDownloadStarted();
        else if (m_updater->setupInformation()->isValid())
            onSetupDownloadDone(m_updater->setupTargetPath());
    } else {
        // The page shows a running search from the start, while the search itself is queued and
        // begins only when the event loop runs. An immediate failure therefore reaches a fully
        // constructed dialog.
        onRefreshLatestStarted();
        QMetaObject::invokeMethod(this, &WebUpdaterDialog::search, Qt::QueuedConnection);
    }

    const bool supported = VersionCompare::isSupportedVersion(m_updater->currentVersion());
    {
        // Showing the stored choice is not a choice by the user: toggled is already connected, and
        // without the blocker setChecked(true) would write the setting just read. For an
        // unsupported version the box shows off, while the stored value stays as it is.
        const QSignalBlocker blocker(m_searchUpdateAtStartCheckBox);
        m_searchUpdateAtStartCheckBox->setChecked(supported
                                                  && openSettings().value(kStartSettingKey).toString()
                                                         == QLatin1String("true"));
    }
    // retranslate() sets the tooltip only for a disabled box, and its first run came before this
    // line. That is why the tooltip is set once more below; later language changes are covered
    // there.
    m_searchUpdateAtStartCheckBox->setEnabled(supported);
    if (!supported)
        m_searchUpdateAtStartCheckBox->setToolTip(
            tr("Version unterstützt keine Suche nach Aktualisierung beim Start", "Tooltip"));
    fitToContent();
}

// m_notesHelp is created before build() makes the notes widget, and Qt deletes children in the
// order they were added. Without detaching it here, the help system would be gone while the
// browser still referred to it.
WebUpdaterDialog::~WebUpdaterDialog()
{
    // The release notes browser goes before the help system it reads from.
    m_downloadHelpWidget->setHelpSystem(nullptr);
}

// The constructor registers the new dialog with the service, so a second call returns early while
// this one is open. The window has no parent; it deletes itself when closed.
void WebUpdaterDialog::showForStartupCheck()
{
    if (WebUpdater::instance()->openDialog())
        return;
    auto *dialog = new WebUpdaterDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Closing the main window still ends the program, and takes this window along.
    dialog->setAttribute(Qt::WA_QuitOnClose, false);
    // Without a parent, nothing else would delete a dialog still open when the program quits.
    // aboutToQuit comes while the application object still exists. The dialog is also the
    // connection's context, so if it was closed and deleted earlier the connection is gone and it
    // is not deleted twice.
    connect(qApp, &QCoreApplication::aboutToQuit, dialog, [dialog] { delete dialog; });
    // Set before showing, because changing window flags hides a widget that is already visible.
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
    dialog->showNormal();
}

// The short time format gets seconds right after its minutes: "HH:mm" becomes "HH:mm:ss" and "h:mm
// AP" becomes "h:mm:ss AP". A format that already has seconds, or has no "mm", is used as it is. A
// search from the same day as now shows the time alone, any other day puts the short date in
// front.
QString WebUpdaterDialog::searchTimeText(const QDateTime &time, const QDateTime &now, const QLocale &locale)
{
    QString format = locale.timeFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1Char('s'))) {
        // Seconds, so that a search right after another shows that it ran.
        const int minutes = format.lastIndexOf(QLatin1String("mm"));
        if (minutes >= 0)
            format.insert(minutes + 2, QLatin1String(":ss"));
    }
    if (time.date() == now.date())
        return locale.toString(time.time(), format);
    return locale.toString(time, locale.dateFormat(QLocale::ShortFormat) + QLatin1Char(' ') + format);
}

// Divides by 1024 twice in floating point, so the fraction survives: 1572864 bytes give 1.50,
// where whole-number division would give 1. The largest quint32 value comes out as 4096.00.
QString WebUpdaterDialog::sizeText(quint32 bytes, const QLocale &locale)
{
    return valueWithUnit(locale.toString(double(bytes) / 1024.0 / 1024.0, 'f', 2), QStringLiteral("MB"));
}

// Picks the number of the notes to show from those available, 0 when there are none. German maps
// to 1, everything else to 2; if that one is missing, the lowest available number is taken. For an
// English window, {1, 3} gives 1 and {3} gives 3.
quint32 WebUpdaterDialog::releaseNotesLanguage(const QString &languageCode, const QList<quint32> &available)
{
    // The notes in the language of the window (English for a language without texts of
    // its own); French windows show the English notes.
    const quint32 mapped = uiLanguageFor(languageCode) == UiLanguage::German ? 1 : 2;
    if (available.contains(mapped))
        return mapped;
    for (quint32 number : {1u, 2u, 3u}) {
        if (available.contains(number))
            return number;
    }
    return 0;
}

// Runs once, from the constructor. Parents own the widgets, and the member pointers only refer to
// them. Texts are left to retranslate(), so a new widget with a text needs an entry there as well.
void WebUpdaterDialog::build()
{
    auto *layout = new QVBoxLayout(this);

    auto *currentFrame = new QFrame(this);
    currentFrame->setObjectName(QStringLiteral("currentFrame"));
    auto *currentLayout = new QGridLayout(currentFrame);
    currentLayout->setContentsMargins(0, 0, 0, 0);
    m_currentNameLabel = label(QStringLiteral("currentNameLabel"), currentFrame);
    m_currentNameEdit = readOnlyEdit(QStringLiteral("currentNameEdit"), currentFrame);
    m_searchUpdateAtStartCheckBox = new QCheckBox(currentFrame);
    m_searchUpdateAtStartCheckBox->setObjectName(QStringLiteral("searchUpdateAtStartCheckBox"));
    currentLayout->addWidget(m_currentNameLabel, 0, 0);
    currentLayout->addWidget(m_currentNameEdit, 0, 1);
    currentLayout->addWidget(m_searchUpdateAtStartCheckBox, 1, 1);
    currentLayout->setColumnStretch(1, 1);
    layout->addWidget(currentFrame);

    m_compareFrame = new QFrame(this);
    m_compareFrame->setObjectName(QStringLiteral("compareFrame"));
    m_compareFrame->setFrameShape(QFrame::Box);
    m_compareFrame->setFrameShadow(QFrame::Sunken);
    // Shown once there is a comparison to show.
    m_compareFrame->hide();
    auto *compareLayout = new QHBoxLayout(m_compareFrame);
    m_compareIconLabel = label(QStringLiteral("compareIconLabel"), m_compareFrame);
    m_compareIconLabel->setFixedSize(48, 48);
    m_compareTextLabel = label(QStringLiteral("compareTextLabel"), m_compareFrame);
    m_compareTextLabel->setWordWrap(true);
    QFont compareFont = m_compareTextLabel->font();
    compareFont.setBold(true);
    m_compareTextLabel->setFont(compareFont);
    compareLayout->addWidget(m_compareIconLabel);
    compareLayout->addWidget(m_compareTextLabel, 1);
    layout->addWidget(m_compareFrame);

    auto *buttonRow = new QHBoxLayout;
    m_updateButton = button(QStringLiteral("updateButton"), QStringLiteral(":/ressources/Repeat.png"), this);
    m_proxyButton = button(QStringLiteral("proxyButton"), QStringLiteral(":/ressources/ScopeSetting.png"), this);
    buttonRow->addWidget(m_updateButton);
    buttonRow->addWidget(m_proxyButton);
    m_searchTimeLabel = label(QStringLiteral("searchTimeLabel"), this);
    buttonRow->addSpacing(style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) * 2);
    buttonRow->addWidget(m_searchTimeLabel);
    buttonRow->addStretch(1);
    layout->addLayout(buttonRow);

    auto *downloadFrame = new QFrame(this);
    downloadFrame->setObjectName(QStringLiteral("downloadFrame"));
    auto *downloadLayout = new QVBoxLayout(downloadFrame);
    downloadLayout->setContentsMargins(0, 0, 0, 0);
    m_stateWidget = new QStackedWidget(downloadFrame);
    m_stateWidget->setObjectName(QStringLiteral("stateWidget"));

    m_searchPage = new QWidget(m_stateWidget);
    m_searchPage->setObjectName(QStringLiteral("searchPage"));
    auto *searchLayout = new QVBoxLayout(m_searchPage);
    m_searchLabel = label(QStringLiteral("searchLabel"), m_searchPage);
    m_searchLabel->setWordWrap(true);
    m_searchProgressBar = new QProgressBar(m_searchPage);
    m_searchProgressBar->setObjectName(QStringLiteral("searchProgressBar"));
    // An empty range turns the bar into a busy indicator, since a search has no known length.
    m_searchProgressBar->setRange(0, 0);
    m_searchProgressBar->setTextVisible(false);
    searchLayout->addWidget(m_searchLabel);
    searchLayout->addWidget(m_searchProgressBar);
    searchLayout->addStretch(1);
    m_stateWidget->addWidget(m_searchPage);

    m_downloadPage = new QWidget(m_stateWidget);
    m_downloadPage->setObjectName(QStringLiteral("downloadPage"));
    auto *downloadGrid = new QGridLayout(m_downloadPage);
    m_downloadNameLabel = label(QStringLiteral("downloadNameLabel"), m_downloadPage);
    m_downloadNameEdit = readOnlyEdit(QStringLiteral("downloadNameEdit"), m_downloadPage);
    m_downloadFileLabel = label(QStringLiteral("downloadFileLabel"), m_downloadPage);
    m_downloadFileEdit = readOnlyEdit(QStringLiteral("downloadFileEdit"), m_downloadPage);
    m_downloadSizeLabel = label(QStringLiteral("downloadSizeLabel"), m_downloadPage);
    m_downloadSizeEdit = readOnlyEdit(QStringLiteral("downloadSizeEdit"), m_downloadPage);
    m_downloadProgressBar = new QProgressBar(m_downloadPage);
    m_downloadProgressBar->setObjectName(QStringLiteral("downloadProgressBar"));
    m_downloadProgressBar->setRange(0, 100);
    m_downloadStatusLabel = label(QStringLiteral("downloadStatusLabel"), downloadFrame);
    m_downloadStatusLabel->setWordWrap(true);
    // It may quote texts from the server, which are never taken for markup.
    m_downloadStatusLabel->setTextFormat(Qt::PlainText);
    m_downloadStatusLabel->setStyleSheet(QStringLiteral("color: #B00020"));
    // In line with the fields of the pages above it.
    const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    m_downloadStatusLabel->setContentsMargins(margin, 0, margin, 0);
    m_downloadStatusLabel->hide();
    m_downloadButton = button(QStringLiteral("downloadButton"), QStringLiteral(":/ressources/Download_16x16.png"),
                              m_downloadPage);
    downloadGrid->addWidget(m_downloadNameLabel, 0, 0);
    downloadGrid->addWidget(m_downloadNameEdit, 0, 1, 1, 2);
    downloadGrid->addWidget(m_downloadFileLabel, 1, 0);
    downloadGrid->addWidget(m_downloadFileEdit, 1, 1, 1, 2);
    downloadGrid->addWidget(m_downloadSizeLabel, 2, 0);
    downloadGrid->addWidget(m_downloadSizeEdit, 2, 1, 1, 2);
    downloadGrid->addWidget(m_downloadProgressBar, 3, 0, 1, 2);
    downloadGrid->addWidget(m_downloadButton, 3, 2);
    downloadGrid->setColumnStretch(1, 1);
    downloadGrid->setRowStretch(4, 1);
    m_stateWidget->addWidget(m_downloadPage);

    m_guidancePage = new QWidget(m_stateWidget);
    m_guidancePage->setObjectName(QStringLiteral("guidancePage"));
    auto *guidanceGrid = new QGridLayout(m_guidancePage);
    m_guidanceTextEdit = new QTextEdit(m_guidancePage);
    m_guidanceTextEdit->setObjectName(QStringLiteral("guidanceTextEdit"));
    m_guidanceTextEdit->setReadOnly(true);
    m_guidanceTextEdit->setStyleSheet(QString::fromLatin1(kReadOnlyStyle));
    // A fixed height of three lines plus 12 pixels: with a line spacing of 16 that is 60 pixels. A
    // longer text, such as one with a deep path, scrolls instead of pushing the hash field down.
    m_guidanceTextEdit->setFixedHeight(m_guidanceTextEdit->fontMetrics().lineSpacing() * 3 + 12);
    m_downloadHashLabel = label(QStringLiteral("downloadHashLabel"), m_guidancePage);
    m_downloadHashEdit = readOnlyEdit(QStringLiteral("downloadHashEdit"), m_guidancePage);
    // Room for a whole SHA-256 hash code in hexadecimal, which the user compares digit by digit.
    QStyleOptionFrame hashOption;
    // The option carries the field's style state, so that sizeFromContents() can add the frame the
    // current style draws around the text. With digits 8 pixels wide the text asks for 64 * 8 + 8
    // = 520 pixels, and the frame comes on top.
    hashOption.initFrom(m_downloadHashEdit);
    const QSize hashText(m_downloadHashEdit->fontMetrics().horizontalAdvance(QString(kHashDigits, QLatin1Char('0'))) + 8,
                         m_downloadHashEdit->fontMetrics().height());
    m_downloadHashEdit->setMinimumWidth(
        style()->sizeFromContents(QStyle::CT_LineEdit, &hashOption, hashText, m_downloadHashEdit).width());
    m_checkHashButton = button(QStringLiteral("checkHashButton"), QStringLiteral(":/ressources/Plausibility_16x16.png"),
                               m_guidancePage);
    m_showSetupfileButton =
        button(QStringLiteral("showSetupfileButton"), QStringLiteral(":/ressources/Open_16x16.png"), m_guidancePage);
    guidanceGrid->addWidget(m_guidanceTextEdit, 0, 0, 1, 3);
    guidanceGrid->addWidget(m_downloadHashLabel, 1, 0);
    guidanceGrid->addWidget(m_downloadHashEdit, 1, 1, 1, 2);
    auto *guidanceButtons = new QHBoxLayout;
    guidanceButtons->addStretch(1);
    guidanceButtons->addWidget(m_checkHashButton);
    guidanceButtons->addWidget(m_showSetupfileButton);
    guidanceGrid->addLayout(guidanceButtons, 2, 0, 1, 3);
    guidanceGrid->setColumnStretch(1, 1);
    guidanceGrid->setRowStretch(3, 1);
    m_stateWidget->addWidget(m_guidancePage);
    // With a vertical Maximum policy the stack does not grow beyond its size hint, so spare height
    // goes to the release notes or the empty room below.
    m_stateWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // The pages take the height of the one shown, not of the tallest.
    connect(m_stateWidget, &QStackedWidget::currentChanged, this, &WebUpdaterDialog::fitCurrentPage);
    // The first page became current when it was added, before the connection above existed, so its
    // sizes have to be set by hand once.
    fitCurrentPage();

    m_downloadHelpWidget = new HelpWidget(downloadFrame);
    m_downloadHelpWidget->setObjectName(QStringLiteral("downloadHelpWidget"));
    m_downloadHelpWidget->setMinimumHeight(120);
    // Shown while there are release notes to show.
    m_downloadHelpWidget->hide();
    // The order of these four items must match DownloadItem, because setNotesShown() addresses the
    // notes and the room below them by index. The notes start hidden, so the room below takes the
    // stretch at first.
    downloadLayout->addWidget(m_stateWidget);
    // Below the pages, so that a wrapped text gets the height it needs.
    downloadLayout->addWidget(m_downloadStatusLabel);
    downloadLayout->addWidget(m_downloadHelpWidget);
    downloadLayout->addStretch();
    downloadLayout->setStretch(RestItem, 1);
    layout->addWidget(downloadFrame, 1);

    auto *bottomRow = new QHBoxLayout;
    m_closeButton = button(QStringLiteral("closeButton"), QString(), this);
    bottomRow->addStretch(1);
    bottomRow->addWidget(m_closeButton);
    bottomRow->addStretch(1);
    layout->addLayout(bottomRow);
}

// Called by the constructor and again after each language change. Besides the fixed texts it
// rebuilds those that depend on the state, from m_search, m_showsResult and the service, without
// switching pages or starting anything. A text set only in a handler would stay in the old
// language.
void WebUpdaterDialog::retranslate()
{
    setWindowTitle(tr("Nach Aktualisierungen suchen", "Window title"));
    m_currentNameLabel->setText(tr("Diese Version", "Label"));
    m_searchUpdateAtStartCheckBox->setText(tr("Beim Start des KVN nach Aktualisierungen suchen", "Checkbox"));
    m_updateButton->setText(tr("Erneut suchen", "Button"));
    m_proxyButton->setText(tr("Proxy-Einstellungen…", "Button"));
    m_downloadNameLabel->setText(tr("Verfügbare Version", "Label"));
    m_downloadFileLabel->setText(tr("Setup-Datei", "Label"));
    m_downloadSizeLabel->setText(tr("Größe", "Label"));
    m_checkHashButton->setText(tr("Hash-Code prüfen", "Button"));
    m_showSetupfileButton->setText(tr("Verzeichnis öffnen", "Button"));
    m_closeButton->setText(tr("Schließen", "Button"));
    if (!m_searchUpdateAtStartCheckBox->isEnabled())
        m_searchUpdateAtStartCheckBox->setToolTip(
            tr("Version unterstützt keine Suche nach Aktualisierung beim Start", "Tooltip"));

    switch (m_search) {
    case Search::Running:
        m_searchLabel->setText(tr("Suche nach Aktualisierung läuft", "Label"));
        break;
    case Search::Failed:
        m_searchLabel->setText(tr("Suche nach Aktualisierung fehlgeschlagen, prüfen Sie die Proxy-Einstellungen und "
                                  "die Internetverbindung.",
                                  "Label"));
        break;
    case Search::Found:
        m_downloadSizeEdit->setText(sizeText(m_updater->latestInformation()->targetSize()));
        showCompare();
        break;
    }
    setDownloadButtonRunning(m_updater->isSetupDownloadRunning());
    showSearchTime();
    // The message is made anew from the service's result rather than translated from the shown
    // text; m_showsResult tells whether there is one to show at all.
    m_downloadStatusLabel->setText(m_showsResult ? failureText() : QString());
    m_downloadStatusLabel->setVisible(!m_downloadStatusLabel->text().isEmpty());
    // Only the guidance page belongs to a saved file, so only then are its path and algorithm put
    // into the texts. The hash digits do not depend on the language and stay as they are.
    if (m_stateWidget->currentWidget() == m_guidancePage) {
        const WebUpdateInformation *setup = m_updater->setupInformation();
        m_guidanceTextEdit->setPlainText(
            tr("Die Setup-Datei wurde als %1 gespeichert.", "Label").arg(m_updater->setupTargetPath()));
        m_downloadHashLabel->setText(tr("Hash-Code (%1)", "Label").arg(setup->hashAlgorithmName()));
    } else {
        m_downloadHashLabel->setText(tr("Hash-Code", "Label"));
    }
}

// Tells a resize by the user from the dialog's own. After fitting to 800 x 600, an event from the
// window system with that size merely confirms it, while 900 x 600 sets m_userSized and
// fitToContent() leaves the size alone from then on. Before the first fit m_fittedSize is invalid
// and nothing is recorded.
void WebUpdaterDialog::resizeEvent(QResizeEvent *event)
{
    // Resizes from the window system other than the one asked for are the user's.
    if (event->spontaneous() && m_fittedSize.isValid() && event->size() != m_fittedSize)
        m_userSized = true;
    QDialog::resizeEvent(event);
}

void WebUpdaterDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// Returns without waiting; the outcome arrives through the service's started and finished signals.
// When refreshLatest() refuses while a search is already running, that is no failure, as the
// running search will report its own end.
void WebUpdaterDialog::search()
{
    // A search that cannot even start ends at once as failed.
    if (!m_updater->refreshLatest(false) && !m_updater->isRefreshLatestRunning())
        showSearchFailed();
}

void WebUpdaterDialog::onRefreshLatestStarted()
{
    // Searching again keeps the height of the result shown so far: the notes below do not
    // jump up and back.
    if (m_search == Search::Found && isVisible())
        m_stateWidget->setMinimumHeight(m_stateWidget->height());
    // Changed only after the check above, which needs the previous state. The constructor calls
    // this handler before the queued search starts, so it can run twice for one search; the second
    // time the state is already Running and the height is not pinned again.
    m_search = Search::Running;
    m_showsResult = false;
    m_downloadStatusLabel->hide();
    // The notes are emptied but the widget is not hidden, so its room is kept until the result
    // decides through setNotesShown().
    m_downloadHelpWidget->showHtml(QString());
    m_searchLabel->setText(tr("Suche nach Aktualisierung läuft", "Label"));
    m_searchProgressBar->show();
    m_stateWidget->setCurrentWidget(m_searchPage);
    // Both ways a search can end, onRefreshLatestFinished() and showSearchFailed(), enable the
    // button again.
    m_updateButton->setEnabled(false);
    showSearchTime();
}

// Callers set m_search first: while a search runs, lastSearchTime() still belongs to the one
// before and must not be shown as the current one. The time follows the system's locale, not the
// language of the window.
void WebUpdaterDialog::showSearchTime()
{
    const QDateTime time = m_updater->lastSearchTime();
    if (m_search == Search::Running)
        m_searchTimeLabel->setText(tr("Suche läuft…", "Label"));
    else if (time.isValid())
        m_searchTimeLabel->setText(
            tr("Letzte Suche: %1", "Label").arg(searchTimeText(time, QDateTime::currentDateTime(), QLocale::system())));
    else
        m_searchTimeLabel->clear();
}

void WebUpdaterDialog::fitCurrentPage()
{
    for (int i = 0; i < m_stateWidget->count(); ++i) {
        QWidget *page = m_stateWidget->widget(i);
        const bool current = page == m_stateWidget->currentWidget();
        // Vertically, an ignored page adds nothing to the height of the stack. The horizontal
        // policy stays the same for all pages, so their widths still count and switching pages
        // does not change the width the dialog needs.
        page->setSizePolicy(QSizePolicy::Preferred, current ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    }
    m_stateWidget->updateGeometry();
}

// Works out the height the notes need at a given dialog width, before the dialog has that width.
// The text is laid out in a copy, because setting the width on the shown document would reflow
// what the user sees. With margins of 9 and a frame of 1, a width of 800 leaves 780 for the text.
int WebUpdaterDialog::notesHeight(int dialogWidth) const
{
    const HelpBrowser *browser = m_downloadHelpWidget->browser();
    const QMargins margins = layout()->contentsMargins();
    const int frame = 2 * browser->frameWidth();
    const std::unique_ptr<QTextDocument> document(browser->document()->clone());
    document->setTextWidth(dialogWidth - margins.left() - margins.right() - frame);
    const int content = qCeil(document->size().height()) + frame;
    const int most = fontMetrics().lineSpacing() * kMostNotesLines;
    // Short notes still get the widget's minimum of 120 pixels, and long ones scroll: with a line
    // spacing of 16 the limit is 28 * 16 = 448, so 60 becomes 120 and 900 becomes 448.
    return qBound(m_downloadHelpWidget->minimumHeight(), content, most);
}

void WebUpdaterDialog::fitToContent()
{
    // A dialog the user has sized keeps that size.
    if (m_userSized)
        return;
    // Brings the layout up to date with widgets just shown or hidden, so that the size hints read
    // below are not those of the previous state.
    layout()->activate();
    const QScreen *shownOn = parentWidget() ? parentWidget()->window()->screen() : screen();
    const QRect available = shownOn ? shownOn->availableGeometry() : QRect(0, 0, 1280, 800);
    // The preferred width gives way to a larger minimum, and both to nine tenths of the screen.
    // With an average character of 7 pixels, a minimum of 560 and a screen 1920 wide, this is
    // max(560, 700) = 700, below the limit of 1728.
    const int width = qMin(qMax(minimumSizeHint().width(), fontMetrics().averageCharWidth() * kPreferredWidthInCharacters),
                           available.width() * 9 / 10);
    // The wrapped labels get taller as the dialog gets narrower, so the height is asked for at the
    // chosen width. The notes' own size hint is then replaced by what their text needs. The test
    // uses isHidden() because isVisible() is false for every child until the dialog itself is
    // shown.
    int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : sizeHint().height();
    if (!m_downloadHelpWidget->isHidden())
        height += notesHeight(width) - m_downloadHelpWidget->sizeHint().height();
    // Never taller than the screen, nor than the window it belongs to where that has room.
    int tallest = available.height() * 9 / 10;
    if (parentWidget())
        tallest = qMin(tallest, parentWidget()->window()->height());
    // The minimum is applied last and wins over both limits, so the controls are not squeezed in a
    // small parent window. With 1040 pixels of screen height and a parent 700 high, the limit is
    // min(936, 700) = 700.
    height = qMax(qMin(height, tallest), minimumSizeHint().height());
    resize(width, height);
    // Reads the size back instead of storing width and height, since the widget's size limits may
    // have adjusted it; resizeEvent() compares against this value.
    m_fittedSize = size();
}

// Reached from a finished search without a valid result and from search() when none could start.
// Everything that describes an available version is hidden, and the height pinned by
// onRefreshLatestStarted() is released before the dialog is fitted again.
void WebUpdaterDialog::showSearchFailed()
{
    m_search = Search::Failed;
    m_showsResult = false;
    m_downloadStatusLabel->hide();
    m_stateWidget->setMinimumHeight(0);
    m_stateWidget->setCurrentWidget(m_searchPage);
    m_updateButton->setEnabled(true);
    showSearchTime();
    m_searchLabel->setText(tr("Suche nach Aktualisierung fehlgeschlagen, prüfen Sie die Proxy-Einstellungen und die "
                              "Internetverbindung.",
                              "Label"));
    m_searchProgressBar->hide();
    m_compareIconLabel->setPixmap(badge("Empty"));
    m_compareTextLabel->clear();
    m_compareFrame->hide();
    setNotesShown(false);
    fitToContent();
}

// The signal only says that the search has ended; whether it found anything is decided by the
// validity of the information. The notes and the comparison are filled in before fitToContent(),
// which measures them.
void WebUpdaterDialog::onRefreshLatestFinished()
{
    const WebUpdateInformation *latest = m_updater->latestInformation();
    if (!latest->isValid()) {
        showSearchFailed();
        return;
    }
    m_search = Search::Found;
    m_showsResult = false;
    m_downloadStatusLabel->clear();
    m_downloadStatusLabel->hide();
    m_stateWidget->setMinimumHeight(0);
    m_stateWidget->setCurrentWidget(m_downloadPage);
    m_updateButton->setEnabled(true);
    showSearchTime();
    m_downloadNameEdit->setText(latest->version());
    m_downloadSizeEdit->setText(sizeText(latest->targetSize()));
    m_downloadFileEdit->setText(latest->targetName());
    // A search can finish while a download is running, and the bar then keeps its progress.
    if (!m_updater->isSetupDownloadRunning())
        m_downloadProgressBar->setValue(0);
    showReleaseNotes();
    showCompare();
    fitToContent();
}

// An empty file name means that there are no notes under that number. The collection is opened
// before the topic is requested, because the widget reads from m_notesHelp. Without any notes the
// browser is emptied too, so an earlier version's text does not remain.
void WebUpdaterDialog::showReleaseNotes()
{
    const WebUpdateInformation *latest = m_updater->latestInformation();
    QList<quint32> available;
    for (quint32 number : {1u, 2u, 3u}) {
        if (!latest->releaseNotesFile(number).isEmpty())
            available.append(number);
    }
    const QString language = openSettings().value(QStringLiteral("language")).toString();
    const quint32 number = releaseNotesLanguage(language, available);
    if (number == 0) {
        m_downloadHelpWidget->showHtml(QString());
        setNotesShown(false);
        return;
    }
    m_notesHelp->openCollection(latest->releaseNotesFile(number));
    m_downloadHelpWidget->showId(QStringLiteral("ReleaseNotes"));
    setNotesShown(true);
}

// Exactly one of the two items holds the stretch, so the spare height goes either to the notes or
// to the empty room below the pages. The cast relies on build() giving the parent frame a box
// layout.
void WebUpdaterDialog::setNotesShown(bool shown)
{
    m_downloadHelpWidget->setVisible(shown);
    // The notes take the room below the pages; without them it stays empty below.
    auto *box = static_cast<QBoxLayout *>(m_downloadHelpWidget->parentWidget()->layout());
    box->setStretch(NotesItem, shown ? 1 : 0);
    box->setStretch(RestItem, shown ? 0 : 1);
}

// Derives everything from the service, so retranslate() can call it again at any time.
// canCompare() is asked first, as isNewer() says nothing useful about versions that cannot be
// compared. An available version that is equal to or older than the running one ends in the last
// branch.
void WebUpdaterDialog::showCompare()
{
    m_compareFrame->show();
    VersionCompare compare;
    compare.setCurrentVersion(m_updater->currentVersion());
    compare.setAvailableVersion(m_updater->latestInformation()->version());
    if (!compare.canCompare()) {
        m_compareIconLabel->setPixmap(badge("Info"));
        m_compareTextLabel->setText(tr("Diese Version kann nicht verglichen werden.", "Label"));
    } else if (compare.isNewer()) {
        m_compareIconLabel->setPixmap(badge("New"));
        m_compareTextLabel->setText(tr("Die verfügbare Version des KVN ist aktueller.", "Label"));
    } else {
        m_compareIconLabel->setPixmap(badge("Apply"));
        m_compareTextLabel->setText(tr("Sie verwenden die aktuellste Version des KVN.", "Label"));
    }
}

// One button both starts and cancels. Cancelling changes nothing in the dialog here; the button
// text and the bar follow in onSetupDownloadCanceled() when the service reports it.
void WebUpdaterDialog::onStartDownloadClicked()
{
    if (m_updater->isSetupDownloadRunning()) {
        m_updater->cancelSetupDownload();
        return;
    }
    const WebUpdateInformation *latest = m_updater->latestInformation();
    if (!latest->isValid())
        return;
    const QString name = plainSetupName(latest->targetName());
    // The suffix sets both the filter and the ending added to a name typed without one:
    // "Setup.exe" gives "*.exe" and "exe". A name without a suffix gives "*", so that the filter
    // does not hide files.
    const QString suffix = QFileInfo(name).suffix();
    UserPrompt::FileRequest request;
    request.title = tr("Setup-Datei speichern", "Window title");
    // A download folder that does not exist (yet) gives way to the home folder.
    const QString folder =
        existingFolder(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation), QString());
    request.folder = folder + QLatin1Char('/') + name;
    request.filter = tr("Setup-Datei (%1)", "File dialog filter")
                         .arg(suffix.isEmpty() ? QStringLiteral("*") : QStringLiteral("*.") + suffix);
    request.defaultSuffix = suffix;
    const QString path = UserPrompt::instance().saveFile(request);
    if (path.isEmpty())
        return;
    // A refused start is reported right here instead of through onSetupDownloadDone(). Setting
    // m_showsResult lets retranslate() keep a message on screen after a language change.
    if (!m_updater->startSetupDownload(path)) {
        m_showsResult = true;
        m_downloadStatusLabel->setText(
            tr("Der Download konnte nicht gestartet werden. Die Setup-Datei wurde nicht gespeichert.", "Label"));
        m_downloadStatusLabel->show();
    }
}

void WebUpdaterDialog::setDownloadButtonRunning(bool running)
{
    m_downloadButton->setText(running ? tr("Download abbrechen", "Button") : tr("Setup-Datei herunterladen…", "Button"));
}

void WebUpdaterDialog::onSetupDownloadStarted()
{
    m_showsResult = false;
    m_downloadStatusLabel->clear();
    m_downloadStatusLabel->hide();
    setDownloadButtonRunning(true);
}

// Cancelling is the user's own doing, so no failure message is shown.
void WebUpdaterDialog::onSetupDownloadCanceled()
{
    setDownloadButtonRunning(false);
    m_downloadProgressBar->setValue(0);
}

// Builds the message from the service's current result on each call, which lets retranslate()
// produce it in the new language. The switch names every result and has no default, so a compiler
// can warn when a new one is added without a text.
QString WebUpdaterDialog::failureText() const
{
    const QString path = m_updater->setupTargetPath();
    switch (m_updater->setupResult()) {
    case WebUpdater::SetupResult::DownloadFailed:
        return tr("Die Setup-Datei konnte nicht heruntergeladen werden und wurde nicht gespeichert. Prüfen Sie die "
                  "Proxy-Einstellungen und die Internetverbindung.",
                  "Label");
    case WebUpdater::SetupResult::PackageInvalid:
        return tr("Das heruntergeladene Paket ist beschädigt. Die Setup-Datei wurde nicht gespeichert.", "Label");
    case WebUpdater::SetupResult::HashMismatch:
        return tr("Die entpackte Setup-Datei stimmt nicht mit ihrem Hash-Code überein und wurde nicht gespeichert.",
                  "Label");
    case WebUpdater::SetupResult::WriteFailed:
        return tr("Die Setup-Datei konnte nicht als %1 gespeichert werden.", "Label").arg(path);
    case WebUpdater::SetupResult::NotAnnounced:
        return notAnnouncedText();
    case WebUpdater::SetupResult::None:
    case WebUpdater::SetupResult::Saved:
        break;
    }
    // Reached with None or Saved, where no failed download explains the message: the download did
    // not start, and the text is the one onStartDownloadClicked() shows.
    return tr("Der Download konnte nicht gestartet werden. Die Setup-Datei wurde nicht gespeichert.", "Label");
}

QString WebUpdaterDialog::notAnnouncedText() const
{
    const WebUpdater::SetupDescription &announced = m_updater->setupAnnouncement();
    const WebUpdater::SetupDescription &carried = m_updater->refusedPackage();
    const WebUpdater::Differences differences = m_updater->setupDifferences();
    // Texts from the server are shown shortened, so that a hostile one cannot fill the window.
    auto shown = [](const QString &text) { return elideToLength(text.simplified(), kMaxShownTextLength); };
    // Sizes are given in bytes, because a small difference would vanish in megabytes with two
    // decimals: 5242880 and 5243000 would both read 5.00.
    auto bytes = [](quint32 size) {
        return valueWithUnit(fixedNumber(double(size), 0), QCoreApplication::translate("Unit", "Byte", "Unit"));
    };
    // The differences are bit flags, so several phrases can come together: Version and Hash make 1
    // + 8 = 9 and give two phrases joined by a comma. The two-argument form of arg() fills both
    // places in one pass, so a "%2" inside a server text is not taken for a placeholder.
    QStringList parts;
    if (differences & WebUpdater::Difference::Version)
        parts << tr("Version „%1“ statt „%2“", "Label").arg(shown(carried.version), shown(announced.version));
    if (differences & WebUpdater::Difference::TargetName)
        parts << tr("Setup-Datei „%1“ statt „%2“", "Label").arg(shown(carried.targetName), shown(announced.targetName));
    if (differences & WebUpdater::Difference::TargetSize)
        parts << tr("Größe %1 statt %2", "Label").arg(bytes(carried.targetSize), bytes(announced.targetSize));
    if (differences & WebUpdater::Difference::Hash)
        parts << tr("ein anderer Hash-Code", "Label");
    return tr("Das heruntergeladene Paket ist nicht das angekündigte und wurde nicht gespeichert: %1.", "Label")
        .arg(parts.join(QStringLiteral(", ")));
}

// The signal arrives for failed downloads as well, so the result decides which page is shown. The
// constructor also calls this for a download that ended before the dialog was opened.
void WebUpdaterDialog::onSetupDownloadDone(QString targetPath)
{
    setDownloadButtonRunning(false);
    if (m_updater->setupResult() != WebUpdater::SetupResult::Saved) {
        // A failed download never claims to have saved anything; the user may try again.
        m_showsResult = true;
        m_stateWidget->setCurrentWidget(m_downloadPage);
        m_downloadProgressBar->setValue(0);
        m_downloadStatusLabel->setText(failureText());
        m_downloadStatusLabel->show();
        return;
    }
    const WebUpdateInformation *setup = m_updater->setupInformation();
    m_guidanceTextEdit->setPlainText(tr("Die Setup-Datei wurde als %1 gespeichert.", "Label").arg(targetPath));
    m_downloadHashEdit->setText(QString::fromLatin1(setup->hash().toHex()));
    // setText() leaves the cursor at the end, and a field too narrow for the whole hash code would
    // then show its last digits instead of its first.
    m_downloadHashEdit->setCursorPosition(0);
    m_downloadHashLabel->setText(tr("Hash-Code (%1)", "Label").arg(setup->hashAlgorithmName()));
    m_stateWidget->setCurrentWidget(m_guidancePage);
}

void WebUpdaterDialog::onShowSetupfileClicked()
{
    FileManager::showFile(m_updater->setupTargetPath(), this);
}

// Stored at once, without waiting for the dialog to close, in the text form the constructor
// compares with.
void WebUpdaterDialog::onSearchUpdateAtStartToggled(bool value)
{
    openSettings().setValue(kStartSettingKey, value ? QStringLiteral("true") : QStringLiteral("false"));
}

// Goes from the cheap checks to the costly one. verifySetupFile() only answers yes or no, so an
// incomplete download and a missing file are told apart beforehand; otherwise both would be
// reported as a changed file.
void WebUpdaterDialog::onCheckHashClicked()
{
    const QString title = tr("Hash-Code prüfen", "MessageBox title");
    const WebUpdateInformation *setup = m_updater->setupInformation();
    if (!setup->isValid()) {
        UserPrompt::ask(UserPrompt::Icon::Critical, title,
                        tr("Die Setup-Datei wurde nicht vollständig heruntergeladen.", "MessageBox text"));
        return;
    }
    const QString path = m_updater->setupTargetPath();
    if (!QFileInfo(path).isFile()) {
        UserPrompt::ask(UserPrompt::Icon::Critical, title,
                        tr("Die Setup-Datei ist nicht mehr vorhanden.", "MessageBox text"));
        return;
    }
    // Against what the index announced, which the package had to carry as well.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The check runs in this call and blocks the window, hence the wait cursor. Override cursors
    // are stacked, so each one set needs its own restore, done before the message box so that the
    // box has a normal cursor.
    const bool equal = m_updater->verifySetupFile();
    QApplication::restoreOverrideCursor();
    if (equal)
        UserPrompt::ask(UserPrompt::Icon::Information, title,
                        tr("Der Hash-Code stimmt überein, die Setup-Datei kann ausgeführt werden.", "MessageBox text"));
    else
        UserPrompt::ask(UserPrompt::Icon::Critical, title,
                        tr("Die Setup-Datei wurde verändert und sollte auf keinen Fall ausgeführt werden!",
                           "MessageBox text"));
}
