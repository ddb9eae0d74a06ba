#pragma once

#include <QObject>

// Key preview for every Form: each typed character goes to the form (Form::previewKeyPress)
// before the control that has the focus, and the form may change or swallow it. One object
// watches the whole application while it exists.
class KeyPreview : public QObject {
public:
    KeyPreview();
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool resending_ = false;
};
