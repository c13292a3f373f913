// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>

namespace tarvik {

// Text to number, the way the user types numbers: optional blanks around, an
// optional sign, ASCII digits with at most one decimal separator of the given
// locale (by default the user's regional settings). No exponents, no digit
// grouping, no "nan"/"inf", and never the other separator. Anything else raises
// PlatformError(Conversion).

// Nearest single; beyond the single range is an error. A value too small for a
// single becomes a zero of the same sign.
float TextToSingle(const QString& text, const QLocale& locale = QLocale());

// 16-bit signed integer; a fraction is rounded to the nearest integer, exact
// halves to the even neighbour. Outside -32768..32767 is an error.
std::int16_t TextToInteger(const QString& text, const QLocale& locale = QLocale());

} // namespace tarvik
