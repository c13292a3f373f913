// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The results as CSV, one format for tarvik-cli and the window's export:
// one row per borehole, method and tip depth, numbers with a point. The
// allowable load by each criterion (engine/governing.h): Pa_kN (R/FS),
// Pa_partial_kN, Pa_bored_limit_kN and Pa_structural_kN, each empty where the
// criterion does not apply; then the governing one and its criterion's key.
// New columns go at the end, so that readers of the older ones keep working.

#include "engine/capacity.h"
#include "engine/governing.h"
#include "engine/site.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <string_view>
#include <vector>

namespace tarvik::depth {

inline constexpr char kResultsCsvHeader[] =
    "borehole,method,pile,tip_depth_m,Rl_kN,Rp_kN,R_kN,Pa_kN,Pa_partial_kN,"
    "Pa_bored_limit_kN,Pa_structural_kN,Pa_governing_kN,governing_criterion\n";

// The site's rows (tarvik-cli --site, the workbook's site sheet): the
// columns every consumer reads, then governing_kN, the method's governing
// allowable load at the depth.
inline constexpr char kSiteCsvHeader[] =
    "method,tip_depth_m,n_boreholes,R_mean_kN,R_min_kN,xi1,xi2,Rk_kN,Pa_kN,Rd_kN,"
    "governing_criterion,governing_kN\n";

// One cell of a results or site row, as the CSV and the workbook write it:
// the borehole's name (which the writer holds), a key, a number, or empty.
struct ResultsCell {
    enum class Kind {
        Empty,
        Borehole,
        Key,
        Number,
        Whole
    }; // Whole: a whole number (a depth, a count)
    Kind kind = Kind::Empty;
    const char* key = nullptr; // Key: "av", "global"
    double number = 0;         // Number, Whole
};

// The number of columns of a CSV header: one more than its commas.
constexpr std::size_t CsvHeaderColumns(std::string_view header)
{
    std::size_t columns = 1;
    for (char c : header)
        columns += c == ',';
    return columns;
}

inline constexpr std::size_t kResultsColumns = CsvHeaderColumns(kResultsCsvHeader);
inline constexpr std::size_t kSiteColumns = CsvHeaderColumns(kSiteCsvHeader);
using ResultsCells = std::array<ResultsCell, kResultsColumns>;
using SiteCells = std::array<ResultsCell, kSiteColumns>;

// The cells of a results row under kResultsCsvHeader, and of a site row under
// kSiteCsvHeader: the one source of both CSV files and the workbook.
ResultsCells ResultsRowCells(PileType pile, const ResultRow& row);
SiteCells SiteRowCells(const SiteRow& row);

// Columns of kResultsCsvHeader: the tip depth, the governing allowable load,
// and the allowable load by a criterion (Pa_kN, Pa_partial_kN,
// Pa_bored_limit_kN, Pa_structural_kN, in GoverningCriterion order).
inline constexpr std::size_t kResultsTipColumn = 3;
inline constexpr std::size_t kResultsGoverningColumn = 11;
constexpr std::size_t ResultsCriterionColumn(GoverningCriterion criterion)
{
    return 7 + std::size_t(criterion);
}

// The keys of a CSV header, without its line end.
QList<QByteArray> CsvHeaderKeys(const char* header);

// "av", "dq".
const char* MethodKey(Method method);

// The shortest text with a decimal point that reads back as the same double
// ("229.8808", "2", "0.1", "1e+21"), as QString::number(x, 'g',
// QLocale::FloatingPointShortest) gives it; "0" for -0.
QByteArray ShortestNumber(double value);

// A CSV field, UTF-8: control characters replaced with U+FFFD (see
// WithoutControlCharacters), then as it is, or in double quotes (quotes
// doubled) when it holds a comma or a quote. A text that a spreadsheet would
// take for a formula, one that begins with =, +, - or @, gets a ' in front
// and the quotes, so that it stays text: "-A" is written "'-A".
QByteArray CsvField(const QString& text);

// Appends the rows of one borehole (without the header).
void AppendResultsCsv(QByteArray& out, const QString& borehole, PileType pile,
                      const std::vector<ResultRow>& rows);
// Appends the site's rows (without the header).
void AppendSiteCsv(QByteArray& out, const SiteResult& site);

} // namespace tarvik::depth
