// The about box: its texts, the names of this system, its layout, the link and the help
// menu entry that opens it.
#include "app/menubarui.h"
#include "help/helpabout.h"
#include "help/helpaboutui.h"
#include "platform/systemidentity.h"
#include "project/menubarhandler.h"

#include <QAction>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <pwd.h>
#include <unistd.h>

namespace {

// Stands in for the web browser. QDesktopServices calls the slot by its name "open", so renaming
// it breaks the registration without a compile error.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Addresses in order of arrival with duplicates kept, so comparing the list with a single
    // entry also shows that the link was opened once.
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data is not a test:
// it fills the table for its namesake, which then runs once per row.
class TestHelpAbout : public QObject
{
    Q_OBJECT
private slots:
    void texts();
    void namesAreEscapedAndShownInFull_data();
    void namesAreEscapedAndShownInFull();
    void namesOfThisSystem();
    void labelsAreTranslated_data();
    void labelsAreTranslated();
    void dialogLayout_data();
    void dialogLayout();
    void linkOpensTheWebSiteOutside();
    void menuEntryOpensTheDialog();
};

// Both names are passed in, so the expected strings do not depend on the machine. No translator is
// installed here, hence the German source texts.
void TestHelpAbout::texts()
{
    const helpabout texts(QStringLiteral("anna"), QStringLiteral("ws-07"));
    QCOMPARE(texts.windowTitle(), QStringLiteral("Info"));
    QCOMPARE(texts.heading(), QStringLiteral("<H2>Kelvane</H2>"));
    // The escape is a no-break space that keeps number and unit on one line; an ordinary space
    // would fail the comparison.
    QCOMPARE(texts.version(), QStringLiteral("V 1.1 (8.0.0.182) 64\u00A0Bit"));
    // Compares the end of the line alone, so the words before the year stay free to change. A new
    // year in the class needs a new one here.
    QVERIFY(texts.yearLine().endsWith(QStringLiteral(" 2026")));
    QCOMPARE(texts.userAndComputer(), QStringLiteral("Benutzername: anna<br>Rechnername: ws-07"));
    QCOMPARE(texts.link(), QStringLiteral("<a href='https://www.norvik-antriebstechnik.example/'>"
                                          "Norvik Antriebstechnik GmbH</a>"));
    QCOMPARE(texts.logo(), QStringLiteral(":/ressources/AboutLogo.png"));
    // A correct path does not prove that the image is linked in as a resource. Loading it does,
    // and it also shows that the format can be decoded.
    QVERIFY(!QPixmap(texts.logo()).isNull());
    QVERIFY(texts.description().isEmpty());
}

void TestHelpAbout::namesAreEscapedAndShownInFull_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("computer");
    QTest::addColumn<QString>("expected");
    // Escaping replaces <, >, & and the double quote but leaves the apostrophe: a"b'c becomes
    // a&quot;b'c. The <br> between the two names is the class's own markup and stays a tag.
    QTest::newRow("markup") << QStringLiteral("<b>x&y</b>") << QStringLiteral("a\"b'c")
                            << QStringLiteral("Benutzername: &lt;b&gt;x&amp;y&lt;/b&gt;<br>Rechnername: a&quot;b'c");
    const QString longUser = QStringLiteral("maximilian.mustermann-schulze");
    const QString longHost = QStringLiteral("engineering-workstation-0042.plant.example");
    // The names have 29 and 42 characters and must come through uncut. The two-argument arg()
    // fills both places in one pass, so a percent sign inside a name would not be taken for a
    // place marker.
    QTest::newRow("longer than 15 characters")
        << longUser << longHost << QStringLiteral("Benutzername: %1<br>Rechnername: %2").arg(longUser, longHost);
    QTest::newRow("not ASCII") << QStringLiteral("jürgen.weiß") << QStringLiteral("büro")
                               << QStringLiteral("Benutzername: jürgen.weiß<br>Rechnername: büro");
    // Null names leave both labels standing with nothing after the colon and the space; no
    // substitute text appears.
    QTest::newRow("unknown") << QString() << QString() << QStringLiteral("Benutzername: <br>Rechnername: ");
}

void TestHelpAbout::namesAreEscapedAndShownInFull()
{
    QFETCH(QString, user);
    QFETCH(QString, computer);
    QFETCH(QString, expected);
    const helpabout texts(user, computer);
    QCOMPARE(texts.userAndComputer(), expected);
    helpaboutUI dialog(nullptr, texts);
    // The label has to be set to rich text explicitly. Shown as plain text, the escaped names
    // would appear with their &lt; and &amp; and the <br> would not break the line.
    QCOMPARE(dialog.userLabel()->textFormat(), Qt::RichText);
    QCOMPARE(dialog.userLabel()->text(), expected);
}

void TestHelpAbout::namesOfThisSystem()
{
    // The expected name is the one the password database holds for the effective user ID, not the
    // value of an environment variable such as USER.
    const struct passwd *entry = ::getpwuid(::geteuid());
    QVERIFY(entry);
    QCOMPARE(SystemIdentity::userName(), QString::fromLocal8Bit(entry->pw_name));
    // gethostname() need not terminate a name it cuts off. Passing one byte less than the zeroed
    // buffer holds keeps the last byte as terminator, which leaves room for 255 characters.
    char host[256] = {};
    QCOMPARE(::gethostname(host, sizeof host - 1), 0);
    QCOMPARE(SystemIdentity::computerName(), QString::fromLocal8Bit(host));
    // Without arguments the class asks the system for both names. They go into rich text, so they
    // are looked for in their escaped form.
    const helpabout texts;
    QVERIFY(texts.userAndComputer().contains(SystemIdentity::userName().toHtmlEscaped()));
    QVERIFY(texts.userAndComputer().endsWith(SystemIdentity::computerName().toHtmlEscaped()));
}

void TestHelpAbout::labelsAreTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("names");
    QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("About")
                        << QStringLiteral("User name: anna<br>Computer name: ws-07");
    // French sets a no-break space before the colon, and the apostrophes in the labels stay
    // unescaped.
    QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("À propos")
                        << QStringLiteral("Nom d'utilisateur\u00A0: anna<br>Nom de l'ordinateur\u00A0: ws-07");
}

void TestHelpAbout::labelsAreTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, names);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/Translation/kelvane_%1.qm").arg(language)));
    // Installed before the texts object exists, so the test holds whether the class translates in
    // its constructor or in its getters.
    QCoreApplication::installTranslator(&translator);
    const helpabout texts(QStringLiteral("anna"), QStringLiteral("ws-07"));
    QCOMPARE(texts.windowTitle(), title);
    QCOMPARE(texts.userAndComputer(), names);
    // The version line has to read the same in every language.
    QCOMPARE(texts.version(), QStringLiteral("V 1.1 (8.0.0.182) 64\u00A0Bit"));
    // A failing check returns before this line. The translator's destructor then uninstalls it, so
    // later tests still get the source texts.
    QCoreApplication::removeTranslator(&translator);
}

void TestHelpAbout::dialogLayout_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("computer");
    QTest::newRow("short names") << QStringLiteral("anna") << QStringLiteral("ws-07");
    // Names this long push the width of the text column, which is where cut-off text or a logo
    // overlapping the names would show.
    QTest::newRow("long names") << QStringLiteral("maximilian.mustermann-schulze")
                                << QStringLiteral("engineering-workstation-0042.plant.example");
}

void TestHelpAbout::dialogLayout()
{
    QFETCH(QString, user);
    QFETCH(QString, computer);
    // Declared before the dialog and therefore destroyed after it. In the reverse order the parent
    // would delete its child, which lives on the stack.
    QWidget parent;
    const helpabout texts(user, computer);
    helpaboutUI dialog(&parent, texts);
    QCOMPARE(dialog.parentWidget(), &parent);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Info"));
    // The help system looks pages up by this identifier; tst_helpcontent.cpp demands a page for it
    // in each language.
    QCOMPARE(dialog.property("HelpId").toString(), QStringLiteral("AboutBox"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog.headingLabel()->text(), texts.heading());
    QCOMPARE(dialog.versionLabel()->text(), texts.version());
    QCOMPARE(dialog.yearLabel()->text(), texts.yearLine());
    QVERIFY(!dialog.logoLabel()->pixmap().isNull());
    QCOMPARE(dialog.descriptionLabel()->frameShape(), QFrame::StyledPanel);
    QCOMPARE(dialog.descriptionLabel()->frameShadow(), QFrame::Sunken);
    QCOMPARE(dialog.descriptionLabel()->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    QCOMPARE(dialog.buttons()->standardButtons(), QDialogButtonBox::Close);
    dialog.show();
    // The layout settles the final sizes when the window is shown, so the geometry is measured
    // after this wait and not before.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // As large as its content and no larger: no empty frame for the empty description,
    // the buttons right below the names and the logo, the names whole.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(dialog.descriptionLabel()->isHidden());
    // Names and logo sit side by side and either can reach further down. With bottoms at 150 and
    // 170 the content ends at 170, and the buttons may start at 194 at the latest.
    const int contentBottom =
        std::max(dialog.userLabel()->geometry().bottom(), dialog.logoLabel()->geometry().bottom());
    QVERIFY2(dialog.buttons()->y() - contentBottom <= 24, qPrintable(QString::number(dialog.buttons()->y() - contentBottom)));
    QVERIFY(dialog.height() < 300);
    // A label smaller than its size hint would cut the names off.
    QVERIFY(dialog.userLabel()->width() >= dialog.userLabel()->sizeHint().width());
    QVERIFY(dialog.userLabel()->height() >= dialog.userLabel()->sizeHint().height());
    // right() is the last pixel inside the logo. In a dialog 400 wide it may be 382 at most, which
    // leaves the 17 pixels from 383 to 399 free as a margin.
    QVERIFY(dialog.logoLabel()->geometry().right() <= dialog.width() - 18);
    QVERIFY(dialog.logoLabel()->x() > dialog.userLabel()->geometry().right());
    dialog.buttons()->button(QDialogButtonBox::Close)->click();
    // Rejected is 0, which is also the result of a dialog that has not been closed yet, so the
    // visibility check below is needed as well.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
}

void TestHelpAbout::linkOpensTheWebSiteOutside()
{
    UrlCatcher catcher;
    // From here on https addresses go to the catcher instead of a real browser. This must be in
    // place before the click.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    const helpabout texts(QStringLiteral("anna"), QStringLiteral("ws-07"));
    helpaboutUI dialog(nullptr, texts);
    QLabel *link = dialog.linkLabel();
    QCOMPARE(link->textFormat(), Qt::RichText);
    // With this set the label itself passes a clicked link to QDesktopServices, which is how it
    // reaches the catcher; no linkActivated handler is involved.
    QVERIFY(link->openExternalLinks());
    QVERIFY(link->textInteractionFlags() & Qt::LinksAccessibleByMouse);
    QVERIFY(link->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
    QVERIFY(link->textInteractionFlags() & Qt::TextSelectableByMouse);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Click the middle of the link text.
    const QFontMetrics metrics(link->font());
    // Half the width of the first word: if that word takes 50 pixels, the click lands at x = 25.
    // This counts on the text starting at the left edge and works even where the label is wider
    // than its text.
    const QPoint at(metrics.horizontalAdvance(QStringLiteral("Norvik")) / 2, link->height() / 2);
    QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, at);
    QTRY_COMPARE(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("https://www.norvik-antriebstechnik.example/"))});
    // Following the link must leave the dialog open.
    QVERIFY(dialog.isVisible());
    // The registration holds for the whole process, so it is withdrawn before the local catcher
    // goes out of scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void TestHelpAbout::menuEntryOpensTheDialog()
{
    QMainWindow window;
    MenuBarHandler handler(4);
    MenuBarUI menu(&window, &handler);
    // The entry is found by its position, and separators count as actions too. Inserting anything
    // above it moves the index.
    QAction *info = menu.helpMenu()->actions().at(2);
    QCOMPARE(info->text(), QStringLiteral("&Info"));
    QString seenTitle;
    QWidget *seenParent = nullptr;
    // trigger() blocks in the dialog's own event loop, so the inspection is queued beforehand and
    // runs inside that loop. If another widget is modal, the cast gives null, the title stays
    // empty and the comparison below fails.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<helpaboutUI *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seenTitle = dialog->windowTitle();
        seenParent = dialog->parentWidget();
        // Ends the modal loop. Without it trigger() would not return and the test would hang.
        dialog->reject();
    });
    info->trigger();  // modal: returns once the dialog is closed
    QCOMPARE(seenTitle, QStringLiteral("Info"));
    QCOMPARE(seenParent, &window);
    QVERIFY(window.findChildren<helpaboutUI *>().isEmpty());  // destroyed afterwards
}

QTEST_MAIN(TestHelpAbout)
#include "tst_helpabout.moc"
