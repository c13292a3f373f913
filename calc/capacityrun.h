// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Tarvik computes the allowable axial load of one pile from six 1 m soil layers
// by the Aoki-Velloso method.
//
// Architecture
//  - calc/      the soil code table (soilcodes.h), the run state that holds
//               every input and intermediate value (runstate.h) and the Run
//               command itself (this file).
//  - platform/  what the program takes from its platform: locale-aware text to
//               number conversions, checked single-precision arithmetic, number
//               formatting, appending text files, and the message box service
//               as an interface (messageservice.h).
//  Both build into one static library on QtCore alone. The window supplies a
//  FieldAccess and a MessageService; tests supply fakes. Failures are one
//  exception type (PlatformError) that the Run catches in one handler.

#include <QString>

namespace tarvik {

struct RunState;
class FieldAccess;
class MessageService;

inline const QString kFillAllMessage =
    QStringLiteral("Fill all textboxes with zero or appropriates values");

// Pile factors (point F1, shaft F2) by pile type.
inline constexpr float kPrecastF1 = 1.75f, kPrecastF2 = 3.5f;
inline constexpr float kFrankiF1 = 2.5f, kFrankiF2 = 5.0f;

// How a Run ended. refusedField names the first field, in the Run's reading
// order, whose text was refused (empty when none was, e.g. an unknown soil code
// or an arithmetic fault).
struct RunOutcome {
    bool completed = false;
    QString refusedField;

    explicit operator bool() const { return completed; }
};

// The Run command. Reads txtU, txtAp, txtFS, optCR/optEsc, txtCod1..6 and
// txtN1..6, looks up every layer's code, computes the layer loads and the tip
// layer, and writes txtPfa, txtPa and txtPpa (whole kN). Any conversion or
// arithmetic fault stops it with the critical "Fill all textboxes ..." message;
// the outputs then keep their texts and the state keeps what was stored so far.
// Says whether the Run completed and, if not, which field to correct.
RunOutcome RunCalculation(RunState& state, FieldAccess& window, MessageService& messages);

} // namespace tarvik
