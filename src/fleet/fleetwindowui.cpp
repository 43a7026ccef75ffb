/*
 * Sets up an empty window whose content setModel replaces as a whole, while updateUIText renews
 * the title and the texts of the current content.
 */
#include "fleetwindowui.h"

#include "fleetoverviewui.h"
#include "fleettexts.h"

#include <QVBoxLayout>

FleetWindowUI::FleetWindowUI(QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
{
    setProperty("HelpId", QStringLiteral("FleetOverview"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(4, 4, 4, 4);
    resize(1100, 720);
    updateUIText();
}

void FleetWindowUI::setModel(FleetOverview *model)
{
    // Deleting the widget also takes it out of the layout; the cleared pointer makes updateUIText
    // skip it.
    delete m_overview;
    m_overview = nullptr;
    if (model) {
        m_overview = new FleetOverviewUI(model, this);
        m_layout->addWidget(m_overview);
    }
}

void FleetWindowUI::updateUIText()
{
    setWindowTitle(FleetTexts::title());
    if (m_overview)
        m_overview->updateUIText();
}
