#pragma once

class Form;
class QWidget;

// Full-size screens: 14010 x 10560 twips over their frame, centred, all controls on one panel
// `Background` that fills the inside at that size and stays centred in the window whatever
// its size.
namespace screen {

constexpr int widthTw = 14010;
constexpr int heightTw = 10560;
constexpr int backgroundWidthTw = 13935;
constexpr int backgroundHeightTw = 10305;

// Places `background` so the panel keeps its place relative to the window's centre: at the
// design size it lies at 0,0 and covers the inside.
void recentreBackground(const QWidget& window, QWidget& background);

}  // namespace screen
