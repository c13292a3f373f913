// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/files/planinput.h"

#include "engine/files/boreholegrid.h"
#include "engine/files/textinput.h"
#include "engine/files/xlsxreader.h"
#include "engine/pile.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <span>
#include <tuple>

namespace tarvik::depth {
namespace {

using detail::GridCell;
using detail::GridHeader;
using detail::GridRow;
using detail::Quoted;

// The unit of a column's values; a header may write it after the name, and
// then it must be this one.
enum class Unit { None, Metre, Kilonewton, KilonewtonMetre, PerMetre };

struct FieldSpec {
    const char* heading;    // the name the file format gives the column: "N_kN"
    const char* portuguese; // its Portuguese name, for messages: "carga"
    Unit unit;
    bool required;
};

// A name a column goes by, folded as HeaderKey folds a header, without its
// unit.
struct FieldName {
    int field;
    const char16_t* name;
};

struct TableSpec {
    std::span<const FieldSpec> fields;
    std::span<const FieldName> names;
    // The required columns, for messages; translated in the context of Readers.
    const char* required;
};

enum ColumnField { NameField, XField, YField, NField, MxField, MyField, HxField, HyField };
constexpr auto kColumnFields = std::to_array<FieldSpec>({
    {"column", "pilar", Unit::None, true},
    {"x_m", "x", Unit::Metre, true},
    {"y_m", "y", Unit::Metre, true},
    {"N_kN", "carga", Unit::Kilonewton, true},
    {"Mx_kNm", "mx", Unit::KilonewtonMetre, false},
    {"My_kNm", "my", Unit::KilonewtonMetre, false},
    {"Hx_kN", "hx", Unit::Kilonewton, false},
    {"Hy_kN", "hy", Unit::Kilonewton, false},
});
constexpr auto kColumnNames = std::to_array<FieldName>({
    {NameField, u"column"},
    {NameField, u"pilar"},
    {XField, u"x"},
    {XField, u"coord x"},
    {XField, u"coordenada x"},
    {YField, u"y"},
    {YField, u"coord y"},
    {YField, u"coordenada y"},
    {NField, u"n"},
    {NField, u"carga"},
    {NField, u"normal"},
    {MxField, u"mx"},
    {MyField, u"my"},
    {HxField, u"hx"},
    {HyField, u"hy"},
});
const TableSpec kColumnSpec{kColumnFields, kColumnNames,
                            QT_TRANSLATE_NOOP("tarvik::depth::Readers",
                                              "column, x_m, y_m and N_kN (or pilar, x, y, carga)")};

enum CandidateField { PileField, ShapeField, SizeField, LoadField, PriceField };
constexpr auto kCandidateFields = std::to_array<FieldSpec>({
    {"pile", "estaca", Unit::None, true},
    {"shape", "forma", Unit::None, true},
    {"size_m", "diametro", Unit::Metre, true},
    {"structural_load_kN", "carga_estrutural", Unit::Kilonewton, true},
    {"price_per_m", "preco_m", Unit::PerMetre, false},
});
constexpr auto kCandidateNames = std::to_array<FieldName>({
    {PileField, u"pile"},
    {PileField, u"pile type"},
    {PileField, u"type"},
    {PileField, u"estaca"},
    {PileField, u"tipo"},
    {PileField, u"tipo de estaca"},
    {ShapeField, u"shape"},
    {ShapeField, u"section"},
    {ShapeField, u"forma"},
    {ShapeField, u"secao"},
    {SizeField, u"size"},
    {SizeField, u"diameter"},
    {SizeField, u"side"},
    {SizeField, u"diametro"},
    {SizeField, u"lado"},
    {SizeField, u"dimensao"},
    {LoadField, u"structural load"},
    {LoadField, u"carga estrutural"},
    {PriceField, u"price"},
    {PriceField, u"preco"},
});
const TableSpec kCandidateSpec{kCandidateFields, kCandidateNames,
                               QT_TRANSLATE_NOOP("tarvik::depth::Readers",
                                                 "pile, shape, size_m and structural_load_kN (or "
                                                 "estaca, forma, diametro, carga_estrutural)")};

QString RequiredText(const TableSpec& spec)
{
    return QCoreApplication::translate("tarvik::depth::Readers", spec.required);
}

// Text with no case or accents and single blanks: "Seção" -> "secao".
QString Folded(QStringView text)
{
    QString key = text.toString().normalized(QString::NormalizationForm_D).toCaseFolded();
    key.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return key.simplified();
}

// A header as the names are compared with it: folded, '_' a blank, a unit in
// parentheses or brackets a word after the name: "N_kN" and "N (kN)" ->
// "n kn", "Preço (R$/m)" -> "preco r$/m".
QString HeaderKey(const QString& header)
{
    QString key = Folded(QString(header).replace(u'_', u' '));
    while (key.endsWith(u'.'))
        key.chop(1);
    if (key.endsWith(u')') || key.endsWith(u']')) {
        const qsizetype open = key.lastIndexOf(key.endsWith(u')') ? u'(' : u'[');
        if (open >= 0)
            key = key.left(open) + u' ' + key.sliced(open + 1, key.size() - open - 2);
    }
    return key.simplified();
}

// A unit as written after a name, without blanks and the signs of a product:
// "kN.m", "kN m" and "kN·m" -> "knm".
QString CompactUnit(QStringView unit)
{
    QString compact = unit.toString();
    compact.removeIf([](QChar c) {
        return c == u' ' || c == u'.' || c == u'*' || c == u'-' || c == u'\u00B7' || c == u'\u00D7';
    });
    return compact;
}

bool UnitAccepted(Unit unit, const QString& compact)
{
    switch (unit) {
    case Unit::None:
        return false;
    case Unit::Metre:
        return compact == u"m";
    case Unit::Kilonewton:
        return compact == u"kn";
    case Unit::KilonewtonMetre:
        return compact == u"knm";
    case Unit::PerMetre: // any currency: "price_per_m", "preço (R$/m)"
        return compact == u"m" || compact == u"perm" || compact == u"porm" ||
               compact.endsWith(u"/m");
    }
    return false;
}

QString UnitText(Unit unit)
{
    switch (unit) {
    case Unit::None:
        break;
    case Unit::Metre:
        return QStringLiteral("m");
    case Unit::Kilonewton:
        return QStringLiteral("kN");
    case Unit::KilonewtonMetre:
        return QStringLiteral("kN m");
    case Unit::PerMetre:
        return Readers::tr("a price per metre");
    }
    return QString();
}

// The field a header names (-1: none of them). otherUnit: it names the
// field with a unit that is not the field's ("N (tf)").
struct HeaderMatch {
    int field = -1;
    bool otherUnit = false;
};

HeaderMatch MatchHeader(const TableSpec& spec, const QString& header)
{
    // A word this short after a name is a unit.
    constexpr qsizetype kLongestUnit = 8;
    const QString key = HeaderKey(header);
    HeaderMatch other;
    for (const FieldName& row : spec.names) {
        const QStringView name(row.name);
        if (key == name)
            return {row.field, false};
        if (key.size() <= name.size() + 1 || !key.startsWith(name) || key[name.size()] != u' ')
            continue;
        const QString unit = CompactUnit(QStringView(key).sliced(name.size() + 1));
        const Unit fieldUnit = spec.fields[std::size_t(row.field)].unit;
        if (UnitAccepted(fieldUnit, unit))
            return {row.field, false};
        if (fieldUnit != Unit::None && unit.size() <= kLongestUnit)
            other = {row.field, true};
    }
    return other;
}

struct Header {
    // fields: the file's columns read; columnOf: for each field of the spec,
    // its index into fields (-1: the file has no such column).
    GridHeader grid;
    // For each field of the spec: its header as the file writes it (the
    // format's name when the file has none), for messages.
    QStringList headings;
};

// The cell that names each field (-1: none), whether it gives another unit,
// and the first cell that names a field named before (-1: none).
struct NamedCells {
    std::vector<int> cellOf;
    std::vector<bool> otherUnit;
    int twice = -1;
};

NamedCells FindNamedCells(const TableSpec& spec, const std::vector<QString>& cells)
{
    NamedCells named;
    named.cellOf.assign(spec.fields.size(), -1);
    named.otherUnit.assign(spec.fields.size(), false);
    for (int i = 0; i < int(cells.size()); ++i) {
        const HeaderMatch match = MatchHeader(spec, cells[std::size_t(i)]);
        if (match.field < 0)
            continue;
        const auto f = std::size_t(match.field);
        if (named.cellOf[f] >= 0) {
            named.twice = named.twice < 0 ? i : named.twice;
            continue;
        }
        named.cellOf[f] = i;
        named.otherUnit[f] = match.otherUnit;
    }
    return named;
}

// The header a row of cells names. nullopt when it does not name every
// required column, with *problem set when mustBe (a CSV file's first line);
// nullopt with *problem set when it names them but cannot be read: a column
// named twice or in another unit.
std::optional<Header> ReadHeader(const TableSpec& spec, const std::vector<QString>& cells,
                                 bool mustBe, QString* problem)
{
    problem->clear();
    const std::size_t count = spec.fields.size();
    const auto [cellOf, otherUnit, twice] = FindNamedCells(spec, cells);
    for (std::size_t f = 0; f < count; ++f) {
        if (spec.fields[f].required && cellOf[f] < 0) {
            if (mustBe)
                *problem =
                    Readers::tr("the header has no column %1 (or %2); the first line must "
                                "name the columns %3")
                        .arg(QLatin1StringView(spec.fields[f].heading),
                             QLatin1StringView(spec.fields[f].portuguese), RequiredText(spec));
            return std::nullopt;
        }
    }
    if (twice >= 0) {
        *problem = Readers::tr("the header names the column %1 twice")
                       .arg(Quoted(cells[std::size_t(twice)]));
        return std::nullopt;
    }
    Header header;
    header.grid.columnOf.assign(count, -1);
    for (std::size_t f = 0; f < count; ++f) {
        const int cell = cellOf[f];
        header.headings << (cell < 0 ? QString::fromLatin1(spec.fields[f].heading)
                                     : cells[std::size_t(cell)].trimmed());
        if (cell < 0)
            continue;
        if (otherUnit[f]) {
            *problem = Readers::tr("the column %1 gives its values in another unit than %2; give "
                                   "them in %2 (and name the column %3)")
                           .arg(Quoted(cells[std::size_t(cell)]), UnitText(spec.fields[f].unit),
                                QLatin1StringView(spec.fields[f].heading));
            return std::nullopt;
        }
        header.grid.columnOf[f] = int(header.grid.fields.size());
        header.grid.fields.push_back(cell);
    }
    return header;
}

// The errors and warnings of a file, at most kMaxReadErrors errors.
class Problems {
  public:
    explicit Problems(const QString& fileName) : m_fileName(fileName) {}

    // Where a spreadsheet's cells are, for messages.
    void setPlace(const detail::CellPlace* place) { m_place = place; }
    // An error of a line; field: an index into the header's fields (-1: the
    // whole line).
    void error(qint64 line, const QString& message, int field = -1)
    {
        if (errors.size() >= kMaxReadErrors) {
            more = true;
            return;
        }
        errors.push_back(ReadError{m_fileName, line, WithoutControlCharacters(message)});
        if (m_place && *m_place && line > 0)
            errors.back().place = WithoutControlCharacters((*m_place)(line, field));
    }
    void add(const ReadError& refusal) { errors.push_back(refusal); }
    void warn(qint64 line, const QString& message)
    {
        warnings.push_back(ReadWarning{m_fileName, line, WithoutControlCharacters(message)});
    }
    // Enough is known: no more errors are kept.
    bool full() const { return more; }
    const QString& fileName() const { return m_fileName; }

    std::vector<ReadError> errors;
    bool more = false;
    std::vector<ReadWarning> warnings;

  private:
    const QString& m_fileName;
    const detail::CellPlace* m_place = nullptr;
};

// A file's table: its header and rows of cells, one cell for each of the
// header's fields.
struct Table {
    Header header;
    qint64 headerLine = 0;
    std::vector<GridRow> rows; // none entirely empty
    detail::CellPlace place;   // a spreadsheet's; empty for a CSV file
    bool allowComma = true;    // decimal commas may be written
};

bool IsEmptyRow(const GridRow& row)
{
    return std::all_of(row.cells.begin(), row.cells.end(), [](const GridCell& cell) {
        return cell.text.trimmed().isEmpty() && cell.problem.isEmpty() && !cell.number;
    });
}

// The lines of a CSV file that are not blank, as the borehole CSV reader
// reads them.
class CsvLines {
  public:
    CsvLines(QByteArrayView data, Problems& problems) : m_reader(data), m_problems(problems)
    {
        // Not UTF-8: a spreadsheet in Windows saves "CSV" as Windows-1252.
        if (!detail::IsUtf8(data)) {
            m_reader.readAsWindows1252();
            problems.warn(0, Readers::tr("the file is not UTF-8 and was read as Windows-1252, as "
                                         "a spreadsheet in Windows saves CSV; check its accented "
                                         "letters"));
        }
    }

    // The next line's number, its text in text(); nullopt at the end. A line
    // the line reader refuses (too long, a NUL byte) is an error and ends the
    // file: a damaged file, or not this one.
    std::optional<qint64> next()
    {
        using Next = detail::LineReader::Next;
        for (;;) {
            QString problem;
            const Next next = m_reader.next(&m_text, &problem);
            if (next == Next::End)
                return std::nullopt;
            if (next == Next::Refused) {
                m_problems.error(m_reader.lineNumber(), problem);
                return std::nullopt;
            }
            if (!m_text.trimmed().isEmpty())
                return m_reader.lineNumber();
        }
    }
    const QString& text() const { return m_text; }

  private:
    detail::LineReader m_reader;
    Problems& m_problems;
    QString m_text;
};

// The rows below a CSV file's header, whose line has headerFields fields.
void ReadCsvRows(CsvLines& lines, QChar separator, qsizetype headerFields, Table* table,
                 Problems& problems)
{
    QStringList fields;
    QString problem;
    while (!problems.full()) {
        const std::optional<qint64> line = lines.next();
        if (!line)
            break;
        if (!detail::SplitFields(lines.text(), separator, &fields, &problem)) {
            problems.error(*line, problem);
            continue;
        }
        // Empty fields past the header's columns (";;" at the end) are no data.
        while (fields.size() > headerFields && fields.last().isEmpty())
            fields.removeLast();
        GridRow row;
        row.line = *line;
        row.cells.resize(table->header.grid.fields.size());
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            if (const int field = table->header.grid.fields[c]; field < fields.size())
                row.cells[c].text = fields[field];
        }
        if (IsEmptyRow(row))
            continue;
        // Which field is which is not known.
        if (fields.size() != headerFields) {
            problems.error(*line,
                           detail::FieldCountProblem(fields.size(), headerFields, separator));
            continue;
        }
        table->rows.push_back(std::move(row));
    }
}

// The table of a CSV file: its first line that is not blank is the header.
std::optional<Table> ReadCsvTable(QByteArrayView data, const TableSpec& spec, Problems& problems)
{
    CsvLines lines(data, problems);
    Table table;
    const std::optional<qint64> headerLine = lines.next();
    if (!headerLine) {
        if (problems.errors.empty())
            problems.error(0, Readers::tr("the file is empty; its first line must name the "
                                          "columns %1")
                                  .arg(RequiredText(spec)));
        return std::nullopt;
    }
    table.headerLine = *headerLine;
    const QChar separator = detail::CsvSeparator(lines.text());
    table.allowComma = separator != u',';
    QStringList fields;
    QString problem;
    if (!detail::SplitFields(lines.text(), separator, &fields, &problem)) {
        problems.error(table.headerLine, problem);
        return std::nullopt;
    }
    // Empty fields at the end of the header (";;" a spreadsheet leaves) name
    // no column.
    while (!fields.isEmpty() && fields.last().isEmpty())
        fields.removeLast();
    std::optional<Header> header =
        ReadHeader(spec, std::vector<QString>(fields.begin(), fields.end()), true, &problem);
    if (!header) {
        problems.error(table.headerLine, problem);
        return std::nullopt;
    }
    table.header = std::move(*header);
    ReadCsvRows(lines, separator, fields.size(), &table, problems);
    return table;
}

// The table of a workbook: of the sheet named, or else of the first visible
// sheet one of whose rows is the header.
std::optional<Table> ReadXlsxTable(QByteArrayView data, const QString& chosen,
                                   const TableSpec& spec, Problems& problems, QString* sheet,
                                   QStringList* sheets)
{
    std::optional<Header> first; // the header of the sheet read
    const auto headerReader = [&spec, &first](const std::vector<QString>& cells,
                                              QString* problem) -> std::optional<GridHeader> {
        std::optional<Header> header = ReadHeader(spec, cells, false, problem);
        if (!header)
            return std::nullopt;
        if (!first)
            first = header;
        return header->grid;
    };
    detail::XlsxTable read = detail::ReadXlsxTable(data, problems.fileName(), chosen, headerReader);
    *sheets = read.sheets;
    if (read.refusal) {
        problems.add(*read.refusal);
        return std::nullopt;
    }
    if (!read.header) {
        problems.error(0, chosen.isEmpty()
                              ? Readers::tr("no sheet of the workbook (%1) has a row naming the "
                                            "columns %2")
                                    .arg(detail::SheetListText(read.sheets), RequiredText(spec))
                              : Readers::tr("the sheet %1 has no row naming the columns %2")
                                    .arg(Quoted(chosen), RequiredText(spec)));
        return std::nullopt;
    }
    *sheet = read.sheet;
    for (const QString& other : read.alsoHeaded)
        problems.warn(0, Readers::tr("the sheet %1 was read; the sheet %2 also names the columns "
                                     "%3 and was not: choose it to read it")
                             .arg(Quoted(read.sheet), Quoted(other), RequiredText(spec)));
    Table table;
    table.header = std::move(*first);
    table.headerLine = read.headerRow;
    table.place = std::move(read.place);
    // A text cell may write a decimal comma or point, but one file keeps to
    // one (as a CSV file does); a numeric cell is a number either way.
    table.allowComma = true;
    for (GridRow& row : read.rows) {
        if (!IsEmptyRow(row))
            table.rows.push_back(std::move(row));
    }
    return table;
}

std::optional<Table> ReadTable(QByteArrayView data, const QString& chosen, const TableSpec& spec,
                               Problems& problems, QString* sheet, QStringList* sheets)
{
    std::optional<Table> table = LooksLikeZip(data)
                                     ? ReadXlsxTable(data, chosen, spec, problems, sheet, sheets)
                                     : ReadCsvTable(data, spec, problems);
    if (table && table->rows.empty() && problems.errors.empty())
        problems.error(table->headerLine, Readers::tr("the file has a header but no rows"));
    return table;
}

// The cells of one row as the reader reads them: each error is kept with its
// cell, and the row is then left out.
class RowCells {
  public:
    RowCells(const Table& table, Problems& problems)
        : m_table(table), m_problems(problems), m_decimals(table.allowComma)
    {
    }

    void setRow(const GridRow& row)
    {
        m_row = &row;
        m_ok = true;
    }
    bool ok() const { return m_ok; }
    qint64 line() const { return m_row->line; }
    // The column's header as the file writes it, in quotes.
    QString heading(int field) const { return Quoted(m_table.header.headings[qsizetype(field)]); }
    // The cell's text as written, in quotes.
    QString shown(int field) const
    {
        const GridCell* read = cell(field);
        return Quoted(read ? read->text.trimmed() : QString());
    }

    void error(int field, const QString& message)
    {
        m_ok = false;
        m_problems.error(line(), message, column(field));
    }
    // The text of a field, blanks around it dropped (empty when the file has
    // no such column); nullopt when the cell cannot be read.
    std::optional<QString> text(int field)
    {
        const GridCell* read = cell(field);
        if (!read)
            return QString();
        if (!read->problem.isEmpty()) {
            error(field, read->problem);
            return std::nullopt;
        }
        return read->text.trimmed();
    }
    // The number of a field: false when it cannot be read; true with
    // *value nullopt when the cell is empty (or the file has no such column).
    bool number(int field, std::optional<double>* value)
    {
        value->reset();
        const GridCell* read = cell(field);
        // A cell with a problem may hold a number too (a date is one).
        if (read && read->number && read->problem.isEmpty()) {
            *value = read->number;
        } else {
            const std::optional<QString> written = text(field);
            if (!written)
                return false;
            if (written->isEmpty())
                return true;
            QString mixed;
            *value = m_decimals.read(*written, line(), &mixed);
            if (!mixed.isEmpty()) {
                error(field, mixed);
                return false;
            }
            if (!*value) {
                error(field, Readers::tr("%1 is not a number (column %2)")
                                 .arg(Quoted(*written), heading(field)));
                return false;
            }
        }
        if (!std::isfinite(**value)) {
            error(field, Readers::tr("%1 is not a finite number (column %2)")
                             .arg(shown(field), heading(field)));
            return false;
        }
        return true;
    }
    // The number of a field every row must give.
    std::optional<double> required(int field)
    {
        std::optional<double> value;
        if (!number(field, &value))
            return std::nullopt;
        if (!value)
            error(field, Readers::tr("%1 is missing").arg(heading(field)));
        return value;
    }

  private:
    int column(int field) const { return m_table.header.grid.columnOf[std::size_t(field)]; }
    const GridCell* cell(int field) const
    {
        const int c = column(field);
        return c < 0 ? nullptr : &m_row->cells[std::size_t(c)];
    }

    const Table& m_table;
    Problems& m_problems;
    detail::FileDecimals m_decimals;
    const GridRow* m_row = nullptr;
    bool m_ok = true;
};

template <typename Result, typename Item>
void Finish(Problems& problems, Result* result, std::vector<Item>* items)
{
    std::stable_sort(problems.errors.begin(), problems.errors.end(),
                     [](const ReadError& a, const ReadError& b) { return a.line < b.line; });
    std::stable_sort(problems.warnings.begin(), problems.warnings.end(),
                     [](const ReadWarning& a, const ReadWarning& b) { return a.line < b.line; });
    result->errors = std::move(problems.errors);
    result->moreErrors = problems.more;
    result->warnings = std::move(problems.warnings);
    if (!result->errors.empty()) {
        // The file is refused: nothing of it is kept.
        items->clear();
        result->warnings.clear();
        result->error = result->errors.front();
    }
}

// The name of a building's column, each once.
void ReadColumnName(RowCells& row, Problems& problems, QHash<QString, qint64>* lineOf,
                    PlanColumn* column)
{
    const std::optional<QString> name = row.text(NameField);
    if (!name)
        return;
    if (name->isEmpty()) {
        row.error(NameField, Readers::tr("the row has no name in %1; name every column of the "
                                         "building")
                                 .arg(row.heading(NameField)));
        return;
    }
    // Names are compared as written, case counts; names that differ only in
    // control characters read alike.
    column->name = detail::CleanName(*name, Readers::tr("column %1"), problems.fileName(),
                                     row.line(), &problems.warnings);
    if (const auto earlier = lineOf->constFind(column->name); earlier != lineOf->cend()) {
        row.error(NameField, Readers::tr("the column %1 is on line %2 too; give each column of "
                                         "the building once")
                                 .arg(Quoted(column->name), QString::number(earlier.value())));
        return;
    }
    lineOf->insert(column->name, row.line());
}

std::optional<PlanColumn> ReadColumn(RowCells& row, Problems& problems,
                                     QHash<QString, qint64>* lineOf)
{
    PlanColumn column;
    column.line = row.line();
    ReadColumnName(row, problems, lineOf, &column);
    constexpr auto kValues = std::to_array<std::pair<ColumnField, double PlanColumn::*>>({
        {XField, &PlanColumn::x},
        {YField, &PlanColumn::y},
        {NField, &PlanColumn::N},
        {MxField, &PlanColumn::Mx},
        {MyField, &PlanColumn::My},
        {HxField, &PlanColumn::Hx},
        {HyField, &PlanColumn::Hy},
    });
    for (const auto& [field, member] : kValues) {
        if (kColumnFields[field].required) {
            column.*member = row.required(field).value_or(0);
        } else {
            std::optional<double> value;
            row.number(field, &value);
            column.*member = value.value_or(0); // an empty cell is none of that load
        }
    }
    if (!row.ok())
        return std::nullopt;
    return column;
}

// A pile type by its key ("bored-bentonite") or its name in English or
// Portuguese ("Escavada com bentonita"), with no regard to case or accents.
class PileTypeReader {
  public:
    std::optional<PileType> read(const QString& text)
    {
        if (const std::optional<PileType> type = PileTypeFromKey(text))
            return type;
        if (!m_portuguese)
            m_portuguese.emplace(QLocale(QLocale::Portuguese, QLocale::Brazil));
        const QString key = Folded(text);
        for (const PileTypeRow& row : PileCatalogue) {
            if (Folded(PileTypeName(row.type, m_english)) == key ||
                Folded(PileTypeName(row.type, *m_portuguese)) == key)
                return row.type;
        }
        return std::nullopt;
    }

  private:
    Catalogue m_english;
    std::optional<Catalogue> m_portuguese;
};

constexpr auto kShapeNames = std::to_array<std::pair<SectionShape, const char16_t*>>({
    {SectionShape::Circle, u"circle"},
    {SectionShape::Circle, u"circular"},
    {SectionShape::Circle, u"circulo"},
    {SectionShape::Square, u"square"},
    {SectionShape::Square, u"quadrada"},
    {SectionShape::Square, u"quadrado"},
});

std::optional<SectionShape> ShapeFromText(const QString& text)
{
    const QString key = Folded(text);
    for (const auto& [shape, name] : kShapeNames) {
        if (key == QStringView(name))
            return shape;
    }
    return std::nullopt;
}

void ReadPileAndShape(RowCells& row, PileTypeReader& types, PlanCandidate* candidate)
{
    if (const std::optional<QString> pile = row.text(PileField); pile && pile->isEmpty()) {
        row.error(PileField, Readers::tr("%1 is missing").arg(row.heading(PileField)));
    } else if (pile) {
        const std::optional<PileType> type = types.read(*pile);
        if (type) {
            candidate->type = *type;
        } else {
            QStringList keys;
            for (const PileTypeRow& each : PileCatalogue)
                keys << QLatin1StringView(each.key);
            row.error(PileField, Readers::tr("%1 is no pile type; give one of %2")
                                     .arg(Quoted(*pile), keys.join(QStringLiteral(", "))));
        }
    }
    if (const std::optional<QString> shape = row.text(ShapeField); shape && shape->isEmpty()) {
        row.error(ShapeField, Readers::tr("%1 is missing").arg(row.heading(ShapeField)));
    } else if (shape) {
        if (const std::optional<SectionShape> read = ShapeFromText(*shape))
            candidate->shape = *read;
        else
            row.error(ShapeField, Readers::tr("%1 is no section shape; give circle or square "
                                              "(circulo, quadrada)")
                                      .arg(Quoted(*shape)));
    }
}

std::optional<PlanCandidate> ReadCandidate(RowCells& row, PileTypeReader& types)
{
    PlanCandidate candidate;
    candidate.line = row.line();
    ReadPileAndShape(row, types, &candidate);
    if (const std::optional<double> size = row.required(SizeField)) {
        candidate.size = *size;
        if (!(*size > 0))
            row.error(SizeField,
                      Readers::tr("the size %1 is not above 0 m").arg(row.shown(SizeField)));
    }
    std::optional<double> load;
    if (row.number(LoadField, &load)) {
        if (!load)
            row.error(LoadField, Readers::tr("%1 is missing: every candidate needs its structural "
                                             "working load (from the producer's catalogue or the "
                                             "structural design); none is assumed")
                                     .arg(row.heading(LoadField)));
        else if (!(*load > 0))
            row.error(LoadField, Readers::tr("the structural working load %1 is not above 0 kN")
                                     .arg(row.shown(LoadField)));
        candidate.structuralLoad = load.value_or(0);
    }
    if (row.number(PriceField, &candidate.pricePerMetre) && candidate.pricePerMetre &&
        *candidate.pricePerMetre < 0)
        row.error(PriceField,
                  Readers::tr("the price per metre %1 is negative").arg(row.shown(PriceField)));
    if (!row.ok())
        return std::nullopt;
    return candidate;
}

// Whether a pasted cell is a number as a header's cell never is.
bool LooksLikeNumber(const QString& cell)
{
    static const QRegularExpression number(QStringLiteral(R"(^\s*[-+\x{2212}]?\d+([.,]\d*)?\s*$)"));
    return number.match(cell).hasMatch();
}

std::optional<PlanPastedHeader> ReadPastedHeader(const TableSpec& spec, const QStringList& cells,
                                                 QString* problem)
{
    problem->clear();
    const std::vector<QString> list(cells.begin(), cells.end());
    if (std::any_of(list.begin(), list.end(), LooksLikeNumber))
        return std::nullopt;
    const NamedCells named = FindNamedCells(spec, list);
    if (std::all_of(named.cellOf.begin(), named.cellOf.end(), [](int c) { return c < 0; }))
        return std::nullopt;
    if (named.twice >= 0) {
        *problem = Readers::tr("the header names the column %1 twice")
                       .arg(Quoted(list[std::size_t(named.twice)]));
        return std::nullopt;
    }
    PlanPastedHeader header;
    header.cellOf = named.cellOf;
    for (std::size_t f = 0; f < spec.fields.size(); ++f) {
        if (named.otherUnit[f]) {
            const QString& cell = list[std::size_t(named.cellOf[f])];
            *problem = Readers::tr("the column %1 gives its values in another unit than %2; give "
                                   "them in %2 (and name the column %3)")
                           .arg(Quoted(cell), UnitText(spec.fields[f].unit),
                                QLatin1StringView(spec.fields[f].heading));
            return std::nullopt;
        }
    }
    for (int i = 0; i < int(list.size()); ++i)
        if (std::find(header.cellOf.begin(), header.cellOf.end(), i) == header.cellOf.end() &&
            !list[std::size_t(i)].trimmed().isEmpty())
            header.leftOut << list[std::size_t(i)].trimmed();
    return header;
}

} // namespace

std::optional<PlanPastedHeader> ReadPlanColumnsHeader(const QStringList& cells, QString* problem)
{
    return ReadPastedHeader(kColumnSpec, cells, problem);
}

std::optional<PlanPastedHeader> ReadPlanCandidatesHeader(const QStringList& cells, QString* problem)
{
    return ReadPastedHeader(kCandidateSpec, cells, problem);
}

std::optional<PileType> PlanPileTypeFromText(const QString& text)
{
    return PileTypeReader().read(text.trimmed());
}

std::optional<SectionShape> PlanShapeFromText(const QString& text)
{
    return ShapeFromText(text);
}

PlanColumnsRead ReadPlanColumns(QByteArrayView data, const QString& fileName, const QString& sheet)
{
    PlanColumnsRead result;
    Problems problems(fileName);
    if (const std::optional<Table> table =
            ReadTable(data, sheet, kColumnSpec, problems, &result.sheet, &result.sheets)) {
        problems.setPlace(&table->place);
        RowCells row(*table, problems);
        QHash<QString, qint64> lineOf; // of each name
        for (const GridRow& cells : table->rows) {
            if (problems.full())
                break;
            row.setRow(cells);
            if (std::optional<PlanColumn> column = ReadColumn(row, problems, &lineOf))
                result.columns.push_back(std::move(*column));
        }
        problems.setPlace(nullptr);
    }
    Finish(problems, &result, &result.columns);
    return result;
}

PlanCandidatesRead ReadPlanCandidates(QByteArrayView data, const QString& fileName,
                                      const QString& sheet)
{
    PlanCandidatesRead result;
    Problems problems(fileName);
    if (const std::optional<Table> table =
            ReadTable(data, sheet, kCandidateSpec, problems, &result.sheet, &result.sheets)) {
        problems.setPlace(&table->place);
        RowCells row(*table, problems);
        PileTypeReader types;
        // Each pile, shape and size once: the line that gives it.
        std::map<std::tuple<PileType, SectionShape, double>, qint64> lineOf;
        for (const GridRow& cells : table->rows) {
            if (problems.full())
                break;
            row.setRow(cells);
            std::optional<PlanCandidate> candidate = ReadCandidate(row, types);
            if (!candidate)
                continue;
            const auto [earlier, added] = lineOf.try_emplace(
                {candidate->type, candidate->shape, candidate->size}, candidate->line);
            if (!added) {
                row.error(PileField, Readers::tr("%1, %2, %3 m is on line %4 too; give each "
                                                 "pile, shape and size once")
                                         .arg(QLatin1StringView(PileTypeKey(candidate->type)),
                                              QLatin1StringView(SectionShapeKey(candidate->shape)),
                                              QString::number(candidate->size),
                                              QString::number(earlier->second)));
                continue;
            }
            result.candidates.push_back(std::move(*candidate));
        }
        problems.setPlace(nullptr);
    }
    Finish(problems, &result, &result.candidates);
    return result;
}

} // namespace tarvik::depth
