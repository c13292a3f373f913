// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/clioptions.h"

#include "platform/decimallexer.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QLocale>

#include <cmath>

namespace tarvik::cli {

namespace {

using depth::FactorSet;
using depth::PileSection;
using depth::PointN;
using depth::SectionShape;

QString Quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// A positive size or factor; on failure sets *error to a one-line message.
std::optional<double> PositiveNumber(const QString& option, const QString& text, QString* error)
{
    const std::optional<double> value = ParseDecimal(text);
    if (!value) {
        if (text.contains(QLatin1Char(','))) {
            QString pointed = text;
            pointed.replace(QLatin1Char(','), QLatin1Char('.'));
            *error = QStringLiteral("--%1: %2 is not a number: write the decimal separator as a "
                                    "point (%3)")
                         .arg(option, Quoted(text), pointed);
        } else {
            *error = QStringLiteral("--%1: %2 is not a number (digits with at most one decimal "
                                    "point, e.g. 0.4)")
                         .arg(option, Quoted(text));
        }
        return std::nullopt;
    }
    if (!(*value > 0)) {
        *error = QStringLiteral("--%1: %2 must be above 0").arg(option, Quoted(text));
        return std::nullopt;
    }
    return value;
}

QString BadChoice(QLatin1StringView option, const QString& text, const QString& choices)
{
    return QStringLiteral("--%1: %2 is none of %3").arg(option, Quoted(text), choices);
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
});

// The input formats' keys as a key table.
std::vector<depth::KeyedValue<InputFormat>> InputFormatKeys()
{
    std::vector<depth::KeyedValue<InputFormat>> keys;
    for (const depth::FileFormatRow& row : depth::FileFormats())
        keys.push_back({row.format, row.key});
    return keys;
}

} // namespace

std::optional<double> ParseDecimal(const QString& text)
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

ParsedArguments ParseArguments(const QStringList& arguments)
{
    ParsedArguments result;
    const auto usage = [&result](const QString& error) {
        result.action = ParsedArguments::Action::Usage;
        result.error = error;
        return result;
    };

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const auto valued = [](QLatin1StringView name) {
        return QCommandLineOption(QString(name), QString(), QStringLiteral("value"));
    };
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption inputFormat = valued(QLatin1StringView("input-format"));
    const QCommandLineOption pile = valued(depth::kPileTypeKey.option);
    const QCommandLineOption diameter = valued(QLatin1StringView("diameter"));
    const QCommandLineOption side = valued(QLatin1StringView("side"));
    const QCommandLineOption perimeter = valued(depth::kPerimeterKey);
    const QCommandLineOption area = valued(depth::kAreaKey);
    const QCommandLineOption method = valued(depth::kMethodsKey.option);
    const QCommandLineOption pointN = valued(depth::kPointNKey.option);
    const QCommandLineOption factors = valued(depth::kFactorsKey.option);
    const QCommandLineOption nCap = valued(depth::kNCapKey.option);
    const QCommandLineOption fs = valued(depth::kFsKey.option);
    const QCommandLineOption format = valued(QLatin1StringView("format"));
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                    QString(), QStringLiteral("file"));
    const QCommandLineOption showLog(QStringLiteral("show-log"));
    const QCommandLineOption soilMap = valued(QLatin1StringView("soil-map"));
    const QCommandLineOption baseCleaning{QString(depth::kBaseCleaningKey.option)};
    const QCommandLineOption structuralLoad = valued(depth::kStructuralLoadKey.option);
    const QCommandLineOption target = valued(depth::kTargetKey.option);
    const QCommandLineOption holdDepth = valued(depth::kHoldDepthKey.option);
    const QCommandLineOption site(QStringLiteral("site"));
    const QCommandLineOption boreholes = valued(QLatin1StringView("boreholes"));
    const QList<QCommandLineOption> all{
        help,    version,      inputFormat,    pile,   diameter,  side,   perimeter, area,
        method,  pointN,       factors,        nCap,   fs,        format, output,    showLog,
        soilMap, baseCleaning, structuralLoad, target, holdDepth, site,   boreholes};
    parser.addOptions(all);

    if (!parser.parse(QStringList{QStringLiteral("tarvik-cli")} + arguments))
        return usage(parser.errorText());
    if (parser.isSet(help)) {
        result.action = ParsedArguments::Action::Help;
        return result;
    }
    if (parser.isSet(version)) {
        result.action = ParsedArguments::Action::Version;
        return result;
    }
    for (const QCommandLineOption& option : all) {
        const QString name = option.names().constLast();
        if (parser.values(name).size() > 1)
            return usage(QStringLiteral("--%1 is given more than once").arg(name));
    }

    CliOptions& o = result.options;
    QString error;
    const auto number = [&](const QCommandLineOption& option) {
        const QString name = option.names().constLast();
        return PositiveNumber(name, parser.value(name), &error);
    };

    o.inputFormat = Choice(parser, QLatin1StringView("input-format"), InputFormatKeys(), &error);
    if (!error.isEmpty())
        return usage(error);

    if (parser.isSet(pile)) {
        const QString v = parser.value(pile);
        o.pileType = depth::PileTypeFromKey(v);
        if (!o.pileType)
            return usage(BadChoice(depth::kPileTypeKey.option, v,
                                   depth::KeysIn(depth::PileCatalogue, u", ")));
    }

    // The section: a diameter, a side, or a perimeter with an area (then a
    // diameter or side as well is the size that precast's F1 needs).
    if (parser.isSet(diameter) && parser.isSet(side))
        return usage(QStringLiteral("--diameter and --side do not go together: give one"));
    if (parser.isSet(perimeter) != parser.isSet(area))
        return usage(QStringLiteral("--perimeter and --area go together: give both"));
    std::optional<double> size;
    if (parser.isSet(diameter) || parser.isSet(side)) {
        size = number(parser.isSet(diameter) ? diameter : side);
        if (!size)
            return usage(error);
    }
    if (parser.isSet(perimeter)) {
        const std::optional<double> u = number(perimeter);
        if (!u)
            return usage(error);
        const std::optional<double> ap = number(area);
        if (!ap)
            return usage(error);
        PileSection s;
        s.shape = SectionShape::Direct;
        s.size = size.value_or(0.0);
        s.perimeter = *u;
        s.area = *ap;
        o.section = s;
    } else if (size) {
        PileSection s;
        s.shape = parser.isSet(diameter) ? SectionShape::Circle : SectionShape::Square;
        s.size = *size;
        o.section = s;
    }

    if (parser.isSet(method)) {
        const QString v = parser.value(method);
        if (v == depth::kAllMethodsKey) {
            o.methods = depth::MethodSet::all();
        } else {
            // One method, or several separated by commas: "av,tx".
            depth::MethodSet chosen;
            for (const QString& key : v.split(u',')) {
                const auto one = depth::ValueIn(depth::MethodTable, key);
                if (!one)
                    return usage(BadChoice(depth::kMethodsKey.option, key,
                                           depth::KeysIn(depth::MethodTable, u", ") +
                                               QStringLiteral(", ") + depth::kAllMethodsKey));
                chosen.insert(*one);
            }
            o.methods = chosen;
        }
    }
    o.pointN = Choice(parser, depth::kPointNKey.option, depth::PointNKeys, &error);
    if (!error.isEmpty())
        return usage(error);
    o.factors = Choice(parser, depth::kFactorsKey.option, depth::FactorSetKeys, &error);
    if (!error.isEmpty())
        return usage(error);
    if (parser.isSet(nCap)) {
        if (parser.value(nCap) == depth::kNoCapKey) {
            o.nCap = std::optional<double>();
        } else {
            const std::optional<double> cap = number(nCap);
            if (!cap)
                return usage(error + QStringLiteral(", or none"));
            o.nCap = std::optional<double>(*cap);
        }
    }
    if (parser.isSet(fs)) {
        o.fs = number(fs);
        if (!o.fs)
            return usage(error);
    }
    o.baseCleaning = parser.isSet(baseCleaning);
    if (parser.isSet(structuralLoad)) {
        o.structuralLoad = number(structuralLoad);
        if (!o.structuralLoad)
            return usage(error);
    }
    if (parser.isSet(target)) {
        o.target = number(target);
        if (!o.target)
            return usage(error);
    }
    if (parser.isSet(holdDepth)) {
        const QString v = parser.value(holdDepth);
        const std::optional<double> hold = ParseDecimal(v);
        if (!hold || *hold != std::floor(*hold) || *hold > depth::kMaxLayers)
            return usage(QStringLiteral("--%1: %2 is not a whole number of metres from 0 to %3")
                             .arg(depth::kHoldDepthKey.option, Quoted(v),
                                  QString::number(depth::kMaxLayers)));
        o.holdDepth = int(*hold);
        if (!o.target)
            return usage(QStringLiteral("--%1 goes with --%2: the hold depth is that of the "
                                        "recommended length for a target load")
                             .arg(depth::kHoldDepthKey.option, depth::kTargetKey.option));
    }
    if (const auto chosen = Choice(parser, QLatin1StringView("format"), kOutputFormats, &error))
        o.format = *chosen;
    if (!error.isEmpty())
        return usage(error);
    if (parser.isSet(output)) {
        o.outputPath = parser.value(output);
        if (o.outputPath.isEmpty() || o.outputPath == QLatin1String("-"))
            return usage(QStringLiteral("--output needs a file name (without it the results go "
                                        "to standard output)"));
    }

    if (o.target && o.format == OutputFormat::Csv)
        return usage(QStringLiteral("--%1 gives the depths in the text and json output; the csv "
                                    "output has a row per tip depth")
                         .arg(depth::kTargetKey.option));
    if (o.format == OutputFormat::Pdf && o.outputPath.isEmpty())
        return usage(QStringLiteral("--format pdf needs --output FILE"));
    o.showLog = parser.isSet(showLog);
    if (o.showLog && o.format != OutputFormat::Text)
        return usage(QStringLiteral("--show-log writes a text table and goes with no --format "
                                    "(--format json holds the layers as read, with the results)"));
    if (parser.isSet(soilMap)) {
        o.soilMapPath = parser.value(soilMap);
        if (o.soilMapPath.isEmpty() || o.soilMapPath == QLatin1String("-"))
            return usage(QStringLiteral("--soil-map needs a file name"));
    }

    o.site = parser.isSet(site);
    if (o.site && (o.showLog || o.format == OutputFormat::Pdf))
        return usage(QStringLiteral("--site writes text, CSV or JSON and goes with neither "
                                    "--show-log nor --format pdf"));
    if (parser.isSet(boreholes)) {
        if (!o.site)
            return usage(QStringLiteral("--boreholes chooses the boreholes of --site: give "
                                        "--site too"));
        for (const QString& name : parser.value(boreholes).split(u','))
            if (!name.trimmed().isEmpty() && !o.siteBoreholes.contains(name.trimmed()))
                o.siteBoreholes << name.trimmed();
        if (o.siteBoreholes.isEmpty())
            return usage(QStringLiteral("--boreholes needs borehole names, separated by commas"));
    }

    o.files = parser.positionalArguments();
    if (o.files.isEmpty())
        return usage(QStringLiteral("no input file: give one or more FILEs, or - for standard "
                                    "input"));
    if (o.files.count(QStringLiteral("-")) > 1)
        return usage(QStringLiteral("standard input (-) can be read only once"));

    result.action = ParsedArguments::Action::Run;
    return result;
}

QString HelpText()
{
    // The choices and extensions come from the tables of the depth library.
    QStringList extensions;
    for (const depth::FileFormatRow& row : depth::FileFormats())
        extensions.append(
            depth::NamePatterns(row.format).remove(u'*').replace(u' ', QStringLiteral(" or ")));
    QStringList methods;
    for (const depth::MethodRow& row : depth::MethodTable)
        methods.append(QString::fromUtf8(row.name));
    const QString lastMethod = methods.takeLast();
    const QString methodList = methods.isEmpty() ? lastMethod
                                                 : methods.join(QStringLiteral(", ")) +
                                                       QStringLiteral(" and ") + lastMethod;
    const auto bars = [](const auto& table) { return depth::KeysIn(table, u"|"); };
    return QStringLiteral(
               "Usage: tarvik-cli [options] FILE...\n"
               "Allowable pile loads by depth for every borehole in the FILEs, by the\n"
               "methods %1. A FILE of - reads standard input.\n"
               "\n"
               "Input:\n"
               "  --input-format %2  format of every FILE (default: from the\n"
               "                                 extension, %3,\n"
               "                                 else from the contents)\n"
               "Pile (required for CSV and AGS4 boreholes unless --show-log; overrides a\n"
               "project file):\n"
               "  --pile %4\n"
               "  --diameter M                   circular section, diameter in m\n"
               "  --side M                       square section, side in m\n"
               "  --perimeter M --area M2        shaft perimeter (m) and point area (m2); with\n"
               "                                 --diameter or --side as well for precast's F1\n"
               "Methods and settings (override a project file):\n"
               "  --method %5          default all; several as a comma list\n"
               "                                 (av,tx)\n"
               "  --point-n %6            Aoki-Velloso point N at the tip's layer\n"
               "                                 (default) or the layer below\n"
               "  --factors %7         Aoki-Velloso F1/F2 set (default current)\n"
               "  --n-cap N|none                 Aoki-Velloso cap on N (default 50)\n"
               "  --fs X                         global safety factor (default 2)\n"
               "  --base-cleaning                the base cleaning of bored piles is specified\n"
               "                                 and checked: their 1.25 Rl limit (NBR 6122)\n"
               "                                 does not apply\n"
               "  --structural-load KN           the pile's structural working load; the\n"
               "                                 allowable load never exceeds it (default:\n"
               "                                 not known, not checked)\n"
               "Target (text and json output):\n"
               "  --target KN                    per borehole and method, the first tip depth\n"
               "                                 whose governing allowable load reaches KN and\n"
               "                                 the recommended one, which keeps it for every\n"
               "                                 deeper tip down to the hold depth below\n"
               "                                 (with --site, the site's governing load)\n"
               "  --hold-depth M                 that hold depth, whole metres (default 2, or\n"
               "                                 a project file's)\n"
               "Soils:\n"
               "  --soil-map FILE                map descriptions or stratum codes to soils:\n"
               "                                 a CSV of lines description;choice (a soil\n"
               "                                 code or name, no_resistance or stop), or a\n"
               "                                 project file whose mapping is taken\n"
               "Output:\n"
               "  --format %8     default text, a table per borehole; json\n"
               "                                 adds the layers as read; pdf writes the\n"
               "                                 design report of one file, every\n"
               "                                 borehole and the site (A4, numbers in\n"
               "                                 the user's locale) to --output\n"
               "  --site                         instead of each borehole's results, the\n"
               "                                 site's characteristic values (NBR 6122)\n"
               "                                 over the boreholes of every FILE, by\n"
               "                                 method and tip depth\n"
               "  --boreholes NAME,NAME          with --site: only these boreholes form the\n"
               "                                 site (default all)\n"
               "  --show-log                     instead of the results, each borehole's\n"
               "                                 layers as read (soil, N, flags, line, text);\n"
               "                                 needs no pile\n"
               "  -o, --output FILE              write the results to FILE, whole, instead of\n"
               "                                 standard output\n"
               "  -h, --help                     show this help and exit\n"
               "  --version                      show the version and exit\n"
               "\n"
               "Numbers are written with a decimal point (0.4), whatever the locale.\n"
               "Exit status: 0 success; 1 an input file or a borehole was refused (the\n"
               "others are computed) or the output could not be written; 2 bad usage,\n"
               "including options that do not go together and a soil map with an error.\n")
        .arg(methodList, bars(InputFormatKeys()), extensions.join(QStringLiteral(", ")),
             bars(depth::PileCatalogue), bars(depth::MethodTable) + u'|' + depth::kAllMethodsKey,
             bars(depth::PointNKeys), bars(depth::FactorSetKeys), bars(kOutputFormats));
}

} // namespace tarvik::cli
