#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QAbstractItemView;

// Files dropped from the file manager are split into the pictures and the WAV files.
struct DroppedFiles {
    QStringList pictures;
    QStringList voices;
};
DroppedFiles sortDroppedFiles(const QStringList& paths);

// Takes the local files dropped on a list: each drop says the row it fell on, or -1 below the
// last. Drops are refused while `accepting` says no.
class FileDrop : public QObject {
    Q_OBJECT
public:
    FileDrop(QAbstractItemView* list, std::function<bool()> accepting);

signals:
    void dropped(const QStringList& paths, int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractItemView* list_;
    QObject* viewport_;
    std::function<bool()> accepting_;
};
