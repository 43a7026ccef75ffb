/*
 * Steers file drags over one window through an event filter. eventFilter() narrows the events to
 * drags with URLs, classified() sorts the files, verdict() turns them into a slot or a refusal,
 * and an accepted drop ends in one signal. The classification is cached during a drag, because
 * move events come often.
 */
#include "filedropfilter.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

FileDropFilter::FileDropFilter(QWidget *window, QObject *parent)
    : QObject(parent)
    , m_window(window)
{
}

const DroppedFiles &FileDropFilter::classified(const QMimeData *data, bool fresh)
{
    // A drag is classified once when it enters; its moves ask again only for the slot.
    if (fresh || data != m_classifiedData) {
        m_files = DroppedFiles::classify(data);
        m_classifiedData = data;
    }
    return m_files;
}

int FileDropFilter::verdict(QWidget *receiver, QDropEvent *event, const DroppedFiles &files) const
{
    if (files.kind == DroppedFiles::None || QApplication::activeModalWidget())
        return -1;
    if (files.kind == DroppedFiles::Project)
        return 0;
    // childAt() is null where no child lies under the point; the receiver itself is then looked
    // up.
    QWidget *under = receiver->childAt(event->position().toPoint());
    return m_slotOf ? m_slotOf(under ? under : receiver) : -1;
}

bool FileDropFilter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto *receiver = qobject_cast<QWidget *>(watched);
    if (!receiver || !m_window || receiver->window() != m_window)
        return false;
    auto *drop = static_cast<QDropEvent *>(event);
    if (!drop->mimeData() || !drop->mimeData()->hasUrls())
        return false;  // text and in-program drags go their usual way

    const DroppedFiles files = classified(drop->mimeData(), type == QEvent::DragEnter);
    const int slot = verdict(receiver, drop, files);
    // A refused drag is still consumed, otherwise the widget below could take the URLs as text.
    if (slot < 0) {
        drop->ignore();
        return true;
    }
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) {
        // The next drag may reuse this address, so forgetting it forces a new classification.
        m_classifiedData = nullptr;
        if (files.kind == DroppedFiles::Project)
            emit projectDropped(files.paths.constFirst());
        else
            emit loadMatricesDropped(size_t(slot), files.paths);
    }
    return true;
}
