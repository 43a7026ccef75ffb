#pragma once

#include <QWidget>
#include <vector>

// Which import and settings buttons of the slot row are usable. A model without a
// surface: the row itself is LoadBarUI.
class LoadBar : public QWidget
{
    Q_OBJECT
public:
    explicit LoadBar(size_t slotCount, QWidget *parent = nullptr);

    size_t slotCount() const { return m_loadEnabled.size(); }
    void enableSettings(size_t loadMatrixIndex);
    bool isLoadEnabled(size_t loadMatrixIndex) const;
    bool isSettingsEnabled(size_t loadMatrixIndex) const;

signals:
    void buttonsEnabledChanged();

public slots:
    void showLoadButton(size_t loadMatrixIndex);

private:
    std::vector<bool> m_loadEnabled;
    std::vector<bool> m_settingsEnabled;
};
