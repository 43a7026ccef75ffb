#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

#include "common/droppedfiles.h"

class QDropEvent;
class QMimeData;
class QWidget;

// Files dragged from a file manager onto the main window: a project is taken anywhere in
// the window, load matrix files only on a slot's import button; everything else is
// refused, with the pointer only. Watches the whole application (installed on it), so
// that editors inside the window do not take a file as text. While a dialog is open,
// nothing is taken. The drop itself only emits a signal; what it starts runs after the
// drag has ended (queued connections).
class FileDropFilter : public QObject
{
    Q_OBJECT
public:
    explicit FileDropFilter(QWidget *window, QObject *parent = nullptr);

    // Which slot a widget under the pointer stands for (-1 for none).
    void setSlotLookup(std::function<int(const QWidget *)> slotOf) { m_slotOf = std::move(slotOf); }

signals:
    void projectDropped(QString path);
    void loadMatricesDropped(size_t loadMatrixIndex, QStringList paths);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const DroppedFiles &classified(const QMimeData *data, bool fresh);
    // -1: refused; otherwise the slot for load matrices, 0 for a project.
    int verdict(QWidget *receiver, QDropEvent *event, const DroppedFiles &files) const;

    QPointer<QWidget> m_window;
    std::function<int(const QWidget *)> m_slotOf;
    const QMimeData *m_classifiedData = nullptr;  // the drag classified last, only compared
    DroppedFiles m_files;
};
