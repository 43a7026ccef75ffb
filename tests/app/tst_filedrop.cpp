/*
 * Simulates drags of local files onto the real main window and checks which ones are accepted and
 * what they load. filesData() builds the dragged data, and dragOnto() sends the enter, move and
 * drop events to the widget that would receive them. An accepted drop is carried out later from
 * the event loop. Tests therefore queue the ScriptedPrompt answers before the drop and wait for
 * the outcome with the QTRY macros.
 */
#include "shellwindow.h"

#include "app/kelvaneui.h"
#include "app/mainwindow.h"
#include "loadmatrix/loadmatrixjson.h"
#include "project/kelvane.h"
#include "projectview/loadbarui.h"
#include "projectview/loadmatrixsettings.h"
#include "projectview/titledescriptionui.h"
#include "widgets/limitedtextedit.h"
#include "scriptedprompt.h"
#include "testfixtures.h"

#include <QDialog>
#include <QDropEvent>
#include <QJsonArray>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <memory>

namespace {

struct Window : ShellWindow
{
    Window()
    {
        ui->restoreGeometryAndShow();
    }
    LoadBarUI *bar() const { return ui->findChild<LoadBarUI *>(); }
    TitleDescriptionUI *projectPage() const { return ui->findChild<TitleDescriptionUI *>(); }
};

// The drag events keep only a pointer to the data, so the caller has to hold the result until
// dragOnto() returns.
std::unique_ptr<QMimeData> filesData(const QStringList &paths)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data->setUrls(urls);
    data->setText(paths.join('\n'));  // as file managers offer them, so editors could take them
    return data;
}

// Drags the data onto `target` at its centre as the window system would: to the nearest
// widget that accepts drops. True when the drag is accepted there; `drop` drops it.
bool dragOnto(QWidget *target, const QMimeData *data, bool drop)
{
    QWidget *receiver = target;
    while (receiver && !receiver->acceptDrops())
        receiver = receiver->parentWidget();
    // Nothing up to the top-level window accepts drops, which counts as a refusal.
    if (!receiver)
        return false;
    // The receiver is the target itself or one of its ancestors, as mapTo() requires; the events
    // need the position in the receiver's coordinates.
    const QPointF pos = target->mapTo(receiver, target->rect().center());
    QDragEnterEvent enter(pos.toPoint(), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(receiver, &enter);
    if (!enter.isAccepted())
        return false;
    // Accepting the enter event does not settle the matter: the receiver can still refuse at this
    // position.
    QDragMoveEvent move(pos.toPoint(), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(receiver, &move);
    if (!move.isAccepted())
        return false;
    if (!drop)
        return true;
    QDropEvent dropEvent(pos, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(receiver, &dropEvent);
    // Copy and move are both offered, but the drop must end as a copy: after a move the source of
    // the drag could delete the user's files.
    return dropEvent.isAccepted() && dropEvent.dropAction() == Qt::CopyAction;
}

} // namespace

class TestFileDrop : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { TestFixtures::clearSettings(); }
    void loadMatricesOnASlotButton();
    void refusedDrags_data();
    void refusedDrags();
    void noLoadMatrixInTheDrop();
    void projectAnywhere();
    void nothingWhileADialogIsOpen();

private:
    QString write(const QString &name, const QJsonObject &object);
    // Removed with all its files when the test object is destroyed.
    QTemporaryDir m_dir;
};

void TestFileDrop::initTestCase()
{
    QApplication::setApplicationName("Kelvane");
    QVERIFY(m_dir.isValid());
}

QString TestFileDrop::write(const QString &name, const QJsonObject &object)
{
    const QString path = m_dir.filePath(name);
    // An empty path tells the caller that the file could not be written.
    if (!TestFixtures::writeJson(path, object))
        return QString();
    return path;
}

void TestFileDrop::loadMatricesOnASlotButton()
{
    Window w;
    ScriptedPrompt prompt;
    const QString first = write("first.json", TestFixtures::loadMatrix(3, 4));
    const QString second = write("second.P01", TestFixtures::loadMatrix(2, 5));
    // One answer per file, taken in order: "Erste" for slot 0, "Zweite" for slot 1.
    prompt.titles.enqueue({true, "Erste", ""});
    prompt.titles.enqueue({true, "Zweite", ""});
    const auto data = filesData({first, second});

    QVERIFY(dragOnto(w.bar()->loadButton(0), data.get(), true));
    QCOMPARE(prompt.titleRequests.size(), 0);  // the import waits until the drag has ended
    QTRY_COMPARE(prompt.titleRequests.size(), 2);
    QCOMPARE(prompt.titleRequests.at(0).windowTitle, QString("first.json"));
    // Both files were dropped on slot 0; the second one moves on to the next slot.
    QCOMPARE(prompt.titleRequests.at(1).loadMatrixIndex, size_t(1));
    QVERIFY(w.controller->loadMatrix(0));
    QVERIFY(w.controller->loadMatrix(1));
    // The sizes tell the files apart: the second was made with (2, 5), so 5 here means that it
    // landed in slot 1.
    QCOMPARE(w.controller->loadMatrix(1)->nCount(), 5);
    QCOMPARE(w.controller->loadMatrixSettings()->title(1), QString("Zweite"));
    QVERIFY(w.controller->isModified());

    // Slot 2 takes files now; a drop on slot 1 replaces its matrix.
    QVERIFY(dragOnto(w.bar()->loadButton(2), data.get(), false));
    // The drag onto slot 2 was not dropped, so this answer is left for the drop on slot 1.
    prompt.titles.enqueue({true, "Neu", ""});
    const auto one = filesData({first});
    QVERIFY(dragOnto(w.bar()->loadButton(1), one.get(), true));
    QTRY_COMPARE(prompt.titleRequests.size(), 3);
    // 4 comes from the first file, made with (3, 4), and replaces the 5 seen before.
    QCOMPARE(w.controller->loadMatrix(1)->nCount(), 4);
    // Neither the drag without a drop nor the replacement has filled another slot.
    QVERIFY(!w.controller->loadMatrix(2));
}

void TestFileDrop::refusedDrags_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("where");
    QTest::newRow("load matrix on the page") << "m.json" << "page";
    QTest::newRow("load matrix on the title edit") << "m.json" << "title";
    // Slot 0 is still empty in a new window, so slot 1 does not take files yet.
    QTest::newRow("load matrix on a slot not yet open") << "m.json" << "slot1";
    QTest::newRow("load matrix on a settings button") << "m.json" << "settings0";
    QTest::newRow("text file on a slot button") << "notes.txt" << "slot0";
    QTest::newRow("text file on the page") << "notes.txt" << "page";
}

void TestFileDrop::refusedDrags()
{
    QFETCH(QString, file);
    QFETCH(QString, where);
    Window w;
    ScriptedPrompt prompt;
    // The text file gets the same valid load matrix as the JSON file, so its refusal can only be
    // due to its name.
    const QString path = write(file, TestFixtures::loadMatrix());
    QWidget *target = nullptr;
    if (where == "page")
        target = w.projectPage();
    else if (where == "title")
        target = w.projectPage()->titleEdit();
    else if (where == "slot0")
        target = w.bar()->loadButton(0);
    else if (where == "slot1")
        target = w.bar()->loadButton(1);
    else if (where == "settings0")
        target = w.bar()->settingsButton(0);
    // Catches a place named in the data that has no branch above.
    QVERIFY(target);
    const auto data = filesData({path});
    QVERIFY(!dragOnto(target, data.get(), true));
    // Gives an import that was wrongly put off the chance to run before the checks look for its
    // traces.
    QCoreApplication::processEvents();
    QVERIFY(prompt.messages.isEmpty());  // refused with the pointer, not with a dialog
    QVERIFY(prompt.titleRequests.isEmpty());
    QVERIFY(!w.controller->loadMatrix(0));
    // The dragged data also carries the path as text, which the title edit must not have taken in.
    QVERIFY(w.projectPage()->titleEdit()->text().isEmpty());
}

void TestFileDrop::noLoadMatrixInTheDrop()
{
    // A file named like a load matrix that is none: the import message, nothing placed.
    Window w;
    ScriptedPrompt prompt;
    QJsonObject other = TestFixtures::loadMatrix();
    // Only the content is wrong. The name still ends in .json, so the drag is accepted and the
    // error shows up during the import.
    other["id"] = "Something";
    const QString good = write("good.json", TestFixtures::loadMatrix());
    const QString bad = write("bad.json", other);
    prompt.buttons.enqueue(UserPrompt::Ok);
    // The bad file comes first, so the checks below also expect that the good one behind it is
    // neither asked about nor placed in slot 0.
    const auto data = filesData({bad, good});
    QVERIFY(dragOnto(w.bar()->loadButton(0), data.get(), true));
    QTRY_COMPARE(prompt.messages.size(), 1);
    QCOMPARE(prompt.messages.first().text, QString("Datei ist keine gültige Last-Matrix."));
    QVERIFY(prompt.titleRequests.isEmpty());
    QVERIFY(!w.controller->loadMatrix(0));
}

void TestFileDrop::projectAnywhere()
{
    // One load matrix and a title but no description, so the description edit has to be empty
    // after loading.
    QJsonObject project{{"id", "KelvaneProject"},
                        {"m_pLmJson", QJsonArray{TestFixtures::loadMatrix()}},
                        {"m_pTitleDescription", QJsonObject{{"m_pTitle", "Gezogen"}}}};
    const QString path = m_dir.filePath("dropped.kvn");
    QVERIFY(TestFixtures::saveProjectAs(path, project));

    Window w;
    ScriptedPrompt prompt;
    // Unsaved changes: asked first; "No" drops them and opens the project.
    w.projectPage()->titleEdit()->setText("Ungespeichert");
    // Brings the modified state up to date with the new title, as the question about unsaved
    // changes depends on it.
    w.controller->updateModifiedState();
    QVERIFY(w.controller->isModified());
    prompt.buttons.enqueue(UserPrompt::No);

    const auto data = filesData({path});
    // Dropped on a text editor, the place most likely to take the path as text instead of opening
    // the project.
    QVERIFY(dragOnto(w.projectPage()->descriptionEdit(), data.get(), true));
    // The path at the end of the window title shows that the project is open; the checks below
    // rely on that.
    QTRY_VERIFY(w.window->windowTitle().endsWith(path));
    // The question about the unsaved changes and no other message.
    QCOMPARE(prompt.messages.size(), 1);
    QVERIFY(w.controller->loadMatrix(0));
    QCOMPARE(w.projectPage()->titleEdit()->text(), QString("Gezogen"));
    QVERIFY(w.projectPage()->descriptionEdit()->toPlainText().isEmpty());  // not taken as text
    QVERIFY(!w.controller->isModified());

    // On a slot button too.
    const auto again = filesData({path});
    prompt.buttons.enqueue(UserPrompt::Ok);  // "already open"
    QVERIFY(dragOnto(w.bar()->loadButton(0), again.get(), true));
    // The count goes on from the first drop: one question then, one message now.
    QTRY_COMPARE(prompt.messages.size(), 2);
    QVERIFY(prompt.messages.last().text.contains("bereits geöffnet"));
}

void TestFileDrop::nothingWhileADialogIsOpen()
{
    Window w;
    ScriptedPrompt prompt;
    const QString path = write("modal.json", TestFixtures::loadMatrix());
    QDialog dialog(w.window.get());
    dialog.setModal(true);
    // show() returns at once, whereas exec() would block the test here.
    dialog.show();
    // The drag must not start before the dialog is really the active modal widget.
    QTRY_VERIFY(QApplication::activeModalWidget() == &dialog);
    const auto data = filesData({path});
    // The events go straight to the receiver, past the window system, so the refusal has to come
    // from the program's own handling of drops.
    QVERIFY(!dragOnto(w.bar()->loadButton(0), data.get(), true));
    dialog.close();
    // The same drag is accepted once the dialog is closed, so the dialog was the reason for the
    // refusal. Without a drop, no import is left pending when the test ends.
    QVERIFY(dragOnto(w.bar()->loadButton(0), data.get(), false));
}

QTEST_MAIN(TestFileDrop)
#include "tst_filedrop.moc"
