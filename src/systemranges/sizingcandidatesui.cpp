#include "sizingcandidatesui.h"

#include "loadmatrixsizing.h"
#include "sizingtexts.h"
#include "widgets/figurerows.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Room between the columns of a list.
constexpr int kColumnSpacing = 14;

} // namespace

SizingCandidatesUI::SizingCandidatesUI(LoadMatrixSizing *sizing, QWidget *parent)
    : QDialog(parent)
    , m_sizing(sizing)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setProperty("HelpId", QStringLiteral("2DViewTab"));
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // as large as the lists, whatever they hold
    m_motors = buildList();
    m_drives = buildList();
    layout->addWidget(m_motors.group);
    layout->addWidget(m_drives.group);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, Qt::Horizontal, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
    if (sizing) {
        connect(sizing, &LoadMatrixSizing::sizingChanged, this, [this](size_t index) {
            if (index == m_index && isVisible())
                refresh();
        });
    }
}

SizingCandidatesUI::List SizingCandidatesUI::buildList()
{
    List list;
    list.group = new QGroupBox(this);
    auto *box = new QVBoxLayout(list.group);
    list.text = new QLabel(list.group);
    list.text->setWordWrap(true);
    list.text->setTextFormat(Qt::PlainText);
    list.grid = new QGridLayout;
    list.grid->setHorizontalSpacing(kColumnSpacing);
    box->addWidget(list.text);
    box->addLayout(list.grid);
    return list;
}

void SizingCandidatesUI::showSlot(size_t index, const QString &title)
{
    m_index = index;
    m_title = title;
    refresh();
}

void SizingCandidatesUI::fill(List &list, const QStringList &headers, const QList<QStringList> &rows,
                              const QList<bool> &configured)
{
    qDeleteAll(list.cells);
    list.cells.clear();
    if (rows.isEmpty())
        return;
    const auto add = [&](const QString &text, int row, int column, bool bold) {
        auto *label = new QLabel(text, list.group);
        label->setTextFormat(Qt::PlainText);
        // Names on the left, numbers to the right.
        label->setAlignment((column == 0 || column == headers.size() - 1 ? Qt::AlignLeft : Qt::AlignRight)
                            | Qt::AlignVCenter);
        if (bold) {
            QFont font = label->font();
            font.setBold(true);
            label->setFont(font);
        }
        list.grid->addWidget(label, row, column);
        list.cells.append(label);
    };
    for (int c = 0; c < headers.size(); ++c)
        add(headers.at(c), 0, c, true);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).size(); ++c)
            add(rows.at(r).at(c), r + 1, c, configured.at(r));
    }
}

void SizingCandidatesUI::refresh()
{
    setWindowTitle(m_title.isEmpty() ? SizingTexts::candidatesTitle()
                                     : QStringLiteral("%1 \u2013 %2").arg(SizingTexts::candidatesTitle(), m_title));
    m_motors.group->setTitle(SizingTexts::motorsHeading());
    m_drives.group->setTitle(SizingTexts::drivesHeading());
    m_motorRows.clear();
    m_driveRows.clear();
    QList<bool> motorsConfigured;
    QList<bool> drivesConfigured;
    if (m_sizing) {
        const SizingCandidates &found = m_sizing->candidates(m_index);
        const SizingCandidates::MotorList &motors = found.motorList();
        const QString motorStatus = SizingTexts::motorStatusText(motors);
        m_motors.text->setText(motorStatus.isEmpty()
                                   ? SizingTexts::motorDemandText(motors, m_sizing->result(m_index).inputs().gearRatio,
                                                                  m_sizing->margins())
                                   : motorStatus);
        for (const SizingCandidates::Motor &m : motors.motors) {
            m_motorRows.append({m.type, FigureRows::torqueText(m.stallTorque), FigureRows::speedText(m.nominalSpeed),
                                SizingTexts::percent(m.utilisation),
                                m.configured ? SizingTexts::configuredText() : QString()});
            motorsConfigured.append(m.configured);
        }
        const SizingCandidates::DriveList &drives = found.driveList();
        const QString driveStatus = SizingTexts::driveStatusText(drives);
        m_drives.text->setText(driveStatus.isEmpty() ? SizingTexts::driveDemandText(drives, m_sizing->margins())
                                                     : driveStatus);
        for (const SizingCandidates::Drive &d : drives.drives) {
            m_driveRows.append({d.deviceType + QLatin1Char(' ') + d.identifier, SizingTexts::current(d.current),
                                SizingTexts::percent(d.utilisation), SizingTexts::percent(d.peakUtilisation),
                                d.configured ? SizingTexts::configuredText() : QString()});
            drivesConfigured.append(d.configured);
        }
    }
    fill(m_motors,
         {tr("Motor", "Column header"), QStringLiteral("M\u2080"), tr("Nenndrehzahl", "Column header"),
          tr("Auslastung", "Column header"), QString()},
         m_motorRows, motorsConfigured);
    fill(m_drives,
         {tr("Antriebsregler", "Column header"), tr("Nennstrom", "Column header"), tr("Auslastung", "Column header"),
          tr("Spitzenmoment", "Column header"), QString()},
         m_driveRows, drivesConfigured);
    // The explanations wrap at the width of the lists, or a reasonable line where a list is empty.
    const int width = std::max({m_motors.grid->sizeHint().width(), m_drives.grid->sizeHint().width(),
                                fontMetrics().averageCharWidth() * 60});
    m_motors.text->setFixedWidth(width);
    m_drives.text->setFixedWidth(width);
}

QString SizingCandidatesUI::motorText() const
{
    return m_motors.text->text();
}

QString SizingCandidatesUI::driveText() const
{
    return m_drives.text->text();
}
