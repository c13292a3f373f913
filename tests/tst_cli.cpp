// SPDX-License-Identifier: GPL-3.0-or-later
// tarvik-cli end to end: the built program run with QProcess on files in a
// temporary folder.
#include "engine/files/planinput.h"
#include "engine/files/projectfile.h"
#include "engine/files/readers.h"
#include "engine/layerflags.h"
#include "engine/soils.h"
#include "platform/version.h"
#include "platform/wholefile.h"

#include "faults.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace tarvik;
using namespace tarvik::testing;

namespace {

// Outcome of one run of the program. A default Run, with status -1 and both streams empty, is what
// runIn returns when the process does not start, runs past 60 s or ends by a signal, so a test
// that expects status 0, 1 or 2 fails on any of those.
struct Run {
    // Exit code of a normal exit. As the tests read it, 0 is a full run, 1 a run that wrote what
    // it could but left something out, and 2 bad usage that computes and writes nothing.
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// The published check borehole: N per metre from 1 m; 7 sandy clay; 8 silty
// clay; 8, 7, 9 silty sand; 16, 19, 25 silty clay.
const int kSoils[] = {310, 320, 120, 120, 120, 320, 320, 320};
// N per metre for the metres from 1 to 8 m, paired index by index with kSoils. Index i is the
// layer that the row with tip depth i + 1 m ends in.
const int kN[] = {7, 8, 8, 7, 9, 16, 19, 25};

// The sample log (kSoils, kN) as a borehole.
depth::Borehole SampleBorehole(const QString& name)
{
    // The layers go in depth order, each as {soil code, N}. No site is set; callers that place the
    // borehole set borehole.site themselves, as writePlanInputs does.
    depth::Borehole borehole;
    borehole.name = name;
    for (int i = 0; i < 8; ++i)
        borehole.layers.push_back({kSoils[i], double(kN[i])});
    return borehole;
}
// Expected point resistance Rp in kN at tip depths 1 to 8 m, by av for a precast pile of 0.4 m
// diameter, matched to within 1e-4. At 3 m, R = Rl + Rp = 107.7357 + 536.1651 = 643.9008 kN and Pa
// = R / 2 = 321.95 kN, the value targetDepths lists.
const double kRp[] = {205.2507, 147.4454, 536.1651, 469.1445,
                      603.1858, 294.8908, 350.1829, 460.7669};
// Expected side resistance Rl in kN at the same depths. It only grows here, from 24.6301 at 1 m to
// 436.1368 at 8 m; the second metre adds 54.1192 - 24.6301 = 29.4891 kN.
const double kRl[] = {24.6301, 54.1192, 107.7357, 154.6501, 214.9687, 273.9469, 343.9835, 436.1368};

// The sample log as CSV with a header and comma separators, every row in borehole SP-01.
QByteArray CheckCsv()
{
    // Depths out of order on purpose.
    QByteArray csv = "borehole,depth,n,soil\n";
    // The loop runs from i = 7 down to 0, so the first data row is "SP-01,8,25,320" and the last
    // "SP-01,1,7,310"; a reader that kept the file's order would give the layers reversed, and the
    // Rl and Rp checks against kRl and kRp would fail.
    for (int i = 7; i >= 0; --i)
        csv += "SP-01," + QByteArray::number(i + 1) + ',' + QByteArray::number(kN[i]) + ',' +
               QByteArray::number(kSoils[i]) + '\n';
    return csv;
}

// The same log as CheckCsv in AGS4 groups with CRLF line ends: LOCA names the hole, GEOL gives one
// stratum per metre with a description instead of a code, and ISPT gives the N.
// computesThePublishedCheck expects the same numbers from it as from the CSV, so the descriptions
// must read back as the codes of kSoils.
QByteArray CheckAgs()
{
    const char* desc[] = {"Firm brown sandy CLAY", "Soft grey silty CLAY",
                          "Medium dense silty SAND"};
    // Maps a code of kSoils to a description: 310 to the first, 320 to the second, and any other
    // code (here only 120) to the third.
    const auto descFor = [&](int code) {
        return code == 310 ? desc[0] : code == 320 ? desc[1] : desc[2];
    };
    QByteArray ags = "\"GROUP\",\"LOCA\"\r\n\"HEADING\",\"LOCA_ID\"\r\n\"UNIT\",\"\"\r\n"
                     "\"TYPE\",\"ID\"\r\n\"DATA\",\"SP-01\"\r\n\r\n"
                     "\"GROUP\",\"GEOL\"\r\n"
                     "\"HEADING\",\"LOCA_ID\",\"GEOL_TOP\",\"GEOL_BASE\",\"GEOL_DESC\"\r\n"
                     "\"UNIT\",\"\",\"m\",\"m\",\"\"\r\n\"TYPE\",\"ID\",\"2DP\",\"2DP\",\"X\"\r\n";
    // One GEOL row per metre: for i = 0 the top is "0.00", the base "1.00" and the description
    // that of code 310.
    for (int i = 0; i < 8; ++i)
        ags += "\"DATA\",\"SP-01\",\"" + QByteArray::number(i) + ".00\",\"" +
               QByteArray::number(i + 1) + ".00\",\"" + descFor(kSoils[i]) + "\"\r\n";
    ags += "\r\n\"GROUP\",\"ISPT\"\r\n\"HEADING\",\"LOCA_ID\",\"ISPT_TOP\",\"ISPT_NVAL\"\r\n"
           "\"UNIT\",\"\",\"m\",\"\"\r\n\"TYPE\",\"ID\",\"2DP\",\"0DP\"\r\n";
    // SPT rows sit mid-metre: for i = 2 the row gives ISPT_TOP "2.50" and N 8, inside the stratum
    // from 2.00 to 3.00 m.
    for (int i = 0; i < 8; ++i)
        ags += "\"DATA\",\"SP-01\",\"" + QByteArray::number(i) + ".50\",\"" +
               QByteArray::number(kN[i]) + "\"\r\n";
    return ags;
}

// The first raw control character in UTF-8 bytes (C0 but the line end, DEL,
// C1), as "at <offset>", or "" when there is none.
QByteArray RawControlCharacter(const QByteArray& bytes)
{
    // Scans byte by byte and stops at the first hit: for "ab\x1b" it returns "at 2". The line feed
    // is the only C0 byte let through, so a carriage return or a tab counts as raw.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // A C1 control in UTF-8 is the byte 0xC2 followed by one of 0x80 to 0x9F. The i + 1 < size
        // test keeps a lone 0xC2 at the end from being read past.
        const bool c1 = c == 0xC2 && i + 1 < bytes.size() &&
                        static_cast<unsigned char>(bytes[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(bytes[i + 1]) <= 0x9F;
        if ((c < 0x20 && c != '\n') || c == 0x7F || c1)
            return "at " + QByteArray::number(i);
    }
    // An empty result means no such character; callers check isEmpty().
    return QByteArray();
}

// A Brazilian log whose soils are descriptions.
const QByteArray kDescribedCsv = "furo;profundidade;nspt;solo\n"
                                 "SP-02;1;7;Argila siltosa, mole\n"
                                 "SP-02;2;9;Argila siltosa, mole\n"
                                 "SP-02;3;12;areia fina pouco argilosa\n";

// An AGS4 delivery with its project, a ground level and a made-ground
// stratum over clay.
QByteArray MadeGroundAgs()
{
    // Four groups: PROJ with a name and a client, LOCA with a ground level of 12.50 m, GEOL with
    // made ground over the first metre and clay from 1 to 4 m, and ISPT added below.
    // jsonShowsTheLayersAsRead expects the project object and the ground level 12.5 back from the
    // JSON.
    QByteArray ags = "\"GROUP\",\"PROJ\"\r\n\"HEADING\",\"PROJ_ID\",\"PROJ_NAME\",\"PROJ_CLNT\"\r\n"
                     "\"UNIT\",\"\",\"\",\"\"\r\n\"TYPE\",\"ID\",\"X\",\"X\"\r\n"
                     "\"DATA\",\"P1\",\"Ponte do Rio\",\"DNIT\"\r\n\r\n"
                     "\"GROUP\",\"LOCA\"\r\n\"HEADING\",\"LOCA_ID\",\"LOCA_GL\"\r\n"
                     "\"UNIT\",\"\",\"m\"\r\n\"TYPE\",\"ID\",\"2DP\"\r\n"
                     "\"DATA\",\"BH1\",\"12.50\"\r\n\r\n"
                     "\"GROUP\",\"GEOL\"\r\n"
                     "\"HEADING\",\"LOCA_ID\",\"GEOL_TOP\",\"GEOL_BASE\",\"GEOL_DESC\"\r\n"
                     "\"UNIT\",\"\",\"m\",\"m\",\"\"\r\n\"TYPE\",\"ID\",\"2DP\",\"2DP\",\"X\"\r\n"
                     "\"DATA\",\"BH1\",\"0.00\",\"1.00\",\"MADE GROUND\"\r\n"
                     "\"DATA\",\"BH1\",\"1.00\",\"4.00\",\"Firm brown sandy CLAY\"\r\n\r\n"
                     "\"GROUP\",\"ISPT\"\r\n\"HEADING\",\"LOCA_ID\",\"ISPT_TOP\",\"ISPT_NVAL\"\r\n"
                     "\"UNIT\",\"\",\"m\",\"\"\r\n\"TYPE\",\"ID\",\"2DP\",\"0DP\"\r\n";
    // Four SPT rows at 0.50, 1.50, 2.50 and 3.50 m with N 6, 7, 8 and 9, one in each metre of the
    // strata.
    for (int i = 0; i < 4; ++i)
        ags += "\"DATA\",\"BH1\",\"" + QByteArray::number(i) + ".50\",\"" +
               QByteArray::number(6 + i) + "\"\r\n";
    return ags;
}

// When the text does not parse or has no "boreholes" key, the chain of Qt conversions gives an
// empty array, so a size comparison fails instead of reading a value.
QJsonArray JsonBoreholes(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object().value("boreholes"_L1).toArray();
}

// What the JSON log must say of a layer, from the layer as the reader gives it.
QJsonObject ExpectedLayer(int depth, const depth::Layer& layer)
{
    // Builds the JSON log entry field by field so that a QCOMPARE of whole objects catches any
    // added, missing or renamed key. The soil code and its name are given only for a code that
    // IsSoilCode accepts, otherwise both are null; n is null when the NoTest flag is set.
    const bool soil = depth::IsSoilCode(layer.soilCode);
    const QJsonValue null(QJsonValue::Null);
    return QJsonObject{
        {"depth_m"_L1, depth},
        {"soil_code"_L1, soil ? QJsonValue(layer.soilCode) : null},
        {"soil_name"_L1, soil ? QJsonValue(depth::SoilName(layer.soilCode)) : null},
        {"soil_text"_L1, layer.soilText.isEmpty() ? null : QJsonValue(layer.soilText)},
        {"n"_L1, (layer.flags & depth::NoTest) ? null : QJsonValue(layer.n)},
        {"flags"_L1, QJsonArray::fromStringList(
                         depth::LayerFlagKeys(layer.flags).split(u',', Qt::SkipEmptyParts))},
        {"inert"_L1, layer.isInert()},
        {"line"_L1, layer.line > 0 ? QJsonValue(layer.line) : null}};
}

// Splits on '\n' and drops only the empty piece that a final line end leaves: "a\nb\n" gives two
// lines and "a\n\n" gives "a" and "". Empty text gives no lines, which hostileInput relies on when
// it expects zero lines on standard error.
QList<QByteArray> Lines(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

// The slots run in the order they are declared, against one temporary folder that initTestCase
// fills first. Later slots add or overwrite files there (two.csv, clay.csv, kept.csv, p1.csv), so
// each slot writes what it reads unless it uses initTestCase's files. Each case starts tarvik-cli
// through run or runIn and checks the exit status, standard output and standard error.
class TestCli : public QObject {
    Q_OBJECT

  private:
    // Made once for the whole test object and removed with it. Every bare file name in the
    // arguments resolves here, because runIn makes it the child's working folder.
    QTemporaryDir m_dir;

    // The absolute path of a file in the shared folder, for the test's own reads and writes; the
    // program itself gets bare names.
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    // Truncates the file and writes all of data. A failed QVERIFY or QCOMPARE here marks the test
    // as failed but returns only from this helper, so the calling slot goes on and fails at its
    // own next check.
    void write(const char* name, const QByteArray& data) const
    {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(data), data.size());
    }

    QByteArray read(const char* name) const
    {
        QFile f(path(name));
        // A file that cannot be opened reads as "<missing>", which no expected content equals, so
        // a missing output fails a comparison instead of matching an empty expectation.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // Runs tarvik-cli; fileSizeLimit > 0 runs it under that limit (ulimit -f),
    // and a stdoutFile takes its standard output. It speaks English, under
    // every locale the tests run in, unless the arguments choose a language.
    Run run(const QStringList& args, const QByteArray& input = QByteArray(),
            rlim_t fileSizeLimit = 0, const QString& stdoutFile = QString()) const
    {
        // Any argument that begins with "--lang" or "-lang" counts as a choice: "--lang",
        // "--lang=pt" and "-lang" alike. Otherwise "--lang=en" goes first, so the messages match
        // the English texts whatever LANG the tests run under; speaksTheChosenLanguage calls runIn
        // directly to avoid this.
        const bool chosen = std::any_of(args.begin(), args.end(), [](const QString& arg) {
            return arg.startsWith(u"--lang"_s) || arg.startsWith(u"-lang"_s);
        });
        // The empty locale leaves the child with the test process's own environment, including any
        // LC_ALL a slot has set.
        return runIn(chosen ? args : QStringList{u"--lang=en"_s} + args, {}, input, fileSizeLimit,
                     stdoutFile);
    }

    // Runs tarvik-cli with these arguments as they are, under a locale
    // (LANG and LC_ALL) when one is given.
    Run runIn(const QStringList& args, const QString& locale, const QByteArray& input = {},
              rlim_t fileSizeLimit = 0, const QString& stdoutFile = QString()) const
    {
        QProcess p;
        // Bare names such as check.csv or "-o results.csv" are read and written in m_dir.
        p.setWorkingDirectory(m_dir.path());
        // LANG and LC_ALL are set together and LC_MESSAGES and LANGUAGE removed, so no variable
        // inherited from the test's environment can outrank the chosen locale.
        if (!locale.isEmpty()) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(u"LANG"_s, locale);
            environment.insert(u"LC_ALL"_s, locale);
            environment.remove(u"LC_MESSAGES"_s);
            environment.remove(u"LANGUAGE"_s);
            p.setProcessEnvironment(environment);
        }
        // The modifier runs in the child before the program starts. It keeps the hard limit from
        // getrlimit and lowers only the soft one, for example to 200 bytes. A write past that
        // limit raises SIGXFSZ, and only a program that survives the signal sees EFBIG, which is
        // what the tests expect.
        if (fileSizeLimit > 0)
            p.setChildProcessModifier([fileSizeLimit] {
                rlimit limit{};
                ::getrlimit(RLIMIT_FSIZE, &limit);
                limit.rlim_cur = fileSizeLimit;
                ::setrlimit(RLIMIT_FSIZE, &limit);
            });
        // With standard output going to a file, the size limit applies to it as well
        // (standardOutputPastTheLimit), and out stays empty in the Run.
        if (!stdoutFile.isEmpty())
            p.setStandardOutputFile(stdoutFile);
        p.start(QStringLiteral(TARVIK_CLI_PATH), args);
        if (!p.waitForStarted())
            return {};
        // All input is written at once and the write channel is then closed, so the program
        // reaches end of file after it. With no input it reaches end of file at once, which is
        // what a "-" argument then reads.
        p.write(input);
        p.closeWriteChannel();
        // Waits up to 60 s. A timeout or a crash, including death by a signal, gives the default
        // Run with status -1, which no expected status matches.
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
            return {};
        return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
    }

    // Splits on single spaces and drops empty pieces: "" gives an empty list and a doubled space
    // adds nothing. No argument built this way can hold a space.
    static QStringList Args(const char* text)
    {
        return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }

    // The foundation plan of a project with one borehole placed at (0, 0)
    // and one at (100, 0) that has no layers: the columns, the candidates.
    // The project's methods are all three, its pile irrelevant.
    void writePlanInputs()
    {
        // SP-01 at the origin holds the sample log; SP-09, 100 m along x, holds no rows, so the
        // project's site includes a borehole that a run leaves out with a message (see planJson).
        // The project's pile size of 0.4 m is set although each candidate gives its own 0.3 m.
        depth::Project project;
        depth::Borehole near = SampleBorehole(u"SP-01"_s);
        near.site.x = 0;
        near.site.y = 0;
        project.boreholes.push_back(depth::RowsOfBorehole(near));
        depth::BoreholeRows empty{u"SP-09"_s, {}, {}};
        empty.site.x = 100;
        empty.site.y = 0;
        project.boreholes.push_back(empty);
        project.pile.section.size = 0.4;
        QString error;
        // SaveProject gives its reason through error, which QVERIFY2 prints on failure.
        QVERIFY2(depth::SaveProject(project, path("plan.tarvik"), &error), qPrintable(error));
        // One unpriced candidate, a precast circle of 0.3 m carrying at most 2000 kN per pile.
        // priced.csv adds a price per metre and a second, steel candidate, so a plan made from it
        // is priced and P2 gets one refusal per candidate.
        write("candidates.csv", "pile,shape,size_m,structural_load_kN\nprecast,circle,0.3,2000\n");
        write("priced.csv", "pile,shape,size_m,structural_load_kN,price_per_m\n"
                            "precast,circle,0.3,2000,85.5\nsteel,square,0.3,1500,140\n");
        // P1 within reach of one pile; P2 beyond any group (above the
        // structural load of nine piles).
        write("columns.csv", "column,x_m,y_m,N_kN,Hx_kN\nP1,1,2,150,6\nP2,3,4,50000,0\n");
    }

    // Puts the plan subcommand and the fixed settings first (columns.csv, a cap height of 0.8 m,
    // an edge distance of 0.25 m), then the case's own options, then plan.tarvik. writePlanInputs
    // must have run before.
    Run runPlan(const char* args) const
    {
        return run(Args("plan --lang=en --columns columns.csv --cap-height 0.8 "
                        "--edge-distance 0.25") +
                   Args(args) + QStringList{u"plan.tarvik"_s});
    }

  private slots:
    // Runs once, before the first test. check.txt gets CSV bytes and check.dat AGS bytes, so
    // computesThePublishedCheck covers reading by extension and reading by content.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        write("check.csv", CheckCsv());
        write("check.ags", CheckAgs());
        write("check.txt", CheckCsv());
        write("check.dat", CheckAgs());
        // Three boreholes of the sample log, the third ending at 6 m.
        QByteArray csv = "borehole,depth,n,soil\n";
        // S1 and S2 run from 1 to 8 m and S3 from 1 to 6 m, all with the sample's N and soils, so
        // site3.csv holds 8 + 8 + 6 = 22 data rows.
        for (const auto& [name, count] : {std::pair{"S1", 8}, {"S2", 8}, {"S3", 6}})
            for (int i = 0; i < count; ++i)
                csv += QByteArray(name) + ',' + QByteArray::number(i + 1) + ',' +
                       QByteArray::number(kN[i]) + ',' + QByteArray::number(kSoils[i]) + '\n';
        write("site3.csv", csv);
    }

    // Each row gives the same pile and log by another route: a file named by its extension,
    // standard input with a named or a detected format, or --input-format given with the file.
    // Every route must give the same 25 CSV lines.
    void computesThePublishedCheck_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        // The trailing space does no harm, since Args drops empty pieces.
        const char* pile = "--pile precast --diameter 0.4 --format csv ";
        QTest::newRow("csv file") << Args(pile) + QStringList{QStringLiteral("check.csv")}
                                  << QByteArray();
        QTest::newRow("ags file") << Args(pile) + QStringList{QStringLiteral("check.ags")}
                                  << QByteArray();
        QTest::newRow("csv on stdin") << Args(pile) + Args("--input-format csv -") << CheckCsv();
        QTest::newRow("ags on stdin, sniffed") << Args(pile) + Args("-") << CheckAgs();
        QTest::newRow("name without extension")
            << Args(pile) + Args("--input-format ags check.ags") << QByteArray();
        // The window reads these the same way (the file formats of the depth
        // library): .txt is CSV, another extension is told by the contents.
        QTest::newRow("txt is csv") << Args(pile) + Args("check.txt") << QByteArray();
        QTest::newRow("other extension, sniffed") << Args(pile) + Args("check.dat") << QByteArray();
    }
    void computesThePublishedCheck()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        // input is empty for the rows that name a file, so those runs read nothing from standard
        // input.
        const Run r = run(args, input);
        QVERIFY2(r.status == 0, r.err.constData());
        QVERIFY2(r.err.isEmpty(), r.err.constData());
        const QList<QByteArray> lines = Lines(r.out);
        // The header plus 8 rows per method, one for each tip depth from 1 to 8 m, in the order
        // av, dq, tx.
        QCOMPARE(lines.size(), 1 + 8 + 8 + 8); // Aoki-Velloso, Decourt-Quaresma, Teixeira
        QCOMPARE(lines[0], QByteArray("borehole,method,pile,tip_depth_m,Rl_kN,Rp_kN,R_kN,Pa_kN,"
                                      "Pa_partial_kN,Pa_bored_limit_kN,Pa_structural_kN,"
                                      "Pa_governing_kN,governing_criterion"));
        for (int i = 0; i < 8; ++i) {
            const QList<QByteArray> f = lines[1 + i].split(',');
            QCOMPARE(f.size(), 13);
            QCOMPARE(f[0], QByteArray("SP-01"));
            QCOMPARE(f[1], QByteArray("av"));
            QCOMPARE(f[2], QByteArray("precast"));
            QCOMPARE(f[3].toInt(), i + 1);
            QVERIFY2(qAbs(f[4].toDouble() - kRl[i]) < 1e-4, f[4].constData());
            QVERIFY2(qAbs(f[5].toDouble() - kRp[i]) < 1e-4, f[5].constData());
            // R and Pa are compared exactly, not within a tolerance, so the printed R must equal
            // the sum of the printed Rl and Rp as parsed back, and Pa exactly half of it.
            QCOMPARE(f[6].toDouble(), f[4].toDouble() + f[5].toDouble());
            QCOMPARE(f[7].toDouble(), f[6].toDouble() / 2);
            QCOMPARE(f[8], QByteArray());
            QCOMPARE(f[9], QByteArray());  // precast: no bored limit
            QCOMPARE(f[10], QByteArray()); // no structural load given
            QCOMPARE(f[11], f[7]);
            QCOMPARE(f[12], QByteArray("global"));
        }
        for (int i = 0; i < 8; ++i) {
            const QList<QByteArray> f = lines[9 + i].split(',');
            QCOMPARE(f[1], QByteArray("dq"));
            QCOMPARE(f[3].toInt(), i + 1);
            QVERIFY(!f[8].isEmpty());
        }
        for (int i = 0; i < 8; ++i) {
            const QList<QByteArray> f = lines[17 + i].split(',');
            QCOMPARE(f[1], QByteArray("tx"));
            QCOMPARE(f[3].toInt(), i + 1);
            QVERIFY(f[8].isEmpty()); // partial factors for bored piles only
        }
    }

    // --site: three boreholes of the sample log, the third ending at 6 m, so
    // that 6 m is reached by three (n = 3) and 8 m by two (n = 2). The logs
    // agree, so R mean = R min = the sample's R and Rk = R / xi1.
    void siteCharacteristicValues_data()
    {
        // xi1 depends on the number of boreholes that reach a depth: the rows expect 1.33 for
        // three, 1.35 for two and 1.42 for one. The second row keeps S1 and S3 only, so 6 m has n
        // = 2 and 8 m n = 1, and FS 1.8 must bring the warning.
        QTest::addColumn<QString>("extra");
        QTest::addColumn<double>("fs");
        QTest::addColumn<int>("nAt6");
        QTest::addColumn<int>("nAt8");
        QTest::addColumn<double>("xi1At6");
        QTest::addColumn<double>("xi1At8");
        QTest::addColumn<bool>("warns");
        QTest::newRow("all three") << QString() << 2.0 << 3 << 2 << 1.33 << 1.35 << false;
        QTest::newRow("two chosen, FS below 2")
            << u"--boreholes S1,S3 --fs 1.8"_s << 1.8 << 2 << 1 << 1.35 << 1.42 << true;
    }
    void siteCharacteristicValues()
    {
        QFETCH(QString, extra);
        QFETCH(double, fs);
        QFETCH(int, nAt6);
        QFETCH(int, nAt8);
        QFETCH(double, xi1At6);
        QFETCH(double, xi1At8);
        QFETCH(bool, warns);
        // Each borehole's options may follow the file name; extra is appended after it.
        const Run r = run(Args("--site --method av --pile precast --diameter 0.4 --format csv "
                               "site3.csv") +
                          extra.split(u' ', Qt::SkipEmptyParts));
        QVERIFY2(r.status == 0, r.err.constData());
        QCOMPARE(r.err.contains("warning: The factor of safety 1.8 is below 2.0"), warns);
        const QList<QByteArray> lines = Lines(r.out);
        QCOMPARE(lines.size(), 1 + 8);
        QCOMPARE(lines[0], QByteArray("method,tip_depth_m,n_boreholes,R_mean_kN,R_min_kN,xi1,xi2,"
                                      "Rk_kN,Pa_kN,Rd_kN,governing_criterion,governing_kN"));
        for (const auto& [depth, n, xi1] : {std::tuple{6, nAt6, xi1At6}, {8, nAt8, xi1At8}}) {
            const QList<QByteArray> f = lines[depth].split(',');
            QCOMPARE(f.size(), 12);
            QCOMPARE(f[0], QByteArray("av"));
            QCOMPARE(f[1].toInt(), depth);
            QCOMPARE(f[2].toInt(), n);
            const double R = kRl[depth - 1] + kRp[depth - 1];
            QVERIFY2(qAbs(f[3].toDouble() - R) < 1e-4, f[3].constData());
            // xi1 is compared exactly with the data value, so it must be printed as 1.33 and not
            // as a longer decimal.
            QCOMPARE(f[5].toDouble(), xi1);
            const double Rk = f[7].toDouble();
            QVERIFY2(qAbs(Rk - R / xi1) < 1e-4, f[7].constData());
            // Pa and Rd must equal, exactly as parsed, Rk divided by FS and by 1.4.
            QCOMPARE(f[8].toDouble(), Rk / fs);
            QCOMPARE(f[9].toDouble(), Rk / 1.4);
            QCOMPARE(f[10], QByteArray("global"));
        }

        // The same run as JSON must hold 8 rows and 8 governing entries, echo the FS, and carry no
        // target object, since no --target was given.
        const Run json = run(Args("--site --method av --pile precast --diameter 0.4 --format json "
                                  "site3.csv") +
                             extra.split(u' ', Qt::SkipEmptyParts));
        const QJsonObject root = QJsonDocument::fromJson(json.out).object();
        QCOMPARE(root.value("rows"_L1).toArray().size(), 8);
        QCOMPARE(root.value("governing"_L1).toArray().size(), 8);
        QCOMPARE(root.value("fs"_L1).toDouble(), fs);
        QVERIFY(!root.contains("target"_L1));
    }

    // With a target, the site's first and recommended depth. The site's Pa =
    // R / xi1 / 2 reaches 240 kN at 3 m (242.1), falls below at 4 m (234.5)
    // and 6 m (213.9) and holds from 7 m on (257.1, 332.2).
    void siteTargetDepths_data()
    {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<int>("hold");
        QTest::addColumn<QJsonValue>("first");
        QTest::addColumn<QJsonValue>("recommended");
        QTest::addColumn<QByteArray>("text");
        const QJsonValue none(QJsonValue::Null);
        // With all three boreholes to 6 m (xi1 1.33) and two below (xi1 1.35): Pa is 242.1 at 3 m,
        // 234.5 at 4 m, 213.9 at 6 m, then 694.1664 / 1.35 / 2 = 257.1 at 7 m and 332.2 at 8 m.
        // With a hold depth of 2 m, 3 m fails because of 4 m, so 7 m is recommended.
        QTest::newRow("default hold depth")
            << u"--target 240"_s << 2 << QJsonValue(3) << QJsonValue(7)
            << QByteArray("Site: first 3 m, recommended 7 m (falls below at 4 m, at 6 m)\n"
                          "The site's governing load first reaches the target at 3 m but falls "
                          "below it again deeper; from 7 m it stays at or above it for the 2 m "
                          "below\n");
        // With a hold depth of 0, no metre below has to stay above the target, so the recommended
        // depth equals the first.
        QTest::newRow("no hold depth")
            << u"--target 240 --hold-depth 0"_s << 0 << QJsonValue(3) << QJsonValue(3)
            << QByteArray("Site: first 3 m, recommended 3 m (falls below at 4 m, at 6 m)\n");
        // The largest Pa, 332.2 kN at 8 m, stays under 400 kN, so both depths are null in JSON and
        // the text says not reached.
        QTest::newRow("never reached")
            << u"--target 400"_s << 2 << none << none << QByteArray("Site: not reached\n");
    }
    void siteTargetDepths()
    {
        QFETCH(QString, extra);
        QFETCH(int, hold);
        QFETCH(QJsonValue, first);
        QFETCH(QJsonValue, recommended);
        QFETCH(QByteArray, text);
        // extra is split without SkipEmptyParts; every row uses single spaces, and piece [1] is
        // the load after "--target", 240 or 400.
        const QStringList args =
            Args("--site --method av --pile precast --diameter 0.4 site3.csv") + extra.split(u' ');
        const Run json = run(args + QStringList{u"--format"_s, u"json"_s});
        QVERIFY2(json.status == 0, json.err.constData());
        const QJsonObject target =
            QJsonDocument::fromJson(json.out).object().value("target"_L1).toObject();
        QCOMPARE(target.value("load_kN"_L1).toDouble(), extra.split(u' ')[1].toDouble());
        QCOMPARE(target.value("hold_depth_m"_L1).toInt(), hold);
        QCOMPARE(target.value("first_depth_m"_L1), first);
        QCOMPARE(target.value("recommended_depth_m"_L1), recommended);

        // The same arguments as text; the target's summary must be the last lines of the output.
        const Run r = run(args);
        QVERIFY2(r.status == 0, r.err.constData());
        QVERIFY2(r.out.endsWith(text), r.out.constData());
    }

    // Each row is refused as bad usage, with words of the message.
    void siteUsageErrors_data()
    {
        QTest::addColumn<QString>("args");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("unknown borehole")
            << u"--site --boreholes S1,S9 --pile precast --diameter 0.4 site3.csv"_s
            << QByteArray("--boreholes names S9, which no input holds");
        QTest::newRow("boreholes without site")
            << u"--boreholes S1 --pile precast --diameter 0.4 site3.csv"_s
            << QByteArray("give --site too");
        QTest::newRow("site with show-log")
            << u"--site --show-log site3.csv"_s << QByteArray("--site writes text");
        QTest::newRow("site target in csv")
            << u"--site --target 240 --format csv --pile precast --diameter 0.4 site3.csv"_s
            << QByteArray("--target gives the depths in the text and json output");
    }
    void siteUsageErrors()
    {
        QFETCH(QString, args);
        QFETCH(QByteArray, message);
        // The rows use single spaces only, so a plain split gives the arguments.
        const Run r = run(args.split(u' '));
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains(message), r.err.constData());
        // Bad usage writes nothing to standard output.
        QVERIFY(r.out.isEmpty());
    }

    // A project saved with work in progress: a borehole without layers is
    // left out with its reason, one with a cell that does not read gives the
    // results of the layers above it (as the window and the report show
    // them), and the run says so.
    void projectWorkInProgress()
    {
        depth::Project project;
        depth::Borehole borehole = SampleBorehole(QStringLiteral("P-1"));
        project.boreholes.push_back(depth::RowsOfBorehole(borehole));
        depth::BoreholeRows draft = depth::RowsOfBorehole(borehole);
        draft.name = QStringLiteral("P-2");
        // Layer 3's N cell holds "3x", which does not read as a number. P-2 then gives its rows
        // for tips at 1 and 2 m only, and the run says where its results stop.
        draft.rows[2] = depth::LayerCell{kSoils[2], {}, std::nullopt, QStringLiteral("3x")};
        project.boreholes.push_back(draft);
        // P-3 has no rows at all and is left out with its reason.
        project.boreholes.push_back(depth::BoreholeRows{QStringLiteral("P-3"), {}, {}});
        project.pile.section.size = 0.4;
        // With av alone, a borehole gives at most 8 rows, which makes the 1 + 8 + 2 line count
        // exact.
        project.settings.methods = depth::MethodSet{depth::Method::AokiVelloso};
        QString error;
        QVERIFY2(depth::SaveProject(project, path("draft.tarvik"), &error), qPrintable(error));

        const Run result = run(Args("--format csv draft.tarvik"));
        // Status 1: results were written, but something was left out.
        QCOMPARE(result.status, 1);
        const QList<QByteArray> lines = Lines(result.out);
        QCOMPARE(lines.size(), 1 + 8 + 2); // P-1, and P-2 down to 2 m
        QVERIFY(lines[1].startsWith("P-1,"));
        QVERIFY(lines[9].startsWith("P-2,") && lines[10].startsWith("P-2,"));
        QVERIFY2(result.err.contains("draft.tarvik: borehole P-2: the results stop above layer "
                                     "3: N \"3x\" is not a number of 0 or more"),
                 result.err.constData());
        QVERIFY2(result.err.contains("draft.tarvik: borehole P-3 is left out: it has no layers"),
                 result.err.constData());
    }

    void projectFileSettingsGiveWayToOptions()
    {
        depth::Project project;
        depth::Borehole borehole = SampleBorehole(QStringLiteral("P-1"));
        project.boreholes.push_back(depth::RowsOfBorehole(borehole));
        project.pile.type = depth::PileType::Precast;
        project.pile.section.size = 0.4;
        project.settings.methods = depth::MethodSet{depth::Method::AokiVelloso};
        QString error;
        QVERIFY2(depth::SaveProject(project, path("bridge.tarvik"), &error), qPrintable(error));

        // The project's own settings, a precast pile and av alone, give the header and 8 rows.
        const Run own = run(Args("--format csv bridge.tarvik"));
        QVERIFY2(own.status == 0, own.err.constData());
        QCOMPARE(Lines(own.out).size(), 1 + 8); // the project's methods: av only
        QCOMPARE(Lines(own.out)[1].split(',')[2], QByteArray("precast"));

        // Each option replaces its own setting: --method all gives 24 rows, --pile steel changes
        // column 2, and --fs 4 makes Pa = R / 4 on every row.
        const Run overridden = run(Args("--format csv --fs 4 --method all --pile steel "
                                        "bridge.tarvik"));
        QVERIFY2(overridden.status == 0, overridden.err.constData());
        const QList<QByteArray> lines = Lines(overridden.out);
        QCOMPARE(lines.size(), 1 + 24); // three methods
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QList<QByteArray> f = lines[i].split(',');
            QCOMPARE(f[2], QByteArray("steel"));
            QCOMPARE(f[7].toDouble(), f[6].toDouble() / 4);
        }

        // The project's precast pile with the 1975 factors asked for works;
        // a type that set lacks, with the project's Aoki-Velloso alone, is
        // bad usage.
        QCOMPARE(run(Args("--factors 1975 bridge.tarvik")).status, 0);
        // A bored pile with that factor set and the project's av alone leaves no method that
        // computes, which is bad usage with status 2 and no output.
        const Run bad = run(Args("--factors 1975 --pile bored bridge.tarvik"));
        QCOMPARE(bad.status, 2);
        QVERIFY2(bad.err.contains("bridge.tarvik: None of the methods chosen computes for this "
                                  "pile: Aoki-Velloso: the 1975 factors have no pair for bored "
                                  "piles"),
                 bad.err.constData());
        QVERIFY(bad.out.isEmpty());
    }

    // The criteria of the governing allowable load in the CSV's last
    // columns: a bored pile's 1.25 Rl until the base cleaning is declared,
    // the structural load, the governing value and its criterion's key; a
    // project file's criteria apply, and the options override them.
    void governingColumns_data()
    {
        // rows counts the data rows: 24 when all three methods compute, 16 for the CFA project,
        // where tx gives none.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("boredLimit");
        QTest::addColumn<double>("structural"); // 0: none
        QTest::addColumn<int>("rows");          // 8 by each method with rows for the type
        // A bored pile without base cleaning fills the bored limit column with 1.25 Rl.
        QTest::newRow("bored") << Args("--pile bored --diameter 0.6 --format csv check.csv") << true
                               << 0.0 << 24;
        // --base-cleaning empties the bored limit column; --structural-load 350 fills the
        // structural column.
        QTest::newRow("bored, base cleaning, structural load")
            << Args("--pile bored --diameter 0.6 --base-cleaning --structural-load 350 "
                    "--format csv check.csv")
            << false << 350.0 << 24;
        // CFA: Teixeira has no coefficients for it.
        QTest::newRow("the project's criteria")
            << Args("--format csv criteria.tarvik") << true << 500.0 << 16;
        QTest::newRow("the project's, base cleaning given")
            << Args("--base-cleaning --structural-load 2000 --format csv criteria.tarvik") << false
            << 2000.0 << 16;
    }
    void governingColumns()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, boredLimit);
        QFETCH(double, structural);
        QFETCH(int, rows);
        // The project is saved on every row. The first two rows do not read it, and the last two
        // read its CFA pile of 0.5 m and its structural load of 500 kN.
        depth::Project project;
        project.boreholes.push_back(depth::RowsOfBorehole(SampleBorehole(u"P-1"_s)));
        project.pile.type = depth::PileType::Cfa;
        project.pile.section.size = 0.5;
        project.pile.structuralLoad = 500;
        QString error;
        QVERIFY2(depth::SaveProject(project, path("criteria.tarvik"), &error), qPrintable(error));

        const Run r = run(args);
        QVERIFY2(r.status == 0, r.err.constData());
        const QList<QByteArray> lines = Lines(r.out);
        QCOMPARE(lines.size(), 1 + rows);
        QVERIFY(lines[0].endsWith(
            ",Pa_bored_limit_kN,Pa_structural_kN,Pa_governing_kN,governing_criterion"));
        QSet<QByteArray> criteria;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QList<QByteArray> f = lines[i].split(',');
            QCOMPARE(f.size(), 13);
            const double rl = f[4].toDouble();
            // The bored limit column is empty exactly when boredLimit is false; otherwise it is
            // 1.25 Rl, for example 125 kN for an Rl of 100 kN.
            QCOMPARE(f[9].isEmpty(), !boredLimit);
            if (boredLimit)
                QCOMPARE(f[9].toDouble(), 1.25 * rl);
            QCOMPARE(f[10].isEmpty(), structural == 0);
            // The governing value is the smallest of the row's, and its key
            // names the column it comes from.
            const std::pair<int, QByteArray> columns[] = {
                {7, "global"}, {8, "partial"}, {9, "bored_limit"}, {10, "structural"}};
            // Recomputes the governing value: start from the global Pa and take any filled column
            // that is strictly smaller. A tie keeps the earlier key, so Pa 200, partial 180 and
            // structural 180 give 180 as "partial".
            double least = f[7].toDouble();
            QByteArray key = "global";
            for (const auto& [column, name] : columns) {
                if (!f[column].isEmpty() && f[column].toDouble() < least) {
                    least = f[column].toDouble();
                    key = name;
                }
            }
            QCOMPARE(f[11].toDouble(), least);
            QCOMPARE(f[12], key);
            // With a structural load given, no governing value may exceed it, for example 350 kN.
            if (structural > 0)
                QVERIFY(f[11].toDouble() <= structural);
            criteria.insert(key);
        }
        // When the bored limit is given it must govern at least one row, and when it is not given
        // it must govern none; the keys found go in the failure message.
        QVERIFY2(boredLimit == criteria.contains("bored_limit"),
                 QList<QByteArray>(criteria.begin(), criteria.end()).join(' ').constData());
    }

    // With a target, the text and JSON give each method's first and
    // recommended depth.
    void targetDepths()
    {
        // AV Pa: 114.94, 100.78, 321.95, 311.90, 409.08, 284.42, ... kN:
        // 300 kN is first reached at 3 m; 6 m falls below.
        const Run json = run(Args("--pile precast --diameter 0.4 --method av --target 300 "
                                  "--hold-depth 3 --format json check.csv"));
        // By av, Pa is 114.94 kN at 1 m and 100.78 at 2 m, then 321.95 at 3 m, 311.90 at 4 m,
        // 409.08 at 5 m and 284.42 at 6 m.
        QVERIFY2(json.status == 0, json.err.constData());
        const QJsonObject borehole = QJsonDocument::fromJson(json.out)
                                         .object()
                                         .value("boreholes"_L1)
                                         .toArray()
                                         .first()
                                         .toObject();
        const QJsonObject target = borehole.value("target"_L1).toObject();
        QCOMPARE(target.value("load_kN"_L1).toDouble(), 300.0);
        QCOMPARE(target.value("hold_depth_m"_L1).toInt(), 3);
        // Only av was chosen, so the methods array holds one entry.
        const QJsonObject av = target.value("methods"_L1).toArray().first().toObject();
        QCOMPARE(av.value("method"_L1).toString(), u"av"_s);
        QCOMPARE(av.value("first_depth_m"_L1).toInt(), 3);
        // 3 m must hold down to 6 m, which falls below: 7 m is recommended.
        QCOMPARE(av.value("recommended_depth_m"_L1).toInt(), 7);
        // The metres that fall below the target come as [from, to] pairs, here one pair [6, 6] for
        // 6 m alone.
        QCOMPARE(av.value("falls_below_m"_L1).toArray(), QJsonArray({QJsonArray({6, 6})}));
        // The first row is the tip at 1 m. With no structural load, Pa governs as "global" and the
        // structural column is null.
        const QJsonObject row = borehole.value("rows"_L1).toArray().first().toObject();
        QCOMPARE(row.value("governing_criterion"_L1).toString(), u"global"_s);
        QCOMPARE(row.value("Pa_governing_kN"_L1).toDouble(), row.value("Pa_kN"_L1).toDouble());
        QVERIFY(row.value("Pa_structural_kN"_L1).isNull());

        const Run text = run(Args("--pile precast --diameter 0.4 --method av --target 300 "
                                  "--hold-depth 3 check.csv"));
        QVERIFY2(text.status == 0, text.err.constData());
        QVERIFY2(text.out.contains("Target 300 kN: first 3 m, recommended 7 m (falls below at "
                                   "6 m)\n"),
                 text.out.constData());
        // Without --structural-load, the text says the structural load is not checked.
        QVERIFY2(text.out.contains("Structural working load: not known, not checked"),
                 text.out.constData());
        // Without a target, none of it.
        QVERIFY(!run(Args("--pile precast --diameter 0.4 --format json check.csv"))
                     .out.contains("\"target\""));
    }

    // --format json names what a method did not compute and why: a pile
    // type its source has no coefficients for (no row at any depth), or a
    // tip in a soil its table does not name.
    void jsonGivesTheGaps_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QJsonArray>("gaps");
        QTest::addColumn<bool>("rows");
        // A gap for a pile type the method has no coefficients for; such a gap carries no depth
        // and no soil.
        const auto type = [](const char* method) {
            return QJsonObject{{"method"_L1, QLatin1StringView(method)},
                               {"reason"_L1, "type_not_covered"_L1}};
        };
        // A precast pile computes by all three methods, so the gaps array is empty.
        QTest::newRow("none") << Args("--pile precast --diameter 0.4 check.csv") << QJsonArray()
                              << true;
        // Bored with bentonite: no F1/F2 in Cintra and Aoki (2010), no
        // Teixeira family; Décourt-Quaresma computes.
        QTest::newRow("bored-bentonite")
            << Args("--pile bored-bentonite --diameter 0.4 check.csv")
            << QJsonArray{type("av"), type("tx")} << true;
        // The 1975 factors lack the bored pile: Aoki-Velloso gives no row,
        // the others do.
        QTest::newRow("bored, 1975 factors")
            << Args("--pile bored --diameter 0.5 --factors 1975 check.csv")
            << QJsonArray{QJsonObject{{"method"_L1, "av"_L1},
                                      {"reason"_L1, "factor_set_lacks_type"_L1}}}
            << true;
        // Teixeira's point coefficients name no clay (300): the tip at 2 m.
        QTest::newRow("soil") << Args("--pile precast --diameter 0.4 --method tx clay.csv")
                              << QJsonArray{QJsonObject{{"method"_L1, "tx"_L1},
                                                        {"reason"_L1, "soil_not_covered"_L1},
                                                        {"tip_depth_m"_L1, 2},
                                                        {"soil"_L1, 300}}}
                              << true;
    }

    void jsonGivesTheGaps()
    {
        QFETCH(QStringList, args);
        QFETCH(QJsonArray, gaps);
        QFETCH(bool, rows);
        // Code 100 at every metre except 2 m, which is code 300. Only the tip at 2 m fails by tx,
        // so the other rows remain. soilMapOfAProject later overwrites this file.
        write("clay.csv", "borehole,depth,n,soil\nC1,1,10,100\nC1,2,8,300\nC1,3,12,100\n"
                          "C1,4,15,100\nC1,5,18,100\n");
        // "--format json" goes after the row's own arguments.
        const Run r = run(args + Args("--format json"));
        QVERIFY2(r.status == 0, r.err.constData());
        const QJsonObject borehole = JsonBoreholes(r.out).first().toObject();
        QCOMPARE(borehole.value("gaps"_L1).toArray(), gaps);
        QCOMPARE(borehole.value("rows"_L1).toArray().isEmpty(), !rows);
    }

    void refusedFilesAreNamedAndTheOthersComputed()
    {
        write("bad.csv", "borehole;depth;n;soil\nB;1;5;areia\nB;2;5/45;areia\n");
        const Run r = run(Args("--pile steel --side 0.3 --format csv bad.csv check.csv "
                               "missing.csv"));
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains("bad.csv:3:"), r.err.constData());
        QVERIFY2(r.err.contains("missing.csv"), r.err.constData());
        // Exactly two lines on standard error, one for each refused file.
        QCOMPARE(Lines(r.err).size(), 2);
        // check.csv still gives its 24 rows, and its av row at 8 m is present.
        QCOMPARE(Lines(r.out).size(), 1 + 24);
        QVERIFY(r.out.contains("\nSP-01,av,steel,8,"));
    }

    void aFileTheEngineRefusesGivesNoRows()
    {
        // A diameter so large that the loads leave the number range: each
        // borehole is left out with the reason, none written in part.
        write("two.csv", "borehole;depth;n;soil\nA;1;5;argila\nB;1;0;areia\n");
        // "1" followed by 200 zeros, a diameter of 1e200 m.
        const QString huge = QLatin1Char('1') + QString(200, QLatin1Char('0'));
        const Run r =
            run({QStringLiteral("--pile"), QStringLiteral("steel"), QStringLiteral("--diameter"),
                 huge, QStringLiteral("--format"), QStringLiteral("csv"), QStringLiteral("two.csv"),
                 QStringLiteral("check.csv")});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains("two.csv: borehole A is left out: The pile is so large"),
                 r.err.constData());
        QVERIFY(!r.out.contains("\nA,"));
        QVERIFY(!r.out.contains("\nB,"));
    }

    // Hostile or odd input on standard input: refused at once with the limit
    // named, or read with a warning; no raw control character reaches the
    // terminal, and no cell that a spreadsheet would run as a formula.
    void hostileInput_data()
    {
        // message is a line expected on standard error, or empty when standard error must be
        // empty; row is a piece of the expected standard output.
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("row"); // a part of the output
        // One name holds ESC and BEL bytes, another begins with "=". The warning shows the first
        // name with its control bytes replaced and names the first one, U+001B. The second name is
        // quoted in the CSV and given a leading apostrophe, so a spreadsheet reads it as text.
        QTest::newRow("control characters and a formula in names")
            << QByteArray("borehole,depth,n,soil\n\"SP\x1b]0;owned\x07\",1,7,310\n"
                          "\"=1+1\",1,7,310\n")
            << 0
            << QByteArray("<stdin>:2: warning: borehole \"SP\xEF\xBF\xBD]0;owned\xEF\xBF\xBD\" "
                          "held control characters (the first U+001B)")
            << QByteArray("\n\"'=1+1\",av,steel,1,");
        // Bare CR line ends must split lines. A name that begins with "-" also gets the
        // apostrophe.
        QTest::newRow("CR line ends") << QByteArray("borehole,depth,n,soil\r-A,1,7,310\r") << 0
                                      << QByteArray() << QByteArray("\n\"'-A\",dq,steel,1,");
        QTest::newRow("a stream of zero bytes")
            << QByteArray(4 * 1024 * 1024, '\0') << 1
            << QByteArray("<stdin>:1: the line holds a NUL byte") << QByteArray();
        QTest::newRow("a line of commas")
            << QByteArray(4 * 1024 * 1024, ',') << 1
            << QByteArray("<stdin>:1: the line is longer than 65536 bytes") << QByteArray();
    }
    void hostileInput()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, status);
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, row);
        // "-" reads standard input; --input-format csv is needed because there is no extension to
        // go by.
        const Run r = run(Args("--pile steel --side 0.3 --format csv --input-format csv -"), input);
        QCOMPARE(r.status, status);
        // An empty message means standard error must be empty; contains("") always holds, so the
        // next check then passes.
        if (message.isEmpty())
            QVERIFY2(r.err.isEmpty(), r.err.constData());
        QVERIFY2(r.err.contains(message), r.err.constData());
        // Exactly one line on standard error when a message is expected, none otherwise.
        QCOMPARE(Lines(r.err).size(), message.isEmpty() ? 0 : 1);
        QVERIFY2(r.out.contains(row), r.out.constData());
        // Neither stream may carry a raw control byte; the line feed is allowed.
        QVERIFY2(RawControlCharacter(r.err + r.out).isEmpty(), r.err.constData());
    }

    // A value whose results leave the number range is named, and so is the
    // file, without the control characters of its name.
    void aValueOutOfRangeIsNamed()
    {
        depth::Project project;
        depth::Borehole borehole = SampleBorehole(QStringLiteral("P-1"));
        // Layer 7's N becomes 1e308, close to the largest double, so the resistances computed from
        // it leave the range.
        borehole.layers[6].n = 1e308;
        project.boreholes.push_back(depth::RowsOfBorehole(borehole));
        project.pile.section.size = 0.4;
        QString error;
        // The file name holds an ESC byte before "[31m". The message must name the file with that
        // byte replaced, not written raw.
        QVERIFY2(depth::SaveProject(project, path("huge\x1b[31m.tarvik"), &error),
                 qPrintable(error));
        const Run r = run({QStringLiteral("huge\x1b[31m.tarvik")});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains("huge\xEF\xBF\xBD[31m.tarvik: borehole P-1 is left out: Layer 7: N "
                                "1e+308 is too large: the results leave the range of numbers\n"),
                 r.err.constData());
        QVERIFY2(RawControlCharacter(r.err).isEmpty(), r.err.constData());

        // "0." then 319 zeros then "1" is FS = 1e-320, below the smallest normal double; an R of a
        // few hundred kN divided by it exceeds the double range of about 1.8e308.
        const Run fs =
            run({QStringLiteral("--pile"), QStringLiteral("steel"), QStringLiteral("--side"),
                 QStringLiteral("0.3"), QStringLiteral("--fs"),
                 QStringLiteral("0.") + QString(319, u'0') + u'1', QStringLiteral("check.csv")});
        QCOMPARE(fs.status, 1);
        QVERIFY2(fs.err.contains("check.csv: borehole SP-01 is left out: The safety factor FS "
                                 "1e-320 is too small: the allowable loads leave the range of "
                                 "numbers\n"),
                 fs.err.constData());
    }

    void badUsageComputesNothing_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("message");
        // A comma as the decimal separator is refused, and the message shows the number written
        // with a point, (0.4).
        QTest::newRow("comma") << Args("--pile precast --diameter 0,4 check.csv")
                               << QByteArray("(0.4)");
        // A CSV borehole file holds no pile, so --pile is required.
        QTest::newRow("no pile for csv") << Args("--diameter 0.4 check.csv")
                                         << QByteArray("check.csv: borehole files hold no pile");
        // A CFA pile needs a section; the message names --diameter.
        QTest::newRow("no section") << Args("--pile cfa check.ags") << QByteArray("--diameter");
        QTest::newRow("1975 bored, AV alone")
            << Args("--pile bored --diameter 0.5 --factors 1975 --method av check.csv")
            << QByteArray("no pair for bored");
        QTest::newRow("precast U Ap, AV alone")
            << Args("--pile precast --perimeter 1.2 --area 0.09 --method av check.csv")
            << QByteArray("need a diameter or side");
        // No method chosen has coefficients for this pile type.
        QTest::newRow("strauss, no method covers it")
            << Args("--pile strauss --diameter 0.4 check.csv")
            << QByteArray("None of the methods chosen computes for this pile");
        QTest::newRow("unknown input format")
            << Args("--pile steel --side 0.3 --input-format xls check.csv")
            << QByteArray("--input-format: \"xls\" is none of csv, ags, tarvik");
        // --sf is no option; the message names it.
        QTest::newRow("unknown option")
            << Args("--pile steel --side 0.3 --sf 2 check.csv") << QByteArray("sf");
    }
    void badUsageComputesNothing()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, message);
        // kept.csv is rewritten before every row. After each refusal it must still hold exactly
        // these bytes, so bad usage neither truncates nor replaces the file named by -o.
        write("kept.csv", "earlier results\n");
        const Run r = run(args + Args("-o kept.csv --format csv"));
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains(message), r.err.constData());
        // Every bad-usage message points to --help.
        QVERIFY2(r.err.contains("--help"), r.err.constData());
        QVERIFY(r.out.isEmpty());
        QCOMPARE(read("kept.csv"), QByteArray("earlier results\n"));
    }

    void outputIsWrittenWhole()
    {
        // After a full run, the file named by -o must equal the output written to standard output,
        // byte for byte, and standard output stays empty.
        write("results.csv", "earlier results\n");
        const Run r = run(Args("--pile precast --diameter 0.4 --format csv -o results.csv "
                               "check.csv"));
        QVERIFY2(r.status == 0, r.err.constData());
        QVERIFY(r.out.isEmpty());
        const Run direct = run(Args("--pile precast --diameter 0.4 --format csv check.csv"));
        QCOMPARE(read("results.csv"), direct.out);

        // A file refused: the others' results are still written.
        const Run partial = run(Args("--pile precast --diameter 0.4 --format csv -o results.csv "
                                     "missing.csv check.csv"));
        QCOMPARE(partial.status, 1);
        QCOMPARE(read("results.csv"), direct.out);

        // Never over an input file.
        const Run over = run(Args("--pile precast --diameter 0.4 -o ./check.csv check.csv"));
        QCOMPARE(over.status, 2);
        QVERIFY2(over.err.contains("would replace"), over.err.constData());
        QCOMPARE(read("check.csv"), CheckCsv());

        // An output that cannot be written.
        const Run nowhere = run(Args("--pile precast --diameter 0.4 -o no/such/dir/r.csv "
                                     "check.csv"));
        QCOMPARE(nowhere.status, 1);
        QVERIFY2(nowhere.err.contains("no/such/dir/r.csv"), nowhere.err.constData());

        // No temporary file left behind.
        const QStringList left = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
        for (const QString& name : left)
            QVERIFY2(!name.contains(QLatin1String("results.csv.")), qPrintable(name));
    }

    // A write that fails, past the file-size limit or on a full disk, ends
    // with the system's reason and exit 1, and leaves the file that was there
    // byte for byte as it was; nothing kills the program.
    void failedOutputKeepsOldFile_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("fullDisk");
        // Each of csv, text, json and pdf fails once by the file-size limit and once on a full
        // disk: 8 rows.
        for (const char* format : {"csv", "text", "json", "pdf"}) {
            QTest::addRow("%s, file-size limit", format) << QString::fromLatin1(format) << false;
            QTest::addRow("%s, full disk", format) << QString::fromLatin1(format) << true;
        }
    }
    void failedOutputKeepsOldFile()
    {
        QFETCH(QString, format);
        QFETCH(bool, fullDisk);
#ifndef TARVIK_CLI_HAS_PDF
        // Without TARVIK_CLI_HAS_PDF the program has no PDF output, so the pdf rows are skipped.
        if (format == u"pdf")
            QSKIP("built without the desktop program: no PDF output");
#endif
        // Made on every row; the full-disk rows skip when it cannot be mounted, and the others do
        // not use it.
        TinyTmpfs disk(64);
        if (fullDisk && !disk.isMounted())
            QSKIP("mounting a tmpfs is not allowed here");
        // The full-disk rows write on the small filesystem; the others write in m_dir under a name
        // per format, so no two rows share a file.
        const QString out = fullDisk ? disk.filePath(QStringLiteral("out"))
                                     : m_dir.filePath(QStringLiteral("out-") + format);
        // "OLD" is what must survive the failed write, byte for byte.
        QVERIFY(writeBytes(out, "OLD"));
        if (fullDisk)
            QVERIFY(disk.fill());
        const QStringList args =
            Args("--pile precast --diameter 0.4 check.csv") +
            QStringList{QStringLiteral("--format"), format, QStringLiteral("-o"), out};
        // The 200-byte limit applies only to the file-size rows; the full-disk rows run without
        // one.
        const Run r = run(args, QByteArray(), fullDisk ? 0 : 200);
        QCOMPARE(r.status, 1);
        // The system words its reasons in the user's language.
        const QByteArray reason = SystemErrorText(fullDisk ? ENOSPC : EFBIG).toUtf8();
        QVERIFY2(r.err.contains(reason) && r.err.contains(QFile::encodeName(out)),
                 r.err.constData());
        QCOMPARE(contentsOf(out), QByteArray("OLD"));
        const QStringList left = entriesOf(QFileInfo(out).path()).filter(QStringLiteral("out"));
        // On the full disk, only "out" itself may remain among names containing "out", so no
        // temporary file is left; the file-size rows do not check this.
        QVERIFY2(left.size() == 1 || !fullDisk, qPrintable(left.join(u' ')));
    }

    // Standard output past the file-size limit: a message and exit 1, not a
    // kill by SIGXFSZ.
    void standardOutputPastTheLimit()
    {
        // Standard output goes to stdout.csv under a 200-byte limit, and the 25-line CSV is longer
        // than that. Status 1 shows a handled failure; death by the signal would give -1.
        const Run r = run(Args("--pile precast --diameter 0.4 --format csv check.csv"),
                          QByteArray(), 200, path("stdout.csv"));
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(SystemErrorText(EFBIG).toUtf8()), r.err.constData());
    }

    // -o replaces only a regular file: a pipe or a device stays what it was,
    // and the run says so; an input that is a pipe is refused at once.
    void outputAndInputMustBeRegularFiles_data()
    {
        // A FIFO, a null device and a folder, each given to -o for csv and for pdf: 6 rows.
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("format");
        for (const char* format : {"csv", "pdf"}) {
            QTest::addRow("pipe, %s", format) << "fifo" << QString::fromLatin1(format);
            QTest::addRow("null device, %s", format) << "null" << QString::fromLatin1(format);
            QTest::addRow("folder, %s", format) << "folder" << QString::fromLatin1(format);
        }
    }
    void outputAndInputMustBeRegularFiles()
    {
        QFETCH(QString, node);
        QFETCH(QString, format);
#ifndef TARVIK_CLI_HAS_PDF
        if (format == u"pdf")
            QSKIP("built without the desktop program: no PDF output");
#endif
        // A folder of its own for each row, so the node is made fresh.
        QTemporaryDir dir;
        const QString n = dir.filePath(QStringLiteral("n"));
        if (node == u"fifo")
            QVERIFY(makeFifo(n));
        else if (node == u"folder")
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("n")));
        else if (makeMemoryDevice(n, MemoryDevice::Null) != 0)
            QSKIP("making device nodes is not allowed here");
        // lstat does not follow a symlink. Mode and inode are compared after the run: a file
        // renamed over the node would bring a new inode, and a regular file a new mode.
        struct stat before;
        QVERIFY(::lstat(QFile::encodeName(n).constData(), &before) == 0);

        const Run r = run(Args("--pile precast --diameter 0.4 check.csv") +
                          QStringList{QStringLiteral("--format"), format, QStringLiteral("-o"), n});
        QCOMPARE(r.status, 1);
        // The message names the path and says what it is, with ", not a".
        QVERIFY2(r.err.contains(QFile::encodeName(n)) && r.err.contains(", not a"),
                 r.err.constData());
        struct stat after;
        QVERIFY(::lstat(QFile::encodeName(n).constData(), &after) == 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);

        // As an input a FIFO must be refused at once. Opening it to read would wait for a writer,
        // the 60 s wait would run out, and the status would be -1.
        if (node == u"fifo") { // as an input: refused, not waited on
            const Run in =
                run(Args("--pile precast --diameter 0.4 --input-format csv") + QStringList{n});
            QCOMPARE(in.status, 1);
            QVERIFY2(in.err.contains("is a pipe (FIFO), not a regular file"), in.err.constData());
        }
    }

    // The report of one borehole as a PDF, without a display.
    void pdfReport()
    {
#ifndef TARVIK_CLI_HAS_PDF
        QSKIP("built without the desktop program: no PDF output");
#else
        // The report speaks the locale's language: its words are checked in
        // English, under the C locale.
        const std::optional<QByteArray> locale =
            qEnvironmentVariableIsSet("LC_ALL") ? std::optional(qgetenv("LC_ALL")) : std::nullopt;
        // runIn sets no environment when no locale is given, so the child inherits this LC_ALL.
        // The guard restores or unsets it when the slot returns, including on a skip.
        qputenv("LC_ALL", "C");
        const auto restore =
            qScopeGuard([locale] { locale ? qputenv("LC_ALL", *locale) : qunsetenv("LC_ALL"); });
        const Run r = run(Args("--pile precast --diameter 0.4 --format pdf -o report.pdf "
                               "check.csv"));
        QVERIFY2(r.status == 0, r.err.constData());
        // A PDF file begins with "%PDF-".
        QVERIFY(read("report.pdf").startsWith("%PDF-"));
        // Single-dash long options and --format=pdf are read as the run reads
        // them when the program chooses to start QtGui.
        for (const char* args : {"-pile precast -diameter 0.4 -format pdf -o single.pdf check.csv",
                                 "--pile precast --diameter 0.4 --format=pdf -o single.pdf "
                                 "check.csv"}) {
            // single.pdf is removed first, so each pass proves that its own run wrote the file.
            QFile::remove(path("single.pdf"));
            const Run single = run(Args(args));
            QVERIFY2(single.status == 0, single.err.constData());
            QVERIFY(read("single.pdf").startsWith("%PDF-"));
        }

        // The check log, then its data rows again as SP-02; mid skips the header line, so the file
        // has one header and two boreholes.
        write("two.csv",
              CheckCsv() + CheckCsv().mid(CheckCsv().indexOf('\n') + 1).replace("SP-01", "SP-02"));
        // Every borehole of one file; two files are refused.
        const Run two = run(Args("--pile precast --diameter 0.4 --format pdf -o two.pdf two.csv"));
        QVERIFY2(two.status == 0, two.err.constData());
        QVERIFY(read("two.pdf").startsWith("%PDF-"));
        // PDF output from two files is bad usage (status 2), and files.pdf must not be created.
        const Run files =
            run(Args("--pile precast --diameter 0.4 --format pdf -o files.pdf check.csv two.csv"));
        QCOMPARE(files.status, 2);
        QVERIFY2(files.err.contains("one file"), files.err.constData());
        QVERIFY(!QFile::exists(path("files.pdf")));
        // PDF without -o is bad usage (status 2).
        const Run stdoutPdf = run(Args("--pile precast --diameter 0.4 --format pdf check.csv"));
        QCOMPARE(stdoutPdf.status, 2);

        // Without pdftotext the slot ends here, after the checks on the files themselves.
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QProcess text;
        text.start(pdftotext, {path("report.pdf"), QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QByteArray words = text.readAllStandardOutput();
        QVERIFY2(words.contains("Borehole SP-01"), words.left(300).constData());
        QVERIFY(words.contains("Aoki-Velloso"));
        QProcess twoText;
        twoText.start(pdftotext, {path("two.pdf"), QStringLiteral("-")});
        QVERIFY(twoText.waitForFinished(30000));
        const QByteArray twoWords = twoText.readAllStandardOutput();
        QVERIFY(twoWords.contains("Borehole SP-01"));
        QVERIFY(twoWords.contains("Borehole SP-02"));

        // A project: its title block, the site section and every borehole;
        // one that cannot be computed is left out with its reason.
        depth::Project project;
        // A precast circle of 0.4 m.
        project.pile =
            depth::Pile{depth::PileType::Precast, {depth::SectionShape::Circle, 0.4, 0, 0}, {}};
        project.targetLoad = 300;
        project.info = depth::ProjectInfo{QStringLiteral("Cais Sul"), QStringLiteral("Docas")};
        project.info.jobNumber = QStringLiteral("J-9");
        project.info.engineer = QStringLiteral("Ana Souza");
        for (const char* name : {"SP-01", "SP-02", "SP-03"}) {
            project.boreholes.push_back(
                depth::RowsOfBorehole(SampleBorehole(QString::fromLatin1(name))));
        }
        // SP-04 has no rows: the report leaves it out with its reason and the run ends with status
        // 1.
        project.boreholes.push_back(depth::BoreholeRows{QStringLiteral("SP-04"), {}, {}});
        // Written as bytes from ProjectToJson, not by SaveProject.
        write("site.tarvik", depth::ProjectToJson(project));
        const Run site = run(Args("--format pdf -o site.pdf site.tarvik"));
        QCOMPARE(site.status, 1); // SP-04 is left out
        QVERIFY2(site.err.contains("SP-04"), site.err.constData());
        QProcess siteText;
        siteText.start(pdftotext, {path("site.pdf"), QStringLiteral("-")});
        QVERIFY(siteText.waitForFinished(30000));
        // simplified() turns every run of white space into a single space, so a phrase that the
        // PDF text breaks across lines still matches.
        const QString siteWords = QString::fromUtf8(siteText.readAllStandardOutput()).simplified();
        for (const char* expected :
             {"Cais Sul", "Docas", "J-9", "Ana Souza", "Summary", "Site: characteristic values",
              "Borehole SP-01", "Borehole SP-02", "Borehole SP-03", "Borehole SP-04 is left out",
              "Target load: 300 kN"})
            QVERIFY2(siteWords.contains(QString::fromLatin1(expected)), expected);
        // The summary comes before the first borehole's section.
        QVERIFY(siteWords.indexOf(QStringLiteral("Summary")) <
                siteWords.indexOf(QStringLiteral("Borehole SP-01")));
#endif
    }

    // The language of the help, the messages and the text output: --lang,
    // else the locale's.
    void speaksTheChosenLanguage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        // The string literals are split after escapes such as "\xb5" because a hex escape takes in
        // any hex digits that follow, and "es" or "court" would then be read as part of it.
        QTest::newRow("help in Portuguese") << Args("--lang pt_BR --help") << u"C"_s << 0
                                            << QByteArray("Uso: tarvik-cli [op\xc3\xa7\xc3\xb5"
                                                          "es] ARQUIVO...")
                                            << QByteArray();
        QTest::newRow("help in Portuguese, an option of it")
            << Args("--help --lang=pt") << u"en_US.UTF-8"_s << 0
            << QByteArray("fator de seguran\xc3\xa7"
                          "a global (padr\xc3\xa3o 2)")
            << QByteArray();
        QTest::newRow("the locale's help") << Args("--help") << u"pt_BR.UTF-8"_s << 0
                                           << QByteArray("Uso: tarvik-cli") << QByteArray();
        QTest::newRow("English under a Portuguese locale")
            << Args("--lang en --help") << u"pt_BR.UTF-8"_s << 0
            << QByteArray("Usage: tarvik-cli [options] FILE...") << QByteArray();
        QTest::newRow("an error in Portuguese")
            << Args("--lang pt_BR --pile precast --diameter 0,4 check.csv") << u"C"_s << 2
            << QByteArray()
            << QByteArray("tarvik-cli: --diameter: \"0,4\" n\xc3\xa3o \xc3\xa9 um n\xc3\xba"
                          "mero: escreva o separador decimal como ponto (0.4)\n"
                          "Use 'tarvik-cli --help' para mais informa\xc3\xa7\xc3\xb5"
                          "es.\n");
        QTest::newRow("the locale's error")
            << Args("--pile precast check.csv") << u"pt_BR.UTF-8"_s << 2 << QByteArray()
            << QByteArray("check.csv: arquivos de sondagem n\xc3\xa3o trazem estaca");
        QTest::newRow("text output in Portuguese")
            << Args("--lang pt_BR --pile precast --diameter 0.4 --target 300 check.csv") << u"C"_s
            << 0 << QByteArray("Sondagem SP-01 (check.csv, 8 m)\nEstaca: ") << QByteArray();
        QTest::newRow("site text in Portuguese")
            << Args("--lang pt_BR --pile precast --diameter 0.4 --site site3.csv") << u"C"_s << 0
            << QByteArray("Terreno de 3 sondagens: S1, S2, S3\n") << QByteArray();
        // Refused in the locale's language, naming those it speaks.
        QTest::newRow("unknown language")
            << Args("--lang fr --help") << u"en_US.UTF-8"_s << 2 << QByteArray()
            << QByteArray("--lang: \"fr\" is not a language tarvik-cli speaks: en (English), "
                          "pt_BR or pt (Portuguese), or system");
        QTest::newRow("unknown language, Portuguese locale")
            << Args("--lang klingon check.csv") << u"pt_BR.UTF-8"_s << 2 << QByteArray()
            << QByteArray("n\xc3\xa3o \xc3\xa9 um idioma que o tarvik-cli fala: en");
    }
    void speaksTheChosenLanguage()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, locale);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        // runIn adds no --lang, so only the row's arguments and the row's locale choose the
        // language.
        const Run r = runIn(args, locale);
        QVERIFY2(r.status == status, r.err.constData());
        QVERIFY2(r.out.contains(out), r.out.left(400).constData());
        QVERIFY2(r.err.contains(err), r.err.constData());
        // A run that fails writes nothing to standard output.
        if (status != 0)
            QVERIFY(r.out.isEmpty());
    }

    // What scripts read is the same in every language.
    void machineOutputsKeepTheirWords()
    {
        // csv and json, each per borehole and with --site: four pairs of runs. A bored pile with a
        // structural load of 150 kN fills the criteria columns as well.
        for (const char* format : {"csv", "json"}) {
            // The empty string gives no arguments through Args.
            for (const char* site : {"", "--site "}) {
                const QStringList args =
                    Args("--pile bored --diameter 0.4 --structural-load 150 --format") +
                    QStringList{QString::fromLatin1(format)} + Args(site) + Args("site3.csv");
                // English under the C locale against Portuguese under a pt_BR locale. The outputs
                // must be byte for byte the same: keys, criteria and number formats alike.
                const Run english = runIn(QStringList{u"--lang=en"_s} + args, u"C"_s);
                const Run portuguese =
                    runIn(QStringList{u"--lang=pt_BR"_s} + args, u"pt_BR.UTF-8"_s);
                QVERIFY2(english.status == 0, english.err.constData());
                QCOMPARE(portuguese.status, 0);
                QVERIFY(!english.out.isEmpty());
                QCOMPARE(portuguese.out, english.out);
            }
        }
    }

    // QtGui, which the PDF needs, looks at the user's runtime folder as it
    // starts. Without a private one (XDG_RUNTIME_DIR unset, empty, missing or
    // open to others, as under cron, su or a container) the program makes its
    // own for the run, in the temporary folder, and removes it: nothing but
    // its own messages reaches standard error.
    void pdfWithoutARuntimeFolder()
    {
#ifndef TARVIK_CLI_HAS_PDF
        QSKIP("built without the desktop program: no PDF output");
#else
        const QString tmp = path("tmp");
        const QString open = path("open-runtime");
        QVERIFY(QDir().mkpath(tmp) && QDir().mkpath(open));
        // The folder is readable and searchable by group and others, which the program must not
        // accept as a private runtime folder.
        QVERIFY(QFile::setPermissions(open, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadGroup | QFile::ExeGroup |
                                                QFile::ReadOther | QFile::ExeOther));
        const auto saved = [](const char* name) {
            return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
        };
        const auto restore = [](const char* name, const std::optional<QByteArray>& value) {
            value ? qputenv(name, *value) : qunsetenv(name);
        };
        const std::optional<QByteArray> runtime = saved("XDG_RUNTIME_DIR");
        const std::optional<QByteArray> tmpdir = saved("TMPDIR");
        const auto back = qScopeGuard([&] {
            restore("XDG_RUNTIME_DIR", runtime);
            restore("TMPDIR", tmpdir);
        });
        // The program's own runtime folder goes under TMPDIR, so the test can check that it was
        // removed.
        qputenv("TMPDIR", QFile::encodeName(tmp));
        // Four cases: unset (nullopt, which restore turns into an unset), empty, open to others,
        // and a path that does not exist.
        const std::optional<QByteArray> folders[] = {
            std::nullopt, QByteArray(), QFile::encodeName(open), QFile::encodeName(path("none"))};
        for (const std::optional<QByteArray>& folder : folders) {
            restore("XDG_RUNTIME_DIR", folder);
            QFile::remove(path("runtime.pdf"));
            const Run r =
                run(Args("--pile precast --diameter 0.4 --format pdf -o runtime.pdf check.csv"));
            const QByteArray what = folder.value_or("unset");
            // Standard error must stay empty: no warning from QtGui starting.
            QVERIFY2(r.status == 0 && r.err.isEmpty(), (what + ": " + r.err).constData());
            QVERIFY(read("runtime.pdf").startsWith("%PDF-"));
            // tmp must be empty after each run, so the folder the program made was removed.
            QVERIFY2(QDir(tmp).isEmpty(), what.constData());
        }
#endif
    }

    // The report's language is its own: --report-lang, else --lang's.
    void pdfReportInEitherLanguage()
    {
#ifndef TARVIK_CLI_HAS_PDF
        QSKIP("built without the desktop program: no PDF output");
#else
        // --report-lang without PDF output is bad usage (status 2).
        const Run refused = run(Args("--lang pt_BR --report-lang en --pile precast "
                                     "--diameter 0.4 check.csv"));
        QCOMPARE(refused.status, 2);
        QVERIFY2(refused.err.contains("--report-lang"), refused.err.constData());

        // args chooses the languages, file is the output name, and portuguese says which language
        // the report must be in.
        struct Case {
            const char* args;
            const char* file;
            bool portuguese;
        };
        // The report follows --report-lang when given, else --lang, whatever the locale; all three
        // cases run under the C locale.
        const Case cases[] = {
            {"--lang en --report-lang pt_BR", "pt.pdf", true},
            {"--lang pt_BR", "pt-lang.pdf", true},
            {"--lang pt_BR --report-lang en", "en.pdf", false},
        };
        for (const Case& c : cases) {
            const Run r =
                runIn(Args(c.args) + Args("--pile precast --diameter 0.4 --format pdf -o") +
                          QStringList{QString::fromLatin1(c.file), u"check.csv"_s},
                      u"C"_s);
            QVERIFY2(r.status == 0, r.err.constData());
            QVERIFY(read(c.file).startsWith("%PDF-"));
        }
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        for (const Case& c : cases) {
            QProcess text;
            text.start(pdftotext, {path(c.file), QStringLiteral("-")});
            QVERIFY(text.waitForFinished(30000));
            const QString words = QString::fromUtf8(text.readAllStandardOutput()).simplified();
            QVERIFY2(words.contains(u"SP-01"_s), c.args);
            // The Portuguese words must appear exactly when a Portuguese report is expected, and
            // the English heading exactly when it is not.
            QVERIFY2(words.contains(u"Carga admiss\u00edvel"_s, Qt::CaseInsensitive) ==
                         c.portuguese,
                     c.args);
            QVERIFY2(words.contains(u"Borehole SP-01"_s) == !c.portuguese, c.args);
        }
#endif
    }

    // --format json gives every borehole's layers as the reader read them,
    // its site and the file's project. The layers are compared with what the
    // depth library's reader gives for the same bytes; the flags of the
    // readers' rules (soil from a description, made ground) are checked once
    // the readers set them.
    void jsonShowsTheLayersAsRead_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("csv, descriptions") << QByteArray("described.csv") << kDescribedCsv;
        QTest::newRow("ags, made ground") << QByteArray("madeground.ags") << MadeGroundAgs();
    }
    void jsonShowsTheLayersAsRead()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, data);
        write(name.constData(), data);
        const QString file = QString::fromLatin1(name);
        // The library reader is chosen by extension, as the program would choose it.
        const bool ags = name.endsWith(".ags");
        const depth::ReadResult read =
            ags ? depth::ReadAgs(data, file) : depth::ReadCsv(data, file);
        // If the library's reader refuses the bytes, there is no reference to compare with, and
        // the slot is skipped.
        if (read.boreholes.empty())
            QSKIP(qPrintable(u"the reader of this build refuses the file: "_s +
                             read.error.value_or(depth::ReadError()).toString()));

        const Run r = run(Args("--pile precast --diameter 0.4 --format json") + QStringList{file});
        QVERIFY2(r.status == 0, r.err.constData());
        const QJsonArray boreholes = JsonBoreholes(r.out);
        QCOMPARE(boreholes.size(), qsizetype(read.boreholes.size()));
        const depth::Borehole& expected = read.boreholes.front();
        const QJsonObject borehole = boreholes[0].toObject();
        QCOMPARE(borehole.value("borehole"_L1).toString(), expected.name);
        QVERIFY(!borehole.value("rows"_L1).toArray().isEmpty());
        const QJsonArray log = borehole.value("log"_L1).toArray();
        // One log entry per layer, its depth being the index + 1: entry 0 is compared with
        // ExpectedLayer(1, layers[0]).
        QCOMPARE(log.size(), qsizetype(expected.layers.size()));
        for (qsizetype i = 0; i < log.size(); ++i)
            QCOMPARE(log[i].toObject(), ExpectedLayer(int(i + 1), expected.layers[std::size_t(i)]));
        if (expected.site.groundLevel)
            QCOMPARE(borehole.value("site"_L1).toObject().value("ground_level_m"_L1).toDouble(),
                     *expected.site.groundLevel);
        // The project object must appear exactly when the reader found a project name.
        QCOMPARE(borehole.contains("project"_L1), !read.project.name.isEmpty());

        // The rules of the readers for these files.
        if (!ags) {
            if (!(expected.layers[0].flags & depth::SoilFromDescription))
                QSKIP("the CSV reader of this build does not flag a soil read from a "
                      "description");
            QCOMPARE(log[0].toObject().value("flags"_L1).toArray(),
                     QJsonArray{u"soil_from_description"_s});
        } else {
            // The made ground's metre bears nothing: inert, and flagged so.
            const QJsonObject top = log[0].toObject();
            // Made ground must be flagged no_resistance and be inert, and the clay below it not
            // inert.
            QVERIFY2(top.value("flags"_L1).toArray().contains(u"no_resistance"_s),
                     QJsonDocument(top).toJson().constData());
            QCOMPARE(top.value("inert"_L1).toBool(), true);
            QCOMPARE(log[1].toObject().value("inert"_L1).toBool(), false);
            QCOMPARE(borehole.value("project"_L1).toObject(),
                     (QJsonObject{{"name"_L1, u"Ponte do Rio"_s}, {"client"_L1, u"DNIT"_s}}));
            QCOMPARE(borehole.value("site"_L1).toObject().value("ground_level_m"_L1).toDouble(),
                     12.5);
        }
    }

    // --show-log: the layers as read, a table per borehole, and no results.
    void showLogPrintsTheLayers()
    {
        // Two files of the same log: one table each, with no method results.
        const Run r = run(Args("--show-log check.csv check.ags"));
        QVERIFY2(r.status == 0, r.err.constData());
        QVERIFY2(r.out.startsWith("Borehole SP-01 (check.csv, 8 m)\n L (m)  Soil  Soil name"),
                 r.out.constData());
        QVERIFY2(r.out.contains("\n     1   310  Sandy clay"), r.out.constData());
        QVERIFY2(r.out.contains("\n     8   320  Silty clay "), r.out.constData());
        QVERIFY(r.out.contains("\nBorehole SP-01 (check.ags, 8 m)\n"));
        QVERIFY(!r.out.contains("Aoki"));
        // 21 lines: for each borehole a title, a column header and 8 layer rows, and one more
        // line.
        QCOMPARE(Lines(r.out).size(), 2 * (1 + 1 + 8) + 1);
    }

    // A description that names two soils is refused until the soil map
    // gives it one; a map with a bad line stops the run with its line.
    void soilMapGivesASoil()
    {
        const QByteArray csv = "furo;profundidade;nspt;solo\nSP-05;1;5;Soft clay and sand\n"
                               "SP-05;2;8;argila siltosa\n";
        write("ambiguous.csv", csv);
        write("map.csv", "descrição;solo\nSoft clay and sand;300\n");
        write("badmap.csv", "Soft clay and sand;300\naterro;nothing\n");

        const Run unmapped = run(Args("--pile steel --side 0.3 --format csv ambiguous.csv"));
        QCOMPARE(unmapped.status, 1);
        QVERIFY2(unmapped.err.contains("ambiguous.csv:2: ") &&
                     unmapped.err.contains("names two soils"),
                 unmapped.err.constData());

        // A map with a bad line is bad usage: status 2, the message beginning with the map's file
        // and line, and nothing on standard output.
        const Run bad = run(Args("--pile steel --side 0.3 --soil-map badmap.csv ambiguous.csv"));
        QCOMPARE(bad.status, 2);
        QVERIFY2(bad.err.startsWith("badmap.csv:2: \"nothing\" is no choice"), bad.err.constData());
        QVERIFY(bad.out.isEmpty());

        // Skipped unless the library's CSV reader itself accepts the file with the map.
        depth::SoilMap map;
        map.set(u"Soft clay and sand"_s, {depth::Treatment::Soil, 300});
        if (depth::ReadCsv(csv, u"ambiguous.csv"_s, map).boreholes.empty())
            QSKIP("the CSV reader of this build does not take the soil map");
        const Run mapped =
            run(Args("--pile steel --side 0.3 --format json --soil-map map.csv ambiguous.csv"));
        QVERIFY2(mapped.status == 0, mapped.err.constData());
        const QJsonObject layer =
            JsonBoreholes(mapped.out)[0].toObject().value("log"_L1).toArray()[0].toObject();
        // The mapped layer takes code 300 and is flagged soil_mapped.
        QCOMPARE(layer.value("soil_code"_L1).toInt(), 300);
        QVERIFY(layer.value("flags"_L1).toArray().contains(u"soil_mapped"_s));
    }

    // A project's soil cells left as text take the project's own mapping,
    // and --soil-map over it; --soil-map can also take a project's mapping.
    void soilMapOfAProject()
    {
        depth::Project project;
        // P-1 has three layers; its rows are then replaced with cells that give the soil as text.
        depth::Borehole borehole{u"P-1"_s, {{310, 7}, {320, 8}, {320, 9}}};
        project.boreholes.push_back(depth::RowsOfBorehole(borehole));
        // Layer 2 holds a description instead of a code, with N 8.
        project.boreholes[0].rows[1] =
            depth::LayerCell{std::nullopt, u"Soft clay and sand"_s, 8.0, QString()};
        // A metre without a sample, its soil text that of the metre above.
        project.boreholes[0].rows[2] =
            depth::LayerCell{std::nullopt, u"Soft clay and sand"_s, 8.5, QString(),
                             depth::NInterpolated | depth::SoilFromAbove};
        // Layer 1 is made ground, flagged NoResistance and SoilFromDescription.
        project.boreholes[0].rows[0] =
            depth::LayerCell{std::nullopt, u"MADE GROUND"_s, 7.0, QString(),
                             depth::NoResistance | depth::SoilFromDescription};
        // P-2's third layer is "Rocha alterada" with N 40, which clay.csv maps to stop.
        depth::BoreholeRows rock =
            depth::RowsOfBorehole({u"P-2"_s, {{310, 7}, {320, 8}, {320, 9}}});
        rock.rows[2] = depth::LayerCell{std::nullopt, u"Rocha alterada"_s, 40.0, QString()};
        project.boreholes.push_back(rock);
        project.pile.section.size = 0.4;
        QString error;
        QVERIFY2(depth::SaveProject(project, path("typed.tarvik"), &error), qPrintable(error));
        // Overwrites jsonGivesTheGaps' clay.csv with a map without a header. Its lower-case "rocha
        // alterada" must still match the cell's "Rocha alterada".
        write("clay.csv", "Soft clay and sand;300\nrocha alterada;stop\n");
        // The same description in lower case, mapped to 310.
        write("sandyclay.csv", "soft clay and sand;310\n");

        // Without a map, P-1 stops above layer 2, whose soil is only text, and the run ends with
        // status 1.
        const Run unmapped = run(Args("--format json typed.tarvik"));
        QCOMPARE(unmapped.status, 1);
        QVERIFY2(unmapped.err.contains("borehole P-1: the results stop above layer 2"),
                 unmapped.err.constData());
        // Reads layer 2's soil code in the first borehole of a run's JSON.
        const auto soilOfLayer2 = [](const Run& r) {
            return JsonBoreholes(r.out)[0]
                .toObject()
                .value("log"_L1)
                .toArray()[1]
                .toObject()
                .value("soil_code"_L1)
                .toInt();
        };
        const Run mapped = run(Args("--format json --soil-map clay.csv typed.tarvik"));
        QVERIFY2(mapped.status == 0, mapped.err.constData());
        QCOMPARE(soilOfLayer2(mapped), 300);
        const auto layer1 = [](const Run& r) {
            return JsonBoreholes(r.out)[0].toObject().value("log"_L1).toArray()[0].toObject();
        };
        // clay.csv does not name "MADE GROUND", so layer 1 stays inert.
        QCOMPARE(layer1(mapped).value("inert"_L1), QJsonValue(true));
        // The map says how the soil is read, not where its text came from.
        QCOMPARE(JsonBoreholes(mapped.out)[0]
                     .toObject()
                     .value("log"_L1)
                     .toArray()[2]
                     .toObject()
                     .value("flags"_L1)
                     .toArray(),
                 QJsonArray({u"interpolated"_s, u"soil_mapped"_s, u"soil_from_above"_s}));
        // A map names a description read before: it overrides how it was read.
        write("madeground.csv", "Soft clay and sand;300\nrocha alterada;stop\nmade ground;310\n");
        // "made ground;310" matches "MADE GROUND" regardless of case. Layer 1 is then code 310 and
        // not inert, and its only flag is soil_mapped.
        const Run remapped = run(Args("--format json --soil-map madeground.csv typed.tarvik"));
        QVERIFY2(remapped.status == 0, remapped.err.constData());
        QCOMPARE(layer1(remapped).value("inert"_L1), QJsonValue(false));
        QCOMPARE(layer1(remapped).value("soil_code"_L1).toInt(), 310);
        QCOMPARE(layer1(remapped).value("flags"_L1).toArray(), QJsonArray({u"soil_mapped"_s}));
        // "stop": the log ends above the rock, with a warning.
        QCOMPARE(JsonBoreholes(mapped.out)[1].toObject().value("layers"_L1).toInt(), 2);
        // Teixeira has no point coefficient for clay (code 300): no row at that tip.
        QCOMPARE(mapped.err, QByteArray("typed.tarvik: borehole P-1: Teixeira: the source gives no "
                                        "point coefficient for a tip in Clay (300): no row at 2 "
                                        "and 3 m.\n"
                                        "typed.tarvik: warning: borehole P-2: the log stops above "
                                        "layer 3, \"Rocha alterada\" (the soil map says stop)\n"));

        // P-2 is dropped and the mapping is stored in the project itself as mapped.tarvik.
        project.boreholes.pop_back();
        project.soilMap.set(u"Soft clay and sand"_s, {depth::Treatment::Soil, 300});
        project.soilMap.set(u"Rocha alterada"_s, {depth::Treatment::StopLog, 0});
        QVERIFY2(depth::SaveProject(project, path("mapped.tarvik"), &error), qPrintable(error));
        // Skipped unless the project file as read back keeps the mapping.
        if (depth::ReadProject(read("mapped.tarvik"), u"mapped.tarvik"_s).project.soilMap.isEmpty())
            QSKIP("the project file of this build does not keep the soil mapping");
        const Run own = run(Args("--format json mapped.tarvik"));
        QVERIFY2(own.status == 0, own.err.constData());
        QCOMPARE(soilOfLayer2(own), 300);
        // A --soil-map file overrides the project's own mapping: 310 instead of 300.
        const Run over = run(Args("--format json --soil-map sandyclay.csv mapped.tarvik"));
        QVERIFY2(over.status == 0, over.err.constData());
        QCOMPARE(soilOfLayer2(over), 310);
        // --soil-map may name a project file and use its mapping: mapped.tarvik's gives
        // typed.tarvik's layer 2 the code 300.
        const Run taken = run(Args("--format json --soil-map mapped.tarvik typed.tarvik"));
        QVERIFY2(taken.status == 0, taken.err.constData());
        QCOMPARE(soilOfLayer2(taken), 300);
    }

    // One bad borehole: its error names its line, the others are computed,
    // and the run ends with status 1.
    void oneRefusedBoreholeLeavesTheOthers()
    {
        const QByteArray csv = "borehole;depth;n;soil\nA;1;5;argila\nA;2;7;argila\n"
                               "B;1;abc;areia\nB;2;9;areia\nC;1;6;silte\n";
        write("oneBad.csv", csv);
        const Run r = run(Args("--pile steel --side 0.3 --format csv oneBad.csv check.csv"));
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains("oneBad.csv:4: "), r.err.constData());
        QVERIFY(r.out.contains("\nSP-01,av,steel,8,"));
        // Skipped if the library reader refuses the whole file rather than borehole B alone.
        if (depth::ReadCsv(csv, u"oneBad.csv"_s).boreholes.empty())
            QSKIP("the CSV reader of this build refuses the whole file for one bad borehole");
        // A's rows reach 2 m and C's 1 m, and B gives no row.
        QVERIFY2(r.out.contains("\nA,av,steel,2,") && r.out.contains("\nC,av,steel,1,"),
                 r.out.constData());
        QVERIFY(!r.out.contains("\nB,"));
    }

    // The schedule's group of each column against the project's own results:
    // on the nearest borehole, the tip is the shallowest whose governing
    // allowable load, the least down to the hold depth below, carries the
    // most loaded pile; its length is the tip less the cut-off. A column that
    // nothing carries keeps its row, with status 1 and its name on standard
    // error; the text says what it assumed.
    void planScheduleMatchesTheResults()
    {
        writePlanInputs();
        // The project's results for the candidate pile, precast 0.3 m, as the reference for the
        // schedule; only SP-01 has layers.
        const Run results = run(Args("--pile precast --diameter 0.3 --format csv plan.tarvik"));
        // For each tip depth, the least governing allowable load over the methods.
        std::map<int, double> governing; // by tip depth, the least over the methods
        for (const QByteArray& line : Lines(results.out).mid(1)) {
            const QList<QByteArray> f = line.split(',');
            const int tip = f[3].toInt();
            // The first method seen sets the value, the later ones can only lower it.
            governing[tip] = governing.count(tip) ? std::min(governing[tip], f[11].toDouble())
                                                  : f[11].toDouble();
        }
        QCOMPARE(int(governing.size()), 8);
        // The least value from the tip to 2 m below it, stopping where there is no row: held(7)
        // uses 7 and 8 m only, as there is no row at 9 m.
        const auto held = [&governing](int tip) {
            double least = governing.at(tip);
            for (int k = tip + 1; k <= tip + 2 && governing.count(k); ++k)
                least = std::min(least, governing.at(k));
            return least;
        };

        // P2 needs 50000 kN, beyond every group of the candidate, so the run ends with status 1.
        const Run csv = runPlan("--candidates candidates.csv --by nearest --format csv");
        QCOMPARE(csv.status, 1);
        QVERIFY2(csv.err.contains("columns.csv:3: column P2: no candidate carries it"),
                 csv.err.constData());
        const QList<QByteArray> lines = Lines(csv.out);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QByteArray("column,pile,shape,size_m,n_piles,layout,tip_depth_m,"
                                      "length_m,pile_load_max_kN,pile_load_min_kN,allowable_kN,"
                                      "cost"));
        const QList<QByteArray> f = lines[1].split(',');
        QCOMPARE(f.size(), 12);
        QCOMPARE(f.mid(0, 4), (QList<QByteArray>{"P1", "precast", "circle", "0.3"}));
        // The layout begins with the number of piles, followed by "-" unless there is a single
        // pile: 1 gives "1", 4 gives "4-" and more.
        QVERIFY2(f[5].startsWith(f[4] + (f[4] == "1" ? "" : "-")), lines[1].constData());
        const int tip = f[6].toInt();
        const double load = f[8].toDouble();
        // Without a cut-off, the length equals the tip depth.
        QCOMPARE(f[7].toDouble(), double(tip)); // no cut-off
        QVERIFY2(held(tip) >= load, lines[1].constData());
        // The tip must be the shallowest that carries: every shallower depth holds less than the
        // pile load.
        for (int shallower = 1; shallower < tip; ++shallower)
            QVERIFY2(held(shallower) < load, lines[1].constData());
        QCOMPARE(f[10].toDouble(), held(tip));
        QCOMPARE(f[11], QByteArray()); // not priced
        // P2 keeps its row with all 11 fields after the name empty.
        QCOMPARE(lines[2], QByteArray("P2,,,,,,,,,,,"));

        const Run cut = runPlan("--candidates candidates.csv --by nearest --cutoff 0.5 "
                                "--format csv");
        // value() gives an empty entry for a missing line or field, so a missing row fails the
        // comparison instead of reading out of range.
        const QList<QByteArray> cutRow = Lines(cut.out).value(1).split(',');
        QCOMPARE(cutRow.value(7).toDouble(), cutRow.value(6).toDouble() - 0.5);

        const Run text = runPlan("--candidates candidates.csv --by nearest --hold-depth 2");
        QCOMPARE(text.status, 1);
        for (const char* words :
             {"Ranked by total pile length, then cap concrete: no price given.",
              "Cut-off: 0 m below ground", "Cap height: 0.8 m; edge distance: 0.25 m",
              "Hold depth: 2 m", "Spacing of Precast concrete, circle 0.30 m: 2.5 D, 0.75 m",
              "Basis: each column's nearest borehole (of SP-01)", "P2: no candidate carries it:",
              "above the structural working load of 2000.0 kN", ": not checked"})
            QVERIFY2(text.out.contains(words), words);
        // The basis table gives SP-01 and 2.24, the distance from P1 at (1, 2) to the borehole at
        // (0, 0): sqrt(5) = 2.236 m.
        QVERIFY2(text.out.contains("SP-01  ") && text.out.contains("2.24"), text.out.constData());
    }

    // The JSON of a priced plan on the site: every column's group with its
    // piles, cap and basis, the runner-up, the settings and the totals; the
    // loads and the cost add up.
    void planJson()
    {
        writePlanInputs();
        // A site basis of SP-01 alone, a 1 m cut-off, a cap price of 500 and a cost of 30 per
        // pile.
        const Run json = runPlan("--candidates priced.csv --cap-price 500 --pile-cost 30 "
                                 "--cutoff 1 --boreholes SP-01 --format json");
        // P2 is carried by neither candidate: status 1.
        QCOMPARE(json.status, 1);
        const QJsonObject root = QJsonDocument::fromJson(json.out).object();
        QCOMPARE(root.value("format"_L1).toString(), u"tarvik-cli plan"_s);
        QVERIFY(root.value("priced"_L1).toBool());
        const QJsonObject settings = root.value("settings"_L1).toObject();
        QCOMPARE(settings.value("cut_off_m"_L1).toDouble(), 1.0);
        QCOMPARE(settings.value("cap_price_per_m3"_L1).toDouble(), 500.0);
        QCOMPARE(settings.value("basis"_L1).toString(), u"site"_s);
        QCOMPARE(root.value("basis"_L1).toObject().value("boreholes"_L1).toArray(),
                 QJsonArray{u"SP-01"_s});
        const QJsonArray columns = root.value("columns"_L1).toArray();
        QCOMPARE(columns.size(), 2);

        const QJsonObject p1 = columns[0].toObject();
        for (const char* key :
             {"column",       "pile",          "shape",    "size_m",           "n_piles",
              "layout",       "tip_depth_m",   "length_m", "pile_load_max_kN", "pile_load_min_kN",
              "allowable_kN", "cost",          "piles",    "cap_x_m",          "cap_y_m",
              "cap_height_m", "cap_volume_m3", "basis",    "runner_up",        "flags"})
            QVERIFY2(p1.contains(QLatin1String(key)), key);
        const QJsonArray piles = p1.value("piles"_L1).toArray();
        QCOMPARE(piles.size(), p1.value("n_piles"_L1).toInt());
        double total = 0;
        for (const QJsonValue& pile : piles) {
            QVERIFY(pile.toObject().contains("x_m"_L1) && pile.toObject().contains("y_m"_L1));
            total += pile.toObject().value("load_kN"_L1).toDouble();
        }
        const double volume = p1.value("cap_volume_m3"_L1).toDouble();
        // The cap volume is the cap's x by its y by the 0.8 m cap height.
        QVERIFY(qFuzzyCompare(volume, p1.value("cap_x_m"_L1).toDouble() *
                                          p1.value("cap_y_m"_L1).toDouble() * 0.8));
        // The pile loads add up to the column's 150 kN plus 25 times the cap volume.
        QVERIFY(qFuzzyCompare(total, 150 + 25 * volume));
        const double n = piles.size();
        const double length = p1.value("length_m"_L1).toDouble();
        QCOMPARE(length, p1.value("tip_depth_m"_L1).toDouble() - 1);
        const double price = p1.value("pile"_L1).toString() == u"precast"_s ? 85.5 : 140;
        // Cost = n × length × price per metre + volume × 500 + n × 30, to within 0.006. For
        // example 2 precast piles of 10 m under a 1 m³ cap: 1710 + 500 + 60 = 2270.
        QVERIFY(std::abs(p1.value("cost"_L1).toDouble() -
                         (n * length * price + volume * 500 + n * 30)) < 0.006);
        QCOMPARE(p1.value("basis"_L1).toObject().value("basis"_L1).toString(), u"site"_s);
        // P1's Hx of 6 kN is shared equally: 6 / n per pile.
        QCOMPARE(p1.value("horizontal_per_pile_kN"_L1).toObject().value("x"_L1).toDouble(), 6 / n);
        const QJsonObject runnerUp = p1.value("runner_up"_L1).toObject();
        QVERIFY(runnerUp.contains("layout"_L1));
        // The runner-up either costs more, said in its reason, or failed a check.
        QVERIFY2(runnerUp.value("reason"_L1).toString().startsWith(u"costs "_s) ||
                     runnerUp.value("check"_L1).toString() != u"none"_s,
                 qPrintable(runnerUp.value("reason"_L1).toString()));

        const QJsonObject p2 = columns[1].toObject();
        QVERIFY(p2.value("pile"_L1).isNull() && p2.value("piles"_L1).toArray().isEmpty());
        const QJsonArray refusals = p2.value("refusals"_L1).toArray();
        // One refusal for each candidate's largest layout; the first fails the structural check.
        QCOMPARE(refusals.size(), 2); // each candidate's largest layout
        QCOMPARE(refusals[0].toObject().value("check"_L1).toString(), u"structural"_s);
        QVERIFY(!refusals[0].toObject().value("reason"_L1).toString().isEmpty());

        const QJsonObject totals = root.value("totals"_L1).toObject();
        // The totals count P1's piles and cost only, with one column unplaced.
        QCOMPARE(totals.value("piles"_L1).toInt(), piles.size());
        QCOMPARE(totals.value("unplaced"_L1).toInt(), 1);
        QCOMPARE(totals.value("cost"_L1).toDouble(), p1.value("cost"_L1).toDouble());

        // Every column carried and no borehole left out: status 0, nothing
        // to say; the borehole without layers is left out of the project's
        // site (all its boreholes), and said.
        write("p1.csv", "column,x_m,y_m,N_kN\nP1,1,2,150\n");
        // P1 alone, which the candidate carries.
        const QStringList placed = Args("plan --lang=en --columns p1.csv --candidates "
                                        "candidates.csv --cap-height 0.8 --edge-distance 0.25 "
                                        "plan.tarvik");
        // With --boreholes SP-01, nothing is left out: status 0 and nothing on standard error.
        const Run whole = run(placed + Args("--boreholes SP-01"));
        QVERIFY2(whole.status == 0, whole.err.constData());
        QVERIFY2(whole.err.isEmpty(), whole.err.constData());
        // Without it, the site is every borehole of the project; SP-09 has no layers, is left out
        // and named, with status 1.
        const Run site = run(placed);
        QCOMPARE(site.status, 1);
        QVERIFY2(site.err.contains("plan.tarvik: borehole SP-09 is left out"),
                 site.err.constData());
        QVERIFY(Lines(whole.out).value(3).startsWith("P1 "));
        QCOMPARE(Lines(site.out).value(3), Lines(whole.out).value(3)); // the same site
    }

    // A project that holds a plan: tarvik-cli plan makes it with nothing
    // else given, as it makes it from the same files and options; a file or
    // an option given replaces its own part only. Without a plan, the
    // columns, the candidates and the caps must be given.
    void planHeldByTheProject()
    {
        writePlanInputs();
        const Run given = runPlan("--candidates priced.csv --cap-price 500 --cutoff 1 "
                                  "--format csv");
        QCOMPARE(given.status, 1); // P2
        // plan.tarvik is read back and given the plan that the files and options gave, to be saved
        // as held.tarvik.
        depth::ProjectReadResult project = depth::ReadProject(read("plan.tarvik"), u"p"_s);
        QVERIFY(!project.error);
        depth::ProjectPlan& plan = project.project.plan;
        plan.columns = depth::ReadPlanColumns(read("columns.csv"), u"c"_s).columns;
        plan.candidates = depth::ReadPlanCandidates(read("priced.csv"), u"k"_s).candidates;
        for (depth::PlanColumn& column : plan.columns)
            column.line = 0;
        for (depth::PlanCandidate& candidate : plan.candidates)
            candidate.line = 0;
        // 2u matches the unsigned size type in QCOMPARE.
        QCOMPARE(plan.columns.size(), 2u);
        plan.settings.capHeight = 0.8;
        plan.settings.edgeDistance = 0.25;
        plan.settings.capPrice = 500;
        plan.settings.cutOff = 1;
        QString error;
        QVERIFY2(depth::SaveProject(project.project, path("held.tarvik"), &error),
                 qPrintable(error));

        // With nothing else given, the held plan must give output identical to the run from files
        // and options.
        const Run held = run(Args("plan --lang=en --format csv held.tarvik"));
        QCOMPARE(held.status, 1);
        QCOMPARE(held.out, given.out);
        QVERIFY2(held.err.contains("held.tarvik: column P2: no candidate carries it"),
                 held.err.constData());
        // An option replaces its setting, the rest held.
        const Run cut = run(Args("plan --lang=en --format csv --cutoff 0 held.tarvik"));
        // --cutoff 0 replaces the held 1 m; the rest of the held plan must match a run with the
        // same files and no cut-off.
        QCOMPARE(cut.out, runPlan("--candidates priced.csv --cap-price 500 --format csv").out);
        // A file replaces the columns, the candidates and settings held.
        write("p1.csv", "column,x_m,y_m,N_kN\nP1,1,2,150\n");
        const Run one = run(Args("plan --lang=en --format csv --columns p1.csv held.tarvik"));
        // A columns file of P1 alone replaces the held columns: the header and P1's row equal the
        // first two lines of the full output.
        QCOMPARE(Lines(one.out), Lines(given.out).mid(0, 2));
        // The held cap price stays with candidates that have no price.
        const Run unpriced = run(Args("plan --lang=en --candidates candidates.csv held.tarvik"));
        QCOMPARE(unpriced.status, 1);
        QVERIFY2(unpriced.err.contains("no plan was made: A cap price or a cost per pile is "
                                       "given, but no candidate has a price per metre"),
                 unpriced.err.constData());
        // The workbook, to --output.
        const Run book = run(Args("plan --lang=en --format xlsx -o plan.xlsx held.tarvik"));
        QCOMPARE(book.status, 1);
        QVERIFY(book.out.isEmpty());
        QVERIFY(read("plan.xlsx").startsWith("PK\x03\x04"));

        // A project without a plan: each part missing is bad usage.
        for (const auto& [args, message] :
             {std::pair{"plan --lang=en plan.tarvik",
                        "plan.tarvik holds no columns of a foundation plan: give them with "
                        "--columns FILE"},
              {"plan --lang=en --columns columns.csv plan.tarvik",
               "plan.tarvik holds no candidate piles of a foundation plan"},
              {"plan --lang=en --columns columns.csv --candidates candidates.csv "
               "--edge-distance 0.3 plan.tarvik",
               "plan needs --cap-height M, which the project does not hold"}}) {
            // Each missing part is bad usage: status 2 and no output.
            const Run missing = run(Args(args));
            QCOMPARE(missing.status, 2);
            QVERIFY2(missing.err.contains(message), missing.err.constData());
            QVERIFY(missing.out.isEmpty());
        }
    }

    // The drawing goes to --output, whole; a plan with an error in an input
    // computes nothing and leaves the output as it was.
    void planDrawingAndRefusedInputs()
    {
        writePlanInputs();
        // The drawing goes to -o only; status 1 comes from P2.
        const Run dxf = runPlan("--candidates candidates.csv --format dxf -o plan.dxf");
        QCOMPARE(dxf.status, 1); // P2
        QVERIFY(dxf.out.isEmpty());
        const QByteArray drawing = read("plan.dxf");
        // A DXF text holds SECTION markers and ends with EOF.
        QVERIFY2(drawing.contains("SECTION") && drawing.contains("EOF"), drawing.left(200));

        write("kept.csv", "earlier plan\n");
        write("bad.csv", "pile,shape,size_m,structural_load_kN\nprecast,circle,0.3\n");
        const Run bad = runPlan("--candidates bad.csv --format csv -o kept.csv");
        QCOMPARE(bad.status, 1);
        QVERIFY2(bad.err.contains("bad.csv:2:"), bad.err.constData());
        // A refused input leaves the earlier output as it was.
        QCOMPARE(read("kept.csv"), QByteArray("earlier plan\n"));

        const Run nowhere =
            runPlan("--candidates candidates.csv --format csv -o no-such-folder/plan.csv");
        QCOMPARE(nowhere.status, 1);
        QVERIFY2(nowhere.err.contains("cannot write no-such-folder/plan.csv"),
                 nowhere.err.constData());

        // --columns-sheet chooses a sheet of a spreadsheet, and columns.csv is not one: status 2.
        const Run sheet = runPlan("--candidates candidates.csv --columns-sheet Pilares");
        QCOMPARE(sheet.status, 2);
        QVERIFY2(sheet.err.contains("columns.csv: --columns-sheet chooses a sheet of a "
                                    "spreadsheet"),
                 sheet.err.constData());

        // An edge distance of 0.1 m is under half the candidate's 0.3 m (0.15 m): refused as bad
        // usage.
        const Run narrow = run(Args("plan --lang=en --columns columns.csv --candidates "
                                    "candidates.csv --cap-height 1 --edge-distance 0.1 "
                                    "plan.tarvik"));
        QCOMPARE(narrow.status, 2);
        QVERIFY2(narrow.err.contains("The edge distance (0.1 m) is less than half the size"),
                 narrow.err.constData());
        QVERIFY(narrow.out.isEmpty());

        // plan needs a project file; a borehole CSV is refused with status 2.
        const Run notProject = run(Args("plan --lang=en --columns columns.csv --candidates "
                                        "candidates.csv --cap-height 1 --edge-distance 0.3 "
                                        "check.csv"));
        QCOMPARE(notProject.status, 2);
        QVERIFY2(notProject.err.contains("check.csv is not a project file"),
                 notProject.err.constData());
    }

    // The plan's report goes to --output, whole, in --report-lang's
    // language: the project file's title block, the plan's section; a write
    // that fails leaves nothing.
    void planReport()
    {
#ifndef TARVIK_CLI_HAS_PDF
        QSKIP("built without the desktop program: no PDF output");
#else
        writePlanInputs();
        // Status 1 comes from P2; the report goes to -o only.
        const Run en = runPlan("--candidates priced.csv --format pdf -o plan.pdf");
        QCOMPARE(en.status, 1); // P2
        QVERIFY(en.out.isEmpty());
        QVERIFY(read("plan.pdf").startsWith("%PDF-"));
        const Run pt =
            runPlan("--candidates priced.csv --format pdf --report-lang pt_BR -o plano.pdf");
        QCOMPARE(pt.status, 1);
        QVERIFY2(pt.err.contains("column P2: no candidate carries it"), pt.err.constData());
        const Run nowhere =
            runPlan("--candidates priced.csv --format pdf -o no-such-folder/plan.pdf");
        QCOMPARE(nowhere.status, 1);
        QVERIFY2(nowhere.err.contains("no-such-folder/plan.pdf"), nowhere.err.constData());
        // A failed write must not create the missing folder.
        QVERIFY(!QFileInfo::exists(path("no-such-folder")));

        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        for (const auto& [file, words] :
             {std::pair{"plan.pdf", QStringList{u"Foundation plan: design report"_s, u"Column P1"_s,
                                                u"Plan drawing"_s, u"SP-01"_s}},
              std::pair{"plano.pdf", QStringList{u"Plano de fundações: relatório de projeto"_s,
                                                 u"Pilar P1"_s}}}) {
            QProcess text;
            text.start(pdftotext, {path(file), QStringLiteral("-")});
            QVERIFY(text.waitForFinished(30000));
            const QString all = QString::fromUtf8(text.readAllStandardOutput()).simplified();
            for (const QString& word : words)
                QVERIFY2(all.contains(word), qPrintable(word + u": "_s + all.left(300)));
        }
#endif
    }

    void textJsonHelpAndVersion()
    {
        // Without --method, every method computes, and the text names at least av and dq by their
        // full names.
        const Run text = run(Args("--pile franki --diameter 0.5 check.csv"));
        QVERIFY2(text.status == 0, text.err.constData());
        QVERIFY2(text.out.startsWith("Borehole SP-01 (check.csv, 8 m)\n"), text.out.constData());
        QVERIFY(text.out.contains("Aoki-Velloso"));
        QVERIFY(text.out.contains("D\xC3\xA9"
                                  "court-Quaresma"));

        const Run json = run(Args("--pile franki --diameter 0.5 --format json --method av "
                                  "check.csv"));
        QVERIFY2(json.status == 0, json.err.constData());
        QVERIFY(json.out.contains("\"format\": \"tarvik-cli results\""));

        const Run version = run(Args("--version"));
        QCOMPARE(version.status, 0);
        // The version line is exact: the program's name, kVersion and a line end.
        QCOMPARE(version.out, QByteArray("tarvik-cli ") + kVersion + '\n');

        const Run help = run(Args("--help"));
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.startsWith("Usage: tarvik-cli [options] FILE..."));
    }
};

// Runs the slots in a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
