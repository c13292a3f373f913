// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/files/xlsxreader.h"

#include "engine/files/boreholegrid.h"
#include "engine/files/textinput.h"
#include "engine/soilmapping.h"

#include <QDir>
#include <QLocale>
#include <QXmlStreamReader>

#include <minizip/unzip.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace tarvik::depth {
namespace {

using detail::GridCell;
using detail::Quoted;

// What went wrong, and where: a refusal of the whole file.
struct Refusal {
    // The reason shown to the user, already translated; ReadFromParts and ReadTable pass it on as
    // a ReadError, with control characters stripped.
    QString message;
    QString place = {}; // "Sondagem!C14", or empty
    // The sheet row the refusal is about: endRow gives the header row and ApplyMerges gives the
    // merge's first row; parse, ReadWorkbook and ZipParts leave 0 for a refusal of a whole part or
    // file.
    qint64 line = 0;
};

// A part by its path in the zip: nullopt when the workbook has none; throws
// (returns a Refusal through *refused) when it cannot be unpacked.
using PartReader =
    std::function<std::optional<QByteArray>(const QString& path, std::optional<Refusal>* refused)>;

// A1-style column letters of a column counted from 0: 0 -> "A", 26 -> "AA".
QString ColumnLetters(int column)
{
    // Bijective base 26, filled from the right. Column 27: c = 28 gives (27 % 26) = 1, 'B'; then c
    // = 27 / 26 = 1 gives 'A'; the result is "AB".
    QString letters;
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters;
}

// A sheet's name as a reference writes it: quoted when it is not a plain word.
QString SheetReference(const QString& name)
{
    // Only letters, digits, _ and . count as plain, and an empty name is never plain. "Sondagem"
    // stays as it is, "Sondagem 1" becomes 'Sondagem 1', and O'Brien becomes 'O''Brien', because a
    // quote inside is doubled.
    const bool plain = !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) {
        return c.isLetterOrNumber() || c == u'_' || c == u'.';
    });
    if (plain)
        return name;
    QString quoted = name;
    quoted.replace(u'\'', QStringLiteral("''"));
    return QStringLiteral("'%1'").arg(quoted);
}

// "C14" -> column 2, row 14; false for another text.
bool ParseCellReference(QStringView ref, int* column, qint64* row)
{
    // At most three capital letters (up to XFD), then digits only. Lower case letters and $
    // anchors give false. "C14" gives c = 3 and r = 14, so column 2 and row 14.
    qsizetype i = 0;
    int c = 0;
    while (i < ref.size() && ref[i] >= u'A' && ref[i] <= u'Z' && i < 3) {
        c = c * 26 + (ref[i].unicode() - u'A' + 1);
        ++i;
    }
    // With no letters, or with letters and no digits (as in "AB"), the text is no cell reference.
    if (i == 0 || i == ref.size())
        return false;
    qint64 r = 0;
    for (qsizetype j = i; j < ref.size(); ++j) {
        // Eight or more digits are refused before r grows further, so r stays below 10^7 and the
        // range check below decides.
        if (ref[j] < u'0' || ref[j] > u'9' || j - i >= 7)
            return false;
        r = r * 10 + (ref[j].unicode() - u'0');
    }
    // The largest sheet a spreadsheet has: XFD1048576.
    if (c > 16384 || r < 1 || r > 1048576)
        return false;
    *column = c - 1;
    *row = r;
    return true;
}

// A number as the XML writes it ("1.45", "4.4999999999999996", "1E-3"):
// read through QLocale::c(), never the C library.
std::optional<double> XmlNumber(QStringView text)
{
    // The decimal separator is '.' whatever the user's locale, as the part's XML writes it; an
    // empty or non-numeric text gives nullopt.
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// The fewest digits that read back to the same double: "4.4999999999999996" reads to the double
// nearest 4.5, which prints as "4.5", while "1.45" stays "1.45".
QString ShortestText(double value)
{
    return QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest);
}

// Reads an XML part token by token; refuses a DTD (whose entities could
// expand without bound) and a part that is not well formed.
class PartXml {
  public:
    // The whole part is parsed from memory; the path is only used in messages.
    PartXml(const QByteArray& data, const QString& path) : m_xml(data), m_path(path) {}

    // The next start element; false at the end of the part or on an error
    // (see refusal()).
    bool nextStart()
    {
        // Every token other than a start element is skipped. A DTD stops the reading at once, and
        // its message is kept even if the reader later reports an XML error.
        while (!m_xml.atEnd()) {
            const QXmlStreamReader::TokenType token = m_xml.readNext();
            if (token == QXmlStreamReader::DTD) {
                m_refusal = Readers::tr("the part %1 holds a document type declaration, which a "
                                        "spreadsheet does not; the file is refused")
                                .arg(m_path);
                return false;
            }
            if (token == QXmlStreamReader::StartElement)
                return true;
        }
        // A clean end of the part also returns false, but with refusal() empty, so callers tell
        // the end of a part from an error only through refusal().
        if (m_xml.hasError() && m_refusal.isEmpty())
            m_refusal = Readers::tr("the part %1 is not well-formed XML (%2, line %3)")
                            .arg(m_path, m_xml.errorString(), QString::number(m_xml.lineNumber()));
        return false;
    }
    // The text of the element just started, up to its end; nested elements'
    // texts are joined.
    QString text()
    {
        // Depth starts at 1 for the element just started, so the loop stops on its matching end
        // element, and the reader sits there afterwards. For example, <t>a<b>c</b>d</t> gives
        // "acd".
        QString text;
        int depth = 1;
        while (depth > 0 && !m_xml.atEnd()) {
            const QXmlStreamReader::TokenType token = m_xml.readNext();
            if (token == QXmlStreamReader::StartElement)
                ++depth;
            else if (token == QXmlStreamReader::EndElement)
                --depth;
            else if (token == QXmlStreamReader::Characters)
                text += m_xml.text();
        }
        return text;
    }
    // Callers that walk an element's children themselves (shared strings, rows, cells) read tokens
    // through this same reader, so the position stays shared with nextStart() and text().
    QXmlStreamReader& xml() { return m_xml; }
    QStringView name() const { return m_xml.name(); }
    // Attributes are matched by local name, so a prefixed attribute such as r:id matches "id". A
    // missing attribute and an empty one both give an empty string.
    QString attribute(QStringView name) const
    {
        const QXmlStreamAttributes attributes = m_xml.attributes();
        for (const QXmlStreamAttribute& a : attributes)
            if (a.name() == name)
                return a.value().toString();
        return QString();
    }
    // Empty unless a DTD or malformed XML was met.
    const QString& refusal() const { return m_refusal; }

  private:
    QXmlStreamReader m_xml;
    QString m_path;
    QString m_refusal;
};

// The relationships of a part: its Id -> its target, as a path in the zip.
struct Relationship {
    QString id;
    QString type;
    QString path;
};

// Relative targets are taken from baseDir, the folder of the part these relationships belong to; a
// target with a leading '/' starts at the zip's root. With baseDir "xl/", the target
// "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
std::vector<Relationship> ReadRelationships(const QByteArray& data, const QString& relsPath,
                                            const QString& baseDir, QString* refusal)
{
    std::vector<Relationship> relationships;
    PartXml xml(data, relsPath);
    while (xml.nextStart()) {
        if (xml.name() != u"Relationship")
            continue;
        Relationship r{xml.attribute(u"Id"), xml.attribute(u"Type"), xml.attribute(u"Target")};
        // An external target points outside the package, so it names no part to read.
        if (xml.attribute(u"TargetMode") == u"External")
            continue;
        r.path = r.path.startsWith(u'/') ? r.path.mid(1) : baseDir + r.path;
        // The cleaning removes "." and ".." so the path can match an entry name:
        // "xl/../xl/styles.xml" becomes "xl/styles.xml".
        r.path = QDir::cleanPath(r.path);
        relationships.push_back(std::move(r));
    }
    *refusal = xml.refusal();
    return relationships;
}

// A relationship is matched by the end of its type URI, so the URI's prefix does not matter. The
// first match wins, and an empty string means there is none.
QString FindByType(const std::vector<Relationship>& relationships, QStringView typeEnd)
{
    for (const Relationship& r : relationships)
        if (r.type.endsWith(typeEnd))
            return r.path;
    return QString();
}

// Number formats 14 to 22, 27 to 36, 45 to 47 and 50 to 58 are the built-in
// date and time formats (ECMA-376 Part 1, 18.8.30 numFmt, and the East Asian
// ones the same clause reserves).
bool BuiltInDateFormat(int id)
{
    // Used only for an id that the styles part does not define in a numFmt (see ReadDateStyles),
    // so a redefined id 14 follows its own format code.
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
           (id >= 50 && id <= 58);
}

// Whether a custom number format shows a date or a time: a d, m, y, h or s
// outside quoted text, escapes and [colour] brackets ("dd/mm/yyyy", "[h]:mm").
bool DateFormatCode(QStringView code)
{
    // The code is scanned left to right. "dd/mm/yyyy" is true at its first 'd'. "[Red]0.0" skips
    // the bracket, whose "red" is not all h, m and s, and then finds no date letter, so it is
    // false. "0.00E+00" is false.
    bool quoted = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'"') {
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            // "\d" shows a literal d and '_' or '*' take the next character as padding or fill, so
            // that character is not read as a date letter.
            ++i; // the next character is shown as it is (or is padding)
        } else if (c == u'[') {
            const qsizetype close = code.indexOf(u']', i);
            // A bracket with no closing ']' makes the whole code count as not a date.
            if (close < 0)
                return false;
            // An elapsed-time bracket such as [h] or [mm] holds only h, m and s; a colour or
            // condition such as [Red] or [>=100] does not.
            const QStringView inside = code.sliced(i + 1, close - i - 1).toString().toLower();
            if (!inside.isEmpty() && std::all_of(inside.begin(), inside.end(), [](QChar k) {
                    return k == u'h' || k == u'm' || k == u's';
                }))
                return true;
            // The loop's ++i then moves past the ']'.
            i = close;
        } else if (QStringLiteral("dmyhsDMYHS").contains(c)) {
            return true;
        }
    }
    return false;
}

// Which cell styles (the s attribute, an index into cellXfs) show a date.
std::vector<bool> ReadDateStyles(const QByteArray& data, const QString& path, QString* refusal)
{
    // The numFmt elements must come before the xf elements that use them: an xf only sees the
    // custom formats read so far.
    QHash<int, bool> customDate;
    std::vector<bool> isDate;
    // xf elements also appear in cellStyleXfs; only those under cellXfs are what a cell's s
    // indexes. nextStart sees only start elements, so the flag is cleared by the next sibling list
    // instead of by an end tag.
    bool inCellXfs = false;
    PartXml xml(data, path);
    while (xml.nextStart()) {
        if (xml.name() == u"numFmt") {
            customDate.insert(xml.attribute(u"numFmtId").toInt(),
                              DateFormatCode(xml.attribute(u"formatCode")));
        } else if (xml.name() == u"cellXfs") {
            inCellXfs = true;
        } else if (xml.name() == u"cellStyleXfs" || xml.name() == u"dxfs") {
            inCellXfs = false;
        } else if (xml.name() == u"xf" && inCellXfs) {
            const int id = xml.attribute(u"numFmtId").toInt();
            // The vector's index is the xf's position in cellXfs, which is the value of the cell's
            // s attribute. A missing numFmtId reads as 0, which is not a date format.
            isDate.push_back(customDate.contains(id) ? customDate.value(id)
                                                     : BuiltInDateFormat(id));
        }
    }
    *refusal = xml.refusal();
    return isDate;
}

std::vector<QString> ReadSharedStrings(const QByteArray& data, const QString& path,
                                       QString* refusal)
{
    // The index of each si is the number that a t="s" cell holds in its v.
    std::vector<QString> strings;
    PartXml xml(data, path);
    while (xml.nextStart()) {
        if (xml.name() != u"si")
            continue;
        // The count is bounded like the cells; past kMaxXlsxCells the result is an empty vector
        // with the refusal set.
        if (qint64(strings.size()) >= kMaxXlsxCells) {
            *refusal = Readers::tr("the shared strings hold more than %1 texts, the most a "
                                   "workbook read here may hold")
                           .arg(kMaxXlsxCells);
            return {};
        }
        // The text runs <t>, not the phonetic guides <rPh>.
        QString text;
        // Depth counts from the si. A <t> is read whole by text(), which consumes its end tag, so
        // depth is unchanged by it. An <r> run or an <rPh> raises depth, so a <t> inside <rPh>
        // only raises depth and is never read.
        int depth = 1;
        bool phonetic = false;
        while (depth > 0 && !xml.xml().atEnd()) {
            const auto token = xml.xml().readNext();
            if (token == QXmlStreamReader::StartElement) {
                // For example, <si><r><t>Are</t></r><r><t>ia</t></r></si> gives "Areia".
                if (xml.name() == u"t" && !phonetic) {
                    text += xml.text(); // up to its end
                    continue;
                }
                ++depth;
                if (xml.name() == u"rPh")
                    phonetic = true;
            } else if (token == QXmlStreamReader::EndElement) {
                --depth;
                if (xml.name() == u"rPh")
                    phonetic = false;
            } else if (token == QXmlStreamReader::DTD) {
                break;
            }
        }
        // An si without any t still takes its index, as an empty string, so the later indices stay
        // aligned.
        strings.push_back(text);
    }
    *refusal = xml.refusal();
    return strings;
}

struct SheetCell {
    // The column is counted from 0.
    int column = 0;
    GridCell cell;
};
struct SheetRow {
    // The sheet's row number, from 1, as in A1 references.
    qint64 row = 0;
    std::vector<SheetCell> cells;
};
struct Merge {
    // Columns are counted from 0 and rows from 1; ref is the range text kept for messages.
    int firstColumn = 0, lastColumn = 0;
    qint64 firstRow = 0, lastRow = 0;
    QString ref;
};

// One sheet as the reader needs it: its header, the read columns of the rows
// below, its merged cells.
struct Sheet {
    QString name;
    // Set by the first row that the HeaderReader accepts; until then every row is offered to it.
    std::optional<detail::GridHeader> header;
    qint64 headerRow = 0;
    std::vector<int> headerColumns; // the sheet column of each of the header's fields
    // Only rows below the header that have a cell in a read column; each GridRow's cells are in
    // field order, not in sheet order.
    std::vector<detail::GridRow> rows;
    std::vector<Merge> merges;
};

// Holds references to the strings, styles and header reader owned by the caller (ReadTable), so a
// parser must not outlive them. m_fieldOfColumn comes from one sheet's header, so each sheet gets
// its own parser.
class SheetParser {
  public:
    SheetParser(const QString& path, const std::vector<QString>& strings,
                const std::vector<bool>& dateStyles, const detail::HeaderReader& header)
        : m_path(path), m_strings(strings), m_dateStyles(dateStyles), m_header(header)
    {
    }

    // Reads the sheet: up to its header only when headerOnly. A refusal
    // (with its place) in *refused.
    void parse(const QByteArray& data, Sheet* sheet, bool headerOnly,
               std::optional<Refusal>* refused);

  private:
    GridCell readCell(PartXml& xml, const QString& type, int style);
    void endRow(SheetRow& row, Sheet* sheet, std::optional<Refusal>* refused);

    const QString& m_path;
    const std::vector<QString>& m_strings;
    const std::vector<bool>& m_dateStyles;
    const detail::HeaderReader& m_header;
    // Sized to the header row's width; a cell in a column at or beyond that width is never read.
    std::vector<int> m_fieldOfColumn; // for the read columns; -1 for others
};

// Called at a <c> start and consumes everything up to its end. It collects v, f and t (an inline
// string's <is><t>), then decides by the t attribute: s, str, e, b, d or inlineStr. An absent or
// other t is read as a number.
GridCell SheetParser::readCell(PartXml& xml, const QString& type, int style)
{
    GridCell cell;
    std::optional<QString> value;
    bool formula = false;
    QString inlineText;
    int depth = 1;
    while (depth > 0 && !xml.xml().atEnd()) {
        const auto token = xml.xml().readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == u"v") {
                value = xml.text();
            } else if (xml.name() == u"f") {
                formula = true;
                xml.text();
            } else if (xml.name() == u"t") {
                inlineText += xml.text();
            } else {
                ++depth;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    // An inline string takes its text runs and ignores any v.
    if (type == u"inlineStr") {
        cell.text = inlineText;
        return cell;
    }
    // An empty value is none but for a formula's text (t="str").
    if (!value || (value->isEmpty() && type != u"str")) {
        if (formula)
            cell.problem = Readers::tr("the cell holds a formula with no value saved with it; open "
                                       "the file in a spreadsheet program and save it, which "
                                       "computes it");
        return cell;
    }
    if (type == u"s") {
        bool ok = false;
        // With "3", the cell takes m_strings[3]. A negative, non-numeric or too large index leaves
        // the text empty and sets a problem.
        const qint64 index = value->trimmed().toLongLong(&ok);
        if (!ok || index < 0 || index >= qint64(m_strings.size()))
            cell.problem =
                Readers::tr("the cell refers to text %1, which the workbook lacks").arg(*value);
        else
            cell.text = m_strings[std::size_t(index)];
    } else if (type == u"str") {
        cell.text = *value;
    } else if (type == u"e") {
        cell.text = *value;
        cell.problem = Readers::tr("the cell holds the error %1").arg(Quoted(*value));
    } else if (type == u"b") {
        // Only "1" is TRUE; "0" or anything else reads as FALSE.
        cell.text = value->trimmed() == u"1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    } else if (type == u"d") {
        cell.text = *value;
        cell.problem = Readers::tr("the cell is a date (%1); a depth, an N or a name typed as "
                                   "\"10/12\" becomes one: format the column as text and type it "
                                   "again")
                           .arg(Quoted(*value));
    } else { // a number
        // The text becomes the shortest form of the number, so whatever the file's digits, the
        // same double always gives the same text.
        cell.number = XmlNumber(*value);
        if (!cell.number) {
            cell.text = *value;
            cell.problem = Readers::tr("the cell's number %1 cannot be read").arg(Quoted(*value));
        } else {
            cell.text = ShortestText(*cell.number);
            // The style is -1 when the cell has no s attribute. An s beyond the styles read counts
            // as not a date. A date-styled number keeps both its number and a problem: 45000 with
            // a date style quotes "45000".
            if (style >= 0 && std::size_t(style) < m_dateStyles.size() &&
                m_dateStyles[std::size_t(style)])
                cell.problem = Readers::tr("the cell is formatted as a date or time (it holds "
                                           "%1); a depth, an N or a name typed as \"10/12\" "
                                           "becomes a date: format the column as text or number "
                                           "and type it again")
                                   .arg(cell.text);
        }
    }
    return cell;
}

// Until the header is found, each row is offered to the HeaderReader as texts indexed by column,
// with gaps left empty: cells in A and C give {"a", "", "c"}. No header and no problem means a
// title or blank row, and the search goes on.
void SheetParser::endRow(SheetRow& row, Sheet* sheet, std::optional<Refusal>* refused)
{
    if (!sheet->header) {
        std::vector<QString> texts;
        int width = 0;
        for (const SheetCell& c : row.cells)
            width = std::max(width, c.column + 1);
        // A header lies within the columns a CSV line may have.
        if (width > kMaxFields)
            return;
        texts.resize(std::size_t(width));
        for (const SheetCell& c : row.cells)
            texts[std::size_t(c.column)] = c.cell.text;
        QString problem;
        // A problem set by the HeaderReader refuses the file with a whole-row place, such as
        // "Sondagem!5:5".
        sheet->header = m_header(texts, &problem);
        if (!problem.isEmpty()) {
            *refused = Refusal{problem,
                               QStringLiteral("%1!%2:%2")
                                   .arg(SheetReference(sheet->name), QString::number(row.row)),
                               row.row};
            return;
        }
        if (sheet->header) {
            sheet->headerRow = row.row;
            // The header maps each field to its column, and this map is the inverse: with fields
            // at columns {0, 2}, column 0 gives field 0, column 1 gives -1, and column 2 gives
            // field 1.
            m_fieldOfColumn.assign(std::size_t(width), -1);
            for (std::size_t f = 0; f < sheet->header->fields.size(); ++f) {
                const int column = sheet->header->fields[f];
                sheet->headerColumns.push_back(column);
                m_fieldOfColumn[std::size_t(column)] = int(f);
            }
        }
        return;
    }
    detail::GridRow grid;
    grid.line = row.row;
    grid.cells.resize(sheet->headerColumns.size());
    // A row with no <c> in any read column is dropped (notes beside the table, blank rows); a cell
    // that is present but empty still keeps the row.
    bool any = false;
    for (SheetCell& c : row.cells) {
        if (std::size_t(c.column) >= m_fieldOfColumn.size())
            continue;
        if (const int field = m_fieldOfColumn[std::size_t(c.column)]; field >= 0) {
            // The row is not used after endRow, so its cells are moved.
            grid.cells[std::size_t(field)] = std::move(c.cell);
            any = true;
        }
    }
    if (any)
        sheet->rows.push_back(std::move(grid));
}

// Walks the row and mergeCell elements of a sheet part. Cells are counted across the whole sheet,
// merges included, and rows are counted separately; either limit refuses the sheet.
void SheetParser::parse(const QByteArray& data, Sheet* sheet, bool headerOnly,
                        std::optional<Refusal>* refused)
{
    PartXml xml(data, m_path);
    qint64 rows = 0;
    qint64 cells = 0;
    qint64 nextRow = 1;
    const auto refuse = [&](const QString& message, const QString& place = QString()) {
        *refused = Refusal{message, place, 0};
    };
    while (!*refused && xml.nextStart()) {
        if (xml.name() == u"row") {
            if (++rows > kMaxXlsxRows)
                return refuse(Readers::tr("the sheet %1 has more than %2 rows, the most a sheet "
                                          "read here may have")
                                  .arg(Quoted(sheet->name), QString::number(kMaxXlsxRows)));
            SheetRow row;
            const QString r = xml.attribute(u"r");
            // A missing r means the next row. A non-numeric r reads as 0, which always fails the
            // check below, since nextRow is at least 1. Rows "3" then "5" pass; "3" then "2" is
            // refused, because 2 < 4.
            row.row = r.isEmpty() ? nextRow : r.toLongLong();
            if (row.row < nextRow || row.row > 1048576)
                return refuse(Readers::tr("the part %1 numbers its rows out of order (row %2)")
                                  .arg(m_path, Quoted(r)));
            nextRow = row.row + 1;
            // Cells must go left to right; a cell without r takes the column after the previous
            // one.
            int nextColumn = 0;
            int depth = 1;
            while (depth > 0 && !xml.xml().atEnd() && !*refused) {
                const auto token = xml.xml().readNext();
                if (token == QXmlStreamReader::EndElement) {
                    --depth;
                    continue;
                }
                if (token != QXmlStreamReader::StartElement)
                    continue;
                // Other children of a row are skipped by counting depth.
                if (xml.name() != u"c") {
                    ++depth;
                    continue;
                }
                if (++cells > kMaxXlsxCells)
                    return refuse(Readers::tr("the sheet %1 has more than %2 cells, the most a "
                                              "sheet read here may have")
                                      .arg(Quoted(sheet->name), QString::number(kMaxXlsxCells)));
                SheetCell cell;
                const QString ref = xml.attribute(u"r");
                qint64 cellRow = row.row;
                if (ref.isEmpty())
                    cell.column = nextColumn;
                else if (!ParseCellReference(ref, &cell.column, &cellRow) || cellRow != row.row ||
                         cell.column < nextColumn)
                    return refuse(
                        Readers::tr("the part %1 has a cell %2 out of its place in row %3")
                            .arg(m_path, Quoted(ref), QString::number(row.row)));
                // A cell without r can still reach column 16384 by following a cell in XFD, so the
                // bound is checked for every cell.
                if (cell.column >= 16384)
                    return refuse(
                        Readers::tr("the part %1 has a cell beyond column XFD").arg(m_path));
                nextColumn = cell.column + 1;
                bool styled = false;
                // styled is false when s is absent or not a number, and readCell then gets -1.
                const int style = xml.attribute(u"s").toInt(&styled);
                cell.cell = readCell(xml, xml.attribute(u"t"), styled ? style : -1);
                row.cells.push_back(std::move(cell));
            }
            // A row with no cells is ended too, which offers an empty header candidate.
            endRow(row, sheet, refused);
            // With headerOnly set, the rows below and the mergeCells, which follow the sheet's
            // rows in the part, are not read.
            if (headerOnly && sheet->header)
                return;
        } else if (xml.name() == u"mergeCell") {
            const QString ref = xml.attribute(u"ref");
            const qsizetype colon = ref.indexOf(u':');
            Merge merge;
            merge.ref = ref;
            // "A5:A9" gives columns 0 and 0, rows 5 and 9. A single reference with no colon is
            // refused.
            if (colon < 0 ||
                !ParseCellReference(QStringView(ref).left(colon), &merge.firstColumn,
                                    &merge.firstRow) ||
                !ParseCellReference(QStringView(ref).mid(colon + 1), &merge.lastColumn,
                                    &merge.lastRow))
                return refuse(Readers::tr("the part %1 merges the cells %2, which are no range")
                                  .arg(m_path, Quoted(ref)));
            // A merged range counts as a cell: ApplyMerges' work is bounded.
            if (++cells > kMaxXlsxCells)
                return refuse(Readers::tr("the sheet %1 has more than %2 cells, the most a "
                                          "sheet read here may have")
                                  .arg(Quoted(sheet->name), QString::number(kMaxXlsxCells)));
            sheet->merges.push_back(merge);
        }
    }
    // An XML error or DTD found by nextStart becomes the refusal, unless an earlier one was
    // already set.
    if (!*refused && !xml.refusal().isEmpty())
        refuse(xml.refusal());
}

// A merged cell is refused where it touches the table, but for the names of
// a column that may be merged (mergeable, a field; -1 for none): a merged
// name goes down every row it covers.
std::optional<Refusal> ApplyMerges(Sheet& sheet, int mergeable)
{
    // mergeable is a field index, and this turns it into its sheet column. For example, with a
    // header on row 3 and names in B, the merge B5:B8 copies B5 into the empty name cells of rows
    // 6 to 8. B3:B6 (it starts on the header row) and A5:C5 (it spans columns) are refused.
    const int mergeableColumn = mergeable < 0 ? -1 : sheet.headerColumns[std::size_t(mergeable)];
    const auto refuse = [&sheet, mergeable](const Merge& merge) {
        return Refusal{
            (mergeable < 0 ? Readers::tr("the cells %1 are merged: unmerge them and fill every "
                                         "cell")
                           : Readers::tr("the cells %1 are merged; only a borehole's name may be "
                                         "merged down its rows: unmerge them and fill every "
                                         "cell"))
                .arg(merge.ref),
            QStringLiteral("%1!%2").arg(SheetReference(sheet.name), merge.ref), merge.firstRow};
    };
    qint64 filled = 0;
    for (const Merge& merge : sheet.merges) {
        // A merge that ends above the header row is a title, so it is left alone; one that reaches
        // the header row still goes to the checks below.
        if (merge.lastRow < sheet.headerRow)
            continue; // a title above the table
        const bool touches =
            std::any_of(sheet.headerColumns.begin(), sheet.headerColumns.end(), [&](int column) {
                return column >= merge.firstColumn && column <= merge.lastColumn;
            });
        if (!touches)
            continue;
        if (mergeable < 0 || merge.firstColumn != mergeableColumn ||
            merge.lastColumn != mergeableColumn || merge.firstRow <= sheet.headerRow)
            return refuse(merge);
        // The rows are in sheet order.
        const auto top =
            std::lower_bound(sheet.rows.begin(), sheet.rows.end(), merge.firstRow,
                             [](const detail::GridRow& r, qint64 line) { return r.line < line; });
        // If the merge's top row was not kept, because it had no read cell, nothing is filled.
        if (top == sheet.rows.end() || top->line != merge.firstRow)
            continue;
        // The top cell is copied whole, including any problem or number it holds.
        const GridCell name = top->cells[std::size_t(mergeable)];
        for (auto row = top + 1; row != sheet.rows.end() && row->line <= merge.lastRow; ++row) {
            // Ranges that overlap (which no spreadsheet writes) could fill
            // a row many times over.
            if (++filled > kMaxXlsxCells)
                return refuse(merge);
            GridCell& cell = row->cells[std::size_t(mergeable)];
            // Only a name cell with no text, problem or number is filled, so a row with its own
            // name keeps it. Rows dropped by endRow are not in rows and so get nothing.
            if (cell.text.isEmpty() && cell.problem.isEmpty() && !cell.number)
                cell = name;
        }
    }
    return std::nullopt;
}

struct WorkbookSheet {
    // An empty path means the sheet's id matched no relationship; ReadTable then skips the sheet.
    QString name;
    QString path;
    // Any state other than "visible" (hidden or veryHidden) counts as hidden; a missing state
    // counts as visible.
    bool hidden = false;
};

// The place is set on both the error and the first entry of errors, so the two copies agree.
ReadResult Refused(const QString& fileName, const Refusal& refusal)
{
    ReadResult result = detail::Refuse(fileName, refusal.line, refusal.message);
    result.error->place = WithoutControlCharacters(refusal.place);
    result.errors.front().place = result.error->place;
    return result;
}

// The workbook's sheets, and the parts every sheet needs (shared strings,
// styles).
struct Workbook {
    std::vector<WorkbookSheet> sheets;
    // Indexed by the v of t="s" cells; empty when the workbook has no shared strings part, and
    // then every such cell gets a problem.
    std::vector<QString> strings;
    // Indexed by a cell's s attribute; empty when there is no styles part, so no cell counts as a
    // date.
    std::vector<bool> dateStyles;
};

// Reads the parts in order: the package relationships (to find the workbook, defaulting to
// xl/workbook.xml), the workbook's relationships, its sheet list, then the shared strings and
// styles. Each part read may set refused, which is checked right after the call.
std::optional<Refusal> ReadWorkbook(const PartReader& part, Workbook* workbook)
{
    std::optional<Refusal> refused;
    QString problem;
    QString workbookPath = QStringLiteral("xl/workbook.xml");
    // A package with no _rels/.rels is not refused; the default workbook path is used.
    if (const auto rels = part(QStringLiteral("_rels/.rels"), &refused)) {
        const auto relationships =
            ReadRelationships(*rels, QStringLiteral("_rels/.rels"), QString(), &problem);
        if (!problem.isEmpty())
            return Refusal{problem};
        if (const QString found = FindByType(relationships, u"/officeDocument"); !found.isEmpty())
            workbookPath = found;
    }
    if (refused)
        return refused;
    const auto book = part(workbookPath, &refused);
    if (refused)
        return refused;
    if (!book)
        return Refusal{Readers::tr("the file is a zip archive but not a spreadsheet (.xlsx): it "
                                   "has no workbook")};
    // "xl/workbook.xml" gives the folder "xl/" and the relationships "xl/_rels/workbook.xml.rels".
    // A path with no slash gives an empty folder, since slash is -1.
    const qsizetype slash = workbookPath.lastIndexOf(u'/');
    const QString dir = workbookPath.left(slash + 1);
    const QString relsPath =
        dir + QStringLiteral("_rels/") + workbookPath.mid(slash + 1) + QStringLiteral(".rels");
    std::vector<Relationship> relationships;
    if (const auto rels = part(relsPath, &refused)) {
        relationships = ReadRelationships(*rels, relsPath, dir, &problem);
        if (!problem.isEmpty())
            return Refusal{problem};
    }
    if (refused)
        return refused;
    PartXml xml(*book, workbookPath);
    while (xml.nextStart()) {
        if (xml.name() != u"sheet")
            continue;
        WorkbookSheet sheet;
        sheet.name = xml.attribute(u"name");
        sheet.hidden = !xml.attribute(u"state").isEmpty() && xml.attribute(u"state") != u"visible";
        QString id;
        // The r:id attribute is found by its local name. The loop below does not stop at the first
        // match, so of two relationships with the same Id, the last one wins.
        for (const QXmlStreamAttribute& a : xml.xml().attributes())
            if (a.name() == u"id")
                id = a.value().toString();
        for (const Relationship& r : relationships)
            if (r.id == id)
                sheet.path = r.path;
        // Sheets past kMaxXlsxEntries are left out of the list without a refusal.
        if (qint64(workbook->sheets.size()) >= kMaxXlsxEntries)
            break;
        workbook->sheets.push_back(std::move(sheet));
    }
    if (!xml.refusal().isEmpty())
        return Refusal{xml.refusal()};

    // Shared strings are optional: a workbook of numbers or inline strings may have none.
    if (const QString path = FindByType(relationships, u"/sharedStrings"); !path.isEmpty()) {
        if (const auto strings = part(path, &refused)) {
            workbook->strings = ReadSharedStrings(*strings, path, &problem);
            if (!problem.isEmpty())
                return Refusal{problem};
        }
        if (refused)
            return refused;
    }
    if (const QString path = FindByType(relationships, u"/styles"); !path.isEmpty()) {
        if (const auto styles = part(path, &refused)) {
            workbook->dateStyles = ReadDateStyles(*styles, path, &problem);
            if (!problem.isEmpty())
                return Refusal{problem};
        }
        if (refused)
            return refused;
    }
    return std::nullopt;
}

ReadError RefusalError(const QString& fileName, const Refusal& refusal)
{
    ReadError error{fileName, refusal.line, WithoutControlCharacters(refusal.message)};
    error.place = WithoutControlCharacters(refusal.place);
    return error;
}

// The table of the sheet chosen, or else of the first visible sheet that has
// a header (see detail::ReadXlsxTable).
detail::XlsxTable ReadTable(const PartReader& part, const QString& fileName, const QString& chosen,
                            const detail::HeaderReader& header, int mergeable)
{
    detail::XlsxTable table;
    // The table is moved out, so the lambda may only be used in a return.
    const auto refuse = [&table, &fileName](const Refusal& refusal) {
        table.refusal = RefusalError(fileName, refusal);
        return std::move(table);
    };
    Workbook workbook;
    if (const auto refused = ReadWorkbook(part, &workbook))
        return refuse(*refused);
    for (const WorkbookSheet& each : workbook.sheets)
        table.sheets << each.name;

    // The sheets to look at: the one chosen, else every visible one in order.
    std::vector<const WorkbookSheet*> candidates;
    for (const WorkbookSheet& sheet : workbook.sheets) {
        // With a sheet chosen, its name must match exactly, and it is read even if hidden; with
        // none chosen, the hidden sheets are passed over.
        if (chosen.isEmpty() ? !sheet.hidden : sheet.name == chosen)
            candidates.push_back(&sheet);
    }
    if (!chosen.isEmpty() && candidates.empty())
        return refuse(Refusal{Readers::tr("the workbook has no sheet %1; its sheets are %2")
                                  .arg(Quoted(chosen), detail::SheetListText(table.sheets))});
    std::optional<Refusal> refused;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const WorkbookSheet& candidate = *candidates[i];
        Sheet sheet;
        sheet.name = candidate.name;
        // A sheet without a path, or whose part is missing, is skipped like a sheet with no
        // header.
        const auto data = candidate.path.isEmpty() ? std::nullopt : part(candidate.path, &refused);
        if (refused)
            return refuse(*refused);
        if (!data)
            continue;
        SheetParser parser(candidate.path, workbook.strings, workbook.dateStyles, header);
        parser.parse(*data, &sheet, false, &refused);
        if (refused)
            return refuse(*refused);
        if (!sheet.header)
            continue;
        // columnOf turns the header's column kBoreholeColumn into the field index that ApplyMerges
        // expects.
        const int mergeableField =
            mergeable < 0 ? -1 : sheet.header->columnOf[std::size_t(mergeable)];
        if (const auto merged = ApplyMerges(sheet, mergeableField))
            return refuse(*merged);
        table.place = [name = SheetReference(sheet.name),
                       columns = sheet.headerColumns](qint64 line, int field) {
            return field < 0
                       ? QStringLiteral("%1!%2:%2").arg(name, QString::number(line))
                       : QStringLiteral("%1!%2%3").arg(name,
                                                       ColumnLetters(columns[std::size_t(field)]),
                                                       QString::number(line));
        };
        table.sheet = sheet.name;
        table.header = std::move(sheet.header);
        table.headerRow = sheet.headerRow;
        table.rows = std::move(sheet.rows);
        // Another sheet of the same table is not read: the caller says so,
        // the user may want it.
        if (chosen.isEmpty()) {
            // The remaining candidates are only read up to their headers. A refusal or a missing
            // part ends this search without refusing the table already read.
            for (std::size_t j = i + 1; j < candidates.size(); ++j) {
                Sheet other;
                other.name = candidates[j]->name;
                const auto otherData = part(candidates[j]->path, &refused);
                if (refused || !otherData)
                    break;
                SheetParser(candidates[j]->path, workbook.strings, workbook.dateStyles, header)
                    .parse(*otherData, &other, true, &refused);
                if (refused)
                    break;
                if (other.header)
                    table.alsoHeaded << other.name;
            }
        }
        return table;
    }
    // No candidate had a header: the table holds the sheet names but no header, and the caller
    // refuses it.
    return table;
}

ReadResult ReadFromParts(const PartReader& part, const QString& fileName, const SoilMap& map,
                         const QString& chosen)
{
    // A borehole's name may be merged down its rows (column 0 of GridHeader).
    constexpr int kBoreholeColumn = 0;
    detail::XlsxTable table =
        ReadTable(part, fileName, chosen, detail::ReadGridHeader, kBoreholeColumn);
    // A refusal is returned as the only error, set both as error and in errors.
    if (table.refusal) {
        ReadResult result;
        result.error = table.refusal;
        result.errors.push_back(*table.refusal);
        return result;
    }
    if (!table.header)
        return detail::Refuse(
            fileName, 0,
            chosen.isEmpty()
                ? Readers::tr("no sheet of the workbook (%1) has a row naming the columns "
                              "borehole, depth, n and soil (or furo, profundidade, nspt, solo)")
                      .arg(detail::SheetListText(table.sheets))
                : Readers::tr("the sheet %1 has no row naming the columns borehole, depth, n "
                              "and soil (or furo, profundidade, nspt, solo)")
                      .arg(Quoted(chosen)));
    // Each row's messages are placed by table.place, as a cell or row reference in the sheet that
    // was read.
    ReadResult result = detail::ReadGridRows(*table.header, table.rows, table.headerRow, fileName,
                                             map, table.place);
    result.sheet = table.sheet;
    result.sheets = table.sheets;
    for (const QString& other : table.alsoHeaded)
        result.warnings.push_back(
            ReadWarning{fileName, 0,
                        Readers::tr("the sheet %1 was read; the sheet %2 also names borehole "
                                    "columns and was not: choose it to read it")
                            .arg(Quoted(table.sheet), Quoted(other))});
    return result;
}

// minizip reads the archive from memory through these functions (a file on
// standard input has no path to open).
struct MemoryStream {
    // A view, so the bytes must outlive the unzFile that reads through it (ZipParts holds both).
    QByteArrayView data;
    ZPOS64_T pos = 0;
};

voidpf ZCALLBACK MemoryOpen(voidpf opaque, const void*, int)
{
    // The file name and mode are ignored; the stream itself is returned as the handle, which
    // minizip then passes back as `stream` to the other callbacks.
    auto* stream = static_cast<MemoryStream*>(opaque);
    stream->pos = 0;
    return stream;
}

uLong ZCALLBACK MemoryRead(voidpf, voidpf stream, void* buffer, uLong size)
{
    auto* s = static_cast<MemoryStream*>(stream);
    const auto total = ZPOS64_T(s->data.size());
    // The count is the bytes left from pos, capped at size: with 100 bytes, pos 90 and size 64, it
    // is 10. A pos at or past the end gives 0, which minizip reads as the end.
    const uLong count = uLong(std::min<ZPOS64_T>(size, total - std::min(s->pos, total)));
    std::memcpy(buffer, s->data.data() + s->pos, count);
    s->pos += count;
    return count;
}

uLong ZCALLBACK MemoryWrite(voidpf, voidpf, const void*, uLong)
{
    return 0; // read only
}

ZPOS64_T ZCALLBACK MemoryTell(voidpf, voidpf stream)
{
    return static_cast<MemoryStream*>(stream)->pos;
}

long ZCALLBACK MemorySeek(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    auto* s = static_cast<MemoryStream*>(stream);
    const auto total = ZPOS64_T(s->data.size());
    ZPOS64_T base = 0;
    switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET:
        break;
    case ZLIB_FILEFUNC_SEEK_CUR:
        base = s->pos;
        break;
    case ZLIB_FILEFUNC_SEEK_END:
        base = total;
        break;
    default:
        return -1;
    }
    // Written so that base + offset cannot overflow. Offsets are unsigned, so a seek only goes
    // forward from its base: with 100 bytes, SEEK_CUR from 90 by 20 fails, because 90 > 100 - 20.
    if (offset > total || base > total - offset)
        return -1;
    s->pos = base + offset;
    return 0;
}

int ZCALLBACK MemoryClose(voidpf, voidpf)
{
    return 0;
}

int ZCALLBACK MemoryError(voidpf, voidpf)
{
    // Reports no stream error; failures show instead in the read and seek results.
    return 0;
}

// Unpacks parts of a zip, counting the bytes as they come out against
// kMaxXlsxUnpackedBytes (what the zip declares is not trusted). Through
// minizip, the zip library the workbook writer uses too: one copy of the zip
// functions in the process.
class ZipParts {
  public:
    explicit ZipParts(QByteArrayView data) : m_stream{data}
    {
        // The opaque pointer points into this object, which is why copying is deleted below.
        zlib_filefunc64_def functions{MemoryOpen, MemoryRead,  MemoryWrite, MemoryTell,
                                      MemorySeek, MemoryClose, MemoryError, &m_stream};
        // The name is only handed to MemoryOpen, which ignores it. m_zip stays null when the
        // archive's directory cannot be read, and open() then refuses the file.
        m_zip = unzOpen2_64("workbook", &functions);
    }
    ~ZipParts()
    {
        if (m_zip)
            unzClose(m_zip);
    }
    ZipParts(const ZipParts&) = delete;
    ZipParts& operator=(const ZipParts&) = delete;

    // Must succeed before read() is called, since read() uses m_zip without checking it. The entry
    // count is the one the zip's directory declares.
    std::optional<Refusal> open()
    {
        unz_global_info64 info{};
        if (!m_zip || unzGetGlobalInfo64(m_zip, &info) != UNZ_OK)
            return Refusal{Readers::tr("the file is not a spreadsheet (.xlsx): it does not open "
                                       "as a zip archive")};
        if (info.number_entry > ZPOS64_T(kMaxXlsxEntries))
            return Refusal{
                Readers::tr("the zip archive has %1 entries; a spreadsheet read here "
                            "may have at most %2")
                    .arg(QString::number(info.number_entry), QString::number(kMaxXlsxEntries))};
        return std::nullopt;
    }

    std::optional<QByteArray> read(const QString& path, std::optional<Refusal>* refused)
    {
        constexpr int kCaseInsensitive = 2;
        // With the case-insensitive comparison, "xl/Workbook.xml" is found when asked for
        // "xl/workbook.xml". A missing entry gives nullopt with no refusal, so the part counts as
        // absent.
        if (unzLocateFile(m_zip, path.toUtf8().constData(), kCaseInsensitive) != UNZ_OK)
            return std::nullopt;
        if (unzOpenCurrentFile(m_zip) != UNZ_OK) {
            *refused =
                Refusal{Readers::tr("the part %1 of the zip archive cannot be unpacked").arg(path)};
            return std::nullopt;
        }
        std::optional<QByteArray> part = unpackCurrent(path, refused);
        // The entry is always closed so the next lookup starts clean. Its failure is refused only
        // after a full read, since an unpacking error has already set a refusal.
        const int closed = unzCloseCurrentFile(m_zip);
        if (part && closed != UNZ_OK) {
            *refused =
                Refusal{Readers::tr("the part %1 of the zip archive is damaged (its checksum "
                                    "does not match)")
                            .arg(path)};
            return std::nullopt;
        }
        return part;
    }

  private:
    // m_unpacked adds up across every part read from this zip, so the limit bounds the whole
    // workbook, not each part: three parts that are each small can still pass it together.
    std::optional<QByteArray> unpackCurrent(const QString& path, std::optional<Refusal>* refused)
    {
        QByteArray part;
        char chunk[64 * 1024];
        for (;;) {
            const int got = unzReadCurrentFile(m_zip, chunk, sizeof chunk);
            if (got < 0) {
                *refused =
                    Refusal{Readers::tr("the part %1 of the zip archive is damaged").arg(path)};
                return std::nullopt;
            }
            // unzReadCurrentFile returns 0 at the end of the entry, and the part is complete.
            if (got == 0)
                return part;
            m_unpacked += got;
            // The limit is checked before the chunk is appended, so a refused part keeps no bytes
            // past it.
            if (m_unpacked > kMaxXlsxUnpackedBytes) {
                *refused = Refusal{Readers::tr("the parts of the workbook unpack to more than "
                                               "%1 MiB, the most a spreadsheet read here may; "
                                               "the file is refused (a zip bomb?)")
                                       .arg(kMaxXlsxUnpackedBytes / (1024 * 1024))};
                return std::nullopt;
            }
            part.append(chunk, got);
        }
    }

    MemoryStream m_stream;
    unzFile m_zip = nullptr;
    qint64 m_unpacked = 0;
};

} // namespace

bool LooksLikeZip(QByteArrayView start)
{
    // The four-byte signature of a zip local file header, which starts a zip file that begins with
    // an entry.
    return start.startsWith("PK\x03\x04");
}

ReadResult ReadXlsx(QByteArrayView data, const QString& fileName, const SoilMap& map,
                    const QString& sheet)
{
    // The zip lives for this call only, and the lambda captures it by reference, which is enough
    // because ReadFromParts finishes before the return.
    ZipParts zip(data);
    if (const auto refused = zip.open())
        return Refused(fileName, *refused);
    return ReadFromParts(
        [&zip](const QString& path, std::optional<Refusal>* refused) {
            return zip.read(path, refused);
        },
        fileName, map, sheet);
}

namespace detail {
XlsxTable ReadXlsxTable(QByteArrayView data, const QString& fileName, const QString& sheet,
                        const HeaderReader& header)
{
    ZipParts zip(data);
    if (const auto refused = zip.open()) {
        XlsxTable table;
        table.refusal = RefusalError(fileName, *refused);
        return table;
    }
    return ReadTable([&zip](const QString& path,
                            std::optional<Refusal>* refused) { return zip.read(path, refused); },
                     fileName, sheet, header, -1);
}

QString SheetListText(const QStringList& sheets)
{
    QStringList names;
    // {"A", "B"} gives each name quoted by Quoted, joined with ", ".
    for (const QString& sheet : sheets)
        names << Quoted(sheet);
    return names.join(QStringLiteral(", "));
}
} // namespace detail

ReadResult ReadXlsx(QByteArrayView data, const QString& fileName)
{
    // Reads with an empty SoilMap and no sheet named.
    return ReadXlsx(data, fileName, SoilMap());
}

namespace detail {
ReadResult ReadXlsxParts(const QHash<QString, QByteArray>& parts, const QString& fileName,
                         const SoilMap& map, const QString& sheet)
{
    return ReadFromParts(
        [&parts](const QString& path, std::optional<Refusal>*) -> std::optional<QByteArray> {
            const auto found = parts.constFind(path);
            if (found == parts.cend())
                return std::nullopt;
            return found.value();
        },
        fileName, map, sheet);
}
} // namespace detail

} // namespace tarvik::depth
