/*
 * Declares the project page, a view that holds a guarded pointer to its model and one set of
 * widgets per slot. The public update slots can be called repeatedly; each reads the current state
 * from the model or the translations.
 */
#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

class ElidedLabel;
class LimitedTextEdit;
class LoadMatrixFiguresUI;
class QLabel;
class QLineEdit;
class TitleDescription;
class VantorInformation;

// The "Projekt" tab: project title and description, and per slot its title, description
// and information panel.
class TitleDescriptionUI : public QWidget
{
    Q_OBJECT
public:
    explicit TitleDescriptionUI(TitleDescription *model, QWidget *parent = nullptr);

    QLineEdit *titleEdit() const { return m_title; }
    LimitedTextEdit *descriptionEdit() const { return m_description; }
    // Null for an index past the last column, as with figures(); the two text getters return an
    // empty string instead.
    VantorInformation *information(size_t loadMatrixIndex) const;
    LoadMatrixFiguresUI *figures(size_t loadMatrixIndex) const;
    QString slotTitleText(size_t loadMatrixIndex) const;
    QString slotDescriptionText(size_t loadMatrixIndex) const;

public slots:
    void updateUIText();
    void updateLMTitleDescription(size_t loadMatrixIndex);
    void updateVantorInformation(size_t loadMatrixIndex);
    void updateTitleDescription();

private:
    // The widgets of one slot. Qt's parent relation owns them, so the struct only points to them
    // and can be copied freely.
    struct SlotColumn
    {
        ElidedLabel *title = nullptr;
        QLabel *description = nullptr;
        VantorInformation *information = nullptr;
        LoadMatrixFiguresUI *figures = nullptr;
    };

    QPointer<TitleDescription> m_model;  // the model may go before its view on a project reset
    QLabel *m_titleLabel = nullptr;
    QLabel *m_descriptionLabel = nullptr;
    QLabel *m_slotsLabel = nullptr;
    QLineEdit *m_title = nullptr;
    LimitedTextEdit *m_description = nullptr;
    // The position in this vector is the slot index. It is filled once in the constructor and not
    // resized afterwards.
    std::vector<SlotColumn> m_columns;
};
