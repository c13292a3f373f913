// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/files/readers.h"

#include "engine/files/boreholegrid.h"
#include "engine/files/textinput.h"
#include "engine/soildescription.h"
#include "engine/soilmapping.h"
#include "engine/soils.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace tarvik::depth {
namespace {

using detail::Quoted;
using detail::SplitFields;

enum Column {
    BoreholeColumn,
    DepthColumn,
    NColumn,
    SoilColumn,
    // Optional: what the borehole's site is (BoreholeSite).
    XColumn,
    YColumn,
    WaterColumn,
    GroundLevelColumn,
    ColumnCount
};
constexpr int kRequiredColumns = SoilColumn + 1;

const std::array<const char16_t*, kRequiredColumns> kEnglishNames = {u"borehole", u"depth", u"n",
                                                                     u"soil"};
const std::array<const char16_t*, kRequiredColumns> kPortugueseNames = {u"furo", u"profundidade",
                                                                        u"nspt", u"solo"};

// The names a column goes by in logs as offices keep them, English and
// Portuguese, compared by HeaderKey (no case, accents, unit or final stop).
struct HeaderName {
    Column column;
    const char16_t* name;
};
constexpr auto kHeaderNames = std::to_array<HeaderName>({
    {BoreholeColumn, u"borehole"},
    {BoreholeColumn, u"hole"},
    {BoreholeColumn, u"furo"},
    {BoreholeColumn, u"sondagem"},
    {DepthColumn, u"depth"},
    {DepthColumn, u"profundidade"},
    {DepthColumn, u"prof"},
    {NColumn, u"n"},
    {NColumn, u"nspt"},
    {NColumn, u"n spt"},
    {NColumn, u"spt"},
    {NColumn, u"golpes"},
    {SoilColumn, u"soil"},
    {SoilColumn, u"description"},
    {SoilColumn, u"solo"},
    {SoilColumn, u"classificacao"},
    {SoilColumn, u"descricao"},
    // "e" and "n" would be easting and northing in some logs, but "n" is N.
    {XColumn, u"x"},
    {XColumn, u"easting"},
    {XColumn, u"este"},
    {XColumn, u"leste"},
    {XColumn, u"coord x"},
    {XColumn, u"coordenada x"},
    {YColumn, u"y"},
    {YColumn, u"northing"},
    {YColumn, u"norte"},
    {YColumn, u"coord y"},
    {YColumn, u"coordenada y"},
    {WaterColumn, u"water"},
    {WaterColumn, u"water level"},
    {WaterColumn, u"water depth"},
    {WaterColumn, u"groundwater"},
    {WaterColumn, u"na"},
    {WaterColumn, u"n.a"},
    {WaterColumn, u"nivel d'agua"},
    {WaterColumn, u"nivel d\u2019agua"},
    {WaterColumn, u"nivel da agua"},
    {WaterColumn, u"nivel de agua"},
    // Not "cota" alone: beside a depth column it is the elevation of each
    // row, and in place of one it is refused (see ReadCsv).
    {GroundLevelColumn, u"ground level"},
    {GroundLevelColumn, u"cota da boca"},
    {GroundLevelColumn, u"cota da boca do furo"},
    {GroundLevelColumn, u"cota do terreno"},
});

// The optional columns and what of the site each gives.
struct SiteColumn {
    Column column;
    std::optional<double> BoreholeSite::*value;
    const char* what; // for messages, translated in the context of Readers
    bool notNegative;
};
constexpr auto kSiteColumns = std::to_array<SiteColumn>({
    {XColumn, &BoreholeSite::x, QT_TRANSLATE_NOOP("tarvik::depth::Readers", "x"), false},
    {YColumn, &BoreholeSite::y, QT_TRANSLATE_NOOP("tarvik::depth::Readers", "y"), false},
    {WaterColumn, &BoreholeSite::waterDepth,
     QT_TRANSLATE_NOOP("tarvik::depth::Readers", "water level"), true},
    {GroundLevelColumn, &BoreholeSite::groundLevel,
     QT_TRANSLATE_NOOP("tarvik::depth::Readers", "ground level"), false},
});

// A header field as HeaderName compares it: "Prof. (m)" -> "prof",
// "Classificação" -> "classificacao", "N  SPT" -> "n spt".
QString HeaderKey(const QString& field)
{
    QString key = field.normalized(QString::NormalizationForm_D).toCaseFolded();
    key.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    key = key.simplified();
    if (key.endsWith(u')')) { // a unit: "(m)"
        if (const qsizetype open = key.lastIndexOf(u'('); open >= 0)
            key = key.left(open).trimmed();
    }
    while (key.endsWith(u'.'))
        key.chop(1);
    return key.trimmed();
}

std::optional<Column> HeaderColumn(const QString& field)
{
    const QString key = HeaderKey(field);
    for (const HeaderName& row : kHeaderNames) {
        if (key == QStringView(row.name))
            return row.column;
    }
    return std::nullopt;
}

// A row as read: one test, the metre it belongs to and the soil there.
struct Row {
    int metre = 0;
    qint64 line = 0;
    double n = 0;
    unsigned nFlags = 0;    // how N was obtained
    unsigned soilFlags = 0; // how the soil was obtained (NoResistance: inert)
    int soilCode = 0;
    QString soilText;
};

// An error of a row of a borehole, with the metre of the row (0 when its
// depth could not be read): a row at or below the metre where the log stops
// is not read, and neither are its errors.
struct RowError {
    int metre = 0;
    ReadError error;
};

struct PendingBorehole {
    QString name; // as the file writes it
    qint64 firstLine = 0;
    std::vector<Row> rows; // the good rows, in line order
    std::vector<RowError> errors;
    std::vector<Row> unmapped; // rows whose soil text needs a mapping (metre, line, text)
    int shallowestBadMetre = kMaxLayers + 1; // of the rows with an error
    bool badRowWithoutMetre = false;         // a row whose depth is bad
    int stopMetre = kMaxLayers + 1;          // the shallowest row in rock (StopLog)
    qint64 stopLine = 0;
    QString stopText;
    BoreholeSite site;
    std::array<qint64, kSiteColumns.size()> siteLine{}; // where each value was taken
    std::array<bool, kSiteColumns.size()> siteWarned{};
};

bool isBlankRow(const QStringList& fields)
{
    return std::all_of(fields.begin(), fields.end(),
                       [](const QString& field) { return field.isEmpty(); });
}

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// "lines 3 and 7", "lines 3, 7 and 9".
QString linesText(const std::vector<qint64>& lines)
{
    QStringList numbers;
    for (const qint64 line : lines)
        numbers << QString::number(line);
    const QString last = numbers.takeLast();
    return Readers::tr("lines %1 and %2").arg(numbers.join(QStringLiteral(", ")), last);
}

// The rows after the header, read one at a time, then the boreholes they
// make. The errors: of the file (a row that belongs to no borehole that can
// be trusted, separators mixed), which refuse it whole, and of the rows of
// each borehole, which refuse that borehole alone; at most kMaxReadErrors
// are kept.
class RowReader {
  public:
    RowReader(const QString& fileName, const SoilMap& map,
              const std::array<int, ColumnCount>& columnOf, bool commaDecimals, bool windows1252,
              const detail::CellPlace* place = nullptr)
        : m_fileName(fileName), m_map(map), m_columnOf(columnOf), m_decimals(commaDecimals),
          m_windows1252(windows1252), m_place(place)
    {
        if (windows1252)
            warn(0, Readers::tr("the file is not UTF-8 and was read as Windows-1252, as a "
                                "spreadsheet in Windows saves CSV; check its accented "
                                "letters"));
    }

    // A file refused whole whose errors are all kept: nothing more to learn.
    bool done() const { return !m_fileErrors.empty() && m_dropped; }

    void fileError(qint64 line, const QString& message, int field = -1)
    {
        // The first is kept in any case: the file is refused all the same.
        if (keep() || m_fileErrors.empty()) {
            m_fileErrors.push_back(
                ReadError{m_fileName, line, WithoutControlCharacters(message), QString()});
            m_fileErrors.back().place = placeOf(line, field);
        }
    }

    // A row with as many fields as the header.
    void read(const QStringList& fields, qint64 line);
    // A row of cells, one for each of the header's columns.
    void read(const std::vector<detail::GridCell>& cells, qint64 line);

    ReadResult finish(qint64 headerLine);

  private:
    bool keep()
    {
        if (m_kept >= kMaxReadErrors) {
            m_dropped = true;
            return false;
        }
        ++m_kept;
        return true;
    }
    void rowError(PendingBorehole& borehole, int metre, qint64 line, const QString& message,
                  int field = -1)
    {
        if (metre > 0)
            borehole.shallowestBadMetre = std::min(borehole.shallowestBadMetre, metre);
        else
            borehole.badRowWithoutMetre = true;
        if (keep()) {
            borehole.errors.push_back(RowError{
                metre,
                ReadError{m_fileName, line,
                          WithoutControlCharacters(
                              Readers::tr("borehole %1: %2").arg(Quoted(borehole.name), message)),
                          WithoutControlCharacters(borehole.name)}});
            borehole.errors.back().error.place = placeOf(line, field);
        }
    }
    void warn(qint64 line, const QString& message, int field = -1)
    {
        m_result.warnings.push_back(
            ReadWarning{m_fileName, line, WithoutControlCharacters(message), placeOf(line, field)});
    }
    // A spreadsheet's cell (or row) for messages; empty for a CSV file.
    QString placeOf(qint64 line, int field) const
    {
        return m_place && line > 0 ? WithoutControlCharacters((*m_place)(line, field)) : QString();
    }
    // The cell of a field when the row is one of cells; nullptr for a CSV line.
    const detail::GridCell* cell(int field) const
    {
        return m_cells && field >= 0 ? &(*m_cells)[std::size_t(field)] : nullptr;
    }

    std::optional<double> number(const QString& text, int field, qint64 line, bool* mixed);
    // AssignSoil, once for each text: a log repeats its few descriptions,
    // and its layers share one copy of each (*shared).
    SoilAssignment assignSoil(const QString& text, QString* shared)
    {
        constexpr qsizetype kLongestKept = 200;
        constexpr qsizetype kMostKept = 1000;
        if (const auto found = m_soils.constFind(text); found != m_soils.cend()) {
            *shared = found.key();
            return found.value();
        }
        *shared = text;
        SoilAssignment soil = AssignSoil(text, m_map);
        if (text.size() <= kLongestKept && m_soils.size() < kMostKept)
            m_soils.insert(text, soil);
        return soil;
    }
    void readSite(PendingBorehole& borehole, const QStringList& fields, qint64 line, bool* mixed);
    int readDepth(PendingBorehole& borehole, const QString& text, qint64 line, bool* mixed);
    bool readN(PendingBorehole& borehole, const QString& text, Row* row, bool* mixed);
    bool readSoil(PendingBorehole& borehole, const QString& text, Row* row);
    bool badCell(PendingBorehole& borehole, int metre, qint64 line, int field);
    void makeBorehole(PendingBorehole& pending, const QString& name,
                      std::vector<ReadError>* errors);

    const QString& m_fileName;
    const SoilMap& m_map;
    const std::array<int, ColumnCount> m_columnOf;
    detail::FileDecimals m_decimals; // one file keeps to one decimal separator
    const bool m_windows1252;
    const detail::CellPlace* m_place;
    const std::vector<detail::GridCell>* m_cells = nullptr; // the row being read, of cells
    ReadResult m_result;
    std::vector<ReadError> m_fileErrors;
    std::size_t m_kept = 0;
    bool m_dropped = false;
    std::vector<PendingBorehole> m_boreholes;
    QHash<QString, std::size_t> m_indexOf;  // by the name as the file writes it
    QHash<QString, SoilAssignment> m_soils; // by the text as written
};

// Reads a number field; notes which decimal separator it uses so that one
// file keeps to one. A number that breaks that rule is an error of the file
// (*mixed set): which of the two the file means cannot be known. A
// spreadsheet's numeric cell is its value.
std::optional<double> RowReader::number(const QString& text, int field, qint64 line, bool* mixed)
{
    if (const detail::GridCell* numeric = cell(field); numeric && numeric->number)
        return numeric->number;
    QString why;
    const std::optional<double> value = m_decimals.read(text, line, &why);
    if (!why.isEmpty()) {
        fileError(line, why);
        *mixed = true;
    }
    return value;
}

void RowReader::read(const QStringList& fields, qint64 line)
{
    // Names are compared as written but for blanks around them (a quoted
    // " SP-01" is SP-01); case counts.
    const QString name = fields[m_columnOf[BoreholeColumn]].trimmed();
    // A row of some borehole, which would be read without it (and the metre
    // interpolated over): the file is refused.
    if (const detail::GridCell* named = cell(m_columnOf[BoreholeColumn]);
        named && !named->problem.isEmpty()) {
        fileError(line, named->problem, m_columnOf[BoreholeColumn]);
        return;
    }
    if (name.isEmpty()) {
        fileError(line,
                  Readers::tr("the row names no borehole; write the borehole's name on "
                              "every row of it"),
                  m_columnOf[BoreholeColumn]);
        return;
    }
    auto found = m_indexOf.constFind(name);
    if (found == m_indexOf.cend()) {
        found = m_indexOf.insert(name, m_boreholes.size());
        PendingBorehole pending;
        pending.name = name;
        pending.firstLine = line;
        m_boreholes.push_back(std::move(pending));
    }
    PendingBorehole& borehole = m_boreholes[found.value()];

    bool mixed = false;
    readSite(borehole, fields, line, &mixed);
    Row row;
    row.line = line;
    row.metre = readDepth(borehole, fields[m_columnOf[DepthColumn]], line, &mixed);
    const bool nRead = readN(borehole, fields[m_columnOf[NColumn]], &row, &mixed);
    const bool soilRead = readSoil(borehole, fields[m_columnOf[SoilColumn]], &row);
    if (row.metre > 0 && nRead && soilRead && !mixed)
        borehole.rows.push_back(std::move(row));
}

void RowReader::read(const std::vector<detail::GridCell>& cells, qint64 line)
{
    QStringList fields;
    fields.reserve(qsizetype(cells.size()));
    for (const detail::GridCell& cell : cells)
        fields.append(cell.text);
    m_cells = &cells;
    read(fields, line);
    m_cells = nullptr;
}

// A cell that cannot be read (a spreadsheet's date, a formula with no value):
// an error of its row. False for a CSV line and a good cell.
bool RowReader::badCell(PendingBorehole& borehole, int metre, qint64 line, int field)
{
    const detail::GridCell* read = cell(field);
    if (!read || read->problem.isEmpty())
        return false;
    rowError(borehole, metre, line, read->problem, field);
    return true;
}

// The site: the first value a borehole's rows give.
void RowReader::readSite(PendingBorehole& borehole, const QStringList& fields, qint64 line,
                         bool* mixed)
{
    for (std::size_t s = 0; s < kSiteColumns.size(); ++s) {
        const SiteColumn& column = kSiteColumns[s];
        if (m_columnOf[column.column] < 0)
            continue;
        const int field = m_columnOf[column.column];
        const QString& text = fields[field];
        if (text.isEmpty() || badCell(borehole, 0, line, field))
            continue;
        // Looked up only for a warning: a file writes these on every row.
        const auto what = [&column] {
            return QCoreApplication::translate("tarvik::depth::Readers", column.what);
        };
        const std::optional<double> value = number(text, field, line, mixed);
        if (*mixed)
            return;
        if (!value || (column.notNegative && *value < 0)) {
            if (!borehole.siteWarned[s])
                warn(line,
                     (column.notNegative
                          ? Readers::tr("the %1 %2 of borehole %3 is not a depth in metres; it "
                                        "is not read")
                          : Readers::tr("the %1 %2 of borehole %3 is not a number; it is not read"))
                         .arg(what(), Quoted(text), Quoted(borehole.name)),
                     field);
            borehole.siteWarned[s] = true;
            continue;
        }
        std::optional<double>& kept = borehole.site.*column.value;
        if (!kept) {
            kept = *value;
            borehole.siteLine[s] = line;
        } else if (*kept != *value && !borehole.siteWarned[s]) {
            warn(line,
                 Readers::tr("the %1 of borehole %2 is %3 here but %4 on line %5; the "
                             "first is kept")
                     .arg(what(), Quoted(borehole.name), Quoted(text), QString::number(*kept),
                          QString::number(borehole.siteLine[s])),
                 field);
            borehole.siteWarned[s] = true;
        }
    }
}

// The metre of a row (0 when the depth is bad): a whole metre, or where the
// test of that metre ends: the sampler is driven 45 cm from each metre, and
// logs often write 1,45 for the test that starts at 1 m.
int RowReader::readDepth(PendingBorehole& borehole, const QString& text, qint64 line, bool* mixed)
{
    const int field = m_columnOf[DepthColumn];
    if (badCell(borehole, 0, line, field))
        return 0;
    const std::optional<double> depth = number(text, field, line, mixed);
    if (!depth) {
        if (!*mixed)
            rowError(borehole, 0, line,
                     text.isEmpty()
                         ? Readers::tr("the depth is missing")
                         : Readers::tr("the depth %1 is not a number in metres").arg(Quoted(text)),
                     field);
        return 0;
    }
    const double whole = std::floor(*depth);
    if (*depth != whole && std::abs(*depth - whole - 0.45) > 1e-9) {
        rowError(borehole, 0, line,
                 Readers::tr("the depth %1 is neither a whole metre nor the end of a test; "
                             "layers are 1 m, at depths 1, 2, 3 ... m (or 1.45, 2.45 ... m)")
                     .arg(Quoted(text)),
                 field);
        return 0;
    }
    if (whole < 1) {
        rowError(borehole, 0, line,
                 Readers::tr("the depth %1 is above 1 m; layer 1 covers 0 to 1 m and is "
                             "written at depth 1")
                     .arg(Quoted(text)),
                 field);
        return 0;
    }
    if (whole > kMaxLayers) {
        rowError(borehole, 0, line,
                 Readers::tr("the depth %1 is below %2 m, the deepest layer a borehole may "
                             "have")
                     .arg(Quoted(text), QString::number(kMaxLayers)),
                 field);
        return 0;
    }
    return int(whole);
}

// N: a number, or blows for a penetration ("3/30", "30/15", "P").
bool RowReader::readN(PendingBorehole& borehole, const QString& text, Row* row, bool* mixed)
{
    const int field = m_columnOf[NColumn];
    if (badCell(borehole, row->metre, row->line, field))
        return false;
    const detail::GridCell* numeric = cell(field);
    QString why;
    if (!(numeric && numeric->number)) {
        if (const auto count = detail::ReadBlowCountText(text, &why)) {
            row->n = count->n;
            row->nFlags = count->flags;
            if (!count->warning.isEmpty())
                warn(row->line, count->warning, field);
            return true;
        }
    }
    if (!why.isEmpty()) {
        rowError(borehole, row->metre, row->line, QStringLiteral("N ") + why, field);
        return false;
    }
    const std::optional<double> n = number(text, field, row->line, mixed);
    if (n && *n >= 0) {
        row->n = *n;
        return true;
    }
    if (!*mixed)
        rowError(borehole, row->metre, row->line,
                 text.isEmpty() ? Readers::tr("N is missing")
                 : n            ? Readers::tr("N %1 is negative").arg(Quoted(text))
                                : Readers::tr("N %1 is not a number (nor blows for a "
                                                         "penetration such as \"3/30\", \"30/15\" or "
                                                         "\"P\")")
                           .arg(Quoted(text)),
                 field);
    return false;
}

// The soil: the user's mapping, the description, or a stratum. False for a
// row that gives no layer: in rock (the log stops above it), or unmapped.
bool RowReader::readSoil(PendingBorehole& borehole, const QString& text, Row* row)
{
    const int field = m_columnOf[SoilColumn];
    if (badCell(borehole, row->metre, row->line, field))
        return false;
    const SoilAssignment soil = assignSoil(text, &row->soilText);
    row->soilCode = soil.soilCode;
    row->soilFlags = soil.flags;
    if (m_windows1252 && !isAscii(text))
        row->soilFlags |= TextRecoded;
    switch (soil.status) {
    case SoilAssignment::Status::Soil:
    case SoilAssignment::Status::Inert:
        return true;
    case SoilAssignment::Status::Stop:
        if (row->metre > 0 && row->metre < borehole.stopMetre) {
            borehole.stopMetre = row->metre;
            borehole.stopLine = row->line;
            borehole.stopText = text;
        }
        return false;
    case SoilAssignment::Status::Unmapped:
        break;
    }
    if (!text.trimmed().isEmpty())
        borehole.unmapped.push_back(*row);
    rowError(borehole, row->metre, row->line,
             text.isEmpty() ? Readers::tr("the soil is missing")
             : detail::ParseFileDecimal(text, false) == 0.0
                 ? Readers::tr("soil code 0 marks a layer not in use in the six-layer "
                               "window; here every layer needs one of the %1 soils")
                       .arg(SoilCountText())
                 : SoilReadingText(soil.reading, Quoted(text)),
             field);
    return false;
}

ReadResult RowReader::finish(qint64 headerLine)
{
    if (m_boreholes.empty() && m_fileErrors.empty())
        fileError(headerLine, Readers::tr("the file has a header but no rows"));

    std::vector<ReadError> errors = m_fileErrors;
    std::vector<const Row*> unmapped;
    // Names that differ only in their control characters would read alike.
    QHash<QString, qint64> firstLineOf;
    for (PendingBorehole& pending : m_boreholes) {
        // Rows from where the log stops down are not read, nor their errors.
        bool refused = pending.badRowWithoutMetre || pending.shallowestBadMetre < pending.stopMetre;
        for (RowError& error : pending.errors) {
            if (error.metre == 0 || error.metre < pending.stopMetre)
                errors.push_back(std::move(error.error));
        }
        pending.errors = {};
        for (const Row& row : pending.unmapped) {
            if (row.metre == 0 || row.metre < pending.stopMetre)
                unmapped.push_back(&row);
        }
        std::vector<ReadWarning> nameWarnings;
        const QString name = detail::CleanName(pending.name, Readers::tr("borehole %1"), m_fileName,
                                               pending.firstLine, &nameWarnings);
        if (const auto same = firstLineOf.constFind(name); same != firstLineOf.cend()) {
            errors.push_back(
                ReadError{m_fileName, pending.firstLine,
                          Readers::tr("the borehole names of this line and line %1 differ only in "
                                      "control characters, so both read %2")
                              .arg(QString::number(same.value()), Quoted(name)),
                          WithoutControlCharacters(pending.name)});
            refused = true;
        } else {
            firstLineOf.insert(name, pending.firstLine);
        }
        if (refused || !m_fileErrors.empty())
            continue;
        m_result.warnings.insert(m_result.warnings.end(), nameWarnings.begin(), nameWarnings.end());
        makeBorehole(pending, name, &errors);
        pending.rows = {}; // what is read gives way to what is kept
    }

    std::stable_sort(errors.begin(), errors.end(),
                     [](const ReadError& a, const ReadError& b) { return a.line < b.line; });
    if (errors.size() > kMaxReadErrors) {
        errors.resize(kMaxReadErrors);
        m_dropped = true;
    }
    ReadResult result = std::move(m_result);
    // The texts to map, each once (as the mapping matches them), in line order.
    std::stable_sort(unmapped.begin(), unmapped.end(),
                     [](const Row* a, const Row* b) { return a->line < b->line; });
    QSet<QString> listed;
    for (const Row* row : unmapped) {
        const QString key = SoilMap::matchKey(row->soilText);
        if (!listed.contains(key)) {
            listed.insert(key);
            result.unmappedSoils.push_back(row->soilText);
        }
    }
    result.errors = std::move(errors);
    result.moreErrors = m_dropped;
    if (!m_fileErrors.empty() || result.boreholes.empty()) {
        result.boreholes.clear();
        result.warnings.clear();
        result.error = result.errors.front();
    }
    std::stable_sort(result.warnings.begin(), result.warnings.end(),
                     [](const ReadWarning& a, const ReadWarning& b) { return a.line < b.line; });
    return result;
}

// The layers of a borehole whose rows are good down to where its log stops.
void RowReader::makeBorehole(PendingBorehole& pending, const QString& name,
                             std::vector<ReadError>* errors)
{
    const int stop = pending.stopMetre;
    std::vector<detail::TestAt> tests;
    std::vector<const Row*> byMetre; // the same rows, by metre
    for (const Row& row : pending.rows) {
        if (row.metre < stop) {
            tests.push_back(
                detail::TestAt{row.metre, double(row.metre), row.n, row.nFlags, row.line});
            byMetre.push_back(&row);
        }
    }
    if (tests.empty()) {
        errors->push_back(ReadError{
            m_fileName, pending.stopLine,
            Readers::tr("borehole %1 stops at %2 m, in %3, above its first test: no layer is "
                        "left for the methods")
                .arg(Quoted(name), QString::number(stop - 1), Quoted(pending.stopText)),
            WithoutControlCharacters(pending.name)});
        return;
    }
    if (stop <= kMaxLayers)
        warn(pending.stopLine,
             Readers::tr("the log of borehole %1 stops at %2 m, above %3, where these methods "
                         "do not apply (rock, boulders); its rows from there down are not read")
                 .arg(Quoted(name), QString::number(stop - 1), Quoted(pending.stopText)));

    Borehole borehole;
    borehole.name = name;
    borehole.site = pending.site;
    borehole.layers = detail::LayersFromTests(std::move(tests));

    // Two rows for one metre: the lower N is taken (LayersFromTests), and the
    // user told.
    std::stable_sort(byMetre.begin(), byMetre.end(),
                     [](const Row* a, const Row* b) { return a->metre < b->metre; });
    for (std::size_t i = 0; i < byMetre.size();) {
        std::size_t j = i + 1;
        while (j < byMetre.size() && byMetre[j]->metre == byMetre[i]->metre)
            ++j;
        if (j - i > 1) {
            std::vector<qint64> lines;
            for (std::size_t k = i; k < j; ++k)
                lines.push_back(byMetre[k]->line);
            const Layer& layer = borehole.layers[std::size_t(byMetre[i]->metre - 1)];
            warn(byMetre[j - 1]->line,
                 Readers::tr("borehole %1 has %2 rows for metre %3 (%4): the lower N, %5 "
                             "(line %6), is used")
                     .arg(Quoted(name), QString::number(j - i), QString::number(byMetre[i]->metre),
                          linesText(lines), QString::number(layer.n), QString::number(layer.line)));
        }
        i = j;
    }

    // The soils: a tested metre's from the row its N was taken from; a metre
    // given an N between the tests above and below, from the row above, whose
    // sample was driven into it (flagged so); none for a metre without N. A
    // metre whose test met refusal in its seating drive has its own row: its
    // soil.
    const Layer* above = nullptr;
    for (Layer& layer : borehole.layers) {
        const bool ownRow = (layer.flags & SeatingRefusal) != 0;
        if ((layer.flags & NoTest) && !ownRow)
            continue;
        if ((layer.flags & NInterpolated) && !ownRow) {
            layer.soilCode = above->soilCode;
            layer.flags |= (above->flags & kSoilFlags) | SoilFromAbove;
            layer.soilText = above->soilText;
            continue;
        }
        const auto row = std::lower_bound(pending.rows.begin(), pending.rows.end(), layer.line,
                                          [](const Row& r, qint64 line) { return r.line < line; });
        layer.soilCode = row->soilCode;
        layer.flags |= row->soilFlags;
        layer.soilText = row->soilText;
        above = &layer;
    }
    m_result.boreholes.push_back(std::move(borehole));
}

// The column each field of a header names (-1 for none); false, with
// *problem set, when the header names one twice or lacks a required one.
bool headerColumns(const QStringList& fields, std::array<int, ColumnCount>* columnOf,
                   QString* problem)
{
    columnOf->fill(-1);
    int elevation = -1; // a column "cota"
    for (int i = 0; i < fields.size(); ++i) {
        const std::optional<Column> c = HeaderColumn(fields[i]);
        if (!c) {
            if (HeaderKey(fields[i]) == u"cota")
                elevation = i;
            continue;
        }
        if ((*columnOf)[*c] >= 0) {
            *problem = Readers::tr("the header names the column %1 twice").arg(Quoted(fields[i]));
            return false;
        }
        (*columnOf)[*c] = i;
    }
    if ((*columnOf)[DepthColumn] < 0 && elevation >= 0) {
        *problem = Readers::tr("the column %1 is an elevation, not a depth; give the depth "
                               "below the ground as a column depth (or profundidade)")
                       .arg(Quoted(fields[elevation]));
        return false;
    }
    for (int c = 0; c < kRequiredColumns; ++c) {
        if ((*columnOf)[c] < 0) {
            *problem = Readers::tr("the header has no column %1 (or %2); the first line "
                                   "must name the columns borehole, depth, n and soil")
                           .arg(QString::fromUtf16(kEnglishNames[c]),
                                QString::fromUtf16(kPortugueseNames[c]));
            return false;
        }
    }
    return true;
}

} // namespace

namespace detail {

std::optional<GridHeader> ReadGridHeader(const std::vector<QString>& cells, QString* problem)
{
    problem->clear();
    QStringList fields;
    std::array<bool, kRequiredColumns> named{};
    for (const QString& text : cells) {
        fields.append(text);
        if (const std::optional<Column> c = HeaderColumn(text); c && *c < kRequiredColumns)
            named[*c] = true;
    }
    // A title row, or a row of data: not the header.
    if (!std::all_of(named.begin(), named.end(), [](bool n) { return n; }))
        return std::nullopt;
    std::array<int, ColumnCount> columnOf;
    if (!headerColumns(fields, &columnOf, problem))
        return std::nullopt;
    GridHeader header;
    header.columnOf.assign(ColumnCount, -1);
    for (int c = 0; c < ColumnCount; ++c) {
        if (columnOf[c] >= 0) {
            header.columnOf[std::size_t(c)] = int(header.fields.size());
            header.fields.push_back(columnOf[c]);
        }
    }
    return header;
}

ReadResult ReadGridRows(const GridHeader& header, const std::vector<GridRow>& rows,
                        qint64 headerLine, const QString& fileName, const SoilMap& map,
                        const CellPlace& place)
{
    std::array<int, ColumnCount> columnOf;
    std::copy(header.columnOf.begin(), header.columnOf.end(), columnOf.begin());
    // A text cell may write a decimal comma or point, but one file keeps to
    // one (as a CSV file does); a numeric cell is a number either way.
    RowReader reader(fileName, map, columnOf, true, false, &place);
    for (const GridRow& row : rows) {
        if (reader.done())
            break;
        if (std::all_of(row.cells.begin(), row.cells.end(), [](const GridCell& cell) {
                return cell.text.trimmed().isEmpty() && cell.problem.isEmpty();
            }))
            continue;
        reader.read(row.cells, row.line);
    }
    return reader.finish(headerLine);
}

} // namespace detail

QStringList SplitPastedLine(const QString& line, QChar separator)
{
    QStringList fields;
    QString problem;
    // A spreadsheet's tabs separate fields that may be empty; a quote that
    // does not close is kept as text, as a cell would keep it.
    if (separator == u'\t' || !SplitFields(line, separator, &fields, &problem)) {
        fields = line.split(separator);
        for (QString& field : fields)
            field = field.trimmed();
    }
    return fields;
}

std::optional<PastedHeader> ReadPastedHeader(const QString& line)
{
    PastedHeader header;
    header.separator = detail::CsvSeparator(line);
    const QStringList fields = SplitPastedLine(line, header.separator);
    header.fields = int(fields.size());
    for (int i = 0; i < header.fields; ++i) {
        const std::optional<Column> column = HeaderColumn(fields[i]);
        int* field = !column                     ? nullptr
                     : *column == BoreholeColumn ? &header.borehole
                     : *column == DepthColumn    ? &header.depth
                     : *column == SoilColumn     ? &header.soil
                     : *column == NColumn        ? &header.n
                                                 : nullptr;
        if (!field)
            continue;
        if (*field >= 0)
            return std::nullopt;
        *field = i;
    }
    if (header.soil < 0 && header.n < 0)
        return std::nullopt;
    return header;
}

ReadResult ReadCsv(QByteArrayView data, const QString& fileName, const SoilMap& map)
{
    const auto refuse = [&fileName](qint64 line, const QString& message) {
        return detail::Refuse(fileName, line, message);
    };
    using Next = detail::LineReader::Next;

    detail::LineReader reader(data);
    // Not UTF-8: a spreadsheet in Windows saves "CSV" as Windows-1252.
    const bool windows1252 = !detail::IsUtf8(data);
    if (windows1252)
        reader.readAsWindows1252();
    QString text;
    QString problem;
    QStringList fields;

    // The header: the first line that is not blank.
    std::optional<QString> header;
    for (;;) {
        const Next next = reader.next(&text, &problem);
        if (next == Next::End)
            break;
        if (next == Next::Refused)
            return refuse(reader.lineNumber(), problem);
        if (!text.trimmed().isEmpty()) {
            header = text;
            break;
        }
    }
    if (!header)
        return refuse(0, Readers::tr("the file is empty; its first line must name the "
                                     "columns borehole, depth, n and soil"));
    const qint64 headerLine = reader.lineNumber();
    const QChar separator = detail::CsvSeparator(*header);
    const bool commaDecimals = separator != u',';
    if (!SplitFields(*header, separator, &fields, &problem))
        return refuse(headerLine, problem);
    // Empty fields at the end of the header (";;" a spreadsheet leaves) name
    // no column.
    while (!fields.isEmpty() && fields.last().trimmed().isEmpty())
        fields.removeLast();

    std::array<int, ColumnCount> columnOf;
    if (!headerColumns(fields, &columnOf, &problem))
        return refuse(headerLine, problem);
    const qsizetype columnCount = fields.size();

    RowReader rows(fileName, map, columnOf, commaDecimals, windows1252);
    for (;;) {
        if (rows.done())
            break;
        const Next next = reader.next(&text, &problem);
        if (next == Next::End)
            break;
        const qint64 line = reader.lineNumber();
        if (next == Next::Refused) {
            // A line too long or a NUL byte: not a borehole file, or a damaged
            // one; reading on would only cost time.
            rows.fileError(line, problem);
            break;
        }
        if (text.trimmed().isEmpty())
            continue;
        if (!SplitFields(text, separator, &fields, &problem)) {
            rows.fileError(line, problem);
            continue;
        }
        if (isBlankRow(fields))
            continue;
        // Empty fields past the header's columns (";;" at the end) are no data.
        while (fields.size() > columnCount && fields.last().trimmed().isEmpty())
            fields.removeLast();
        // Which field is which is not known: nor, then, the borehole.
        if (fields.size() != columnCount) {
            rows.fileError(line, detail::FieldCountProblem(fields.size(), columnCount, separator));
            continue;
        }
        rows.read(fields, line);
    }
    return rows.finish(headerLine);
}

} // namespace tarvik::depth
