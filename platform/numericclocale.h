// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <locale.h>

namespace tarvik {

// While it lives, this thread formats numbers with a decimal point: the
// libraries that write files (libxlsxwriter, dxflib) write numbers with the C
// library's printf, which follows LC_NUMERIC (a comma under pt_BR.UTF-8 would
// break the file). Other threads keep the process's locale.
class NumericCLocale {
  public:
    NumericCLocale()
    {
        m_base = duplocale(LC_GLOBAL_LOCALE);
        m_locale = m_base ? newlocale(LC_NUMERIC_MASK, "C", m_base) : nullptr;
        if (m_locale)
            m_previous = uselocale(m_locale);
        else if (m_base)
            freelocale(m_base);
    }
    ~NumericCLocale()
    {
        if (!m_locale)
            return;
        uselocale(m_previous);
        freelocale(m_locale); // m_base is part of it
    }
    NumericCLocale(const NumericCLocale&) = delete;
    NumericCLocale& operator=(const NumericCLocale&) = delete;
    bool ok() const { return m_locale != nullptr; }

  private:
    locale_t m_base = nullptr;
    locale_t m_locale = nullptr;
    locale_t m_previous = nullptr;
};

} // namespace tarvik
