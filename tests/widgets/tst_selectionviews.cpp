/*
 * Drives the two tables of selected cells, one with two values per cell and one with a single
 * value, together with their sort proxy and the CSV export. Rows enter through addRow(), are kept
 * in the model as text plus raw number, and are read back either there, in the order they were
 * added, or through the proxy, in the order shown. The expected decimal commas depend on main()
 * setting the locale before the application object exists. Each test builds its own views; only
 * the translator of the language test acts on the whole application, and that test removes it
 * again.
 */
#include "widgets/comparisonselectionview.h"
#include "widgets/numericsortproxymodel.h"
#include "widgets/singlevalueselectionview.h"
#include "widgets/viewexport.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTranslator>
#include <QtTest>

namespace {

// Stands between number and unit in every cell text and in the default value titles; an ordinary
// blank would not compare equal.
const QString kNbsp = QStringLiteral("\u00A0");

// Reads headerText(), which gives the whole title even where the header itself shows a shortened
// one.
QStringList headers(const BaseSelectionView &view)
{
    QStringList labels;
    for (int c = 0; c < view.model()->columnCount(); ++c)
        labels << view.headerText(c);
    return labels;
}

// The texts of one column in the order the table shows them.
QStringList shownColumn(const BaseSelectionView &view, int column)
{
    // Goes through the proxy, so it follows the current sorting. Hidden columns can be read as
    // well, which damagedValuesShowADash() uses to see the cell keys.
    QStringList texts;
    for (int row = 0; row < view.proxy()->rowCount(); ++row)
        texts << view.proxy()->index(row, column).data().toString();
    return texts;
}

// Drags the right edge of a header section by `dx` pixels, as the user does.
void dragSectionEdge(QHeaderView *header, int section, int dx)
{
    // One pixel inside the section's right end, where the header takes a press as the start of a
    // resize. The position is relative to the viewport, so it also holds when the table is
    // scrolled.
    const QPoint edge(header->sectionViewportPosition(section) + header->sectionSize(section) - 1,
                      header->height() / 2);
    // The events go to the viewport, since a header view receives its mouse input there.
    QTest::mousePress(header->viewport(), Qt::LeftButton, Qt::NoModifier, edge);
    QTest::mouseMove(header->viewport(), edge + QPoint(dx / 2, 0));
    QTest::mouseMove(header->viewport(), edge + QPoint(dx, 0));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier, edge + QPoint(dx, 0));
}

} // namespace

// Runs in a German system locale: decimal commas, and group separators are never written
// or accepted.
class TestSelectionViews : public QObject
{
    Q_OBJECT
private slots:
    void tableSettings();
    void rowsAreKeyedByTheCell();
    void comparisonRowsAndHeaders();
    void columnsGrowToShowEveryValue();
    void columnsShareTheTableWidth_data();
    void columnsShareTheTableWidth();
    void exportTextsArePlainNumbers();
    void durations_data();
    void durations();
    void singleValueRows();
    void sortsNumericallyWithTieBreakers();
    void damagedValuesShowADash();
    void sortsByTextWhenNoNumberIsStored_data();
    void sortsByTextWhenNoNumberIsStored();
    void languageChangeRebuildsTexts();
};

void TestSelectionViews::tableSettings()
{
    ComparisonSelectionView view;
    QTableView *table = view.tableView();
    // Two key columns, torque, speed and two values; the single value view has one value column
    // less.
    QCOMPARE(view.model()->columnCount(), 6);
    QCOMPARE(SingleValueSelectionView().model()->columnCount(), 5);
    QVERIFY(table->isSortingEnabled());
    // Columns 0 and 1 hold the indexes of the cell, which identify the row but are not meant for
    // the user.
    QVERIFY(table->isColumnHidden(0));
    QVERIFY(table->isColumnHidden(1));
    QVERIFY(!table->isColumnHidden(2));
    QVERIFY(!table->verticalHeader()->isVisible() || table->verticalHeader()->isHidden());
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    // Tab has to leave the table for the next widget instead of stepping through the cells.
    QVERIFY(!table->tabKeyNavigation());
    QCOMPARE(view.focusProxy(), table);
    // The table shows the proxy, so once it is sorted a row number of the table is not one of the
    // model.
    QCOMPARE(table->model(), view.proxy());
}

void TestSelectionViews::rowsAreKeyedByTheCell()
{
    ComparisonSelectionView view;
    view.addRow(3, 4, 10.0, 20.0, 1.0, 2.0);
    // The same key again: no second row appears, whatever the values are.
    view.addRow(3, 4, 99.0, 99.0, 9.0, 9.0);
    // The order of the two indexes counts: (4, 3) is another cell than (3, 4).
    view.addRow(4, 3, 11.0, 21.0, 1.5, 2.5);
    QCOMPARE(view.rowCount(), 2);
    QVERIFY(!view.isNew(3, 4));
    QVERIFY(view.isNew(3, 3));
    // Removing a cell that was never added does nothing.
    view.removeRow(5, 5);
    QCOMPARE(view.rowCount(), 2);
    view.removeRow(3, 4);
    QCOMPARE(view.rowCount(), 1);
    QVERIFY(view.isNew(3, 4));
    // The row of (4, 3) has moved up to model row 0, so model row numbers must not be kept across
    // a removal.
    QCOMPARE(view.model()->item(0, 2)->text(), QStringLiteral("11,0") + kNbsp + QStringLiteral("Nm"));
    view.clear();
    QCOMPARE(view.rowCount(), 0);
}

void TestSelectionViews::comparisonRowsAndHeaders()
{
    ComparisonSelectionView view;
    QCOMPARE(headers(view), (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("Drehmoment"),
                                         QStringLiteral("Drehzahl"), QStringLiteral("Wert") + kNbsp + QStringLiteral("1"),
                                         QStringLiteral("Wert") + kNbsp + QStringLiteral("2")}));
    // The angle brackets must come back unchanged: a title is plain text, not markup.
    view.setTitles(QStringLiteral("Maschine 1"), QStringLiteral("Maschine <2>"));
    QCOMPARE(headers(view).mid(4), (QStringList{QStringLiteral("Maschine 1"), QStringLiteral("Maschine <2>")}));

    // Each value probes the rounding: torque and speed get one decimal, the percentages three.
    view.addRow(30, 20, -1234.56, 2999.96, 12.3456, -0.0001);
    QStandardItemModel *model = view.model();
    // The raw number lies beside the text in its own role; the sorting works on it.
    QCOMPARE(model->item(0, 0)->data(NumericSortProxyModel::RawValueRole).toULongLong(), 30ULL);
    QCOMPARE(model->item(0, 1)->data(NumericSortProxyModel::RawValueRole).toULongLong(), 20ULL);
    QCOMPARE(model->item(0, 2)->text(), QStringLiteral("-1234,6") + kNbsp + QStringLiteral("Nm"));
    // 2999.96 rounds up to 3000,0, with no group separator.
    QCOMPARE(model->item(0, 3)->text(), QStringLiteral("3000,0") + kNbsp + QStringLiteral("min⁻¹"));
    // The value already is a percentage: 12.3456 gives 12,346 and is not multiplied by 100.
    QCOMPARE(model->item(0, 4)->text(), QStringLiteral("12,346") + kNbsp + QStringLiteral("%"));
    // -0.0001 rounds to zero and must not read "-0,000".
    QCOMPARE(model->item(0, 5)->text(), QStringLiteral("0,000") + kNbsp + QStringLiteral("%"));
    // The raw number stays unrounded, so sorting can tell apart values that read the same.
    QCOMPARE(model->item(0, 4)->data(NumericSortProxyModel::RawValueRole).toDouble(), 12.3456);
    for (int c = 0; c < 6; ++c)
        QVERIFY(model->item(0, c)->textAlignment() & Qt::AlignRight);
}

// Each new row widens a column that is too narrow for one of its values, and never makes
// one narrower; afterwards every value of every row fits its column.
void TestSelectionViews::columnsGrowToShowEveryValue()
{
    ComparisonSelectionView view;
    view.setTitles(QStringLiteral("A"), QStringLiteral("B"));
    view.resize(600, 300);
    view.show();
    // The drag and the measured widths need a window that is really on screen and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTableView *table = view.tableView();
    const int speedColumn = 3;
    // Dragging by the difference to the present width ends at 400 whatever width the font gave the
    // column.
    dragSectionEdge(table->horizontalHeader(), speedColumn, 400 - table->columnWidth(speedColumn));  // the user's
    QCOMPARE(table->columnWidth(speedColumn), 400);
    // Short and long values alternate, so a column has to grow in the middle of the series and
    // then hold its width when shorter values follow.
    const double values[] = {1.0, -12345678.9, 42.0, 0.5, 987654321.25, -3.0};
    for (size_t k = 0; k < std::size(values); ++k)
        view.addRow(k, k, values[k], values[k] / 10, values[k] / 100, values[k]);
    // All speeds fit into 400 pixels, so the width set by hand must survive every addRow().
    QCOMPARE(table->columnWidth(speedColumn), 400);
    for (int column = 2; column < 5; ++column) {
        for (int row = 0; row < view.proxy()->rowCount(); ++row) {
            // The width the delegate needs to paint this cell without cutting it.
            const int wanted = table->sizeHintForIndex(view.proxy()->index(row, column)).width();
            QVERIFY2(table->columnWidth(column) >= wanted,
                     qPrintable(QStringLiteral("column %1, row %2").arg(column).arg(row)));
        }
    }
    // A short value keeps the wide column as it is.
    const int torqueWidth = table->columnWidth(2);
    // Uses a key not taken yet; an existing one would add no row and the check would prove
    // nothing.
    view.addRow(9, 9, 1.0, 1.0, 1.0, 1.0);
    QCOMPARE(table->columnWidth(2), torqueWidth);
}

void TestSelectionViews::columnsShareTheTableWidth_data()
{
    // An index into `widths` of the test below, not pixels: the real widths depend on the font and
    // are known only once the view is filled.
    QTest::addColumn<int>("width");  // 0: leastWidth(), 1: between, 2: fullWidth(), 3: narrower than least
    QTest::newRow("values whole") << 0;
    QTest::newRow("between") << 1;
    QTest::newRow("everything whole") << 2;
    QTest::newRow("too narrow: the table scrolls") << 3;
}

// Long titles over the share columns: the values always show whole while the table is at
// least leastWidth() wide; the titles are cut first (with "…" and their full text as tool
// tip), the names of the fixed columns last; from fullWidth() on every header is whole.
void TestSelectionViews::columnsShareTheTableWidth()
{
    QFETCH(int, width);
    // left(50) drops the closing bracket here and the last two characters of the other title. They
    // still differ in "links" and "rechts", so swapped columns would be noticed.
    const QString title1 = QString("Vorschubachse Portal links, Werk Süd, Halle 3 (AX1)").left(50);
    const QString title2 = QString("Vorschubachse Portal rechts, Werk Süd, Halle 3 (AX2)").left(50);
    ComparisonSelectionView view;
    view.setTitles(title1, title2);
    view.addRow(1, 2, -1234.56, 2999.96, 12.3456, 100.0);
    view.addRow(2, 2, 5.0, -50.0, 0.5, 0.25);
    // Asked for only after titles and rows are in, since both widths depend on them.
    const int least = view.leastWidth();
    const int full = view.fullWidth();
    // Without a gap between the two limits the case "between" would test nothing.
    QVERIFY(least < full);
    // With limits of 400 and 800, for example, the four cases would run at 400, 600, 800 and 360
    // pixels.
    const int widths[] = {least, (least + full) / 2, full, least - 40};
    view.resize(widths[width], 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTableView *table = view.tableView();
    QHeaderView *header = table->horizontalHeader();
    // Gives an empty text if every value fits, otherwise names the first cell that is cut, so that
    // a failure says where.
    const auto valuesWhole = [&] {
        for (int c = 2; c < 6; ++c) {
            for (int row = 0; row < view.proxy()->rowCount(); ++row) {
                if (table->columnWidth(c) < table->sizeHintForIndex(view.proxy()->index(row, c)).width())
                    return QString("column %1, row %2").arg(c).arg(row);
            }
        }
        return QString();
    };
    // Holds for the too narrow table too: it scrolls rather than squeezing the values.
    QVERIFY2(valuesWhole().isEmpty(), qPrintable(valuesWhole()));
    // headerData() gives the text as shown, possibly shortened, unlike headerText().
    const QString shown1 = view.model()->headerData(4, Qt::Horizontal).toString();
    const QString shown2 = view.model()->headerData(5, Qt::Horizontal).toString();
    const QString torque = view.model()->headerData(2, Qt::Horizontal).toString();
    if (width == 2) {
        QCOMPARE(shown1, title1);
        QCOMPARE(shown2, title2);
        QVERIFY(!view.model()->headerData(4, Qt::Horizontal, Qt::ToolTipRole).isValid());
        // At full width the last section ends exactly at the viewport's edge: no gap and no
        // scrolling.
        QCOMPARE(header->sectionPosition(5) + header->sectionSize(5), table->viewport()->width());
    } else {
        // Without its last character, the ellipsis, the shown text must be a true beginning of the
        // title.
        QVERIFY2(shown1.endsWith(QChar(0x2026)) && title1.startsWith(shown1.chopped(1)), qPrintable(shown1));
        QCOMPARE(view.model()->headerData(4, Qt::Horizontal, Qt::ToolTipRole).toString(), title1);
        QCOMPARE(view.model()->headerData(5, Qt::Horizontal, Qt::ToolTipRole).toString(), title2);
    }
    if (width == 1)
        QCOMPARE(torque, QString("Drehmoment"));  // the fixed names come before the titles
    if (width == 3)
        QVERIFY(header->length() > table->viewport()->width());
    else
        QVERIFY(header->length() <= table->viewport()->width());
    // The whole title stays available from the view, however short the header shows it.
    QCOMPARE(view.headerText(4), title1);

    // Wider and back again (the last column stretching meanwhile): still the table's widths.
    view.resize(full + 200, 300);
    // Lets the event loop deliver the resize and whatever layout work follows from it before the
    // width changes again.
    QTest::qWait(50);
    view.resize(widths[width], 300);
    QTest::qWait(50);
    QVERIFY2(valuesWhole().isEmpty(), qPrintable(valuesWhole()));
    if (width != 3)
        QVERIFY2(header->length() <= table->viewport()->width(),
                 qPrintable(QString("%1 in %2").arg(header->length()).arg(table->viewport()->width())));
    // Every header text shown fits its section.
    QFont bold = header->font();
    // Measured in bold with 8 pixels to spare, which is stricter than the header's normal font
    // would be.
    bold.setBold(true);
    for (int c = 2; c < 6; ++c) {
        const QString shown = view.model()->headerData(c, Qt::Horizontal).toString();
        QVERIFY2(QFontMetrics(bold).horizontalAdvance(shown) + 8 <= header->sectionSize(c),
                 qPrintable(QString("%1 in %2").arg(shown).arg(header->sectionSize(c))));
    }

    // A column the user widens stays so, and its header shows what fits.
    const int before = header->sectionSize(4);
    // Drags by 400 but asks for only 300 more, so the check does not hang on single pixels.
    dragSectionEdge(header, 4, 400);
    QVERIFY2(header->sectionSize(4) >= before + 300, qPrintable(QString::number(header->sectionSize(4))));
    // One pixel is enough to make the view share out its width again, which must not take back
    // what the user set.
    view.resize(view.width() + 1, 300);
    QTest::qWait(10);
    QVERIFY(header->sectionSize(4) >= before + 300);
    // The widened section now has room for the whole title in all four cases, so the ellipsis must
    // be gone.
    QCOMPARE(view.model()->headerData(4, Qt::Horizontal).toString(), title1);
}

// The texts a CSV file gets: plain numbers with "." decimals whatever the locale, the units
// in the header.
void TestSelectionViews::exportTextsArePlainNumbers()
{
    ComparisonSelectionView view;
    view.setTitles(QStringLiteral("A"), QStringLiteral("B"));
    view.addRow(1, 2, -1234.56, 2999.96, 12.3456, 0.5);
    QCOMPARE(view.model()->item(0, 2)->text(), QStringLiteral("-1234,6") + kNbsp + QStringLiteral("Nm"));
    // The cell just read as "-1234,6 Nm" is exported as -1234.6. The hidden key columns are left
    // out.
    QCOMPARE(ViewExport::tableCsv(*view.tableView()),
             QStringLiteral("Drehmoment [Nm],Drehzahl [min⁻¹],A [%],B [%]\n-1234.6,3000.0,12.346,0.500\n"));
    SingleValueSelectionView times;
    // On screen these 3725.9 s read 1:02:05; the export gives the seconds, and its header names
    // "s" instead of "h:mm:ss".
    times.addRow(0, 0, 1.0, 2.0, 3725.9, QStringLiteral("s"));
    QCOMPARE(ViewExport::tableCsv(*times.tableView()),
             QStringLiteral("Drehmoment [Nm],Drehzahl [min⁻¹],Zeit [s]\n1.0,2.0,3725.9\n"));
}

void TestSelectionViews::durations_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    // 3725.9 s are 1 h, 2 min and 5.9 s. The fraction is dropped, and the hours are padded with
    // blanks to six places.
    QTest::newRow("1:02:05.9") << 3725.9 << QStringLiteral("     1:02:05");
    QTest::newRow("zero") << 0.0 << QStringLiteral("     0:00:00");
    // The sign is dropped and 59.9 is cut to 59, not rounded up to a minute.
    QTest::newRow("negative") << -59.9 << QStringLiteral("     0:00:59");
    QTest::newRow("six-digit hours") << 123456.0 * 3600 + 61 << QStringLiteral("123456:01:01");
    // Six places are a minimum: longer hours are never cut.
    QTest::newRow("seven-digit hours widen the field") << 1234567.0 * 3600 << QStringLiteral("1234567:00:00");
    QTest::newRow("not a number") << qQNaN() << QStringLiteral("     0:00:00");
    // Limited before the conversion to whole numbers: 2500000000000 h are 9e15 s, just below 2^53,
    // up to which a double holds every integer.
    QTest::newRow("beyond the integers") << 1e300 << QStringLiteral("2500000000000:00:00");
}

void TestSelectionViews::durations()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    QCOMPARE(SingleValueSelectionView::durationText(seconds), text);
}

void TestSelectionViews::singleValueRows()
{
    SingleValueSelectionView view;
    // The time heading is there before any row has brought a unit.
    QCOMPARE(headers(view).at(4), QStringLiteral("Zeit [h:mm:ss]"));
    view.addRow(0, 0, 1.0, 2.0, 3725.9, QStringLiteral("s"));
    // Only "s" is written as a duration; another unit follows a number of six significant digits,
    // here 1,23457E+06.
    view.addRow(0, 1, 1.0, 2.0, 1234567.891, QStringLiteral("A"));
    // The cell (0, 1) is taken, so this row is refused; the check of item(1, 4) below shows that
    // the ampere value was not overwritten.
    view.addRow(0, 1, 1.0, 2.0, 5.0, QStringLiteral("s"));
    QCOMPARE(view.rowCount(), 2);
    QCOMPARE(view.model()->item(0, 4)->text(), QStringLiteral("     1:02:05"));
    QCOMPARE(view.model()->item(0, 4)->data(NumericSortProxyModel::RawValueRole).toDouble(), 3725.9);
    QCOMPARE(view.model()->item(1, 4)->text(), QStringLiteral("1,23457E+06") + kNbsp + QStringLiteral("A"));

    // Sorted by the raw seconds, not by the text.
    view.addRow(1, 0, 1.0, 2.0, 3725.2, QStringLiteral("s"));
    // Takes out the ampere row. The two left, 3725.9 and 3725.2, both read 1:02:05, so only the
    // raw number can put 3725.2 first.
    view.model()->removeRow(1);
    view.tableView()->sortByColumn(4, Qt::AscendingOrder);
    QCOMPARE(view.proxy()->index(0, 4).data(NumericSortProxyModel::RawValueRole).toDouble(), 3725.2);
}

void TestSelectionViews::sortsNumericallyWithTieBreakers()
{
    ComparisonSelectionView view;
    // The last two values are the same in all rows, so they cannot decide a tie.
    view.addRow(0, 0, 2.0, 500.0, 1, 1);
    view.addRow(1, 0, -10.5, 500.0, 1, 1);
    view.addRow(2, 0, 2.0, -300.0, 1, 1);
    view.addRow(3, 0, 100.0, 0.0, 1, 1);
    // Sorted as text, "100,0" would come before "2,0".
    view.tableView()->sortByColumn(2, Qt::AscendingOrder);
    const QString nm = kNbsp + QStringLiteral("Nm");
    QCOMPARE(shownColumn(view, 2), (QStringList{QStringLiteral("-10,5") + nm, QStringLiteral("2,0") + nm,
                                               QStringLiteral("2,0") + nm, QStringLiteral("100,0") + nm}));
    // Equal torque: the speed decides.
    QCOMPARE(view.proxy()->index(1, 3).data(NumericSortProxyModel::RawValueRole).toDouble(), -300.0);
    // The row with 500 was added before the one with -300, so a merely stable sort would leave
    // them the other way round.
    QCOMPARE(view.proxy()->index(2, 3).data(NumericSortProxyModel::RawValueRole).toDouble(), 500.0);

    view.tableView()->sortByColumn(2, Qt::DescendingOrder);
    QCOMPARE(shownColumn(view, 2).first(), QStringLiteral("100,0") + nm);
}

// A torque or speed no drive can have (an overflowed product of a damaged file) reads "–";
// the row is still listed under its cell and sorts by its number.
void TestSelectionViews::damagedValuesShowADash()
{
    const QString dash = QStringLiteral("\u2013");
    const QString nm = kNbsp + QStringLiteral("Nm");
    ComparisonSelectionView comparison;
    SingleValueSelectionView single;
    // The casts give both pointers one type, which the braced list needs; the same checks then run
    // on either view.
    for (BaseSelectionView *view : {static_cast<BaseSelectionView *>(&comparison),
                                    static_cast<BaseSelectionView *>(&single)}) {
        // The two addRow() functions take different arguments, so this picks the right one. `t` is
        // the first index of the key, the second is always 2.
        auto add = [&](size_t t, double torque, double speed) {
            if (view == &comparison)
                comparison.addRow(t, 2, torque, speed, 1.0, 2.0);
            else
                single.addRow(t, 2, torque, speed, 60.0, QStringLiteral("s"));
        };
        add(0, qInf(), 1e300);
        add(1, 5.0, 10.0);
        add(2, -qInf(), 10.0);
        // Finite and still too large to be real: the dash is not only for infinities.
        add(3, 1.5e15, 10.0);
        QCOMPARE(view->rowCount(), 4);
        QCOMPARE(view->model()->item(0, 2)->text(), dash);
        QCOMPARE(view->model()->item(0, 3)->text(), dash);
        QCOMPARE(view->model()->item(3, 2)->text(), dash);
        QCOMPARE(view->model()->item(1, 2)->text(), QStringLiteral("5,0") + nm);
        view->tableView()->sortByColumn(2, Qt::AscendingOrder);
        // Read from the hidden key column. By raw torque the order is -inf (2), 5 (1), 1.5e15 (3),
        // +inf (0), although three of the four read the same dash.
        QCOMPARE(shownColumn(*view, 0), (QStringList{"2", "1", "3", "0"}));
        // Writes the texts anew, and the dash must come out again. Model row 2 is still the row of
        // -inf, since sorting moves rows in the proxy only.
        view->retranslate();
        QCOMPARE(view->model()->item(2, 2)->text(), dash);
        // The row is found by its key, so an infinite torque does not keep it from being removed.
        view->removeRow(0, 2);
        QCOMPARE(view->rowCount(), 3);
        QVERIFY(view->isNew(0, 2));
    }
}

void TestSelectionViews::sortsByTextWhenNoNumberIsStored_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("less");
    // As text "10 a" would come before "9 x"; the leading numbers 9 and 10 decide.
    QTest::newRow("numbers before the blank") << QStringLiteral("9 x") << QStringLiteral("10 a") << true;
    // 2.5 is more than 2.25. If reading stopped at the comma, both would be 2 and the left row
    // would stay first.
    QTest::newRow("decimal comma") << QStringLiteral("2,5 x") << QStringLiteral("2,25 x") << false;
    // A group separator makes no number: "1.234" is compared as text, not as 1234.
    QTest::newRow("group separator refused") << QStringLiteral("1.234 x") << QStringLiteral("300 x") << true;
    // With case, "ABD" would come first, as capitals sort before small letters.
    QTest::newRow("text without case") << QStringLiteral("abc") << QStringLiteral("ABD") << true;
    QTest::newRow("equal") << QStringLiteral("Abc") << QStringLiteral("abc") << false;
}

void TestSelectionViews::sortsByTextWhenNoNumberIsStored()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(bool, less);
    QStandardItemModel model(2, 1);
    // The items carry text only, no raw number, which makes the proxy fall back to comparing what
    // is shown. The model takes ownership of them.
    model.setItem(0, 0, new QStandardItem(left));
    model.setItem(1, 0, new QStandardItem(right));
    NumericSortProxyModel proxy;
    proxy.setSourceModel(&model);
    // The comparison is observed through the resulting order of the two rows.
    proxy.sort(0, Qt::AscendingOrder);
    const bool leftFirst = proxy.index(0, 0).data().toString() == left;
    // For equal texts "less" is false, yet the left row stays first, so the expected value of the
    // table cannot be used here.
    if (left.compare(right, Qt::CaseInsensitive) == 0)
        QVERIFY(leftFirst);  // stable: equal rows keep their order
    else
        QCOMPARE(leftFirst, less);
}

void TestSelectionViews::languageChangeRebuildsTexts()
{
    ComparisonSelectionView comparison;
    // The rows are there before the language changes, so their texts have to be rebuilt, not just
    // the headers.
    comparison.addRow(1, 2, 12.5, 300.0, 1.0, 2.0);
    SingleValueSelectionView single;
    single.addRow(1, 2, 12.5, 300.0, 60.0, QStringLiteral("s"));
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/Translation/kelvane_en.qm")));
    // tr() looks its texts up anew only when called, so both views have to be told to retranslate
    // while the translator is installed.
    QCoreApplication::installTranslator(&english);
    comparison.retranslate();
    single.retranslate();
    // The views have stored their new texts by now, so these stay English for the checks below.
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(headers(comparison).mid(2), (QStringList{QStringLiteral("Torque"), QStringLiteral("Speed"),
                                                      QStringLiteral("Value") + kNbsp + QStringLiteral("1"),
                                                      QStringLiteral("Value") + kNbsp + QStringLiteral("2")}));
    QCOMPARE(headers(single).at(4), QStringLiteral("Time [h:mm:ss]"));
    // The decimal comma stays: number formats follow the system locale, not the language of the
    // texts.
    QCOMPARE(comparison.model()->item(0, 2)->text(), QStringLiteral("12,5") + kNbsp + QStringLiteral("Nm"));
    QCOMPARE(comparison.model()->item(0, 4)->text(), QStringLiteral("1,000") + kNbsp + QStringLiteral("%"));
    QCOMPARE(single.model()->item(0, 4)->text(), QStringLiteral("     0:01:00"));
}

// Written out instead of QTEST_MAIN because LC_ALL has to be set before QApplication is made and
// Qt takes its system locale from the environment. LC_ALL overrides the other locale variables, so
// the result does not depend on the machine's own setting.
int main(int argc, char **argv)
{
    qputenv("LC_ALL", "de_DE.UTF-8");
    QApplication app(argc, argv);
    TestSelectionViews test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_selectionviews.moc"
