/*
 * Checks the 3D load matrix tab from the outside: matrices go into a LoadMatrixViewer, and the
 * tests read back what the page, its controls and the QtDataVisualization graph make of them. Most
 * tests build a Page, which ties settings, model and view together; control changes are followed
 * into the model, and JSON or matrix changes into the widgets, axes and series. The rest start the
 * graph after the first paint, or open whole projects in the main window. Expected texts are the
 * German source strings unless a translator is installed. The model must outlive the view's graph
 * or take the graph with it, and both orders of destruction are exercised.
 */
#include "app/kelvaneui.h"
#include "app/mainwindow.h"
#include "loadmatrix/loadmatrixjson.h"
#include "opengltest.h"
#include "project/kelvane.h"
#include "project/projectdocument.h"
#include "projectview/loadmatrixsettings.h"
#include "scriptedprompt.h"
#include "testfixtures.h"
#include "viewer3d/graphmodifier.h"
#include "viewer3d/graphmodifierui.h"
#include "viewer3d/loadmatrixviewer.h"
#include "viewer3d/loadmatrixviewercontrols.h"
#include "viewer3d/loadmatrixviewercontrolsui.h"
#include "viewer3d/loadmatrixviewerui.h"
#include "viewer3d/logaxisformatter.h"
#include "widgets/elidedcheckbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DScene>
#include <QtDataVisualization/Q3DTheme>
#include <QtDataVisualization/QBarDataProxy>
#include <QtDataVisualization/QCustom3DLabel>
#include <QtDataVisualization/QLogValue3DAxisFormatter>
#include <memory>

using Matrix = QSharedPointer<LoadMatrixJson>;

namespace {

// Settings and viewer are both built with this count. Tests name slots 0 to 3 directly and expect
// four series from the sample project, so a smaller number breaks them.
constexpr size_t kSlots = 4;

// A grid of 3 columns (torque) and 4 rows (speed). The fixture takes its step in microseconds,
// hence the factor: 900 seconds become 900e6. The expected values in the tests count on a largest
// cell of 12 steps, 9 steps in row 0, column 2, and 78 steps in sum.
Matrix matrix(double secondsStep = 1.0)
{
    return Matrix::create(TestFixtures::loadMatrix(3, 4, secondsStep * 1e6));
}

// The tab page over a viewer of its own, shown.
struct Page
{
    Page() : settings(kSlots)
    {
        viewer = std::make_unique<LoadMatrixViewer>(&settings, kSlots);
        page = std::make_unique<LoadMatrixViewerUI>(viewer.get());
        // The titles are set after the page exists, so the check boxes get them through the
        // settings' change, not from the constructor.
        for (size_t i = 0; i < kSlots; ++i)
            settings.setTitle(QString("Slot %1").arg(i), i);
        page->resize(900, 600);
        page->show();
    }
    ~Page()
    {
        // settings follows by itself after this body, being the first member declared. When a test
        // has already reset viewer, the second reset does nothing.
        page.reset();  // the view before its model, as on closing the window
        viewer.reset();
    }
    // Each slot gets its own step, the given one times the slot number plus one: with the default,
    // slot 0 has steps of 1 s and slot 3 steps of 4 s. Slots left out keep what they had, so calls
    // add up.
    void load(std::initializer_list<size_t> indices, double step = 1.0)
    {
        for (size_t i : indices)
            viewer->setLoadMatrix(matrix(step * double(i + 1)), i);
    }
    // Asked from the page at every call, because the graph view goes away with the model.
    // series(), shown() and camera() use the result unchecked and must not be called once viewer
    // is reset.
    GraphModifierUI *view() const { return page->graphView(); }
    QBar3DSeries *series(size_t i) const { return view()->series(i); }
    QList<QBar3DSeries *> shown() const { return page->graph()->seriesList(); }
    LoadMatrixViewerControlsUI *controls() const { return page->controls(); }
    Q3DCamera *camera() const { return page->graph()->scene()->activeCamera(); }

    // Declared before viewer and page so that it is destroyed after them; the viewer is given its
    // address.
    LoadMatrixSettings settings;
    std::unique_ptr<LoadMatrixViewer> viewer;
    std::unique_ptr<LoadMatrixViewerUI> page;
};

// One entry per slot, counted from slot 0, in the form the project file holds for the checked
// state.
QJsonArray bools(std::initializer_list<bool> values)
{
    QJsonArray array;
    for (bool v : values)
        array.append(v);
    return array;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. QVERIFY and QCOMPARE leave
// only the function they stand in, so cleaning up after a failed check is left to destructors such
// as ~Page.
class TestViewer3DUI : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setApplicationName("Kelvane"); }
    // Runs before each test function, so nothing that one test stored under these names reaches
    // the next.
    void init() { QSettings("Norvik", "Kelvane").clear(); }

    void graphSetUp();
    void firstMatrixOfThreeHours();
    void hidingTheOnlySeries();
    void seriesKeepSlotOrder();
    void normalisedAndLogarithmic();
    void timeBaseOutsideTheItems();
    void keyboardLeavesTheGraph();
    void zoomButtons();
    void languageChange();
    void comboBoxesFollowTheLanguage();
    void cornerView();
    void floorLabelsMakeRoom();
    void preparingBeforeTheGraph();
    void tearDownOrders();
    void projectsInTheMainWindow();
};

void TestViewer3DUI::graphSetUp()
{
    Page p;
    Q3DBars *graph = p.page->graph();
    // Stops here when there is no graph, since the lines below use the pointer without asking
    // again. Page uses the default start, so the graph is expected without waiting for a paint.
    QVERIFY(graph);
    QVERIFY(!p.page->notice());
    QCOMPARE(graph->property("HelpId").toString(), QString("3DViewTab"));
    // Keeps the container out of the Tab chain. Keys that reach the graph window itself are the
    // matter of keyboardLeavesTheGraph.
    QCOMPARE(p.page->graphContainer()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(graph->shadowQuality(), QAbstract3DGraph::ShadowQualityHigh);
    // The bars change only with the data or a control, never from frame to frame.
    QCOMPARE(graph->optimizationHints(), QAbstract3DGraph::OptimizationStatic);
    QVERIFY(!graph->activeTheme()->isBackgroundEnabled());
    QVERIFY(!graph->activeTheme()->isLabelBackgroundEnabled());
    QCOMPARE(graph->activeTheme()->windowColor(), QColor(Qt::white));
    QCOMPARE(graph->activeTheme()->font().pointSize(), 8);
    QVERIFY(!graph->isMultiSeriesUniform());
    QCOMPARE(graph->barSpacing(), QSizeF(0.25, 0.25));
    // Four segments of three parts each divide the axis into twelve: with a maximum of 48, a
    // segment is 12 and a part 4.
    QCOMPARE(p.view()->valueAxis()->segmentCount(), 4);
    QCOMPARE(p.view()->valueAxis()->subSegmentCount(), 3);
    QCOMPARE(p.view()->valueAxis()->labelFormat(), QString("%.1f"));
    QCOMPARE(p.view()->rowAxis()->labelAutoRotation(), 30.0f);
    // This is the default view that zoomButtons expects to come back to; change the numbers in
    // both places.
    QCOMPARE(p.camera()->xRotation(), 0.0f);
    QCOMPARE(p.camera()->yRotation(), 22.5f);
    QCOMPARE(p.camera()->zoomLevel(), 100.0f);
    for (size_t i = 0; i < kSlots; ++i) {
        QCOMPARE(p.series(i)->mesh(), QAbstract3DSeries::MeshBevelBar);
        QCOMPARE(p.series(i)->singleHighlightColor(), QColor("#1CA19C"));
    }
    QCOMPARE(p.series(0)->baseColor(), QColor("#0078D7"));
    QCOMPARE(p.series(3)->baseColor(), QColor("#DC3545"));
    // The series exist from the start, one per slot, but join the graph only when their slot has a
    // matrix and is checked.
    QVERIFY(p.shown().isEmpty());
}

void TestViewer3DUI::firstMatrixOfThreeHours()
{
    Page p;
    // Steps of 900 s make the largest cell 12 × 900 = 10800 s, which is 3 h. The time base is
    // picked from the data, so the box must show hours without any user action.
    p.viewer->setLoadMatrix(Matrix::create(TestFixtures::loadMatrix(3, 4, 900e6)), 0);
    QCOMPARE(p.controls()->timeBaseBox()->currentText(), QString("Stunden"));
    QCOMPARE(p.view()->valueAxis()->title(), QString("Zeit [h]"));
    QCOMPARE(p.view()->valueAxis()->max(), 3.0f);
    QCOMPARE(p.shown(), QList<QBar3DSeries *>{p.series(0)});
    QCOMPARE(p.series(0)->dataProxy()->rowCount(), 4);
    // Row 0, column 2 holds 9 steps: 9 × 900 s = 8100 s, and divided by 3600 that is 2.25 h. The
    // proxy holds values already converted to the time base.
    QCOMPARE(p.series(0)->dataProxy()->itemAt(0, 2)->value(), 9.0f * 900.0f / 3600.0f);
    QCOMPARE(p.view()->rowAxis()->labels().size(), 4);
    QCOMPARE(p.view()->columnAxis()->labels().size(), 3);
    QVERIFY(p.page->checkBox(0)->isVisible());
    QVERIFY(p.page->checkBox(0)->isChecked());
    // The number in front counts from 1, while slots and default titles count from 0.
    QCOMPARE(p.page->checkBox(0)->fullText(), QString("1: Slot 0"));
    QVERIFY(!p.page->checkBox(1)->isVisible());
    // A new title must reach the check box at once, without the matrix being set again.
    p.settings.setTitle("Renamed", 0);
    QCOMPARE(p.page->checkBox(0)->fullText(), QString("1: Renamed"));
}

void TestViewer3DUI::hidingTheOnlySeries()
{
    Page p;
    p.load({0});
    // The point is (row, column), so this selects row 1, column 2.
    p.series(0)->setSelectedBar(QPoint(1, 2));
    // Polled, because the label may follow the selection only after the event loop has run. The
    // checks after unticking the box are not polled, so model, graph and label must all have
    // changed when setChecked returns.
    QTRY_VERIFY(p.page->selectedBarLabel()->text().contains(QString("\u25A0")));
    QVERIFY(p.page->selectedBarLabel()->text().startsWith("M<sub>2</sub> = "));
    p.page->checkBox(0)->setChecked(false);
    QVERIFY(!p.viewer->isLoadMatrixChecked(0));
    QVERIFY(p.shown().isEmpty());
    QCOMPARE(p.page->selectedBarLabel()->text(), QString("Zum Anzeigen der Werte eine Säule anklicken."));
}

void TestViewer3DUI::seriesKeepSlotOrder()
{
    Page p;
    p.load({0, 1, 2, 3});
    p.page->checkBox(1)->setChecked(false);
    p.page->checkBox(2)->setChecked(false);
    // The extra parentheses keep the preprocessor from splitting the braced list at its comma into
    // further macro arguments.
    QCOMPARE(p.shown(), (QList<QBar3DSeries *>{p.series(0), p.series(3)}));
    p.page->checkBox(2)->setChecked(true);
    // A series that comes back takes its slot's place between its neighbours instead of going to
    // the end.
    QCOMPARE(p.shown(), (QList<QBar3DSeries *>{p.series(0), p.series(2), p.series(3)}));
    // Hidden series are filled too: their maxima take part in the value axis.
    QCOMPARE(p.series(1)->dataProxy()->rowCount(), 4);
    // Slot 3 has steps of 4 s, and its largest cell of 12 steps gives 48 s.
    QCOMPARE(p.view()->valueAxis()->max(), 48.0f);
}

void TestViewer3DUI::normalisedAndLogarithmic()
{
    Page p;
    p.load({0, 1});
    // Goes in through the model, as when a project is read, so the widgets have to follow without
    // being touched.
    p.viewer->fromJson(QJsonObject{{"m_pLmViewerControls", QJsonObject{{"mEqual", true}, {"mTimeBaseEnable", false}}}});
    QVERIFY(p.controls()->equalBox()->isChecked());
    QVERIFY(!p.controls()->timeBaseBox()->isEnabled());
    QCOMPARE(p.view()->valueAxis()->title(), QString("Anteil an Betriebszeit [%]"));
    // A cell's share of its own matrix: 9 of 78 steps is about 11.54 %. The step length cancels
    // out, so slot 1 with 2 s steps (18 of 156 s) shows the same height as slot 0 with 1 s steps.
    QCOMPARE(p.series(1)->dataProxy()->itemAt(0, 2)->value(), float(9.0 * 100.0 / 78.0));
    QCOMPARE(p.series(0)->dataProxy()->itemAt(0, 2)->value(), p.series(1)->dataProxy()->itemAt(0, 2)->value());

    p.controls()->scalingBox()->setCurrentIndex(1);
    QCOMPARE(p.viewer->controls()->scaling(), 1);
    QVERIFY(qobject_cast<LogAxisFormatter *>(p.view()->valueAxis()->formatter()));
    // A logarithmic axis cannot start at zero, so percentages run from 0.01 to 100. Going back to
    // linear must bring back both the formatter and the zero.
    QCOMPARE(p.view()->valueAxis()->min(), 0.01f);
    QCOMPARE(p.view()->valueAxis()->max(), 100.0f);
    p.controls()->scalingBox()->setCurrentIndex(0);
    QVERIFY(!qobject_cast<QLogValue3DAxisFormatter *>(p.view()->valueAxis()->formatter()));
    QCOMPARE(p.view()->valueAxis()->min(), 0.0f);

    p.controls()->equalBox()->setChecked(false);
    // The JSON above had switched the time base off; leaving the normalised view makes it
    // selectable again, and the title names a time unit instead of a percentage.
    QVERIFY(p.controls()->timeBaseBox()->isEnabled());
    QCOMPARE(p.view()->valueAxis()->title(), QString("Zeit [s]"));
}

void TestViewer3DUI::timeBaseOutsideTheItems()
{
    Page p;
    p.load({0}, 60.0);
    // The largest cell is 12 × 60 s = 720 s, or 12 min, so minutes are chosen, which is index 1.
    QCOMPARE(p.viewer->controls()->timeBaseIndex(), 1);
    // Both values lie beyond the last item of their box.
    p.viewer->fromJson(QJsonObject{{"m_pLmViewerControls", QJsonObject{{"mTimeBaseIndex", 7}, {"mScaling", 5}}}});
    // The combo boxes show no entry; the model keeps what it read, and so do factor and unit.
    QCOMPARE(p.controls()->timeBaseBox()->currentIndex(), -1);
    QCOMPARE(p.controls()->scalingBox()->currentIndex(), -1);
    QCOMPARE(p.viewer->controls()->timeBaseIndex(), 7);
    QCOMPARE(p.viewer->controls()->scaling(), 5);
    QCOMPARE(p.view()->valueAxis()->title(), QString("Zeit [min]"));
    // Saving writes the unknown index back unchanged, so opening and saving a project does not
    // alter it.
    QCOMPARE(p.viewer->toJson().value("m_pLmViewerControls").toObject().value("mTimeBaseIndex").toInt(), 7);
    // Picking a real entry replaces the unknown index in the model, and the unit follows again.
    p.controls()->timeBaseBox()->setCurrentIndex(2);
    QCOMPARE(p.viewer->controls()->timeBaseIndex(), 2);
    QCOMPARE(p.view()->valueAxis()->title(), QString("Zeit [h]"));
}

void TestViewer3DUI::keyboardLeavesTheGraph()
{
    Page p;
    p.page->activateWindow();
    // QApplication::focusWidget() is null while no window of the application is active, so every
    // focus check below depends on this wait.
    QVERIFY(QTest::qWaitForWindowActive(p.page.get()));
    Q3DBars *graph = p.page->graph();
    // No matrix yet: Tab goes to the scaling combo box.
    QTest::keyClick(graph, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), p.controls()->scalingBox());
    p.load({1, 2});
    QTest::keyClick(graph, Qt::Key_Tab);
    // Tab enters at the first visible check box. Slot 0 is empty and its box hidden, so this is
    // the box of slot 1.
    QTRY_COMPARE(QApplication::focusWidget(), p.page->checkBox(1));
    QTest::keyClick(graph, Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_COMPARE(QApplication::focusWidget(), p.controls()->equalBox());

    // The tab order: the slot check boxes, then the seven controls in row order.
    p.load({0, 3});
    // Slots 1 and 2 are still loaded from above, so all four boxes are visible now and belong to
    // the chain.
    QList<QWidget *> expected{p.page->checkBox(0), p.page->checkBox(1), p.page->checkBox(2), p.page->checkBox(3)};
    expected += p.controls()->focusChain();
    p.page->checkBox(0)->setFocus(Qt::TabFocusReason);
    for (qsizetype i = 1; i < expected.size(); ++i) {
        // The key goes to whichever widget has the focus, so one wrong stop fails at its own
        // position instead of shifting the rest.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected[i]);
    }
}

void TestViewer3DUI::zoomButtons()
{
    Page p;
    p.load({0});
    p.controls()->zoomInButton()->click();
    // One click multiplies or divides by 1.2: 100 becomes 120, and two clicks out then give 100
    // and about 83.3.
    QCOMPARE(p.camera()->zoomLevel(), 120.0f);
    p.controls()->zoomOutButton()->click();
    p.controls()->zoomOutButton()->click();
    QCOMPARE(p.camera()->zoomLevel(), 100.0f / 1.2f);
    p.controls()->zoom100Button()->click();
    QCOMPARE(p.camera()->zoomLevel(), 100.0f);

    // To the selected bar: the camera turns to it and comes closer the lower it is.
    p.series(0)->setSelectedBar(QPoint(0, 0));
    p.controls()->zoomBarButton()->click();
    QVERIFY(p.view()->isAnimating());
    // Polling keeps the event loop running, without which the animation would not advance. The
    // 4000 ms are only an upper limit.
    QTRY_VERIFY_WITH_TIMEOUT(!p.view()->isAnimating(), 4000);
    // The camera target runs from -1 to 1 across the floor, so the bar at row 0, column 0 lies at
    // -1 on both floor axes.
    QCOMPARE(p.camera()->target(), QVector3D(-1, 0, -1));
    QVERIFY(p.camera()->zoomLevel() > 200.0f);
    // Without a selection it returns to the default view within the animation time.
    p.series(0)->setSelectedBar(QBar3DSeries::invalidSelectionPosition());
    p.controls()->zoomBarButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!p.view()->isAnimating(), 4000);
    // QCOMPARE on floats allows a relative tolerance, which is nothing at zero: the animation has
    // to end on exactly 0, not merely near it.
    QCOMPARE(p.camera()->xRotation(), 0.0f);
    QCOMPARE(p.camera()->yRotation(), 22.5f);
    QCOMPARE(p.camera()->zoomLevel(), 100.0f);
    QCOMPARE(p.camera()->target(), QVector3D());
}

void TestViewer3DUI::languageChange()
{
    Page p;
    p.load({0}, 3600.0);  // hours
    QTranslator translator;
    QVERIFY(translator.load(":/Translation/kelvane_en.qm"));
    // Should a check fail before removeTranslator, the translator's destructor removes it from the
    // application, so later tests still see German.
    QCoreApplication::installTranslator(&translator);
    p.viewer->updateLanguage();
    QCOMPARE(p.controls()->timeBaseBox()->itemText(2), QString("Hours"));
    // Refilling a combo box can reset its current index, so the choice made from the data (12 ×
    // 3600 s = 12 h, hours) is checked in the widget here and in the model below.
    QCOMPARE(p.controls()->timeBaseBox()->currentIndex(), 2);
    QCOMPARE(p.controls()->scalingBox()->itemText(1), QString("Logarithmic"));
    QCOMPARE(p.controls()->equalBox()->text(), QString("Normalise all"));
    QCOMPARE(p.view()->valueAxis()->title(), QString("Time [h]"));
    QCOMPARE(p.page->selectedBarLabel()->text(), QString("Click a bar to show its values."));
    QCOMPARE(p.viewer->controls()->timeBaseIndex(), 2);  // refilling the items changed nothing
    QCoreApplication::removeTranslator(&translator);
}

void TestViewer3DUI::comboBoxesFollowTheLanguage()
{
    // Shown first in English, then switched to German: the combo boxes grow to their
    // longest German item.
    QTranslator translator;
    QVERIFY(translator.load(":/Translation/kelvane_en.qm"));
    // Installed before the Page is built, so the boxes are first laid out for English texts.
    QCoreApplication::installTranslator(&translator);
    Page p;
    p.load({0});
    // Waits until the window is on screen, so that the growth starts from a finished English
    // layout.
    QVERIFY(QTest::qWaitForWindowExposed(p.page.get()));
    QCOMPARE(p.controls()->scalingBox()->itemText(1), QString("Logarithmic"));
    QCoreApplication::removeTranslator(&translator);
    p.viewer->updateLanguage();
    for (QComboBox *box : {p.controls()->scalingBox(), p.controls()->timeBaseBox()}) {
        int longest = 0;
        for (int i = 0; i < box->count(); ++i)
            longest = std::max(longest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
        // Proves that the German items are in place before their width is used as the measure.
        QCOMPARE(box->itemText(box->count() - 1), box == p.controls()->scalingBox() ? QString("Logarithmisch")
                                                                                      : QString("Jahre"));
        // The box needs more than the bare text width, since frame and arrow take room too.
        // Polled, as the layout may be redone only in the event loop.
        QTRY_VERIFY(box->width() > longest);
    }
}

void TestViewer3DUI::cornerView()
{
    Page p;
    p.load({0});
    QPushButton *button = p.controls()->cornerViewButton();
    QVERIFY(!button->toolTip().isEmpty());
    // The accessible name is what a screen reader announces; it has to stay equal to the tool tip.
    QCOMPARE(button->accessibleName(), button->toolTip());
    button->click();
    QVERIFY(p.view()->isAnimating());
    QTRY_VERIFY_WITH_TIMEOUT(!p.view()->isAnimating(), 4000);
    QCOMPARE(p.camera()->xRotation(), -45.0f);
    QCOMPARE(p.camera()->yRotation(), 30.0f);
    QCOMPARE(p.camera()->zoomLevel(), 100.0f);
    // From the corner both floor axes show their titles along them.
    QVERIFY(p.view()->rowAxis()->isTitleVisible());
    QVERIFY(p.view()->columnAxis()->isTitleVisible());
    // The separate title label exists only while its axis is seen end-on; otherwise the axis draws
    // its own title.
    QVERIFY(!p.view()->rowTitleLabel());
}

void TestViewer3DUI::floorLabelsMakeRoom()
{
    Page p;
    // 31 columns by 21 rows, enough for the labels of an axis seen end-on to run into each other.
    p.viewer->setLoadMatrix(Matrix::create(TestFixtures::loadMatrix(31, 21, 1e6)), 0);
    // The first camera: the torque axis broadside with every label, the speed axis end-on
    // with every third, counted from the middle one, and its title beside it facing the camera.
    QCOMPARE(p.view()->columnLabelStep(), 1);
    QCOMPARE(p.view()->rowLabelStep(), 3);
    const QStringList rows = p.view()->rowAxis()->labels();
    QCOMPARE(rows.size(), 21);
    // Index 10 is the middle of 21 rows, so labels stay at 1, 4, 7, 10, 13, 16 and 19 and the
    // others are empty strings. Below the middle the remainder is negative, which the comparison
    // with zero handles alike: -10 % 3 is -1.
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(rows[i].isEmpty(), (i - 10) % 3 != 0);
    // With a step of 1 the axis shows the proxy's labels unchanged. The proxy keeps the complete
    // list even when the axis blanks some, and the text for the selected bar is checked against
    // it.
    QCOMPARE(p.view()->columnAxis()->labels(), p.series(0)->dataProxy()->columnLabels());
    QVERIFY(!p.view()->rowAxis()->isTitleVisible());
    QCustom3DLabel *title = p.view()->rowTitleLabel();
    QVERIFY(title);
    QCOMPARE(title->text(), p.view()->rowAxis()->title());
    QVERIFY(title->isFacingCamera());
    QVERIFY(title->position().x() > 1.0f);  // beside the labels, outside the floor
    QVERIFY(p.page->graph()->customItems().contains(title));
    QVERIFY(p.view()->columnAxis()->isTitleVisible());
    // The selected bar text still names every bucket.
    p.series(0)->setSelectedBar(QPoint(1, 0));
    QTRY_VERIFY(p.page->selectedBarLabel()->text().contains(p.series(0)->dataProxy()->rowLabels().at(1)));

    // Turned to the side: the torque axis is end-on now.
    p.camera()->setCameraPosition(90.0f, 22.5f);
    QCOMPARE(p.view()->rowLabelStep(), 1);
    QVERIFY(p.view()->columnLabelStep() > 1);
    QVERIFY(p.view()->rowAxis()->isTitleVisible());
    QVERIFY(p.view()->columnTitleLabel());
    QVERIFY(!p.view()->rowTitleLabel());

    QVERIFY(p.page->coarseningNote()->isHidden());

    // The largest grid is drawn coarser, with a note, and its merged buckets labelled.
    p.camera()->setCameraPosition(0.0f, 22.5f);
    p.viewer->setLoadMatrix(Matrix::create(TestFixtures::loadMatrix(255, 255, 1e6)), 0);
    // Eight buckets are merged in each direction: 255 / 8 is 31.875, which gives 31 full blocks
    // and a last one of 7 buckets, 32 in all.
    QCOMPARE(p.view()->coarsening(), 8);
    QCOMPARE(p.series(0)->dataProxy()->rowCount(), 32);
    QCOMPARE(p.view()->columnAxis()->labels().size(), 32);
    QCOMPARE(p.view()->rowLabelStep(), 3);
    // isHidden() tells whether the note itself was hidden, whatever the state of its parents,
    // which isVisible() would mix in.
    QVERIFY(!p.page->coarseningNote()->isHidden());
    QVERIFY(p.page->coarseningNote()->text().contains("8 × 8"));
    // Back to a grid drives write: bar by bar again, the note gone.
    p.viewer->setLoadMatrix(Matrix::create(TestFixtures::loadMatrix(31, 21, 1e6)), 0);
    QCOMPARE(p.view()->coarsening(), 1);
    QVERIFY(p.page->coarseningNote()->isHidden());
}

void TestViewer3DUI::preparingBeforeTheGraph()
{
    // Declared in the order settings, viewer, page, so that they are destroyed the other way
    // round, as in Page.
    LoadMatrixSettings settings(kSlots);
    LoadMatrixViewer viewer(&settings, kSlots);
    // The model is filled before any page exists, so nothing announces these matrices to the graph
    // later: it has to fetch them when it is created.
    viewer.setLoadMatrix(matrix(), 0);
    viewer.setLoadMatrix(matrix(2.0), 2);
    auto page = std::make_unique<LoadMatrixViewerUI>(&viewer, nullptr, LoadMatrixViewerUI::GraphStart::AfterFirstPaint);
    // At first the page shows the notice where the graph goes, and no graph yet.
    QVERIFY(page->preparingNotice());
    QCOMPARE(page->preparingNotice()->text(), QString("3D-Ansicht wird vorbereitet …"));
    QVERIFY(!page->graph());
    page->resize(900, 600);
    page->show();
    // Once painted, the graph takes the notice's place, showing what the model holds.
    QTRY_VERIFY(page->graph());
    QVERIFY(!page->preparingNotice());
    QTRY_VERIFY(page->graphContainer()->isVisible());
    // Only the two filled slots, 0 and 2, are in the graph.
    QCOMPARE(page->graph()->seriesList().size(), 2);
    QCOMPARE(page->graphView()->series(2)->dataProxy()->rowCount(), 4);
    QCOMPARE(page->selectedBarLabel()->text(), GraphModifier::noSelectionText());
    // The model goes first: the page stays, empty.
    page->releaseGraph();
    page.reset();
}

void TestViewer3DUI::tearDownOrders()
{
    {
        // The page goes with series in the graph and one out of it.
        Page p;
        // There is nothing to compare in this block: it passes when the destructors at its end run
        // through with series 1 outside the graph and the other two in it.
        p.load({0, 1, 2});
        p.page->checkBox(1)->setChecked(false);
    }
    {
        // The model goes first (a project reset): the graph goes with it at once.
        Page p;
        p.load({0, 1});
        p.page->checkBox(0)->setChecked(false);
        p.viewer.reset();
        QVERIFY(!p.page->graph());
        QVERIFY(!p.page->graphView());
        // Lets deletions and calls still queued run while the page is alive and its model gone.
        QTest::qWait(50);
    }
}

void TestViewer3DUI::projectsInTheMainWindow()
{
    QTemporaryDir dir;
    QJsonObject hostile = TestFixtures::loadMatrix(3, 4, 1e6);
    // Slot 0 claims two billion buckets in each direction but holds the data of a 3 by 4 grid. The
    // page must show the 4 rows that are there, not allocate by the claimed counts.
    hostile.insert("t-bucket-count", 2e9);
    hostile.insert("n-bucket-count", 2e9);
    const QJsonObject document{{"id", "KelvaneProject"},
                               {"version", "V 1.1"},
                               {"build", "8.0.0.182"},
                               {"m_pLmJson", QJsonArray{hostile, TestFixtures::loadMatrix(3, 4, 2e6)}},
                               {"m_pLmViewer", QJsonObject{{"m_EnableChecked", bools({true, false})}}}};
    const QString path = dir.filePath("hostile.kvn");
    QVERIFY(TestFixtures::writeBytes(path, ProjectDocument::encode(document)));

    ScriptedPrompt prompt;
    auto controller = std::make_unique<Kelvane>();
    auto *ui = new KelvaneUI(controller.get());
    std::unique_ptr<MainWindow> window(ui->mainWindow());
    controller->initialize();
    ui->restoreGeometryAndShow();
    controller->openProject(path);
    QCoreApplication::processEvents();  // the pages of the first project go
    // Fetched only after the events have run, since opening a project replaces the page and an
    // earlier pointer would dangle.
    auto *page = qobject_cast<LoadMatrixViewerUI *>(ui->page(KelvaneUI::ViewerTab));
    QVERIFY(page);
    // The graph is created after the first paint, and a page behind another tab is not painted, so
    // the tab has to come to the front first.
    ui->tabWidget()->setCurrentIndex(KelvaneUI::ViewerTab);
    // The tab shows a short notice first, then the graph.
    QVERIFY(page->preparingNotice());
    QTRY_VERIFY(page->graph());
    // Slot 1 is loaded too but stored as unchecked, so only slot 0 is in the graph.
    QCOMPARE(page->graph()->seriesList().size(), 1);
    QCOMPARE(page->graphView()->series(0)->dataProxy()->rowCount(), 4);
    QVERIFY(!page->checkBox(1)->isChecked());
    // Opening again replaces the page; the old graph went with its model.
    controller->openSampleProject(":/ressources/Samples/de/Sample fleet comparison.kvn");
    QCoreApplication::processEvents();
    ui->tabWidget()->setCurrentIndex(KelvaneUI::ViewerTab);
    // The page is looked up again at each poll because the old pointer is no longer valid. The &&
    // keeps graph() from being called while the lookup gives null.
    QTRY_VERIFY((page = qobject_cast<LoadMatrixViewerUI *>(ui->page(KelvaneUI::ViewerTab))) && page->graph());
    QCOMPARE(page->graph()->seriesList().size(), 4);
    // The window goes before the controller its interface was built on, the same view-before-model
    // order as in Page.
    window.reset();
    controller.reset();
}

KELVANE_OPENGL_TEST_MAIN(TestViewer3DUI)
#include "tst_viewer3dui.moc"
