#pragma once

class Form;
class QWidget;

// Full-size screens: 14010 x 10560 twips over their frame, centred, all controls on one panel
// `Background` that fills the inside at that size. In a larger window the design grows with
// it and stays centred (twips.h carries the window's scale).
namespace screen {

constexpr int widthTw = 14010;
constexpr int heightTw = 10560;
constexpr int backgroundWidthTw = 13935;
constexpr int backgroundHeightTw = 10305;

}  // namespace screen
