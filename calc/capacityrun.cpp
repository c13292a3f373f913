// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/capacityrun.h"

#include "calc/fieldaccess.h"
#include "calc/runstate.h"
#include "calc/soilcodes.h"
#include "platform/checkedsingle.h"
#include "platform/conversions.h"
#include "platform/errors.h"
#include "platform/formatting.h"
#include "platform/messageservice.h"

namespace tarvik {
namespace {

QString layerField(const char* prefix, int layer)
{
    return QString::fromLatin1(prefix) + QString::number(layer);
}

void run(RunState& s, FieldAccess& window, MessageService& messages)
{
    using S = CheckedSingle;

    // 1. Pile data.
    s.U = TextToSingle(window.FieldText(QStringLiteral("txtU")));
    s.Ap = TextToSingle(window.FieldText(QStringLiteral("txtAp")));
    s.FS = TextToSingle(window.FieldText(QStringLiteral("txtFS")));

    // 2. Pile factors; two separate tests, neither selected keeps the old pair.
    if (window.OptionSelected(QStringLiteral("optCR"))) {
        s.F1 = kPrecastF1;
        s.F2 = kPrecastF2;
    }
    if (window.OptionSelected(QStringLiteral("optEsc"))) {
        s.F1 = kFrankiF1;
        s.F2 = kFrankiF2;
    }

    // 3. and 4. Soil codes, then blow counts.
    for (int i = 1; i <= 6; ++i)
        s.Cod[i] = TextToInteger(window.FieldText(layerField("txtCod", i)));
    for (int i = 1; i <= 6; ++i)
        s.N[i] = TextToSingle(window.FieldText(layerField("txtN", i)));

    // 5. Every layer is looked up, so each unknown code shows its own message.
    for (int i = 1; i <= 6; ++i) {
        s.LookupCode = s.Cod[i];
        LookupSoilCode(s, messages);
        s.K[i] = s.CurrentK;
        s.Alpha[i] = s.CurrentAlpha;
    }

    // 6. Layer loads, each strictly left to right in single precision.
    auto shaft = [&s](int i) {
        s.Pl[i] = (S(s.U) * 100.0f * s.Alpha[i] * s.K[i] * s.N[i] / s.F2 / 10000.0f / s.FS).value();
    };
    auto point = [&s](int i) {
        s.Pp[i] = (S(s.Ap) * s.K[i] * s.N[i] / s.F1 / 100.0f / s.FS).value();
    };
    shaft(1);
    shaft(2);
    point(2);
    shaft(3);
    point(3);
    shaft(4);
    point(4);
    shaft(5);
    point(5);
    point(6);

    // 7. Tip layer: the layer above the first zero blow count among 3..6.
    int n = 6;
    if (s.N[3] == 0.0f)
        n = 2;
    else if (s.N[4] == 0.0f)
        n = 3;
    else if (s.N[5] == 0.0f)
        n = 4;
    else if (s.N[6] == 0.0f)
        n = 5;

    // 8. and 9.
    S friction = s.Pl[1];
    for (int i = 2; i <= n - 1; ++i)
        friction = friction + s.Pl[i];
    s.Pfa = friction.value();
    s.Ppa = s.Pp[n];
    s.Pa = (S(s.Pfa) + s.Ppa).value();

    // 10. Outputs.
    window.SetFieldText(QStringLiteral("txtPfa"), FormatNumber(s.Pfa, u"####0"));
    window.SetFieldText(QStringLiteral("txtPa"), FormatNumber(s.Pa, u"####0"));
    window.SetFieldText(QStringLiteral("txtPpa"), FormatNumber(s.Ppa, u"####0"));
    s.LayerCountText = QString::number(n);
}

} // namespace

RunOutcome RunCalculation(RunState& state, FieldAccess& window, MessageService& messages)
{
    state.LayerCountText.clear();
    try {
        run(state, window, messages);
        return {true, {}};
    } catch (const PlatformError&) {
        messages.ShowMessage(kFillAllMessage, MessageStyle::Critical);
        return {false, {}};
    }
}

} // namespace tarvik
