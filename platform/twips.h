// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

namespace tarvik {

// The windows are laid out in twips (1/1440 inch); at 96 dots per inch 15
// twips make one logical pixel, and Qt's high-DPI scaling does the rest.
constexpr int TwipsToPixels(int twips)
{
    return (twips + 7) / 15;
}

constexpr QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

} // namespace tarvik
