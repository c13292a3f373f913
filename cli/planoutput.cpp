// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/planoutput.h"

#include "cli/clioutput.h"
#include "engine/files/planschedule.h"
#include "engine/files/readers.h"
#include "engine/files/resultscsv.h"
#include "platform/version.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace tarvik::cli {

namespace {

// The context of the plan's text output in the catalogue.
struct Plan {
    // The macro gives this struct a static tr(), so every Plan::tr below looks up its text under
    // the one context "tarvik::cli::Plan"; renaming the struct moves all these strings to another
    // context in the catalogue.
    Q_DECLARE_TR_FUNCTIONS(tarvik::cli::Plan)
};

using depth::PlanCandidate;
using depth::PlanCheck;
using depth::PlanColumnResult;
using depth::PlanEvaluation;
using depth::PlanGroup;
using tarvik::Catalogue;

const PlanCandidate& CandidateOf(const PlanEvaluation& plan, const PlanGroup& group)
{
    // group.candidate is an index into plan.candidates. The returned reference points into plan,
    // so it lives only as long as the evaluation does.
    return plan.candidates.at(std::size_t(group.candidate));
}

const QString& ColumnName(const PlanEvaluation& plan, const PlanColumnResult& result)
{
    // result.column indexes plan.columns the same way; the name is returned by reference, not
    // copied.
    return plan.columns.at(std::size_t(result.column)).name;
}

// Fixed decimals with a point, never "-0.00".
QString Fixed(double value, int decimals = 2)
{
    // Strips the sign when every character but the minus and the point is a zero. With two
    // decimals, -0.001 gives "-0.00": 5 characters, 3 zeros, 5 - 2 = 3, so the minus goes.
    // "-10.00" has 3 zeros against 6 - 2 = 4, so it stays.
    QString text = QString::number(value, 'f', decimals);
    if (text.startsWith(u'-') && text.count(u'0') == text.size() - 2)
        text.remove(0, 1);
    return text;
}

QString Shortest(double value)
{
    // Shortest form for settings and factors, where a fixed count of decimals would add noise;
    // ShortestNumber's bytes are read as Latin-1.
    return QString::fromLatin1(depth::ShortestNumber(value));
}

QString Cost(qint64 cents)
{
    // Costs are kept as whole cents; only PlanCostText turns them into text, in both the text and
    // JSON output.
    return QString::fromLatin1(depth::PlanCostText(cents));
}

QString Label(const PlanCandidate& candidate)
{
    // The C locale keeps the candidate's size with a point, whatever the user's locale, in step
    // with Fixed.
    return depth::PlanCandidateLabel(candidate, QLocale::c());
}

// "1 pile", "3 piles".
QString PilesText(qsizetype piles)
{
    // Two separate strings, so a translator can phrase the singular apart from the plural.
    return piles == 1 ? Plan::tr("1 pile") : Plan::tr("%1 piles").arg(piles);
}

// "Precast concrete, circle 0.30 m, 3 piles (3-triangle)".
QString GroupText(const PlanEvaluation& plan, const PlanGroup& group)
{
    // The second argument is a note to translators. The layout key is a fixed Latin-1 key and is
    // never translated.
    return Plan::tr("%1, %2 (%3)", "a pile group: candidate, piles and layout")
        .arg(Label(CandidateOf(plan, group)), PilesText(qsizetype(group.piles.size())),
             QString::fromLatin1(depth::PlanLayoutKey(group)));
}

// ---- text ----

// A table of text cells: its columns as wide as their widest cell, numbers
// right-aligned.
class TextTable {
  public:
    // Call this for every column before any row. line() reads m_numbers[c] and widths[c] for each
    // cell of a row, so rows may be shorter than the column list but not longer.
    void column(const QString& title, bool number)
    {
        m_titles << title;
        m_numbers << number;
    }
    // A short row, such as a column with "no group", leaves its remaining columns blank.
    void row(QStringList cells) { m_rows << std::move(cells); }
    QByteArray text() const
    {
        // Each column is as wide as its title or its widest cell. For example, title "Piles" (5)
        // with cells "3" and "12" gives 5. Cells past a short row's end are skipped.
        QList<qsizetype> widths;
        for (qsizetype c = 0; c < m_titles.size(); ++c) {
            qsizetype width = m_titles[c].size();
            for (const QStringList& row : m_rows)
                if (c < row.size())
                    width = std::max(width, row[c].size());
            widths << width;
        }
        // The header comes first, then the rows in insertion order; the text is encoded as UTF-8
        // only once, at the end.
        QString out = line(m_titles, widths);
        for (const QStringList& row : m_rows)
            out += line(row, widths);
        return out.toUtf8();
    }

  private:
    QString line(const QStringList& cells, const QList<qsizetype>& widths) const
    {
        QString out;
        for (qsizetype c = 0; c < cells.size(); ++c) {
            // Control characters are removed before padding, so a name read from a file cannot
            // break a line or the alignment.
            const QString cell = depth::WithoutControlCharacters(cells[c]);
            const QString pad(std::max<qsizetype>(0, widths[c] - cell.size()), u' ');
            // Numbers are padded on the left, text on the right, with two spaces between columns.
            // For width 5 the number "12" becomes "   12".
            out += (c ? u"  "_s : QString()) + (m_numbers[c] ? pad + cell : cell + pad);
        }
        // Trims the padding that a text cell in the last column, or a short row, leaves at the
        // line's end.
        while (out.endsWith(u' '))
            out.chop(1);
        return out + u'\n';
    }

    QStringList m_titles;
    QList<bool> m_numbers;
    QList<QStringList> m_rows;
};

void ScheduleText(const PlanEvaluation& plan, QByteArray& out)
{
    // With the nearest basis, two columns are added here and their two cells at the matching place
    // in each row; both lists must stay in the same order.
    const bool nearest = plan.settings.basis == depth::PlanBasis::Nearest;
    TextTable table;
    table.column(Plan::tr("Column"), false);
    if (nearest) {
        table.column(Plan::tr("Borehole"), false);
        table.column(Plan::tr("Distance (m)"), true);
    }
    table.column(Plan::tr("Pile"), false);
    table.column(Plan::tr("Piles"), true);
    table.column(Plan::tr("Layout"), false);
    table.column(Plan::tr("Tip (m)"), true);
    table.column(Plan::tr("Length (m)"), true);
    table.column(Plan::tr("Max (kN)", "the most loaded pile's load"), true);
    table.column(Plan::tr("Min (kN)", "the least loaded pile's load"), true);
    table.column(Plan::tr("Allowable (kN)"), true);
    // The same plan.priced test guards the cost cell below, which keeps the titles and cells
    // aligned.
    if (plan.priced)
        table.column(Plan::tr("Cost"), true);
    for (const PlanColumnResult& result : plan.results) {
        QStringList cells{ColumnName(plan, result)};
        if (nearest)
            cells << result.borehole << Fixed(result.distance);
        // A column without a group shows only its name (and borehole and distance) followed by "no
        // group" under Pile; the other cells stay blank.
        if (!result.chosen) {
            table.row(cells << Plan::tr("no group"));
            continue;
        }
        const PlanGroup& g = *result.chosen;
        // These cells follow the titles above one for one. A missing tip depth leaves an empty
        // cell.
        cells << Label(CandidateOf(plan, g)) << QString::number(g.piles.size())
              << QString::fromLatin1(depth::PlanLayoutKey(g))
              << (g.tipDepth ? QString::number(*g.tipDepth) : QString()) << Fixed(g.length)
              << Fixed(g.loadMax) << Fixed(g.loadMin) << Fixed(g.allowable);
        if (plan.priced)
            cells << Cost(g.costCents);
        table.row(cells);
    }
    out += table.text();
}

void TotalsText(const PlanEvaluation& plan, QByteArray& out)
{
    // The summary lines are built first and then indented under a "Totals" heading, one blank line
    // after the schedule.
    const depth::PlanTotals& t = plan.totals;
    QStringList lines;
    lines << Plan::tr("Piles: %1").arg(t.piles);
    for (const depth::PlanTotals::Metres& m : t.byCandidate)
        lines << Plan::tr("%1: %2, %3 m")
                     .arg(Label(plan.candidates.at(std::size_t(m.candidate))), PilesText(m.piles),
                          Fixed(m.metres));
    lines << Plan::tr("Pile concrete: %1 m3").arg(Fixed(t.pileConcrete))
          << Plan::tr("Cap concrete: %1 m3").arg(Fixed(t.capConcrete));
    if (plan.priced)
        lines << Plan::tr("Cost: %1").arg(Cost(t.costCents));
    // The count of columns without a group appears only when there is at least one.
    if (t.unplaced > 0)
        lines << Plan::tr("Columns without a group: %1").arg(t.unplaced);
    out += '\n' + Plan::tr("Totals").toUtf8() + '\n';
    for (const QString& line : lines)
        out += "  " + line.toUtf8() + '\n';
}

QStringList SpacingLines(const PlanEvaluation& plan)
{
    QStringList lines;
    // One line per candidate. The spacing factor is looked up by the candidate's pile type, the
    // same index SettingsJson pairs with PileCatalogue keys.
    for (std::size_t i = 0; i < plan.candidates.size(); ++i) {
        const PlanCandidate& c = plan.candidates[i];
        const QString factor = Shortest(plan.settings.spacingFactors.at(std::size_t(c.type)));
        lines << Plan::tr("Spacing of %1: %2 D, %3 m")
                     .arg(Label(c), factor, Fixed(depth::PlanSpacing(plan.settings, c)));
    }
    return lines;
}

QString BasisLine(const PlanEvaluation& plan)
{
    QStringList names;
    // The site basis lists every site borehole, the nearest basis those used for the nearest
    // lookup. Names come from files and are stripped of control characters.
    const QStringList& boreholes =
        plan.settings.basis == depth::PlanBasis::Site ? plan.siteBoreholes : plan.nearestBoreholes;
    for (const QString& name : boreholes)
        names << depth::WithoutControlCharacters(name);
    return plan.settings.basis == depth::PlanBasis::Site
               ? Plan::tr("Basis: the site's characteristic values (NBR 6122) over %1")
                     .arg(names.join(u", "_s))
               : Plan::tr("Basis: each column's nearest borehole (of %1), named in the schedule "
                          "with its distance")
                     .arg(names.join(u", "_s));
}

QString MethodsLine(const depth::Settings& settings)
{
    QStringList methods;
    // Methods are listed in MethodTable's order, not the order in settings, and only the ones the
    // settings enable; their display names are read as UTF-8.
    for (const depth::MethodRow& method : depth::MethodTable)
        if (settings.methods.contains(method.method))
            methods << QString::fromUtf8(method.name);
    return Plan::tr("Methods: %1; FS %2").arg(methods.join(u", "_s), Shortest(settings.fs));
}

void SettingsText(const PlanReport& report, QByteArray& out)
{
    // report.plan is dereferenced unchecked here and in Text and Json, so a PlanReport must carry
    // a plan.
    const PlanEvaluation& plan = *report.plan;
    const depth::PlanSettings& s = plan.settings;
    QStringList lines;
    // Every value is a setting as given, in its shortest form. Hold depth is passed straight to
    // arg, so it prints as the number's own text.
    lines << Plan::tr("Cut-off: %1 m below ground, the caps' base").arg(Shortest(s.cutOff))
          << Plan::tr("Cap height: %1 m; edge distance: %2 m, from a pile's axis to the cap's "
                      "face")
                 .arg(Shortest(s.capHeight), Shortest(s.edgeDistance))
          << (s.capWeight ? Plan::tr("Cap weight: added to each column's load (%1 kN/m3)")
                                .arg(Shortest(depth::kConcreteUnitWeight))
                          : Plan::tr("Cap weight: left out"))
          << Plan::tr("Group efficiency: %1").arg(Shortest(s.efficiency))
          << Plan::tr("Hold depth: %1 m below each tip").arg(s.holdDepth);
    lines << SpacingLines(plan);
    if (s.capPrice)
        lines << Plan::tr("Cap concrete: %1 per m3").arg(Shortest(*s.capPrice));
    if (s.pileCost)
        lines << Plan::tr("Each pile: %1").arg(Shortest(*s.pileCost));
    // MethodsLine reads report.settings, the methods' settings, not plan.settings, which holds
    // only the plan's own settings.
    lines << BasisLine(plan) << MethodsLine(report.settings);
    out += '\n' + Plan::tr("Settings and assumptions").toUtf8() + '\n';
    for (const QString& line : lines)
        out += "  " + line.toUtf8() + '\n';
    // Without prices the ranking rule is stated, so a reader knows why costs are missing.
    if (!plan.priced)
        out +=
            "  " +
            Plan::tr("Ranked by total pile length, then cap concrete: no price given.").toUtf8() +
            '\n';
}

// Why the runner-up lost to the chosen group, in a catalogue's language.
QStringList ColumnNotes(const PlanEvaluation& plan, const PlanColumnResult& result)
{
    // With no group chosen, the first note is a heading and each refused group follows, indented,
    // with the check it failed. The other notes below are not reached.
    QStringList notes;
    if (!result.chosen) {
        notes << Plan::tr("no candidate carries it:");
        for (const PlanGroup& refusal : result.refusals)
            notes << u"  "_s + GroupText(plan, refusal) + u": "_s +
                         depth::PlanCheckText(plan, refusal, QLocale::c());
        return notes;
    }
    const PlanGroup& chosen = *result.chosen;
    // The runner-up note explains the choice. The notes that follow flag the chosen group and may
    // all appear together.
    if (result.runnerUp)
        notes << Plan::tr("runner-up %1: %2")
                     .arg(GroupText(plan, *result.runnerUp),
                          depth::PlanRunnerUpText(plan, chosen, *result.runnerUp, QLocale::c()));
    // Two chained arg() calls fill %1 with the pile text and %2 with the advised maximum.
    if (result.tooManyPiles)
        notes << Plan::tr("%1 in one cap, more than the %2 advised")
                     .arg(PilesText(qsizetype(chosen.piles.size())))
                     .arg(depth::kAdvisedMaxPiles);
    if (!result.overlaps.isEmpty())
        notes << Plan::tr("its cap overlaps that of %1").arg(result.overlaps.join(u", "_s));
    // Horizontal loads are only reported, never checked; any non-zero component adds the note.
    if (chosen.Hx != 0 || chosen.Hy != 0)
        notes << Plan::tr("horizontal load per pile Hx %1 kN, Hy %2 kN: not checked")
                     .arg(Fixed(chosen.Hx), Fixed(chosen.Hy));
    return notes;
}

void ColumnsText(const PlanEvaluation& plan, QByteArray& out)
{
    // Columns with no notes are skipped, and the "Columns" heading is written only when at least
    // one column has a note.
    QByteArray text;
    for (const PlanColumnResult& result : plan.results) {
        const QStringList notes = ColumnNotes(plan, result);
        if (notes.isEmpty())
            continue;
        // The first note sits on the column's own line; the rest are indented four spaces beneath
        // it.
        text += "  " + depth::WithoutControlCharacters(ColumnName(plan, result)).toUtf8() + ": " +
                depth::WithoutControlCharacters(notes.front()).toUtf8() + '\n';
        for (qsizetype i = 1; i < notes.size(); ++i)
            text += "    " + depth::WithoutControlCharacters(notes[i]).toUtf8() + '\n';
    }
    if (!text.isEmpty())
        out += '\n' + Plan::tr("Columns").toUtf8() + '\n' + text;
}

QByteArray Text(const PlanReport& report)
{
    const PlanEvaluation& plan = *report.plan;
    // The heading names the project, columns file and candidates file. The sections then follow in
    // a fixed order: schedule, totals, settings, column notes.
    QByteArray out = depth::WithoutControlCharacters(
                         Plan::tr("Foundation plan of %1: columns from %2, candidate piles "
                                  "from %3")
                             .arg(report.project, report.columns, report.candidates))
                         .toUtf8() +
                     "\n\n";
    ScheduleText(plan, out);
    TotalsText(plan, out);
    SettingsText(report, out);
    ColumnsText(plan, out);
    return out;
}

// ---- JSON ----

QByteArray Number(double value)
{
    // JSON numbers use the same shortest form as the CSV; NumberOrNull writes null for an empty
    // optional.
    return depth::ShortestNumber(value);
}

QByteArray NumberOrNull(const std::optional<double>& value)
{
    return value ? Number(*value) : QByteArray("null");
}

QByteArray StringList(const QStringList& texts)
{
    // Each item is quoted by JsonString and separated by ", "; an empty list gives "[]".
    QByteArray out = "[";
    for (qsizetype i = 0; i < texts.size(); ++i)
        out += (i ? ", " : "") + JsonString(texts[i]);
    return out + ']';
}

// The schedule's fields of a group, without braces.
QByteArray GroupJson(const PlanEvaluation& plan, const PlanGroup& g)
{
    // The keys are fixed English names. Without a tip depth, length, allowable load and cost are
    // all null whatever the group holds; cost also needs a priced plan.
    const PlanCandidate& c = CandidateOf(plan, g);
    return "\"pile\": \"" + QByteArray(depth::PileTypeKey(c.type)) + "\", \"shape\": \"" +
           depth::SectionShapeKey(c.shape) + "\", \"size_m\": " + Number(c.size) +
           ", \"n_piles\": " + QByteArray::number(qsizetype(g.piles.size())) + ", \"layout\": \"" +
           depth::PlanLayoutKey(g) + "\", \"tip_depth_m\": " +
           (g.tipDepth ? QByteArray::number(*g.tipDepth) : QByteArray("null")) +
           ", \"length_m\": " + (g.tipDepth ? Number(g.length) : QByteArray("null")) +
           ", \"pile_load_max_kN\": " + Number(g.loadMax) +
           ", \"pile_load_min_kN\": " + Number(g.loadMin) +
           ", \"allowable_kN\": " + (g.tipDepth ? Number(g.allowable) : QByteArray("null")) +
           ", \"cost\": " +
           (plan.priced && g.tipDepth ? depth::PlanCostText(g.costCents) : QByteArray("null"));
}

QByteArray PilesJson(const PlanGroup& g)
{
    // Each pile's position in metres and its load, in the group's own pile order.
    QByteArray out = "[";
    for (std::size_t i = 0; i < g.piles.size(); ++i)
        out += (i ? ", {\"x_m\": " : "{\"x_m\": ") + Number(g.piles[i].x) +
               ", \"y_m\": " + Number(g.piles[i].y) + ", \"load_kN\": " + Number(g.piles[i].load) +
               '}';
    return out + ']';
}

QByteArray ColumnBasisJson(const PlanEvaluation& plan, const PlanColumnResult& result)
{
    // With the site basis every column repeats the whole site list; with the nearest basis each
    // column names its own borehole and distance.
    if (plan.settings.basis == depth::PlanBasis::Site)
        return "{\"basis\": \"site\", \"boreholes\": " + StringList(plan.siteBoreholes) + '}';
    return "{\"basis\": \"nearest\", \"borehole\": " + JsonString(result.borehole) +
           ", \"distance_m\": " + Number(result.distance) + '}';
}

// A column with its group; English words.
QByteArray ColumnJson(const PlanEvaluation& plan, const PlanColumnResult& result)
{
    // The reason texts below get this catalogue instead of Plan::tr, which the JSON never uses.
    const Catalogue english;
    const depth::PlanColumn& column = plan.columns.at(std::size_t(result.column));
    QByteArray out = "{\"column\": " + JsonString(column.name) + ", ";
    // Both branches write the same schedule keys, with null for no group, so each column object
    // has the same fields. Spacing, criterion and cap fields appear only with a chosen group.
    if (result.chosen) {
        const PlanGroup& g = *result.chosen;
        out += GroupJson(plan, g) + ",\n      \"spacing_m\": " + Number(g.spacing) +
               ", \"criterion\": \"" + depth::GoverningCriterionKey(g.criterion) +
               "\", \"piles\": " + PilesJson(g) + ",\n      \"cap_x_m\": " + Number(g.capX) +
               ", \"cap_y_m\": " + Number(g.capY) +
               ", \"cap_height_m\": " + Number(plan.settings.capHeight) +
               ", \"cap_volume_m3\": " + Number(g.capVolume) +
               ", \"cap_weight_kN\": " + Number(g.capWeight) +
               ", \"horizontal_per_pile_kN\": {\"x\": " + Number(g.Hx) +
               ", \"y\": " + Number(g.Hy) + ", \"checked\": false}";
    } else {
        out += "\"pile\": null, \"shape\": null, \"size_m\": null, \"n_piles\": null, "
               "\"layout\": null, \"tip_depth_m\": null, \"length_m\": null, "
               "\"pile_load_max_kN\": null, \"pile_load_min_kN\": null, \"allowable_kN\": null, "
               "\"cost\": null, \"piles\": []";
    }
    out += ",\n      \"basis\": " + ColumnBasisJson(plan, result);
    out += ",\n      \"runner_up\": ";
    // A runner-up is written only beside a chosen group. Its check key comes from the checks it
    // failed, looked up in PlanCheckKeys.
    if (result.runnerUp && result.chosen) {
        const PlanGroup& r = *result.runnerUp;
        out +=
            '{' + GroupJson(plan, r) + ", \"check\": \"" + depth::KeyIn(depth::PlanCheckKeys, r.fails) +
            "\", \"reason\": " + JsonString(depth::PlanRunnerUpText(plan, *result.chosen, r, QLocale::c(), english)) + '}';
    } else {
        out += "null";
    }
    // The refusals array is present only when no group was chosen; an empty one is written as
    // "[]".
    if (!result.chosen) {
        out += ",\n      \"refusals\": [";
        for (std::size_t i = 0; i < result.refusals.size(); ++i) {
            const PlanGroup& r = result.refusals[i];
            out += (i ? ",\n        {" : "\n        {") + GroupJson(plan, r) + ", \"check\": \"" +
                   depth::KeyIn(depth::PlanCheckKeys, r.fails) + "\", \"reason\": " +
                   JsonString(depth::PlanCheckText(plan, r, QLocale::c(), english)) + '}';
        }
        out += result.refusals.empty() ? "]" : "\n      ]";
    }
    // The flags repeat the text notes as fixed keys; overlaps lists the other columns' names.
    QStringList flags;
    if (result.tooManyPiles)
        flags << u"too_many_piles"_s;
    if (!result.overlaps.isEmpty())
        flags << u"cap_overlaps"_s;
    out += ",\n      \"flags\": " + StringList(flags) +
           ", \"overlaps\": " + StringList(result.overlaps) + '}';
    return out;
}

QByteArray SettingsJson(const PlanReport& report)
{
    const depth::PlanSettings& s = report.plan->settings;
    // spacingFactors is indexed in step with PileCatalogue, so each factor is keyed by that pile
    // type's key.
    QByteArray factors = "{";
    for (std::size_t i = 0; i < depth::PileCatalogue.size(); ++i)
        factors += (i ? ", \"" : "\"") + QByteArray(depth::PileCatalogue[i].key) +
                   "\": " + Number(s.spacingFactors[i]);
    factors += '}';
    QStringList methods;
    // The method keys follow MethodTable's order, as in the text's Methods line.
    for (const depth::MethodRow& method : depth::MethodTable)
        if (report.settings.methods.contains(method.method))
            methods << QString::fromLatin1(method.key);
    const depth::Settings& m = report.settings;
    // Plan settings (s) and the methods' settings (m) share one object. Optional prices and the n
    // cap become null when unset.
    return "{\"cut_off_m\": " + Number(s.cutOff) + ", \"cap_height_m\": " + Number(s.capHeight) +
           ", \"edge_distance_m\": " + Number(s.edgeDistance) +
           ", \"cap_weight\": " + (s.capWeight ? "true" : "false") +
           ", \"concrete_unit_weight_kN_m3\": " + Number(depth::kConcreteUnitWeight) +
           ",\n    \"cap_price_per_m3\": " + NumberOrNull(s.capPrice) +
           ", \"pile_cost_each\": " + NumberOrNull(s.pileCost) + ", \"basis\": \"" +
           depth::PlanBasisKey(s.basis) +
           "\", \"hold_depth_m\": " + QByteArray::number(s.holdDepth) +
           ", \"efficiency\": " + Number(s.efficiency) + ",\n    \"spacing_factors\": " + factors +
           ",\n    \"methods\": " + StringList(methods) + ", \"point_n\": \"" +
           depth::KeyIn(depth::PointNKeys, m.pointN) + "\", \"factors\": \"" +
           depth::KeyIn(depth::FactorSetKeys, m.factors) +
           "\", \"n_cap\": " + NumberOrNull(m.nCap) + ", \"fs\": " + Number(m.fs) +
           ", \"base_cleaning\": " + (m.baseCleaningDeclared ? "true" : "false") + '}';
}

QByteArray CandidatesJson(const PlanEvaluation& plan)
{
    QByteArray out = "[";
    for (std::size_t i = 0; i < plan.candidates.size(); ++i) {
        const PlanCandidate& c = plan.candidates[i];
        // The spacing is computed for each candidate from the plan settings. An empty list gives
        // "[]"; otherwise the closing bracket goes on its own line.
        out += (i ? ",\n    {\"pile\": \"" : "\n    {\"pile\": \"") +
               QByteArray(depth::PileTypeKey(c.type)) + "\", \"shape\": \"" +
               depth::SectionShapeKey(c.shape) + "\", \"size_m\": " + Number(c.size) +
               ", \"structural_load_kN\": " + Number(c.structuralLoad) +
               ", \"price_per_m\": " + NumberOrNull(c.pricePerMetre) +
               ", \"spacing_m\": " + Number(depth::PlanSpacing(plan.settings, c)) + '}';
    }
    return out + (plan.candidates.empty() ? "]" : "\n  ]");
}

QByteArray TotalsJson(const PlanEvaluation& plan)
{
    const depth::PlanTotals& t = plan.totals;
    // Each by_candidate entry's candidate is an index into the "candidates" array written earlier.
    QByteArray out = "{\"piles\": " + QByteArray::number(t.piles) + ", \"by_candidate\": [";
    for (std::size_t i = 0; i < t.byCandidate.size(); ++i)
        out += (i ? ", {\"candidate\": " : "{\"candidate\": ") +
               QByteArray::number(t.byCandidate[i].candidate) +
               ", \"piles\": " + QByteArray::number(t.byCandidate[i].piles) +
               ", \"metres\": " + Number(t.byCandidate[i].metres) + '}';
    return out + "], \"pile_concrete_m3\": " + Number(t.pileConcrete) +
           ", \"cap_concrete_m3\": " + Number(t.capConcrete) +
           ", \"cost\": " + (plan.priced ? depth::PlanCostText(t.costCents) : QByteArray("null")) +
           ", \"unplaced\": " + QByteArray::number(t.unplaced) + '}';
}

// What the plan left out: boreholes and candidates, with English reasons.
QByteArray LeftOutJson(const PlanEvaluation& plan)
{
    const Catalogue english;
    // Begins with a comma because Json appends it straight after the candidates array.
    QByteArray out = ",\n  \"left_out\": [";
    for (std::size_t i = 0; i < plan.leftOut.size(); ++i)
        out += (i ? ", {\"borehole\": " : "{\"borehole\": ") + JsonString(plan.leftOut[i].name) +
               ", \"reason\": " +
               JsonString(depth::LeftOutText(plan.leftOut[i], {}, QLocale::c(), english)) + '}';
    out += "],\n  \"candidate_gaps\": [";
    // Candidate gaps are keyed by index into "candidates", with an English reason from
    // PlanCandidateGapText.
    for (std::size_t i = 0; i < plan.candidateGaps.size(); ++i)
        out += (i ? ", {\"candidate\": " : "{\"candidate\": ") +
               QByteArray::number(plan.candidateGaps[i].candidate) + ", \"reason\": " +
               JsonString(depth::PlanCandidateGapText(plan, plan.candidateGaps[i], english)) + '}';
    return out + ']';
}

QByteArray Json(const PlanReport& report)
{
    const PlanEvaluation& plan = *report.plan;
    const bool site = plan.settings.basis == depth::PlanBasis::Site;
    // Format name and version come first, so a reader can tell this layout apart before reading
    // the rest.
    QByteArray out = "{\n  \"format\": \"tarvik-cli plan\",\n  \"version\": 1,\n  \"program\": "
                     "\"tarvik-cli ";
    out += kVersion;
    out += "\",\n  \"project\": " + JsonString(report.project) +
           ",\n  \"columns_file\": " + JsonString(report.columns) +
           ",\n  \"candidates_file\": " + JsonString(report.candidates) +
           ",\n  \"priced\": " + (plan.priced ? "true" : "false") +
           ",\n  \"settings\": " + SettingsJson(report) + ",\n  \"basis\": {\"basis\": \"" +
           depth::PlanBasisKey(plan.settings.basis) +
           "\", \"boreholes\": " + StringList(site ? plan.siteBoreholes : plan.nearestBoreholes) +
           "},\n  \"candidates\": " + CandidatesJson(plan) + LeftOutJson(plan) +
           ",\n  \"columns\": [";
    // Columns follow plan.results' order, the same order as the text schedule.
    for (std::size_t i = 0; i < plan.results.size(); ++i)
        out += (i ? ",\n    " : "\n    ") + ColumnJson(plan, plan.results[i]);
    out += plan.results.empty() ? "]" : "\n  ]";
    out += ",\n  \"totals\": " + TotalsJson(plan) + "\n}\n";
    return out;
}

} // namespace

// CSV and JSON have their own writers. Every other format gets the text: the switch names each
// enumerator, with no default, so every value is covered explicitly.
QByteArray PlanOutput(OutputFormat format, const PlanReport& report)
{
    switch (format) {
    case OutputFormat::Csv:
        return depth::PlanScheduleCsv(*report.plan);
    case OutputFormat::Json:
        return Json(report);
    case OutputFormat::Text:
    case OutputFormat::Pdf:
    case OutputFormat::Xlsx:
    case OutputFormat::Dxf:
        break;
    }
    return Text(report);
}

} // namespace tarvik::cli
