/*
 * Asks the window manager for a dialog's frame. It sets the dialog's transient owner through Qt
 * and, on X11 only, writes the Motif hints property directly to the native window over Qt's XCB
 * connection. askForDialogFrame creates the native windows first, because both the transient
 * parent and the property need them.
 */
#include "window_frame.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace window_frame {

namespace {

// The Motif window manager hints, the one property of X11 that says which buttons and
// functions a frame offers; most window managers read it.
namespace mwm {
constexpr std::uint32_t hintFunctions = 1u << 0;
constexpr std::uint32_t hintDecorations = 1u << 1;
constexpr std::uint32_t functionResize = 1u << 1;
constexpr std::uint32_t functionMove = 1u << 2;
constexpr std::uint32_t decorationBorder = 1u << 1;
constexpr std::uint32_t decorationResizeHandle = 1u << 2;
constexpr std::uint32_t decorationTitle = 1u << 3;
}  // namespace mwm

// Interns the atom and waits for the server's reply, which XCB allocates and is freed here; with
// no reply the result is XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* connection, const char* name, std::uint16_t length)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, length, name), nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t found = reply->atom;
    free(reply);
    return found;
}

void setMotifHints(QWidget& dialog, bool resizable)
{
    // Without Qt's X11 connection there is nowhere to write, and the dialog keeps Qt's default
    // frame.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    static constexpr char name[] = "_MOTIF_WM_HINTS";
    // The length leaves out the string's terminating zero.
    const xcb_atom_t hints = atom(connection, name, sizeof name - 1);
    if (hints == XCB_ATOM_NONE)
        return;
    // The five 32-bit fields are flags, functions, decorations, input mode and status. The lists
    // name only what is offered, so minimise, maximise and close are left out.
    const std::array<std::uint32_t, 5> value{
        mwm::hintFunctions | mwm::hintDecorations,
        mwm::functionMove | (resizable ? mwm::functionResize : 0u),
        mwm::decorationBorder | mwm::decorationTitle | (resizable ? mwm::decorationResizeHandle : 0u),
        0,  // input mode: the modality is Qt's own
        0,
    };
    // Replace mode drops any hints written earlier; the property's type is its own atom, in 32-bit
    // format.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(dialog.winId()), hints, hints, 32,
                        static_cast<std::uint32_t>(value.size()), value.data());
    xcb_flush(connection);
}

}  // namespace

void askForDialogFrame(QWidget& dialog, QWidget* owner, bool resizable)
{
    dialog.winId();  // the native window the hints go on
    // A dialog passed as its own owner is treated as having none.
    if (owner && owner != &dialog) {
        owner->winId();
        dialog.windowHandle()->setTransientParent(owner->windowHandle());
    } else {
        dialog.windowHandle()->setTransientParent(nullptr);
    }
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        setMotifHints(dialog, resizable);
}

}  // namespace window_frame
