/*
 * Builds the project page and keeps it in step with its TitleDescription model. Typing in the two
 * editors is written straight to the model, while the model's signals bring changes back through
 * the update methods. Each slot gets one column holding its title, description, information panel
 * and figures panel. The model may be destroyed before the page, so code that runs after
 * construction checks the guarded pointer first.
 */
#include "titledescriptionui.h"

#include "common/utilities.h"
#include "titledescription.h"
#include "loadmatrixfiguresui.h"
#include "vantorinformation.h"
#include "widgets/elidedlabel.h"
#include "widgets/horizontalscrollarea.h"
#include "widgets/limitedtextedit.h"
#include "widgets/whenshown.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

TitleDescriptionUI::TitleDescriptionUI(TitleDescription *model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
{
    setProperty("HelpId", QStringLiteral("ProjectViewTab"));
    auto *grid = new QGridLayout(this);

    m_titleLabel = new QLabel(this);
    m_titleLabel->setStyleSheet(formLabelStyle());
    m_title = new QLineEdit(this);
    // The editor enforces the limit while typing, since the model's setTitle() does not cut the
    // text.
    m_title->setMaxLength(TitleDescription::kTitleLimit);
    m_title->setStyleSheet(lineEditStyle());
    grid->addWidget(m_titleLabel, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(m_title, 0, 1);

    m_descriptionLabel = new QLabel(this);
    m_descriptionLabel->setStyleSheet(formLabelStyle());
    m_descriptionLabel->setContentsMargins(0, 10, 0, 0);
    m_description = new LimitedTextEdit(TitleDescription::kDescriptionLimit, this);
    // Pasted text loses its formatting, in line with the model, which receives only toPlainText().
    m_description->setAcceptRichText(false);
    m_description->setStyleSheet(textEditStyle());
    grid->addWidget(m_descriptionLabel, 1, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(m_description, 1, 1);

    m_slotsLabel = new QLabel(this);
    m_slotsLabel->setStyleSheet(formLabelStyle());
    grid->addWidget(m_slotsLabel, 2, 0, Qt::AlignLeft | Qt::AlignTop);
    // Many slots, or long values in narrow columns, scroll sideways instead of widening the
    // window.
    auto *slotArea = new HorizontalScrollArea(this);
    auto *slotContent = new QWidget;
    auto *slotGrid = new QGridLayout(slotContent);
    slotGrid->setContentsMargins(0, 0, 0, 4);
    grid->addWidget(slotArea, 2, 1);
    // Description and slot area share the spare height equally; the title row keeps its own
    // height.
    grid->setRowStretch(1, 1);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(1, 1);

    // The number of columns is settled here for the life of the page. The model is used directly
    // in the constructor, so it must not be null.
    m_columns.resize(model->slotCount());
    for (size_t i = 0; i < m_columns.size(); ++i) {
        SlotColumn &c = m_columns[i];
        const int column = int(i);
        c.title = new ElidedLabel(QString(), slotContent);
        c.title->setStyleSheet(slotLabelStyle(i));
        c.description = new QLabel(slotContent);
        c.description->setWordWrap(true);
        // Shows the text literally; otherwise QLabel could take a description containing tags for
        // rich text.
        c.description->setTextFormat(Qt::PlainText);
        c.description->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        c.information = new VantorInformation(slotContent);
        // Each kind of widget has the same grid row in every column, so titles, descriptions and
        // panels line up across the slots.
        slotGrid->addWidget(c.title, 1, column, Qt::AlignLeft | Qt::AlignTop);
        slotGrid->addWidget(c.description, 2, column);
        slotGrid->addWidget(c.information, 3, column, Qt::AlignTop);
        c.figures = new LoadMatrixFiguresUI(slotContent);
        slotGrid->addWidget(c.figures, 4, column, Qt::AlignTop);
        slotGrid->setColumnStretch(column, 1);
    }
    // The otherwise empty row 5 takes the spare height, which keeps the rows above it together at
    // the top.
    slotGrid->setRowStretch(5, 1);
    slotArea->setContent(slotContent);

    // The model's setters emit no signal, so storing a keystroke does not come back as an update
    // of the editor.
    connect(m_title, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_model)
            m_model->setTitle(text);
    });
    connect(m_description, &LimitedTextEdit::textChanged, this, [this] {
        if (m_model)
            m_model->setDescription(m_description->toPlainText());
    });
    connect(model, &TitleDescription::titleDescriptionChanged, this, &TitleDescriptionUI::updateTitleDescription);
    connect(model, &TitleDescription::updateLMTitleDescriptionUI, this, &TitleDescriptionUI::updateLMTitleDescription);
    connect(model, &TitleDescription::updateLoadMatrix, this, &TitleDescriptionUI::updateVantorInformation);
    // A batch is handled slot by slot, with the same result as one updateLoadMatrix signal for
    // each index.
    connect(model, &TitleDescription::updateLoadMatrices, this, [this](const std::vector<size_t> &indices) {
        for (size_t i : indices)
            updateVantorInformation(i);
    });
    connect(model, &TitleDescription::updateUI, this, &TitleDescriptionUI::updateUIText);

    // The signals report later changes only, so everything the model already holds is fetched once
    // here.
    updateUIText();
    updateTitleDescription();
    for (size_t i = 0; i < m_columns.size(); ++i) {
        updateLMTitleDescription(i);
        updateVantorInformation(i);
    }
}

VantorInformation *TitleDescriptionUI::information(size_t loadMatrixIndex) const
{
    return loadMatrixIndex < m_columns.size() ? m_columns[loadMatrixIndex].information : nullptr;
}

LoadMatrixFiguresUI *TitleDescriptionUI::figures(size_t loadMatrixIndex) const
{
    return loadMatrixIndex < m_columns.size() ? m_columns[loadMatrixIndex].figures : nullptr;
}

QString TitleDescriptionUI::slotTitleText(size_t loadMatrixIndex) const
{
    // The full title, even where the label shows it shortened.
    return loadMatrixIndex < m_columns.size() ? m_columns[loadMatrixIndex].title->fullText() : QString();
}

QString TitleDescriptionUI::slotDescriptionText(size_t loadMatrixIndex) const
{
    return loadMatrixIndex < m_columns.size() ? m_columns[loadMatrixIndex].description->text() : QString();
}

// Sets the labels, placeholders and tool tip anew, so it can run again after a change of language.
// The panels are refreshed as well, because they hold translated texts of their own.
void TitleDescriptionUI::updateUIText()
{
    m_titleLabel->setText(tr("Bezeichnung", "Label"));
    m_descriptionLabel->setText(tr("Beschreibung", "Label"));
    m_slotsLabel->setText(tr("Last-Matrizen", "Label"));
    m_title->setPlaceholderText(tr("Hier Bezeichnung einfügen", "Placeholder"));
    m_title->setToolTip(maxLengthToolTip(TitleDescription::kTitleLimit));
    m_description->setPlaceholderText(tr("Hier Beschreibung einfügen", "Placeholder"));
    // Columns out of sight follow when they are shown.
    for (const SlotColumn &c : m_columns) {
        // The lambdas capture the widget pointers by value because they may run long after this
        // loop has ended.
        VantorInformation *information = c.information;
        WhenShown::run(information, [information] { information->retranslate(); });
        LoadMatrixFiguresUI *figures = c.figures;
        WhenShown::run(figures, [figures] { figures->refresh(); });
    }
}

void TitleDescriptionUI::updateLMTitleDescription(size_t loadMatrixIndex)
{
    // The guarded pointer turns null when the model is destroyed; the column then keeps the texts
    // it last showed.
    if (!m_model || loadMatrixIndex >= m_columns.size())
        return;
    m_columns[loadMatrixIndex].title->setFullText(m_model->slotTitle(loadMatrixIndex));
    const QString description = m_model->slotDescription(loadMatrixIndex);
    m_columns[loadMatrixIndex].description->setText(description);
    // No empty line between the title and the information panel.
    m_columns[loadMatrixIndex].description->setVisible(!description.isEmpty());
}

void TitleDescriptionUI::updateVantorInformation(size_t loadMatrixIndex)
{
    if (m_model && loadMatrixIndex < m_columns.size()) {
        // Both panels receive the same matrix. A null pointer is a valid value: the information
        // panel hides itself and the figures panel clears its rows.
        m_columns[loadMatrixIndex].information->setLoadMatrix(m_model->loadMatrix(loadMatrixIndex));
        m_columns[loadMatrixIndex].figures->setLoadMatrix(m_model->loadMatrix(loadMatrixIndex));
    }
}

void TitleDescriptionUI::updateTitleDescription()
{
    // Without a model the editors keep their contents.
    if (!m_model)
        return;
    // Only typing stores into the model: the editors' reading of a text differs from the
    // text itself (no-break spaces, line separators), and a shown project stays as stored.
    const QSignalBlocker titleBlocker(m_title);
    const QSignalBlocker descriptionBlocker(m_description);
    // An unchanged text is not set again, because setting it would move the cursor and discard the
    // undo history.
    if (m_title->text() != m_model->title())
        m_title->setText(m_model->title());
    if (m_description->toPlainText() != m_model->description())
        m_description->setPlainText(m_model->description());
}
