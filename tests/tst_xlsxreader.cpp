// SPDX-License-Identifier: GPL-3.0-or-later
// Boreholes from spreadsheets that another program wrote: openpyxl writes the
// fixtures at the start (tests/xlsx/make_fixtures.py), the reader and
// tarvik-cli read them.

#include "engine/files/fileformats.h"
#include "engine/files/readers.h"
#include "engine/files/xlsxreader.h"
#include "engine/layerflags.h"
#include "engine/soilmapping.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include "xlsxfixtures.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace tarvik::depth;

namespace {

// "name: code/n[flags] ...", one borehole a line.
QString describe(const std::vector<Borehole>& boreholes)
{
    QStringList out;
    for (const Borehole& borehole : boreholes) {
        QStringList layers;
        for (const Layer& layer : borehole.layers) {
            QString cell = QStringLiteral("%1/%2").arg(layer.soilCode).arg(layer.n, 0, 'g', 17);
            if (const unsigned flags = layer.flags & ~unsigned(SoilFromDescription))
                cell += u'[' + LayerFlagKeys(flags) + u']';
            layers << cell;
        }
        out << borehole.name + QStringLiteral(": ") + layers.join(u' ');
    }
    return out.join(u'\n');
}

QStringList messages(const ReadResult& read)
{
    QStringList out;
    for (const ReadError& error : read.errors)
        out << error.toString();
    for (const ReadWarning& warning : read.warnings)
        out << warning.toString();
    return out;
}

} // namespace

class TestXlsxReader : public QObject {
    Q_OBJECT

  private:
    tarvik::testing::XlsxFixtures m_fixtures;
    QByteArray fixture(const QString& name) const { return m_fixtures.read(name); }

  private slots:
    void initTestCase()
    {
        const QString problem = m_fixtures.make();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // Portuguese headers under a merged title row, the name merged down its
    // rows, numbers as numbers and as text with a decimal comma, "30/15", a
    // formula by its saved value.
    void readsAsTheCsvReaderDoes()
    {
        const QByteArray data = fixture(QStringLiteral("portuguese.xlsx"));
        QCOMPARE(SniffFileFormat(data), FileFormat::Xlsx);
        QCOMPARE(FileFormatFromName(QStringLiteral("a.XLSX")), FileFormat::Xlsx);
        const ReadResult read = ReadXlsx(data, QStringLiteral("p.xlsx"));
        QCOMPARE(messages(read), QStringList());
        QCOMPARE(describe(read.boreholes),
                 QStringLiteral("SP-01: 320/4 320/6 123/8 123/60[extrapolated]\n"
                                "SP-02: 310/12 310/15"));
        // A layer's line is its sheet row.
        QCOMPARE(read.boreholes[0].layers[2].line, 6);
        // The window's reader is the same.
        const FileReadResult file = ReadFile(FileFormat::Xlsx, data, QStringLiteral("p.xlsx"));
        QVERIFY(!file.error);
        QCOMPARE(file.project.boreholes.size(), std::size_t(2));
    }

    // What is refused, and where the message says it is.
    void refuses_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("formula without its value")
            << "formula.xlsx"
            << "formula.xlsx: Sondagem!C3: borehole \"SP-01\": the cell holds a formula with no "
               "value saved with it";
        QTest::newRow("merged N") << "merged.xlsx"
                                  << "merged.xlsx: Sondagem!C2:C3: the cells C2:C3 are merged";
        QTest::newRow("N formatted as a date")
            << "date.xlsx"
            << "date.xlsx: Sondagem!C3: borehole \"SP-01\": the cell is formatted as a date";
        QTest::newRow("DTD") << "dtd.xlsx"
                             << "dtd.xlsx: the part xl/worksheets/sheet1.xml holds a document "
                                "type declaration";
        // Refused by the bytes it unpacks to, which the zip declares truly
        // here: the count is of what comes out.
        QTest::newRow("zip bomb") << "bomb.xlsx"
                                  << "bomb.xlsx: the parts of the workbook unpack to more than "
                                     "32 MiB";
    }
    void refuses()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        const ReadResult read = ReadXlsx(fixture(file), file);
        QVERIFY(read.error);
        QVERIFY(read.boreholes.empty());
        QVERIFY2(read.error->toString().startsWith(message), qPrintable(read.error->toString()));
    }

    void notAWorkbook()
    {
        const ReadResult read = ReadXlsx(QByteArray("PK\x03\x04 not really"), QStringLiteral("z"));
        QVERIFY(read.error);
        QVERIFY2(read.error->message.contains(u"zip archive"), qPrintable(read.error->message));
    }

    // The first sheet that names borehole columns, with a warning naming the
    // next; or the one chosen.
    void sheets()
    {
        const QByteArray data = fixture(QStringLiteral("twosheets.xlsx"));
        const ReadResult first = ReadXlsx(data, QStringLiteral("t.xlsx"));
        QCOMPARE(describe(first.boreholes), QStringLiteral("SP-01: 310/4"));
        QCOMPARE(
            messages(first),
            QStringList{u"t.xlsx: warning: the sheet \"Furos A\" was read; the sheet \"Furos "
                        u"B\" also names borehole columns and was not: choose it to read it"_s});

        const ReadResult second =
            ReadXlsx(data, QStringLiteral("t.xlsx"), SoilMap(), QStringLiteral("Furos B"));
        QVERIFY(read_error_is(second, "t.xlsx: 'Furos B'!C3: borehole \"SP-02\": N \"x\""));

        const ReadResult none =
            ReadXlsx(data, QStringLiteral("t.xlsx"), SoilMap(), QStringLiteral("Notas"));
        QVERIFY(read_error_is(none, "t.xlsx: the sheet \"Notas\" has no row naming"));
        const ReadResult missing =
            ReadXlsx(data, QStringLiteral("t.xlsx"), SoilMap(), QStringLiteral("Furos C"));
        QVERIFY(read_error_is(missing, "t.xlsx: the workbook has no sheet \"Furos C\"; its sheets "
                                       "are \"Notas\", \"Furos A\", \"Furos B\""));
        QCOMPARE(first.sheet, u"Furos A"_s);
        QCOMPARE(first.sheets, (QStringList{u"Notas"_s, u"Furos A"_s, u"Furos B"_s}));
    }

    // The parts as the fuzz target gives them: shared strings with runs and
    // a phonetic guide, cells without references, a DTD in the strings.
    void parts()
    {
        QHash<QString, QByteArray> parts;
        parts.insert(
            QStringLiteral("xl/workbook.xml"),
            R"(<workbook xmlns:r="urn:r"><sheets><sheet name="S" r:id="rId1"/></sheets></workbook>)");
        parts.insert(
            QStringLiteral("xl/_rels/workbook.xml.rels"),
            R"(<Relationships><Relationship Id="rId1" Type="x/worksheet" Target="worksheets/s.xml"/>)"
            R"(<Relationship Id="rId2" Type="x/sharedStrings" Target="/xl/strings.xml"/></Relationships>)");
        parts.insert(
            QStringLiteral("xl/strings.xml"),
            R"(<sst><si><t>Furo</t></si><si><r><t>Prof</t></r><r><t>.</t></r><rPh><t>x</t></rPh></si>)"
            R"(<si><t>N</t></si><si><t>Solo</t></si><si><t>SP 1</t></si></sst>)");
        parts.insert(
            QStringLiteral("xl/worksheets/s.xml"),
            R"(<worksheet><sheetData><row><c t="s"><v>0</v></c><c t="s"><v>1</v></c>)"
            R"(<c t="s"><v>2</v></c><c t="s"><v>3</v></c></row>)"
            R"(<row><c t="s"><v>4</v></c><c><v>1</v></c><c><v>7</v></c><c><v>310</v></c></row>)"
            R"(</sheetData></worksheet>)");
        const ReadResult read = detail::ReadXlsxParts(parts, QStringLiteral("p"), SoilMap());
        QCOMPARE(messages(read), QStringList());
        QCOMPARE(describe(read.boreholes), QStringLiteral("SP 1: 310/7"));

        parts.insert(QStringLiteral("xl/strings.xml"),
                     R"(<!DOCTYPE sst [<!ENTITY a "aaaa">]><sst><si><t>&a;</t></si></sst>)");
        QVERIFY(read_error_is(detail::ReadXlsxParts(parts, QStringLiteral("p"), SoilMap()),
                              "p: the part xl/strings.xml holds a document type declaration"));
    }

    // tarvik-cli: standard input told by its zip signature, --input-format
    // and --sheet.
    void commandLine()
    {
        const auto run = [](const QStringList& arguments, const QByteArray& input) {
            QProcess cli;
            // Its messages in English, whatever the locale the tests run in.
            cli.start(QStringLiteral(TARVIK_CLI_PATH), QStringList{u"--lang=en"_s} + arguments);
            cli.write(input);
            cli.closeWriteChannel();
            if (!cli.waitForFinished(60000))
                return QStringLiteral("did not finish");
            return QString::fromUtf8(cli.readAllStandardOutput() + cli.readAllStandardError());
        };
        const QByteArray portuguese = fixture(QStringLiteral("portuguese.xlsx"));
        const QString fromStdin =
            run({QStringLiteral("--show-log"), QStringLiteral("-")}, portuguese);
        QVERIFY2(fromStdin.contains(u"SP-02"), qPrintable(fromStdin));

        const QString named = m_fixtures.path(QStringLiteral("furos.dat"));
        QVERIFY(QFile::copy(m_fixtures.path(QStringLiteral("twosheets.xlsx")), named));
        const QString chosen = run({QStringLiteral("--show-log"), QStringLiteral("--input-format"),
                                    QStringLiteral("xlsx"), QStringLiteral("--sheet"),
                                    QStringLiteral("Furos B"), named},
                                   {});
        QVERIFY2(chosen.contains(named + u": 'Furos B'!C3: borehole \"SP-02\""_s),
                 qPrintable(chosen));
        // A sheet chosen for a file that has none is bad usage.
        const QString csv = run({QStringLiteral("--show-log"), QStringLiteral("--sheet"),
                                 QStringLiteral("A"), QStringLiteral("-")},
                                "borehole;depth;n;soil\nA;1;2;310\n");
        QVERIFY2(csv.contains(u"--sheet chooses a sheet of a spreadsheet"), qPrintable(csv));
    }

  private:
    static bool read_error_is(const ReadResult& read, const char* start)
    {
        if (read.error && read.error->toString().startsWith(QString::fromUtf8(start)))
            return true;
        qWarning("%s",
                 qPrintable(read.error ? read.error->toString() : QStringLiteral("no error")));
        return false;
    }
};

QTEST_GUILESS_MAIN(TestXlsxReader)
#include "tst_xlsxreader.moc"
