#pragma once

#include "test_platform.h"

#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/key_preview.h"
#include "toolkit/text_box.h"
#include "toolkit/twips.h"

#include <QPushButton>
#include <QtTest>

// What the toolkit's own tests share: the toolkit on virtual time, a small dialog to drive,
// and a key pressed as the window system hands it over.

// What the toolkit runs on in a test: virtual time, scripted modal windows and key preview.
struct ToolkitRig {
    VirtualClock clock;
    ScriptedModalRunner modal{clock};
    KeyPreview keyPreview;
};

// A dialog that hides itself when its button is clicked, and turns 'a' into 'b'.
class ProbeDialog : public Form {
public:
    explicit ProbeDialog(ModalRunner& modal) : Form(modal, Kind::Dialog, QStringLiteral("Probe"), 3000, 2000, Qt::white)
    {
        ok = makeButton(this, QStringLiteral("OK"), {100, 100, 1000, 400}, Qt::cyan);
        edit = new EditBox(this);
        twips::setRect(edit, {100, 700, 2000, 400});
        connect(ok, &QPushButton::clicked, this, &QWidget::hide);
    }
    int previewKeyPress(int code) override
    {
        if (code == 'a')
            return 'b';
        if (code == 'x')
            return 0;
        return code;
    }
    QPushButton* ok;
    EditBox* edit;
    int ownEnters = 0;

protected:
    void enterPressed() override { ++ownEnters; }
};

// Presses a key as the user does: the window system hands it to the window's focus.
inline void pressKey(QWidget* window, Qt::Key key)
{
    QTest::keyClick(window->windowHandle(), key);
}
