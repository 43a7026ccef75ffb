#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

class ElidedLabel;
class ElidedPushButton;
class LoadBar;
class LoadMatrixSettings;
class QPushButton;

// The row of slot buttons: per slot an import button and a settings button, and the slot
// title below them.
class LoadBarUI : public QWidget
{
    Q_OBJECT
public:
    LoadBarUI(LoadBar *model, LoadMatrixSettings *settings, QWidget *parent = nullptr);

    QPushButton *loadButton(size_t loadMatrixIndex) const;
    QPushButton *settingsButton(size_t loadMatrixIndex) const;
    QString titleText(size_t loadMatrixIndex) const;
    // The slot whose import button is `widget` (or holds it) while that button is enabled,
    // so that files dropped there may go into the slot; -1 for any other widget.
    int importSlotOf(const QWidget *widget) const;

signals:
    void loadClicked(size_t loadMatrixIndex);
    void settingsClicked(size_t loadMatrixIndex);

public slots:
    void updateVisibility();
    void updateUIText();

private:
    void updateTitle(size_t loadMatrixIndex);

    struct SlotButtons
    {
        ElidedPushButton *load = nullptr;
        QPushButton *settings = nullptr;
        ElidedLabel *title = nullptr;
    };

    QPointer<LoadBar> m_model;  // the model may go before its view on a project reset
    QPointer<LoadMatrixSettings> m_settings;
    std::vector<SlotButtons> m_slots;
};
