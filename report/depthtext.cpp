// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/depthtext.h"

#include "engine/governing.h"
#include "engine/layerflags.h"
#include "engine/files/resultscsv.h"
#include "engine/soildescription.h"
#include "engine/soilmapping.h"
#include "engine/soils.h"
#include "platform/decimallexer.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace tarvik::depth {
namespace {

// The blanks that ParseLocaleDecimal treats as splitting a text into more than one number when the
// lexer stops on one of them.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == QChar(0x00A0);
}

// The context of this file's texts in the catalogue.
struct DepthText {
    // Q_DECLARE_TR_FUNCTIONS gives this struct a static tr() whose context is the macro argument
    // as a string, so tr() here and the Catalogue::translate calls below that pass
    // "tarvik::depth::DepthText" use the same catalogue entries.
    Q_DECLARE_TR_FUNCTIONS(tarvik::depth::DepthText)
};

// The words of runs of depths: the first run's, at one depth or between
// two, then the others'.
struct RunWords {
    // Each field is a translated pattern: the "at" ones take one depth as %1, the "between" ones
    // take two depths as %1 and %2.
    QString firstAt;
    QString firstBetween;
    QString nextAt;
    QString nextBetween;
};

// Joins runs of depths into one clause: a run whose ends are equal uses an "at" pattern, any other
// run a "between" pattern, and only the first run uses the first* words; with the "before" words,
// runs {(10,10),(14,15)} give ", falls below at 10 m and between 14 and 15 m". No runs give an
// empty string.
QString runsText(const std::vector<std::pair<int, int>>& runs, const RunWords& words)
{
    QString text;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const auto [from, to] = runs[i];
        if (from == to)
            text += (i == 0 ? words.firstAt : words.nextAt).arg(from);
        else
            text += (i == 0 ? words.firstBetween : words.nextBetween).arg(from).arg(to);
    }
    return text;
}

} // namespace

std::optional<double> ParseLocaleDecimal(const QString& text, const QLocale& locale, QString* why)
{
    // Writes the reason only when the caller passed why, and always yields nullopt, so each
    // failure path is a single return.
    auto fail = [&](const QString& reason) -> std::optional<double> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    DecimalSyntax syntax;
    syntax.blanks = DecimalSyntax::Blanks::Whitespace;
    // The minus sign and decimal separator come from the locale, so under a comma locale "2,5"
    // lexes as a number and "2.5" does not.
    syntax.minusSign = locale.negativeSign();
    syntax.separator = locale.decimalPoint();
    const DecimalLexeme lexeme = LexDecimal(text, syntax);
    switch (lexeme.status) {
    case DecimalLexeme::Status::Number:
        break;
    case DecimalLexeme::Status::Empty:
        return fail(DepthText::tr("empty"));
    case DecimalLexeme::Status::UnexpectedCharacter: {
        // lexeme.position is the index of the first character the lexer refused, so rest is the
        // text from that character to the end.
        const QStringView rest = QStringView(text).mid(lexeme.position);
        // The separator the locale does not use: "," when it uses ".", and "." for any other
        // separator.
        const QString other =
            syntax.separator == QStringLiteral(".") ? QStringLiteral(",") : QStringLiteral(".");
        // A refused character that is the other separator gets its own message naming the locale's
        // separator, e.g. "2.5" under a comma locale.
        if (rest.startsWith(other))
            return fail(
                DepthText::tr("\"%1\" is not a number here: the decimal separator is \"%2\"")
                    .arg(text, syntax.separator));
        // A refused blank means the text holds something after a first number, so it reads as more
        // than one number.
        if (isBlank(rest.front()))
            return fail(DepthText::tr("\"%1\" is not one number").arg(text));
        return fail(DepthText::tr("\"%1\" is not a number").arg(text));
    }
    // Any other lexer status gets the generic message.
    default:
        return fail(DepthText::tr("\"%1\" is not a number").arg(text));
    }
    bool ok = false;
    // cText() is the lexed number in C form, so converting it through the C locale makes the
    // result independent of the user's locale; a value too large for a double fails here and is
    // reported as out of range.
    const double value = QLocale::c().toDouble(QString::fromStdString(lexeme.cText()), &ok);
    if (!ok || !std::isfinite(value))
        return fail(DepthText::tr("\"%1\" is out of range").arg(text));
    // -0.0 compares equal to 0, so this test catches both zeros and returns positive zero.
    return value == 0 ? 0.0 : value; // never -0
}

QString DecimalText(double value, const QLocale& locale)
{
    // A copy, so the caller's locale keeps its number options.
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    // With 'f' and FloatingPointShortest the text never switches to an exponent, so a coordinate
    // such as 7400000.5 prints in full.
    return plain.toString(value, 'f', QLocale::FloatingPointShortest);
}

QString KiloNewtonText(double value, const QLocale& locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    // Formatted for every value but returned only outside the small band below.
    const QString text = plain.toString(value, 'f', 2);
    // A tiny negative rounding to zero reads "0.00", not "-0.00".
    if (std::abs(value) < 0.005)
        return plain.toString(0.0, 'f', 2);
    return text;
}

const std::vector<int>& SoilCodes()
{
    // Built once, on the first call, by probing each code from 1 to 999 with IsSoilCode, so the
    // list is ascending and holds only codes below 1000.
    static const std::vector<int> codes = [] {
        std::vector<int> out;
        for (int code = 1; code < 1000; ++code) {
            if (IsSoilCode(code))
                out.push_back(code);
        }
        return out;
    }();
    return codes;
}

QString SoilLabel(int code, const Catalogue& c)
{
    // The en dash with spaces around it is the separator SoilFromLabel looks for first.
    return QStringLiteral("%1 – %2").arg(code).arg(SoilName(code, c));
}

std::optional<int> SoilFromLabel(const QString& text)
{
    // The text is trimmed first so a label pasted with surrounding blanks still matches.
    const QString body = text.trimmed();
    // "310 – Sandy clay" (en dash, or a plain hyphen when typed).
    for (const QString& dash : {QStringLiteral(" – "), QStringLiteral(" - ")}) {
        // Only the first occurrence of each separator splits the text into code and name.
        const qsizetype at = body.indexOf(dash);
        if (at > 0) {
            bool ok = false;
            // The code part must parse as an integer and be a soil code, and the name part must
            // name that same soil, so "310 – " followed by another soil's name gives nullopt.
            const int code = body.left(at).trimmed().toInt(&ok);
            if (ok && IsSoilCode(code) &&
                SoilFromText(body.mid(at + dash.size())) == std::optional<int>(code))
                return code;
        }
    }
    return std::nullopt;
}

std::optional<int> SoilFromText(const QString& text)
{
    // A label is tried before the description reader.
    if (const std::optional<int> code = SoilFromLabel(text))
        return code;
    const SoilReading reading = ReadSoilDescription(text.trimmed());
    // Only a reading that isSoil() gives a code; every other reading gives nullopt.
    return reading.isSoil() ? std::optional<int>(reading.code) : std::nullopt;
}

QString SoilTextProblem(const QString& text)
{
    // Empty when SoilFromText accepts the text, so callers can test isEmpty() to know the text is
    // usable.
    if (SoilFromText(text))
        return QString();
    // The reader's explanation, with the trimmed text quoted as the subject.
    return SoilReadingText(ReadSoilDescription(text), u'"' + text.trimmed() + u'"');
}

// A layer that is not inert, or an inert one whose soilCode is still a soil code, shows the label;
// only an inert layer without one shows its free text soilText.
QString LayerSoilText(const Layer& layer, const Catalogue& c)
{
    QString soil;
    if (!layer.isInert() || IsSoilCode(layer.soilCode))
        soil = SoilLabel(layer.soilCode, c);
    else
        soil = layer.soilText;
    // With the NoResistance flag the first mark from LayerFlagMarks is appended after a dash, or
    // stands alone when the soil text is empty; value(0) gives an empty string if there are no
    // marks.
    if (layer.flags & NoResistance) {
        const QString none = LayerFlagMarks(NoResistance, c).value(0);
        soil = soil.isEmpty() ? none : QStringLiteral("%1 – %2").arg(soil, none);
    }
    return soil;
}

QString NoTestText(const Catalogue& c)
{
    // The same context as DepthText::tr, so this string shares its translation.
    return c.translate("tarvik::depth::DepthText", "no test");
}

QString LayerNText(const Layer& layer, const QLocale& locale, const Catalogue& c)
{
    // The NoTest flag takes precedence, so such a layer never shows its n value.
    return (layer.flags & NoTest) ? NoTestText(c) : DecimalText(layer.n, locale);
}

// Each optional field adds a line only when it holds a value, in a fixed order: ground level,
// coordinates, final depth, water.
QStringList SiteLines(const BoreholeSite& site, const QLocale& locale, const Catalogue& c)
{
    QStringList lines;
    if (site.groundLevel)
        lines << c.translate("tarvik::depth::DepthText", "Ground level: %1 m")
                     .arg(DecimalText(*site.groundLevel, locale));
    // Both coordinates share one line; a lone x or y gets a line naming only that axis.
    if (site.x && site.y)
        lines << c.translate("tarvik::depth::DepthText", "Coordinates: x %1 m, y %2 m")
                     .arg(DecimalText(*site.x, locale), DecimalText(*site.y, locale));
    else if (site.x || site.y)
        lines << (site.x ? c.translate("tarvik::depth::DepthText", "Coordinates: x %1 m")
                         : c.translate("tarvik::depth::DepthText", "Coordinates: y %1 m"))
                     .arg(DecimalText(site.x ? *site.x : *site.y, locale));
    if (site.finalDepth)
        lines << c.translate("tarvik::depth::DepthText", "Final depth: %1 m")
                     .arg(DecimalText(*site.finalDepth, locale));
    if (site.waterDepth)
        lines << c.translate("tarvik::depth::DepthText", "Water: %1 m below ground level")
                     .arg(DecimalText(*site.waterDepth, locale));
    return lines;
}

QString MethodName(Method method)
{
    // The name is decoded as UTF-8 because names such as "Décourt-Quaresma" are not ASCII.
    return QString::fromUtf8(MethodInfo(method).name);
}

QString MethodNames(MethodSet methods, unsigned reading)
{
    QStringList names;
    // Walking MethodTable rather than the set is what gives table order.
    for (const MethodRow& row : MethodTable) {
        // A row qualifies when every bit of reading is among its reads bits; with reading 0 the
        // mask test always passes, so every method in the set is named.
        if (methods.contains(row.method) && (row.reads & reading) == reading)
            names << MethodName(row.method);
    }
    return names.join(QStringLiteral(", "));
}

QString ResultsCsvHeader()
{
    return QString::fromLatin1(kResultsCsvHeader);
}

QString ResultsCsvRows(const QString& borehole, PileType pile, const std::vector<ResultRow>& rows)
{
    QByteArray out;
    // AppendResultsCsv fills a byte buffer, which is decoded as UTF-8 for the caller.
    AppendResultsCsv(out, borehole, pile, rows);
    return QString::fromUtf8(out);
}

std::optional<int> DepthReaching(const std::vector<ResultRow>& rows, Method method, double target)
{
    // Called without a hold, so only the first reaching depth is kept and the recommended depth is
    // dropped.
    return ReachOfTarget(rows, method, target).first;
}

QString TargetSentence(const std::vector<ResultRow>& rows, const Settings& settings, double target,
                       const QLocale& locale, int hold, const Catalogue& c)
{
    QStringList parts;
    const QString load = DecimalText(target, locale);
    // Taken over the rows of every method, so "within" names the deepest tip of the whole table;
    // with no rows it stays 0.
    int deepest = 0;
    for (const ResultRow& row : rows)
        deepest = std::max(deepest, row.tipDepth);
    // Only the first reported method restates the target load; later parts are shortened.
    bool first = true;
    for (const MethodRow& row : MethodTable) {
        const Method method = row.method;
        // A method without rows (none for the pile type) says nothing here.
        const bool hasRows = std::any_of(
            rows.begin(), rows.end(), [method](const ResultRow& r) { return r.method == method; });
        if (!settings.methods.contains(method) || !hasRows)
            continue;
        const TargetReach reach = ReachOfTarget(rows, method, target, hold);
        if (reach.first) {
            // In the shortened pattern %2 is absent, and QString::arg fills the lowest placeholder
            // left, so the trailing arg lands on %3 in both patterns.
            QString part =
                (first ? c.translate("tarvik::depth::DepthText", "%1 reaches %2 kN at %3 m")
                             .arg(MethodName(method), load)
                       : c.translate("tarvik::depth::DepthText", "%1 at %3 m")
                             .arg(MethodName(method)))
                    .arg(*reach.first);
            // The dips above the recommended depth are why it is deeper than
            // the first; deeper ones come after it.
            std::vector<std::pair<int, int>> before;
            // With recommended at 11 m, a dip run (10,10) goes to before and (20,21) to after;
            // with no recommended depth every run goes to before.
            std::vector<std::pair<int, int>> after;
            for (const std::pair<int, int>& run : reach.fallsBack)
                (reach.recommended && run.first > *reach.recommended ? after : before)
                    .push_back(run);
            part += runsText(
                before,
                {c.translate("tarvik::depth::DepthText", ", falls below at %1 m"),
                 c.translate("tarvik::depth::DepthText", ", falls below between %1 and %2 m"),
                 c.translate("tarvik::depth::DepthText", " and at %1 m"),
                 c.translate("tarvik::depth::DepthText", " and between %1 and %2 m")});
            // When the recommended depth equals the first, nothing is added because the first
            // depth already says it.
            if (reach.recommended && *reach.recommended != *reach.first)
                part += c.translate("tarvik::depth::DepthText", ", recommended %1 m")
                            .arg(*reach.recommended);
            part += runsText(
                after,
                {c.translate("tarvik::depth::DepthText", ", but not again at %1 m"),
                 c.translate("tarvik::depth::DepthText", ", but not again between %1 and %2 m"),
                 c.translate("tarvik::depth::DepthText", " nor at %1 m"),
                 c.translate("tarvik::depth::DepthText", " nor between %1 and %2 m")});
            // With no recommended depth, the sentence ends by saying that no tip keeps the target
            // for hold metres below it.
            if (!reach.recommended)
                part += c.translate("tarvik::depth::DepthText",
                                    ", and no tip keeps it for the %1 m below")
                            .arg(hold);
            parts << part;
        } else {
            // The first part names the load and later parts say "it"; both name the deepest tip
            // overall.
            parts << (first ? c.translate("tarvik::depth::DepthText",
                                          "%1 does not reach %2 kN within %3 m")
                                  .arg(MethodName(method), load)
                                  .arg(deepest)
                            : c.translate("tarvik::depth::DepthText",
                                          "%1 does not reach it within %2 m")
                                  .arg(MethodName(method))
                                  .arg(deepest));
        }
        // Cleared after any reported method, whether or not it reached the target.
        first = false;
    }
    // Empty when no selected method has rows.
    return parts.join(QStringLiteral("; "));
}

QStringList MethodSettingsLines(const Settings& settings, bool boredLimit, const QLocale& locale,
                                const Catalogue& c)
{
    QStringList lines;
    // The FS and method lines always come first; the setting lines below appear only when
    // settings.reads reports the bit.
    lines << c.translate("tarvik::depth::DepthText", "Global safety factor FS: %1")
                 .arg(DecimalText(settings.fs, locale));
    lines << c.translate("tarvik::depth::DepthText", "Methods: %1")
                 .arg(MethodNames(settings.methods, 0));
    // Each setting a method shown reads, named by the methods that read it.
    if (settings.reads(ReadsPointN))
        lines << c.translate("tarvik::depth::DepthText", "%1 point N: %2")
                     .arg(MethodNames(settings.methods, ReadsPointN),
                          settings.pointN == PointN::Tip
                              ? c.translate("tarvik::depth::DepthText", "at the tip (layer L)")
                              : c.translate("tarvik::depth::DepthText",
                                            "the layer below the tip (L + 1)"));
    if (settings.reads(ReadsFactors))
        lines << c.translate("tarvik::depth::DepthText", "%1 F1/F2: %2")
                     .arg(MethodNames(settings.methods, ReadsFactors),
                          settings.factors == FactorSet::Current
                              ? c.translate("tarvik::depth::DepthText", "current values")
                              : c.translate("tarvik::depth::DepthText", "1975 pairs"));
    if (settings.reads(ReadsNCap))
        lines << c.translate("tarvik::depth::DepthText", "%1 N cap: %2")
                     .arg(MethodNames(settings.methods, ReadsNCap),
                          settings.nCap ? DecimalText(*settings.nCap, locale)
                                        : c.translate("tarvik::depth::DepthText", "none"));
    // The criteria of the governing allowable load that the user sets.
    if (boredLimit)
        lines << (settings.baseCleaningDeclared
                      ? c.translate("tarvik::depth::DepthText",
                                    "Base cleaning: specified and checked (the 1.25·Rl criterion "
                                    "does not apply)")
                      : c.translate("tarvik::depth::DepthText",
                                    "Base cleaning: not declared (the 1.25·Rl criterion applies)"));
    return lines;
}

QStringList SettingsLines(const Pile& pile, const Settings& settings, const QLocale& locale,
                          const Catalogue& c)
{
    QStringList lines;
    // Order of the lines: pile type, section, derived U and Ap, method settings, structural load.
    lines
        << c.translate("tarvik::depth::DepthText", "Pile type: %1").arg(PileTypeName(pile.type, c));
    const PileSection& s = pile.section;
    switch (s.shape) {
    case SectionShape::Circle:
        lines << c.translate("tarvik::depth::DepthText", "Section: circle, diameter D = %1 m")
                     .arg(DecimalText(s.size, locale));
        break;
    case SectionShape::Square:
        lines << c.translate("tarvik::depth::DepthText", "Section: square, side B = %1 m")
                     .arg(DecimalText(s.size, locale));
        break;
    case SectionShape::Direct:
        lines << c.translate("tarvik::depth::DepthText",
                             "Section: perimeter U = %1 m, point area Ap = %2 m²")
                     .arg(DecimalText(s.perimeter, locale), DecimalText(s.area, locale));
        // A directly given section shows its size only when it is positive.
        if (s.size > 0)
            lines << c.translate("tarvik::depth::DepthText", "Diameter or side: %1 m")
                         .arg(DecimalText(s.size, locale));
        break;
    }
    // For circles and squares U and Ap are computed by Perimeter and PointArea and shown to four
    // decimals.
    if (s.shape != SectionShape::Direct) {
        lines << c.translate("tarvik::depth::DepthText", "U = %1 m, Ap = %2 m²")
                     .arg(locale.toString(Perimeter(s), 'f', 4),
                          locale.toString(PointArea(s), 'f', 4));
    }
    lines << MethodSettingsLines(settings, PileTypeInfo(pile.type).boredLimit, locale, c);
    lines << (pile.structuralLoad
                  ? c.translate("tarvik::depth::DepthText", "Structural working load: %1 kN")
                        .arg(DecimalText(*pile.structuralLoad, locale))
                  : c.translate("tarvik::depth::DepthText",
                                "Structural working load: not known, not checked"));
    return lines;
}

QStringList ConventionLines(const Catalogue& c)
{
    // Each paragraph is one catalogue entry, so a translation carries its formulas and numbers
    // along with the words.
    return {
        c.translate(
            "tarvik::depth::DepthText",
            "Layer i covers depth i−1 to i m and carries the SPT N measured at i m; a tip at L m "
            "sits in layer L. Loads in kN, lengths in m."),
        c.translate(
            "tarvik::depth::DepthText",
            "Aoki-Velloso: Rl = Σ U·(α/100)·K·N/F2·1 m over layers 1 to L; Rp = K·N·Ap/F1 "
            "with the K and N of the tip's layer L (or of the layer below it, as set); N capped "
            "as set in both; K in kPa, α in %; R = Rl + Rp; Pa = R/FS."),
        c.translate(
            "tarvik::depth::DepthText",
            "Décourt-Quaresma: Rp = α·C·Np·Ap with Np the mean N (uncapped) of the layers "
            "L−1, L and L+1 that exist; Rl = 10·(NL/3 + 1)·U·Σβ·1 m with NL the mean of N "
            "clipped to [3, cap] over layers 1 to L−2 (1 to L when L ≤ 2), the cap 50 for "
            "precast, steel, Franki and bentonite-bored piles and 15 for bored, CFA, root and "
            "injected piles; Pa = R/FS, and with partial factors "
            "Pa = Rp/4 + Rl/1.3. The point N rule, the factor set and the N cap above apply to "
            "Aoki-Velloso only."),
        c.translate(
            "tarvik::depth::DepthText",
            "Teixeira: Rp = α·Np·Ap with α (kPa) by the tip's soil and the pile family, Np the "
            "mean N of the tests from 4D above the tip to 1D below it; Rl = β·NL·U·L with β (kPa) "
            "by pile family, NL the mean N of layers 1 to L and L the metres of them that bear; "
            "no N cap, rows outside 4 < N < 40 flagged; Pa = R/FS, and for bored piles "
            "Pa = Rp/4 + Rl/1.5. A pile type or tip soil the method has no coefficient for gets "
            "no row."),
        c.translate("tarvik::depth::DepthText",
                    "Practice varies in which N is taken at the point and in N caps: this design "
                    "uses the settings listed in the summary."),
    };
}

namespace {

QString utf8(std::string_view text)
{
    // The explicit length is passed because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// ". " after a text, or " " when it ends with its own full stop ("D. A.").
QString withStop(const QString& text)
{
    // Avoids a doubled stop after an author ending in an initial.
    return text.endsWith(u'.') ? text + u' ' : text + QStringLiteral(". ");
}

} // namespace

QString SourceAuthors(const SourceRow& source, bool abnt)
{
    // The authors are stored as one string separated by "; ", in order.
    QStringList authors = utf8(source.authors).split(QStringLiteral("; "));
    if (abnt) {
        // The surname (an institution's whole name) in capitals.
        for (QString& author : authors) {
            // ABNT capitalises up to the first comma (the surname) and keeps the rest; an author
            // without a comma is capitalised whole.
            const qsizetype comma = author.indexOf(u',');
            author =
                comma < 0 ? author.toUpper() : author.left(comma).toUpper() + author.mid(comma);
        }
        return authors.join(QStringLiteral("; "));
    }
    // A single author is returned as it stands; split never yields an empty list, so join gives
    // that one entry.
    if (authors.size() < 2)
        return authors.join(QString());
    // Three authors "A; B; C" become "A, B and C".
    const QString last = authors.takeLast();
    return authors.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

QString SourceReference(const SourceRow& source, bool abnt)
{
    const QString authors = SourceAuthors(source, abnt);
    const QString title = utf8(source.title);
    // ABNT: authors, title and ABNT publication text, each ended by a stop.
    if (abnt)
        return withStop(authors) + withStop(title) + utf8(source.publicationAbnt) + u'.';
    // Author-year puts the year in parentheses after the authors and uses the plain publication
    // text.
    return authors + QStringLiteral(" (") + utf8(source.year) + QStringLiteral("). ") +
           withStop(title) + utf8(source.publication) + u'.';
}

} // namespace tarvik::depth
