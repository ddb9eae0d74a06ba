#include "screen_geometry.h"

#include "toolkit/form.h"
#include "toolkit/twips.h"

#include <QWidget>

namespace screen {

static_assert(widthTw - Form::screenFrameWidthTw == backgroundWidthTw &&
              heightTw - Form::screenFrameHeightTw == backgroundHeightTw);

void recentreBackground(const QWidget& window, QWidget& background)
{
    // Halves of the window's size over its frame, as the design measures it.
    const int a = twips::halfToEven(window.width() * twips::perPixel + Form::screenFrameWidthTw);
    const int b = twips::halfToEven(window.height() * twips::perPixel + Form::screenFrameHeightTw);
    twips::move(&background, a - widthTw / 2, b - heightTw / 2);
}

}  // namespace screen
