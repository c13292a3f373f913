// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/errors.h"

#include <cmath>

namespace tarvik {

// Single-precision arithmetic that never yields an infinity or a NaN: every
// result is rounded to a single, and a division by zero (0/0 included) or an
// overflow raises PlatformError(Arithmetic). Underflow to zero is not an error.
// Chained operators evaluate strictly left to right, as C++ groups them.
class CheckedSingle {
  public:
    constexpr CheckedSingle(float value = 0.0f) : m_value(value) {}

    constexpr float value() const { return m_value; }

    friend CheckedSingle operator+(CheckedSingle a, CheckedSingle b)
    {
        return checked(a.m_value + b.m_value, "overflow in addition");
    }
    friend CheckedSingle operator-(CheckedSingle a, CheckedSingle b)
    {
        return checked(a.m_value - b.m_value, "overflow in subtraction");
    }
    friend CheckedSingle operator*(CheckedSingle a, CheckedSingle b)
    {
        return checked(a.m_value * b.m_value, "overflow in multiplication");
    }
    friend CheckedSingle operator/(CheckedSingle a, CheckedSingle b)
    {
        if (b.m_value == 0.0f)
            throw PlatformError(PlatformError::Kind::Arithmetic,
                                QStringLiteral("division by zero"));
        return checked(a.m_value / b.m_value, "overflow in division");
    }

  private:
    static CheckedSingle checked(float result, const char* what)
    {
        if (!std::isfinite(result))
            throw PlatformError(PlatformError::Kind::Arithmetic, QString::fromLatin1(what));
        return CheckedSingle(result);
    }

    float m_value;
};

} // namespace tarvik
