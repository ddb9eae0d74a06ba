/*
 * Checks at compile time that the background fills the screen's inside.
 */
#include "screen_geometry.h"

#include "toolkit/form.h"

namespace screen {

static_assert(widthTw - Form::screenFrameWidthTw == backgroundWidthTw &&
              heightTw - Form::screenFrameHeightTw == backgroundHeightTw);

}  // namespace screen
