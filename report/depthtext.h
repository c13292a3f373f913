// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Texts of the capacity-by-depth window and its report: numbers as the user
// types and reads them, soil and method names, and the results as CSV. The
// words come from a catalogue: the installed language unless one is given (a
// report in its own language).

#include "engine/capacity.h"
#include "engine/governing.h"
#include "engine/sources.h"
#include "platform/language.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tarvik::depth {

// A decimal number as the user types it: optional blanks and sign, ASCII
// digits and at most one decimal separator of the locale. No grouping, no
// exponent, never the other separator. On failure returns nullopt and, when
// why is given, says why in a sentence.
std::optional<double> ParseLocaleDecimal(const QString& text, const QLocale& locale,
                                         QString* why = nullptr);

// The shortest text that reads back to the same double, without exponent,
// with the locale's decimal separator ("2,5" under a comma locale).
QString DecimalText(double value, const QLocale& locale);

// A value in kN for tables: two decimals with the locale's separator, no
// grouping.
QString KiloNewtonText(double value, const QLocale& locale);

// The 15 soil codes in the order of the soil table.
const std::vector<int>& SoilCodes();

// "310 – Sandy clay".
QString SoilLabel(int code, const Catalogue& catalogue = Catalogue::installed());

// The soil a typed or pasted text names: a code, a name or a description in
// English or Portuguese (read by ReadSoilDescription, engine/soildescription.h),
// or a label as SoilLabel writes it. nullopt for anything else.
std::optional<int> SoilFromText(const QString& text);

// The soil of a label as SoilLabel writes it ("310 – Sandy clay", or with a
// hyphen); nullopt for any other text.
std::optional<int> SoilFromLabel(const QString& text);

// Why a text names no soil ("\"Soft clay and sand\" names two soils (clay,
// sand): choose one"); empty when it names one.
QString SoilTextProblem(const QString& text);

// A layer's soil and N as the results table and the report show them: an
// inert layer's stratum with "no resistance", "no test" for a metre without
// a test.
QString LayerSoilText(const Layer& layer, const Catalogue& catalogue = Catalogue::installed());
QString NoTestText(const Catalogue& catalogue = Catalogue::installed()); // "no test"
QString LayerNText(const Layer& layer, const QLocale& locale,
                   const Catalogue& catalogue = Catalogue::installed());

// What is known of a borehole's site, one line each, or none: "Ground level:
// 12.5 m", "Coordinates: x 512000.25 m, y 7400000.5 m", "Final depth: 4.45 m",
// "Water: 1.2 m below ground level".
QStringList SiteLines(const BoreholeSite& site, const QLocale& locale,
                      const Catalogue& catalogue = Catalogue::installed());

// "Aoki-Velloso", "Décourt-Quaresma".
QString MethodName(Method method);

// The names of the methods in a set that read every MethodSetting bit in
// reading (0: all of them), in MethodTable order: "Aoki-Velloso, Décourt-Quaresma".
QString MethodNames(MethodSet methods, unsigned reading = 0);

// The results as CSV, the columns of the command line's CSV output:
// borehole,method,pile,tip_depth_m,Rl_kN,Rp_kN,R_kN,Pa_kN,Pa_partial_kN.
// Numbers with a point, the shortest text that reads back to the same double,
// as tarvik-cli writes them.
QString ResultsCsvHeader();
QString ResultsCsvRows(const QString& borehole, PileType pile, const std::vector<ResultRow>& rows);

// The shallowest tip depth whose governing allowable load (engine/governing.h)
// reaches target, for one method; nullopt when none does.
std::optional<int> DepthReaching(const std::vector<ResultRow>& rows, Method method, double target);

// "Aoki-Velloso reaches 600 kN at 9 m, falls below at 10 m, recommended 11 m;
// Décourt-Quaresma at 10 m, but not again between 20 and 21 m", from the
// governing allowable loads: each method's first depth and, when it differs,
// the recommended one that keeps the target down to hold m below
// (ReachOfTarget, engine/governing.h), with the dips in between as the reason.
QString TargetSentence(const std::vector<ResultRow>& rows, const Settings& settings, double target,
                       const QLocale& locale, int hold = kDefaultHoldDepth,
                       const Catalogue& catalogue = Catalogue::installed());

// One line per setting of the pile and methods, "Pile type: Bored" and so on.
QStringList SettingsLines(const Pile& pile, const Settings& settings, const QLocale& locale,
                          const Catalogue& catalogue = Catalogue::installed());

// The lines of SettingsLines that are the methods': FS, the methods, the
// settings they read and, with boredLimit (a pile whose type has the bored
// limit), the base cleaning.
QStringList MethodSettingsLines(const Settings& settings, bool boredLimit, const QLocale& locale,
                                const Catalogue& catalogue = Catalogue::installed());

// The conventions the results follow, as short paragraphs.
QStringList ConventionLines(const Catalogue& catalogue = Catalogue::installed());

// A source's authors as its reference begins: "Aoki, N. and Velloso, D. A."
// in author-year style, "AOKI, N.; VELLOSO, D. A." in ABNT NBR 6023's.
QString SourceAuthors(const SourceRow& source, bool abnt);
// A source's whole reference without what it is used for: author-year
// ("Aoki, N. and Velloso, D. A. (1975). An approximate method ... In: ...")
// or ABNT NBR 6023 ("AOKI, N.; VELLOSO, D. A. An approximate method ... In:
// PANAMERICAN CONFERENCE ...").
QString SourceReference(const SourceRow& source, bool abnt);

} // namespace tarvik::depth
