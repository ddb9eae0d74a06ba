#include "file_drop.h"

#include <QAbstractItemView>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

DroppedFiles sortDroppedFiles(const QStringList& paths)
{
    DroppedFiles files;
    for (const QString& path : paths)
        (path.endsWith(QStringLiteral(".wav"), Qt::CaseInsensitive) ? files.voices : files.pictures) << path;
    return files;
}

FileDrop::FileDrop(QAbstractItemView* list, std::function<bool()> accepting)
    : QObject(list), list_(list), viewport_(list->viewport()), accepting_(std::move(accepting))
{
    list->setAcceptDrops(true);
    list->viewport()->setAcceptDrops(true);
    viewport_->installEventFilter(this);
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event)
{
    // Only drags and drops reach the list and ask the owner: the viewport goes on receiving
    // other events (its hiding) while the list and the window that owns it are taken down.
    const QEvent::Type type = event->type();
    const bool dragging = type == QEvent::DragEnter || type == QEvent::DragMove;
    if (watched != viewport_ || !(dragging || type == QEvent::Drop) || !accepting_())
        return false;
    if (dragging) {
        auto* drag = static_cast<QDropEvent*>(event);
        if (drag->mimeData()->hasUrls()) {
            drag->acceptProposedAction();
            return true;
        }
    } else {
        auto* drop = static_cast<QDropEvent*>(event);
        QStringList paths;
        for (const QUrl& url : drop->mimeData()->urls())
            if (url.isLocalFile())
                paths << url.toLocalFile();
        const int row = list_->indexAt(drop->position().toPoint()).row();
        drop->acceptProposedAction();
        emit dropped(paths, row);
        return true;
    }
    return false;
}
