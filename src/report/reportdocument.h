#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>

class QPainter;
class QPaintDevice;

// A document of headings, paragraphs, tables and pictures laid out on A4 pages, with a
// header and a footer on every page, and written as PDF. Everything is drawn as vectors
// (text stays text) except pictures that are images themselves. Lengths are in pixels of
// 96 per inch, the unit the program's views draw in, so a view's drawing fits as it is.
class ReportDocument
{
public:
    struct Cell
    {
        QString text;
        QColor background;  // none: the row's colour
        QColor foreground;  // none: black
        bool bold = false;

        Cell() = default;
        Cell(const QString &t) : text(t) {}  // NOLINT(google-explicit-constructor): a text is a cell
    };

    struct Table
    {
        QStringList headers;      // none: no header row
        QList<double> widths;     // relative column widths, one per column
        QList<Qt::Alignment> alignments;  // per column; left when missing
        QList<QList<Cell>> rows;
    };

    // Draws a picture into the rectangle it is given.
    using Drawing = std::function<void(QPainter &, const QRectF &)>;

    struct PageTexts
    {
        QString headerLeft;
        QString headerRight;
        QString footerLeft;
        // "%1 / %2": page number and page count.
        QString pageNumber;
    };

    // The width a block may take.
    static double contentWidth();
    // The fonts of the document: body, table, small print, headings.
    static QFont font(double pointSize, bool bold = false);

    void setPageTexts(const PageTexts &texts) { m_pageTexts = texts; }
    void setTitle(const QString &title) { m_title = title; }

    // Level 1 starts a new page (unless the page is still empty or `newPage` is false); a
    // heading is never the last thing on a page. `mark` is a colour bar before the text.
    void addHeading(const QString &text, int level, const QColor &mark = QColor(), bool newPage = true);
    void addParagraph(const QString &text, bool small = false);
    void addTable(const Table &table);
    // A drawing of `size` (width at most the content width, shrunk to fit otherwise).
    void addDrawing(const QSizeF &size, const Drawing &drawing);
    void addImage(const QImage &image, double maxHeight);

    // Lays the blocks out on pages for `device`; returns the number of pages.
    int paginate(QPaintDevice *device);
    int pageCount() const { return int(m_pages.size()); }
    // Paints every page onto a paged device begun by `painter`.
    bool paint(QPainter &painter);

    // Writes the document as PDF to `path` through a temporary file beside it, which takes
    // the place of `path` only when everything was written. False with the reason in
    // `error`; `path` is then as it was.
    bool writePdf(const QString &path, QString *error);

private:
    enum class Kind { Heading, Paragraph, Table, Drawing };

    struct Block
    {
        Kind kind = Kind::Paragraph;
        int level = 0;
        bool newPage = false;
        QString text;
        QColor mark;
        bool small = false;
        Table table;
        QSizeF size;
        Drawing drawing;
        QStringList lines;  // a paragraph's lines, as laid out for the page
    };

    // One block, or part of a table or a paragraph (rows or lines from..to), at a height on
    // a page.
    struct Placement
    {
        int block = 0;
        double top = 0.0;
        double height = 0.0;
        int firstRow = 0;
        int endRow = 0;
    };

    struct TableMetrics
    {
        QList<double> columnWidths;
        double headerHeight = 0.0;
        QList<double> rowHeights;
    };

    double blockHeight(const Block &block, QPaintDevice *device) const;
    static QStringList wrapLines(const QFont &font, QPaintDevice *device, double width, const QString &text);
    TableMetrics tableMetrics(const Table &table, QPaintDevice *device) const;
    void paintBlock(QPainter &painter, const Placement &placement) const;
    void paintTable(QPainter &painter, const Block &block, const Placement &placement) const;
    void paintFrame(QPainter &painter, int page) const;

    QList<Block> m_blocks;
    QList<QList<Placement>> m_pages;
    QList<TableMetrics> m_tableMetrics;  // per block, for tables
    PageTexts m_pageTexts;
    QString m_title;
};
