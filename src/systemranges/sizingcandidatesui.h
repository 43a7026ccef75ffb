#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>

class LoadMatrixSizing;
class QGridLayout;
class QGroupBox;
class QLabel;

// "Was würde passen": the motors and drive controllers of the catalogs that would carry the
// load of one slot, smallest first, the configured ones marked; or why there are none. A
// window beside the tab that follows the slot shown and every change of its check.
class SizingCandidatesUI : public QDialog
{
    Q_OBJECT
public:
    explicit SizingCandidatesUI(LoadMatrixSizing *sizing, QWidget *parent = nullptr);

    // Shows the candidates of slot `index`, titled with the slot's title.
    void showSlot(size_t index, const QString &title);
    size_t slot() const { return m_index; }
    // Looks the shown slot up again (after a change of its check or the language).
    void refresh();

    // What the lists show: the line above each, and its rows, one text per cell.
    QString motorText() const;
    QString driveText() const;
    QList<QStringList> motorRows() const { return m_motorRows; }
    QList<QStringList> driveRows() const { return m_driveRows; }

private:
    struct List
    {
        QGroupBox *group = nullptr;
        QLabel *text = nullptr;
        QGridLayout *grid = nullptr;
        QList<QWidget *> cells;
    };

    List buildList();
    void fill(List &list, const QStringList &headers, const QList<QStringList> &rows, const QList<bool> &configured);

    QPointer<LoadMatrixSizing> m_sizing;
    size_t m_index = 0;
    QString m_title;
    List m_motors;
    List m_drives;
    QList<QStringList> m_motorRows;
    QList<QStringList> m_driveRows;
};
