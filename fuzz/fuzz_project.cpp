// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as a project file for ReadProject. See CheckCsv and its
// neighbours in depthchecks.h for what must hold.

#include "fuzz/depthchecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return tarvik::fuzz::FuzzOne(tarvik::fuzz::CheckProject, data, size);
}
