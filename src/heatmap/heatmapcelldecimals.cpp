/*
 * Holds one process-wide number of decimals, loaded from the settings on first use and announced
 * through changed when it takes another value. The menu entry goes through setDecimals, which
 * stores the choice first and then notifies.
 */
#include "heatmapcelldecimals.h"

#include "common/rangedsetting.h"

#include <QAction>
#include <QMenu>
#include <QSettings>

const char *const HeatMapCellDecimals::kSettingsKey = "heatMapCellDecimals";

HeatMapCellDecimals::HeatMapCellDecimals()
{
    reload();
}

HeatMapCellDecimals &HeatMapCellDecimals::instance()
{
    static HeatMapCellDecimals decimals;
    return decimals;
}

void HeatMapCellDecimals::reload()
{
    const QSettings settings(QStringLiteral("Norvik"), QStringLiteral("Kelvane"));
    const int stored = readRangedSetting(settings, QString::fromLatin1(kSettingsKey), 0, 1, 0);
    if (stored != m_decimals) {
        m_decimals = stored;
        emit changed(m_decimals);
    }
}

void HeatMapCellDecimals::setDecimals(int decimals)
{
    if (decimals != 0 && decimals != 1)
        return;
    // Written even when the value in memory is equal, since the store may hold something else by
    // now.
    QSettings(QStringLiteral("Norvik"), QStringLiteral("Kelvane")).setValue(QString::fromLatin1(kSettingsKey), decimals);
    if (decimals == m_decimals)
        return;
    m_decimals = decimals;
    emit changed(m_decimals);
}

void HeatMapCellDecimals::addMenuAction(QMenu *menu)
{
    if (!menu)
        return;
    QAction *action = menu->addAction(tr("Zahlen mit einer Nachkommastelle", "Menu item"));
    action->setCheckable(true);
    // Set before connecting, so that showing the current state does not fire toggled and write the
    // setting.
    action->setChecked(instance().decimals() == 1);
    connect(action, &QAction::toggled, &instance(), [](bool on) { instance().setDecimals(on ? 1 : 0); });
}
