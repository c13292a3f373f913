// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/clioptions.h"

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

QString BadChoice(const QString& option, const QString& text, const char* choices)
{
    return QStringLiteral("--%1: %2 is none of %3")
        .arg(option, Quoted(text), QString::fromLatin1(choices));
}

} // namespace

std::optional<double> ParseDecimal(const QString& text)
{
    int digits = 0;
    int points = 0;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++digits;
        else if (c == QLatin1Char('.'))
            ++points;
        else
            return std::nullopt;
    }
    if (digits == 0 || points > 1)
        return std::nullopt;
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    QString normal = text;
    if (normal.startsWith(QLatin1Char('.')))
        normal.prepend(QLatin1Char('0'));
    if (normal.endsWith(QLatin1Char('.')))
        normal.append(QLatin1Char('0'));
    bool ok = false;
    const double value = c.toDouble(normal, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<InputFormat> FormatFromFileName(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("csv"))
        return InputFormat::Csv;
    if (suffix == QLatin1String("ags"))
        return InputFormat::Ags;
    if (suffix == QLatin1String("tarvik"))
        return InputFormat::Project;
    return std::nullopt;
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
    const auto valued = [](const char* name) {
        return QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    };
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption inputFormat = valued("input-format");
    const QCommandLineOption pile = valued("pile");
    const QCommandLineOption diameter = valued("diameter");
    const QCommandLineOption side = valued("side");
    const QCommandLineOption perimeter = valued("perimeter");
    const QCommandLineOption area = valued("area");
    const QCommandLineOption method = valued("method");
    const QCommandLineOption pointN = valued("point-n");
    const QCommandLineOption factors = valued("factors");
    const QCommandLineOption nCap = valued("n-cap");
    const QCommandLineOption fs = valued("fs");
    const QCommandLineOption format = valued("format");
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                    QString(), QStringLiteral("file"));
    const QList<QCommandLineOption> all{help,    version,   inputFormat, pile,   diameter,
                                        side,    perimeter, area,        method, pointN,
                                        factors, nCap,      fs,          format, output};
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

    if (parser.isSet(inputFormat)) {
        const QString v = parser.value(inputFormat);
        if (v == QLatin1String("csv"))
            o.inputFormat = InputFormat::Csv;
        else if (v == QLatin1String("ags"))
            o.inputFormat = InputFormat::Ags;
        else if (v == QLatin1String("tarvik"))
            o.inputFormat = InputFormat::Project;
        else
            return usage(BadChoice(QStringLiteral("input-format"), v, "csv, ags, tarvik"));
    }

    if (parser.isSet(pile)) {
        const QString v = parser.value(pile);
        o.pileType = depth::PileTypeFromKey(v);
        if (!o.pileType)
            return usage(BadChoice(QStringLiteral("pile"), v,
                                   "precast, steel, franki, bored, cfa, root, omega"));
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
        if (v == QLatin1String("av") || v == QLatin1String("dq") || v == QLatin1String("all")) {
            o.aokiVelloso = v != QLatin1String("dq");
            o.decourtQuaresma = v != QLatin1String("av");
        } else {
            return usage(BadChoice(QStringLiteral("method"), v, "av, dq, all"));
        }
    }
    if (parser.isSet(pointN)) {
        const QString v = parser.value(pointN);
        if (v == QLatin1String("tip"))
            o.pointN = PointN::Tip;
        else if (v == QLatin1String("below"))
            o.pointN = PointN::Below;
        else
            return usage(BadChoice(QStringLiteral("point-n"), v, "tip, below"));
    }
    if (parser.isSet(factors)) {
        const QString v = parser.value(factors);
        if (v == QLatin1String("current"))
            o.factors = FactorSet::Current;
        else if (v == QLatin1String("1975"))
            o.factors = FactorSet::Aoki1975;
        else
            return usage(BadChoice(QStringLiteral("factors"), v, "current, 1975"));
    }
    if (parser.isSet(nCap)) {
        if (parser.value(nCap) == QLatin1String("none")) {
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
    if (parser.isSet(format)) {
        const QString v = parser.value(format);
        if (v == QLatin1String("text"))
            o.format = OutputFormat::Text;
        else if (v == QLatin1String("csv"))
            o.format = OutputFormat::Csv;
        else if (v == QLatin1String("json"))
            o.format = OutputFormat::Json;
        else
            return usage(BadChoice(QStringLiteral("format"), v, "text, csv, json"));
    }
    if (parser.isSet(output)) {
        o.outputPath = parser.value(output);
        if (o.outputPath.isEmpty() || o.outputPath == QLatin1String("-"))
            return usage(QStringLiteral("--output needs a file name (without it the results go "
                                        "to standard output)"));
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
    return QStringLiteral(
        "Usage: tarvik-cli [options] FILE...\n"
        "Allowable pile loads by depth for every borehole in the FILEs, by the\n"
        "Aoki-Velloso and Decourt-Quaresma methods. A FILE of - reads standard input.\n"
        "\n"
        "Input:\n"
        "  --input-format csv|ags|tarvik  format of every FILE (default: from the\n"
        "                                 extension .csv, .ags or .tarvik)\n"
        "Pile (required for CSV and AGS4 boreholes; overrides a project file):\n"
        "  --pile precast|steel|franki|bored|cfa|root|omega\n"
        "  --diameter M                   circular section, diameter in m\n"
        "  --side M                       square section, side in m\n"
        "  --perimeter M --area M2        shaft perimeter (m) and point area (m2); with\n"
        "                                 --diameter or --side as well for precast's F1\n"
        "Methods and settings (override a project file):\n"
        "  --method av|dq|all             default all\n"
        "  --point-n tip|below            Aoki-Velloso point N at the tip's layer\n"
        "                                 (default) or the layer below\n"
        "  --factors current|1975         Aoki-Velloso F1/F2 set (default current)\n"
        "  --n-cap N|none                 Aoki-Velloso cap on N (default 50)\n"
        "  --fs X                         global safety factor (default 2)\n"
        "Output:\n"
        "  --format text|csv|json         default text, a table per borehole\n"
        "  -o, --output FILE              write the results to FILE, whole, instead of\n"
        "                                 standard output\n"
        "  -h, --help                     show this help and exit\n"
        "  --version                      show the version and exit\n"
        "\n"
        "Numbers are written with a decimal point (0.4), whatever the locale.\n"
        "Exit status: 0 success; 1 an input file was refused or the output could not be\n"
        "written; 2 bad usage, including options that do not go together.\n");
}

} // namespace tarvik::cli
