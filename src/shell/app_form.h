#pragma once

#include "app.h"

#include "toolkit/form.h"

// A window of this program: a Form that reaches the program's state and services.
class AppForm : public Form {
public:
    AppForm(App& app, Kind kind, const QString& caption, int widthTw, int heightTw, const QColor& colour)
        : Form(app.modal, kind, caption, widthTw, heightTw, colour), app_(app)
    {
    }

    App& app() const { return app_; }

private:
    App& app_;
};
