#pragma once

#include "app_form.h"

class QPushButton;
class QTextBrowser;

// The program's README, read-only, for when the desktop has nothing to open it with.
class ReadmeViewer : public AppForm {
    Q_OBJECT
public:
    explicit ReadmeViewer(App& app);

    QTextBrowser* text;
    QPushButton* ComClose;

    // Shows the file at `path` modally until "Close".
    void open(const QString& path);

    // Larger files are shown only up to this size.
    static constexpr qint64 maxBytes = 1024 * 1024;
};
