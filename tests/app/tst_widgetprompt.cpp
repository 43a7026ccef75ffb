/*
 * Opens the real dialogs behind WidgetPrompt and checks what they show and what they return. A
 * modal call blocks in its own event loop, so each test starts a repeating timer first; its ticks
 * find the dialog through QApplication::activeModalWidget(), read it and close it. The save test
 * shares DialogDriver for this, while the other two use a timer of their own because they read
 * other parts of the dialog. The values read are compared once the blocking call has returned.
 */
#include "app/widgetprompt.h"
#include "loadmatrix/loadmatrixjson.h"
#include "projectview/lmdescriptionui.h"
#include "projectview/vantorinformation.h"
#include "testfixtures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

// Answers the modal dialogs that come up while `run` runs: the file dialog gets `typed` as
// its file name and is accepted, a message box is recorded and answered with Yes.
struct DialogDriver
{
    // Must be set before run(); the timer callback puts it into the name field.
    QString typed;
    QString proposedName;  // what the file dialog's name field showed first
    QString proposedFolder;
    QStringList boxTexts;

    // The callback can fire only while `run` spins an event loop. The timer is local, so it stops
    // when `run` returns. It keeps repeating because one call can bring up two dialogs in turn:
    // the file dialog, then the question about replacing.
    void run(const std::function<void()> &run)
    {
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                boxTexts.append(box->text());
                // button() gives null when the box has no such button, so this driver suits only
                // boxes that offer Yes.
                box->button(QMessageBox::Yes)->click();
            } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                // The dialog can still be the active modal widget on later ticks, until the queued
                // accept closes it. Without the mark, such a tick would read `typed` back as the
                // proposed name and accept a second time.
                if (!dialog->isVisible() || dialog->property("answered").toBool())
                    return;
                dialog->setProperty("answered", true);
                // This is the object name inside Qt's own widget dialog. If the field isn't found,
                // proposedName stays empty and nothing is typed.
                auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                proposedName = name ? name->text() : QString();
                proposedFolder = dialog->directory().absolutePath();
                if (name)
                    name->setText(typed);
                // Queued: the replace question runs its own loop, in which this timer must fire.
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            }
        });
        timer.start();
        run();
    }
};

// Opening for writing creates the file, or empties one that is there; the destructor closes it.
bool touch(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly);
}

} // namespace

// The real dialogs behind the prompt seam.
class TestWidgetPrompt : public QObject
{
    Q_OBJECT
private slots:
    void saveDialogAddsTheSuffix_data();
    void saveDialogAddsTheSuffix();
    void messageButtonsTakeTheirTexts();
    void titleDialogOfAFileWithMegabyteTexts();
};

void TestWidgetPrompt::saveDialogAddsTheSuffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("existing");  // a file that is there before
    QTest::addColumn<QString>("chosen");
    QTest::newRow("name without extension") << "axis" << "kvn" << "" << "axis.kvn";
    QTest::newRow("name with extension") << "axis.kvn" << "kvn" << "" << "axis.kvn";
    // The default suffix is added only to a name that has none, so "axis.P01" does not become
    // "axis.P01.json".
    QTest::newRow("another extension stays") << "axis.P01" << "json" << "" << "axis.P01";
    QTest::newRow("no suffix asked for") << "axis" << "" << "" << "axis";
    // The question before replacing a file is about the name with its suffix.
    QTest::newRow("replacing the completed name") << "axis" << "kvn" << "axis.kvn" << "axis.kvn";
}

void TestWidgetPrompt::saveDialogAddsTheSuffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, suffix);
    QFETCH(QString, existing);
    QFETCH(QString, chosen);
    QTemporaryDir dir;
    if (!existing.isEmpty())
        QVERIFY(touch(dir.filePath(existing)));

    WidgetPrompt prompt;
    UserPrompt::FileRequest request;
    request.title = QStringLiteral("Projekt speichern");
    // A whole path, although the field is called folder: the checks below expect its last part as
    // the proposed name and the rest as the folder shown. No such file is created.
    request.folder = dir.filePath(QStringLiteral("proposal.kvn"));
    request.filter = QStringLiteral("Kelvane-Projekt (*.kvn);;Alle Dateien (*)");
    request.defaultSuffix = suffix;
    DialogDriver driver;
    driver.typed = typed;
    QString file;
    driver.run([&] { file = prompt.saveFile(request); });
    QCOMPARE(file, dir.filePath(chosen));
    QCOMPARE(driver.proposedName, QString("proposal.kvn"));
    // Compared as QDir, since two different path strings can mean the same folder, for instance
    // through a symbolic link.
    QCOMPARE(QDir(driver.proposedFolder), QDir(dir.path()));
    // In the last row "axis" is typed and "axis.kvn" exists: one question must come up, and it
    // must contain "axis.kvn". A check made before the suffix was added would find no file and ask
    // nothing.
    QCOMPARE(driver.boxTexts.size(), existing.isEmpty() ? 0 : 1);
    if (!existing.isEmpty())
        QVERIFY2(driver.boxTexts[0].contains(existing), qPrintable(driver.boxTexts[0]));
}

// A button that does more than its standard name says shows the text it was given.
void TestWidgetPrompt::messageButtonsTakeTheirTexts()
{
    WidgetPrompt prompt;
    UserPrompt::Message message;
    message.icon = UserPrompt::Icon::Warning;
    message.title = QStringLiteral("Projekt speichern");
    message.text = QStringLiteral("Das Projekt konnte nicht gespeichert werden.");
    message.buttons = UserPrompt::Save | UserPrompt::Discard | UserPrompt::Cancel;
    message.defaultButton = UserPrompt::Save;
    // Cancel is left out, so it keeps its standard text.
    message.buttonTexts = {{UserPrompt::Save, QStringLiteral("Speichern unter…")},
                           {UserPrompt::Discard, QStringLiteral("Änderungen verwerfen")}};
    QStringList shown;
    QString defaultText;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Reads the box once; a further tick before it closes would append the texts again and
        // break the count of three.
        if (!box || !shown.isEmpty())
            return;
        for (QAbstractButton *button : box->buttons())
            shown.append(button->text());
        defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
        // Discard is not the default button, so the result shows that the click itself is passed
        // on.
        box->button(QMessageBox::Discard)->click();
    });
    timer.start();
    QCOMPARE(prompt.message(message), UserPrompt::Discard);
    QVERIFY2(shown.contains("Speichern unter…") && shown.contains("Änderungen verwerfen"), qPrintable(shown.join('|')));
    QCOMPARE(shown.size(), 3);
    QCOMPARE(defaultText, QString("Speichern unter…"));
}

// An imported file whose name and comment are 1 MB long: the title dialog shows both cut,
// and the matrix keeps them whole.
void TestWidgetPrompt::titleDialogOfAFileWithMegabyteTexts()
{
    QJsonObject json = TestFixtures::loadMatrix(3, 4);
    // 1 << 20 is 1,048,576 characters; ".json" at the very end would be lost by any cut.
    const QString name = QString(1 << 20, 'n') + ".json";
    const QString comment = QString(1 << 20, 'c');
    json.insert("file-name", name);
    json.insert("vantor-username", "j.doe");
    json.insert("vantor-email", "j.doe@example.com");
    json.insert("vantor-company", "Example GmbH");
    json.insert("vantor-date", "2026-03-01 10:20:30");
    json.insert("vantor-comment", comment);
    const auto matrix = QSharedPointer<LoadMatrixJson>::create(json);
    WidgetPrompt prompt;
    UserPrompt::TitleRequest request;
    request.windowTitle = matrix->fileName();
    request.loadMatrix = matrix;
    QString title;
    QString shownComment;
    QTimer timer;
    timer.setInterval(20);
    connect(&timer, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<LMDescriptionUI *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        title = dialog->windowTitle();
        shownComment = dialog->findChild<VantorInformation *>()->value(VantorInformation::Comment);
        // Rejecting ends the modal loop and makes editLoadMatrixTitle() return false.
        dialog->reject();
    });
    timer.start();
    QVERIFY(!prompt.editLoadMatrixTitle(request));
    // The start is checked too, because an empty title would pass the length limit alone. Only 20
    // characters go into the failure message, not a megabyte.
    QVERIFY2(title.size() <= 201 && title.startsWith("nnnn"), qPrintable(title.left(20)));
    QCOMPARE(shownComment.size(), VantorInformation::kShownCommentLength + 1);
    QCOMPARE(matrix->fileName(), name);
    QCOMPARE(matrix->json().value("vantor-comment").toString(), comment);
}

// Creates the QApplication that widgets need. The moc output is included below because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestWidgetPrompt)
#include "tst_widgetprompt.moc"
