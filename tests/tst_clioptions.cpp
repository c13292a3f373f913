// SPDX-License-Identifier: GPL-3.0-or-later
// tarvik-cli's option parsing, its checks of what goes together and its
// output formats, called directly.
#include "cli/clioptions.h"
#include "cli/clioutput.h"
#include "cli/clirun.h"
#include "depth/capacitytext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>

using namespace tarvik;
using namespace tarvik::cli;
using depth::FactorSet;
using depth::PileType;
using depth::PointN;
using depth::SectionShape;

Q_DECLARE_METATYPE(tarvik::depth::CapacityError)

namespace {
QStringList Split(const char* args)
{
    return QString::fromUtf8(args).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The first raw control character in UTF-8 bytes (C0 but the line end, DEL,
// C1), as "at <offset>", or "" when there is none.
QString RawControlCharacter(const QByteArray& bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        const bool c1 = c == 0xC2 && i + 1 < bytes.size() &&
                        static_cast<unsigned char>(bytes[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(bytes[i + 1]) <= 0x9F;
        if ((c < 0x20 && c != '\n') || c == 0x7F || c1)
            return QStringLiteral("at %1").arg(QString::number(i));
    }
    return QString();
}
} // namespace

class TestCliOptions : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void decimalsTakeAPointOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected"); // NaN: refused
        const double refused = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("point") << "0.4" << 0.4;
        QTest::newRow("whole") << "2" << 2.0;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("trailing point") << "5." << 5.0;
        QTest::newRow("comma") << "0,4" << refused;
        QTest::newRow("grouping") << "1,000" << refused;
        QTest::newRow("two points") << "1.2.3" << refused;
        QTest::newRow("exponent") << "1e3" << refused;
        QTest::newRow("sign") << "-1" << refused;
        QTest::newRow("blank") << " 1" << refused;
        QTest::newRow("empty") << "" << refused;
        QTest::newRow("point alone") << "." << refused;
        QTest::newRow("inf") << "inf" << refused;
        QTest::newRow("beyond double") << QString(400, QLatin1Char('9')) << refused;
        QTest::newRow("arabic digit") << QString::fromUtf8("\xd9\xa3") << refused;
    }
    void decimalsTakeAPointOnly()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        // Whatever the user's locale, a point is the separator.
        for (const QLocale& locale :
             {QLocale::c(), QLocale(QLocale::Portuguese, QLocale::Brazil)}) {
            QLocale::setDefault(locale);
            const std::optional<double> value = ParseDecimal(text);
            if (std::isnan(expected))
                QVERIFY2(!value, qPrintable(QString::number(value.value_or(0))));
            else
                QCOMPARE(value, std::optional<double>(expected));
        }
    }

    void parsesEveryOption()
    {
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
        QVERIFY(o.nCap && !*o.nCap);
        QCOMPARE(o.fs, std::optional(2.5));
        QCOMPARE(o.format, OutputFormat::Json);
        QCOMPARE(o.outputPath, QStringLiteral("out.json"));

        // Nothing given: every setting left to the file or the defaults.
        const ParsedArguments bare = ParseArguments({QStringLiteral("-")});
        QCOMPARE(bare.action, ParsedArguments::Action::Run);
        QVERIFY(!bare.options.pileType && !bare.options.section && !bare.options.factors &&
                !bare.options.nCap && !bare.options.fs && !bare.options.methods);
        QCOMPARE(bare.options.format, OutputFormat::Text);
    }

    void parsesSections()
    {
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

        const ParsedArguments only = ParseArguments(Split("--perimeter 1.2 --area 0.09 x.csv"));
        QCOMPARE(only.options.section->size, 0.0);
    }

    void refusesBadUsage_data()
    {
        QTest::addColumn<QString>("args");
        QTest::addColumn<QString>("message");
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
                                << "av, dq, all";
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
        QTest::newRow("twice") << "--fs 2 --fs 3 x.csv"
                               << "--fs is given more than once";
        QTest::newRow("unknown") << "--colour x.csv"
                                 << "colour";
        QTest::newRow("value missing") << "x.csv --fs"
                                       << "fs";
        QTest::newRow("no file") << "--fs 2"
                                 << "no input file";
        QTest::newRow("stdin twice") << "- -"
                                     << "only once";
        QTest::newRow("output dash") << "-o - x.csv"
                                     << "--output needs a file name";
    }
    void refusesBadUsage()
    {
        QFETCH(QString, args);
        QFETCH(QString, message);
        const ParsedArguments p = ParseArguments(args.split(QLatin1Char(' ')));
        QCOMPARE(p.action, ParsedArguments::Action::Usage);
        QVERIFY2(p.error.contains(message), qPrintable(p.error));
    }

    void helpAndVersionWin()
    {
        QCOMPARE(ParseArguments(Split("--fs 0,5 --help")).action, ParsedArguments::Action::Help);
        QCOMPARE(ParseArguments(Split("-h")).action, ParsedArguments::Action::Help);
        QCOMPARE(ParseArguments(Split("--version")).action, ParsedArguments::Action::Version);
        for (const char* option : {"--pile", "--diameter", "--side", "--perimeter", "--area",
                                   "--method", "--point-n", "--factors", "--n-cap", "--fs",
                                   "--format", "--output", "--input-format", "--version"})
            QVERIFY2(HelpText().contains(QLatin1String(option)), option);
    }

    void formatsFromExtensions()
    {
        QCOMPARE(FormatFromFileName(QStringLiteral("dir.x/site.CSV")), InputFormat::Csv);
        QCOMPARE(FormatFromFileName(QStringLiteral("site.ags")), InputFormat::Ags);
        QCOMPARE(FormatFromFileName(QStringLiteral("bridge.tarvik")), InputFormat::Project);
        QCOMPARE(FormatFromFileName(QStringLiteral("site.txt")), InputFormat::Csv);
        QCOMPARE(FormatFromFileName(QStringLiteral("notes.dat")), std::nullopt);
        QCOMPARE(FormatFromFileName(QStringLiteral("csv")), std::nullopt);
    }

    void combinations_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("shape");
        QTest::addColumn<double>("size");
        QTest::addColumn<int>("factors");
        QTest::addColumn<bool>("av");
        QTest::addColumn<QString>("problem"); // empty: fine
        const int circle = int(SectionShape::Circle);
        const int direct = int(SectionShape::Direct);
        const int current = int(FactorSet::Current);
        const int old = int(FactorSet::Aoki1975);
        QTest::newRow("precast current D")
            << int(PileType::Precast) << circle << 0.4 << current << true << "";
        QTest::newRow("bored 1975")
            << int(PileType::Bored) << circle << 0.4 << old << true << "no pair for bored";
        QTest::newRow("omega 1975")
            << int(PileType::Omega) << circle << 0.4 << old << true << "no pair for omega";
        QTest::newRow("franki 1975") << int(PileType::Franki) << circle << 0.4 << old << true << "";
        QTest::newRow("bored 1975 dq only")
            << int(PileType::Bored) << circle << 0.4 << old << false << "";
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
        if (!av)
            settings.methods = depth::MethodSet{depth::Method::DecourtQuaresma};
        const depth::CapacityCheck check = depth::CheckPile(pile, settings);
        const QString found = depth::CapacityErrorText(check, pile, QLocale::c());
        if (problem.isEmpty())
            QVERIFY2(check.ok(), qPrintable(found));
        else
            QVERIFY2(!check.ok() && found.contains(problem), qPrintable(found));
    }

    void shortestNumbersReadBack()
    {
        for (const double x : {229.88080000000002, 0.1, 1.0 / 3.0, 2.0, 1e-7, 12345678.9, 0.0, -0.0,
                               436.1368, 1e21}) {
            const QByteArray text = ShortestNumber(x);
            if (!(x == 0 && std::signbit(x)))
                QCOMPARE(text, QString::number(x, 'g', QLocale::FloatingPointShortest).toLatin1());
            QVERIFY2(!text.contains(','), text.constData());
            bool ok = false;
            QCOMPARE(QLocale::c().toDouble(QString::fromLatin1(text), &ok), x);
            QVERIFY(ok);
        }
        // Many values of every size the results take, and beyond.
        QRandomGenerator random(20240611);
        for (int i = 0; i < 200000; ++i) {
            const double mantissa = random.generateDouble() * 10;
            const double x = (i % 2 ? -1 : 1) * mantissa * std::pow(10.0, i % 25 - 12);
            const double y = random.bounded(1000000) / 100.0;
            for (const double v : {x, y}) {
                if (ShortestNumber(v) !=
                    QString::number(v, 'g', QLocale::FloatingPointShortest).toLatin1())
                    QFAIL(qPrintable(QString::number(v, 'g', 17)));
            }
        }
        QCOMPARE(ShortestNumber(2.0), QByteArray("2"));
        QCOMPARE(ShortestNumber(-0.0), QByteArray("0"));
    }

    void csvFields_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("plain") << QStringLiteral("SP-01") << QByteArray("SP-01");
        QTest::newRow("comma") << QStringLiteral("SP 1, north") << QByteArray("\"SP 1, north\"");
        QTest::newRow("quotes") << QStringLiteral("the \"old\" one")
                                << QByteArray("\"the \"\"old\"\" one\"");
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
        QTest::newRow("tab first") << QStringLiteral("\t=1") << QByteArray("\xEF\xBF\xBD=1");
        QTest::newRow("= inside") << QStringLiteral("SP=1") << QByteArray("SP=1");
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
        depth::Borehole borehole{name, {{310, 7}}};
        std::vector<depth::ResultRow> rows;
        rows.push_back({depth::Method::AokiVelloso, 1, 24.5, 205.25, 229.75, 114.875, {}});
        depth::Pile pile;
        pile.section.size = 0.4;
        const BoreholeResults results{QStringLiteral("site\x1b[31m.csv"), &borehole, pile,
                                      depth::Settings{}, &rows};
        QByteArray out;
        ResultFormatter formatter{OutputFormat(format)};
        formatter.begin(out);
        formatter.add(results, out);
        formatter.end(out);
        QVERIFY2(RawControlCharacter(out).isEmpty(), out.constData());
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
        QTest::newRow("FS") << depth::CapacityError::SafetyFactorOutOfRange << 0 << 1e-320
                            << QStringLiteral("The safety factor FS 1e-320 is too small: the "
                                              "allowable loads leave the range of numbers.");
        QTest::newRow("section") << depth::CapacityError::ResultOutOfRange << 0 << 0.0
                                 << QStringLiteral("The pile is so large that the results leave "
                                                   "the range of numbers.");
    }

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

    void writesCsvAndJson()
    {
        depth::Borehole borehole{QStringLiteral("SP, 1"), {{310, 7}, {320, 8}}};
        std::vector<depth::ResultRow> rows;
        rows.push_back({depth::Method::AokiVelloso, 1, 24.5, 205.25, 229.75, 114.875, {}});
        rows.push_back({depth::Method::DecourtQuaresma, 2, 10, 20, 30, 15, 13.692307692307692});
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
        QCOMPARE(csv, QByteArray("borehole,method,pile,tip_depth_m,Rl_kN,Rp_kN,R_kN,Pa_kN,"
                                 "Pa_partial_kN\n"
                                 "\"SP, 1\",av,precast,1,24.5,205.25,229.75,114.875,\n"
                                 "\"SP, 1\",dq,precast,2,10,20,30,15,13.692307692307692\n"));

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
            QVERIFY(jsonRows[0].toObject().value(QLatin1String("Pa_partial_kN")).isNull());
            QCOMPARE(jsonRows[1].toObject().value(QLatin1String("Pa_partial_kN")).toDouble(),
                     13.692307692307692);
        }

        QByteArray text;
        ResultFormatter textFormat(OutputFormat::Text);
        textFormat.begin(text);
        textFormat.add(results, text);
        textFormat.end(text);
        QVERIFY2(text.contains("Borehole SP, 1 (site.csv, 2 m)"), text.constData());
        QVERIFY2(text.contains("     1      24.50     205.25     229.75     114.88\n"),
                 text.constData());
        QVERIFY2(text.contains("13.69\n"), text.constData());
    }
};

QTEST_GUILESS_MAIN(TestCliOptions)
#include "tst_clioptions.moc"
