#include "screen_geometry.h"

#include "toolkit/twips.h"

#include <QWidget>

namespace screen {

void recentreBackground(const QWidget& window, QWidget& background)
{
    const int a = twips::halfToEven(window.width() * twips::perPixel);
    const int b = twips::halfToEven(window.height() * twips::perPixel);
    twips::move(&background, a - 7050, b - 5280);
}

}  // namespace screen
