#pragma once

class QWidget;

// What the window manager is asked to put on a dialog's frame. Qt asks for a frame that can be
// moved and resized and leaves the buttons to the window manager's defaults; the dialogs here
// have a title bar and a border only: moved, never minimised, maximised or closed from the frame,
// and resized only when `resizable`.
namespace window_frame {

// Asks for the dialog frame on `dialog`, owned by `owner` (nullptr: no owner): the window
// manager keeps the dialog above its owner, and minimises and brings back the two together.
// Called before each showing: a dialog's owner is the window it is shown from.
void askForDialogFrame(QWidget& dialog, QWidget* owner, bool resizable);

}  // namespace window_frame
