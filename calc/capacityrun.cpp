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

#include <array>

namespace tarvik {
namespace {

QString layerField(const char* prefix, int layer)
{
    return QString::fromLatin1(prefix) + QString::number(layer);
}

// Which values a number field accepts. A text that reads as zero is zero,
// whatever its sign ("-0").
enum class Allowed { ZeroOrMore, MoreThanZero };

// Reads the input fields one at a time and remembers the field it is reading,
// so that a refused text names its field.
class InputReader {
  public:
    explicit InputReader(const FieldAccess& window) : m_window(window) {}

    float number(const QString& name, Allowed allowed)
    {
        const float value = TextToSingle(text(name));
        const bool ok = allowed == Allowed::MoreThanZero ? value > 0.0f : !(value < 0.0f);
        if (!ok)
            throw PlatformError(PlatformError::Kind::Conversion,
                                QStringLiteral("%1 out of range").arg(name));
        return value;
    }

    std::int16_t integer(const QString& name) { return TextToInteger(text(name)); }

    // The text of the field read last, as typed.
    const QString& lastText() const { return m_text; }

    // Every input has been read; later faults belong to no field.
    void finish() { m_current.clear(); }

    const QString& current() const { return m_current; }

  private:
    QString text(const QString& name)
    {
        m_current = name;
        m_text = m_window.FieldText(name);
        return m_text;
    }

    const FieldAccess& m_window;
    QString m_current;
    QString m_text;
};

void clearOutputs(FieldAccess& window)
{
    window.SetFieldText(QStringLiteral("txtPfa"), QString());
    window.SetFieldText(QStringLiteral("txtPa"), QString());
    window.SetFieldText(QStringLiteral("txtPpa"), QString());
}

// Returns false when a soil code was not in the table: each such code has then
// shown its own box and the outputs are empty.
bool run(RunState& s, FieldAccess& window, MessageService& messages, InputReader& in)
{
    using S = CheckedSingle;

    // 1. Pile data. A refused value is not stored.
    s.U = in.number(QStringLiteral("txtU"), Allowed::ZeroOrMore);
    s.Ap = in.number(QStringLiteral("txtAp"), Allowed::ZeroOrMore);
    s.FS = in.number(QStringLiteral("txtFS"), Allowed::MoreThanZero);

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
    std::array<QString, 7> codeTexts;
    for (int i = 1; i <= 6; ++i) {
        s.Cod[i] = in.integer(layerField("txtCod", i));
        codeTexts[i] = in.lastText();
    }
    for (int i = 1; i <= 6; ++i)
        s.N[i] = in.number(layerField("txtN", i), Allowed::ZeroOrMore);
    in.finish();

    // 5. Every layer is looked up, so each unknown code shows its own message.
    // An unknown code gives its layer no coefficients (0 and 0) and fails the
    // Run once all six are looked up; the outputs are emptied before its box.
    bool allKnown = true;
    for (int i = 1; i <= 6; ++i) {
        s.LookupCode = s.Cod[i];
        const bool known = LookupSoilCode(s);
        s.K[i] = s.CurrentK;
        s.Alpha[i] = s.CurrentAlpha;
        if (!known) {
            if (allKnown)
                clearOutputs(window);
            allKnown = false;
            messages.ShowMessage(kUnknownCodeMessage + u'\n' + layerField("Cod", i) +
                                     QStringLiteral(" = ") + codeTexts[i],
                                 MessageStyle::OkOnly);
        }
    }
    if (!allKnown)
        return false;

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
    return true;
}

} // namespace

RunOutcome RunCalculation(RunState& state, FieldAccess& window, MessageService& messages)
{
    state.LayerCountText.clear();
    InputReader in(window);
    try {
        return {run(state, window, messages, in), {}};
    } catch (const PlatformError&) {
        clearOutputs(window);
        messages.ShowMessage(kFillAllMessage, MessageStyle::Critical);
        return {false, in.current()};
    }
}

} // namespace tarvik
