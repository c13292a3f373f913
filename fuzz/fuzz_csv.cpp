// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as a borehole file for ReadCsv. See CheckCsv and its
// neighbours in depthchecks.h for what must hold.

#include "fuzz/depthchecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return tarvik::fuzz::FuzzOne(tarvik::fuzz::CheckCsv, data, size);
}
