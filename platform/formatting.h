// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

namespace tarvik {

// Formats a finite single with one of the patterns the program uses:
//  "####0", "###0"  whole number, no grouping, a minus for negatives, halves
//                   away from zero, never "-0";
//  "#0.00"          two decimals with the locale's decimal separator, halves
//                   away from zero, never "-0.00".
// Any other pattern is a programming error (std::invalid_argument); so is a
// value that is not finite.
QString FormatNumber(float value, QStringView pattern, const QLocale& locale = QLocale());

// The shortest text without exponent that reads back as the same single, with
// the locale's decimal separator ("1", "2.5", "0.1", "0.0001", "100000").
QString ShortestNumberText(float value, const QLocale& locale = QLocale());

} // namespace tarvik
