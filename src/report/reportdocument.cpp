/*
 * Builds an A4 PDF from a list of headings, paragraphs, tables and drawings. The add methods
 * append blocks without placing them; writePdf then runs paginate, which measures the blocks
 * against the PDF writer and cuts them into placements per page, and paint, which draws those
 * placements. Painting reads the wrapped lines, table metrics and page list that paginate left
 * behind, so paginate has to run first, and again once blocks have been added. Measuring and
 * painting use the same fonts, padding and wrap rules; a change to one side alone makes text
 * overrun its box or shifts page breaks.
 */
#include "reportdocument.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kDpi = 96.0;
// Layout units per millimetre, about 3.78. All positions below are in units of 1/96 inch, which
// are also the device units because writePdf gives the writer this resolution.
constexpr double kMillimetre = kDpi / 25.4;
// A4 portrait.
constexpr double kPageWidth = 210.0 * kMillimetre;
constexpr double kPageHeight = 297.0 * kMillimetre;
constexpr double kSideMargin = 18.0 * kMillimetre;
constexpr double kTopMargin = 12.0 * kMillimetre;
constexpr double kBottomMargin = 12.0 * kMillimetre;
constexpr double kBandHeight = 6.0 * kMillimetre;  // header and footer
constexpr double kBandGap = 5.0 * kMillimetre;
constexpr double kContentTop = kTopMargin + kBandHeight + kBandGap;
// Mirrors kContentTop: 12 + 6 + 5 = 23 mm are kept free at the top and at the bottom, which leaves
// 251 mm, about 949 units, for blocks.
constexpr double kContentBottom = kPageHeight - kBottomMargin - kBandHeight - kBandGap;
constexpr double kBlockGap = 7.0;
constexpr double kCellPadding = 3.0;

// Font sizes are in points, unlike the lengths above; at 96 units per inch, 9 points come to 12
// units.
constexpr double kBodyPoints = 9.0;
constexpr double kSmallPoints = 7.5;
constexpr double kTablePoints = 7.5;
constexpr double kBandPoints = 7.0;

const QColor kHeaderBackground(0x60, 0x60, 0x60);
const QColor kAlternateRow(0xF2, 0xF2, 0xF2);
const QColor kGridLine(0xC0, 0xC0, 0xC0);
const QColor kBandText(0x50, 0x50, 0x50);

double headingPoints(int level)
{
    return level <= 1 ? 15.0 : 11.5;
}

// Shared by textHeight and the painting of headings and table cells, so that text breaks at the
// same words when measured and when drawn.
constexpr int kWrap = Qt::TextWordWrap;

// Height of the text wrapped to the width. The 1e7 tall rectangle leaves the height unbounded, and
// the width is held at 1 or more because a narrow column minus its padding can fall to zero or
// below. Empty text still counts as one line.
double textHeight(const QFont &font, QPaintDevice *device, double width, const QString &text)
{
    const QFontMetricsF metrics(font, device);
    if (text.isEmpty())
        return metrics.height();
    return metrics.boundingRect(QRectF(0, 0, std::max(width, 1.0), 1e7), kWrap, text).height();
}

} // namespace

// The printable width, 210 - 2 * 18 = 174 mm or about 658 units. Tables, paragraphs and drawings
// are all fitted to it.
double ReportDocument::contentWidth()
{
    return kPageWidth - 2.0 * kSideMargin;
}

// Starts from the application font, so family and other settings follow the running program, and a
// QGuiApplication has to exist. Measuring and painting both take their fonts here, which keeps
// their sizes equal.
QFont ReportDocument::font(double pointSize, bool bold)
{
    QFont f = QGuiApplication::font();
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    // No ligatures: text copied from the document, or searched in it, reads "fl", not "ﬂ".
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

void ReportDocument::addHeading(const QString &text, int level, const QColor &mark, bool newPage)
{
    Block b;
    b.kind = Kind::Heading;
    b.level = level;
    // A forced page break is honoured for top-level headings only; for level 2 and deeper the
    // request is dropped.
    b.newPage = newPage && level <= 1;
    b.text = text;
    b.mark = mark;
    m_blocks.append(b);
}

// Keeps the raw text. Wrapping waits until paginate, because line breaks depend on the font
// metrics of the output device.
void ReportDocument::addParagraph(const QString &text, bool small)
{
    Block b;
    b.kind = Kind::Paragraph;
    b.text = text;
    b.small = small;
    m_blocks.append(b);
}

void ReportDocument::addTable(const Table &table)
{
    Block b;
    b.kind = Kind::Table;
    b.table = table;
    m_blocks.append(b);
}

// Shrinks the size to fit the content area with its proportions kept, and never enlarges it. A
// size without width or height adds no block. The callback is run later, from paintBlock, so
// whatever it refers to must still be alive then.
void ReportDocument::addDrawing(const QSizeF &size, const Drawing &drawing)
{
    if (size.isEmpty())
        return;
    Block b;
    b.kind = Kind::Drawing;
    QSizeF fitted = size;
    // The width is limited first, with 1e9 as a height that cannot bind: 1316 x 500 becomes about
    // 658 x 250. The height limit then works on that result, so a drawing always fits on one empty
    // page.
    if (fitted.width() > contentWidth())
        fitted = size.scaled(contentWidth(), 1e9, Qt::KeepAspectRatio);
    const double tallest = kContentBottom - kContentTop;
    if (fitted.height() > tallest)
        fitted = fitted.scaled(1e9, tallest, Qt::KeepAspectRatio);
    b.size = fitted;
    b.drawing = drawing;
    m_blocks.append(b);
}

void ReportDocument::addImage(const QImage &image, double maxHeight)
{
    if (image.isNull())
        return;
    // Unlike addDrawing, this also enlarges: the image fills the content width or maxHeight,
    // whichever it meets first. With maxHeight 300, an 800 x 400 image becomes 600 x 300.
    const QSizeF size = QSizeF(image.size()).scaled(contentWidth(), maxHeight, Qt::KeepAspectRatio);
    // The image is captured by value, so the block keeps the pixels until painting, whatever the
    // caller does with its own QImage.
    addDrawing(size, [image](QPainter &painter, const QRectF &target) {
        painter.drawImage(target, image);
    });
}

// Computes the column widths, the header height and the height of each row, on which both page
// breaks and painting rely.
ReportDocument::TableMetrics ReportDocument::tableMetrics(const Table &table, QPaintDevice *device) const
{
    TableMetrics m;
    // Headers and widths alone decide the number of columns. Cells of a row beyond that number are
    // neither measured nor painted.
    const int columns = int(std::max<qsizetype>(table.headers.size(), table.widths.size()));
    double total = 0.0;
    for (int c = 0; c < columns; ++c)
        total += c < table.widths.size() ? table.widths.at(c) : 1.0;
    for (int c = 0; c < columns; ++c) {
        // Widths are relative weights, and a missing one counts as 1. Three headers with widths 2
        // and 1 give weights 2, 1, 1, so the columns take 50, 25 and 25 percent. The lower bound
        // on the total avoids a division by zero.
        const double share = (c < table.widths.size() ? table.widths.at(c) : 1.0) / std::max(total, 1e-9);
        m.columnWidths.append(contentWidth() * share);
    }
    const QFont body = font(kTablePoints);
    const QFont bold = font(kTablePoints, true);
    if (!table.headers.isEmpty()) {
        double h = 0.0;
        for (int c = 0; c < columns && c < table.headers.size(); ++c)
            h = std::max(h, textHeight(bold, device, m.columnWidths.at(c) - 2 * kCellPadding, table.headers.at(c)));
        m.headerHeight = h + 2 * kCellPadding;
    }
    for (const QList<Cell> &row : table.rows) {
        // Starting from one body line keeps a row visible when it has no cells; the tallest
        // wrapped cell then sets the height.
        double h = QFontMetricsF(body, device).height();
        for (int c = 0; c < columns && c < row.size(); ++c) {
            const Cell &cell = row.at(c);
            h = std::max(h, textHeight(cell.bold ? bold : body, device, m.columnWidths.at(c) - 2 * kCellPadding,
                                       cell.text));
        }
        m.rowHeights.append(h + 2 * kCellPadding);
    }
    return m;
}

double ReportDocument::blockHeight(const Block &block, QPaintDevice *device) const
{
    switch (block.kind) {
    case Kind::Heading:
        // The extra 8 or 4 units are the space above and below the text; paintBlock starts the
        // text 4 or 2 units down, half of it.
        return textHeight(font(headingPoints(block.level), true), device, contentWidth() - 10, block.text)
               + (block.level <= 1 ? 8.0 : 4.0);
    case Kind::Paragraph: {
        const QFont f = font(block.small ? kSmallPoints : kBodyPoints);
        return wrapLines(f, device, contentWidth(), block.text).size() * QFontMetricsF(f, device).lineSpacing();
    }
    case Kind::Drawing:
        return block.size.height();
    case Kind::Table:
        // Tables have no single height here, since paginate splits them by the row heights in
        // their metrics.
        break;
    }
    return 0.0;
}

// Splits the text at line feeds and wraps each part to the width, breaking inside a word if it is
// too long for a line. The result has at least one entry, even for empty text.
QStringList ReportDocument::wrapLines(const QFont &font, QPaintDevice *device, double width, const QString &text)
{
    QStringList lines;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        if (paragraph.isEmpty()) {
            // QTextLayout is bypassed for an empty part, and the blank line is kept as spacing
            // between paragraphs.
            lines.append(QString());
            continue;
        }
        QTextLayout layout(paragraph, font, device);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width must be set before the line is read: it decides how much text the line
            // takes, and so its textLength and where the next line starts.
            line.setLineWidth(width);
            lines.append(paragraph.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
    }
    return lines;
}

// Walks the blocks with y as the next free position and records on which page, and for split
// blocks with which rows or lines, each part is drawn. Earlier results are discarded, so it can
// run again. Returns the page count, which is 1 for a document without blocks.
int ReportDocument::paginate(QPaintDevice *device)
{
    m_pages.clear();
    // Every table measured once: a heading looks at the table after it too.
    m_tableMetrics.clear();
    // One entry per block, empty for those that are not tables, so that a block's index also finds
    // its metrics here and in paintTable.
    for (const Block &block : m_blocks)
        m_tableMetrics.append(block.kind == Kind::Table ? tableMetrics(block.table, device) : TableMetrics());
    m_pages.append(QList<Placement>());
    double y = kContentTop;
    const auto newPage = [this, &y] {
        m_pages.append(QList<Placement>());
        y = kContentTop;
    };
    // Each page break below asks this first. Content taller than a whole page is placed on an
    // empty page anyway, instead of leaving a blank page before it.
    const auto pageEmpty = [this] { return m_pages.last().isEmpty(); };
    for (int b = 0; b < m_blocks.size(); ++b) {
        const Block &block = m_blocks.at(b);
        if (block.kind == Kind::Table) {
            const TableMetrics &m = m_tableMetrics.at(b);
            int row = 0;
            const int rows = int(block.table.rows.size());
            // One pass per page the table touches. A table without rows still gets one pass, which
            // places its header alone.
            do {
                const double firstRow = rows > 0 ? m.rowHeights.at(row) : 0.0;
                if (y + m.headerHeight + firstRow > kContentBottom && !pageEmpty())
                    newPage();
                Placement p;
                p.block = b;
                p.top = y;
                p.firstRow = row;
                // The header height counts again on each page, since paintTable repeats the header
                // for every placement. With a header of 20, rows of 18 and 70 units left, two rows
                // fit (56), a third would need 74 and goes to the next page.
                double h = m.headerHeight;
                // At least one row per page, however tall.
                do {
                    if (row < rows)
                        h += m.rowHeights.at(row++);
                } while (row < rows && y + h + m.rowHeights.at(row) <= kContentBottom);
                p.endRow = row;
                p.height = h;
                m_pages.last().append(p);
                y += h + kBlockGap;
            } while (row < rows);
            continue;
        }
        if (block.kind == Kind::Paragraph) {
            // Line by line: a long text goes on over the next pages.
            const QFont f = font(block.small ? kSmallPoints : kBodyPoints);
            const double lineHeight = QFontMetricsF(f, device).lineSpacing();
            // Stored in the block because paintBlock draws exactly these lines; firstRow and
            // endRow of a paragraph's placements are indexes into them.
            m_blocks[b].lines = wrapLines(f, device, contentWidth(), block.text);
            const int lines = int(m_blocks.at(b).lines.size());
            int line = 0;
            do {
                if (y + lineHeight > kContentBottom && !pageEmpty())
                    newPage();
                Placement p;
                p.block = b;
                p.top = y;
                p.firstRow = line;
                // Takes one line, then more while the next still fits: with lines of 14 and 50
                // units left, three lines take 42 and a fourth would need 56.
                do
                    ++line;
                while (line < lines && y + (line - p.firstRow + 1) * lineHeight <= kContentBottom);
                p.endRow = line;
                p.height = (p.endRow - p.firstRow) * lineHeight;
                m_pages.last().append(p);
                y += p.height + kBlockGap;
            } while (line < lines);
            continue;
        }
        const double h = blockHeight(block, device);
        if (block.kind == Kind::Heading) {
            if (block.newPage && !pageEmpty())
                newPage();
            // Keep the heading with what follows: a drawing or a paragraph whole (they do not
            // split), a table's header and first row.
            double next = 0.0;
            if (b + 1 < m_blocks.size()) {
                const Block &following = m_blocks.at(b + 1);
                if (following.kind == Kind::Table) {
                    const TableMetrics &m = m_tableMetrics.at(b + 1);
                    next = m.headerHeight + (m.rowHeights.isEmpty() ? 0.0 : m.rowHeights.first());
                } else if (following.kind == Kind::Paragraph) {
                    const QFont f = font(following.small ? kSmallPoints : kBodyPoints);
                    // A paragraph asks for at most three lines next to its heading, as the rest
                    // can run on to the next page. A paragraph of 40 lines therefore doesn't push
                    // its heading off a page that has room for three.
                    next = std::min(blockHeight(following, device), 3.0 * QFontMetricsF(f, device).lineSpacing());
                } else {
                    // Drawings cannot be split, so their full height is asked for. A following
                    // heading counts with its own height, not with what comes after it.
                    next = blockHeight(following, device);
                }
                next = std::min(next, kContentBottom - kContentTop - h);
            }
            if (y + h + next > kContentBottom && !pageEmpty())
                newPage();
        } else if (y + h > kContentBottom && !pageEmpty()) {
            newPage();
        }
        Placement p;
        p.block = b;
        p.top = y;
        p.height = h;
        m_pages.last().append(p);
        y += h + kBlockGap;
    }
    return int(m_pages.size());
}

// Paints the rows firstRow to endRow - 1 of one placement, under a header of its own. Column and
// row sizes come from paginate's metrics and are not measured again.
void ReportDocument::paintTable(QPainter &painter, const Block &block, const Placement &placement) const
{
    const Table &table = block.table;
    const TableMetrics &m = m_tableMetrics.at(placement.block);
    const QFont body = font(kTablePoints);
    const QFont bold = font(kTablePoints, true);
    const int columns = int(m.columnWidths.size());
    // Columns without an alignment of their own are set left; text starts at the top, so cells of
    // differing height in a row line up on their first line.
    const auto alignment = [&table](int c) {
        return (c < table.alignments.size() ? table.alignments.at(c) : Qt::Alignment(Qt::AlignLeft)) | Qt::AlignTop;
    };
    double y = placement.top;
    painter.setPen(QPen(kGridLine, 0.6));
    if (!table.headers.isEmpty()) {
        double x = kSideMargin;
        painter.setFont(bold);
        for (int c = 0; c < columns; ++c) {
            const QRectF cellRect(x, y, m.columnWidths.at(c), m.headerHeight);
            painter.fillRect(cellRect, kHeaderBackground);
            painter.setPen(Qt::white);
            painter.drawText(cellRect.adjusted(kCellPadding, kCellPadding, -kCellPadding, -kCellPadding),
                             int(alignment(c)) | kWrap, c < table.headers.size() ? table.headers.at(c) : QString());
            x += m.columnWidths.at(c);
        }
        y += m.headerHeight;
    }
    for (int r = placement.firstRow; r < placement.endRow; ++r) {
        const QList<Cell> &row = table.rows.at(r);
        const double h = m.rowHeights.at(r);
        double x = kSideMargin;
        for (int c = 0; c < columns; ++c) {
            const QRectF cellRect(x, y, m.columnWidths.at(c), h);
            // A row shorter than the table is filled up with empty cells, so that background and
            // grid still reach the right edge.
            const Cell cell = c < row.size() ? row.at(c) : Cell();
            // A cell's own background wins over the stripes. The stripe follows the row's index in
            // the whole table, not on the page, so a page that starts with row 7 starts grey.
            const QColor background = cell.background.isValid() ? cell.background
                                      : (r % 2 == 1)            ? kAlternateRow
                                                                : QColor(Qt::white);
            painter.fillRect(cellRect, background);
            // The painter has a single pen for lines and text, so it is set back to the grid
            // colour for the frame and then to the text colour, cell by cell.
            painter.setPen(QPen(kGridLine, 0.6));
            painter.drawRect(cellRect);
            painter.setFont(cell.bold ? bold : body);
            painter.setPen(cell.foreground.isValid() ? cell.foreground : QColor(Qt::black));
            painter.drawText(cellRect.adjusted(kCellPadding, kCellPadding, -kCellPadding, -kCellPadding),
                             int(alignment(c)) | kWrap, cell.text);
            x += m.columnWidths.at(c);
        }
        y += h;
    }
}

void ReportDocument::paintBlock(QPainter &painter, const Placement &placement) const
{
    const Block &block = m_blocks.at(placement.block);
    // Saving and restoring around each block keeps fonts, pens and transforms set by one block, a
    // drawing callback included, from reaching the next.
    painter.save();
    switch (block.kind) {
    case Kind::Heading: {
        const QFont f = font(headingPoints(block.level), true);
        painter.setFont(f);
        painter.setPen(Qt::black);
        double left = kSideMargin;
        // A valid mark colour draws a bar 6 units wide and one line high before the heading, and
        // moves the text 12 units to the right.
        if (block.mark.isValid()) {
            const double textTop = placement.top + (block.level <= 1 ? 4.0 : 2.0);
            painter.fillRect(QRectF(left, textTop, 6.0, QFontMetricsF(f, painter.device()).height()), block.mark);
            left += 12.0;
        }
        painter.drawText(QRectF(left, placement.top + (block.level <= 1 ? 4.0 : 2.0), contentWidth() - (left - kSideMargin),
                                placement.height),
                         Qt::AlignLeft | Qt::AlignTop | kWrap, block.text);
        break;
    }
    case Kind::Paragraph: {
        const QFont f = font(block.small ? kSmallPoints : kBodyPoints);
        const double lineHeight = QFontMetricsF(f, painter.device()).lineSpacing();
        painter.setFont(f);
        painter.setPen(Qt::black);
        for (int line = placement.firstRow; line < placement.endRow && line < block.lines.size(); ++line) {
            const QRectF rect(kSideMargin, placement.top + (line - placement.firstRow) * lineHeight, contentWidth(),
                              lineHeight);
            // The text was wrapped in paginate already; single-line drawing keeps it from being
            // broken a second time.
            painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, block.lines.at(line));
        }
        break;
    }
    case Kind::Table:
        paintTable(painter, block, placement);
        break;
    case Kind::Drawing: {
        const QRectF target(kSideMargin, placement.top, block.size.width(), block.size.height());
        // A default for callbacks that draw text without choosing a font.
        painter.setFont(font(kSmallPoints));
        block.drawing(painter, target);
        break;
    }
    }
    painter.restore();
}

// Draws the header and footer bands with their rules. The rules lie 2 units outside the bands,
// within the 5 mm gap to the content.
void ReportDocument::paintFrame(QPainter &painter, int page) const
{
    painter.save();
    painter.setFont(font(kBandPoints));
    painter.setPen(kBandText);
    const QRectF header(kSideMargin, kTopMargin, contentWidth(), kBandHeight);
    painter.drawText(header, Qt::AlignLeft | Qt::AlignBottom, m_pageTexts.headerLeft);
    painter.drawText(header, Qt::AlignRight | Qt::AlignBottom, m_pageTexts.headerRight);
    painter.setPen(QPen(kGridLine, 0.8));
    painter.drawLine(QPointF(kSideMargin, header.bottom() + 2), QPointF(kSideMargin + contentWidth(), header.bottom() + 2));
    const QRectF footer(kSideMargin, kPageHeight - kBottomMargin - kBandHeight, contentWidth(), kBandHeight);
    painter.drawLine(QPointF(kSideMargin, footer.top() - 2), QPointF(kSideMargin + contentWidth(), footer.top() - 2));
    painter.setPen(kBandText);
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignTop, m_pageTexts.footerLeft);
    // A custom page number text needs %1 for the page and %2 for the page count. Pages are counted
    // from zero inside, so the first of 12 reads "1 / 12" by default.
    const QString number = m_pageTexts.pageNumber.isEmpty() ? QStringLiteral("%1 / %2") : m_pageTexts.pageNumber;
    painter.drawText(footer, Qt::AlignRight | Qt::AlignTop, number.arg(page + 1).arg(m_pages.size()));
    painter.restore();
}

bool ReportDocument::paint(QPainter &painter)
{
    auto *device = dynamic_cast<QPagedPaintDevice *>(painter.device());
    for (int page = 0; page < m_pages.size(); ++page) {
        // The device already has its first page when painting begins, so a new one is requested
        // only from the second on. A device that isn't paged can take a document of one page; with
        // more, painting fails here.
        if (page > 0 && (!device || !device->newPage()))
            return false;
        paintFrame(painter, page);
        for (const Placement &placement : m_pages.at(page))
            paintBlock(painter, placement);
    }
    return true;
}

// Writes into a QSaveFile, so the target path gets the new content only at commit, after the whole
// document was painted. On failure it returns false and, if error is not null, sets the reason.
bool ReportDocument::writePdf(const QString &path, QString *error)
{
    // No direct write when the folder takes no temporary file: a report cut short must not
    // take the place of the file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    bool painted = false;
    {
        QPdfWriter writer(&file);
        // No page margins on the writer: the layout constants include them, and its origin has to
        // be the corner of the sheet.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        writer.setResolution(int(kDpi));
        writer.setTitle(m_title);
        writer.setCreator(QStringLiteral("Kelvane"));
        // Runs after page size and resolution are set, because text is measured against the writer
        // and has to come out as it will be painted.
        paginate(&writer);
        QPainter painter;
        if (painter.begin(&writer)) {
            painter.setRenderHint(QPainter::Antialiasing, true);
            painted = paint(painter);
            // end() stands first so that it runs even when paint failed; its own failure counts as
            // well.
            painted = painter.end() && painted;
        }
    }
    if (!painted) {
        // Drops the temporary file, and a report already at the path stays as it was.
        file.cancelWriting();
        if (error)
            *error = QStringLiteral("the PDF document could not be drawn");
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
