// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The words for what the engine refuses, one sentence for each CapacityError,
// shared by the window and tarvik-cli (translatable, context
// "tarvik::depth::CapacityText").

#include "depth/capacity.h"

#include <QLocale>
#include <QString>

namespace tarvik::depth {

// One sentence, ending with a full stop: "Layer 3: N must be a number of 0 or
// more." Numbers that the error names are written in locale (tarvik-cli
// passes QLocale::c()); pile is the pile that was checked. Empty for None.
QString CapacityErrorText(const CapacityCheck& check, const Pile& pile,
                          const QLocale& locale = QLocale());

} // namespace tarvik::depth
