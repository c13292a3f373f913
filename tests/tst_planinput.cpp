// SPDX-License-Identifier: GPL-3.0-or-later
// The foundation plan's input files: the columns and the candidate piles, as
// CSV files and as spreadsheets that openpyxl writes at the start
// (tests/xlsx/make_fixtures.py). What each file gives, and every error with
// its line or cell.

#include "engine/files/planinput.h"

#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include "xlsxfixtures.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace tarvik::depth;

namespace {

// Formats a value in its shortest round-trip form, with a point and no digit grouping whatever the
// locale, so 850.5 gives "850.5" and 0 gives "0"; the expected strings below can then be written
// exactly.
QString number(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// "name x,y N Mx,My Hx,Hy @line", one column an entry.
QStringList describe(const std::vector<PlanColumn>& columns)
{
    QStringList out;
    // One entry per column in the order the reader returns them; the expected lists are compared
    // as a whole, so the file order of the rows is part of each check.
    for (const PlanColumn& c : columns)
        out << u"%1 %2,%3 %4 %5,%6 %7,%8 @%9"_s.arg(c.name, number(c.x), number(c.y), number(c.N),
                                                    number(c.Mx), number(c.My), number(c.Hx),
                                                    number(c.Hy), QString::number(c.line));
    return out;
}

// "type shape size load price @line" (price "-" when none).
QStringList describe(const std::vector<PlanCandidate>& candidates)
{
    QStringList out;
    // A missing price prints "-" and a price of 0 prints "0", so a row with an empty price cell
    // and a row with price 0 stay apart: "bored-bentonite circle 0.6 1500 -" against "steel circle
    // 0.3 600 0".
    for (const PlanCandidate& c : candidates)
        out << u"%1 %2 %3 %4 %5 @%6"_s.arg(
            QLatin1StringView(PileTypeKey(c.type)), QLatin1StringView(SectionShapeKey(c.shape)),
            number(c.size), number(c.structuralLoad),
            c.pricePerMetre ? number(*c.pricePerMetre) : u"-"_s, QString::number(c.line));
    return out;
}

// Each error starts with its expected "line:words".
template <typename Read> bool errorsAre(const Read& read, const QStringList& expected)
{
    QStringList found;
    for (const ReadError& error : read.errors)
        found << QString::number(error.line) + u':' + error.message;
    // The counts must match exactly, but each message need only start with its expected text, so a
    // row may give only the head of a long message, such as "2:5 fields where the header has 4 (a
    // decimal comma".
    bool same = found.size() == expected.size();
    for (qsizetype i = 0; same && i < found.size(); ++i)
        same = found[i].startsWith(expected[i]);
    // A file with an error is refused whole.
    if (!read.errors.empty())
        same = same && read.error && read.error->toString() == read.errors.front().toString();
    else
        same = same && !read.error;
    // On a mismatch, every error found is printed so the failing row shows what the reader
    // actually said.
    if (!same)
        qWarning("errors:\n%s", qPrintable(found.join(u'\n')));
    return same;
}

} // namespace

// Checks ReadPlanColumns and ReadPlanCandidates on CSV bytes and workbooks, the pasted-header
// readers and the name lookups, always through describe() and errorsAre() so that values, line
// numbers and messages are compared as text.
class TestPlanInput : public QObject {
    Q_OBJECT

  private:
    // Holds the workbooks made once in initTestCase; fixture() returns the bytes of one by name
    // and is only usable after make() has succeeded.
    tarvik::testing::XlsxFixtures m_fixtures;
    QByteArray fixture(const QString& name) const { return m_fixtures.read(name); }

  private slots:
    // If make() fails, QTest runs no test slot, so no workbook test runs on missing fixtures; the
    // returned text says what went wrong.
    void initTestCase()
    {
        const QString problem = m_fixtures.make();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // Each row gives raw file bytes, the expected describe() lines with their source line after
    // "@", and the expected "line:start of message" errors; an empty column list means the file
    // was refused.
    void columns_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("errors");

        QTest::newRow("every column, commas")
            << QByteArray("column,x_m,y_m,N_kN,Mx_kNm,My_kNm,Hx_kN,Hy_kN\n"
                          "P1,0,0,850.5,10,-5,2,3\nP2,4.5,-1.25,1200,0,0,0,0\n")
            << QStringList{u"P1 0,0 850.5 10,-5 2,3 @2"_s, u"P2 4.5,-1.25 1200 0,0 0,0 @3"_s}
            << QStringList();
        // Any order and case, units in parentheses, a column not read, a
        // byte order mark, CR LF, blank lines and an empty row skipped; a
        // column in tension is the plan's to report.
        QTest::newRow("Portuguese, semicolons, decimal comma, optional columns absent")
            << QByteArray("\xEF\xBB\xBF"
                          "Carga (kN);PILAR;Obs.;Y (m);x\r\n\r\n850,5;P1;canto;0;0\r\n"
                          ";;;;\r\n-40;P2;;2,5;4,5\r\n")
            << QStringList{u"P1 0,0 850.5 0,0 0,0 @3"_s, u"P2 4.5,2.5 -40 0,0 0,0 @5"_s}
            << QStringList();
        // Empty optional cells read as 0: Mx and both H are empty, so P1 gives "0,7.5 0,0"; "my
        // (kN.m)" is accepted as a moment in kN m.
        QTest::newRow("empty optional cells are 0")
            << QByteArray("pilar;x_m;y_m;n_kn;mx_knm;my (kN.m);hx;hy_kN\n"
                          "P1;1;2;300;;7,5;;\n")
            << QStringList{u"P1 1,2 300 0,7.5 0,0 @2"_s} << QStringList();
        // The byte 0xE7 alone is not valid UTF-8, so the file is decoded as Windows-1252 and the
        // name comes out as "Pço".
        QTest::newRow("Windows-1252") << QByteArray("pilar;x;y;carga\nP\xE7o;0;0;10\n")
                                      << QStringList{u"Pço 0,0 10 0,0 0,0 @2"_s} << QStringList();

        QTest::newRow("a required column missing")
            << QByteArray("column,x_m,y_m\nP1,0,0\n") << QStringList()
            << QStringList{u"1:the header has no column N_kN (or carga); the first line must "
                           u"name the columns column, x_m, y_m and N_kN"_s};
        // "pilar" and "column" both name the name column, so the header is refused as naming
        // "column" twice.
        QTest::newRow("a column named twice")
            << QByteArray("pilar;column;x;y;n\n") << QStringList()
            << QStringList{u"1:the header names the column \"column\" twice"_s};
        // A moment given in tf.m is refused at the header rather than converted.
        QTest::newRow("a load in other units")
            << QByteArray("pilar;x;y;N (kN);Mx (tf.m)\nP1;0;0;10;1\n") << QStringList()
            << QStringList{u"1:the column \"Mx (tf.m)\" gives its values in another unit than "
                           u"kN m; give them in kN m (and name the column Mx_kNm)"_s};
        // The blank line and the row of empty fields do not count as rows, leaving only a header.
        QTest::newRow("no rows") << QByteArray("pilar;x;y;carga\n\n;;;\n") << QStringList()
                                 << QStringList{u"1:the file has a header but no rows"_s};
        QTest::newRow("empty file")
            << QByteArray("\n \n") << QStringList() << QStringList{u"0:the file is empty"_s};
        // Every bad row, each with its line; the good ones are not kept.
        QTest::newRow("every bad row")
            << QByteArray("pilar;x;y;carga;mx\n"
                          "P1;0;0;100;\n"
                          "P2;abc;0;100;\n"
                          ";1;0;100;\n"
                          "P1;2;0;100;\n"
                          "P4;3;;100;\n"
                          "P5;4;0;100;1;2\n"
                          "P6;1,5;0;100;\n"
                          "P7;2.5;0;100;\n"
                          "P8;0;0;100;\"1\n")
            << QStringList()
            << QStringList{u"3:\"abc\" is not a number (column \"x\")"_s,
                           u"4:the row has no name in \"pilar\""_s,
                           u"5:the column \"P1\" is on line 2 too"_s,
                           u"6:\"y\" is missing"_s,
                           u"7:6 fields where the header has 5"_s,
                           u"9:\"2.5\" has a decimal point but line 8 writes a decimal comma"_s,
                           u"10:a quoted field is not closed on its line"_s};
        // With commas as separators, "12,5" splits into two fields, making 5 where the header has
        // 4; the message points at a decimal comma as the likely cause.
        QTest::newRow("a decimal comma in a file separated by commas")
            << QByteArray("column,x_m,y_m,N_kN\nP1,0,0,12,5\n") << QStringList()
            << QStringList{u"2:5 fields where the header has 4 (a decimal comma"_s};
    }
    // A CSV file has no sheets, so read.sheet must stay empty.
    void columns()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, columns);
        QFETCH(QStringList, errors);
        const PlanColumnsRead read = ReadPlanColumns(data, u"cols.csv"_s);
        QCOMPARE(describe(read.columns), columns);
        QVERIFY(errorsAre(read, errors));
        QVERIFY(read.sheet.isEmpty());
    }

    // Same layout as columns_data, for candidate piles; pile types and shapes come back as their
    // keys.
    void candidates_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QStringList>("errors");

        // Type and shape are matched whatever their case, "Steel,Circle" giving "steel circle";
        // the empty price is absent and the 0 price is kept.
        QTest::newRow("keys, commas, an empty price")
            << QByteArray("pile,shape,size_m,structural_load_kN,price_per_m\n"
                          "precast,square,0.25,450,80\nbored-bentonite,circle,0.6,1500,\n"
                          "Steel,Circle,0.3,600,0\n")
            << QStringList{u"precast square 0.25 450 80 @2"_s,
                           u"bored-bentonite circle 0.6 1500 - @3"_s,
                           u"steel circle 0.3 600 0 @4"_s}
            << QStringList();
        // Pile types by their names in either language, shapes in Portuguese.
        QTest::newRow("Portuguese, semicolons, decimal comma")
            << QByteArray("estaca;forma;diametro_m;carga_estrutural_kN;preco_por_m\n"
                          "Hélice contínua;circular;0,4;700;95,5\nraiz;quadrado;0,3;400;10\n"
                          "Continuous flight auger (CFA);quadrada;0,4;700;90\n")
            << QStringList{u"cfa circle 0.4 700 95.5 @2"_s, u"root square 0.3 400 10 @3"_s,
                           u"cfa square 0.4 700 90 @4"_s}
            << QStringList();
        // Portuguese names "tipo", "secao", "lado" and "carga estrutural" are accepted; with no
        // price column every candidate has no price.
        QTest::newRow("no price column")
            << QByteArray("tipo;secao;lado;carga estrutural\nStrauss;círculo;0,32;300\n")
            << QStringList{u"strauss circle 0.32 300 - @2"_s} << QStringList();

        QTest::newRow("no structural load column")
            << QByteArray("pile,shape,size_m,price_per_m\nprecast,square,0.25,80\n")
            << QStringList()
            << QStringList{u"1:the header has no column structural_load_kN (or "
                           u"carga_estrutural)"_s};
        QTest::newRow("every bad row")
            << QByteArray("pile;shape;size_m;structural_load_kN;price_per_m\n"
                          "precast;circle;0,3;500;\n"
                          "concreto;circle;0,3;500;\n"
                          "precast;hexagonal;0,3;500;\n"
                          "precast;square;0;500;\n"
                          "precast;square;0,2;;\n"
                          "precast;square;0,25;-1;\n"
                          "precast;square;0,3;500;-5\n"
                          "precast;circle;0,30;600;\n"
                          ";circle;0,3;500;\n")
            << QStringList()
            << QStringList{u"3:\"concreto\" is no pile type; give one of precast, steel, franki, "
                           u"bored, cfa, root, omega, strauss, bored-bentonite, injected"_s,
                           u"4:\"hexagonal\" is no section shape"_s,
                           u"5:the size \"0\" is not above 0 m"_s,
                           u"6:\"structural_load_kN\" is missing: every candidate needs its "
                           u"structural working load"_s,
                           u"7:the structural working load \"-1\" is not above 0 kN"_s,
                           u"8:the price per metre \"-5\" is negative"_s,
                           u"9:precast, circle, 0.3 m is on line 2 too"_s,
                           u"10:\"pile\" is missing"_s};
    }
    // Unlike columns(), no sheet is checked here.
    void candidates()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, candidates);
        QFETCH(QStringList, errors);
        const PlanCandidatesRead read = ReadPlanCandidates(data, u"piles.csv"_s);
        QCOMPARE(describe(read.candidates), candidates);
        QVERIFY(errorsAre(read, errors));
    }

    // A file of many bad rows: kMaxReadErrors errors, and the rest counted.
    void errorsStopAtTheLimit()
    {
        // 150 rows, each with the load "x", so every row is an error; the reader keeps only
        // kMaxReadErrors of them and sets moreErrors for the rest.
        QByteArray data("pilar;x;y;carga\n");
        for (int i = 0; i < 150; ++i)
            data += "P" + QByteArray::number(i) + ";0;0;x\n";
        const PlanColumnsRead read = ReadPlanColumns(data, u"c.csv"_s);
        QCOMPARE(read.errors.size(), kMaxReadErrors);
        QVERIFY(read.moreErrors);
        // Any error refuses the whole file, so no column is returned even though the names and
        // coordinates are valid.
        QVERIFY(read.columns.empty());
    }

    // A block pasted into the window's tables: a first line that names its
    // columns by the files' names is a header; a line with a number is data.
    void pastedHeaders_data()
    {
        // cellOf maps each field of the plan's record to the pasted cell holding it, or -1;
        // leftOut names the cells matched to no field; problem is text the reason must contain.
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("candidates");
        QTest::addColumn<QList<int>>("cellOf"); // empty: not a header
        QTest::addColumn<QString>("leftOut");
        QTest::addColumn<QString>("problem");
        // Worked case: "Pilar" in cell 1 is the name, "coord x" in cell 3 is x, y is absent (-1),
        // "N (kN)" in cell 0 is the load, and "note" is left out.
        QTest::newRow("columns") << u"N (kN)\tPilar\tnote\tcoord x"_s << false
                                 << QList<int>{1, 3, -1, 0, -1, -1, -1, -1} << u"note"_s
                                 << QString();
        // For candidates, "Tipo" fills the type from cell 0, "Diâmetro" the size from cell 2 and
        // "Preço (R$/m)" the price from cell 1.
        QTest::newRow("candidates") << u"Tipo\tPreço (R$/m)\tDiâmetro"_s << true
                                    << QList<int>{0, -1, 2, -1, 1} << QString() << QString();
        // A line holding a number is data, not a header, and gives no reason.
        QTest::newRow("data") << u"P1\t0\t5,5\t900"_s << false << QList<int>{} << QString()
                              << QString();
        QTest::newRow("a number among names")
            << u"x\ty\t12"_s << false << QList<int>{} << QString() << QString();
        QTest::newRow("no name") << u"P1\tP2"_s << false << QList<int>{} << QString() << QString();
        // A unit other than the file's refuses the line as a header and says why.
        QTest::newRow("other unit")
            << u"pilar\tN (tf)"_s << false << QList<int>{} << QString() << u"another unit"_s;
        QTest::newRow("twice") << u"N\tcarga"_s << false << QList<int>{} << QString() << u"twice"_s;
    }
    void pastedHeaders()
    {
        QFETCH(QString, line);
        QFETCH(bool, candidates);
        QFETCH(QList<int>, cellOf);
        QFETCH(QString, leftOut);
        QFETCH(QString, problem);
        QString why;
        const QStringList cells = line.split(u'\t');
        const std::optional<PlanPastedHeader> header =
            candidates ? ReadPlanCandidatesHeader(cells, &why) : ReadPlanColumnsHeader(cells, &why);
        // The reason must contain the expected problem and be empty exactly when none is expected;
        // an empty problem alone would pass contains() for any reason.
        QVERIFY2(why.contains(problem) && why.isEmpty() == problem.isEmpty(), qPrintable(why));
        // A header is returned exactly when the row expects a mapping.
        QCOMPARE(header.has_value(), !cellOf.isEmpty());
        if (header) {
            QCOMPARE(QList<int>(header->cellOf.begin(), header->cellOf.end()), cellOf);
            QCOMPARE(header->leftOut.join(u','), leftOut);
        }
    }

    // Lookups ignore surrounding spaces and case, accented capitals included, accept either
    // language, and give nullopt for an unknown name.
    void pileTypesAndShapesByName()
    {
        QCOMPARE(PlanPileTypeFromText(u" cfa "_s), std::optional(PileType::Cfa));
        QCOMPARE(PlanPileTypeFromText(u"HÉLICE CONTÍNUA"_s), std::optional(PileType::Cfa));
        QCOMPARE(PlanPileTypeFromText(u"concrete"_s), std::nullopt);
        QCOMPARE(PlanShapeFromText(u"Círculo"_s), std::optional(SectionShape::Circle));
        QCOMPARE(PlanShapeFromText(u"quadrada"_s), std::optional(SectionShape::Square));
        QCOMPARE(PlanShapeFromText(u"direct"_s), std::nullopt);
    }

    void warnsOfControlCharacters()
    {
        // The literal is split after \x1b so that the following "1" is not read as one more hex
        // digit of the escape.
        const PlanColumnsRead read = ReadPlanColumns(QByteArray("pilar;x;y;carga\nP\x1b"
                                                                "1;0;0;10\n"),
                                                     u"c.csv"_s);
        // The control character becomes U+FFFD and the column is kept; a warning is given for it,
        // not an error.
        QCOMPARE(describe(read.columns), QStringList{u"P\uFFFD1 0,0 10 0,0 0,0 @2"_s});
        QCOMPARE(read.warnings.size(), std::size_t(1));
        QVERIFY2(read.warnings[0].toString().startsWith(u"c.csv:2: warning: column \"P\uFFFD1\" "
                                                        u"held control characters"_s),
                 qPrintable(read.warnings[0].toString()));
    }

    // With no sheet named, the reader takes the sheet whose row names the columns and warns when
    // another sheet names them too.
    void columnsFromAWorkbook()
    {
        const QByteArray data = fixture(u"plan_columns.xlsx"_s);
        const PlanColumnsRead read = ReadPlanColumns(data, u"p.xlsx"_s);
        QVERIFY(errorsAre(read, {}));
        QCOMPARE(describe(read.columns),
                 (QStringList{u"P1 0,0 850.5 12,0 0,0 @3"_s, u"P2 4.5,0 1200 0,-8.25 0,0 @4"_s}));
        QCOMPARE(read.sheet, u"Pilares"_s);
        QCOMPARE(read.sheets, (QStringList{u"Pilares"_s, u"Erros"_s}));
        QCOMPARE(read.warnings.size(), std::size_t(1));
        QVERIFY2(read.warnings[0].message.startsWith(u"the sheet \"Pilares\" was read; the sheet "
                                                     u"\"Erros\" also names the columns"_s),
                 qPrintable(read.warnings[0].message));

        // Each error names its cell.
        const PlanColumnsRead bad = ReadPlanColumns(data, u"p.xlsx"_s, u"Erros"_s);
        // In a workbook, each error also names its cell as "sheet!cell", while its line is the row
        // of that cell.
        QStringList places;
        for (const ReadError& error : bad.errors)
            places << error.place;
        QCOMPARE(places, (QStringList{u"Erros!D2"_s, u"Erros!A3"_s, u"Erros!E3"_s, u"Erros!D4"_s}));
        QVERIFY(errorsAre(bad, {u"2:\"inf\" is not a finite number (column \"N_kN\")"_s,
                                u"3:the column \"P1\" is on line 2 too"_s,
                                u"3:the cell holds a formula with no value saved with it"_s,
                                u"4:the cell is formatted as a date"_s}));

        const PlanColumnsRead none = ReadPlanColumns(data, u"p.xlsx"_s, u"Nada"_s);
        QVERIFY(errorsAre(none, {u"0:the workbook has no sheet \"Nada\"; its sheets are "
                                 u"\"Pilares\", \"Erros\""_s}));
    }

    // Reads the candidates' workbook, then reads it as columns to check that a workbook of the
    // wrong kind is refused.
    void candidatesFromAWorkbook()
    {
        const QByteArray data = fixture(u"plan_candidates.xlsx"_s);
        const PlanCandidatesRead read = ReadPlanCandidates(data, u"e.xlsx"_s);
        QVERIFY(errorsAre(read, {}));
        QCOMPARE(describe(read.candidates),
                 (QStringList{u"cfa circle 0.4 700 95.5 @2"_s, u"precast square 0.25 450 - @3"_s,
                              u"bored-bentonite circle 0.6 1500 180 @4"_s}));
        // The columns' file is not a candidates' file.
        const PlanColumnsRead wrong = ReadPlanColumns(data, u"e.xlsx"_s);
        QVERIFY(errorsAre(wrong, {u"0:no sheet of the workbook (\"Estacas\") has a row naming "
                                  u"the columns column, x_m, y_m and N_kN"_s}));
    }
};

// The tests use no widgets, so a core application is enough to run them.
QTEST_GUILESS_MAIN(TestPlanInput)
#include "tst_planinput.moc"
