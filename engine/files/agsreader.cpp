// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/files/readers.h"

#include "engine/soildescription.h"
#include "engine/soilmapping.h"
#include "engine/soils.h"
#include "engine/files/textinput.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

// An AGS4 file is a sequence of groups. Each group opens with a "GROUP" line,
// then a "HEADING" line naming the columns, "UNIT" and "TYPE" lines, and a
// "DATA" line per record; a blank line may separate groups. Every field is
// enclosed in double quotes and fields are separated by commas; a quote inside
// a field is written twice.
//
// The groups PROJ, LOCA, ISPT, GEOL, WSTG and WSTD are read; the others are
// checked for their shape and skipped without decoding their text. Lines are
// split as bytes, and only the fields the reader uses are decoded: as UTF-8,
// or as Windows-1252 when they are not UTF-8 (flagged).
//
// What is wrong with the file's structure refuses it whole; what is wrong with
// one location's rows refuses that location, and the others are read. Every
// error is reported (up to kMaxReadErrors), in line order.

namespace tarvik::depth {
namespace {

using detail::Quoted;
using detail::Shown;

// One field of a line: its bytes inside the quotes (quotes still doubled), or
// trimmed when it has none.
struct Field {
    QByteArrayView bytes;
    bool doubledQuotes = false;
};

constexpr bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Splits one AGS line into its fields. Quoted fields may hold commas; an
// unquoted field runs to the next comma. At most kMaxFields of them.
bool splitFields(QByteArrayView line, std::vector<Field>* fields, QString* problem)
{
    fields->clear();
    qsizetype pos = 0;
    const qsizetype size = line.size();
    const char* p = line.data();
    while (true) {
        while (pos < size && isBlank(p[pos]))
            ++pos;
        if (pos < size && p[pos] == '"') {
            const qsizetype start = ++pos;
            bool closed = false;
            bool doubled = false;
            while (pos < size) {
                const char* quote =
                    static_cast<const char*>(std::memchr(p + pos, '"', std::size_t(size - pos)));
                if (!quote) {
                    pos = size;
                    break;
                }
                pos = quote - p + 1;
                if (pos < size && p[pos] == '"') {
                    doubled = true;
                    ++pos;
                    continue;
                }
                closed = true;
                break;
            }
            if (!closed) {
                *problem = Readers::tr("a quoted field is not closed on its line");
                return false;
            }
            fields->push_back(Field{line.sliced(start, pos - 1 - start), doubled});
            while (pos < size && isBlank(p[pos]))
                ++pos;
            if (pos < size && p[pos] != ',') {
                *problem = Readers::tr("text follows a closing quote");
                return false;
            }
        } else {
            const void* comma = std::memchr(p + pos, ',', std::size_t(size - pos));
            const qsizetype stop = comma ? static_cast<const char*>(comma) - p : size;
            fields->push_back(Field{line.sliced(pos, stop - pos).trimmed(), false});
            pos = stop;
        }
        if (pos >= size)
            return true;
        if (qsizetype(fields->size()) == kMaxFields) {
            *problem = detail::TooManyFields();
            return false;
        }
        ++pos; // the comma
    }
}

// The field's bytes with doubled quotes made single.
QByteArray unquoted(const Field& field)
{
    QByteArray bytes = field.bytes.toByteArray();
    if (field.doubledQuotes)
        bytes.replace("\"\"", "\"");
    return bytes;
}

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Bytes as text: UTF-8, else Windows-1252 (*recoded set).
QString decoded(QByteArrayView bytes, bool* recoded)
{
    *recoded = false;
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    if (detail::IsUtf8(bytes))
        return QString::fromUtf8(bytes);
    *recoded = true;
    return detail::FromWindows1252(bytes);
}

// A decimal number as detail::ParseFileDecimal reads it (a point, no
// exponent, no grouping); plain ASCII digits are read here directly,
// anything else through ParseFileDecimal. nullopt when the field is no
// number.
std::optional<double> numberOf(const Field& field)
{
    QByteArrayView b = field.bytes;
    while (!b.isEmpty() && isBlank(b.front()))
        b = b.sliced(1);
    while (!b.isEmpty() && isBlank(b.back()))
        b.chop(1);
    constexpr qsizetype kLongest = 40; // as ParseFileDecimal
    bool simple = !b.isEmpty() && b.size() <= kLongest && !field.doubledQuotes;
    bool negative = false;
    if (simple && (b.front() == '-' || b.front() == '+')) {
        negative = b.front() == '-';
        b = b.sliced(1);
    }
    qsizetype digitsBefore = 0, digitsAfter = 0;
    bool point = false;
    for (qsizetype i = 0; simple && i < b.size(); ++i) {
        const char c = b[i];
        if (c >= '0' && c <= '9')
            ++(point ? digitsAfter : digitsBefore);
        else if (c == '.' && !point)
            point = true;
        else
            simple = false;
    }
    if (simple && digitsBefore > 0 && (!point || digitsAfter > 0)) {
        double value = 0;
        const auto [end, ec] =
            std::from_chars(b.data(), b.data() + b.size(), value, std::chars_format::fixed);
        if (ec == std::errc() && end == b.data() + b.size() && std::isfinite(value))
            return value == 0 ? 0.0 : (negative ? -value : value);
    }
    bool recoded = false;
    return detail::ParseFileDecimal(decoded(unquoted(field), &recoded), false);
}

bool isEmpty(const Field& field)
{
    return field.bytes.trimmed().isEmpty();
}

enum class Group { Other, Proj, Loca, Ispt, Geol, Wstg, Wstd };

// The columns of the headings the reader uses, -1 when the group has none.
struct Columns {
    int locaId = -1;
    int projName = -1, projClient = -1;
    int groundLevel = -1, finalDepth = -1, easting = -1, northing = -1;
    int top = -1, base = -1, desc = -1, geolCode = -1, legendCode = -1;
    int nval = -1, main = -1, npen = -1, pen1 = -1, pen2 = -1, rep = -1;
    int waterStrike = -1, waterAfter = -1;
};

struct HeadingRow {
    Group group;
    const char* heading;
    int Columns::*column;
};
constexpr HeadingRow kHeadings[] = {
    {Group::Proj, "PROJ_NAME", &Columns::projName},
    {Group::Proj, "PROJ_CLNT", &Columns::projClient},
    {Group::Loca, "LOCA_GL", &Columns::groundLevel},
    {Group::Loca, "LOCA_FDEP", &Columns::finalDepth},
    {Group::Loca, "LOCA_NATE", &Columns::easting},
    {Group::Loca, "LOCA_NATN", &Columns::northing},
    {Group::Ispt, "ISPT_TOP", &Columns::top},
    {Group::Ispt, "ISPT_NVAL", &Columns::nval},
    {Group::Ispt, "ISPT_MAIN", &Columns::main},
    {Group::Ispt, "ISPT_NPEN", &Columns::npen},
    {Group::Ispt, "ISPT_PEN1", &Columns::pen1},
    {Group::Ispt, "ISPT_PEN2", &Columns::pen2},
    {Group::Ispt, "ISPT_REP", &Columns::rep},
    {Group::Geol, "GEOL_TOP", &Columns::top},
    {Group::Geol, "GEOL_BASE", &Columns::base},
    {Group::Geol, "GEOL_DESC", &Columns::desc},
    {Group::Geol, "GEOL_GEOL", &Columns::geolCode},
    {Group::Geol, "GEOL_LEG", &Columns::legendCode},
    {Group::Wstg, "WSTG_DPTH", &Columns::waterStrike},
    {Group::Wstd, "WSTD_POST", &Columns::waterAfter},
};

// The seating drive of an SPT when the file does not give its increments,
// mm: 150 mm, the seating drive of the test (BS EN ISO 22476-3:2005).
constexpr double kSeatingDrive = 150.0;
// The test drive, mm (BS EN ISO 22476-3:2005).
constexpr double kTestDrive = 300.0;

struct Stratum {
    double top, base; // m
    QString description;
    QString geolCode, legendCode;
    qint64 line;
    bool recoded;
    int soil = -1; // its SoilAssignment, once worked out
};

struct Location {
    QByteArray key;       // LOCA_ID's bytes
    QString rawName;      // decoded
    QString name;         // decoded, control characters replaced
    qint64 line = 0;      // its LOCA row; 0: LOCA does not list it
    qint64 firstLine = 0; // the first ISPT row naming it
    int isptRows = 0;
    int errors = 0;
    // Errors of its rows, held until it is known whether it has tests: a
    // location without any is left out, whatever its other rows hold.
    std::vector<ReadError> pending;
    std::size_t pendingDropped = 0;
    std::vector<detail::TestAt> tests;
    // The tests whose result does not read (line, why): each left out with a
    // warning, or the location refused when no test of it gives an N.
    std::vector<std::pair<qint64, QString>> unread;
    std::vector<Stratum> strata;
    BoreholeSite site;
    std::optional<double> strike, standing; // m below ground
};

// Every error, of which the kMaxReadErrors with the lowest lines are kept.
class ErrorList {
  public:
    void add(ReadError error)
    {
        ++m_count;
        if (error.borehole.isEmpty())
            m_fileErrors = true;
        m_heap.push_back(Entry{std::move(error), m_count});
        std::push_heap(m_heap.begin(), m_heap.end(), later);
        if (m_heap.size() > kMaxReadErrors) {
            std::pop_heap(m_heap.begin(), m_heap.end(), later);
            m_heap.pop_back();
        }
    }
    // Errors found but not kept (beyond the most a list holds).
    void addUnkept(std::size_t count) { m_count += count; }
    bool fileErrors() const { return m_fileErrors; }
    bool empty() const { return m_count == 0; }

    void moveInto(ReadResult* result)
    {
        std::sort(m_heap.begin(), m_heap.end(), later);
        result->errors.clear();
        for (Entry& entry : m_heap)
            result->errors.push_back(std::move(entry.error));
        result->moreErrors = m_count > kMaxReadErrors;
        m_heap.clear();
    }

  private:
    struct Entry {
        ReadError error;
        std::size_t order;
    };
    // In line order; errors of no one line (a group missing) after them.
    static bool later(const Entry& a, const Entry& b)
    {
        const auto key = [](const Entry& e) {
            return e.error.line > 0 ? e.error.line : std::numeric_limits<qint64>::max();
        };
        return key(a) != key(b) ? key(a) < key(b) : a.order < b.order;
    }
    std::vector<Entry> m_heap; // a max-heap by (line, order)
    std::size_t m_count = 0;
    bool m_fileErrors = false;
};

// A text for messages: "12.5".
QString metres(double value)
{
    return QString::number(value, 'g', 15);
}

// The group being read: its name, its headings and the columns the reader uses.
struct GroupState {
    Group group = Group::Other;
    QString name;
    bool open = false; // a GROUP line, and no blank line since
    bool haveHeading = false;
    bool skipped = false; // its lines are not read
    qsizetype headingCount = 0;
    QStringList headings;
    Columns columns;
};

// A text decoded once, and whether it was not UTF-8.
struct SharedText {
    QString text;
    bool recoded;
};

using DepthOfLine = std::vector<std::pair<qint64, double>>; // a test's line, its depth

// The depth of the layer's test, m; -1 when it has none.
double TestDepthOf(const Layer& layer, const DepthOfLine& depthOfLine)
{
    if (layer.line == 0)
        return -1;
    const auto at = std::lower_bound(depthOfLine.begin(), depthOfLine.end(),
                                     std::pair<qint64, double>(layer.line, -1.0));
    return at != depthOfLine.end() && at->first == layer.line ? at->second : -1;
}

// The stratum that holds the depth (its base too for the last), or nullptr.
Stratum* coveringStratum(std::vector<Stratum>& strata, double depth)
{
    const auto after = std::upper_bound(strata.begin(), strata.end(), depth,
                                        [](double d, const Stratum& s) { return d < s.top; });
    if (after == strata.begin())
        return nullptr;
    Stratum& s = *(after - 1);
    if (depth < s.base || (after == strata.end() && depth == s.base))
        return &s;
    return nullptr;
}

// Reads one file in two steps: its lines, group by group, into locations
// (their site, tests and strata); then each location listed in LOCA into a
// borehole, its layers given the soils of their strata.
class AgsReader {
  public:
    AgsReader(const QString& fileName, const SoilMap& map) : m_fileName(fileName), m_map(map) {}
    ReadResult read(QByteArrayView data);

  private:
    // Errors, texts and the locations they name.
    void fileError(qint64 line, const QString& message);
    ReadResult refused();
    void locationError(Location& location, qint64 line, const QString& message);
    void countRecoded(qint64 line);
    QString text(const Field& field, qint64 line, bool* recoded = nullptr);
    QString sharedText(const Field& field, qint64 line, bool* recoded = nullptr);
    Location& locationOf(const Field& field, qint64 line);
    const Field* filled(int column) const;
    std::optional<double> siteNumber(int column, qint64 line, const QString& heading);

    // The lines, group by group.
    bool readLines(QByteArrayView data);
    bool readLine(qint64 line, bool first);
    void openGroup(qint64 line);
    void readHeading(qint64 line);
    bool placeHeadings(qint64 line);
    QStringList missingHeadings() const;
    void checkUnits(qint64 line);
    void readData(qint64 line);
    void readProject(qint64 line);
    void readSite(Location& location, qint64 line);
    void readWater(Location& location, qint64 line);
    void readTest(Location& location, qint64 line);
    std::optional<detail::BlowCount> testBlows(Location& location, qint64 line);
    std::optional<detail::BlowCount> blowsOfDrive(Location& location, qint64 line,
                                                  const Field& main);
    std::optional<detail::BlowCount> blowText(Location& location, qint64 line, const Field& field,
                                              const QString& heading);
    void readStratum(Location& location, qint64 line);
    void checkGroupsSeen();

    // The boreholes, location by location.
    void releaseLocationErrors();
    std::vector<Location*> listedLocations();
    void readBorehole(Location& location);
    void sortStrata(Location& location);
    int stopAtUnusableStratum(Location& location);
    void cutAtLastMetre(Location& location, std::vector<Layer>* layers, int lastMetre);
    void cutBelowStrata(Location& location, std::vector<Layer>* layers,
                        const DepthOfLine& depthOfLine);
    bool reportUnread(Location& location);
    void assignSoils(Location& location, std::vector<Layer>* layers,
                     const DepthOfLine& depthOfLine);
    Stratum* stratumOfLayer(Location& location, const Layer& layer, std::size_t index,
                            const DepthOfLine& depthOfLine);
    void applySoil(Location& location, Layer* layer, Stratum& stratum,
                   std::vector<int>* unmappedReported);
    const SoilAssignment& assignment(Stratum& stratum);
    void addBorehole(Location& location, std::vector<Layer> layers);
    ReadResult finish(bool noneListed);

    const QString m_fileName;
    const SoilMap& m_map;
    ReadResult m_result;
    ErrorList m_errors;
    bool m_deferErrors = true; // while the rows are read

    std::vector<Location> m_locations;
    QHash<QByteArray, int> m_indexOf;
    int m_lastIndex = -1; // rows come grouped by location: the last one looked up

    // Text fields decoded, and how many of them were not UTF-8.
    qint64 m_recodedFields = 0, m_firstRecodedLine = 0;
    // The texts of strata, once each: a file repeats its descriptions, and
    // each borehole's layers share them.
    QHash<QByteArray, SharedText> m_sharedTexts;

    std::vector<Field> m_fields; // the line's
    GroupState m_group;
    bool m_seenLoca = false, m_seenIspt = false, m_seenGeol = false, m_seenProj = false;

    // The soil of each description and codes, worked out once for the file.
    QHash<QString, int> m_assignmentOf;
    std::vector<SoilAssignment> m_assignments;
    // Ids that differ only in their control characters would read alike.
    QHash<QString, qint64> m_firstLineOf;
    std::vector<std::pair<qint64, QString>> m_unmapped; // line, description
};

ReadResult AgsReader::read(QByteArrayView data)
{
    if (readLines(data))
        checkGroupsSeen();
    if (m_errors.fileErrors())
        return refused();
    m_indexOf = {};
    m_sharedTexts = {};

    releaseLocationErrors();
    const std::vector<Location*> listed = listedLocations();
    m_result.boreholes.reserve(listed.size());
    for (Location* location : listed)
        readBorehole(*location);
    return finish(listed.empty());
}

// ---- Errors, texts and the locations they name

void AgsReader::fileError(qint64 line, const QString& message)
{
    m_errors.add(ReadError{m_fileName, line, WithoutControlCharacters(message), QString()});
}

// The whole file refused: its errors, no boreholes, no warnings.
ReadResult AgsReader::refused()
{
    ReadResult refusal;
    m_errors.moveInto(&refusal);
    refusal.error = refusal.errors.front();
    refusal.project = {};
    return refusal;
}

void AgsReader::locationError(Location& location, qint64 line, const QString& message)
{
    ++location.errors;
    ReadError error{m_fileName, line,
                    WithoutControlCharacters(
                        Readers::tr("location %1: %2").arg(Quoted(location.name), message)),
                    location.name};
    if (!m_deferErrors)
        m_errors.add(std::move(error));
    else if (location.pending.size() < kMaxReadErrors)
        location.pending.push_back(std::move(error));
    else
        ++location.pendingDropped;
}

void AgsReader::countRecoded(qint64 line)
{
    ++m_recodedFields;
    m_firstRecodedLine = m_firstRecodedLine ? m_firstRecodedLine : line;
}

QString AgsReader::text(const Field& field, qint64 line, bool* recoded)
{
    bool wasRecoded = false;
    QString t =
        decoded(field.doubledQuotes ? QByteArrayView(unquoted(field)) : field.bytes, &wasRecoded);
    if (wasRecoded)
        countRecoded(line);
    if (recoded)
        *recoded = wasRecoded;
    return t;
}

QString AgsReader::sharedText(const Field& field, qint64 line, bool* recoded)
{
    const auto found = field.doubledQuotes ? m_sharedTexts.constEnd()
                                           : m_sharedTexts.constFind(QByteArray::fromRawData(
                                                 field.bytes.data(), field.bytes.size()));
    if (found != m_sharedTexts.constEnd()) {
        if (found->recoded)
            countRecoded(line);
        if (recoded)
            *recoded = found->recoded;
        return found->text;
    }
    bool wasRecoded = false;
    QString t = text(field, line, &wasRecoded);
    if (!field.doubledQuotes)
        m_sharedTexts.insert(field.bytes.toByteArray(), SharedText{t, wasRecoded});
    if (recoded)
        *recoded = wasRecoded;
    return t;
}

Location& AgsReader::locationOf(const Field& field, qint64 line)
{
    if (m_lastIndex >= 0 && !field.doubledQuotes &&
        m_locations[std::size_t(m_lastIndex)].key == field.bytes)
        return m_locations[std::size_t(m_lastIndex)];
    QByteArray key = unquoted(field);
    auto found = m_indexOf.constFind(key);
    if (found == m_indexOf.cend()) {
        found = m_indexOf.insert(key, int(m_locations.size()));
        Location location;
        location.rawName = text(field, line);
        location.name = WithoutControlCharacters(location.rawName);
        location.key = std::move(key);
        m_locations.push_back(std::move(location));
    }
    m_lastIndex = found.value();
    return m_locations[std::size_t(m_lastIndex)];
}

// The line's field in the column, nullptr when the group has no such column
// or the field is empty.
const Field* AgsReader::filled(int column) const
{
    return column >= 0 && !isEmpty(m_fields[std::size_t(column)]) ? &m_fields[std::size_t(column)]
                                                                  : nullptr;
}

// An optional number of the site (LOCA_GL, water depths): nullopt when
// empty, a warning when it is no number.
std::optional<double> AgsReader::siteNumber(int column, qint64 line, const QString& heading)
{
    const Field* field = filled(column);
    if (!field)
        return std::nullopt;
    const std::optional<double> value = numberOf(*field);
    if (!value)
        m_result.warnings.push_back(ReadWarning{m_fileName, line,
                                                Readers::tr("%1 %2 is not a number; it is left out")
                                                    .arg(heading, Quoted(text(*field, line)))});
    return value;
}

// ---- The lines, group by group

// Reads every line; false when it stopped at a line it cannot pass.
bool AgsReader::readLines(QByteArrayView data)
{
    using Next = detail::LineReader::Next;
    detail::LineReader reader(data);
    QByteArrayView bytes;
    QString problem;
    bool started = false;
    for (;;) {
        const Next next = reader.nextBytes(&bytes, &problem);
        if (next == Next::End)
            return true;
        const qint64 line = reader.lineNumber();
        if (next == Next::Refused) {
            fileError(line, problem);
            return false;
        }
        if (bytes.trimmed().isEmpty()) {
            m_group.open = false;
            continue;
        }
        if (!splitFields(bytes, &m_fields, &problem)) {
            fileError(line, problem);
            continue;
        }
        const bool first = !started;
        started = true;
        if (!readLine(line, first))
            return false;
    }
}

// One line, split into m_fields; false when the file is no use reading on.
bool AgsReader::readLine(qint64 line, bool first)
{
    const QByteArrayView descriptor = m_fields[0].bytes;
    if (descriptor == "GROUP") {
        openGroup(line);
        return true;
    }
    if (descriptor != "HEADING" && descriptor != "UNIT" && descriptor != "TYPE" &&
        descriptor != "DATA") {
        bool recoded = false;
        fileError(line, Readers::tr("the line starts with %1, not with GROUP, HEADING, "
                                    "UNIT, TYPE or DATA (is this an AGS4 file?)")
                            .arg(Quoted(decoded(unquoted(m_fields[0]), &recoded))));
        return !first; // not AGS4 at all: no use reading on
    }
    if (!m_group.open) {
        fileError(line, Readers::tr("a %1 line outside a group (no GROUP line before it)")
                            .arg(QLatin1StringView(descriptor)));
        return true;
    }
    if (m_group.skipped)
        return true;
    if (descriptor == "HEADING") {
        readHeading(line);
        return true;
    }
    if (!m_group.haveHeading) {
        fileError(line, Readers::tr("a %1 line in group %2 before its HEADING line")
                            .arg(QLatin1StringView(descriptor), Shown(m_group.name)));
        m_group.skipped = true;
        return true;
    }
    if (qsizetype(m_fields.size()) != m_group.headingCount) {
        fileError(line, Readers::tr("%1 fields where the HEADING line of group %2 has %3")
                            .arg(QString::number(m_fields.size()), Shown(m_group.name),
                                 QString::number(m_group.headingCount)));
        return true;
    }
    if (m_group.group == Group::Other)
        return true;
    if (descriptor == "UNIT")
        checkUnits(line);
    else if (descriptor == "DATA")
        readData(line);
    return true;
}

void AgsReader::openGroup(qint64 line)
{
    m_group.open = true;
    m_group.haveHeading = false;
    m_group.skipped = false;
    if (m_fields.size() < 2 || isEmpty(m_fields[1])) {
        fileError(line, Readers::tr("the GROUP line names no group"));
        m_group.skipped = true;
        return;
    }
    const QString name = text(m_fields[1], line);
    const Group group = name == u"LOCA"   ? Group::Loca
                        : name == u"ISPT" ? Group::Ispt
                        : name == u"GEOL" ? Group::Geol
                        : name == u"PROJ" ? Group::Proj
                        : name == u"WSTG" ? Group::Wstg
                        : name == u"WSTD" ? Group::Wstd
                                          : Group::Other;
    m_group.name = name;
    m_group.group = group;
    m_seenLoca = m_seenLoca || group == Group::Loca;
    m_seenIspt = m_seenIspt || group == Group::Ispt;
    m_seenGeol = m_seenGeol || group == Group::Geol;
}

void AgsReader::readHeading(qint64 line)
{
    if (m_group.haveHeading) {
        fileError(line, Readers::tr("group %1 has a second HEADING line").arg(Shown(m_group.name)));
        m_group.skipped = true;
        return;
    }
    m_group.haveHeading = true;
    m_group.headingCount = qsizetype(m_fields.size());
    const bool twice = !placeHeadings(line);
    const QStringList missing = missingHeadings();
    if (!missing.isEmpty())
        fileError(line, Readers::tr("group %1 has no heading %2")
                            .arg(Shown(m_group.name), missing.join(QStringLiteral(", "))));
    // WSTG and WSTD without their headings give no water; nothing else.
    if ((m_group.group == Group::Wstg || m_group.group == Group::Wstd) &&
        m_group.columns.locaId < 0)
        m_group.group = Group::Other;
    if (!missing.isEmpty() || twice)
        m_group.skipped = true;
}

// The headings' texts, and the columns of those the reader uses; false when
// one of those is given twice.
bool AgsReader::placeHeadings(qint64 line)
{
    const Group group = m_group.group;
    m_group.headings.clear();
    m_group.columns = Columns{};
    bool once = true;
    for (int i = 0; i < int(m_fields.size()); ++i) {
        bool recoded = false;
        m_group.headings << decoded(unquoted(m_fields[std::size_t(i)]), &recoded);
        if (i == 0 || group == Group::Other)
            continue;
        const QString& heading = m_group.headings.back();
        int* slot = nullptr;
        if (heading == u"LOCA_ID" && group != Group::Proj)
            slot = &m_group.columns.locaId;
        for (const HeadingRow& row : kHeadings) {
            if (row.group == group && heading == QLatin1StringView(row.heading))
                slot = &(m_group.columns.*row.column);
        }
        if (!slot)
            continue;
        if (*slot >= 0) {
            fileError(line, Readers::tr("group %1 has the heading %2 twice")
                                .arg(Shown(m_group.name), Shown(heading)));
            once = false;
        }
        *slot = i;
    }
    return once;
}

// The headings the group needs and lacks.
QStringList AgsReader::missingHeadings() const
{
    const Group group = m_group.group;
    const Columns& columns = m_group.columns;
    QStringList missing;
    const bool needsId = group == Group::Loca || group == Group::Ispt || group == Group::Geol;
    if (needsId && columns.locaId < 0)
        missing << QStringLiteral("LOCA_ID");
    if (group == Group::Ispt) {
        if (columns.top < 0)
            missing << QStringLiteral("ISPT_TOP");
        if (columns.nval < 0 && columns.rep < 0 && (columns.main < 0 || columns.npen < 0))
            missing << Readers::tr("ISPT_NVAL (nor ISPT_REP, nor ISPT_MAIN with "
                                   "ISPT_NPEN)");
    }
    if (group == Group::Geol) {
        if (columns.top < 0)
            missing << QStringLiteral("GEOL_TOP");
        if (columns.base < 0)
            missing << QStringLiteral("GEOL_BASE");
        if (columns.desc < 0)
            missing << QStringLiteral("GEOL_DESC");
    }
    return missing;
}

// Depths in AGS4 are in metres and SPT penetrations in mm; refuse anything
// else rather than misread it.
void AgsReader::checkUnits(qint64 line)
{
    if (m_group.group != Group::Ispt && m_group.group != Group::Geol)
        return;
    const auto unit = [&](int column, QStringView expected) {
        const Field* field = filled(column);
        if (!field)
            return;
        const QString given = text(*field, line).trimmed();
        if (given != expected)
            fileError(line, Readers::tr("the unit of %1 is %2; it must be %3")
                                .arg(m_group.headings[column], Quoted(given), expected));
    };
    const Columns& columns = m_group.columns;
    unit(columns.top, u"m");
    unit(columns.base, u"m");
    unit(columns.npen, u"mm");
    unit(columns.pen1, u"mm");
    unit(columns.pen2, u"mm");
}

void AgsReader::readData(qint64 line)
{
    const Group group = m_group.group;
    if (group == Group::Proj) {
        readProject(line);
        return;
    }
    const Field& idField = m_fields[std::size_t(m_group.columns.locaId)];
    if (isEmpty(idField)) {
        if (group != Group::Wstg && group != Group::Wstd)
            fileError(line, Readers::tr("LOCA_ID is empty"));
        return;
    }
    Location& location = locationOf(idField, line);
    switch (group) {
    case Group::Loca:
        readSite(location, line);
        break;
    case Group::Wstg:
    case Group::Wstd:
        readWater(location, line);
        break;
    case Group::Ispt:
        readTest(location, line);
        break;
    case Group::Geol:
        readStratum(location, line);
        break;
    case Group::Proj:
    case Group::Other:
        break;
    }
}

// The project's name and client, from its first PROJ row.
void AgsReader::readProject(qint64 line)
{
    if (m_seenProj)
        return;
    m_seenProj = true;
    const Columns& columns = m_group.columns;
    if (columns.projName >= 0)
        m_result.project.name =
            WithoutControlCharacters(text(m_fields[std::size_t(columns.projName)], line).trimmed());
    if (columns.projClient >= 0)
        m_result.project.client = WithoutControlCharacters(
            text(m_fields[std::size_t(columns.projClient)], line).trimmed());
}

// A LOCA row: the location listed, and its site.
void AgsReader::readSite(Location& location, qint64 line)
{
    if (location.line != 0) {
        locationError(location, line,
                      Readers::tr("listed twice in LOCA (also on line %1)")
                          .arg(QString::number(location.line)));
        return;
    }
    const Columns& columns = m_group.columns;
    location.line = line;
    location.site.groundLevel = siteNumber(columns.groundLevel, line, QStringLiteral("LOCA_GL"));
    location.site.finalDepth = siteNumber(columns.finalDepth, line, QStringLiteral("LOCA_FDEP"));
    location.site.x = siteNumber(columns.easting, line, QStringLiteral("LOCA_NATE"));
    location.site.y = siteNumber(columns.northing, line, QStringLiteral("LOCA_NATN"));
}

// A WSTG or WSTD row: the shallowest water of each kept.
void AgsReader::readWater(Location& location, qint64 line)
{
    const bool strike = m_group.group == Group::Wstg;
    const std::optional<double> depth =
        siteNumber(strike ? m_group.columns.waterStrike : m_group.columns.waterAfter, line,
                   strike ? QStringLiteral("WSTG_DPTH") : QStringLiteral("WSTD_POST"));
    std::optional<double>& kept = strike ? location.strike : location.standing;
    if (depth && (!kept || *depth < *kept))
        kept = depth;
}

// An ISPT row: a test at its depth.
void AgsReader::readTest(Location& location, qint64 line)
{
    location.firstLine = location.firstLine ? location.firstLine : line;
    ++location.isptRows;
    const Field& topField = m_fields[std::size_t(m_group.columns.top)];
    const std::optional<double> top = numberOf(topField);
    if (!top) {
        locationError(
            location, line,
            Readers::tr("ISPT_TOP %1 is not a depth in m").arg(Quoted(text(topField, line))));
        return;
    }
    if (*top <= 0 || *top > kMaxLayers) {
        locationError(location, line,
                      Readers::tr("ISPT_TOP %1 m is outside 0 to %2 m (the first "
                                  "layer is 0 to 1 m, tested above 1 m)")
                          .arg(Shown(text(topField, line)), QString::number(kMaxLayers)));
        return;
    }
    const std::optional<detail::BlowCount> count = testBlows(location, line);
    if (!count)
        return;
    location.tests.push_back(
        detail::TestAt{int(std::ceil(*top)), *top, count->n, count->flags, line});
    if (!count->warning.isEmpty())
        m_result.warnings.push_back(
            ReadWarning{m_fileName, line,
                        Readers::tr("location %1: %2").arg(Quoted(location.name), count->warning)});
}

// The N: ISPT_NVAL; else the main test drive's blows over its penetration
// (ISPT_MAIN, ISPT_NPEN less the seating drive); else the reported result
// ISPT_REP. nullopt when none reads, with why in location.unread.
std::optional<detail::BlowCount> AgsReader::testBlows(Location& location, qint64 line)
{
    const Columns& columns = m_group.columns;
    if (const Field* nval = filled(columns.nval)) {
        const std::optional<double> n = numberOf(*nval);
        if (!n)
            return blowText(location, line, *nval, QStringLiteral("ISPT_NVAL"));
        if (*n < 0) {
            location.unread.emplace_back(
                line, Readers::tr("ISPT_NVAL %1 is negative").arg(Quoted(text(*nval, line))));
            return std::nullopt;
        }
        return detail::BlowCount{*n, 0, {}};
    }
    if (const Field* main = filled(columns.main); main && filled(columns.npen))
        return blowsOfDrive(location, line, *main);
    if (const Field* rep = filled(columns.rep))
        return blowText(location, line, *rep, QStringLiteral("ISPT_REP"));
    location.unread.emplace_back(line,
                                 Readers::tr("ISPT_NVAL is empty, and neither ISPT_MAIN with "
                                             "ISPT_NPEN nor ISPT_REP gives the test's result"));
    return std::nullopt;
}

// The main test drive's blows (ISPT_MAIN) over its penetration, N to 300 mm.
std::optional<detail::BlowCount> AgsReader::blowsOfDrive(Location& location, qint64 line,
                                                         const Field& main)
{
    const Columns& columns = m_group.columns;
    const std::optional<double> blows = numberOf(main);
    const std::optional<double> total = numberOf(m_fields[std::size_t(columns.npen)]);
    // The seating drive: its two increments when the row gives both, else
    // the standard 150 mm; -1 when they do not read.
    const Field* pen1 = filled(columns.pen1);
    const Field* pen2 = filled(columns.pen2);
    double seating = kSeatingDrive;
    if (pen1 && pen2) {
        const std::optional<double> seat1 = numberOf(*pen1);
        const std::optional<double> seat2 = numberOf(*pen2);
        seating = seat1 && seat2 && *seat1 >= 0 && *seat2 >= 0 ? *seat1 + *seat2 : -1;
    }
    if (!blows || *blows < 0 || std::floor(*blows) != *blows) {
        location.unread.emplace_back(line,
                                     Readers::tr("ISPT_NVAL is empty and ISPT_MAIN %1 is not a "
                                                 "number of blows")
                                         .arg(Quoted(text(main, line))));
        return std::nullopt;
    }
    if (!total || seating < 0) {
        location.unread.emplace_back(line, Readers::tr("ISPT_NVAL is empty and the penetrations "
                                                       "(ISPT_NPEN, ISPT_PEN1, ISPT_PEN2) are not "
                                                       "numbers in mm"));
        return std::nullopt;
    }
    const double drive = *total - seating;
    if (!(drive > 0) || drive > kTestDrive) {
        location.unread.emplace_back(
            line, Readers::tr("ISPT_NVAL is empty and ISPT_NPEN %1 mm less the seating "
                              "drive's %2 mm leaves %3 mm of test drive, not above 0 "
                              "and at most 300 mm")
                      .arg(metres(*total), metres(seating), metres(drive)));
        return std::nullopt;
    }
    if (*blows == 0)
        return detail::BlowCount{0, SamplerSank, {}};
    return detail::BlowCount{
        *blows * kTestDrive / drive, drive == kTestDrive ? 0u : unsigned(NExtrapolated), {}};
}

// Blows over penetration as text: penetrations are in mm in AGS4.
std::optional<detail::BlowCount> AgsReader::blowText(Location& location, qint64 line,
                                                     const Field& field, const QString& heading)
{
    bool recoded = false;
    QString t = text(field, line, &recoded).trimmed();
    QString why;
    QString withUnit = t;
    if (const qsizetype slash = t.indexOf(u'/');
        slash >= 0 && detail::ParseFileDecimal(QStringView(t).sliced(slash + 1), false))
        withUnit += QStringLiteral("mm");
    std::optional<detail::BlowCount> read = detail::ReadBlowCountText(withUnit, &why);
    why.replace(Quoted(withUnit), Quoted(t));
    if (!read) {
        const std::optional<double> plain = detail::ParseFileDecimal(t, false);
        if (!plain || *plain < 0) {
            location.unread.emplace_back(line, why.isEmpty() || (plain && *plain < 0)
                                                   ? Readers::tr("%1 %2 is neither an N nor "
                                                                 "blows/penetration (\"50/125mm\")")
                                                         .arg(heading, Quoted(t))
                                                   : QStringLiteral("%1: %2").arg(heading, why));
            return std::nullopt;
        }
        read = detail::BlowCount{*plain, 0, {}};
    }
    if (recoded)
        read->flags |= TextRecoded;
    return read;
}

// A GEOL row: a stratum and its description.
void AgsReader::readStratum(Location& location, qint64 line)
{
    const Columns& columns = m_group.columns;
    const Field& topField = m_fields[std::size_t(columns.top)];
    const Field& baseField = m_fields[std::size_t(columns.base)];
    const std::optional<double> top = numberOf(topField);
    const std::optional<double> base = numberOf(baseField);
    if (!top || !base) {
        locationError(location, line,
                      Readers::tr("GEOL_TOP %1 and GEOL_BASE %2 must be depths in m")
                          .arg(Quoted(text(topField, line)), Quoted(text(baseField, line))));
        return;
    }
    if (*top == *base) // a stratum of no thickness: nothing to read
        return;
    if (!(*top >= 0 && *base > *top)) {
        locationError(location, line,
                      Readers::tr("the stratum from %1 m to %2 m: the top must be at "
                                  "or below 0 m and above the base")
                          .arg(metres(*top), metres(*base)));
        return;
    }
    Stratum stratum{*top, *base, {}, {}, {}, line, false};
    stratum.description = sharedText(m_fields[std::size_t(columns.desc)], line, &stratum.recoded);
    if (columns.geolCode >= 0)
        stratum.geolCode = sharedText(m_fields[std::size_t(columns.geolCode)], line);
    if (columns.legendCode >= 0)
        stratum.legendCode = sharedText(m_fields[std::size_t(columns.legendCode)], line);
    location.strata.push_back(std::move(stratum));
}

void AgsReader::checkGroupsSeen()
{
    QStringList missing;
    if (!m_seenLoca)
        missing << QStringLiteral("LOCA");
    if (!m_seenIspt)
        missing << QStringLiteral("ISPT");
    if (!m_seenGeol)
        missing << QStringLiteral("GEOL");
    if (!missing.isEmpty())
        fileError(0, Readers::tr("the file has no group %1 (an AGS4 file with the groups "
                                 "LOCA, ISPT and GEOL is needed)")
                         .arg(missing.join(QStringLiteral(", "))));
}

// ---- The boreholes, location by location

// The errors of the rows of locations with tests; the locations that ISPT
// names but LOCA does not list.
void AgsReader::releaseLocationErrors()
{
    m_deferErrors = false;
    for (Location& location : m_locations) {
        if (location.isptRows == 0)
            continue;
        for (ReadError& error : location.pending)
            m_errors.add(std::move(error));
        m_errors.addUnkept(location.pendingDropped);
        location.pending = {};
        if (location.line == 0)
            locationError(location, location.firstLine,
                          Readers::tr("named in ISPT, but LOCA does not list it"));
    }
}

// The locations LOCA lists, in its order.
std::vector<Location*> AgsReader::listedLocations()
{
    std::vector<Location*> listed;
    for (Location& location : m_locations)
        if (location.line != 0)
            listed.push_back(&location);
    std::sort(listed.begin(), listed.end(),
              [](const Location* a, const Location* b) { return a->line < b->line; });
    return listed;
}

void AgsReader::readBorehole(Location& location)
{
    if (location.isptRows == 0) {
        m_result.warnings.push_back(
            ReadWarning{m_fileName, location.line,
                        Readers::tr("location %1 has no SPT test in ISPT (a trial pit or a cone "
                                    "test?); it is left out")
                            .arg(Quoted(location.name))});
        return;
    }
    sortStrata(location);
    if (!reportUnread(location))
        return;
    const int lastMetre = stopAtUnusableStratum(location);
    std::vector<detail::TestAt>& tests = location.tests;
    if (tests.empty()) {
        location.tests = {};
        location.strata = {};
        return;
    }
    // Where each test lies, by its line, for a metre's soil.
    DepthOfLine depthOfLine;
    depthOfLine.reserve(tests.size());
    for (const detail::TestAt& test : tests)
        depthOfLine.emplace_back(test.line, test.depth);
    std::sort(depthOfLine.begin(), depthOfLine.end());

    std::vector<Layer> layers = detail::LayersFromTests(std::move(tests));
    cutAtLastMetre(location, &layers, lastMetre);
    cutBelowStrata(location, &layers, depthOfLine);
    assignSoils(location, &layers, depthOfLine);
    addBorehole(location, std::move(layers));
}

// The tests whose result does not read: each a warning, its test left out
// (its metre as without one), when another test gives the location an N;
// else each an error, and the location is refused (false). A location whose
// every test met refusal in its seating drive is refused too.
bool AgsReader::reportUnread(Location& location)
{
    const bool someN = std::any_of(location.tests.begin(), location.tests.end(),
                                   [](const detail::TestAt& t) { return !(t.flags & NoTest); });
    for (const auto& [line, why] : location.unread) {
        if (!someN)
            locationError(location, line, why);
        else
            m_result.warnings.push_back(ReadWarning{
                m_fileName, line,
                Readers::tr("location %1: %2; the test is left out and its metre read as "
                            "without one")
                    .arg(Quoted(location.name), why)});
    }
    if (!someN && location.unread.empty() && !location.tests.empty())
        locationError(location, location.firstLine,
                      Readers::tr("no SPT test gives an N: every one met refusal in its "
                                  "seating drive"));
    location.unread = {};
    if (!someN) {
        location.tests = {};
        location.strata = {};
    }
    return someN;
}

// The strata by depth, each overlap an error.
void AgsReader::sortStrata(Location& location)
{
    std::vector<Stratum>& strata = location.strata;
    std::stable_sort(strata.begin(), strata.end(),
                     [](const Stratum& a, const Stratum& b) { return a.top < b.top; });
    for (std::size_t s = 1; s < strata.size(); ++s) {
        if (strata[s].top < strata[s - 1].base)
            locationError(location, strata[s].line,
                          Readers::tr("the stratum from %1 m overlaps the one on line %2")
                              .arg(metres(strata[s].top), QString::number(strata[s - 1].line)));
    }
}

// The log stops above the first stratum that these methods do not apply in
// (rock, chalk, boulders): its tests and everything below are left out.
// Returns the last metre of the log.
int AgsReader::stopAtUnusableStratum(Location& location)
{
    std::vector<detail::TestAt>& tests = location.tests;
    int lastMetre = kMaxLayers;
    double deepest = 0;
    for (const detail::TestAt& test : tests)
        deepest = std::max(deepest, test.depth);
    for (Stratum& s : location.strata) {
        if (s.top >= deepest)
            break;
        if (assignment(s).status != SoilAssignment::Status::Stop)
            continue;
        lastMetre = int(std::floor(s.top));
        std::erase_if(tests, [&s](const detail::TestAt& t) { return t.depth >= s.top; });
        if (lastMetre < 1 || tests.empty()) {
            locationError(location, s.line,
                          Readers::tr("the log stops at the stratum from %1 m (%2), "
                                      "which these methods do not apply in, and no SPT "
                                      "test lies in a whole metre above it")
                              .arg(metres(s.top), Quoted(s.description)));
        } else {
            m_result.warnings.push_back(ReadWarning{
                m_fileName, s.line,
                Readers::tr("location %1: the log stops at %2 m, above the stratum from "
                            "%3 m (%4), which these methods do not apply in")
                    .arg(Quoted(location.name), QString::number(lastMetre), metres(s.top),
                         Quoted(s.description))});
        }
        break;
    }
    return lastMetre;
}

void AgsReader::cutAtLastMetre(Location& location, std::vector<Layer>* layers, int lastMetre)
{
    if (int(layers->size()) <= lastMetre)
        return;
    layers->resize(std::size_t(lastMetre));
    if (std::all_of(layers->begin(), layers->end(),
                    [](const Layer& layer) { return (layer.flags & NoTest) != 0; }))
        locationError(location, location.line,
                      Readers::tr("the log stops at %1 m, and no SPT test lies in a "
                                  "whole metre above it")
                          .arg(QString::number(lastMetre)));
}

// The metres below the deepest stratum (a log whose strata stop above its
// last tests): the log stops at the last whole metre whose middle, or whose
// test, a stratum covers, with a warning. When that leaves no test,
// stratumOfLayer refuses the location instead.
void AgsReader::cutBelowStrata(Location& location, std::vector<Layer>* layers,
                               const DepthOfLine& depthOfLine)
{
    if (location.strata.empty())
        return;
    double deepest = 0;
    for (const Stratum& s : location.strata)
        deepest = std::max(deepest, s.base);
    const auto coveredTest = [&](const Layer& layer) {
        const double depth = TestDepthOf(layer, depthOfLine);
        return depth >= 0 && depth <= deepest;
    };
    std::size_t keep = 0;
    while (keep < layers->size() && (double(keep) + 0.5 <= deepest || coveredTest((*layers)[keep])))
        ++keep;
    if (keep == layers->size() ||
        std::all_of(layers->begin(), layers->begin() + qsizetype(keep),
                    [](const Layer& layer) { return (layer.flags & NoTest) != 0; }))
        return;
    layers->resize(keep);
    m_result.warnings.push_back(ReadWarning{
        m_fileName, location.line,
        Readers::tr("location %1: no GEOL stratum below %2 m; the log stops at %3 m, above "
                    "the tests below it")
            .arg(Quoted(location.name), metres(deepest), QString::number(keep))});
}

// Each layer the soil of its stratum.
void AgsReader::assignSoils(Location& location, std::vector<Layer>* layers,
                            const DepthOfLine& depthOfLine)
{
    std::vector<int> unmappedReported; // strata of the location already reported
    for (std::size_t i = 0; i < layers->size(); ++i) {
        Layer& layer = (*layers)[i];
        if (Stratum* stratum = stratumOfLayer(location, layer, i, depthOfLine))
            applySoil(location, &layer, *stratum, &unmappedReported);
    }
}

// The stratum at the middle of the layer, else at its test's depth; nullptr
// (an error when the layer has a test) when there is none.
Stratum* AgsReader::stratumOfLayer(Location& location, const Layer& layer, std::size_t index,
                                   const DepthOfLine& depthOfLine)
{
    const double middle = double(index) + 0.5;
    Stratum* stratum = coveringStratum(location.strata, middle);
    double testDepth = -1;
    if (!stratum) {
        testDepth = TestDepthOf(layer, depthOfLine);
        if (testDepth >= 0)
            stratum = coveringStratum(location.strata, testDepth);
    }
    if (stratum || (layer.flags & NoTest))
        return stratum; // no test, no soil: an inert layer either way
    locationError(location, layer.line ? layer.line : location.line,
                  testDepth >= 0
                      ? Readers::tr("no GEOL stratum at %1 m nor at the test's "
                                    "depth, %2 m (layer %3)")
                            .arg(metres(middle), metres(testDepth), QString::number(index + 1))
                      : Readers::tr("no GEOL stratum at %1 m (layer %2)")
                            .arg(metres(middle), QString::number(index + 1)));
    return nullptr;
}

void AgsReader::applySoil(Location& location, Layer* layer, Stratum& stratum,
                          std::vector<int>* unmappedReported)
{
    layer->soilText = stratum.description;
    if (stratum.recoded)
        layer->flags |= TextRecoded;
    const SoilAssignment& soil = assignment(stratum);
    switch (soil.status) {
    case SoilAssignment::Status::Soil:
        layer->soilCode = soil.soilCode;
        layer->flags |= soil.flags;
        break;
    case SoilAssignment::Status::Inert:
        layer->soilCode = 0;
        layer->flags |= soil.flags | NoResistance;
        break;
    case SoilAssignment::Status::Stop: // not above the log's end
    case SoilAssignment::Status::Unmapped: {
        if (layer->flags & NoTest)
            break; // an inert layer: its soil is not used
        const int index = int(&stratum - location.strata.data());
        if (std::find(unmappedReported->begin(), unmappedReported->end(), index) !=
            unmappedReported->end())
            break;
        unmappedReported->push_back(index);
        m_unmapped.emplace_back(stratum.line, stratum.description);
        locationError(location, stratum.line,
                      Readers::tr("GEOL_DESC: %1")
                          .arg(SoilReadingText(soil.reading, Quoted(stratum.description))));
        break;
    }
    }
}

const SoilAssignment& AgsReader::assignment(Stratum& stratum)
{
    if (stratum.soil < 0) {
        QString key = stratum.description;
        key += QChar(0x1F) + stratum.geolCode + QChar(0x1F) + stratum.legendCode;
        auto found = m_assignmentOf.constFind(key);
        if (found == m_assignmentOf.cend()) {
            found = m_assignmentOf.insert(key, int(m_assignments.size()));
            m_assignments.push_back(
                AssignSoil(stratum.description, m_map,
                           {QStringView(stratum.geolCode), QStringView(stratum.legendCode)}));
        }
        stratum.soil = found.value();
    }
    return m_assignments[std::size_t(stratum.soil)];
}

// The location's borehole, kept when none of its rows has an error.
void AgsReader::addBorehole(Location& location, std::vector<Layer> layers)
{
    Borehole borehole;
    borehole.name = detail::CleanName(location.rawName, Readers::tr("location %1"), m_fileName,
                                      location.line, &m_result.warnings);
    const auto same = m_firstLineOf.constFind(borehole.name);
    if (same != m_firstLineOf.cend())
        locationError(location, location.line,
                      Readers::tr("its LOCA_ID and that of line %1 differ only in control "
                                  "characters or encoding, so both read %2")
                          .arg(QString::number(same.value()), Quoted(borehole.name)));
    else
        m_firstLineOf.insert(borehole.name, location.line);
    location.tests = {};
    location.strata = {};
    if (location.errors > 0)
        return;
    borehole.layers = std::move(layers);
    borehole.site = location.site;
    borehole.site.waterDepth = location.standing ? location.standing : location.strike;
    m_result.boreholes.push_back(std::move(borehole));
}

ReadResult AgsReader::finish(bool noneListed)
{
    if (m_recodedFields > 0)
        m_result.warnings.push_back(ReadWarning{
            m_fileName, m_firstRecodedLine,
            Readers::tr("text that is not UTF-8 was read as Windows-1252 (fields read: %1, "
                        "the first on this line); check its accented letters")
                .arg(QString::number(m_recodedFields))});
    if (m_result.boreholes.empty() && m_errors.empty())
        fileError(0, noneListed ? Readers::tr("LOCA lists no location")
                                : Readers::tr("no location in LOCA has an SPT test in "
                                              "ISPT"));
    m_errors.moveInto(&m_result);
    // The descriptions to map, each once (as the mapping matches them), in
    // line order.
    std::stable_sort(m_unmapped.begin(), m_unmapped.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QSet<QString> listedTexts;
    for (auto& [line, description] : m_unmapped) {
        const QString key = SoilMap::matchKey(description);
        if (!listedTexts.contains(key)) {
            listedTexts.insert(key);
            m_result.unmappedSoils.push_back(std::move(description));
        }
    }
    if (m_result.boreholes.empty()) {
        m_result.error = m_result.errors.front();
        m_result.warnings.clear();
    }
    return std::move(m_result);
}

} // namespace

ReadResult ReadAgs(QByteArrayView data, const QString& fileName, const SoilMap& map)
{
    return AgsReader(fileName, map).read(data);
}

} // namespace tarvik::depth
