// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: a spreadsheet's sheet, shared strings and styles (XML,
// separated by the byte 0x1E) as the parts of a workbook for the .xlsx
// reader. See CheckXlsx in depthchecks.h for what must hold.

#include "fuzz/depthchecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return tarvik::fuzz::FuzzOne(tarvik::fuzz::CheckXlsx, data, size);
}
