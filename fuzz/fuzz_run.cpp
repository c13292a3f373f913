// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: two Runs on the fake window with any field texts and pile
// types. See CheckRun for the input format.

#include "fuzz/fuzzchecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return tarvik::fuzz::FuzzOne(tarvik::fuzz::CheckRun, data, size);
}
