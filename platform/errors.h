// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <stdexcept>

namespace tarvik {

// The one error type of the program. Conversions, checked arithmetic and file
// output raise it; a command's single handler catches it and decides what the
// user sees.
class PlatformError : public std::runtime_error {
  public:
    enum class Kind { Conversion, Arithmetic, File };

    PlatformError(Kind kind, const QString& detail)
        : std::runtime_error(detail.toStdString()), m_kind(kind), m_detail(detail)
    {
    }

    Kind kind() const { return m_kind; }
    const QString& detail() const { return m_detail; }

  private:
    Kind m_kind;
    QString m_detail;
};

} // namespace tarvik
