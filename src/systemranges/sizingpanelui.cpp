#include "sizingpanelui.h"

#include "loadmatrixsizing.h"
#include "sizingtexts.h"
#include "widgets/figurerowsui.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A filled circle before the verdict's word.
const QString kMark = QStringLiteral("\u25CF");

QLabel *cell(QWidget *parent, Qt::Alignment alignment, Qt::TextFormat format)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(format);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

} // namespace

SizingPanelUI::SizingPanelUI(LoadMatrixSizing *sizing, size_t index, QWidget *parent)
    : QFrame(parent)
    , m_sizing(sizing)
    , m_index(index)
{
    QGridLayout *grid = FigureRowsUI::framePanel(this, m_title);
    auto *outer = static_cast<QVBoxLayout *>(layout());
    const QFont bold = m_title->font();
    grid->setHorizontalSpacing(4);
    m_axis = addRow(grid, 0);
    for (QLabel *label : {m_axis.label, m_axis.mark, m_axis.verdict})
        label->setFont(bold);
    auto *separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    grid->addWidget(separator, 1, 0, 1, 4);
    for (size_t k = 0; k < SlotSizing::kKindCount; ++k)
        m_rows.append(addRow(grid, int(k) + 2));

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(2, 2, 2, 2);
    m_candidates = new QPushButton(this);
    m_margins = new QPushButton(this);
    buttons->addWidget(m_candidates);
    buttons->addWidget(m_margins);
    buttons->addStretch(1);
    outer->addLayout(buttons);
    connect(m_candidates, &QPushButton::clicked, this, [this] { emit candidatesRequested(m_index); });
    connect(m_margins, &QPushButton::clicked, this, &SizingPanelUI::marginsRequested);
    if (sizing) {
        connect(sizing, &LoadMatrixSizing::sizingChanged, this, [this](size_t changed) {
            if (changed == m_index)
                refresh();
        });
    }
    hide();
    refresh();
}

SizingPanelUI::Row SizingPanelUI::addRow(QGridLayout *grid, int line)
{
    Row row;
    row.label = cell(this, Qt::AlignLeft, Qt::PlainText);
    row.label->setWordWrap(true);
    row.value = cell(this, Qt::AlignRight, Qt::PlainText);
    row.value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row.mark = cell(this, Qt::AlignRight, Qt::PlainText);
    row.verdict = cell(this, Qt::AlignLeft, Qt::PlainText);
    grid->addWidget(row.label, line, 0);
    grid->addWidget(row.value, line, 1);
    grid->addWidget(row.mark, line, 2);
    grid->addWidget(row.verdict, line, 3);
    return row;
}

QColor SizingPanelUI::verdictColor(SlotSizing::Verdict verdict)
{
    switch (verdict) {
    case SlotSizing::Verdict::Within: return QColor(0x2e, 0x7d, 0x32);    // green
    case SlotSizing::Verdict::Tight: return QColor(0xe6, 0x8a, 0x00);     // amber
    case SlotSizing::Verdict::Over: return QColor(0xc6, 0x28, 0x28);      // red
    case SlotSizing::Verdict::Oversized: return QColor(0x15, 0x65, 0xc0); // blue
    case SlotSizing::Verdict::None: break;
    }
    return QColor(0x9e, 0x9e, 0x9e);
}

QString SizingPanelUI::markedVerdict(SlotSizing::Verdict verdict)
{
    const QString word = SizingTexts::verdictText(verdict).toHtmlEscaped();
    if (verdict == SlotSizing::Verdict::None)
        return word;
    return QStringLiteral("<span style=\"color:%1\">%2</span>&nbsp;%3")
        .arg(verdictColor(verdict).name(), kMark, word);
}

QString SizingPanelUI::summaryText(SlotSizing::Verdict verdict)
{
    return tr("%1: %2", "Label").arg(SizingTexts::title().toHtmlEscaped(), markedVerdict(verdict));
}

void SizingPanelUI::setRow(Row &row, const QString &label, const QString &value, SlotSizing::Verdict verdict,
                           const QString &toolTip)
{
    row.label->setText(label);
    row.value->setText(value);
    // Plain labels: the colour of the mark is its text colour.
    row.mark->setText(verdict == SlotSizing::Verdict::None ? QString() : kMark);
    QPalette palette = row.mark->palette();
    palette.setColor(QPalette::WindowText, verdictColor(verdict));
    row.mark->setPalette(palette);
    row.verdict->setText(SizingTexts::verdictText(verdict));
    for (QLabel *part : {row.label, row.value, row.mark, row.verdict})
        part->setToolTip(toolTip);
}

void SizingPanelUI::refresh()
{
    m_title->setText(SizingTexts::title());
    m_candidates->setText(tr("Was würde passen…", "Button"));
    m_margins->setText(tr("Grenzen…", "Button"));
    m_candidates->setToolTip(tr("Motoren und Antriebsregler der Kataloge, die diese Last tragen würden", "Tooltip"));
    m_margins->setToolTip(tr("Ab welcher Auslastung eine Achse knapp oder überdimensioniert ist", "Tooltip"));
    if (!m_sizing) {
        hide();
        return;
    }
    const SlotSizing &sizing = m_sizing->result(m_index);
    const SizingMargins &margins = m_sizing->margins();
    setRow(m_axis, SizingTexts::axisLabel(), QString(), sizing.verdict(), SizingTexts::axisToolTip(sizing, margins));
    for (size_t k = 0; k < SlotSizing::kKindCount; ++k) {
        const SlotSizing::Kind kind = SlotSizing::kind(k);
        const SlotSizing::Figure &figure = sizing.figure(kind);
        setRow(m_rows[qsizetype(k)], SizingTexts::label(kind), SizingTexts::valueText(figure), figure.verdict,
               SizingTexts::toolTip(sizing, kind, margins));
    }
    fitCells();
    setVisible(sizing.hasLoadMatrix());
}

QList<SizingPanelUI::Row> SizingPanelUI::allRows() const
{
    return QList<Row>{m_axis} + m_rows;
}

void SizingPanelUI::fitCells()
{
    using Verdict = SlotSizing::Verdict;
    int value = 0;
    int mark = 0;
    int word = 0;
    int height = 0;
    for (const Row &row : allRows()) {
        const QFontMetrics metrics(row.verdict->font());
        value = std::max({value, metrics.horizontalAdvance(SizingTexts::percent(9.999)),
                          metrics.horizontalAdvance(row.value->text())});
        mark = std::max(mark, metrics.horizontalAdvance(kMark));
        for (Verdict v : {Verdict::None, Verdict::Within, Verdict::Tight, Verdict::Over, Verdict::Oversized})
            word = std::max(word, metrics.horizontalAdvance(SizingTexts::verdictText(v)));
        height = std::max(height, metrics.height());
    }
    // A fixed size only where it changed: setting one relays the panel out.
    const auto fit = [](QLabel *label, int width, int height) {
        if (label->minimumSize() != QSize(width, height) || label->maximumSize() != QSize(width, height))
            label->setFixedSize(width, height);
    };
    for (const Row &row : allRows()) {
        fit(row.value, value + 2, height);
        fit(row.mark, mark + 2, height);
        fit(row.verdict, word + 2, height);
    }
}

QString SizingPanelUI::titleText() const
{
    return m_title->text();
}

QString SizingPanelUI::shownVerdict(const Row &row)
{
    return row.mark->text().isEmpty() ? row.verdict->text() : row.mark->text() + QLatin1Char(' ') + row.verdict->text();
}

QString SizingPanelUI::axisVerdictText() const
{
    return shownVerdict(m_axis);
}

QString SizingPanelUI::valueText(SlotSizing::Kind kind) const
{
    return m_rows.at(qsizetype(kind)).value->text();
}

QString SizingPanelUI::verdictText(SlotSizing::Kind kind) const
{
    return shownVerdict(m_rows.at(qsizetype(kind)));
}

QString SizingPanelUI::toolTipText(SlotSizing::Kind kind) const
{
    return m_rows.at(qsizetype(kind)).value->toolTip();
}
