// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace tarvik::depth {

// The soil code for a text: a code of the 15 soils ("310"), or a soil's name
// in English ("Sandy clay") or Portuguese ("argila arenosa"), ignoring case,
// accents and a hyphen or blank between the two modifiers. Code 0 and any
// other text give nullopt.
std::optional<int> SoilCodeFromText(QStringView text);

// Whether code is one of the 15 soils (code 0 is not).
bool IsSoilCode(int code);

// The English name of a soil code ("Sandy clay"); empty for other codes.
QString SoilName(int code);

} // namespace tarvik::depth
