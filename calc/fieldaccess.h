// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tarvik {

// What a Run needs from the main window, with fields addressed by their
// control names ("txtU", "optCR", "txtPfa", ...).
class FieldAccess {
  public:
    virtual ~FieldAccess() = default;
    virtual QString FieldText(const QString& controlName) const = 0;
    virtual bool OptionSelected(const QString& controlName) const = 0;
    virtual void SetFieldText(const QString& controlName, const QString& text) = 0;
};

} // namespace tarvik
