// SPDX-License-Identifier: GPL-3.0-or-later
// tarvik-cli's option parsing, its checks of what goes together and its
// output formats, called directly.
#include "cli/clioptions.h"
#include "cli/clioutput.h"
#include "cli/clirun.h"
#include "engine/capacitytext.h"
#include "engine/files/planschedule.h"
#include "engine/layerflags.h"
#include "platform/language.h"
#include "platform/wholefile.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using namespace tarvik;
using namespace tarvik::cli;
using depth::FactorSet;
using depth::PileType;
using depth::PointN;
using depth::SectionShape;

// Registers depth::CapacityError with Qt's metatype system, so that capacityErrorWords_data can
// add it as a QTest column and capacityErrorWords can QFETCH it.
Q_DECLARE_METATYPE(tarvik::depth::CapacityError)

namespace {
// Turns one line of test arguments into argv-style strings by cutting at single spaces and
// dropping empty pieces, so "a  b" gives two arguments. An argument that holds a space or is empty
// cannot be written this way, and the rows that must keep every piece split with QString::split
// directly.
QStringList Split(const char* args)
{
    return QString::fromUtf8(args).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The first raw control character in UTF-8 bytes (C0 but the line end, DEL,
// C1), as "at <offset>", or "" when there is none.
QString RawControlCharacter(const QByteArray& bytes)
{
    // Scans byte by byte rather than by character, so the offset reported is a byte offset into
    // the UTF-8 output; "at 3" means the fourth byte.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // C1 controls (U+0080 to U+009F) are encoded in UTF-8 as 0xC2 followed by a byte from 0x80
        // to 0x9F, so they are found as that two-byte pair; the bounds check keeps a trailing lone
        // 0xC2 from reading past the end.
        const bool c1 = c == 0xC2 && i + 1 < bytes.size() &&
                        static_cast<unsigned char>(bytes[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(bytes[i + 1]) <= 0x9F;
        // Only the line feed is let through among C0 bytes, because every output format breaks
        // lines with it; a tab or carriage return in the output counts as a control character
        // here.
        if ((c < 0x20 && c != '\n') || c == 0x7F || c1)
            return QStringLiteral("at %1").arg(QString::number(i));
    }
    // An empty result is what outputsCarryNoControlCharacters asserts with isEmpty().
    return QString();
}

// A borehole with each kind of layer a reader gives, its site and the
// file's project.
depth::Borehole LoggedBorehole()
{
    // The emplace_back arguments are, going by the expected JSON and log table, soil code, N,
    // flags and source line; the borehole's depth comes from the number of layers, one metre each,
    // so this one is 4 m deep.
    depth::Borehole b{u"SP-02"_s, {}};
    b.layers.emplace_back(320, 7, depth::SoilFromDescription, 2);
    b.layers.back().soilText = u"Argila siltosa, mole"_s;
    // No line given and the NoTest flag: jsonCarriesTheLayersAsRead expects its N, soil text and
    // line as null and the layer marked inert.
    b.layers.emplace_back(320, 0, depth::NoTest);
    // Soil code 0 comes out as a null soil_code and soil_name, and "-" in the log table;
    // NoResistance makes the layer inert.
    b.layers.emplace_back(0, 12, depth::SoilFromDescription | depth::NoResistance, 4);
    b.layers.back().soilText = u"MADE GROUND"_s;
    b.layers.emplace_back(310, 22.0 / 3.0, depth::NInterpolated | depth::SoilMapped, 0);
    b.layers.back().soilText = u"Soft clay and sand"_s;
    // Only these three site values are set, and the expected site object holds exactly these three
    // keys, so site values left unset give no key.
    b.site.groundLevel = 102.5;
    b.site.x = 512000.25;
    b.site.waterDepth = 3.2;
    return b;
}

// Everything a run of RunCli leaves behind, gathered by RunWithReader: status stays -1 until
// RunCli returns, and out and err are copies of the bytes written to the two streams.
struct CliRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
    int reads = 0;      // calls of the reader
    depth::SoilMap map; // the map the reader was given
};

// RunCli on standard input with a reader that returns read.
CliRun RunWithReader(const QStringList& args, const depth::ReadResult& read)
{
    // Each call builds its own buffers and streams, so runs share nothing; the QBuffers live on
    // this stack frame and their bytes are copied into run before returning.
    CliRun run;
    QBuffer in;
    // Only a header line is given as input; its content never matters because readBoreholes below
    // is replaced and never parses the bytes it is handed.
    in.setData("borehole,depth,n,soil\n");
    in.open(QIODevice::ReadOnly);
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    CliStreams io;
    io.in = &in;
    io.out = &out;
    io.err = &err;
    // The substituted reader ignores the format, bytes and file name, counts its calls so a test
    // can prove the run stopped before reading, and keeps a copy of the soil map RunCli passed it.
    io.readBoreholes = [&](InputFormat, QByteArrayView, const QString&, const depth::SoilMap& map) {
        ++run.reads;
        run.map = map;
        return read;
    };
    run.status = RunCli(args, io);
    run.out = out.data();
    run.err = err.data();
    return run;
}

// Splits output into lines and drops the empty piece a final newline leaves: "a\nb\n" gives {"a",
// "b"}, and empty text gives an empty list rather than one empty line.
QList<QByteArray> Lines(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}
} // namespace

// Each private slot is run by QTest as one test; a slot named X_data supplies the rows that X is
// run once for.
class TestCliOptions : public QObject {
    Q_OBJECT

  private slots:
    // QTest calls this after every test; decimalsTakeAPointOnly and logTable change the
    // process-wide default locale, and without the reset a later test would format and parse under
    // Brazilian Portuguese.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Each row gives the option text and the number it must parse to; a refused text is marked
    // with NaN because no parsed value can equal it.
    void decimalsTakeAPointOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected"); // NaN: refused
        const double refused = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("point") << "0.4" << 0.4;
        QTest::newRow("whole") << "2" << 2.0;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("trailing point") << "5." << 5.0;
        // A comma is refused even though the Brazilian locale tried below writes decimals with
        // one, and a grouping separator is refused as well.
        QTest::newRow("comma") << "0,4" << refused;
        QTest::newRow("grouping") << "1,000" << refused;
        QTest::newRow("two points") << "1.2.3" << refused;
        QTest::newRow("exponent") << "1e3" << refused;
        QTest::newRow("sign") << "-1" << refused;
        QTest::newRow("blank") << " 1" << refused;
        QTest::newRow("empty") << "" << refused;
        QTest::newRow("point alone") << "." << refused;
        QTest::newRow("inf") << "inf" << refused;
        // Four hundred nines lie beyond the largest double, so the text must be refused instead of
        // being read as infinity.
        QTest::newRow("beyond double") << QString(400, QLatin1Char('9')) << refused;
        QTest::newRow("arabic digit") << QString::fromUtf8("\xd9\xa3") << refused;
    }
    // Parses every row under both the C locale and Brazilian Portuguese, whose decimal separator
    // is a comma, so that a parse that follows the default locale fails one of the two rounds.
    void decimalsTakeAPointOnly()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        // Whatever the user's locale, a point is the separator.
        for (const QLocale& locale :
             {QLocale::c(), QLocale(QLocale::Portuguese, QLocale::Brazil)}) {
            QLocale::setDefault(locale);
            const std::optional<double> value = ParseOptionDecimal(text);
            // NaN never compares equal, so refused rows are checked by the optional being empty;
            // on failure the message shows the value that was wrongly accepted.
            if (std::isnan(expected))
                QVERIFY2(!value, qPrintable(QString::number(value.value_or(0))));
            else
                QCOMPARE(value, std::optional<double>(expected));
        }
    }

    // Gives each option of a run once and checks the field it fills, then that options not given
    // stay empty so the file or defaults decide them.
    void parsesEveryOption()
    {
        // Two names at the end become the input files in order; --diameter chooses a circular
        // section, --method dq Décourt-Quaresma alone, --factors 1975 the Aoki1975 set.
        const ParsedArguments p = ParseArguments(
            Split("--pile bored --diameter 0.6 --method dq --point-n below --factors 1975 "
                  "--n-cap none --fs 2.5 --format json --input-format ags -o out.json a b"));
        QCOMPARE(p.action, ParsedArguments::Action::Run);
        const CliOptions& o = p.options;
        QCOMPARE(o.files, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(o.inputFormat, std::optional(InputFormat::Ags));
        QCOMPARE(o.pileType, std::optional(PileType::Bored));
        QVERIFY(o.section);
        QCOMPARE(o.section->shape, SectionShape::Circle);
        QCOMPARE(o.section->size, 0.6);
        QCOMPARE(o.methods, std::optional(depth::MethodSet{depth::Method::DecourtQuaresma}));
        QCOMPARE(o.pointN, std::optional(PointN::Below));
        QCOMPARE(o.factors, std::optional(FactorSet::Aoki1975));
        // nCap is an optional of an optional: "--n-cap none" sets the outer one and leaves the
        // inner empty, meaning no cap at all, unlike an option not given, which leaves the outer
        // one empty.
        QVERIFY(o.nCap && !*o.nCap);
        QCOMPARE(o.fs, std::optional(2.5));
        QCOMPARE(o.format, OutputFormat::Json);
        QCOMPARE(o.outputPath, QStringLiteral("out.json"));
        QVERIFY(!o.showLog);
        QVERIFY(o.soilMapPath.isEmpty());
        QVERIFY(!o.baseCleaning && !o.structuralLoad && !o.target && !o.holdDepth);

        // The criteria of the governing load and the target.
        const ParsedArguments criteria = ParseArguments(
            Split("--base-cleaning --structural-load 1250.5 --target 900 --hold-depth 0 a.csv"));
        QCOMPARE(criteria.action, ParsedArguments::Action::Run);
        QVERIFY(criteria.options.baseCleaning);
        QCOMPARE(criteria.options.structuralLoad, std::optional(1250.5));
        QCOMPARE(criteria.options.target, std::optional(900.0));
        QCOMPARE(criteria.options.holdDepth, std::optional(0));

        const ParsedArguments log = ParseArguments(Split("--show-log --soil-map map.csv a.ags"));
        QCOMPARE(log.action, ParsedArguments::Action::Run);
        QVERIFY(log.options.showLog);
        QCOMPARE(log.options.soilMapPath, u"map.csv"_s);

        // Nothing given: every setting left to the file or the defaults.
        const ParsedArguments bare = ParseArguments({QStringLiteral("-")});
        QCOMPARE(bare.action, ParsedArguments::Action::Run);
        QVERIFY(!bare.options.pileType && !bare.options.section && !bare.options.factors &&
                !bare.options.nCap && !bare.options.fs && !bare.options.methods);
        QCOMPARE(bare.options.format, OutputFormat::Text);

        // Several methods as a list; the newer pile types by their keys.
        const ParsedArguments list =
            ParseArguments(Split("--pile bored-bentonite --diameter 0.6 --method av,tx a"));
        QCOMPARE(list.action, ParsedArguments::Action::Run);
        QCOMPARE(list.options.methods, std::optional(depth::MethodSet{depth::Method::AokiVelloso,
                                                                      depth::Method::Teixeira}));
        QCOMPARE(list.options.pileType, std::optional(PileType::BoredBentonite));
        QCOMPARE(ParseArguments(Split("--pile strauss --diameter 0.3 a")).options.pileType,
                 std::optional(PileType::Strauss));
        QCOMPARE(ParseArguments(Split("--pile injected --diameter 0.3 a")).options.pileType,
                 std::optional(PileType::Injected));
    }

    // Sections: --side gives a square, and a perimeter with an area gives a Direct section that
    // also keeps a diameter when one is given.
    void parsesSections()
    {
        // The "--name=value" form works as well as a separate value.
        const ParsedArguments square = ParseArguments(Split("--side=0.35 x.csv"));
        QCOMPARE(square.options.section->shape, SectionShape::Square);
        QCOMPARE(square.options.section->size, 0.35);

        const ParsedArguments direct =
            ParseArguments(Split("--perimeter 1.2 --area 0.09 --diameter 0.38 --n-cap 40 x.csv"));
        QCOMPARE(direct.action, ParsedArguments::Action::Run);
        QCOMPARE(direct.options.section->shape, SectionShape::Direct);
        QCOMPARE(direct.options.section->perimeter, 1.2);
        QCOMPARE(direct.options.section->area, 0.09);
        QCOMPARE(direct.options.section->size, 0.38);
        QCOMPARE(direct.options.nCap, std::optional(std::optional(40.0)));

        // Without a diameter or side the Direct section's size stays 0; combinations shows the
        // current factors refuse such a precast pile for needing a diameter or side.
        const ParsedArguments only = ParseArguments(Split("--perimeter 1.2 --area 0.09 x.csv"));
        QCOMPARE(only.options.section->size, 0.0);
    }

    // Each row pairs bad arguments with a piece of the expected message; only containment is
    // checked, so a row can pin a whole sentence or one word.
    void refusesBadUsage_data()
    {
        QTest::addColumn<QString>("args");
        QTest::addColumn<QString>("message");
        // The message repeats the value with a point, 0,4 becoming 0.4, so the user sees what to
        // type.
        QTest::newRow("comma") << "--diameter 0,4 x.csv"
                               << "write the decimal separator as a "
                                  "point (0.4)";
        QTest::newRow("comma fs") << "--fs 2,5 x.csv"
                                  << "--fs: \"2,5\"";
        QTest::newRow("zero") << "--side 0 x.csv"
                              << "must be above 0";
        QTest::newRow("letters") << "--fs two x.csv"
                                 << "--fs: \"two\" is not a number";
        QTest::newRow("cap") << "--n-cap lots x.csv"
                             << "or none";
        QTest::newRow("pile") << "--pile wood x.csv"
                              << "--pile: \"wood\" is none of";
        QTest::newRow("method") << "--method both x.csv"
                                << "av, dq, tx, all";
        QTest::newRow("method in a list") << "--method av,both x.csv"
                                          << "--method: \"both\" is none of av, dq, tx, all";
        QTest::newRow("point") << "--point-n top x.csv"
                               << "tip, below";
        QTest::newRow("factors") << "--factors 1985 x.csv"
                                 << "current, 1975";
        QTest::newRow("format") << "--format xml x.csv"
                                << "text, csv, json";
        QTest::newRow("input format") << "--input-format xls x"
                                      << "csv, ags, tarvik";
        QTest::newRow("two sizes") << "--diameter 1 --side 1 x.csv"
                                   << "do not go together";
        QTest::newRow("perimeter alone") << "--perimeter 1 x.csv"
                                         << "give both";
        QTest::newRow("area alone") << "--area 1 x.csv"
                                    << "give both";
        // Giving an option twice is refused rather than the last one winning.
        QTest::newRow("twice") << "--fs 2 --fs 3 x.csv"
                               << "--fs is given more than once";
        QTest::newRow("unknown") << "--colour x.csv"
                                 << "colour";
        // An option at the very end with no value after it is refused and named.
        QTest::newRow("value missing") << "x.csv --fs"
                                       << "fs";
        QTest::newRow("no file") << "--fs 2"
                                 << "no input file";
        // Standard input can be read only once, so "-" twice is refused.
        QTest::newRow("stdin twice") << "- -"
                                     << "only once";
        QTest::newRow("output dash") << "-o - x.csv"
                                     << "--output needs a file name";
        QTest::newRow("show-log with json") << "--show-log --format json x.csv"
                                            << "--show-log writes a text table";
        QTest::newRow("soil map from stdin") << "--soil-map - x.csv"
                                             << "--soil-map needs a file name";
        // Values that must be positive name the option and the value in quotes, as with 0 here.
        QTest::newRow("structural load 0") << "--structural-load 0 x.csv"
                                           << "--structural-load: \"0\" must be above 0";
        QTest::newRow("structural load with a comma")
            << "--structural-load 1,5 x.csv"
            << "write the decimal separator as a point (1.5)";
        QTest::newRow("target 0") << "--target 0 x.csv"
                                  << "--target: \"0\" must be above 0";
        QTest::newRow("hold depth in part metres")
            << "--target 500 --hold-depth 1.5 x.csv"
            << "--hold-depth: \"1.5\" is not a whole number of metres from 0 to 100";
        QTest::newRow("hold depth beyond the log") << "--target 500 --hold-depth 101 x.csv"
                                                   << "from 0 to 100";
        QTest::newRow("hold depth without a target") << "--hold-depth 3 x.csv"
                                                     << "--hold-depth goes with --target";
        // A target does not fit the CSV output, whose rows are one per tip depth.
        QTest::newRow("target with csv") << "--target 500 --format csv x.csv"
                                         << "the csv output has a row per tip depth";
        // --base-cleaning takes no value, so the "=yes" form is refused.
        QTest::newRow("base cleaning with a value") << "--base-cleaning=yes x.csv"
                                                    << "base-cleaning";
        QTest::newRow("unknown language") << "--lang fr x.csv"
                                          << "--lang: \"fr\" is not a language tarvik-cli speaks";
        QTest::newRow("unknown report language") << "--format pdf -o r.pdf --report-lang de x.csv"
                                                 << "--report-lang: \"de\" is not a language";
        QTest::newRow("report language without a report") << "--report-lang pt_BR x.csv"
                                                          << "goes with --format pdf";
    }
    // Splits at single spaces keeping empty pieces, so each row's text must hold no doubled or
    // trailing space.
    void refusesBadUsage()
    {
        QFETCH(QString, args);
        QFETCH(QString, message);
        const ParsedArguments p = ParseArguments(args.split(QLatin1Char(' ')));
        QCOMPARE(p.action, ParsedArguments::Action::Usage);
        QVERIFY2(p.error.contains(message), qPrintable(p.error));
    }

    // --help and --version are answered even when other arguments are bad: "--fs 0,5" would be a
    // usage error, yet --help after it still gives Help.
    void helpAndVersionWin()
    {
        QCOMPARE(ParseArguments(Split("--fs 0,5 --help")).action, ParsedArguments::Action::Help);
        QCOMPARE(ParseArguments(Split("-h")).action, ParsedArguments::Action::Help);
        QCOMPARE(ParseArguments(Split("--version")).action, ParsedArguments::Action::Version);
        // Each option listed must appear somewhere in the help text.
        for (const char* option :
             {"--pile", "--diameter", "--side", "--perimeter", "--area", "--method", "--point-n",
              "--factors", "--n-cap", "--fs", "--format", "--output", "--input-format", "--version",
              "--show-log", "--soil-map", "--sheet"})
            QVERIFY2(HelpText().contains(QLatin1String(option)), option);
    }

    // tarvik-cli plan: its options read into the plan's settings; "plan" is
    // the subcommand only as the first argument.
    void parsesThePlan()
    {
        // A plan run with every plan option: values land in PlanOptions, while --boreholes,
        // --hold-depth, --method, --fs and --format fill the shared CliOptions.
        const ParsedArguments p = ParseArguments(
            Split("plan --columns c.csv --candidates k.xlsx --candidates-sheet Piles --sheet S "
                  "--cap-height 0.8 --edge-distance 0.25 --cutoff 1.5 --cap-weight none "
                  "--cap-price 600 --pile-cost 0 --boreholes SP-1,SP-2 --hold-depth 3 "
                  "--efficiency 0.9 --spacing-factor cfa=3.5 --spacing-factor precast=2.5 "
                  "--method av --fs 3 --format json -o plan.json p.tarvik"));
        QCOMPARE(p.action, ParsedArguments::Action::Run);
        QVERIFY(p.options.plan);
        const PlanOptions& plan = *p.options.plan;
        QCOMPARE(plan.columnsPath, u"c.csv"_s);
        QCOMPARE(plan.candidatesPath, u"k.xlsx"_s);
        QCOMPARE(plan.sheet, u"S"_s);
        QCOMPARE(plan.candidatesSheet, u"Piles"_s);
        QVERIFY(plan.columnsSheet.isEmpty());
        QCOMPARE(plan.capHeight, std::optional(0.8));
        QCOMPARE(plan.edgeDistance, std::optional(0.25));
        QCOMPARE(plan.cutOff, std::optional(1.5));
        // "--cap-weight none" is stored as false, and a cost of 0 is accepted as a real value
        // rather than treated as not given.
        QCOMPARE(plan.capWeight, std::optional(false));
        QCOMPARE(plan.capPrice, std::optional(600.0));
        QCOMPARE(plan.pileCost, std::optional(0.0));
        QVERIFY(!plan.basis);
        QCOMPARE(plan.efficiency, std::optional(0.9));
        // Spacing factors are an array indexed by pile type; each "TYPE=F" option fills one slot
        // and the others stay empty.
        QCOMPARE(plan.spacingFactors[std::size_t(PileType::Cfa)], std::optional(3.5));
        QCOMPARE(plan.spacingFactors[std::size_t(PileType::Precast)], std::optional(2.5));
        QVERIFY(!plan.spacingFactors[std::size_t(PileType::Bored)]);
        // --boreholes takes a comma-separated list of names.
        QCOMPARE(p.options.siteBoreholes, (QStringList{u"SP-1"_s, u"SP-2"_s}));
        QCOMPARE(p.options.holdDepth, std::optional(3));
        QCOMPARE(p.options.methods, std::optional(depth::MethodSet{depth::Method::AokiVelloso}));
        QCOMPARE(p.options.fs, std::optional(3.0));
        QCOMPARE(p.options.format, OutputFormat::Json);
        QCOMPARE(p.options.files, QStringList{u"p.tarvik"_s});

        // Nothing but the project: its plan, whole.
        const ParsedArguments bare = ParseArguments(Split("plan --format xlsx -o p.xlsx p.tarvik"));
        QCOMPARE(bare.action, ParsedArguments::Action::Run);
        const PlanOptions& none = *bare.options.plan;
        QVERIFY(none.columnsPath.isEmpty() && none.candidatesPath.isEmpty());
        QVERIFY(!none.cutOff && !none.capHeight && !none.edgeDistance && !none.capWeight &&
                !none.capPrice && !none.pileCost && !none.basis && !none.efficiency);
        QVERIFY(std::none_of(none.spacingFactors.begin(), none.spacingFactors.end(),
                             [](const std::optional<double>& f) { return f.has_value(); }));
        QVERIFY(!bare.options.holdDepth);
        QCOMPARE(bare.options.format, OutputFormat::Xlsx);

        // Elsewhere "plan" is a file's name.
        const ParsedArguments late = ParseArguments(Split("--pile steel --side 0.3 plan p.tarvik"));
        QCOMPARE(late.action, ParsedArguments::Action::Run);
        QVERIFY(!late.options.plan);
        QCOMPARE(late.options.files, (QStringList{u"plan"_s, u"p.tarvik"_s}));

        // "plan --help" still sets the plan options, so the plan's own help can be shown instead
        // of the general one.
        const ParsedArguments help = ParseArguments(Split("plan --help"));
        QCOMPARE(help.action, ParsedArguments::Action::Help);
        QVERIFY(help.options.plan);
    }

    // Rows of bad plan usage, each built from a plan prefix ending in a space so that the rest of
    // the arguments can be appended.
    void refusesBadPlanUsage_data()
    {
        QTest::addColumn<QString>("args");
        QTest::addColumn<QString>("message");
        // The prefix gives columns, candidates, cap height and edge distance, enough that only the
        // appended part can be at fault.
        const QString plan = u"plan --columns c.csv --candidates k.csv --cap-height 0.8 "
                             "--edge-distance 0.25 "_s;
        // The options of one pile, a target or the results, each named.
        for (const char* option : {"--pile precast", "--diameter 0.3", "--side 0.3",
                                   "--perimeter 1", "--area 0.1", "--structural-load 900"})
            QTest::newRow(option) << plan + QLatin1String(option) + u" p.tarvik"_s
                                  << QString::fromLatin1(option).section(u' ', 0, 0) +
                                         u" does not go with plan"_s;
        QTest::newRow("target") << plan + u"--target 500 p.tarvik"_s
                                << u"--target does not go with plan"_s;
        QTest::newRow("site") << plan + u"--site p.tarvik"_s << u"--site does not go with plan"_s;
        QTest::newRow("show-log") << plan + u"--show-log p.tarvik"_s
                                  << u"--show-log does not go with plan"_s;
        // "--columns=" gives an empty value, which is refused as a missing file name.
        QTest::newRow("columns without a name")
            << u"plan --columns= p.tarvik"_s << u"--columns needs a file name"_s;
        // Sheet options are refused when no file they could choose a sheet of was given.
        QTest::newRow("sheet of no file")
            << u"plan --candidates-sheet Piles p.tarvik"_s
            << u"--candidates-sheet chooses a sheet of the file given with --candidates"_s;
        QTest::newRow("sheet without files")
            << u"plan --sheet S p.tarvik"_s
            << u"--sheet chooses a sheet of the files given with --columns or --candidates"_s;
        QTest::newRow("edge distance 0")
            << u"plan --columns c --candidates k --cap-height 1 --edge-distance 0 p.tarvik"_s
            << u"--edge-distance: \"0\" must be above 0"_s;
        QTest::newRow("twice") << plan + u"--cap-height 1 p.tarvik"_s
                               << u"--cap-height is given more than once"_s;
        QTest::newRow("cutoff with a comma") << plan + u"--cutoff 1,5 p.tarvik"_s << u"(1.5)"_s;
        // Each pile type has its own least spacing factor: the messages show 3 for bored and 2.5
        // for precast.
        QTest::newRow("spacing under the minimum")
            << plan + u"--spacing-factor bored=2.5 p.tarvik"_s
            << u"\"bored=2.5\" is below 3, the least spacing of bored piles"_s;
        QTest::newRow("precast spacing under the minimum")
            << plan + u"--spacing-factor precast=2.4 p.tarvik"_s << u"is below 2.5"_s;
        QTest::newRow("spacing twice")
            << plan + u"--spacing-factor cfa=3 --spacing-factor cfa=4 p.tarvik"_s
            << u"--spacing-factor: cfa is given more than once"_s;
        QTest::newRow("spacing without a type")
            << plan + u"--spacing-factor 3 p.tarvik"_s << u"is not TYPE=F"_s;
        QTest::newRow("efficiency above 1")
            << plan + u"--efficiency 1.2 p.tarvik"_s << u"at most 1"_s;
        QTest::newRow("efficiency 0")
            << plan + u"--efficiency 0 p.tarvik"_s << u"--efficiency: \"0\" must be above 0"_s;
        QTest::newRow("cap weight")
            << plan + u"--cap-weight yes p.tarvik"_s << u"none of auto, none"_s;
        QTest::newRow("basis") << plan + u"--by average p.tarvik"_s << u"none of site, nearest"_s;
        // PDF, DXF and XLSX output need a file name given with --output.
        QTest::newRow("pdf to standard output")
            << plan + u"--format pdf p.tarvik"_s << u"--format pdf needs --output FILE"_s;
        QTest::newRow("report language without a report")
            << plan + u"--report-lang pt_BR p.tarvik"_s << u"goes with --format pdf"_s;
        QTest::newRow("dxf to standard output")
            << plan + u"--format dxf p.tarvik"_s << u"--format dxf needs --output FILE"_s;
        QTest::newRow("xlsx to standard output")
            << plan + u"--format xlsx p.tarvik"_s << u"--format xlsx needs --output FILE"_s;
        // trimmed() removes the prefix's trailing space, so that splitting does not leave an empty
        // last argument and the row has no project file at all.
        QTest::newRow("no project") << plan.trimmed() << u"plan needs one project file"_s;
        QTest::newRow("two projects")
            << plan + u"a.tarvik b.tarvik"_s << u"plan needs one project file"_s;
        // "--columns -" and the final "-" both name standard input, which is refused as read
        // twice.
        QTest::newRow("stdin twice")
            << u"plan --columns - --candidates k --cap-height 1 --edge-distance 1 -"_s
            << u"only once"_s;
        QTest::newRow("plan's option without plan")
            << u"--cutoff 1 p.tarvik"_s << u"--cutoff goes with the plan subcommand"_s;
        // --lang before "plan" makes "plan" no longer the first argument, so the plan's --columns
        // is refused as belonging to the subcommand.
        QTest::newRow("plan not first") << u"--lang=en plan --columns c --candidates k p.tarvik"_s
                                        << u"--columns goes with the plan subcommand"_s;
        QTest::newRow("dxf without plan") << u"--pile steel --side 0.3 --format dxf -o x x.csv"_s
                                          << u"--format dxf draws a foundation plan"_s;
    }
    void refusesBadPlanUsage()
    {
        QFETCH(QString, args);
        QFETCH(QString, message);
        const ParsedArguments p = ParseArguments(args.split(QLatin1Char(' ')));
        QCOMPARE(p.action, ParsedArguments::Action::Usage);
        QVERIFY2(p.error.contains(message), qPrintable(p.error));
    }

    // The plan's settings: each option given over the project's own, the
    // rest kept; a cap height or edge distance neither given nor held, or
    // --boreholes with the nearest borehole, is bad usage.
    void planSettingsOverTheProjects()
    {
        depth::PlanSettings saved;
        saved.cutOff = 1;
        saved.capHeight = 0.9;
        saved.edgeDistance = 0.35;
        saved.capWeight = false;
        saved.capPrice = 450;
        saved.basis = depth::PlanBasis::Nearest;
        saved.holdDepth = 4;
        saved.efficiency = 0.8;
        saved.spacingFactors[std::size_t(PileType::Bored)] = 3.5;
        saved.spacingFactors[std::size_t(PileType::Cfa)] = 4;
        // Parses the arguments and merges only when they parse to a run; otherwise it returns
        // nullopt, so a usage error here also fails the checks below.
        const auto over = [&saved](const char* args, QString* error) {
            const ParsedArguments p = ParseArguments(Split(args));
            return p.action == ParsedArguments::Action::Run
                       ? PlanSettingsOver(saved, p.options, error)
                       : std::nullopt;
        };
        QString error;
        // With no plan option given, the result must equal the saved settings field for field.
        QCOMPARE(over("plan p.tarvik", &error), std::optional(saved));
        // Only the four given values change: cap height 0.9 becomes 1.2, pile cost is set though
        // none was saved, bored spacing 3.5 becomes 4, hold depth 4 becomes 1, and cfa's 4 is
        // kept.
        const std::optional<depth::PlanSettings> some =
            over("plan --cap-height 1.2 --pile-cost 30 --spacing-factor bored=4 --hold-depth 1 "
                 "p.tarvik",
                 &error);
        QVERIFY2(some, qPrintable(error));
        depth::PlanSettings expected = saved;
        expected.capHeight = 1.2;
        expected.pileCost = 30;
        expected.spacingFactors[std::size_t(PileType::Bored)] = 4;
        expected.holdDepth = 1;
        QCOMPARE(*some, expected);

        // --by site replaces the saved Nearest basis, which lets --boreholes be used; --cap-weight
        // auto turns the saved false into true.
        const std::optional<depth::PlanSettings> bySite =
            over("plan --by site --boreholes SP-1 --cap-weight auto p.tarvik", &error);
        QVERIFY2(bySite, qPrintable(error));
        QCOMPARE(bySite->basis, depth::PlanBasis::Site);
        QVERIFY(bySite->capWeight);
        // With the saved Nearest basis and no --by, --boreholes is refused, and the error says it
        // chooses the boreholes of the site.
        QVERIFY(!over("plan --boreholes SP-1 p.tarvik", &error));
        QVERIFY2(error.contains(u"--boreholes chooses the boreholes of the site"_s),
                 qPrintable(error));

        // An edge distance of 0 counts as not held, so the plan needs one from the command line.
        saved.edgeDistance = 0; // not given yet
        QVERIFY(!over("plan --cap-height 1 p.tarvik", &error));
        QVERIFY2(error.startsWith(u"plan needs --edge-distance M, which the project does not "
                                  u"hold"_s),
                 qPrintable(error));
        // Giving --edge-distance supplies what the project lacks.
        QCOMPARE(over("plan --edge-distance 0.3 p.tarvik", &error)->edgeDistance, 0.3);
        // Default settings hold no cap height either, so the run is refused naming --cap-height
        // even though an edge distance is given.
        saved = depth::PlanSettings();
        QVERIFY(!over("plan --edge-distance 0.3 p.tarvik", &error));
        QVERIFY2(error.startsWith(u"plan needs --cap-height M"_s), qPrintable(error));
    }

    // The plan's help, and bad usage of plan pointing to it; in both
    // languages wrapped in 79 columns.
    void planHelp()
    {
        QBuffer out;
        QBuffer err;
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        CliStreams io;
        io.out = &out;
        io.err = &err;
        QCOMPARE(RunCli(Split("plan --help"), io), kExitSuccess);
        QVERIFY2(out.data().startsWith("Usage: tarvik-cli plan [--columns FILE]"),
                 out.data().constData());
        // Bad plan usage exits with kExitUsage and ends its message by pointing to the plan's help
        // rather than the general one.
        QCOMPARE(RunCli(Split("plan --sheet S p.tarvik"), io), kExitUsage);
        QVERIFY2(err.data().endsWith("Try 'tarvik-cli plan --help' for more information.\n"),
                 err.data().constData());

        // Passes when the Brazilian Portuguese translation installs, or when the "Input:" string
        // of the Options context is already translated to something else.
        QVERIFY(InstallLanguage(QLocale(QLocale::Portuguese, QLocale::Brazil)) ||
                QCoreApplication::translate("tarvik::cli::Options", "Input:") != u"Input:");
        const QString portuguese = PlanHelpText();
        // English must install, and the two help texts must differ, which shows the translation
        // reached PlanHelpText.
        QVERIFY(InstallLanguage(QLocale(QLocale::English, QLocale::UnitedStates)));
        QVERIFY(portuguese != PlanHelpText());
        for (const QString& help : {portuguese, PlanHelpText()}) {
            // A line may pass 79 columns only when it starts with "  -" and, once trimmed, holds
            // no double space, that is, an option's syntax alone on its line with no description
            // column beside it.
            for (const QString& line : help.split(u'\n'))
                QVERIFY2(line.size() <= 79 ||
                             (line.startsWith(u"  -"_s) && !line.trimmed().contains(u"  "_s)),
                         qPrintable(line));
            for (const char* option :
                 {"--columns", "--candidates", "--cutoff", "--cap-height", "--edge-distance",
                  "--cap-weight", "--cap-price", "--pile-cost", "--by", "--hold-depth",
                  "--boreholes", "--efficiency", "--spacing-factor", "--format"})
                QVERIFY2(help.contains(QLatin1String(option)), option);
        }
    }

    // The schedule CSV of a plan made by hand: a row per column, the cost
    // from whole cents, a turned layout, a column without a group.
    void planScheduleCsv()
    {
        depth::PlanEvaluation plan;
        plan.priced = true;
        // The second column's name starts with "=" and holds a comma, so the CSV writes it quoted
        // with an apostrophe in front.
        plan.columns = {{u"P1"_s}, {u"=P2, east"_s}, {u"P3"_s}};
        depth::PlanCandidate bored;
        bored.type = PileType::Bored;
        bored.shape = SectionShape::Square;
        bored.size = 0.35;
        bored.structuralLoad = 900;
        plan.candidates = {bored};
        depth::PlanGroup group;
        group.candidate = 0;
        // Layout 2 is written as "3-triangle", and orientation 1 adds "@90" to it in the first
        // row.
        group.layout = 2; // 3-triangle
        group.orientation = 1;
        group.piles.resize(3);
        group.tipDepth = 12;
        group.length = 10.5;
        group.loadMax = 412.25;
        group.loadMin = 0.1;
        group.allowable = 450;
        // Cost is kept in whole cents: 123405 is written 1234.05, and 5 is written 0.05.
        group.costCents = 123405;
        plan.results.resize(3);
        // Each result records the index of its column; the third gets no chosen group and is
        // written with every field after its name empty, eleven commas in all.
        for (int i = 0; i < 3; ++i)
            plan.results[std::size_t(i)].column = i;
        plan.results[0].chosen = group;
        // The first row already holds its own copy of the group, so these changes reach only the
        // second row.
        group.orientation = 0;
        group.costCents = 5;
        plan.results[1].chosen = group;
        QCOMPARE(depth::PlanScheduleCsv(plan),
                 QByteArray("column,pile,shape,size_m,n_piles,layout,tip_depth_m,length_m,"
                            "pile_load_max_kN,pile_load_min_kN,allowable_kN,cost\n"
                            "P1,bored,square,0.35,3,3-triangle@90,12,10.5,412.25,0.1,450,1234.05\n"
                            "\"'=P2, east\",bored,square,0.35,3,3-triangle,12,10.5,412.25,0.1,450,"
                            "0.05\n"
                            "P3,,,,,,,,,,,\n"));
        // Without pricing the cost field is left empty, so the row ends just after the allowable
        // load.
        plan.priced = false;
        QVERIFY(depth::PlanScheduleCsv(plan).contains(",450,\n"));
    }

    // --lang is read whatever else the arguments hold, so that main() can
    // say what is wrong with them in that language.
    void readsTheLanguages_data()
    {
        // Rows of arguments, whether they parse to a run, and the expected --lang and
        // --report-lang choices; none means not given.
        QTest::addColumn<QString>("args");
        QTest::addColumn<bool>("runs");
        QTest::addColumn<std::optional<LanguageChoice>>("language");
        QTest::addColumn<std::optional<LanguageChoice>>("report");
        const std::optional<LanguageChoice> none;
        QTest::newRow("none") << "x.csv" << true << none << none;
        QTest::newRow("pt") << "--lang pt x.csv" << true
                            << std::optional(LanguageChoice::PortugueseBrazil) << none;
        // A full locale name with a country and encoding is accepted and read as English.
        QTest::newRow("a locale's name")
            << "--lang=en_GB.UTF-8 x.csv" << true << std::optional(LanguageChoice::English) << none;
        // The language is read even when parsing ends in Usage or Help, so the error or help can
        // be written in it; the single-dash "-lang" of the help row is read as well.
        QTest::newRow("with bad usage") << "--lang pt_BR --colour x.csv" << false
                                        << std::optional(LanguageChoice::PortugueseBrazil) << none;
        QTest::newRow("with help") << "--help -lang pt_BR" << false
                                   << std::optional(LanguageChoice::PortugueseBrazil) << none;
        // An unknown language gives no choice and no run.
        QTest::newRow("unknown") << "--lang xx x.csv" << false << none << none;
        QTest::newRow("report in the other language")
            << "--lang pt_BR --format pdf -o r.pdf --report-lang en x.csv" << true
            << std::optional(LanguageChoice::PortugueseBrazil)
            << std::optional(LanguageChoice::English);
        // "system" is a choice of its own, distinct from not giving --report-lang.
        QTest::newRow("report language only")
            << "--format pdf -o r.pdf --report-lang system x.csv" << true << none
            << std::optional(LanguageChoice::System);
        QTest::newRow("the plan's report")
            << "plan --columns c --candidates k --cap-height 1 --edge-distance 0.3 --format pdf "
               "-o p.pdf --report-lang pt_BR p.tarvik"
            << true << none << std::optional(LanguageChoice::PortugueseBrazil);
    }
    // The report language is checked only for runs, the case in which the rest of the options are
    // filled.
    void readsTheLanguages()
    {
        QFETCH(QString, args);
        QFETCH(bool, runs);
        QFETCH(std::optional<LanguageChoice>, language);
        QFETCH(std::optional<LanguageChoice>, report);
        const ParsedArguments p = ParseArguments(args.split(u' '));
        QCOMPARE(p.action == ParsedArguments::Action::Run, runs);
        QCOMPARE(p.language, language);
        if (runs)
            QCOMPARE(p.options.reportLanguage, report);
    }

    // The help in Portuguese: translated, and its longer words still wrapped
    // in 79 columns (only an option's syntax alone on its line may be wider).
    void helpIsTranslatedAndWrapped()
    {
        // Passes when the translation installs, or when "Input:" is already translated in the
        // Options context.
        QVERIFY(InstallLanguage(QLocale(QLocale::Portuguese, QLocale::Brazil)) ||
                QCoreApplication::translate("tarvik::cli::Options", "Input:") != u"Input:");
        const QString portuguese = HelpText();
        QVERIFY(InstallLanguage(QLocale(QLocale::English, QLocale::UnitedStates)));
        const QString english = HelpText();
        QVERIFY2(portuguese.contains(u"Uso: tarvik-cli [opções] ARQUIVO..."_s),
                 qPrintable(portuguese.left(200)));
        QVERIFY(portuguese.contains(u"fator de segurança global"_s));
        QVERIFY(english.startsWith(u"Usage: tarvik-cli [options] FILE..."_s));
        for (const QString& help : {portuguese, english}) {
            for (const QString& line : help.split(u'\n')) {
                QVERIFY2(line.size() <= 79 ||
                             (line.startsWith(u"  -"_s) && !line.trimmed().contains(u"  "_s)),
                         qPrintable(line));
                QVERIFY(!line.endsWith(u' '));
            }
            // Each of these options must appear in both the English and the Portuguese help.
            for (const char* option : {"--lang", "--report-lang", "--fs", "--site"})
                QVERIFY2(help.contains(QLatin1String(option)), option);
        }
    }

    // The extension decides the input format case-insensitively; a dot in a directory name does
    // not count, .txt is read as CSV, and a name with no extension or an unknown one gives no
    // format.
    void formatsFromExtensions()
    {
        QCOMPARE(FormatFromFileName(QStringLiteral("dir.x/site.CSV")), InputFormat::Csv);
        QCOMPARE(FormatFromFileName(QStringLiteral("site.ags")), InputFormat::Ags);
        QCOMPARE(FormatFromFileName(QStringLiteral("bridge.tarvik")), InputFormat::Project);
        QCOMPARE(FormatFromFileName(QStringLiteral("site.txt")), InputFormat::Csv);
        QCOMPARE(FormatFromFileName(QStringLiteral("notes.dat")), std::nullopt);
        QCOMPARE(FormatFromFileName(QStringLiteral("csv")), std::nullopt);
    }

    // Rows of pile type, section shape, size, factor set and method, with the part of the error
    // text expected, or empty when CheckPile must accept the pile.
    void combinations_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("shape");
        QTest::addColumn<double>("size");
        QTest::addColumn<int>("factors");
        QTest::addColumn<bool>("av"); // Aoki-Velloso alone, else Décourt-Quaresma alone
        QTest::addColumn<QString>("problem"); // empty: fine
        const int circle = int(SectionShape::Circle);
        const int direct = int(SectionShape::Direct);
        const int current = int(FactorSet::Current);
        const int old = int(FactorSet::Aoki1975);
        // Enum values go through int columns and are turned back into enums in combinations().
        QTest::newRow("precast current D")
            << int(PileType::Precast) << circle << 0.4 << current << true << "";
        // Bored and omega piles have no 1975 factor pair, while franki does; with Décourt-Quaresma
        // alone the bored pile is accepted.
        QTest::newRow("bored 1975")
            << int(PileType::Bored) << circle << 0.4 << old << true << "no pair for bored";
        QTest::newRow("omega 1975")
            << int(PileType::Omega) << circle << 0.4 << old << true << "no pair for omega";
        QTest::newRow("franki 1975") << int(PileType::Franki) << circle << 0.4 << old << true << "";
        QTest::newRow("bored 1975 dq only")
            << int(PileType::Bored) << circle << 0.4 << old << false << "";
        // A Direct section of size 0 is refused with the current factors, which need a diameter or
        // side; it is accepted with the 1975 factors, and for steel with the current ones.
        QTest::newRow("precast U Ap current") << int(PileType::Precast) << direct << 0.0 << current
                                              << true << "need a diameter or side";
        QTest::newRow("precast U Ap D current")
            << int(PileType::Precast) << direct << 0.4 << current << true << "";
        QTest::newRow("precast U Ap 1975")
            << int(PileType::Precast) << direct << 0.0 << old << true << "";
        QTest::newRow("steel U Ap current")
            << int(PileType::Steel) << direct << 0.0 << current << true << "";
        QTest::newRow("no size") << int(PileType::Steel) << circle << 0.0 << current << true
                                 << "above 0";
    }
    // Every row gets the same perimeter 1.2 and area 0.1, so only shape, size, type, factors and
    // method differ between rows.
    void combinations()
    {
        QFETCH(int, type);
        QFETCH(int, shape);
        QFETCH(double, size);
        QFETCH(int, factors);
        QFETCH(bool, av);
        QFETCH(QString, problem);
        depth::Pile pile;
        pile.type = PileType(type);
        pile.section.shape = SectionShape(shape);
        pile.section.size = size;
        pile.section.perimeter = 1.2;
        pile.section.area = 0.1;
        depth::Settings settings;
        settings.factors = FactorSet(factors);
        // Aoki-Velloso alone: a pile it cannot compute for is refused; with
        // other methods it only gives no rows (tst_depthcapacity).
        settings.methods = av ? depth::MethodSet{depth::Method::AokiVelloso}
                              : depth::MethodSet{depth::Method::DecourtQuaresma};
        // The error text is built in the C locale so that the numbers in the expected words do not
        // depend on the machine.
        const depth::CapacityCheck check = depth::CheckPile(pile, settings);
        const QString found = depth::CapacityErrorText(check, pile, QLocale::c());
        if (problem.isEmpty())
            QVERIFY2(check.ok(), qPrintable(found));
        else
            QVERIFY2(!check.ok() && found.contains(problem), qPrintable(found));
    }

    // ShortestNumber must give the shortest text that reads back as the same double, matching Qt's
    // FloatingPointShortest, with no comma whatever the locale.
    void shortestNumbersReadBack()
    {
        for (const double x : {229.88080000000002, 0.1, 1.0 / 3.0, 2.0, 1e-7, 12345678.9, 0.0, -0.0,
                               436.1368, 1e21}) {
            const QByteArray text = ShortestNumber(x);
            // Negative zero is left out of the comparison with Qt, since ShortestNumber writes it
            // as "0", as checked at the end.
            if (!(x == 0 && std::signbit(x)))
                QCOMPARE(text, QString::number(x, 'g', QLocale::FloatingPointShortest).toLatin1());
            QVERIFY2(!text.contains(','), text.constData());
            bool ok = false;
            // Reading the text back in the C locale must give the exact double, which checks the
            // round trip rather than only the match with Qt.
            QCOMPARE(QLocale::c().toDouble(QString::fromLatin1(text), &ok), x);
            QVERIFY(ok);
        }
        // Many values of every size the results take, and beyond.
        QRandomGenerator random(20240611);
        for (int i = 0; i < 200000; ++i) {
            const double mantissa = random.generateDouble() * 10;
            // Odd i gives negative values, and i % 25 - 12 runs from -12 to 12, so magnitudes span
            // roughly 1e-12 to 1e13; for i = 3 the value is minus a mantissa below 10 times 1e-9.
            const double x = (i % 2 ? -1 : 1) * mantissa * std::pow(10.0, i % 25 - 12);
            // A whole number below 1000000 divided by 100 gives values such as 1234.56, with two
            // decimals, up to 9999.99.
            const double y = random.bounded(1000000) / 100.0;
            for (const double v : {x, y}) {
                // A mismatch fails at once with the value written to 17 significant digits, enough
                // to rebuild it.
                if (ShortestNumber(v) !=
                    QString::number(v, 'g', QLocale::FloatingPointShortest).toLatin1())
                    QFAIL(qPrintable(QString::number(v, 'g', 17)));
            }
        }
        QCOMPARE(ShortestNumber(2.0), QByteArray("2"));
        QCOMPARE(ShortestNumber(-0.0), QByteArray("0"));
    }

    // Each row gives a text and the exact CSV field it must become: quoted when it holds a comma
    // or quote, with quotes doubled, and with control characters replaced by the three bytes
    // shown.
    void csvFields_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("plain") << QStringLiteral("SP-01") << QByteArray("SP-01");
        QTest::newRow("comma") << QStringLiteral("SP 1, north") << QByteArray("\"SP 1, north\"");
        QTest::newRow("quotes") << QStringLiteral("the \"old\" one")
                                << QByteArray("\"the \"\"old\"\" one\"");
        // The carriage return and the line feed are each replaced, so a field never breaks the
        // row.
        QTest::newRow("line break") << QStringLiteral("a\r\nb")
                                    << QByteArray("a\xEF\xBF\xBD\xEF\xBF\xBD"
                                                  "b");
        QTest::newRow("escape sequence")
            << QStringLiteral("\x1b]0;x\x07SP") << QByteArray("\xEF\xBF\xBD]0;x\xEF\xBF\xBDSP");
        // What a spreadsheet would run as a formula stays text.
        QTest::newRow("=") << QStringLiteral("=HYPERLINK(\"http://x\",\"SP\")")
                           << QByteArray("\"'=HYPERLINK(\"\"http://x\"\",\"\"SP\"\")\"");
        QTest::newRow("+") << QStringLiteral("+1") << QByteArray("\"'+1\"");
        QTest::newRow("- (a name such as -A)") << QStringLiteral("-A") << QByteArray("\"'-A\"");
        QTest::newRow("@") << QStringLiteral("@SUM(A1)") << QByteArray("\"'@SUM(A1)\"");
        // The leading tab is replaced first, so the "=" is no longer the first character and no
        // apostrophe is added.
        QTest::newRow("tab first") << QStringLiteral("\t=1") << QByteArray("\xEF\xBF\xBD=1");
        QTest::newRow("= inside") << QStringLiteral("SP=1") << QByteArray("SP=1");
        // An empty text gives an empty field, not a pair of quotes.
        QTest::newRow("empty") << QString() << QByteArray();
    }

    void csvFields()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, field);
        QCOMPARE(CsvField(text), field);
    }

    void jsonStrings()
    {
        // Control characters escaped, so that the text stays exact; the rest
        // as UTF-8.
        QCOMPARE(JsonString(QStringLiteral("Furo \"5\"\\\t\x01\x1b\x7f\u009b é \U0001F600")),
                 QByteArray("\"Furo \\\"5\\\"\\\\\\u0009\\u0001\\u001b\\u007f\\u009b \xc3\xa9 "
                            "\xf0\x9f\x98\x80\""));
    }

    // Names and file names that reach the output from elsewhere than the
    // readers (the window, the command line) carry no control character
    // into it either.
    void outputsCarryNoControlCharacters_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("text") << int(OutputFormat::Text);
        QTest::newRow("csv") << int(OutputFormat::Csv);
        QTest::newRow("json") << int(OutputFormat::Json);
    }

    void outputsCarryNoControlCharacters()
    {
        QFETCH(int, format);
        const QString name = QStringLiteral("SP\x1b[2J\x07\x7f\u009b1");
        // One layer is enough for a borehole, and one result row for the formatter to write.
        depth::Borehole borehole{name, {{310, 7}}};
        std::vector<depth::ResultRow> rows;
        // The row's values go in the order of the CSV columns: method, tip depth 1 m, Rl 24.5, Rp
        // 205.25, R 229.75 (their sum), Pa 114.875.
        rows.push_back(
            {depth::Method::AokiVelloso, 1, 24.5, 205.25, 229.75, 114.875, {}, 0, {}, {}});
        depth::Pile pile;
        pile.section.size = 0.4;
        // BoreholeResults holds pointers to the borehole and rows, so both must outlive the
        // formatter's calls.
        const BoreholeResults results{QStringLiteral("site\x1b[31m.csv"), &borehole, pile,
                                      depth::Settings{}, &rows};
        QByteArray out;
        ResultFormatter formatter{OutputFormat(format)};
        // Each formatter is driven in the order begin, add, end, with each call appending to the
        // same byte array.
        formatter.begin(out);
        formatter.add(results, out);
        formatter.end(out);
        QVERIFY2(RawControlCharacter(out).isEmpty(), out.constData());
        // JSON escapes instead of replacing, so parsing the output must give back the exact name;
        // the text and CSV formats replace the escape byte, so "SP" is followed by the replacement
        // bytes and then "[2J".
        if (OutputFormat(format) == OutputFormat::Json) {
            const QJsonObject first = QJsonDocument::fromJson(out)
                                          .object()
                                          .value(QLatin1String("boreholes"))
                                          .toArray()
                                          .first()
                                          .toObject();
            QCOMPARE(first.value(QLatin1String("borehole")).toString(), name);
        } else {
            QVERIFY2(out.contains("SP\xEF\xBF\xBD[2J"), out.constData());
        }
    }

    // The words for the errors that name a value.
    void capacityErrorWords_data()
    {
        QTest::addColumn<depth::CapacityError>("error");
        QTest::addColumn<int>("layer");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("words");
        QTest::newRow("N") << depth::CapacityError::NOutOfRange << 7 << 1e308
                           << QStringLiteral("Layer 7: N 1e+308 is too large: the results leave "
                                             "the range of numbers.");
        // 1e-320 is a subnormal double and must still be printed as written.
        QTest::newRow("FS") << depth::CapacityError::SafetyFactorOutOfRange << 0 << 1e-320
                            << QStringLiteral("The safety factor FS 1e-320 is too small: the "
                                              "allowable loads leave the range of numbers.");
        QTest::newRow("section") << depth::CapacityError::ResultOutOfRange << 0 << 0.0
                                 << QStringLiteral("The pile is so large that the results leave "
                                                   "the range of numbers.");
    }

    // Only the error, its layer and its value are set; the pile is default-built, since these
    // messages name no pile property.
    void capacityErrorWords()
    {
        QFETCH(depth::CapacityError, error);
        QFETCH(int, layer);
        QFETCH(double, value);
        QFETCH(QString, words);
        depth::CapacityResult result;
        result.error = error;
        result.errorLayer = layer;
        result.errorValue = value;
        QCOMPARE(depth::CapacityErrorText(result, depth::Pile(), QLocale::c()), words);
    }

    // Two rows for one borehole written in all three formats: an Aoki-Velloso row governed by the
    // global factor, and a Décourt-Quaresma row whose partial-factor load 13.69 is below its Pa of
    // 15 and so governs.
    void writesCsvAndJson()
    {
        depth::Borehole borehole{QStringLiteral("SP, 1"), {{310, 7}, {320, 8}}};
        std::vector<depth::ResultRow> rows;
        rows.push_back(
            {depth::Method::AokiVelloso, 1, 24.5, 205.25, 229.75, 114.875, {}, 0, {}, {}});
        rows.push_back({depth::Method::DecourtQuaresma,
                        2,
                        10,
                        20,
                        30,
                        15,
                        13.692307692307692,
                        depth::NCapped | depth::LogEndsAtTip,
                        {},
                        {}});
        depth::Pile pile;
        pile.type = PileType::Precast;
        pile.section.size = 0.4;
        BoreholeResults results{QStringLiteral("site.csv"), &borehole, pile, depth::Settings{},
                                &rows};

        QByteArray csv;
        ResultFormatter csvFormat(OutputFormat::Csv);
        csvFormat.begin(csv);
        csvFormat.add(results, csv);
        csvFormat.end(csv);
        // The bored-limit and structural columns are empty because the pile is precast and no
        // structural load is set; the name "SP, 1" is quoted for its comma.
        QCOMPARE(csv, QByteArray("borehole,method,pile,tip_depth_m,Rl_kN,Rp_kN,R_kN,Pa_kN,"
                                 "Pa_partial_kN,Pa_bored_limit_kN,Pa_structural_kN,"
                                 "Pa_governing_kN,governing_criterion\n"
                                 "\"SP, 1\",av,precast,1,24.5,205.25,229.75,114.875,,,,114.875,"
                                 "global\n"
                                 "\"SP, 1\",dq,precast,2,10,20,30,15,13.692307692307692,,,"
                                 "13.692307692307692,partial\n"));

        // Zero, one and two boreholes must each give valid JSON, which checks the empty array and
        // the separator between entries.
        for (const int count : {0, 1, 2}) {
            QByteArray json;
            ResultFormatter jsonFormat(OutputFormat::Json);
            jsonFormat.begin(json);
            for (int i = 0; i < count; ++i)
                jsonFormat.add(results, json);
            jsonFormat.end(json);
            QJsonParseError error;
            const QJsonObject root = QJsonDocument::fromJson(json, &error).object();
            QVERIFY2(error.error == QJsonParseError::NoError, json.constData());
            QCOMPARE(root.value(QLatin1String("format")).toString(),
                     QStringLiteral("tarvik-cli results"));
            QCOMPARE(root.value(QLatin1String("version")).toInt(), 1);
            const QJsonArray boreholes = root.value(QLatin1String("boreholes")).toArray();
            QCOMPARE(boreholes.size(), count);
            // With no borehole only the header keys and an empty array can be checked.
            if (count == 0)
                continue;
            const QJsonObject first = boreholes.first().toObject();
            QCOMPARE(first.value(QLatin1String("borehole")).toString(), QStringLiteral("SP, 1"));
            QCOMPARE(first.value(QLatin1String("file")).toString(), QStringLiteral("site.csv"));
            QCOMPARE(first.value(QLatin1String("pile")).toObject().value(QLatin1String("type")),
                     QJsonValue(QStringLiteral("precast")));
            const QJsonArray jsonRows = first.value(QLatin1String("rows")).toArray();
            QCOMPARE(jsonRows.size(), 2);
            QCOMPARE(jsonRows[0].toObject().value(QLatin1String("Pa_kN")).toDouble(), 114.875);
            // A value the row does not have is written as JSON null, not left out.
            QVERIFY(jsonRows[0].toObject().value(QLatin1String("Pa_partial_kN")).isNull());
            QCOMPARE(jsonRows[1].toObject().value(QLatin1String("Pa_partial_kN")).toDouble(),
                     13.692307692307692);
            QCOMPARE(jsonRows[0].toObject().value("warnings"_L1).toArray(), QJsonArray());
            QCOMPARE(jsonRows[1].toObject().value("warnings"_L1).toArray(),
                     QJsonArray({u"n_capped"_s, u"log_ends"_s}));
        }

        QByteArray text;
        ResultFormatter textFormat(OutputFormat::Text);
        textFormat.begin(text);
        textFormat.add(results, text);
        textFormat.end(text);
        // The header gives the file and the depth, 2 m from the two layers; loads in the table are
        // rounded to two decimals, so 114.875 shows as 114.88.
        QVERIFY2(text.contains("Borehole SP, 1 (site.csv, 2 m)"), text.constData());
        QVERIFY2(text.contains("     1      24.50     205.25     229.75     114.88          114.88"
                               "  R/FS\n"),
                 text.constData());
        QVERIFY2(text.contains("13.69           13.69  Partial factors  N capped, log ends\n"),
                 text.constData());
        // Without a structural load the text states that the load is not known and was not
        // checked.
        QVERIFY2(text.contains("Structural working load: not known, not checked\n"),
                 text.constData());
    }

    // The layers as read, the site and the project, besides the results;
    // the keys of the results stay as they were.
    void jsonCarriesTheLayersAsRead()
    {
        // Two boreholes: one with every kind of layer, a site and a project, and one with a single
        // plain layer and neither.
        const depth::Borehole borehole = LoggedBorehole();
        const depth::ProjectInfo project{u"Ponte do Rio"_s, u"DNIT"_s};
        depth::Borehole bare{u"SP-03"_s, {{310, 7}}};
        std::vector<depth::ResultRow> rows;
        rows.push_back(
            {depth::Method::AokiVelloso, 1, 24.5, 205.25, 229.75, 114.875, {}, 0, {}, {}});
        depth::Pile pile;
        pile.section.size = 0.4;
        QByteArray json;
        ResultFormatter formatter(OutputFormat::Json);
        formatter.begin(json);
        formatter.add({u"site.ags"_s, &borehole, pile, depth::Settings{}, &rows, &project}, json);
        formatter.add({u"site.csv"_s, &bare, pile, depth::Settings{}, &rows}, json);
        formatter.end(json);
        QJsonParseError error;
        const QJsonArray boreholes =
            QJsonDocument::fromJson(json, &error).object().value("boreholes"_L1).toArray();
        QVERIFY2(error.error == QJsonParseError::NoError, json.constData());
        const QJsonObject first = boreholes[0].toObject();
        // "layers" holds the borehole's depth in metres as an integer, while each layer's details
        // go into the "log" array.
        QCOMPARE(first.value("layers"_L1).toInt(), 4); // the depth in m, as before
        QCOMPARE(first.value("rows"_L1).toArray().size(), 1);
        QCOMPARE(first.value("site"_L1).toObject(), (QJsonObject{{"ground_level_m"_L1, 102.5},
                                                                 {"x_m"_L1, 512000.25},
                                                                 {"water_depth_m"_L1, 3.2}}));
        QCOMPARE(first.value("project"_L1).toObject(),
                 (QJsonObject{{"name"_L1, u"Ponte do Rio"_s}, {"client"_L1, u"DNIT"_s}}));
        const QJsonArray log = first.value("log"_L1).toArray();
        QCOMPARE(log.size(), 4);
        // Builds the expected object of one log layer; the depth is given as text and turned into
        // an integer.
        const auto layer = [](const char* depth, QJsonValue code, QJsonValue name, QJsonValue text,
                              QJsonValue n, QJsonArray flags, bool inert, QJsonValue line) {
            return QJsonObject{{"depth_m"_L1, QString::fromLatin1(depth).toInt()},
                               {"soil_code"_L1, code},
                               {"soil_name"_L1, name},
                               {"soil_text"_L1, text},
                               {"n"_L1, n},
                               {"flags"_L1, flags},
                               {"inert"_L1, inert},
                               {"line"_L1, line}};
        };
        // Null marks a value the layer does not have: no test, no soil code or no source line.
        const QJsonValue null(QJsonValue::Null);
        // Soil 320 is named "Silty clay" and 310 "Sandy clay" in the output, which the reader's
        // layers give only as codes.
        QCOMPARE(log[0].toObject(), layer("1", 320, u"Silty clay"_s, u"Argila siltosa, mole"_s, 7,
                                          {u"soil_from_description"_s}, false, 2));
        QCOMPARE(log[1].toObject(),
                 layer("2", 320, u"Silty clay"_s, null, null, {u"no_test"_s}, true, null));
        QCOMPARE(log[2].toObject(),
                 layer("3", null, null, u"MADE GROUND"_s, 12,
                       {u"soil_from_description"_s, u"no_resistance"_s}, true, 4));
        QCOMPARE(log[3].toObject(),
                 layer("4", 310, u"Sandy clay"_s, u"Soft clay and sand"_s, 22.0 / 3.0,
                       {u"interpolated"_s, u"soil_mapped"_s}, false, null));
        // Every flag's key, as the project file writes it.
        for (const depth::LayerFlagRow& row : depth::LayerFlagTable) {
            depth::Borehole one{u"F"_s, {{100, 5, unsigned(row.flag)}}};
            QByteArray out;
            ResultFormatter f(OutputFormat::Json);
            f.begin(out);
            f.add({u"f.csv"_s, &one, pile, depth::Settings{}, &rows}, out);
            f.end(out);
            const QJsonObject o =
                QJsonDocument::fromJson(out).object().value("boreholes"_L1).toArray()[0].toObject();
            QCOMPARE(o.value("log"_L1).toArray()[0].toObject().value("flags"_L1).toArray(),
                     QJsonArray{QString::fromLatin1(row.key)});
        }
        // No site, no project: an empty site and no project key.
        const QJsonObject second = boreholes[1].toObject();
        QCOMPARE(second.value("site"_L1).toObject(), QJsonObject());
        QVERIFY(!second.contains("project"_L1));
        QCOMPARE(second.value("log"_L1).toArray()[0].toObject().value("flags"_L1).toArray(),
                 QJsonArray());
    }

    // --show-log: a readable table of the same, numbers with a point
    // whatever the locale, as the text results.
    void logTable()
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        const depth::Borehole borehole = LoggedBorehole();
        const depth::ProjectInfo project{u"Ponte do Rio"_s, QString()};
        QByteArray text;
        ResultFormatter formatter(OutputFormat::Text);
        // addLog is called without begin or end and with no rows, since the table shows only the
        // layers.
        formatter.addLog(
            {u"site.ags"_s, &borehole, depth::Pile{}, depth::Settings{}, nullptr, &project}, text);
        formatter.addLog({u"site.ags"_s, &borehole, depth::Pile{}, depth::Settings{}, nullptr},
                         text);
        // The Project line lists only the name because the client is empty; a missing value shows
        // as "-", and 22/3 as 7.33.
        const QByteArray table =
            "Borehole SP-02 (site.ags, 4 m)\n"
            "Project Ponte do Rio\n"
            "Site: ground level 102.5 m, x 512000.25 m, water depth 3.2 m\n"
            " L (m)  Soil  Soil name       N   Line  Flags                     Soil text\n"
            "     1   320  Silty clay      7      2  described                 Argila siltosa, "
            "mole\n"
            "     2   320  Silty clay      -      -  no test\n"
            "     3     -  -              12      4  described, no resistance  MADE GROUND\n"
            "     4   310  Sandy clay   7.33      -  interpolated, mapped      Soft clay and "
            "sand\n";
        // The second call passes no project, so its table is the first without the Project line,
        // separated from it by one empty line.
        QCOMPARE(text, table + '\n' + QByteArray(table).replace("Project Ponte do Rio\n", ""));
    }

    // Every warning and error of a file, in line order; the boreholes read
    // are computed; exit 1 when anything was refused.
    void runReportsEveryErrorAndComputesTheRest_data()
    {
        QTest::addColumn<QStringList>("warnings"); // "line:message"
        QTest::addColumn<QStringList>("errors");   // "line:borehole:message"
        QTest::addColumn<QStringList>("read");     // boreholes read
        QTest::addColumn<bool>("nothingRead");     // ReadResult::error set
        QTest::addColumn<bool>("more");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("computed");
        // An error in borehole B leaves A and C to be computed, and exit status 1 reports the
        // refusal.
        QTest::newRow("one borehole refused")
            << QStringList{u"2:name held control characters"_s}
            << QStringList{u"5:B:N \"x\" is not a number"_s} << QStringList{u"A"_s, u"C"_s} << false
            << false << 1
            << QStringList{u"<stdin>:2: warning: name held control characters"_s,
                           u"<stdin>:5: N \"x\" is not a number"_s}
            << QStringList{u"A"_s, u"C"_s};
        QTest::newRow("messages merged in line order, the file's first")
            << QStringList{u"7:location X has no SPT: skipped"_s, u"0:read as Windows-1252"_s}
            << QStringList{u"3:B:bad depth"_s, u"9:D:bad N"_s} << QStringList{u"A"_s} << false
            << false << 1
            << QStringList{u"<stdin>: warning: read as Windows-1252"_s, u"<stdin>:3: bad depth"_s,
                           u"<stdin>:7: warning: location X has no SPT: skipped"_s,
                           u"<stdin>:9: bad N"_s}
            << QStringList{u"A"_s};
        QTest::newRow("warnings only")
            << QStringList{u"4:location X has no SPT: skipped"_s} << QStringList()
            << QStringList{u"A"_s, u"B"_s} << false << false << 0
            << QStringList{u"<stdin>:4: warning: location X has no SPT: skipped"_s}
            << QStringList{u"A"_s, u"B"_s};
        // The borehole part is empty, and the error is also set as the ReadResult's own error,
        // meaning nothing was read.
        QTest::newRow("nothing read")
            << QStringList() << QStringList{u"1::no column depth"_s} << QStringList() << true
            << false << 1 << QStringList{u"<stdin>:1: no column depth"_s} << QStringList();
        // The extra line says only the first 100 are shown, whatever number of errors the row
        // holds.
        QTest::newRow("more errors than shown")
            << QStringList() << QStringList{u"3:B:bad"_s, u"4:C:bad"_s} << QStringList{u"A"_s}
            << false << true << 1
            << QStringList{u"<stdin>:3: bad"_s, u"<stdin>:4: bad"_s,
                           u"<stdin>: more errors were found; only the first 100 are shown"_s}
            << QStringList{u"A"_s};
        // No borehole and no error still fails with status 1 and says the file holds no borehole.
        QTest::newRow("no borehole, no error")
            << QStringList{u"3:location X has no SPT: skipped"_s} << QStringList() << QStringList()
            << false << false << 1
            << QStringList{u"<stdin>:3: warning: location X has no SPT: skipped"_s,
                           u"<stdin>: holds no borehole"_s}
            << QStringList();
    }
    void runReportsEveryErrorAndComputesTheRest()
    {
        QFETCH(QStringList, warnings);
        QFETCH(QStringList, errors);
        QFETCH(QStringList, read);
        QFETCH(bool, nothingRead);
        QFETCH(bool, more);
        QFETCH(int, status);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, computed);
        const QString file = u"<stdin>"_s;
        depth::ReadResult result;
        // A warning's message is everything after the first colon, so "location X has no SPT:
        // skipped" keeps its own colon.
        for (const QString& w : warnings)
            result.warnings.push_back(
                {file, w.section(u':', 0, 0).toLongLong(), w.section(u':', 1)});
        // An error's text splits as line, borehole, then message, the message again keeping any
        // later colons.
        for (const QString& e : errors)
            result.errors.push_back({file, e.section(u':', 0, 0).toLongLong(), e.section(u':', 2),
                                     e.section(u':', 1, 1)});
        for (const QString& name : read)
            result.boreholes.push_back({name, {{310, 7}, {320, 8}}});
        // Only the "nothing read" row sets this, and it gives at least one error, so front() has
        // an element.
        if (nothingRead)
            result.error = result.errors.front();
        result.moreErrors = more;

        // CSV output to standard output lets the computed boreholes be read back from the first
        // field of each row.
        const CliRun run = RunWithReader(
            Split("--pile precast --diameter 0.4 --format csv --input-format csv -"), result);
        QCOMPARE(run.status, status);
        // The reader must be called exactly once, whatever it returns.
        QCOMPARE(run.reads, 1);
        QStringList shown;
        for (const QByteArray& line : Lines(run.err))
            shown << QString::fromUtf8(line);
        QCOMPARE(shown, messages);
        QStringList names;
        // mid(1) skips the CSV header; each borehole gives several rows, so each name is kept once
        // in the order first seen.
        for (const QByteArray& line : Lines(run.out).mid(1)) {
            const QString name = QString::fromUtf8(line.split(',').first());
            if (!names.contains(name))
                names << name;
        }
        QCOMPARE(names, computed);
    }

    // --show-log needs no pile and computes nothing; the project info goes
    // with every borehole of the file.
    void showLogNeedsNoPile()
    {
        depth::ReadResult result;
        result.boreholes.push_back(LoggedBorehole());
        result.project.name = u"Ponte"_s;
        const CliRun run = RunWithReader(Split("--show-log --input-format ags -"), result);
        QVERIFY2(run.status == 0, run.err.constData());
        // "<stdin>" names the file read from standard input, and the depth of the borehole appears
        // in the header.
        QVERIFY2(run.out.startsWith("Borehole SP-02 (<stdin>, 4 m)\nProject Ponte\nSite:"),
                 run.out.constData());
        // No method name appears, which shows no capacity results were written.
        QVERIFY(!run.out.contains("Aoki"));
        // Without --show-log the pile is still required.
        QCOMPARE(RunWithReader(Split("--input-format ags -"), result).status, 2);
    }

    // The soil map reaches the readers; a map with an error stops the run
    // before anything is read, every bad line named.
    void soilMapReachesTheReaders()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString good = dir.filePath(u"map.csv"_s);
        const QString bad = dir.filePath(u"bad.csv"_s);
        // WriteWholeFile is given a null pointer, so the test checks only its returned bool.
        QVERIFY(WriteWholeFile(good, "descrição;solo\nSoft clay and sand;300\n", nullptr));
        QVERIFY(WriteWholeFile(bad, "Soft clay and sand;300\naterro;none\nturfa\n", nullptr));
        depth::ReadResult result;
        result.boreholes.push_back({u"A"_s, {{310, 7}}});
        // --soil-map is appended after the "-" file argument, so options may follow the files.
        const QStringList args = Split("--pile steel --side 0.3 --format csv --input-format csv -");

        const CliRun mapped = RunWithReader(args + QStringList{u"--soil-map"_s, good}, result);
        QVERIFY2(mapped.status == 0, mapped.err.constData());
        // The entry written in mixed case is found by its lower-case text, with its treatment and
        // soil code.
        QCOMPARE(mapped.map.find(u"soft clay and sand"),
                 (depth::SoilChoice{depth::Treatment::Soil, 300}));

        // The bad map stops the run with status 2 before the reader is called, and nothing is
        // written to standard output.
        const CliRun refused = RunWithReader(args + QStringList{u"--soil-map"_s, bad}, result);
        QCOMPARE(refused.status, 2);
        QCOMPARE(refused.reads, 0);
        QVERIFY(refused.out.isEmpty());
        const QList<QByteArray> lines = Lines(refused.err);
        QVERIFY2(lines.size() == 3, refused.err.constData());
        QVERIFY2(lines[0].startsWith(QFile::encodeName(bad) + ":2: \"none\" is no choice"),
                 refused.err.constData());
        QVERIFY2(lines[1].startsWith(QFile::encodeName(bad) + ":3: \"turfa\" has no separator"),
                 refused.err.constData());
        // The last error line says nothing was computed.
        QVERIFY(lines[2].contains("nothing was computed"));

        // A map file that does not exist also stops the run with status 2, and the message says it
        // cannot be read.
        const CliRun missing =
            RunWithReader(args + QStringList{u"--soil-map"_s, dir.filePath(u"none.csv"_s)}, result);
        QCOMPARE(missing.status, 2);
        QVERIFY2(missing.err.contains("none.csv: cannot be read: "), missing.err.constData());
    }
};

// Runs the tests with a QCoreApplication and no GUI; the moc file is included because the class
// with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(TestCliOptions)
#include "tst_clioptions.moc"
