/*
 * Tests the widgets of the project page and its two dialogs against the models they show. Most
 * tests build a widget, feed it through its model or by simulated typing, and read back what it
 * shows, enables or emits. For the mirror warning a scripted prompt answers in place of the user.
 * Two directions matter for the page: typing has to reach the model, while text coming from the
 * model has to be shown without being written back changed.
 */
#include "loadmatrix/loadmatrixjson.h"
#include "projectview/lmdescriptionui.h"
#include "projectview/loadbar.h"
#include "projectview/loadbarui.h"
#include "projectview/loadmatrixsettings.h"
#include "projectview/loadmatrixsettingsui.h"
#include "projectview/titledescription.h"
#include "projectview/titledescriptionui.h"
#include "projectview/vantorinformation.h"
#include "scriptedprompt.h"
#include "testfixtures.h"
#include "widgets/limitedtextedit.h"
#include "widgets/wrappinglabel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

using Rows = QList<int>;

namespace {

// Types and a complete export record, as a drive writes them.
QJsonObject completeRecord()
{
    return QJsonObject{{"drive-controller-type", "TDC 2400"}, {"motor-type", "TSM 40"},
                       {"gearmotor-type", "TGM 40 i=4"},      {"vantor-username", "j.doe"},
                       {"vantor-email", "j.doe@example.com"}, {"vantor-company", "Example GmbH"},
                       {"vantor-comment", "after service"},   {"vantor-date", "2026-03-01 10:20:30"}};
}

} // namespace

// Each test builds its widgets as locals, so a row of a data table starts with fresh ones and
// leaves no state for the next.
class TestProjectViewUi : public QObject
{
    Q_OBJECT
private slots:
    void informationRows_data();
    void informationRows();
    void longValuesAreCutForShowing_data();
    void longValuesAreCutForShowing();
    void informationKeepsClearOfItsFrame();
    void blankTitleKeepsOkDisabled_data();
    void blankTitleKeepsOkDisabled();
    void keysInTheTitleField_data();
    void keysInTheTitleField();
    void mirrorWarning_data();
    void mirrorWarning();
    void loadBarFollowsModel();
    void projectPageStoresTyping();
    void projectPageKeepsTextFromFile_data();
    void projectPageKeepsTextFromFile();
};

void TestProjectViewUi::informationRows_data()
{
    QTest::addColumn<QJsonObject>("keys");
    // The order within a list does not matter, since the test only asks whether it contains a row.
    QTest::addColumn<Rows>("shown");  // rows shown, -1: the whole panel hidden
    const QJsonObject types{{"drive-controller-type", "TDC 2400"}, {"motor-type", "TSM 40"},
                            {"gearmotor-type", "TGM 40 i=4"}};
    QJsonObject record = types;
    record.insert("vantor-username", "j.doe");
    record.insert("vantor-email", "j.doe@example.com");
    record.insert("vantor-company", "Example GmbH");
    record.insert("vantor-comment", "after service");
    record.insert("vantor-date", "2026-03-01 10:20:30");
    using R = VantorInformation;
    QTest::newRow("types only") << types << Rows{R::DriveController, R::Motor, R::Gearmotor};
    QTest::newRow("complete record")
        << record << Rows{R::DriveController, R::Motor, R::Gearmotor, R::Separator, R::Username, R::Email,
                          R::Company, R::Comment, R::Date};
    QJsonObject noMail = record;
    // An empty e-mail counts as an incomplete record: the separator and all five record rows go,
    // while the types stay.
    noMail.insert("vantor-email", "");
    QTest::newRow("empty e-mail hides the record") << noMail << Rows{R::DriveController, R::Motor, R::Gearmotor};
    QJsonObject noComment = record;
    // The comment is optional, so its absence removes one row and keeps the rest of the record.
    noComment.remove("vantor-comment");
    QTest::newRow("empty comment hides its row")
        << noComment << Rows{R::DriveController, R::Motor, R::Gearmotor, R::Separator, R::Username, R::Email,
                             R::Company, R::Date};
    // With no types above it the record needs no separator, so that row is missing here as well.
    QJsonObject recordOnly = record;
    recordOnly.remove("drive-controller-type");
    recordOnly.remove("motor-type");
    recordOnly.remove("gearmotor-type");
    QTest::newRow("record without types")
        << recordOnly << Rows{R::Username, R::Email, R::Company, R::Comment, R::Date};
    QTest::newRow("nothing") << QJsonObject{{"id", "LoadMatrix"}} << Rows{-1};
    QTest::newRow("empty document") << QJsonObject() << Rows{-1};
}

void TestProjectViewUi::informationRows()
{
    QFETCH(QJsonObject, keys);
    QFETCH(Rows, shown);
    QWidget window;
    auto *info = new VantorInformation(&window);
    window.show();
    info->setLoadMatrix(QSharedPointer<LoadMatrixJson>::create(keys));
    // The list {-1} is the marker for a hidden panel; no real row has that number, so the rows
    // need no further look.
    if (shown == Rows{-1}) {
        QVERIFY(info->isHidden());
        return;
    }
    QVERIFY(!info->isHidden());
    // Goes through all rows, so a row shown by mistake fails just as a missing one does.
    for (int row = 0; row < VantorInformation::RowCount; ++row)
        QCOMPARE(info->isRowShown(VantorInformation::Row(row)), shown.contains(row));
    if (shown.contains(VantorInformation::Date))
        QCOMPARE(info->value(VantorInformation::Date), QString("2026-03-01 10:20:30"));
    // A null matrix, as for an emptied slot, has to hide a panel that was filled before.
    info->setLoadMatrix({});
    QVERIFY(info->isHidden());
}

void TestProjectViewUi::longValuesAreCutForShowing_data()
{
    using R = VantorInformation;
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("shown");  // characters shown before the "…", -1: all
    // 1 << 20 is 1048576 characters; a QString takes two bytes for each.
    const int megabyte = 1 << 20;
    QTest::newRow("1 MB drive controller") << "drive-controller-type" << int(R::DriveController) << megabyte
                                           << R::kShownLength;
    QTest::newRow("1 MB motor") << "motor-type" << int(R::Motor) << megabyte << R::kShownLength;
    QTest::newRow("1 MB gearmotor") << "gearmotor-type" << int(R::Gearmotor) << megabyte << R::kShownLength;
    QTest::newRow("1 MB user") << "vantor-username" << int(R::Username) << megabyte << R::kShownLength;
    QTest::newRow("1 MB e-mail") << "vantor-email" << int(R::Email) << megabyte << R::kShownLength;
    QTest::newRow("1 MB company") << "vantor-company" << int(R::Company) << megabyte << R::kShownLength;
    QTest::newRow("1 MB comment") << "vantor-comment" << int(R::Comment) << megabyte << R::kShownCommentLength;
    QTest::newRow("1 MB date") << "vantor-date" << int(R::Date) << megabyte << R::kShownLength;
    // A text of exactly the permitted length shows whole, without the ellipsis; the last row, one
    // character longer, is the first to be cut.
    QTest::newRow("user at the limit") << "vantor-username" << int(R::Username) << int(R::kShownLength) << -1;
    QTest::newRow("comment at the limit") << "vantor-comment" << int(R::Comment) << int(R::kShownCommentLength)
                                          << -1;
    QTest::newRow("e-mail just over") << "vantor-email" << int(R::Email) << R::kShownLength + 1 << R::kShownLength;
}

// A file's text of any length shows cut, whole in its tool tip up to a bound, and stays
// unchanged in the load matrix.
void TestProjectViewUi::longValuesAreCutForShowing()
{
    QFETCH(QString, key);
    QFETCH(int, row);
    QFETCH(int, length);
    QFETCH(int, shown);
    QString text(length, QChar());
    // Every tenth character is a blank, at indexes 9, 19 and so on, and the others run through the
    // alphabet: index 0 gives 'a', index 10 gives 'k'. The changing letters make a cut at a wrong
    // place visible, and the blanks give places to wrap.
    for (int i = 0; i < length; ++i)
        text[i] = QChar(i % 10 == 9 ? ' ' : 'a' + i % 26);
    // Starts from a complete record because the record rows are hidden when a part such as the
    // e-mail is missing.
    QJsonObject keys = completeRecord();
    keys.insert(key, text);
    const auto lm = QSharedPointer<LoadMatrixJson>::create(keys);
    VantorInformation info;
    info.setLoadMatrix(lm);
    const auto r = VantorInformation::Row(row);
    QVERIFY(info.isRowShown(r));
    WrappingLabel *label = info.valueLabel(r);
    if (shown < 0) {
        QCOMPARE(info.value(r), text);
        QVERIFY(label->toolTip().isEmpty());
    } else {
        // The ellipsis comes on top of the limit, so a cut value is one character longer than the
        // number in the table.
        QCOMPARE(info.value(r), text.left(shown) + QChar(0x2026));
        // Qt wraps a tool tip only when its text is rich text; plain text of this length would run
        // off the screen as one line.
        QVERIFY(Qt::mightBeRichText(label->toolTip()));
        QVERIFY(label->toolTip().contains(text.left(VantorInformation::kToolTipLength - 1)));
        // The 100 extra characters leave room for the markup around the text, while a tool tip
        // holding the whole megabyte would still fail.
        QVERIFY(label->toolTip().size() < VantorInformation::kToolTipLength + 100);
    }
    // Copying gives the full text, even where the label shows a shortened one.
    QCOMPARE(label->copyText(), text);
    QCOMPARE(lm->json().value(key).toString(), text);
}

// The values keep a margin from the frame and show whole, a long e-mail address in a
// narrow panel too.
void TestProjectViewUi::informationKeepsClearOfItsFrame()
{
    QJsonObject keys = completeRecord();
    // The address has no blanks, so in a window 260 pixels wide it can only fit by breaking inside
    // the address.
    keys.insert("vantor-email", "commissioning.service.department.north@example.invalid");
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *info = new VantorInformation(&window);
    layout->addWidget(info);
    layout->addStretch();
    window.resize(260, 400);
    info->setLoadMatrix(QSharedPointer<LoadMatrixJson>::create(keys));
    window.show();
    // Geometry is final only after the window has been laid out and shown, so the measurements
    // below have to wait for it.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Takes two pixels off each side, which is the least distance the labels must keep from the
    // frame.
    const QRect inside = info->contentsRect().adjusted(2, 2, -2, -2);
    for (int row = 0; row < VantorInformation::RowCount; ++row) {
        WrappingLabel *label = info->valueLabel(VantorInformation::Row(row));
        // A row may have no value label, and such a row has nothing to measure.
        if (!label)
            continue;
        QVERIFY2(inside.contains(label->geometry()), qPrintable(QString::number(row)));
        // A label lower than its text needs at the present width would cut off the last line.
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
    }
    // Taller than one line of text proves that the address did wrap, so the checks above have
    // tested the hard case.
    QVERIFY(info->valueLabel(VantorInformation::Email)->height() > info->fontMetrics().height());
}

void TestProjectViewUi::blankTitleKeepsOkDisabled_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks") << "   " << false;
    QTest::newRow("tab and blank") << "\t " << false;
    // Blanks around a text do not matter; at least one other character is enough to enable OK.
    QTest::newRow("text") << " A " << true;
}

void TestProjectViewUi::blankTitleKeepsOkDisabled()
{
    QFETCH(QString, title);
    QFETCH(bool, enabled);
    LMDescriptionUI importDialog;
    // OK has to be disabled from the start, before any change of the title could trigger the
    // check.
    QVERIFY(!importDialog.okButton()->isEnabled());
    importDialog.setTitle(title);
    QCOMPARE(importDialog.okButton()->isEnabled(), enabled);

    LoadMatrixSettingsUI settingsDialog(false);
    QVERIFY(!settingsDialog.okButton()->isEnabled());
    settingsDialog.setTitle(title);
    QCOMPARE(settingsDialog.okButton()->isEnabled(), enabled);
    // Called directly, past the disabled button, so accept itself must refuse a blank title and
    // leave the result at 0.
    settingsDialog.accept();
    QCOMPARE(settingsDialog.result() == QDialog::Accepted, enabled);
}

// Return in the title field presses OK, Escape cancels, in both dialogs alike.
void TestProjectViewUi::keysInTheTitleField_data()
{
    QTest::addColumn<bool>("settings");  // the slot settings dialog, else the import title dialog
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");  // -1: still open
    // Four cases for each of two dialogs make eight rows, with the dialog's name in front to keep
    // the row names distinct.
    for (bool settings : {false, true}) {
        const QString name = settings ? "settings dialog, " : "title dialog, ";
        QTest::newRow(qPrintable(name + "Return")) << settings << "Axis" << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow(qPrintable(name + "Enter")) << settings << "Axis" << int(Qt::Key_Enter) << int(QDialog::Accepted);
        // The blank leaves OK disabled, so Return has nothing to press and the dialog must stay
        // open.
        QTest::newRow(qPrintable(name + "Return, blank title")) << settings << " " << int(Qt::Key_Return) << -1;
        QTest::newRow(qPrintable(name + "Escape")) << settings << "Axis" << int(Qt::Key_Escape) << int(QDialog::Rejected);
    }
}

void TestProjectViewUi::keysInTheTitleField()
{
    QFETCH(bool, settings);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, result);
    std::unique_ptr<QDialog> dialog;
    if (settings)
        dialog = std::make_unique<LoadMatrixSettingsUI>(false);
    else
        dialog = std::make_unique<LMDescriptionUI>();
    // Shown with show and not exec, which would block here until the dialog closed.
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto *title = dialog->findChild<QLineEdit *>();
    QVERIFY(title);
    title->setFocus();
    QTest::keyClicks(title, typed);
    // Qt reports Enter as the key of the number pad, with the keypad modifier, and Return as the
    // main key without it.
    QTest::keyClick(title, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    if (result < 0) {
        // QDialog::Rejected is 0 as well, so the result alone cannot tell an open dialog from a
        // cancelled one.
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->result(), 0);
        return;
    }
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), result);
    // Every part of the dialog is still there for the next opening.
    for (QWidget *child : dialog->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY(!child->isHidden() || child->inherits("VantorInformation"));
}

void TestProjectViewUi::mirrorWarning_data()
{
    QTest::addColumn<bool>("marks");
    QTest::addColumn<bool>("toggle");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("no marks") << false << true << 0 << 0 << true;
    // Marks alone raise no question; the mirror setting has to change too.
    QTest::newRow("marks, mirror unchanged") << true << false << 0 << 0 << true;
    QTest::newRow("marks, cancelled") << true << true << int(UserPrompt::Cancel) << 1 << false;
    QTest::newRow("marks, confirmed") << true << true << int(UserPrompt::Ok) << 1 << true;
}

void TestProjectViewUi::mirrorWarning()
{
    QFETCH(bool, marks);
    QFETCH(bool, toggle);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(bool, accepted);
    ScriptedPrompt prompt;
    // An answer of 0 means that no question is expected, so the queue stays empty.
    if (answer)
        prompt.buttons.enqueue(UserPrompt::Button(answer));
    LoadMatrixSettingsUI dialog(marks);
    // Sets the state the dialog starts from, against which the check box then counts as changed or
    // unchanged.
    dialog.setMirrored(false);
    dialog.setTitle("Axis");
    if (toggle)
        dialog.findChild<QCheckBox *>()->setChecked(true);
    dialog.accept();
    QCOMPARE(prompt.messages.size(), questions);
    if (questions) {
        QCOMPARE(prompt.messages.first().title, QString("Last-Matrix spiegeln"));
        // With Cancel as the default button, pressing Return at the question does not mirror.
        QCOMPARE(prompt.messages.first().defaultButton, UserPrompt::Cancel);
    }
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    // Cancelling the question keeps the dialog open with the box still ticked; the choice is not
    // reset.
    QCOMPARE(dialog.mirrored(), toggle);
}

void TestProjectViewUi::loadBarFollowsModel()
{
    LoadBar bar(3);
    LoadMatrixSettings settings(3);
    LoadBarUI ui(&bar, &settings);
    QSignalSpy load(&ui, &LoadBarUI::loadClicked);
    QSignalSpy edit(&ui, &LoadBarUI::settingsClicked);
    QVERIFY(ui.loadButton(0)->isEnabled());
    QVERIFY(!ui.loadButton(1)->isEnabled());
    // Slot 0 can be loaded at first but has no settings to edit until the bar enables them.
    QVERIFY(!ui.settingsButton(0)->isEnabled());
    QCOMPARE(ui.loadButton(0)->objectName(), QString("loadButton"));
    QCOMPARE(ui.settingsButton(2)->width(), 25);
    bar.showLoadButton(1);
    bar.enableSettings(0);
    QVERIFY(ui.loadButton(1)->isEnabled());
    QVERIFY(ui.settingsButton(0)->isEnabled());
    ui.loadButton(1)->click();
    ui.settingsButton(0)->click();
    QCOMPARE(load.count(), 1);
    // The signal carries the slot index; using slot 1 here and slot 0 for the settings shows that
    // each button sends its own.
    QCOMPARE(load.first().first().value<size_t>(), size_t(1));
    QCOMPARE(edit.first().first().value<size_t>(), size_t(0));
    // Titles come from the settings model and not from the bar, so this change has to reach the
    // widget by the other connection.
    settings.setTitle("Slot two", 1);
    QCOMPARE(ui.titleText(1), QString("Slot two"));
}

void TestProjectViewUi::projectPageStoresTyping()
{
    LoadMatrixSettings settings(2);
    TitleDescription model(&settings, 2);
    // As the document controller wires them.
    connect(&settings, &LoadMatrixSettings::titleDescriptionChanged, &model,
            &TitleDescription::updateLMTitleDescription);
    TitleDescriptionUI page(&model);
    // The page is never shown; the key events go straight to the editor.
    QTest::keyClicks(page.titleEdit(), "Line 4");
    QCOMPARE(model.title(), QString("Line 4"));
    page.descriptionEdit()->setPlainText("Two\nlines");
    QCOMPARE(model.description(), QString("Two\nlines"));
    QCOMPARE(page.titleEdit()->maxLength(), 200);

    // The opposite direction: a change in the model has to replace what was typed.
    model.fromJson(QJsonObject{{"m_pTitle", "From file"}, {"m_pDescription", "Text"}});
    QCOMPARE(page.titleEdit()->text(), QString("From file"));
    QCOMPARE(page.descriptionEdit()->toPlainText(), QString("Text"));

    settings.setTitle("Axis 1", 1);
    QCOMPARE(page.slotTitleText(1), QString("Axis 1"));
    model.setLoadMatrix(1, QSharedPointer<LoadMatrixJson>::create(TestFixtures::loadMatrix()));
    // On a page that is not shown isVisible would be false for both panels, so the test asks for
    // the explicit hidden state.
    QVERIFY(!page.information(1)->isHidden());
    QVERIFY(page.information(0)->isHidden());
}

void TestProjectViewUi::projectPageKeepsTextFromFile_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("description");
    // QTextDocument's toPlainText returns a no-break space as an ordinary blank, and the line and
    // paragraph separators of the last row as newlines. An editor's text written back would
    // therefore differ from the file's.
    QTest::newRow("no-break spaces") << QString::fromUtf8("50\u00a0Nm") << QString::fromUtf8("« 12\u00a0h »");
    QTest::newRow("carriage returns") << "A" << "one\r\ntwo";
    QTest::newRow("line and paragraph separators") << "B" << QString::fromUtf8("a\u2028b\u2029c");
}

// Showing a project's texts must not write the editors' rendering of them back into the
// model: the file's texts stay exactly as stored.
void TestProjectViewUi::projectPageKeepsTextFromFile()
{
    QFETCH(QString, title);
    QFETCH(QString, description);
    LoadMatrixSettings settings(1);
    TitleDescription model(&settings, 1);
    // The page exists before the texts arrive, so its editors are already connected and their
    // change signals run during fromJson.
    TitleDescriptionUI page(&model);
    const QJsonObject section{{"m_pTitle", title}, {"m_pDescription", description}};
    model.fromJson(section);
    // Equality with the whole section also rules out added keys.
    QCOMPARE(model.toJson(), section);
    // An empty section has to clear the model and the editor alike, leaving nothing of the
    // previous project.
    model.fromJson(QJsonObject());
    QVERIFY(model.description().isEmpty());
    QVERIFY(page.descriptionEdit()->toPlainText().isEmpty());
}

// Supplies the main function with the application object that has to exist before the first widget
// is created.
QTEST_MAIN(TestProjectViewUi)
#include "tst_projectviewui.moc"
