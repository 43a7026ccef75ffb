/*
 * Drives the comparison tab on a real model and checks what its combo boxes, heat maps, tables and
 * texts show. Changes are tested in both directions: a test sets a title, matrix or mark in the
 * settings or the model and reads the widgets, or it operates a widget and reads the model. The
 * pages of the ordered slot pairs sit in two stacks, at index first slot * 4 + second slot. Tests
 * that depend on real geometry show the window and wait for it before they click cells or read
 * sizes.
 */
#include "common/utilities.h"
#include "widgets/comparisonselectionview.h"
#include "comparison/loadmatrixcomparison.h"
#include "comparison/loadmatrixcomparisonui.h"
#include "heatmap/heatmapcomparison.h"
#include "heatmap/heatmapcomparisonui.h"
#include "heatmap/heatmapview.h"
#include "loadmatrix/loadmatrixjson.h"
#include "projectview/loadmatrixsettings.h"
#include "scriptedprompt.h"
#include "testfixtures.h"
#include "widgets/elidedcombobox.h"
#include "widgets/limitedtextedit.h"

#include <QFrame>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTranslator>
#include <QtTest>

using Matrix = QSharedPointer<LoadMatrixJson>;

// The "Vergleich" tab on its model, with four slots of which three are filled.
class TestLoadMatrixComparisonUI : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void selectorsFollowTheSlots();
    void oneSlotLeavesTheHeatMapAreaEmpty();
    void sameSlotTwiceWarnsOnlyWhileShown();
    void clickingCellsFillsTheTable();
    void damagedTorqueReadsADash();
    void resetEmptiesTheVisibleTableOnly();
    void descriptionsAndTitles();
    void projectSectionFillsTables();
    void pairPagesAreBuiltWhenFirstShown();
    void splittersMoveTogether();
    void heatMapFitsItsView();
    void titlesWholeWhereTheTabHasRoom_data();
    void titlesWholeWhereTheTabHasRoom();
    void retranslates();

private:
    void fill(int count);
    LoadMatrixSettings *m_settings = nullptr;
    LoadMatrixComparison *m_model = nullptr;
    LoadMatrixComparisonUI *m_view = nullptr;
};

void TestLoadMatrixComparisonUI::init()
{
    m_settings = new LoadMatrixSettings(4);
    m_model = new LoadMatrixComparison(m_settings, 4);
    m_view = new LoadMatrixComparisonUI(m_model);
    m_view->resize(1200, 700);
}

void TestLoadMatrixComparisonUI::cleanup()
{
    // The view uses the model and the model uses the settings, so the objects go in the reverse
    // order of init().
    delete m_view;
    delete m_model;
    delete m_settings;
}

void TestLoadMatrixComparisonUI::fill(int count)
{
    for (int i = 0; i < count; ++i) {
        // The title is set before the matrix, so the slot already has its name when the model
        // announces it. The grid has 5 torque and 4 speed buckets, which makes (4, 3) the last
        // cell.
        m_settings->setTitle(QStringLiteral("Maschine %1").arg(i + 1), size_t(i));
        m_model->setLoadMatrix(Matrix::create(TestFixtures::loadMatrix(5, 4, 1e6 * (i + 1))), size_t(i));
    }
}

void TestLoadMatrixComparisonUI::selectorsFollowTheSlots()
{
    fill(3);
    ElidedComboBox *one = m_view->selector1();
    ElidedComboBox *two = m_view->selector2();
    QCOMPARE(one->count(), 3);
    QCOMPARE(two->itemText(2), QStringLiteral("Maschine 3"));
    QCOMPARE(one->currentIndex(), 0);
    QCOMPARE(two->currentIndex(), 1);  // the second slot becomes the other side
    QCOMPARE(m_model->selector2Index(), size_t(1));
    QCOMPARE(m_view->leftStack()->currentIndex(), 1);
    QCOMPARE(m_view->rightStack()->currentIndex(), 1);
    QCOMPARE(one->itemData(2, Qt::BackgroundRole).value<QColor>(), blendColor(0.5, Qt::white, slotColor(2)));
    QCOMPARE(m_view->selectorFrame2()->objectName(), QStringLiteral("Selector2Frame"));
    QCOMPARE(m_view->selectorFrame2()->styleSheet(), slotFrameStyle(QStringLiteral("Selector2Frame"), 1));

    // setCurrentIndex() emits currentIndexChanged also when called from code, so this takes the
    // same path as a user's choice, to the model and back to the stacks.
    two->setCurrentIndex(2);
    QCOMPARE(m_model->selector2Index(), size_t(2));
    QCOMPARE(m_view->leftStack()->currentIndex(), 2);
    QCOMPARE(m_view->leftStack()->currentWidget(), m_view->heatMapView(0, 2));
    QCOMPARE(m_view->selectorFrame2()->styleSheet(), slotFrameStyle(QStringLiteral("Selector2Frame"), 2));
    one->setCurrentIndex(1);
    QCOMPARE(m_view->rightStack()->currentIndex(), 1 * 4 + 2);
    QCOMPARE(m_view->selectorFrame1()->styleSheet(), slotFrameStyle(QStringLiteral("Selector1Frame"), 1));
}

void TestLoadMatrixComparisonUI::oneSlotLeavesTheHeatMapAreaEmpty()
{
    fill(1);
    QCOMPARE(m_view->selector1()->count(), 1);
    QCOMPARE(m_view->selector1()->currentText(), QStringLiteral("Maschine 1"));
    QCOMPARE(m_view->selector2()->currentText(), QStringLiteral("Maschine 1"));
    QCOMPARE(m_view->leftStack()->currentIndex(), 0);
    // Page 0 belongs to (0, 0), which has no heat map. A widget of another kind holds the place,
    // so the page numbers of the real pairs stay in step with the slots.
    QVERIFY(!qobject_cast<HeatMapView *>(m_view->leftStack()->currentWidget()));
    QVERIFY(!m_view->heatMapView(0, 0));
}

void TestLoadMatrixComparisonUI::sameSlotTwiceWarnsOnlyWhileShown()
{
    fill(2);
    ScriptedPrompt prompt;
    m_view->selector2()->setCurrentIndex(0);  // hidden: no message
    QCOMPARE(prompt.messages.count(), 0);
    m_view->selector2()->setCurrentIndex(1);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    // The answer has to be queued first, as the message comes up inside the setCurrentIndex() call
    // on the next line.
    prompt.buttons.enqueue(UserPrompt::Ok);
    m_view->selector1()->setCurrentIndex(1);
    QCOMPARE(prompt.messages.count(), 1);
    QCOMPARE(prompt.messages.at(0).icon, UserPrompt::Icon::Warning);
    QCOMPARE(prompt.messages.at(0).title, QStringLiteral("Last-Matrizen vergleichen"));
    QVERIFY(prompt.messages.at(0).text.startsWith(QStringLiteral("Sie haben zweimal dieselbe Last-Matrix")));
    QCOMPARE(prompt.messages.at(0).buttons, UserPrompt::Buttons(UserPrompt::Ok));
    QCOMPARE(prompt.messages.at(0).defaultButton, UserPrompt::Ok);
}

void TestLoadMatrixComparisonUI::clickingCellsFillsTheTable()
{
    fill(2);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    HeatMapView *view = m_view->heatMapView(0, 1);
    HeatMapComparisonUI *item = m_view->heatMapItem(0, 1);
    QVERIFY(view && item && view->isVisible());
    ComparisonSelectionView *table = m_view->selectionView(0, 1);
    QCOMPARE(table->headerText(4), QStringLiteral("Maschine 1"));
    QCOMPARE(table->headerText(5), QStringLiteral("Maschine 2"));

    // The cell centre is a scene position and has to be mapped to viewport pixels. The mapping
    // depends on the size of the view, hence the wait for the window above. The point is kept to
    // hit the same cell again later.
    const QPoint at = view->mapFromScene(item->cellRect(4, 3).center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(table->rowCount(), 1);
    QVERIFY(m_model->heatMap(0, 1)->isChecked(4, 3));
    QCOMPARE(table->model()->item(0, 0)->text(), QStringLiteral("4"));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(item->cellRect(0, 0).center()));
    QCOMPARE(table->rowCount(), 2);
    // The second click on (4, 3) takes its mark off. The row left over is that of (0, 0), which
    // shows that the removal finds the row by its cell.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->model()->item(0, 0)->text(), QStringLiteral("0"));
}

// A mean torque of 1e308 keeps a file valid, but its product with the reference torque
// overflows: the marked cell is listed under its index with "–" as its torque.
void TestLoadMatrixComparisonUI::damagedTorqueReadsADash()
{
    // The five means below match the five torque buckets. 1e308 is still finite, as a double
    // reaches about 1.8e308, so isValid() has to accept the matrix.
    QJsonObject damaged = TestFixtures::loadMatrix(5, 4);
    damaged.insert("t-average", QJsonArray{-2.0, -1.0, 0.0, 1.0, 1e308});
    QVERIFY(LoadMatrixJson(damaged).isValid());
    for (size_t slot : {0, 1})
        m_model->setLoadMatrix(Matrix::create(damaged), slot);
    m_model->setLmSelector2Index(1);
    m_model->handleCellClick(4, 3, nullptr);
    // Cell (3, 3) of the same matrix has a mean of 1.0 and must still show a number with its unit,
    // so the dash stays confined to the bucket that overflows.
    m_model->handleCellClick(3, 3, nullptr);
    ComparisonSelectionView *table = m_view->selectionView(0, 1);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->model()->item(0, 0)->text(), QStringLiteral("4"));
    QCOMPARE(table->model()->item(0, 2)->text(), QStringLiteral("\u2013"));
    QVERIFY(table->model()->item(1, 2)->text().endsWith(QStringLiteral("\u00A0Nm")));
    QVERIFY(m_view->heatMapItem(0, 1)->cellToolTip(4, 3).contains(QStringLiteral("= \u2013<br>")));
}

void TestLoadMatrixComparisonUI::resetEmptiesTheVisibleTableOnly()
{
    fill(2);
    m_model->handleCellClick(1, 1, nullptr);
    // Between these two calls both selectors name slot 1. The view is hidden, so no message comes
    // up that would have to be answered.
    m_view->selector1()->setCurrentIndex(1);
    m_view->selector2()->setCurrentIndex(0);
    m_model->handleCellClick(2, 2, nullptr);
    m_view->selector1()->setCurrentIndex(0);
    m_view->selector2()->setCurrentIndex(1);
    QCOMPARE(m_view->selectionView(0, 1)->rowCount(), 1);
    QTest::mouseClick(m_view->resetButton(), Qt::LeftButton);
    QCOMPARE(m_view->selectionView(0, 1)->rowCount(), 0);
    QCOMPARE(m_view->selectionView(1, 0)->rowCount(), 1);
}

void TestLoadMatrixComparisonUI::descriptionsAndTitles()
{
    fill(3);
    LimitedTextEdit *edit = m_view->descriptionEdit(2, 1);
    QCOMPARE(edit->maxLength(), 10000);
    QCOMPARE(edit->placeholderText(), QStringLiteral("Hier Beschreibung einfügen"));
    edit->setPlainText(QStringLiteral("Lager getauscht"));
    QCOMPARE(m_model->description(2, 1), QStringLiteral("Lager getauscht"));
    // Texts belong to an ordered pair, so (1, 2) stays empty when (2, 1) is edited.
    QVERIFY(m_model->description(1, 2).isEmpty());

    // Slot 1 is second in pair (2, 1), header 5, and first in (1, 0), header 4, so the new title
    // has to reach both columns. The angle brackets must come through as plain characters.
    m_settings->setTitle(QStringLiteral("Linie <B>"), 1);
    QCOMPARE(m_view->selector1()->itemText(1), QStringLiteral("Linie <B>"));
    QCOMPARE(m_view->selector2()->itemText(1), QStringLiteral("Linie <B>"));
    QCOMPARE(m_view->selectionView(2, 1)->headerText(5), QStringLiteral("Linie <B>"));
    QCOMPARE(m_view->selectionView(1, 0)->headerText(4), QStringLiteral("Linie <B>"));
    QCOMPARE(m_view->heatMapItem(1, 2)->title1(), QStringLiteral("Linie <B>"));
    m_settings->setTitle(QString(), 0);
    QCOMPARE(m_view->selectionView(0, 1)->headerText(4),
             QStringLiteral("Wert\u00A01"));
}

void TestLoadMatrixComparisonUI::projectSectionFillsTables()
{
    fill(2);
    QJsonArray marks;
    // Marks the cells (1, 2) and (3, 0) in the 31 by 21 form. Both lie inside the 5 by 4 grid, so
    // a pair that reads this object gets two table rows.
    for (int t = 0; t < 31; ++t) {
        QJsonArray row;
        for (int n = 0; n < 21; ++n)
            row.append((t == 1 && n == 2) || (t == 3 && n == 0));
        marks.append(row);
    }
    const QJsonObject pair{{QStringLiteral("m_checkedArray"), marks}};
    m_model->fromJson(QJsonObject{
        {QStringLiteral("m_pLmComparisonHeatMap"), QJsonArray{QJsonArray{0, pair}, QJsonArray{pair, 0}}},
        {QStringLiteral("m_pCustomDescription"), QJsonArray{QJsonArray{"", "eins zu zwei"}}},
        {QStringLiteral("LmSelector1_Index"), 1},
        {QStringLiteral("LmSelector2_Index"), 0}});
    QCOMPARE(m_view->selectionView(0, 1)->rowCount(), 2);
    QCOMPARE(m_view->selectionView(1, 0)->rowCount(), 2);
    QCOMPARE(m_view->descriptionEdit(0, 1)->toPlainText(), QStringLiteral("eins zu zwei"));
    QCOMPARE(m_view->selector1()->currentIndex(), 1);
    QCOMPARE(m_view->selector2()->currentIndex(), 0);
    QCOMPARE(m_view->leftStack()->currentIndex(), 4);

    // A view made after the section was read (the tab is built when first shown) shows
    // the same.
    delete m_view;
    // The new view goes back into m_view, so cleanup() deletes it. It received no signals for what
    // happened earlier and has to take marks, texts and selectors from the model.
    m_view = new LoadMatrixComparisonUI(m_model);
    QCOMPARE(m_view->selectionView(0, 1)->rowCount(), 2);
    QCOMPARE(m_view->selectionView(1, 0)->rowCount(), 2);
    QCOMPARE(m_view->descriptionEdit(0, 1)->toPlainText(), QStringLiteral("eins zu zwei"));
    QCOMPARE(m_view->selector1()->currentIndex(), 1);
    QCOMPARE(m_view->selector2()->currentIndex(), 0);
    QCOMPARE(m_view->leftStack()->currentIndex(), 4);

    // A matrix in a third slot adds its pairs and leaves the table of the others alone; a
    // new matrix in slot 1 starts its pairs anew.
    m_model->setLoadMatrix(Matrix::create(TestFixtures::loadMatrix(5, 4)), 2);
    QCOMPARE(m_view->selectionView(0, 1)->rowCount(), 2);
    QVERIFY(m_view->heatMapItem(2, 0));
    QCOMPARE(m_view->heatMapItem(0, 1)->comparison(), m_model->heatMap(0, 1));
    m_model->setLoadMatrix(Matrix::create(TestFixtures::loadMatrix(5, 4)), 1);
    QCOMPARE(m_view->selectionView(0, 1)->rowCount(), 0);
    QCOMPARE(m_view->selectionView(1, 0)->rowCount(), 0);
    // Replacing slot 1 rebuilds pair (0, 1), so the item has to be tied to the heat map the model
    // holds now, not to the one it was built with.
    QCOMPARE(m_view->heatMapItem(0, 1)->comparison(), m_model->heatMap(0, 1));
}

// Only the pages of the pairs shown so far exist; a pair shown later is built from what the
// model holds by then: its heat map, marked cells, description and texts.
void TestLoadMatrixComparisonUI::pairPagesAreBuiltWhenFirstShown()
{
    fill(3);
    QCOMPARE(m_view->findChildren<HeatMapView *>().size(), 1);  // the selected pair (0, 1)
    QJsonArray marks;
    // Five rows of three flags instead of 31 by 21: shorter arrays are read as far as they go.
    // Cells (2, 0) and (4, 2) are set, which gives the two table rows expected below.
    for (int t = 0; t < 5; ++t)
        marks.append(QJsonArray{t == 2, false, t == 4});
    const QJsonObject pair{{QStringLiteral("m_checkedArray"), marks}};
    m_model->fromJson(QJsonObject{
        {QStringLiteral("m_pLmComparisonHeatMap"), QJsonArray{QJsonArray{}, QJsonArray{}, QJsonArray{0, pair}}},
        {QStringLiteral("m_pCustomDescription"), QJsonArray{QJsonArray{}, QJsonArray{}, QJsonArray{"", "drei zu zwei"}}},
        {QStringLiteral("LmSelector1_Index"), 0},
        {QStringLiteral("LmSelector2_Index"), 1}});
    // The section puts marks and a text on (2, 1) while the selectors name (0, 1). Reading data
    // for a pair out of sight must not build its page, so the count stays at 1.
    QCOMPARE(m_view->findChildren<HeatMapView *>().size(), 1);
    m_view->selector1()->setCurrentIndex(2);
    QCOMPARE(m_view->findChildren<HeatMapView *>().size(), 2);
    QCOMPARE(m_view->leftStack()->currentWidget(), m_view->heatMapView(2, 1));
    QCOMPARE(m_view->heatMapItem(2, 1)->comparison(), m_model->heatMap(2, 1));
    QCOMPARE(m_view->selectionView(2, 1)->rowCount(), 2);
    QCOMPARE(m_view->descriptionEdit(2, 1)->toPlainText(), QStringLiteral("drei zu zwei"));
    QVERIFY(!m_view->descriptionEdit(2, 1)->placeholderText().isEmpty());
}

void TestLoadMatrixComparisonUI::splittersMoveTogether()
{
    fill(3);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    QSplitter *moved = m_view->pairSplitter(0, 1);
    // QSplitter treats the sizes as weights and spreads them over its real extent, so the result
    // is read back. setSizes() doesn't emit splitterMoved, which is why the signal is sent by
    // hand.
    moved->setSizes({100, 300});
    const QList<int> sizes = moved->sizes();
    emit moved->splitterMoved(100, 1);
    // Another pair shows the same division when it is selected.
    m_view->selector1()->setCurrentIndex(2);
    m_view->selector2()->setCurrentIndex(1);
    QTRY_COMPARE(m_view->pairSplitter(2, 1)->sizes(), sizes);
    // Slot 3 is empty, yet a pair with it has a splitter with both parts.
    QCOMPARE(m_view->pairSplitter(3, 0)->sizes().size(), 2);
    QVERIFY(!moved->childrenCollapsible());
}

void TestLoadMatrixComparisonUI::heatMapFitsItsView()
{
    fill(2);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    HeatMapView *view = m_view->heatMapView(0, 1);
    HeatMapComparisonUI *item = m_view->heatMapItem(0, 1);
    QCOMPARE(view->minimumSize(), item->preferredSize(view->font()));
    const QRectF bounds = item->boundingRect();
    QVERIFY(bounds.width() <= view->width() && bounds.height() <= view->height());
    // One side within 8 pixels is enough: the map may leave a margin in the other direction, but
    // it must not be small in both.
    QVERIFY(bounds.width() >= view->width() - 8 || bounds.height() >= view->height() - 8);
    m_view->resize(1500, 900);
    QTRY_VERIFY(item->boundingRect().width() > bounds.width());
}

void TestLoadMatrixComparisonUI::titlesWholeWhereTheTabHasRoom_data()
{
    QTest::addColumn<int>("titleLength");
    QTest::addColumn<bool>("whole");
    QTest::newRow("short titles show whole") << 10 << true;
    QTest::newRow("50 characters are cut, the heat map keeps its width") << 50 << false;
}

// At the first window size the right side widens for whole titles over the share columns,
// but only where that leaves the heat map most of the tab.
void TestLoadMatrixComparisonUI::titlesWholeWhereTheTabHasRoom()
{
    QFETCH(int, titleLength);
    QFETCH(bool, whole);
    fill(2);
    // "Maschine 1 " has 11 characters. A length of 10 cuts it to "Maschine 1", since the last
    // argument allows truncation; a length of 50 appends 39 times "x".
    for (int i = 0; i < 2; ++i)
        m_settings->setTitle(QStringLiteral("Maschine %1 ").arg(i + 1).leftJustified(titleLength, QLatin1Char('x'), true),
                             size_t(i));
    m_view->resize(1268, 700);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    ComparisonSelectionView *table = m_view->selectionView(0, 1);
    const QString title = m_settings->title(0);
    // The header holds the title either whole or shortened, so comparing it with the setting tells
    // the two cases apart. Widths can settle a little after the window is shown, hence the retry.
    QTRY_COMPARE(table->model()->headerData(4, Qt::Horizontal).toString() == title, whole);
    const QList<int> sizes = m_view->mainSplitter()->sizes();
    // Titles that are cut anyway take no width from the heat map.
    const int total = sizes.at(0) + sizes.at(1);
    // For a total of 1200 pixels the right side may take 360 with whole titles, otherwise 288 or
    // what namesWidth() asks for, if that is more. The extra pixel below allows for the rounding
    // down in int().
    const int most = whole ? int(total * 0.3) : std::max(table->namesWidth(), int(total * 0.24));
    QVERIFY2(sizes.at(1) <= most + 1, qPrintable(QString("%1 of %2, at most %3").arg(sizes.at(1)).arg(total).arg(most)));
}

void TestLoadMatrixComparisonUI::retranslates()
{
    fill(2);
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/Translation/kelvane_en.qm")));
    QCoreApplication::installTranslator(&english);
    // Installing the translator changes what tr() returns, but texts already set stay until they
    // are set again, which this call triggers in the view.
    m_model->retranslate();
    QCOMPARE(m_view->resetButton()->text(), QStringLiteral("Clear marks"));
    QCOMPARE(m_view->descriptionEdit(0, 1)->placeholderText(), QStringLiteral("Enter the description here"));
    QCOMPARE(m_view->selectorFrame1()->findChild<QLabel *>()->text(), QStringLiteral("Load matrix\u00A01"));
    // The table out of sight follows when it is shown.
    QCOMPARE(m_view->selectionView(0, 1)->headerText(2), QStringLiteral("Drehmoment"));
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    QCOMPARE(m_view->selectionView(0, 1)->headerText(2), QStringLiteral("Torque"));
    // Other tests compare German texts, so the translator must not stay installed.
    QCoreApplication::removeTranslator(&english);
}

// QTEST_MAIN creates a QApplication when Qt Widgets is in use, which the widgets made in init()
// need.
QTEST_MAIN(TestLoadMatrixComparisonUI)
#include "tst_loadmatrixcomparisonui.moc"
