// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/clioptions.h"

#include "engine/files/resultscsv.h"
#include "platform/decimallexer.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace tarvik::cli {

namespace {

// The context of the options' texts (help and usage errors) in the catalogue.
struct Options {
    Q_DECLARE_TR_FUNCTIONS(tarvik::cli::Options)
};

using depth::FactorSet;
using depth::PileSection;
using depth::PointN;
using depth::SectionShape;

QString Quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// A number of 0 or more; on failure sets *error to a one-line message.
std::optional<double> OptionNumber(const QString& option, const QString& text, QString* error)
{
    const std::optional<double> value = ParseOptionDecimal(text);
    if (!value) {
        if (text.contains(QLatin1Char(','))) {
            QString pointed = text;
            pointed.replace(QLatin1Char(','), QLatin1Char('.'));
            *error = Options::tr("--%1: %2 is not a number: write the decimal separator as a "
                                 "point (%3)")
                         .arg(option, Quoted(text), pointed);
        } else {
            *error = Options::tr("--%1: %2 is not a number (digits with at most one decimal "
                                 "point, e.g. 0.4)")
                         .arg(option, Quoted(text));
        }
        return std::nullopt;
    }
    return value;
}

// A positive size or factor; on failure sets *error to a one-line message.
std::optional<double> PositiveNumber(const QString& option, const QString& text, QString* error)
{
    const std::optional<double> value = OptionNumber(option, text, error);
    if (value && !(*value > 0)) {
        *error = Options::tr("--%1: %2 must be above 0").arg(option, Quoted(text));
        return std::nullopt;
    }
    return value;
}

QString BadChoice(QLatin1StringView option, const QString& text, const QString& choices)
{
    return Options::tr("--%1: %2 is none of %3").arg(option, Quoted(text), choices);
}

// An option that takes a value from a key table; on an unknown value sets
// *error. Returns nullopt when the option is not given or its value unknown.
template <typename Table>
auto Choice(const QCommandLineParser& parser, QLatin1StringView option, const Table& table,
            QString* error) -> std::optional<decltype(depth::ValueOf(table[0]))>
{
    if (!parser.isSet(QString(option)))
        return std::nullopt;
    const QString v = parser.value(QString(option));
    const auto value = depth::ValueIn(table, v);
    if (!value)
        *error = BadChoice(option, v, depth::KeysIn(table, u", "));
    return value;
}

constexpr auto kOutputFormats = std::to_array<depth::KeyedValue<OutputFormat>>({
    {OutputFormat::Text, "text"},
    {OutputFormat::Csv, "csv"},
    {OutputFormat::Json, "json"},
    {OutputFormat::Pdf, "pdf"},
    {OutputFormat::Xlsx, "xlsx"},
});
// The plan's formats: xlsx the plan's workbook, dxf its drawing, pdf its
// report.
constexpr auto kPlanFormats = std::to_array<depth::KeyedValue<OutputFormat>>({
    {OutputFormat::Text, "text"},
    {OutputFormat::Csv, "csv"},
    {OutputFormat::Json, "json"},
    {OutputFormat::Xlsx, "xlsx"},
    {OutputFormat::Dxf, "dxf"},
    {OutputFormat::Pdf, "pdf"},
});
// --cap-weight: the cap's own weight added to each column's load, or not.
constexpr auto kCapWeightKeys = std::to_array<depth::KeyedValue<bool>>({
    {true, "auto"},
    {false, "none"},
});
// The subcommand, as the first argument.
constexpr QLatin1StringView kPlanCommand("plan");

// "--lang: "fr" is not a language tarvik-cli speaks: en, pt_BR (pt) or
// system (the locale's)".
QString UnknownLanguage(QLatin1StringView option, const QString& text)
{
    return Options::tr("--%1: %2 is not a language tarvik-cli speaks: en (English), pt_BR or pt "
                       "(Portuguese), or system (the locale's)")
        .arg(option, Quoted(text));
}

// The input formats' keys as a key table.
std::vector<depth::KeyedValue<InputFormat>> InputFormatKeys()
{
    std::vector<depth::KeyedValue<InputFormat>> keys;
    for (const depth::FileFormatRow& row : depth::FileFormats())
        keys.push_back({row.format, row.key});
    return keys;
}

} // namespace

std::optional<double> ParseOptionDecimal(const QString& text)
{
    DecimalSyntax syntax;
    syntax.blanks = DecimalSyntax::Blanks::None;
    syntax.signs = false;
    const DecimalLexeme lexeme = LexDecimal(text, syntax);
    if (!lexeme.isNumber())
        return std::nullopt;
    const std::string c = lexeme.cText();
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(QLatin1StringView(c.data(), qsizetype(c.size())), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<InputFormat> FormatFromFileName(const QString& fileName)
{
    return depth::FileFormatFromName(fileName);
}

bool WantsPdf(const ParsedArguments& parsed)
{
    return parsed.action == ParsedArguments::Action::Run &&
           parsed.options.format == OutputFormat::Pdf;
}

namespace {

QCommandLineOption Valued(QLatin1StringView name)
{
    return QCommandLineOption(QString(name), QString(), QStringLiteral("value"));
}

// Every option tarvik-cli knows.
struct KnownOptions {
    const QCommandLineOption help{QStringList{QStringLiteral("h"), QStringLiteral("help")}};
    const QCommandLineOption version{QStringLiteral("version")};
    const QCommandLineOption inputFormat = Valued(QLatin1StringView("input-format"));
    const QCommandLineOption sheet = Valued(QLatin1StringView("sheet"));
    const QCommandLineOption pile = Valued(depth::kPileTypeKey.option);
    const QCommandLineOption diameter = Valued(QLatin1StringView("diameter"));
    const QCommandLineOption side = Valued(QLatin1StringView("side"));
    const QCommandLineOption perimeter = Valued(depth::kPerimeterKey);
    const QCommandLineOption area = Valued(depth::kAreaKey);
    const QCommandLineOption method = Valued(depth::kMethodsKey.option);
    const QCommandLineOption pointN = Valued(depth::kPointNKey.option);
    const QCommandLineOption factors = Valued(depth::kFactorsKey.option);
    const QCommandLineOption nCap = Valued(depth::kNCapKey.option);
    const QCommandLineOption fs = Valued(depth::kFsKey.option);
    const QCommandLineOption format = Valued(QLatin1StringView("format"));
    const QCommandLineOption output{QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                    QString(), QStringLiteral("file")};
    const QCommandLineOption showLog{QStringLiteral("show-log")};
    const QCommandLineOption soilMap = Valued(QLatin1StringView("soil-map"));
    const QCommandLineOption baseCleaning{QString(depth::kBaseCleaningKey.option)};
    const QCommandLineOption structuralLoad = Valued(depth::kStructuralLoadKey.option);
    const QCommandLineOption target = Valued(depth::kTargetKey.option);
    const QCommandLineOption holdDepth = Valued(depth::kHoldDepthKey.option);
    const QCommandLineOption site{QStringLiteral("site")};
    const QCommandLineOption boreholes = Valued(QLatin1StringView("boreholes"));
    const QCommandLineOption lang = Valued(QLatin1StringView("lang"));
    const QCommandLineOption reportLang = Valued(QLatin1StringView("report-lang"));
    // tarvik-cli plan's own.
    const QCommandLineOption columns = Valued(QLatin1StringView("columns"));
    const QCommandLineOption candidates = Valued(QLatin1StringView("candidates"));
    const QCommandLineOption columnsSheet = Valued(QLatin1StringView("columns-sheet"));
    const QCommandLineOption candidatesSheet = Valued(QLatin1StringView("candidates-sheet"));
    const QCommandLineOption cutOff = Valued(depth::kCutOffKey.option);
    const QCommandLineOption capHeight = Valued(depth::kCapHeightKey.option);
    const QCommandLineOption edgeDistance = Valued(depth::kEdgeDistanceKey.option);
    const QCommandLineOption capWeight = Valued(depth::kCapWeightKey.option);
    const QCommandLineOption capPrice = Valued(depth::kCapPriceKey.option);
    const QCommandLineOption pileCost = Valued(depth::kPileCostKey.option);
    const QCommandLineOption by = Valued(depth::kBasisKey.option);
    const QCommandLineOption efficiency = Valued(depth::kEfficiencyKey.option);
    const QCommandLineOption spacingFactor = Valued(depth::kSpacingFactorKey.option);

    QList<QCommandLineOption> all() const
    {
        return QList<QCommandLineOption>{
                   help,   version,   inputFormat, pile,         diameter,       side,   perimeter,
                   area,   method,    pointN,      factors,      nCap,           fs,     format,
                   output, showLog,   soilMap,     baseCleaning, structuralLoad, target, holdDepth,
                   site,   boreholes, lang,        reportLang,   sheet} +
               planOnly();
    }
    // The options of the plan subcommand alone.
    QList<QCommandLineOption> planOnly() const
    {
        return {columns,   candidates,   columnsSheet, candidatesSheet, cutOff,
                capHeight, edgeDistance, capWeight,    capPrice,        pileCost,
                by,        efficiency,   spacingFactor};
    }
};

// Parses the arguments step by step, in the order their errors are told: each
// step reads its options into the result; false, with the result's error
// set, on bad usage.
class ArgumentParser {
  public:
    ParsedArguments parse(const QStringList& arguments);

  private:
    bool readCommandLine(const QStringList& arguments);
    bool noOptionTwice();
    bool noOptionOfTheOtherCommand();
    bool readPlan();
    bool readPlanLayout();
    bool readPlanPrices();
    bool readSpacingFactors();
    bool readPlanBoreholes();
    bool readPlanOutput();
    bool readPlanFiles();
    bool readHoldDepth();
    bool readPile();
    bool readSection();
    bool readMethods();
    bool readCalculation();
    bool readTarget();
    bool readOutput();
    bool readReportLanguage();
    bool readSite();
    bool readFiles();

    bool usage(const QString& error)
    {
        m_result.error = error;
        return false;
    }
    bool isSet(const QCommandLineOption& option) const { return m_parser.isSet(option); }
    QString value(const QCommandLineOption& option) const { return m_parser.value(option); }
    // The option's value as a positive number; nullopt, with the error set,
    // when it is none.
    std::optional<double> number(const QCommandLineOption& option)
    {
        const QString name = option.names().constLast();
        return PositiveNumber(name, m_parser.value(name), &m_result.error);
    }
    // The option's value as a number of 0 or more, the same way.
    std::optional<double> numberOrZero(const QCommandLineOption& option)
    {
        const QString name = option.names().constLast();
        return OptionNumber(name, m_parser.value(name), &m_result.error);
    }
    bool plan() const { return m_options.plan.has_value(); }

    const KnownOptions m_known;
    QCommandLineParser m_parser;
    ParsedArguments m_result; // its action Usage until every step has passed
    CliOptions& m_options = m_result.options;
};

ParsedArguments ArgumentParser::parse(const QStringList& arguments)
{
    QStringList rest = arguments;
    if (!rest.isEmpty() && rest.constFirst() == kPlanCommand) {
        rest.removeFirst();
        m_options.plan.emplace();
    }
    if (!readCommandLine(rest))
        return m_result;
    if (isSet(m_known.help)) {
        m_result.action = ParsedArguments::Action::Help;
        return m_result;
    }
    if (isSet(m_known.version)) {
        m_result.action = ParsedArguments::Action::Version;
        return m_result;
    }
    if (!noOptionTwice() || !noOptionOfTheOtherCommand())
        return m_result;
    if (plan() ? readMethods() && readCalculation() && readHoldDepth() && readPlan() &&
                     readPlanOutput() && readPlanFiles()
               : readPile() && readSection() && readMethods() && readCalculation() &&
                     readTarget() && readOutput() && readSite() && readFiles())
        m_result.action = ParsedArguments::Action::Run;
    return m_result;
}

// The arguments split into options and files; the language first, whatever
// else is wrong: main() speaks it.
bool ArgumentParser::readCommandLine(const QStringList& arguments)
{
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    m_parser.addOptions(m_known.all());
    const bool parsed = m_parser.parse(QStringList{QStringLiteral("tarvik-cli")} + arguments);
    if (isSet(m_known.lang))
        m_result.language = LanguageFromKey(value(m_known.lang));
    if (!parsed)
        return usage(m_parser.errorText());
    if (isSet(m_known.lang) && !m_result.language)
        return usage(UnknownLanguage(QLatin1StringView("lang"), value(m_known.lang)));
    return true;
}

bool ArgumentParser::noOptionTwice()
{
    for (const QCommandLineOption& option : m_known.all()) {
        const QString name = option.names().constLast();
        if (name != m_known.spacingFactor.names().constLast() && m_parser.values(name).size() > 1)
            return usage(Options::tr("--%1 is given more than once").arg(name));
    }
    return true;
}

// The input format and the pile type.
bool ArgumentParser::readPile()
{
    m_options.inputFormat =
        Choice(m_parser, QLatin1StringView("input-format"), InputFormatKeys(), &m_result.error);
    if (!m_result.error.isEmpty())
        return false;
    if (isSet(m_known.sheet)) {
        m_options.sheet = value(m_known.sheet);
        if (m_options.sheet.isEmpty())
            return usage(Options::tr("--sheet needs the name of a sheet"));
    }
    if (isSet(m_known.pile)) {
        const QString v = value(m_known.pile);
        m_options.pileType = depth::PileTypeFromKey(v);
        if (!m_options.pileType)
            return usage(BadChoice(depth::kPileTypeKey.option, v,
                                   depth::KeysIn(depth::PileCatalogue, u", ")));
    }
    return true;
}

// The section: a diameter, a side, or a perimeter with an area (then a
// diameter or side as well is the size that precast's F1 needs).
bool ArgumentParser::readSection()
{
    const KnownOptions& k = m_known;
    if (isSet(k.diameter) && isSet(k.side))
        return usage(Options::tr("--diameter and --side do not go together: give one"));
    if (isSet(k.perimeter) != isSet(k.area))
        return usage(Options::tr("--perimeter and --area go together: give both"));
    std::optional<double> size;
    if (isSet(k.diameter) || isSet(k.side)) {
        size = number(isSet(k.diameter) ? k.diameter : k.side);
        if (!size)
            return false;
    }
    if (isSet(k.perimeter)) {
        const std::optional<double> u = number(k.perimeter);
        if (!u)
            return false;
        const std::optional<double> ap = number(k.area);
        if (!ap)
            return false;
        PileSection s;
        s.shape = SectionShape::Direct;
        s.size = size.value_or(0.0);
        s.perimeter = *u;
        s.area = *ap;
        m_options.section = s;
    } else if (size) {
        PileSection s;
        s.shape = isSet(k.diameter) ? SectionShape::Circle : SectionShape::Square;
        s.size = *size;
        m_options.section = s;
    }
    return true;
}

// --method: "all", one method, or several separated by commas: "av,tx".
bool ArgumentParser::readMethods()
{
    if (!isSet(m_known.method))
        return true;
    const QString v = value(m_known.method);
    if (v == depth::kAllMethodsKey) {
        m_options.methods = depth::MethodSet::all();
        return true;
    }
    depth::MethodSet chosen;
    for (const QString& key : v.split(u',')) {
        const auto one = depth::ValueIn(depth::MethodTable, key);
        if (!one)
            return usage(BadChoice(depth::kMethodsKey.option, key,
                                   depth::KeysIn(depth::MethodTable, u", ") + QStringLiteral(", ") +
                                       depth::kAllMethodsKey));
        chosen.insert(*one);
    }
    m_options.methods = chosen;
    return true;
}

// The settings of the calculation and the pile's structural load.
bool ArgumentParser::readCalculation()
{
    const KnownOptions& k = m_known;
    CliOptions& o = m_options;
    o.pointN = Choice(m_parser, depth::kPointNKey.option, depth::PointNKeys, &m_result.error);
    if (!m_result.error.isEmpty())
        return false;
    o.factors = Choice(m_parser, depth::kFactorsKey.option, depth::FactorSetKeys, &m_result.error);
    if (!m_result.error.isEmpty())
        return false;
    if (isSet(k.nCap)) {
        if (value(k.nCap) == depth::kNoCapKey) {
            o.nCap = std::optional<double>();
        } else {
            const std::optional<double> cap = number(k.nCap);
            if (!cap)
                return usage(Options::tr("%1, or none").arg(m_result.error));
            o.nCap = std::optional<double>(*cap);
        }
    }
    if (isSet(k.fs)) {
        o.fs = number(k.fs);
        if (!o.fs)
            return false;
    }
    o.baseCleaning = isSet(k.baseCleaning);
    if (isSet(k.structuralLoad)) {
        o.structuralLoad = number(k.structuralLoad);
        if (!o.structuralLoad)
            return false;
    }
    return true;
}

// --hold-depth: whole metres.
bool ArgumentParser::readHoldDepth()
{
    if (!isSet(m_known.holdDepth))
        return true;
    const QString v = value(m_known.holdDepth);
    const std::optional<double> hold = ParseOptionDecimal(v);
    if (!hold || *hold != std::floor(*hold) || *hold > depth::kMaxLayers)
        return usage(
            Options::tr("--%1: %2 is not a whole number of metres from 0 to %3")
                .arg(depth::kHoldDepthKey.option, Quoted(v), QString::number(depth::kMaxLayers)));
    m_options.holdDepth = int(*hold);
    return true;
}

// --target, and the hold depth that goes with it.
bool ArgumentParser::readTarget()
{
    CliOptions& o = m_options;
    if (isSet(m_known.target)) {
        o.target = number(m_known.target);
        if (!o.target)
            return false;
    }
    if (!readHoldDepth())
        return false;
    if (o.holdDepth && !o.target)
        return usage(Options::tr("--%1 goes with --%2: the hold depth is that of the "
                                 "recommended length for a target load")
                         .arg(depth::kHoldDepthKey.option, depth::kTargetKey.option));
    return true;
}

// What is written, where, in which language; --show-log and --soil-map.
bool ArgumentParser::readOutput()
{
    const KnownOptions& k = m_known;
    CliOptions& o = m_options;
    if (const auto chosen =
            Choice(m_parser, QLatin1StringView("format"), kOutputFormats, &m_result.error))
        o.format = *chosen;
    if (!m_result.error.isEmpty())
        return false;
    if (isSet(k.output)) {
        o.outputPath = value(k.output);
        if (o.outputPath.isEmpty() || o.outputPath == QLatin1String("-"))
            return usage(Options::tr("--output needs a file name (without it the results go "
                                     "to standard output)"));
    }
    if (o.target && o.format == OutputFormat::Csv)
        return usage(Options::tr("--%1 gives the depths in the text and json output; the csv "
                                 "output has a row per tip depth")
                         .arg(depth::kTargetKey.option));
    if (o.format == OutputFormat::Pdf && o.outputPath.isEmpty())
        return usage(Options::tr("--format pdf needs --output FILE"));
    if (o.format == OutputFormat::Xlsx && o.outputPath.isEmpty())
        return usage(Options::tr("--format xlsx needs --output FILE: a workbook is not written "
                                 "to standard output"));
    if (!readReportLanguage())
        return false;
    o.showLog = isSet(k.showLog);
    if (o.target && o.format == OutputFormat::Xlsx)
        return usage(Options::tr("--%1 gives the depths in the text and json output; the "
                                 "workbook has a row per tip depth")
                         .arg(depth::kTargetKey.option));
    if (o.showLog && o.format != OutputFormat::Text)
        return usage(Options::tr("--show-log writes a text table and goes with no --format "
                                 "(--format json holds the layers as read, with the results)"));
    if (isSet(k.soilMap)) {
        o.soilMapPath = value(k.soilMap);
        if (o.soilMapPath.isEmpty() || o.soilMapPath == QLatin1String("-"))
            return usage(Options::tr("--soil-map needs a file name"));
    }
    return true;
}

// --report-lang: the language of the PDF report, with --format pdf only.
bool ArgumentParser::readReportLanguage()
{
    const KnownOptions& k = m_known;
    if (!isSet(k.reportLang))
        return true;
    m_options.reportLanguage = LanguageFromKey(value(k.reportLang));
    if (!m_options.reportLanguage)
        return usage(UnknownLanguage(QLatin1StringView("report-lang"), value(k.reportLang)));
    if (m_options.format != OutputFormat::Pdf)
        return usage(Options::tr("--report-lang is the language of the PDF report: it goes "
                                 "with --format pdf (--lang sets that of the text output)"));
    return true;
}

// --site, and the boreholes that form it.
bool ArgumentParser::readSite()
{
    CliOptions& o = m_options;
    o.site = isSet(m_known.site);
    if (o.site && (o.showLog || o.format == OutputFormat::Pdf || o.format == OutputFormat::Xlsx))
        return usage(Options::tr("--site writes text, CSV or JSON and goes with neither "
                                 "--show-log nor --format pdf or xlsx (whose files hold the "
                                 "site)"));
    if (!isSet(m_known.boreholes))
        return true;
    if (!o.site)
        return usage(Options::tr("--boreholes chooses the boreholes of --site: give "
                                 "--site too"));
    for (const QString& name : value(m_known.boreholes).split(u','))
        if (!name.trimmed().isEmpty() && !o.siteBoreholes.contains(name.trimmed()))
            o.siteBoreholes << name.trimmed();
    if (o.siteBoreholes.isEmpty())
        return usage(Options::tr("--boreholes needs borehole names, separated by commas"));
    return true;
}

bool ArgumentParser::readFiles()
{
    m_options.files = m_parser.positionalArguments();
    if (m_options.files.isEmpty())
        return usage(Options::tr("no input file: give one or more FILEs, or - for standard "
                                 "input"));
    if (m_options.files.count(QStringLiteral("-")) > 1)
        return usage(Options::tr("standard input (-) can be read only once"));
    return true;
}

// The options of one command refused with the other: the plan's without
// plan, and with plan those of a single pile, a target or the per-borehole
// output.
bool ArgumentParser::noOptionOfTheOtherCommand()
{
    const KnownOptions& k = m_known;
    if (!plan()) {
        for (const QCommandLineOption& option : k.planOnly())
            if (isSet(option))
                return usage(Options::tr("--%1 goes with the plan subcommand: tarvik-cli plan "
                                         "--columns FILE --candidates FILE ... PROJECT (see "
                                         "tarvik-cli plan --help)")
                                 .arg(option.names().constLast()));
        if (isSet(k.format) && value(k.format) == QLatin1String("dxf"))
            return usage(Options::tr("--format dxf draws a foundation plan: it goes with the plan "
                                     "subcommand (see tarvik-cli plan --help)"));
        return true;
    }
    for (const QCommandLineOption* option :
         {&k.pile, &k.diameter, &k.side, &k.perimeter, &k.area, &k.structuralLoad})
        if (isSet(*option))
            return usage(Options::tr("--%1 does not go with plan: the candidates file "
                                     "(--candidates) gives the piles, each with its section and "
                                     "structural load")
                             .arg(option->names().constLast()));
    if (isSet(k.target))
        return usage(Options::tr("--%1 does not go with plan: each column's load is what its "
                                 "piles must carry")
                         .arg(depth::kTargetKey.option));
    if (isSet(k.site))
        return usage(Options::tr("--site does not go with plan: the plan uses the site's "
                                 "characteristic values unless --by nearest is given"));
    for (const QCommandLineOption* option : {&k.showLog, &k.inputFormat})
        if (isSet(*option))
            return usage(
                Options::tr("--%1 does not go with plan").arg(option->names().constLast()));
    return true;
}

// The plan's inputs and settings. Each file given replaces the project's
// columns or candidates; each setting given, the project's.
bool ArgumentParser::readPlan()
{
    const KnownOptions& k = m_known;
    PlanOptions& p = *m_options.plan;
    for (const QCommandLineOption* option : {&k.columns, &k.candidates})
        if (isSet(*option) && value(*option).isEmpty())
            return usage(Options::tr("--%1 needs a file name (- for standard input)")
                             .arg(option->names().constLast()));
    p.columnsPath = value(k.columns);
    p.candidatesPath = value(k.candidates);
    for (const QCommandLineOption* option : {&k.sheet, &k.columnsSheet, &k.candidatesSheet})
        if (isSet(*option) && value(*option).isEmpty())
            return usage(
                Options::tr("--%1 needs the name of a sheet").arg(option->names().constLast()));
    // A sheet is chosen of a file given.
    for (const auto& [sheet, file] :
         {std::pair{&k.columnsSheet, &k.columns}, {&k.candidatesSheet, &k.candidates}})
        if (isSet(*sheet) && !isSet(*file))
            return usage(Options::tr("--%1 chooses a sheet of the file given with --%2")
                             .arg(sheet->names().constLast(), file->names().constLast()));
    if (isSet(k.sheet) && !isSet(k.columns) && !isSet(k.candidates))
        return usage(Options::tr("--sheet chooses a sheet of the files given with --columns or "
                                 "--candidates"));
    p.sheet = value(k.sheet);
    p.columnsSheet = value(k.columnsSheet);
    p.candidatesSheet = value(k.candidatesSheet);
    return readPlanLayout() && readPlanPrices() && readSpacingFactors() && readPlanBoreholes();
}

// Where the caps are and how they are built: the cut-off, the cap's height,
// the edge distance, its weight, the group efficiency.
bool ArgumentParser::readPlanLayout()
{
    const KnownOptions& k = m_known;
    PlanOptions& p = *m_options.plan;
    if (isSet(k.cutOff)) {
        p.cutOff = numberOrZero(k.cutOff);
        if (!p.cutOff)
            return false;
    }
    for (const auto& [option, field] :
         {std::pair{&k.capHeight, &p.capHeight}, std::pair{&k.edgeDistance, &p.edgeDistance}}) {
        if (isSet(*option)) {
            *field = number(*option);
            if (!*field)
                return false;
        }
    }
    p.capWeight = Choice(m_parser, depth::kCapWeightKey.option, kCapWeightKeys, &m_result.error);
    if (!m_result.error.isEmpty())
        return false;
    if (isSet(k.efficiency)) {
        p.efficiency = number(k.efficiency);
        if (!p.efficiency)
            return false;
        if (*p.efficiency > 1)
            return usage(Options::tr("--efficiency: %1 is above 1: the group efficiency is "
                                     "above 0 and at most 1")
                             .arg(Quoted(value(k.efficiency))));
    }
    return true;
}

// The cap's concrete per m3 and a fixed cost per pile; the basis.
bool ArgumentParser::readPlanPrices()
{
    const KnownOptions& k = m_known;
    PlanOptions& p = *m_options.plan;
    for (const auto& [option, field] :
         {std::pair{&k.capPrice, &p.capPrice}, std::pair{&k.pileCost, &p.pileCost}}) {
        if (isSet(*option)) {
            *field = numberOrZero(*option);
            if (!*field)
                return false;
        }
    }
    p.basis = Choice(m_parser, depth::kBasisKey.option, depth::PlanBasisKeys, &m_result.error);
    return m_result.error.isEmpty();
}

// --spacing-factor TYPE=F, once per type, F at least the type's minimum.
bool ArgumentParser::readSpacingFactors()
{
    PlanOptions& p = *m_options.plan;
    for (const QString& v : m_parser.values(m_known.spacingFactor)) {
        const qsizetype equals = v.indexOf(u'=');
        const std::optional<depth::PileType> type =
            equals < 0 ? std::nullopt : depth::PileTypeFromKey(QStringView(v).left(equals));
        if (!type)
            return usage(Options::tr("--spacing-factor: %1 is not TYPE=F, a pile type (%2) and "
                                     "its spacing factor, e.g. bored=3")
                             .arg(Quoted(v), depth::KeysIn(depth::PileCatalogue, u", ")));
        std::optional<double>& factor = p.spacingFactors[std::size_t(*type)];
        if (factor)
            return usage(Options::tr("--spacing-factor: %1 is given more than once")
                             .arg(QString::fromLatin1(depth::PileTypeKey(*type))));
        factor = PositiveNumber(u"spacing-factor"_s, v.mid(equals + 1), &m_result.error);
        if (!factor)
            return false;
        const double minimum = depth::SpacingFactorMinimum(*type);
        if (*factor < minimum)
            return usage(Options::tr("--spacing-factor: %1 is below %2, the least spacing of %3 "
                                     "piles (%2 D, axis to axis, NBR 6122)")
                             .arg(Quoted(v), QString::fromLatin1(depth::ShortestNumber(minimum)),
                                  QString::fromLatin1(depth::PileTypeKey(*type))));
    }
    return true;
}

// --boreholes: those of the site (PlanSettingsOver checks the basis).
bool ArgumentParser::readPlanBoreholes()
{
    if (!isSet(m_known.boreholes))
        return true;
    for (const QString& name : value(m_known.boreholes).split(u','))
        if (!name.trimmed().isEmpty() && !m_options.siteBoreholes.contains(name.trimmed()))
            m_options.siteBoreholes << name.trimmed();
    if (m_options.siteBoreholes.isEmpty())
        return usage(Options::tr("--boreholes needs borehole names, separated by commas"));
    return true;
}

// The plan's format, where it goes, and the soil map.
bool ArgumentParser::readPlanOutput()
{
    const KnownOptions& k = m_known;
    CliOptions& o = m_options;
    if (const auto chosen =
            Choice(m_parser, QLatin1StringView("format"), kPlanFormats, &m_result.error))
        o.format = *chosen;
    if (!m_result.error.isEmpty())
        return false;
    if (isSet(k.output)) {
        o.outputPath = value(k.output);
        if (o.outputPath.isEmpty() || o.outputPath == QLatin1String("-"))
            return usage(Options::tr("--output needs a file name (without it the results go "
                                     "to standard output)"));
    }
    if (o.format == OutputFormat::Dxf && o.outputPath.isEmpty())
        return usage(Options::tr("--format dxf needs --output FILE: a drawing is not written "
                                 "to standard output"));
    if (o.format == OutputFormat::Pdf && o.outputPath.isEmpty())
        return usage(Options::tr("--format pdf needs --output FILE"));
    if (o.format == OutputFormat::Xlsx && o.outputPath.isEmpty())
        return usage(Options::tr("--format xlsx needs --output FILE: a workbook is not written "
                                 "to standard output"));
    if (!readReportLanguage())
        return false;
    if (isSet(k.soilMap)) {
        o.soilMapPath = value(k.soilMap);
        if (o.soilMapPath.isEmpty() || o.soilMapPath == QLatin1String("-"))
            return usage(Options::tr("--soil-map needs a file name"));
    }
    return true;
}

// The one project file; standard input read once at most.
bool ArgumentParser::readPlanFiles()
{
    const PlanOptions& p = *m_options.plan;
    m_options.files = m_parser.positionalArguments();
    if (m_options.files.size() != 1)
        return usage(Options::tr("plan needs one project file (.tarvik), whose boreholes and "
                                 "settings it uses; %1 given")
                         .arg(m_options.files.size()));
    const QStringList inputs{p.columnsPath, p.candidatesPath, m_options.files.constFirst()};
    if (inputs.count(QStringLiteral("-")) > 1)
        return usage(Options::tr("standard input (-) can be read only once"));
    return true;
}

} // namespace

ParsedArguments ParseArguments(const QStringList& arguments)
{
    return ArgumentParser().parse(arguments);
}

std::optional<depth::PlanSettings> PlanSettingsOver(const depth::PlanSettings& saved,
                                                    const CliOptions& options, QString* error)
{
    const PlanOptions& p = *options.plan;
    depth::PlanSettings s = saved;
    s.cutOff = p.cutOff.value_or(s.cutOff);
    s.capHeight = p.capHeight.value_or(s.capHeight);
    s.edgeDistance = p.edgeDistance.value_or(s.edgeDistance);
    s.capWeight = p.capWeight.value_or(s.capWeight);
    if (p.capPrice)
        s.capPrice = p.capPrice;
    if (p.pileCost)
        s.pileCost = p.pileCost;
    s.basis = p.basis.value_or(s.basis);
    s.efficiency = p.efficiency.value_or(s.efficiency);
    s.holdDepth = options.holdDepth.value_or(s.holdDepth);
    for (std::size_t i = 0; i < s.spacingFactors.size(); ++i)
        s.spacingFactors[i] = p.spacingFactors[i].value_or(s.spacingFactors[i]);
    // No published value applies to these two: they are the designer's.
    for (const auto& [key, value] : {std::pair{depth::kCapHeightKey, s.capHeight},
                                     std::pair{depth::kEdgeDistanceKey, s.edgeDistance}}) {
        if (value == 0) {
            *error = Options::tr("plan needs --%1 %2, which the project does not hold: the cap's "
                                 "height and the distance from a pile's axis to the cap's face "
                                 "are the designer's (no standard gives a value for them)")
                         .arg(key.option, Options::tr("M", "value name: metres"));
            return std::nullopt;
        }
    }
    if (!options.siteBoreholes.isEmpty() && s.basis != depth::PlanBasis::Site) {
        *error = Options::tr("--boreholes chooses the boreholes of the site: it goes with --by "
                             "site, not --by nearest (which takes every borehole with "
                             "coordinates)");
        return std::nullopt;
    }
    return s;
}

namespace {

constexpr qsizetype kHelpWidth = 79;  // columns of a line
constexpr qsizetype kHelpColumn = 33; // where an option's description starts

// The words of text filled into lines of kHelpWidth, the first continuing a
// line already used columns wide, the others indented; ends with a newline.
QString Wrapped(const QString& text, qsizetype indent, qsizetype used)
{
    QString out;
    qsizetype column = used;
    bool lineEmpty = true;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!lineEmpty && column + 1 + word.size() > kHelpWidth) {
            out += u'\n' + QString(indent, u' ');
            column = indent;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            out += u' ';
            ++column;
        }
        out += word;
        column += word.size();
        lineEmpty = false;
    }
    return out + u'\n';
}

// "  --fs X      description..." with the description wrapped in its column
// (on the next line when the option's syntax is too wide).
QString HelpEntry(const QString& syntax, const QString& description)
{
    QString line = u"  "_s + syntax;
    if (line.size() + 2 > kHelpColumn)
        line += u'\n' + QString(kHelpColumn, u' ');
    else
        line += QString(kHelpColumn - line.size(), u' ');
    return line + Wrapped(description, kHelpColumn, kHelpColumn);
}

QString HelpParagraph(const QString& text)
{
    return Wrapped(text, 0, 0);
}

} // namespace

QString HelpText()
{
    // The choices and extensions come from the tables of the depth library;
    // the value names (FILE, M, KN ...) are translated, the option names and
    // the keys of their choices are not.
    const QString orWord = Options::tr(" or ", "between two file extensions");
    QStringList extensions;
    for (const depth::FileFormatRow& row : depth::FileFormats())
        extensions.append(depth::NamePatterns(row.format).remove(u'*').replace(u' ', orWord));
    QStringList methods;
    for (const depth::MethodRow& row : depth::MethodTable)
        methods.append(QString::fromUtf8(row.name));
    const QString lastMethod = methods.takeLast();
    const QString methodList = methods.isEmpty()
                                   ? lastMethod
                                   : Options::tr("%1 and %2", "the last of a list of methods")
                                         .arg(methods.join(QStringLiteral(", ")), lastMethod);
    const auto bars = [](const auto& table) { return depth::KeysIn(table, u"|"); };
    QStringList languageKeys;
    for (const LanguageRow& row : LanguageTable)
        languageKeys << QString::fromLatin1(row.key);

    const QString file = Options::tr("FILE", "value name");
    const QString m = Options::tr("M", "value name: metres");
    const QString m2 = Options::tr("M2", "value name: square metres");
    const QString kn = Options::tr("KN", "value name: kilonewtons");
    const QString name = Options::tr("NAME", "value name: a borehole's name");
    const QString lang = Options::tr("LANG", "value name: a language");

    QString help;
    help += Options::tr("Usage: tarvik-cli [options] %1...").arg(file) + u'\n';
    help += HelpParagraph(Options::tr("Allowable pile loads by depth for every borehole in the "
                                      "%1s, by the methods %2. A %1 of - reads standard input.")
                              .arg(file, methodList));
    help += u'\n';
    help += HelpParagraph(Options::tr("Input:"));
    help += HelpEntry(u"--input-format "_s + bars(InputFormatKeys()),
                      Options::tr("format of every %1 (default: from the extension, %2, else "
                                  "from the contents)")
                          .arg(file, extensions.join(QStringLiteral(", "))));
    help += HelpEntry(u"--sheet "_s + Options::tr("NAME"),
                      Options::tr("the sheet of a spreadsheet to read (default: the first that "
                                  "names borehole columns)"));
    help += HelpParagraph(Options::tr("Pile (required for CSV and AGS4 boreholes unless "
                                      "--show-log; overrides a project file):"));
    help += HelpEntry(u"--pile "_s + bars(depth::PileCatalogue), Options::tr("pile type"));
    help += HelpEntry(u"--diameter "_s + m, Options::tr("circular section, diameter in m"));
    help += HelpEntry(u"--side "_s + m, Options::tr("square section, side in m"));
    help += HelpEntry(u"--perimeter %1 --area %2"_s.arg(m, m2),
                      Options::tr("shaft perimeter (m) and point area (m2); with --diameter or "
                                  "--side as well for precast's F1"));
    help += HelpParagraph(Options::tr("Methods and settings (override a project file):"));
    help += HelpEntry(u"--method "_s + bars(depth::MethodTable) + u'|' + depth::kAllMethodsKey,
                      Options::tr("default all; several as a comma list (av,tx)"));
    help += HelpEntry(u"--point-n "_s + bars(depth::PointNKeys),
                      Options::tr("Aoki-Velloso point N at the tip's layer (default) or the "
                                  "layer below"));
    help += HelpEntry(u"--factors "_s + bars(depth::FactorSetKeys),
                      Options::tr("Aoki-Velloso F1/F2 set (default current)"));
    help += HelpEntry(u"--n-cap N|none"_s, Options::tr("Aoki-Velloso cap on N (default 50)"));
    help += HelpEntry(u"--fs X"_s, Options::tr("global safety factor (default 2)"));
    help += HelpEntry(u"--base-cleaning"_s,
                      Options::tr("the base cleaning of bored piles is specified and checked: "
                                  "their 1.25·Rl limit (NBR 6122) does not apply"));
    help += HelpEntry(u"--structural-load "_s + kn,
                      Options::tr("the pile's structural working load; the allowable load "
                                  "never exceeds it (default: not known, not checked)"));
    help += HelpParagraph(Options::tr("Target (text and json output):"));
    help += HelpEntry(u"--target "_s + kn,
                      Options::tr("per borehole and method, the first tip depth whose governing "
                                  "allowable load reaches %1 and the recommended one, which "
                                  "keeps it for every deeper tip down to the hold depth below "
                                  "(with --site, the site's governing load)")
                          .arg(kn));
    help += HelpEntry(u"--hold-depth "_s + m,
                      Options::tr("that hold depth, whole metres (default 2, or a project "
                                  "file's)"));
    help += HelpParagraph(Options::tr("Soils:"));
    help += HelpEntry(u"--soil-map "_s + file,
                      Options::tr("map descriptions or stratum codes to soils: a CSV of lines "
                                  "description;choice (a soil code or name, no_resistance or "
                                  "stop), or a project file whose mapping is taken"));
    help += HelpParagraph(Options::tr("Output:"));
    help += HelpEntry(u"--format "_s + bars(kOutputFormats),
                      Options::tr("default text, a table per borehole; json adds the layers as "
                                  "read; pdf writes the design report of one file, every "
                                  "borehole and the site (A4) to --output; xlsx writes a "
                                  "workbook of one file (results, every borehole's log and "
                                  "results, the site, the pile) to --output"));
    help += HelpEntry(u"--site"_s,
                      Options::tr("instead of each borehole's results, the site's "
                                  "characteristic values (NBR 6122) over the boreholes of every "
                                  "%1, by method and tip depth")
                          .arg(file));
    help += HelpEntry(u"--boreholes %1,%1"_s.arg(name),
                      Options::tr("with --site: only these boreholes form the site (default "
                                  "all)"));
    help += HelpEntry(u"--show-log"_s,
                      Options::tr("instead of the results, each borehole's layers as read "
                                  "(soil, N, flags, line, text); needs no pile"));
    help += HelpEntry(
        u"-o, --output "_s + file,
        Options::tr("write the results to %1, whole, instead of standard output").arg(file));
    help += HelpParagraph(Options::tr("Language:"));
    help += HelpEntry(u"--lang "_s + lang,
                      Options::tr("the language of the messages, this help and the text output: "
                                  "%1 (default: the locale's)")
                          .arg(languageKeys.join(u'|')));
    help += HelpEntry(u"--report-lang "_s + lang,
                      Options::tr("the language of the PDF report and of its numbers (default: "
                                  "that of --lang)"));
    help += HelpEntry(u"-h, --help"_s, Options::tr("show this help and exit"));
    help += HelpEntry(u"--version"_s, Options::tr("show the version and exit"));
    help += u'\n';
    help += HelpParagraph(Options::tr("Numbers are written with a decimal point (0.4), whatever "
                                      "the locale."));
    help += HelpParagraph(Options::tr("Exit status: 0 success; 1 an input file or a borehole was "
                                      "refused (the others are computed) or the output could not "
                                      "be written; 2 bad usage, including options that do not go "
                                      "together and a soil map with an error."));
    help += HelpParagraph(Options::tr("The foundation plan of a project, each column's cheapest "
                                      "pile group: see tarvik-cli plan --help."));
    return help;
}

QString PlanHelpText()
{
    const QString file = Options::tr("FILE", "value name");
    const QString m = Options::tr("M", "value name: metres");
    const QString name = Options::tr("NAME", "value name: a borehole's name");
    const QString project = Options::tr("PROJECT", "value name: a project file");
    const auto bars = [](const auto& table) { return depth::KeysIn(table, u"|"); };

    QString help;
    help += HelpParagraph(Options::tr("Usage: tarvik-cli plan [--columns %1] [--candidates %1] "
                                      "[--cap-height %2 --edge-distance %2] [options] %3")
                              .arg(file, m, project));
    help += HelpParagraph(Options::tr("The foundation plan of a project: for every column, the "
                                      "cheapest pile group that carries it, over the candidates' "
                                      "types and sizes, layouts of 1 to 9 piles, their "
                                      "orientations and tip depths, by the capacity by depth of "
                                      "the project's boreholes (its methods and settings). "
                                      "Without prices the groups are ranked by total pile "
                                      "length, then cap concrete."));
    help += HelpParagraph(Options::tr("The plan the project holds is the default: its columns, "
                                      "its candidates and each of its settings, which the "
                                      "options given replace one by one. The defaults below are "
                                      "those of a project that holds no plan."));
    help += u'\n';
    help += HelpParagraph(Options::tr("Input (CSV or spreadsheet, - for standard input), in place "
                                      "of the project's:"));
    help += HelpEntry(u"--columns "_s + file,
                      Options::tr("the columns: name, x and y (m, in the boreholes' "
                                  "coordinates), N (kN), moments and horizontal loads"));
    help += HelpEntry(u"--candidates "_s + file,
                      Options::tr("the piles allowed: type, section, structural working load "
                                  "(kN), price per metre"));
    help += HelpEntry(u"--sheet "_s + Options::tr("NAME"),
                      Options::tr("the sheet of both when they are spreadsheets; "
                                  "--columns-sheet and --candidates-sheet choose each"));
    help += HelpParagraph(Options::tr("Caps (required unless the project holds them: no "
                                      "standard gives these values):"));
    help += HelpEntry(u"--cap-height "_s + m, Options::tr("the cap's height"));
    help +=
        HelpEntry(u"--edge-distance "_s + m, Options::tr("from a pile's axis to the cap's face"));
    help += HelpParagraph(Options::tr("Plan settings:"));
    help += HelpEntry(u"--cutoff "_s + m,
                      Options::tr("depth of the cap's base below ground, where the piles are "
                                  "cut (default 0)"));
    help += HelpEntry(u"--cap-weight "_s + bars(kCapWeightKeys),
                      Options::tr("add the cap's own weight to each column's load (auto, the "
                                  "default) or not"));
    help += HelpEntry(u"--cap-price "_s + Options::tr("PER_M3", "value name: a price per m3"),
                      Options::tr("price of a cubic metre of cap concrete"));
    help += HelpEntry(u"--pile-cost "_s + Options::tr("EACH", "value name: a price per pile"),
                      Options::tr("fixed cost of each pile"));
    help += HelpEntry(u"--efficiency "_s + Options::tr("ETA", "value name: an efficiency"),
                      Options::tr("group efficiency, above 0 and at most 1 (default 1): it "
                                  "multiplies each pile's allowable load"));
    help +=
        HelpEntry(u"--spacing-factor "_s + Options::tr("TYPE=F", "value name"),
                  Options::tr("spacing of a pile type's piles, F times D axis to axis, "
                              "at least the type's minimum (NBR 6122: %1 driven, %2 cast in "
                              "place; never under %3 m); repeatable")
                      .arg(QString::fromLatin1(depth::ShortestNumber(depth::kSpacingDriven)),
                           QString::fromLatin1(depth::ShortestNumber(depth::kSpacingCastInPlace)),
                           QString::fromLatin1(depth::ShortestNumber(depth::kMinimumSpacing))));
    help += HelpEntry(u"--by "_s + bars(depth::PlanBasisKeys),
                      Options::tr("capacity of the site's characteristic values (default) or "
                                  "of each column's nearest borehole"));
    help += HelpEntry(u"--boreholes %1,%1"_s.arg(name),
                      Options::tr("with --by site: the boreholes of the site (default the "
                                  "project's choice)"));
    help += HelpEntry(u"--hold-depth "_s + m,
                      Options::tr("a tip's allowable load is the least down to this many "
                                  "whole metres below it (default the project's)"));
    help += HelpEntry(u"--method, --point-n, --factors, --n-cap, --fs, --base-cleaning"_s,
                      Options::tr("as for the results (tarvik-cli --help); over the project's"));
    help += HelpEntry(u"--soil-map "_s + file, Options::tr("as for the results"));
    help += HelpParagraph(Options::tr("Output:"));
    help += HelpEntry(u"--format "_s + bars(kPlanFormats),
                      Options::tr("default text: the schedule, the totals, the settings and each "
                                  "column's runner-up; csv the schedule; json every group with "
                                  "its piles; xlsx the schedule, the totals and the piles as "
                                  "sheets, to --output; dxf the drawing, to --output; pdf the "
                                  "report (the settings, the schedule, the totals, the drawing "
                                  "to scale and each column's group), to --output"));
    help += HelpEntry(
        u"-o, --output "_s + file,
        Options::tr("write the results to %1, whole, instead of standard output").arg(file));
    help += HelpEntry(u"--lang "_s + Options::tr("LANG", "value name: a language"),
                      Options::tr("the language of the messages and the text output"));
    help += HelpEntry(u"--report-lang "_s + Options::tr("LANG", "value name: a language"),
                      Options::tr("the language of the PDF report and of its numbers (default: "
                                  "that of --lang)"));
    help += HelpEntry(u"-h, --help"_s, Options::tr("show this help and exit"));
    help += u'\n';
    help += HelpParagraph(Options::tr("Not with plan: --pile, --diameter, --side, --perimeter, "
                                      "--area, --structural-load (the candidates give them), "
                                      "--target, --site, --show-log."));
    help += HelpParagraph(Options::tr("Numbers are written with a decimal point (0.4), whatever "
                                      "the locale."));
    help += HelpParagraph(Options::tr("Exit status: 0 every column has a group; 1 a column that "
                                      "no candidate carries (the plan is still written, and "
                                      "standard error names it), an input refused, a borehole "
                                      "left out, a plan that cannot be made, or the output could "
                                      "not be written; 2 bad usage."));
    return help;
}

} // namespace tarvik::cli
