// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/formatting.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace tarvik {
namespace {

// The digits of an integer-valued double's magnitude, without sign, exponent
// or grouping. It does no rounding: callers round first (std::round, halves
// away from zero) and put the minus sign in front themselves.
QString integerDigits(double rounded)
{
    // Every integer-valued double prints exactly with zero decimals.
    return QString::number(std::fabs(rounded), 'f', 0);
}

} // namespace

QString FormatNumber(float value, QStringView pattern, const QLocale& locale)
{
    if (!std::isfinite(value))
        throw std::invalid_argument("FormatNumber: value is not finite");

    if (pattern == u"####0" || pattern == u"###0") {
        const double rounded = std::round(static_cast<double>(value));
        if (rounded == 0.0)
            return QStringLiteral("0");
        return (rounded < 0 ? QStringLiteral("-") : QString()) + integerDigits(rounded);
    }

    if (pattern == u"#0.00") {
        // A single times 100 is exact in a double (24 + 7 bits), so the
        // rounding below sees the value's true decimal expansion.
        const double hundredths = std::round(static_cast<double>(value) * 100.0);
        if (hundredths == 0.0)
            return QStringLiteral("0") + locale.decimalPoint() + QStringLiteral("00");
        QString digits = integerDigits(hundredths);
        if (digits.size() < 3)
            digits = QString(3 - digits.size(), u'0') + digits;
        const QString text =
            digits.left(digits.size() - 2) + locale.decimalPoint() + digits.right(2);
        return (hundredths < 0 ? QStringLiteral("-") : QString()) + text;
    }

    throw std::invalid_argument("FormatNumber: unknown pattern");
}

QString ShortestNumberText(float value, const QLocale& locale)
{
    if (!std::isfinite(value))
        throw std::invalid_argument("ShortestNumberText: value is not finite");
    if (value == 0.0f)
        return QStringLiteral("0");
    // Fixed notation, never an exponent: the longest single ("0.000…1" or 39
    // digits) fits the buffer.
    char buffer[128];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    text.replace(u'.', locale.decimalPoint());
    return text;
}

} // namespace tarvik
