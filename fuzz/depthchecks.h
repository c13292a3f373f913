// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The invariants the borehole-file fuzz targets check, shared with the
// regression test. Each input is a whole file's bytes. A reader either refuses
// the file with an error that names the file, a line within it and a reason,
// or gives boreholes that hold 1 to 100 layers of the 15 soils with N >= 0,
// named without control characters, and warnings that name the file and a line
// within it; no error or warning holds a control character. What it accepts,
// written back in the same format, reads back the same and without warnings.
// Violations raise InvariantBroken (fuzz/fuzzchecks.h).

#include "fuzz/fuzzchecks.h"

namespace tarvik::fuzz {

void CheckCsv(const std::uint8_t* data, std::size_t size);
void CheckAgs(const std::uint8_t* data, std::size_t size);
void CheckProject(const std::uint8_t* data, std::size_t size);
// A sheet, its shared strings and styles, separated by the byte 0x1E.
void CheckXlsx(const std::uint8_t* data, std::size_t size);

} // namespace tarvik::fuzz
