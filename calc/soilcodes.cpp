// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/soilcodes.h"

#include "calc/runstate.h"

namespace tarvik {

bool LookupSoilCode(RunState& state)
{
    for (const SoilCodeRow& row : SoilCodeTable) {
        if (row.code == state.LookupCode) {
            state.CurrentK = row.K();
            state.CurrentAlpha = row.alpha();
            return true;
        }
    }
    state.CurrentK = 0.0f;
    state.CurrentAlpha = 0.0f;
    return false;
}

} // namespace tarvik
