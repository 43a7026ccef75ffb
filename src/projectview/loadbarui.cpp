/*
 * Builds one column per slot of the LoadBar and mirrors the model's flags in the enabled state of
 * the buttons. Clicks leave as signals carrying the slot index, and titles come from
 * LoadMatrixSettings. The view does not change the model itself, and its number of columns is
 * fixed at construction.
 */
#include "loadbarui.h"

#include "common/fileicon.h"
#include "common/utilities.h"
#include "loadbar.h"
#include "loadmatrixsettings.h"
#include "widgets/elidedlabel.h"
#include "widgets/elidedpushbutton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>

LoadBarUI::LoadBarUI(LoadBar *model, LoadMatrixSettings *settings, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_settings(settings)
{
    auto *grid = new QGridLayout(this);
    // The model is used here without a check, so it must not be null. The vector gets its full
    // size before the loop, which keeps the reference taken to each element valid.
    m_slots.resize(model->slotCount());
    for (size_t i = 0; i < m_slots.size(); ++i) {
        SlotButtons &s = m_slots[i];
        const int column = int(i);
        auto *box = new QHBoxLayout;
        box->setSpacing(0);
        // Narrow slots cut the button text instead of widening the window.
        s.load = new ElidedPushButton(this);
        s.load->setObjectName(QStringLiteral("loadButton"));
        s.load->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        s.load->setStyleSheet(slotButtonStyle(i));
        s.settings = new QPushButton(this);
        s.settings->setObjectName(QStringLiteral("settingsButton"));
        s.settings->setIcon(fileIcon(QStringLiteral(":/ressources/Settings-icon-symbol-vector.png")));
        s.settings->setFixedWidth(25);
        s.settings->setStyleSheet(slotButtonStyle(i));
        box->addWidget(s.load);
        box->addWidget(s.settings);
        grid->addLayout(box, 0, column);
        s.title = new ElidedLabel(QString(), this);
        s.title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Ignoring the label's width hint keeps a long title from widening its column.
        s.title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        s.title->setStyleSheet(slotLabelStyle(i));
        grid->addWidget(s.title, 1, column);
        // The index is captured by value, so each button keeps reporting its own slot after the
        // loop has ended.
        connect(s.load, &QPushButton::clicked, this, [this, i] { emit loadClicked(i); });
        connect(s.settings, &QPushButton::clicked, this, [this, i] { emit settingsClicked(i); });
        updateTitle(i);
    }
    // The signal carries no index, so each change refreshes the buttons of the whole row.
    connect(model, &LoadBar::buttonsEnabledChanged, this, &LoadBarUI::updateVisibility);
    if (settings)
        connect(settings, &LoadMatrixSettings::titleDescriptionChanged, this, &LoadBarUI::updateTitle);
    updateUIText();
    // Flags set in the model before the connection was made are picked up here; without this call
    // the buttons would stay enabled, as Qt creates them.
    updateVisibility();
}

QPushButton *LoadBarUI::loadButton(size_t loadMatrixIndex) const
{
    // Null for an index past the last slot.
    return loadMatrixIndex < m_slots.size() ? m_slots[loadMatrixIndex].load : nullptr;
}

QPushButton *LoadBarUI::settingsButton(size_t loadMatrixIndex) const
{
    return loadMatrixIndex < m_slots.size() ? m_slots[loadMatrixIndex].settings : nullptr;
}

QString LoadBarUI::titleText(size_t loadMatrixIndex) const
{
    return loadMatrixIndex < m_slots.size() ? m_slots[loadMatrixIndex].title->fullText() : QString();
}

int LoadBarUI::importSlotOf(const QWidget *widget) const
{
    if (!widget)
        return -1;
    for (size_t i = 0; i < m_slots.size(); ++i) {
        const QPushButton *button = m_slots[i].load;
        // A child widget inside the button counts as the button. The search ends at the match even
        // if that button is disabled, since a widget cannot belong to the buttons of two slots.
        if (button == widget || button->isAncestorOf(widget))
            return button->isEnabled() ? int(i) : -1;
    }
    return -1;
}

void LoadBarUI::updateVisibility()
{
    // The QPointer turns null when the model is destroyed; the buttons then keep their last state.
    if (!m_model)
        return;
    for (size_t i = 0; i < m_slots.size(); ++i) {
        m_slots[i].load->setEnabled(m_model->isLoadEnabled(i));
        m_slots[i].settings->setEnabled(m_model->isSettingsEnabled(i));
    }
}

void LoadBarUI::updateUIText()
{
    // The text is looked up through tr() on each call, so calling this again after a change of
    // translator shows the new language.
    for (const SlotButtons &s : m_slots)
        s.load->setFullText(tr("Last-Matrix importieren…", "Button"));
}

void LoadBarUI::updateTitle(size_t loadMatrixIndex)
{
    // Without settings the label keeps the empty text it was created with. The bounds check also
    // covers an index arriving with titleDescriptionChanged.
    if (loadMatrixIndex < m_slots.size() && m_settings)
        m_slots[loadMatrixIndex].title->setFullText(m_settings->title(loadMatrixIndex));
}
