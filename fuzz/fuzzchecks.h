// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The invariants the fuzz targets check, shared with the regression test that
// replays every crash a fuzzer found and the seed corpora.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace tarvik::fuzz {

// Raised when an invariant does not hold. The fuzz targets turn it into an
// abort (a crash for libFuzzer); the regression test reports it as a failure.
class InvariantBroken : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// Input: the first byte chooses the locale (bit 0: 0 point, en_US; 1 comma,
// pt_BR) and the function (bit 1: 0 TextToSingle, 1 TextToInteger); the rest
// is UTF-8 text. An accepted text is a plain decimal number without the other
// separator, reads as the value it spells (a single within one unit in the last
// place, an integer rounded half to even) and reads back from the text that the
// program itself writes for that value. A rejected text raises PlatformError
// and nothing else, and is not a plain decimal number within range.
void CheckConversions(const std::uint8_t* data, std::size_t size);

// Input: lines, each ended by '\n' (the last one may end with the input). The
// first byte of the first line holds the options: bits 0-1 the pile type of the
// first Run (1 precast, 2 Franki, 3 both, 0 neither), bits 2-3 that of the
// second Run, bit 4 the comma locale (pt_BR) instead of the point one (en_US);
// so 'E' is precast twice, 'J' Franki twice, 'I' precast then Franki, and 'U'
// and 'Z' are 'E' and 'J' under the comma locale. Lines 2 to 16 replace, in
// order, txtU, txtAp, txtFS, txtCod1..6 and txtN1..6 before the first Run;
// lines 17 to 31 replace them again before the second Run, on the same window
// and run state. A field without a line keeps the window's text.
//
// After each Run the outcome, the refused field, the messages, the three
// outputs and the whole run state must match what the inputs call for, worked
// out here from the texts alone in checked single precision: a completed Run
// shows whole-number outputs of its finite results and no message; a Run that
// meets unknown soil codes shows one "Erro de Código" box per code, with the
// field and its text, and nothing else; any other failed Run shows the
// critical message alone. A failed Run empties the outputs.
void CheckRun(const std::uint8_t* data, std::size_t size);

// Body of a fuzz target: runs one check and aborts when an invariant breaks.
inline int FuzzOne(void (*check)(const std::uint8_t*, std::size_t), const std::uint8_t* data,
                   std::size_t size)
{
    try {
        check(data, size);
    } catch (const InvariantBroken& broken) {
        std::fprintf(stderr, "invariant broken: %s\n", broken.what());
        std::abort();
    }
    return 0;
}

} // namespace tarvik::fuzz
