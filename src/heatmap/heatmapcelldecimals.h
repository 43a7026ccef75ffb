#pragma once

#include <QObject>

class QMenu;

// How many decimals the numbers in the cells of every heat map have: 0 (whole numbers, the
// default) or 1. The choice is the user's, kept in the settings store under
// "heatMapCellDecimals"; heat map items repaint when it changes.
class HeatMapCellDecimals : public QObject
{
    Q_OBJECT
public:
    static const char *const kSettingsKey;

    static HeatMapCellDecimals &instance();

    int decimals() const { return m_decimals; }
    // Stores 0 or 1 (other values are ignored) and emits changed when it differs.
    void setDecimals(int decimals);
    // Reads the stored setting again (0 when missing or invalid).
    void reload();

    // The checkable entry "Zahlen mit einer Nachkommastelle" for a heat map's context menu.
    static void addMenuAction(QMenu *menu);

signals:
    void changed(int decimals);

private:
    HeatMapCellDecimals();

    int m_decimals = 0;
};
