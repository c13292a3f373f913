// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/soilcodes.h"

#include "calc/runstate.h"
#include "platform/messageservice.h"

namespace tarvik {

void LookupSoilCode(RunState& state, MessageService& messages)
{
    for (const SoilCodeRow& row : SoilCodeTable) {
        if (row.code == state.LookupCode) {
            state.CurrentK = row.K();
            state.CurrentAlpha = row.alpha();
            return;
        }
    }
    messages.ShowMessage(kUnknownCodeMessage, MessageStyle::OkOnly);
}

} // namespace tarvik
