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
    : QObject(list), list_(list), accepting_(std::move(accepting))
{
    list->setAcceptDrops(true);
    list->viewport()->setAcceptDrops(true);
    list->viewport()->installEventFilter(this);
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != list_->viewport() || !accepting_())
        return false;
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto* drag = static_cast<QDropEvent*>(event);
        if (drag->mimeData()->hasUrls()) {
            drag->acceptProposedAction();
            return true;
        }
    } else if (event->type() == QEvent::Drop) {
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
