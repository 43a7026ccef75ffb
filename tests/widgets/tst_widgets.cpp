/*
 * Checks the custom widgets and the style: texts that are cut or wrapped to the width, text edits
 * with a length limit, number fields with colours for their state, and a sideways scroll area. The
 * tests set texts and sizes or send key presses and events, then compare with plain Qt objects,
 * font metrics or fixed strings, so few results depend on a particular font. Functions ending in
 * _data supply the rows, and the test of the same name runs once per row with new widgets.
 * Clipboard and tool tip belong to the whole application, so the tests set or hide them as they
 * go.
 */
#include "common/numberformat.h"
#include "widgets/elidedcheckbox.h"
#include "widgets/elidedcombobox.h"
#include "widgets/elidedlabel.h"
#include "widgets/elidedpushbutton.h"
#include "widgets/horizontalscrollarea.h"
#include "widgets/limitedtextedit.h"
#include "widgets/norvikstyle.h"
#include "widgets/numericlineedit.h"
#include "widgets/wrappinglabel.h"
#include "widgets/richtextlabel.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleValidator>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QMimeData>
#include <QStyleFactory>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QToolTip>
#include <QtTest>
#include <functional>

using LabelEdit = std::function<void(QLabel &)>;
// Lets a function travel through a QVariant, which addColumn() and QFETCH need for a column of
// this type.
Q_DECLARE_METATYPE(LabelEdit)

class TestWidgets : public QObject
{
    Q_OBJECT
private slots:
    void styleAdjustments();
    void elidedLabel();
    void wrappingLabel_data();
    void wrappingLabel();
    void wrappingLabelCopies();
    void richTextLabelSizesFollowItsText_data();
    void richTextLabelSizesFollowItsText();
    void elidedCheckBox();
    void elidedComboBox();
    void elidedPushButton();
    void hintedWidthShowsTheWholeText_data();
    void hintedWidthShowsTheWholeText();
    void horizontalScrollArea();
    void limitedTyping_data();
    void limitedTyping();
    void limitedPasting_data();
    void limitedPasting();
    void limitedToolTipAndTab();
    void numericEscapeAndReturn_data();
    void numericEscapeAndReturn();
    void numericPalettes();
    void numericDisplayOnly();
};

void TestWidgets::styleAdjustments()
{
    // The expected values below are taken from an untouched instance of the same base style, so
    // the test holds on any platform: it checks the differences NorvikStyle adds, not absolute
    // sizes.
    NorvikStyle style;
    QVERIFY(style.baseStyle());
    // Style names are compared in lower case because the factory ignores case in its keys, so the
    // spelling may differ.
    QCOMPARE(style.baseStyle()->name().toLower(), NorvikStyle::nativeBaseStyleName().toLower());
    QScopedPointer<QStyle> plain(QStyleFactory::create(NorvikStyle::nativeBaseStyleName()));
    QVERIFY(plain);

    QComboBox box;
    box.addItem("Some entry");
    QStyleOptionComboBox comboOption;
    comboOption.initFrom(&box);
    const QSize contents(80, 16);
    // Only the width is compared: it must be exactly 8 pixels more than the base style gives for
    // the same 80 × 16 contents.
    QCOMPARE(style.sizeFromContents(QStyle::CT_ComboBox, &comboOption, contents, &box).width(),
             plain->sizeFromContents(QStyle::CT_ComboBox, &comboOption, contents, &box).width() + 8);
    // Other controls keep the base size.
    QStyleOptionButton buttonOption;
    QCOMPARE(style.sizeFromContents(QStyle::CT_PushButton, &buttonOption, contents),
             plain->sizeFromContents(QStyle::CT_PushButton, &buttonOption, contents));

    QTabBar bar;
    bar.addTab("Projekt");
    QStyleOptionTab tabOption;
    tabOption.initFrom(&bar);
    tabOption.rect = QRect(0, 0, 120, 30);
    tabOption.text = "Projekt";
    const QRect base = plain->subElementRect(QStyle::SE_TabBarTabText, &tabOption, &bar);
    const QRect adjusted = style.subElementRect(QStyle::SE_TabBarTabText, &tabOption, &bar);
    // The text area grows by two pixels at the top and at the bottom: one starting at y 5 with
    // height 20 would become y 3 with height 24. Left and right edges stay.
    QCOMPARE(adjusted, base.adjusted(0, -2, 0, 2));

    // An unknown base style name falls back to the native one.
    NorvikStyle fallback("no-such-style");
    // Checks only that some base style exists; which one it is remains open here.
    QVERIFY(fallback.baseStyle());
}

// Each row is a change applied to both labels through a QLabel reference. The setters of QLabel
// used here are not virtual, so RichTextLabel cannot rely on overriding them to notice a change;
// it has to learn of it in another way.
void TestWidgets::richTextLabelSizesFollowItsText_data()
{
    QTest::addColumn<LabelEdit>("edit");
    // Measuring twice without a change must give the same numbers too.
    QTest::newRow("unchanged") << LabelEdit([](QLabel &) {});
    QTest::newRow("longer text") << LabelEdit([](QLabel &l) {
        l.setText("Äquivalentes Getriebemoment M<sub>2,eq</sub> über die ganze Laufzeit gemittelt");
    });
    QTest::newRow("shorter text") << LabelEdit([](QLabel &l) { l.setText("n<sub>2</sub>"); });
    QTest::newRow("larger font") << LabelEdit([](QLabel &l) {
        QFont f = l.font();
        f.setPointSizeF(f.pointSizeF() * 2);
        l.setFont(f);
    });
    QTest::newRow("style sheet") << LabelEdit([](QLabel &l) { l.setStyleSheet("QLabel { font-size: 24px; }"); });
    QTest::newRow("margin") << LabelEdit([](QLabel &l) { l.setMargin(9); });
    QTest::newRow("no wrapping") << LabelEdit([](QLabel &l) { l.setWordWrap(false); });
}

// Every size the label reports, after each change, is what a QLabel of the same text and
// settings reports: what it keeps is never stale.
void TestWidgets::richTextLabelSizesFollowItsText()
{
    QFETCH(LabelEdit, edit);
    const QString text = "Effektives Drehmoment M<sub>2,eff</sub>";
    RichTextLabel label(text);
    QLabel plain(text);
    // Gives the plain label the format and wrapping that the first comparison expects
    // RichTextLabel to have from its constructor.
    plain.setTextFormat(Qt::RichText);
    plain.setWordWrap(true);
    // Six numbers per label: both hints, and the height at a narrow and at a wide width, since a
    // kept height is valid for one width only.
    auto sizes = [](const QLabel &l) {
        return QList<int>{l.sizeHint().width(), l.sizeHint().height(), l.minimumSizeHint().width(),
                          l.minimumSizeHint().height(), l.heightForWidth(40), l.heightForWidth(300)};
    };
    // This comparison also makes the label measure itself before the edit. Without it the second
    // one would see only fresh values and could not reveal a stale one.
    QCOMPARE(sizes(label), sizes(plain));  // measured once before the change
    edit(label);
    edit(plain);
    QCOMPARE(sizes(label), sizes(plain));
}

void TestWidgets::elidedLabel()
{
    ElidedLabel label;
    label.show();
    const QString text = "Achse über die Zeit mit einem recht langen Titel";
    label.setFullText(text);
    const int full = label.fontMetrics().horizontalAdvance(text);
    // The 40 spare pixels leave room for margins, so the text fits for certain; half the text's
    // width further down is certainly too narrow.
    label.resize(full + 40, label.sizeHint().height());
    QCOMPARE(label.text(), text);
    QVERIFY(label.toolTip().isEmpty());
    QVERIFY(label.sizeHint().width() >= full + label.contentsMargins().left() + label.contentsMargins().right());

    label.resize(full / 2, label.height());
    QVERIFY(label.text().endsWith(QChar(0x2026)));
    QVERIFY(label.text().size() < text.size());
    QCOMPARE(label.toolTip(), text);
    // text() is what is shown and may be cut; fullText() keeps what was set, whatever the width.
    QCOMPARE(label.fullText(), text);
    // The label can shrink to little more than the ellipsis, so a long title does not hold a
    // layout open.
    QVERIFY(label.minimumSizeHint().width() <= label.fontMetrics().horizontalAdvance(QChar(0x2026)) + 1);

    // Widening again restores the text and drops the tool tip.
    label.resize(full + 40, label.height());
    QCOMPARE(label.text(), text);
    QVERIFY(label.toolTip().isEmpty());
}

// The share decides how many lines are needed. At 0.34 three lines offer 1.02 times the text's
// width, at 0.6 two lines offer 1.2 times. The rows without spaces can reach these counts only by
// breaking inside a word.
void TestWidgets::wrappingLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("share");  // the label's width as a share of the text's width
    QTest::addColumn<int>("lines");
    QTest::newRow("fits") << "VD4A04" << 2.0 << 1;
    QTest::newRow("words") << "Nordlicht Anlagenbau Service" << 0.7 << 2;
    QTest::newRow("e-mail address, a third of its width") << "commissioning.service.department@example.invalid"
                                                          << 0.34 << 3;
    QTest::newRow("type code longer than the line") << "KG480120KS071LX20000000000000000000000000000000" << 0.6 << 2;
    QTest::newRow("line break") << "after service\nbearing replaced" << 2.0 << 2;
}

void TestWidgets::wrappingLabel()
{
    QFETCH(QString, text);
    QFETCH(double, share);
    QFETCH(int, lines);
    WrappingLabel label;
    label.setText(text);
    QCOMPARE(label.text(), text);
    QVERIFY(label.hasHeightForWidth());
    const QFontMetrics metrics(label.font());
    // The widest single line counts, not the whole text, so the row with a line break gets twice
    // its longer line and still needs two lines because of the break.
    int widest = 0;
    for (const QString &line : text.split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int width = int(widest * share);
    // Every line of the text lies within the width: a word longer than the line is wrapped
    // inside, never left to run past the edge.
    QCOMPARE(label.heightForWidth(width), lines * metrics.height());
    label.resize(width, label.heightForWidth(width));
    label.show();
    // grab() paints the widget, so the drawing code runs at this width too.
    QVERIFY(!label.grab().isNull());
    // However long the text, the label asks for a bounded width.
    label.setText(QString(5000, 'w'));
    // 5000 letters without a space would ask for a huge width if the hint followed the text. The
    // limits are 40 average characters for the hint and 32 for the minimum.
    QVERIFY(label.sizeHint().width() <= 40 * label.fontMetrics().averageCharWidth());
    QVERIFY(label.minimumSizeHint().width() <= 32 * label.fontMetrics().averageCharWidth());
}

void TestWidgets::wrappingLabelCopies()
{
    WrappingLabel label;
    label.setText("service@exam\u2026");
    // While no copy text is set, the shown text is copied as it is, ellipsis included.
    label.copy();
    QCOMPARE(QApplication::clipboard()->text(), QString("service@exam\u2026"));
    // The full text it stands for, where it shows a part.
    label.setCopyText("service@example.invalid");
    label.copy();
    QCOMPARE(QApplication::clipboard()->text(), QString("service@example.invalid"));
}

void TestWidgets::elidedCheckBox()
{
    ElidedCheckBox box;
    box.show();
    box.setFullText("A & B");
    box.resize(box.sizeHint() + QSize(20, 0));
    // The ampersand is shown, not taken as a mnemonic.
    QCOMPARE(box.text(), QString("A && B"));
    QVERIFY(box.toolTip().isEmpty());
    QCOMPARE(box.sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(box.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);

    const QString longText = "Last-Matrix & Vergleich mit einem sehr langen Titel";
    box.setFullText(longText);
    // Thirty pixels above the minimum leave room for some of the text but not for all of it.
    box.resize(box.minimumSizeHint().width() + 30, box.height());
    QVERIFY(box.text().endsWith(QChar(0x2026)));
    // Passes when the ampersand was cut off, or when it is still doubled. "Last-Matrix && V…" is
    // right, while "Last-Matrix & V…" would mean that the text was escaped wrongly or cut between
    // the two characters.
    QVERIFY(!box.text().contains("& ") || box.text().contains("&& "));
    QCOMPARE(box.toolTip(), longText);
    QVERIFY(box.minimumSizeHint().width() < box.sizeHint().width());

    // A shortest text that begins the full text stays whole at the narrowest width.
    box.setFullText("7: " + longText);
    // Must follow setFullText(), because the short form belongs to this text and has to be its
    // beginning. The minimum width is read again below, after both are set.
    box.setShortestText("7");
    box.resize(box.minimumSizeHint().width(), box.height());
    QCOMPARE(box.text(), QString("7"));
    QCOMPARE(box.toolTip(), "7: " + longText);
    // With more room the ordinary cut returns: the start of the full text followed by an ellipsis,
    // no longer just "7".
    box.resize(box.minimumSizeHint().width() + 60, box.height());
    QVERIFY(box.text().startsWith("7: "));
    QVERIFY(box.text().endsWith(QChar(0x2026)));
}

void TestWidgets::elidedComboBox()
{
    ElidedComboBox box;
    box.show();
    const QString text = "Antriebsregler mit einer sehr langen Typenbezeichnung 4711";
    box.addItem(text);
    // The 120 extra pixels cover the frame and the arrow, which take space from the text.
    box.resize(box.fontMetrics().horizontalAdvance(text) + 120, box.sizeHint().height());
    QCOMPARE(box.displayText(), text);
    QVERIFY(!box.isTextElided());

    // A text that fits has no tool tip.
    const QPoint inside(10, box.height() / 2);
    // The event is built by hand and sent directly, which asks for the tool tip at once, without a
    // mouse resting on the box. It needs the point both in the box and on the screen.
    QHelpEvent fits(QEvent::ToolTip, inside, box.mapToGlobal(inside));
    QApplication::sendEvent(&box, &fits);
    QVERIFY(!QToolTip::isVisible());

    box.resize(80, box.height());
    QVERIFY(box.isTextElided());
    QVERIFY(box.displayText().endsWith(QChar(0x2026)));
    QHelpEvent cut(QEvent::ToolTip, inside, box.mapToGlobal(inside));
    QApplication::sendEvent(&box, &cut);
    // Waits for the tip, which need not be visible as soon as sendEvent() returns.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), text);
    QToolTip::hideText();
    // An explicit tool tip takes the normal way.
    box.setToolTip("Regler");
    QHelpEvent own(QEvent::ToolTip, inside, box.mapToGlobal(inside));
    QApplication::sendEvent(&box, &own);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QString("Regler"));
    QToolTip::hideText();
    box.setToolTip(QString());

    // With no current entry the box shows the placeholder, and displayText() must follow it.
    box.setCurrentIndex(-1);
    box.setPlaceholderText("Wählen");
    box.resize(200, box.height());
    QCOMPARE(box.displayText(), QString("Wählen"));
    box.grab();  // paints without complaint, placeholder included
}

void TestWidgets::elidedPushButton()
{
    ElidedPushButton button;
    // Bold type and padding make the button wider, so its size hint has to account for the style
    // sheet for the text to fit below.
    button.setStyleSheet("QPushButton {font-weight: bold; padding: 4px 12px;}");
    button.show();
    button.setFullText("Import & Export");
    button.resize(button.sizeHint());
    QCOMPARE(button.text(), QString("Import && Export"));
    QVERIFY(button.toolTip().isEmpty());

    // Narrower than its text: cut, with the whole text as tool tip; it asks for little.
    const QString text = "Importer une matrice de charge…";
    button.setFullText(text);
    QVERIFY(button.minimumSizeHint().width() < button.sizeHint().width() / 3);
    QCOMPARE(button.minimumSizeHint().height(), button.sizeHint().height());
    button.resize(button.sizeHint().width() / 2, button.height());
    QVERIFY(button.text().endsWith(QChar(0x2026)));
    // This text ends in an ellipsis of its own, so the check above would pass for the uncut text
    // as well. The shorter length proves the cut.
    QVERIFY(button.text().size() < text.size());
    QCOMPARE(button.toolTip(), text);
    button.resize(button.minimumSizeHint());
    // At the minimum width nothing but the ellipsis is left, while the tool tip still carried the
    // text a moment before.
    QCOMPARE(button.text(), QString(QChar(0x2026)));
    button.grab();

    button.resize(button.sizeHint());
    QCOMPARE(button.text(), text);
    QVERIFY(button.toolTip().isEmpty());
}

// A widget given the width it asks for shows its text whole, whatever the fractions of the
// font's advances.
void TestWidgets::hintedWidthShowsTheWholeText_data()
{
    // None of the texts holds an ampersand, so text() of the check box and the button equals the
    // full text, without doubled characters.
    QTest::addColumn<QString>("text");
    for (const char *text : {"Hubachse", "Premier", "Nach 3 Monaten", "Nach 1 Jahr", "Après 1 an", "After 3 months",
                             "Maschine 1", "Fahrachse links", "Last-Matrix importieren…",
                             "Importer une matrice de charge…", "Wägezelle, Übergabe"})
        QTest::newRow(text) << QString::fromUtf8(text);
}

void TestWidgets::hintedWidthShowsTheWholeText()
{
    QFETCH(QString, text);
    // Each sheet changes the font and with it the fractions in the advances. The "*" makes the
    // rule apply to all three kinds of widget.
    for (const char *sheet : {"", "* {font-weight: bold;}", "* {font-size: 13px;}"}) {
        ElidedLabel label;
        ElidedCheckBox box;
        ElidedPushButton button;
        // Sheet and show() come before the text, so the size hints are taken with the styled font
        // already in place.
        for (QWidget *w : std::initializer_list<QWidget *>{&label, &box, &button}) {
            w->setStyleSheet(sheet);
            w->show();
        }
        label.setFullText(text);
        box.setFullText(text);
        button.setFullText(text);
        for (QWidget *w : std::initializer_list<QWidget *>{&label, &box, &button})
            w->resize(w->sizeHint());
        // Widths are whole pixels while advances may not be: a text 50.4 pixels wide needs 51, and
        // a hint rounded down to 50 would cut it.
        QCOMPARE(label.text(), text);
        QCOMPARE(box.text(), text);
        QCOMPARE(button.text(), text);
    }
}

// Sideways scrolling only: as tall as the content, narrow as the layout likes.
void TestWidgets::horizontalScrollArea()
{
    HorizontalScrollArea area;
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    QList<QLabel *> labels;
    for (int i = 0; i < 6; ++i) {
        auto *label = new QLabel(QString("Spalte %1 mit Inhalt").arg(i));
        row->addWidget(label);
        labels.append(label);
    }
    area.setContent(content);
    area.show();
    const int contentWidth = content->minimumSizeHint().width();
    // The area accepts far less width than its content; the rest is reached by scrolling.
    QVERIFY(area.minimumSizeHint().width() < contentWidth / 4);

    area.resize(contentWidth + 50, 300);
    QCoreApplication::processEvents();
    QVERIFY(!area.horizontalScrollBar()->isVisible());
    // Without a scroll bar the content's height is enough; the 300 pixels given above do not
    // matter for the minimum.
    QCOMPARE(area.minimumHeight(), content->minimumSizeHint().height());

    area.resize(contentWidth / 2, 300);
    QTRY_VERIFY(area.horizontalScrollBar()->isVisible());
    // The content keeps its full width in an area half as wide instead of being squeezed into it.
    QCOMPARE(content->width(), contentWidth);
    // The scroll bar takes its height from the area, so it is added to the minimum. Otherwise it
    // would cover part of the content, which cannot be scrolled up or down.
    QCOMPARE(area.minimumHeight(), content->minimumSizeHint().height() + area.horizontalScrollBar()->sizeHint().height());
    QVERIFY(!area.verticalScrollBar()->isVisible());

    // Taller content asks for more height.
    labels.first()->setText("zwei\nZeilen");
    // The last label still has one line and serves as the measure: the minimum must exceed a
    // single line plus the scroll bar once the first label has two.
    QTRY_VERIFY(area.minimumHeight() > labels.last()->sizeHint().height() + area.horizontalScrollBar()->sizeHint().height());
}

void TestWidgets::limitedTyping_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("cursor");  // -1: the end
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // The lengths sit around the limit of 500 that the test uses: ten characters free, two free
    // and none free.
    const QString a490(490, QLatin1Char('a'));
    const QString a498(498, QLatin1Char('a'));
    const QString a500(500, QLatin1Char('a'));
    QTest::newRow("room left") << a490 << -1 << "abc" << a490 + "abc";
    QTest::newRow("full stays unchanged") << a500 << -1 << "x" << a500;
    // Of four typed characters the first two fill 498 up to 500, and the other two are dropped.
    QTest::newRow("fills up to the limit") << a498 << -1 << "wxyz" << a498 + "wx";
    // The excess goes just before the cursor: the typed character itself.
    QTest::newRow("typed at the start of a full edit") << a500 << 0 << "x" << a500;
    // The text is full at 498 + 2. Typing "x" at 250 makes 501, the character before the cursor
    // goes again, and that is the "x"; the same happens to "y".
    QTest::newRow("typed in the middle of a full edit") << a498 + "bc" << 250 << "xy" << a498 + "bc";
    // The cursor is nearer the start than the excess: the end of the text goes.
    QTest::newRow("text set beyond the limit") << a500 + QString(100, QLatin1Char('b')) << 0 << QString() << a500;
}

void TestWidgets::limitedTyping()
{
    QFETCH(QString, initial);
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    LimitedTextEdit edit(500);
    // The last row sets 600 characters, so the text may be longer than the limit here, or already
    // shortened. The cursor position below is therefore clamped to the length that is really
    // there.
    edit.setPlainText(initial);
    QTextCursor position = edit.textCursor();
    if (cursor < 0)
        position.movePosition(QTextCursor::End);
    else
        position.setPosition(qMin(cursor, int(edit.toPlainText().size())));
    edit.setTextCursor(position);
    // An empty string sends no key at all, so in that row the text has to be shortened without any
    // typing.
    QTest::keyClicks(&edit, typed);
    QCOMPARE(edit.toPlainText(), expected);
}

// The limit counts UTF-16 units, as QString::size() does. A character outside the basic plane
// takes two of them: 499 + 2 is 501, so nothing is inserted and the last place stays free.
void TestWidgets::limitedPasting_data()
{
    QTest::addColumn<int>("initial");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("inserted");
    const QString twenty = "0123456789ABCDEFGHIJ";
    // The selection is replaced, so its ten characters count as free room: 500 - 10 leaves space
    // for the first ten of the twenty.
    QTest::newRow("over a selection of 10 in a full edit") << 500 << 10 << twenty << twenty.left(10);
    QTest::newRow("into a full edit") << 500 << 0 << twenty << QString();
    QTest::newRow("room for all") << 100 << 0 << twenty << twenty;
    // A surrogate pair that would be split at the limit is left out as a whole.
    QTest::newRow("pair not split") << 499 << 0 << QString::fromUtf8("\xF0\x9F\x98\x80") << QString();
}

void TestWidgets::limitedPasting()
{
    QFETCH(int, initial);
    QFETCH(int, selected);
    QFETCH(QString, pasted);
    QFETCH(QString, inserted);
    LimitedTextEdit edit(500);
    edit.setPlainText(QString(initial, QLatin1Char('a')));
    QTextCursor cursor = edit.textCursor();
    // Anchor at 0 and position at the given count select the first characters. With 0 nothing is
    // selected and the text is pasted at the start.
    cursor.setPosition(0);
    cursor.setPosition(selected, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    QApplication::clipboard()->setText(pasted);
    edit.paste();
    // What was inserted stands before the untouched rest: 10 new characters and 490 old ones in
    // the first row.
    QCOMPARE(edit.toPlainText(), inserted + QString(initial - selected, QLatin1Char('a')));
    QVERIFY(edit.toPlainText().size() <= 500);
}

void TestWidgets::limitedToolTipAndTab()
{
    LimitedTextEdit edit(500);
    QVERIFY(edit.toolTip().contains("500"));
    QVERIFY(edit.tabChangesFocus());
    // Non-text data is ignored.
    auto *image = new QMimeData;
    image->setImageData(QImage(4, 4, QImage::Format_RGB32));
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(image);
    edit.paste();
    QVERIFY(edit.toPlainText().isEmpty());
}

// Typing goes after the "12" of the field, so the rows produce "1299", above the maximum of 1000,
// or "125", within it. Escape restores "12" in both cases. Return keeps the text, and only an
// unacceptable one ends up red.
void TestWidgets::numericEscapeAndReturn_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("red");
    QTest::newRow("invalid and Escape") << "99" << int(Qt::Key_Escape) << "12" << false;
    QTest::newRow("valid and Return") << "5" << int(Qt::Key_Return) << "125" << false;
    QTest::newRow("invalid and Return") << "99" << int(Qt::Key_Return) << "1299" << true;
    QTest::newRow("valid and Escape") << "5" << int(Qt::Key_Escape) << "12" << false;
}

void TestWidgets::numericEscapeAndReturn()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, result);
    QFETCH(bool, red);
    QDoubleValidator validator(0.0, 1000.0, 3);
    // The default notation of QDoubleValidator is scientific, which would accept exponents as
    // well.
    validator.setNotation(QDoubleValidator::StandardNotation);
    NumericLineEdit edit("12", &validator, "Nm");
    // The tool tip states the validator's range in the program's number format. No-break spaces
    // keep each number and its unit on one line.
    QCOMPARE(edit.toolTip(), QString("%1\u00A0Nm .. %2\u00A0Nm")
                                 .arg(numberLocale().toString(0.0), numberLocale().toString(1000.0, 'g', 6)));
    // Read before typing, because the palette changes as soon as an edit begins.
    const QColor normalText = edit.palette().color(QPalette::Active, QPalette::Text);
    QSignalSpy edited(&edit, &QLineEdit::textEdited);
    QSignalSpy returned(&edit, &QLineEdit::returnPressed);
    edit.setCursorPosition(2);
    QTest::keyClicks(&edit, typed);
    QVERIFY(edit.isEditing());
    QCOMPARE(edit.savedText(), QString("12"));
    // Blue marks a running edit whether or not the text is acceptable; "1299" turns red only when
    // the edit ends.
    QCOMPARE(edit.palette().color(QPalette::Active, QPalette::Text), QColor(Qt::blue));
    QTest::keyClick(&edit, Qt::Key(key));
    QCOMPARE(edit.text(), result);
    QVERIFY(!edit.isEditing());
    QCOMPARE(returned.count(), 0);  // Return ends the edit and goes no further
    QCOMPARE(edit.palette().color(QPalette::Active, QPalette::Text), red ? QColor(Qt::red) : normalText);
    // Escape reports the restored text through textEdited, so whoever follows that signal does not
    // stay with the discarded value.
    if (key == Qt::Key_Escape)
        QCOMPARE(edited.last().first().toString(), QString("12"));

    // Escape outside an edit brings back the saved value only while the text is invalid.
    if (red) {
        QTest::keyClick(&edit, Qt::Key_Escape);
        QCOMPARE(edit.text(), QString("12"));
    }
}

void TestWidgets::numericPalettes()
{
    QDoubleValidator validator(0.0, 10.0, 2);
    validator.setNotation(QDoubleValidator::StandardNotation);
    // An unacceptable initial text is red from the start.
    NumericLineEdit invalid("50", &validator, QString());
    QCOMPARE(invalid.palette().color(QPalette::Active, QPalette::Text), QColor(Qt::red));
    QCOMPARE(invalid.palette().color(QPalette::Inactive, QPalette::HighlightedText), QColor(Qt::red));

    QWidget window;
    auto *edit = new NumericLineEdit("5", &validator, QString(), &window);
    auto *other = new QLineEdit(&window);
    other->move(0, 40);
    const QPalette normal = edit->palette();
    window.show();
    window.activateWindow();
    // Focus moves between fields only in an active window, and the end of the edit below depends
    // on losing it.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    // Behind the "5", so that the typed 1 gives "51" and not "15".
    edit->setCursorPosition(1);
    QTest::keyClick(edit, Qt::Key_1);
    QVERIFY(edit->isEditing());
    // Both colour groups are set, so the field looks the same while its window is in the
    // background.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        QCOMPARE(edit->palette().color(group, QPalette::Base), normal.color(group, QPalette::AlternateBase));
        QCOMPARE(edit->palette().color(group, QPalette::HighlightedText), QColor(Qt::blue));
    }
    // Leaving the field ends the edit: "51" is out of range and turns red.
    other->setFocus();
    QTRY_VERIFY(!edit->isEditing());
    QCOMPARE(edit->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::red));
}

void TestWidgets::numericDisplayOnly()
{
    QDoubleValidator validator(-5.0, 5.0, 2);
    NumericLineEdit edit("1", &validator, QString());
    QVERIFY(!edit.toolTip().isEmpty());
    // Display only switches five things together: read-only, frame, focus, tool tip and
    // background. Switching it off must bring them back; the frame is not checked there.
    edit.setDisplayOnly(true);
    QVERIFY(edit.isReadOnly());
    QVERIFY(!edit.hasFrame());
    QCOMPARE(edit.focusPolicy(), Qt::NoFocus);
    QVERIFY(edit.toolTip().isEmpty());
    QCOMPARE(edit.styleSheet(), QString("QLineEdit { background: transparent; }"));
    edit.setDisplayOnly(false);
    QVERIFY(!edit.isReadOnly());
    // StrongFocus is what a QLineEdit starts with, so the field can be reached by Tab and by click
    // again.
    QCOMPARE(edit.focusPolicy(), Qt::StrongFocus);
    QVERIFY(edit.styleSheet().isEmpty());
    QVERIFY(!edit.toolTip().isEmpty());
}

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
