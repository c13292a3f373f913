// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the text to number conversions under a point and a comma
// locale. See CheckConversions for the input format.

#include "fuzz/fuzzchecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return tarvik::fuzz::FuzzOne(tarvik::fuzz::CheckConversions, data, size);
}
