// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tarvik {

// Message box styles (button set plus icon).
enum MessageStyle : int {
    OkOnly = 0,       // OK button, no icon
    Critical = 16,    // OK button, critical icon
    Information = 64, // OK button, information icon
};

inline const QString kApplicationTitle = QStringLiteral("Tarvik");

// Shows a modal message box and returns when the user closes it. A lone line
// feed in the text starts a new line; an empty title means kApplicationTitle.
// The desktop implementation lives with the window; tests record the calls.
class MessageService {
  public:
    virtual ~MessageService() = default;
    virtual int ShowMessage(const QString& text, int style, const QString& title = QString()) = 0;
};

} // namespace tarvik
