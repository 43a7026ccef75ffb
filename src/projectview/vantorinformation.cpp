/*
 * Shows the origin of a load matrix as rows of label and value, with a line between the device
 * types and the export record. setLoadMatrix() asks rowValue() for each text, and a row with an
 * empty value is hidden together with its label. The static functions rowLabel() and rowValue()
 * need no widget, so other code can list the same rows. When nothing is left to show, the whole
 * panel hides.
 */
#include "vantorinformation.h"

#include "common/elidedtext.h"
#include "loadmatrix/loadmatrixjson.h"
#include "widgets/wrappinglabel.h"

#include <QGridLayout>
#include <QLabel>

VantorInformation::VantorInformation(QWidget *parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setProperty("HelpId", QStringLiteral("InfoView"));
    auto *outer = new QVBoxLayout(this);
    // The texts keep clear of the frame; the rows stand closer instead, so that the panel
    // is no taller than without the margin.
    outer->setContentsMargins(6, 4, 6, 4);
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(1, 1);
    outer->addLayout(grid);
    outer->addStretch(1);
    // The enum value is both the grid row and the array index. The separator row gets a line
    // instead of labels, so its entries in m_labels and m_values stay null and later code has to
    // step around them.
    for (int row = 0; row < RowCount; ++row) {
        if (row == Separator) {
            m_separator = new QFrame(this);
            m_separator->setFrameShape(QFrame::HLine);
            m_separator->setFrameShadow(QFrame::Sunken);
            grid->addWidget(m_separator, row, 0, 1, 2);
            continue;
        }
        m_labels[row] = new QLabel(this);
        // Wraps long words too, so that an e-mail address never runs into the frame.
        m_values[row] = new WrappingLabel(this);
        // Alignment on the labels, not in the layout: a wrapped value only gets the height
        // it needs for its width when the layout may resize it.
        m_labels[row]->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        grid->addWidget(m_labels[row], row, 0);
        grid->addWidget(m_values[row], row, 1);
    }
    retranslate();
    // Stays hidden until setLoadMatrix() finds something to show.
    hide();
}

void VantorInformation::retranslate()
{
    for (int row = 0; row < RowCount; ++row) {
        // Null at the separator row.
        if (m_labels[row])
            m_labels[row]->setText(rowLabel(Row(row)));
    }
}

QString VantorInformation::rowLabel(Row row)
{
    switch (row) {
    case DriveController:
        return tr("Antriebsregler", "Label");
    case Motor:
        return tr("Motor", "Label");
    case Gearmotor:
        return tr("Getriebe", "Label");
    case Username:
        return tr("Benutzername", "Label");
    case Email:
        return tr("E-Mail", "Label");
    case Company:
        return tr("Unternehmen", "Label");
    case Comment:
        return tr("Kommentar", "Label");
    case Date:
        return tr("Datum", "Label");
    case Separator:
    case RowCount:
        break;
    }
    return QString();
}

QString VantorInformation::rowValue(const LoadMatrixJson &lm, Row row)
{
    // The comment does not count: a record with user name, e-mail, company and date is complete
    // without one. If one of these four is missing, all five record rows return an empty text, the
    // comment included.
    const bool complete = !lm.vantorUsername().isEmpty() && !lm.vantorEmail().isEmpty() &&
                          !lm.vantorCompany().isEmpty() && !lm.vantorDate().isEmpty();
    switch (row) {
    case DriveController:
        return lm.driveControllerType();
    case Motor:
        return lm.motorType();
    case Gearmotor:
        return lm.gearmotorType();
    case Username:
        return complete ? lm.vantorUsername() : QString();
    case Email:
        return complete ? lm.vantorEmail() : QString();
    case Company:
        return complete ? lm.vantorCompany() : QString();
    case Comment:
        return complete ? lm.vantorComment() : QString();
    case Date:
        return complete ? lm.vantorDate() : QString();
    case Separator:
    case RowCount:
        break;
    }
    return QString();
}

void VantorInformation::setRow(Row row, const QString &value)
{
    // A comment of 600 characters exceeds its limit of 500 and is shortened, while a company name
    // of 80 characters stays below 100 and appears whole. The copy text keeps the full value in
    // both cases, and the tool tip is set only when something was cut.
    const QString shownText = elideToLength(value, row == Comment ? kShownCommentLength : kShownLength);
    m_values[row]->setText(shownText);
    m_values[row]->setCopyText(value);
    m_values[row]->setToolTip(shownText != value ? longTextToolTip(value, kToolTipLength) : QString());
    const bool shown = !value.isEmpty();
    m_labels[row]->setVisible(shown);
    m_values[row]->setVisible(shown);
}

void VantorInformation::setLoadMatrix(const QSharedPointer<LoadMatrixJson> &lm)
{
    m_lm = lm;
    if (!lm || lm->isEmpty()) {
        hide();
        return;
    }
    for (int row = 0; row < RowCount; ++row) {
        if (row != Separator)
            setRow(Row(row), rowValue(*lm, Row(row)));
    }
    const bool typesShown = !lm->driveControllerType().isEmpty() || !lm->motorType().isEmpty() ||
                            !lm->gearmotorType().isEmpty();
    // A complete record has a user name by definition, and an incomplete one returns an empty
    // text, so this single row answers for the whole record.
    const bool complete = !rowValue(*lm, Username).isEmpty();
    // The line is useful only between two groups. With device types alone, or a record alone, it
    // is hidden.
    m_separator->setVisible(typesShown && complete);
    setVisible(typesShown || complete);
}

bool VantorInformation::isRowShown(Row row) const
{
    // isHidden() tells whether this widget itself was hidden; isVisible() would also be false as
    // long as a parent is not on screen.
    if (row == Separator)
        return !m_separator->isHidden();
    return row >= 0 && row < RowCount && !m_values[row]->isHidden();
}

QString VantorInformation::value(Row row) const
{
    // The text as displayed, so a long value comes back shortened. The separator has no value
    // label and gives an empty string.
    return row >= 0 && row < RowCount && m_values[row] ? m_values[row]->text() : QString();
}

WrappingLabel *VantorInformation::valueLabel(Row row) const
{
    // Null for the separator as well as for a row out of range.
    return row >= 0 && row < RowCount ? m_values[row] : nullptr;
}
