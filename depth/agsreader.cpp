// SPDX-License-Identifier: GPL-3.0-or-later
#include "depth/readers.h"

#include "depth/soildescription.h"
#include "depth/soilmapping.h"
#include "depth/soils.h"
#include "depth/textinput.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>

// An AGS4 file is a sequence of groups. Each group opens with a "GROUP" line,
// then a "HEADING" line naming the columns, "UNIT" and "TYPE" lines, and a
// "DATA" line per record; a blank line may separate groups. Every field is
// enclosed in double quotes and fields are separated by commas; a quote inside
// a field is written twice. Only the groups LOCA, ISPT and GEOL are read; the
// others are checked for their shape and skipped.

namespace tarvik::depth {
namespace {

using detail::Quoted;
using detail::Shown;

// Splits one AGS line into its fields. Quoted fields may hold commas; an
// unquoted field runs to the next comma. At most kMaxFields of them.
bool splitFields(QStringView line, QStringList* fields, QString* problem)
{
    fields->clear();
    qsizetype pos = 0;
    const qsizetype size = line.size();
    while (true) {
        while (pos < size && (line[pos] == u' ' || line[pos] == u'\t'))
            ++pos;
        if (pos < size && line[pos] == u'"') {
            ++pos;
            QString field;
            bool closed = false;
            while (pos < size) {
                const qsizetype quote = line.indexOf(u'"', pos);
                if (quote < 0) {
                    pos = size;
                    break;
                }
                field += line.sliced(pos, quote - pos);
                pos = quote + 1;
                if (pos < size && line[pos] == u'"') {
                    field += u'"';
                    ++pos;
                    continue;
                }
                closed = true;
                break;
            }
            if (!closed) {
                *problem = QStringLiteral("a quoted field is not closed on its line");
                return false;
            }
            while (pos < size && (line[pos] == u' ' || line[pos] == u'\t'))
                ++pos;
            if (pos < size && line[pos] != u',') {
                *problem = QStringLiteral("text follows a closing quote");
                return false;
            }
            fields->append(field);
        } else {
            const qsizetype end = line.indexOf(u',', pos);
            const qsizetype stop = end < 0 ? size : end;
            fields->append(line.sliced(pos, stop - pos).trimmed().toString());
            pos = stop;
        }
        if (pos >= size)
            return true;
        if (fields->size() == kMaxFields) {
            *problem = detail::TooManyFields();
            return false;
        }
        ++pos; // the comma
    }
}

enum class Group { Other, Loca, Ispt, Geol };

struct Location {
    QString id; // as the file writes it
    qint64 line;
};

struct Test {
    int location; // index into the locations
    double top;   // m
    double n;
    qint64 line;
};

struct Stratum {
    int location;
    double top, base; // m
    QString description;
    qint64 line;
};

// The headings a group must have, looked up in its HEADING line.
struct Columns {
    int locaId = -1, top = -1, nval = -1, base = -1, desc = -1;
};

} // namespace

ReadResult ReadAgs(QByteArrayView data, const QString& fileName, const SoilMap& /*map*/)
{
    const auto refuse = [&fileName](qint64 line, const QString& message) {
        return detail::Refuse(fileName, line, message);
    };
    using Next = detail::LineReader::Next;

    detail::LineReader reader(data);
    QString text;
    QStringList fields;
    QString problem;

    std::vector<Location> locations;
    QHash<QString, int> locationIndex;
    // Tests and strata name their location by id; LOCA may come after them.
    struct PendingTest {
        QString id;
        Test test;
    };
    struct PendingStratum {
        QString id;
        Stratum stratum;
    };
    std::vector<PendingTest> pendingTests;
    std::vector<PendingStratum> pendingStrata;
    // Every LOCA_ID the file names, once: the rows that name one share its
    // text rather than each holding a copy.
    QSet<QString> ids;
    const auto shared = [&ids](const QString& id) { return *ids.insert(id); };

    bool seenLoca = false, seenIspt = false, seenGeol = false;
    bool inGroup = false;
    bool haveHeading = false;
    Group group = Group::Other;
    QString groupName;
    qsizetype headingCount = 0;
    QStringList headings;
    Columns columns;

    const auto numberAt = [&fields](int column) {
        return detail::ParseDecimal(fields[column], false);
    };

    for (;;) {
        const Next next = reader.next(&text, &problem);
        if (next == Next::End)
            break;
        const qint64 line = reader.lineNumber();
        if (next == Next::Refused)
            return refuse(line, problem);
        if (text.trimmed().isEmpty()) {
            inGroup = false;
            continue;
        }
        if (!splitFields(text, &fields, &problem))
            return refuse(line, problem);
        const QString& descriptor = fields[0];

        if (descriptor == u"GROUP") {
            if (fields.size() < 2 || fields[1].isEmpty())
                return refuse(line, QStringLiteral("the GROUP line names no group"));
            groupName = fields[1];
            group = groupName == u"LOCA"   ? Group::Loca
                    : groupName == u"ISPT" ? Group::Ispt
                    : groupName == u"GEOL" ? Group::Geol
                                           : Group::Other;
            seenLoca = seenLoca || group == Group::Loca;
            seenIspt = seenIspt || group == Group::Ispt;
            seenGeol = seenGeol || group == Group::Geol;
            inGroup = true;
            haveHeading = false;
            continue;
        }
        if (descriptor != u"HEADING" && descriptor != u"UNIT" && descriptor != u"TYPE" &&
            descriptor != u"DATA")
            return refuse(line, QStringLiteral("the line starts with %1, not with GROUP, "
                                               "HEADING, UNIT, TYPE or DATA (is this an AGS4 "
                                               "file?)")
                                    .arg(Quoted(descriptor)));
        if (!inGroup)
            return refuse(line,
                          QStringLiteral("a %1 line outside a group (no GROUP line before it)")
                              .arg(descriptor));

        if (descriptor == u"HEADING") {
            if (haveHeading)
                return refuse(
                    line,
                    QStringLiteral("group %1 has a second HEADING line").arg(Shown(groupName)));
            haveHeading = true;
            headingCount = fields.size();
            headings = fields;
            columns = Columns{};
            for (int i = 1; i < fields.size(); ++i) {
                const QString& heading = fields[i];
                int* slot = nullptr;
                if (heading == u"LOCA_ID")
                    slot = &columns.locaId;
                else if (group == Group::Ispt && heading == u"ISPT_TOP")
                    slot = &columns.top;
                else if (group == Group::Ispt && heading == u"ISPT_NVAL")
                    slot = &columns.nval;
                else if (group == Group::Geol && heading == u"GEOL_TOP")
                    slot = &columns.top;
                else if (group == Group::Geol && heading == u"GEOL_BASE")
                    slot = &columns.base;
                else if (group == Group::Geol && heading == u"GEOL_DESC")
                    slot = &columns.desc;
                if (!slot)
                    continue;
                if (*slot >= 0 && group != Group::Other)
                    return refuse(line, QStringLiteral("group %1 has the heading %2 twice")
                                            .arg(Shown(groupName), Shown(heading)));
                *slot = i;
            }
            QStringList missing;
            if (group != Group::Other && columns.locaId < 0)
                missing << QStringLiteral("LOCA_ID");
            if (group == Group::Ispt) {
                if (columns.top < 0)
                    missing << QStringLiteral("ISPT_TOP");
                if (columns.nval < 0)
                    missing << QStringLiteral("ISPT_NVAL");
            }
            if (group == Group::Geol) {
                if (columns.top < 0)
                    missing << QStringLiteral("GEOL_TOP");
                if (columns.base < 0)
                    missing << QStringLiteral("GEOL_BASE");
                if (columns.desc < 0)
                    missing << QStringLiteral("GEOL_DESC");
            }
            if (!missing.isEmpty())
                return refuse(line, QStringLiteral("group %1 has no heading %2")
                                        .arg(Shown(groupName), missing.join(QStringLiteral(", "))));
            continue;
        }

        if (!haveHeading)
            return refuse(line, QStringLiteral("a %1 line in group %2 before its HEADING line")
                                    .arg(descriptor, Shown(groupName)));
        if (fields.size() != headingCount)
            return refuse(line, QStringLiteral("%1 fields where the HEADING line of group %2 "
                                               "has %3")
                                    .arg(QString::number(fields.size()), Shown(groupName),
                                         QString::number(headingCount)));
        if (group == Group::Other)
            continue;

        if (descriptor == u"UNIT") {
            // Depths in AGS4 are in metres; refuse anything else rather than
            // misread it.
            for (const int column : {columns.top, columns.base}) {
                if (column >= 0 && !fields[column].isEmpty() && fields[column] != u"m")
                    return refuse(line, QStringLiteral("the unit of %1 is %2; depths must be "
                                                       "in m")
                                            .arg(headings[column], Quoted(fields[column])));
            }
            continue;
        }
        if (descriptor == u"TYPE")
            continue;

        // DATA
        const QString& id = fields[columns.locaId];
        if (id.trimmed().isEmpty())
            return refuse(line, QStringLiteral("LOCA_ID is empty"));
        if (group == Group::Loca) {
            const auto found = locationIndex.constFind(id);
            if (found != locationIndex.cend())
                return refuse(
                    line, QStringLiteral("location %1 is listed twice in LOCA (also "
                                         "on line %2)")
                              .arg(Quoted(id),
                                   QString::number(locations[std::size_t(found.value())].line)));
            locationIndex.insert(id, int(locations.size()));
            locations.push_back(Location{id, line});
        } else if (group == Group::Ispt) {
            const QString& nText = fields[columns.nval];
            const auto top = numberAt(columns.top);
            if (!top)
                return refuse(line, QStringLiteral("ISPT_TOP %1 is not a depth in m")
                                        .arg(Quoted(fields[columns.top])));
            if (*top <= 0 || *top > kMaxLayers)
                return refuse(line,
                              QStringLiteral("ISPT_TOP %1 m is outside 0 to %2 m (the "
                                             "first layer is 0 to 1 m, tested above 1 m)")
                                  .arg(Shown(fields[columns.top]), QString::number(kMaxLayers)));
            if (nText.contains(u'/'))
                return refuse(line, QStringLiteral("ISPT_NVAL %1 is a refusal "
                                                   "(blows/penetration); write the N to use as "
                                                   "a number")
                                        .arg(Quoted(nText)));
            const auto n = numberAt(columns.nval);
            if (!n)
                return refuse(
                    line, nText.isEmpty()
                              ? QStringLiteral("ISPT_NVAL is empty (a refusal?); "
                                               "write the N to use as a number")
                              : QStringLiteral("ISPT_NVAL %1 is not a number").arg(Quoted(nText)));
            if (*n < 0)
                return refuse(line, QStringLiteral("ISPT_NVAL %1 is negative").arg(Quoted(nText)));
            pendingTests.push_back(PendingTest{shared(id), Test{-1, *top, *n, line}});
        } else {
            const auto top = numberAt(columns.top);
            const auto base = numberAt(columns.base);
            if (!top || !base)
                return refuse(line,
                              QStringLiteral("GEOL_TOP %1 and GEOL_BASE %2 must be "
                                             "depths in m")
                                  .arg(Quoted(fields[columns.top]), Quoted(fields[columns.base])));
            if (!(*top >= 0 && *base > *top))
                return refuse(line,
                              QStringLiteral("the stratum from %1 m to %2 m: the top "
                                             "must be at or below 0 m and above the base")
                                  .arg(Shown(fields[columns.top]), Shown(fields[columns.base])));
            pendingStrata.push_back(
                PendingStratum{shared(id), Stratum{-1, *top, *base, fields[columns.desc], line}});
        }
    }

    if (!seenLoca || !seenIspt || !seenGeol) {
        QStringList missing;
        if (!seenLoca)
            missing << QStringLiteral("LOCA");
        if (!seenIspt)
            missing << QStringLiteral("ISPT");
        if (!seenGeol)
            missing << QStringLiteral("GEOL");
        return refuse(0, QStringLiteral("the file has no group %1 (an AGS4 file with the "
                                        "groups LOCA, ISPT and GEOL is needed)")
                             .arg(missing.join(QStringLiteral(", "))));
    }

    // Each location's tests and strata, in file order.
    std::vector<std::vector<Test>> tests(locations.size());
    std::vector<std::vector<Stratum>> strata(locations.size());
    for (PendingTest& pending : pendingTests) {
        const auto found = locationIndex.constFind(pending.id);
        if (found == locationIndex.cend())
            return refuse(pending.test.line, QStringLiteral("ISPT names the location %1, which "
                                                            "LOCA does not list")
                                                 .arg(Quoted(pending.id)));
        pending.test.location = found.value();
        tests[std::size_t(found.value())].push_back(pending.test);
    }
    for (PendingStratum& pending : pendingStrata) {
        const auto found = locationIndex.constFind(pending.id);
        if (found == locationIndex.cend())
            return refuse(pending.stratum.line, QStringLiteral("GEOL names the location %1, "
                                                               "which LOCA does not list")
                                                    .arg(Quoted(pending.id)));
        pending.stratum.location = found.value();
        strata[std::size_t(found.value())].push_back(std::move(pending.stratum));
    }
    pendingTests = {};
    pendingStrata = {};
    ids = {};

    ReadResult result;
    result.boreholes.reserve(locations.size());
    std::vector<int> classified; // per stratum of one location: code, 0 not yet
    // Ids that differ only in their control characters would read alike.
    QHash<QString, qint64> firstLineOf;
    for (std::size_t l = 0; l < locations.size(); ++l) {
        const Location& location = locations[l];
        std::vector<Test>& locTests = tests[l];
        std::vector<Stratum>& locStrata = strata[l];
        if (locTests.empty())
            return refuse(
                location.line,
                QStringLiteral("location %1 has no SPT test in ISPT").arg(Quoted(location.id)));

        std::stable_sort(locStrata.begin(), locStrata.end(),
                         [](const Stratum& a, const Stratum& b) { return a.top < b.top; });
        for (std::size_t s = 1; s < locStrata.size(); ++s) {
            if (locStrata[s].top < locStrata[s - 1].base)
                return refuse(locStrata[s].line,
                              QStringLiteral("the stratum from %1 m overlaps the one on line %2")
                                  .arg(QString::number(locStrata[s].top),
                                       QString::number(locStrata[s - 1].line)));
        }
        classified.assign(locStrata.size(), 0);

        std::stable_sort(locTests.begin(), locTests.end(),
                         [](const Test& a, const Test& b) { return a.top < b.top; });
        Borehole borehole;
        borehole.name = detail::CleanName(location.id, QStringLiteral("location"), fileName,
                                          location.line, &result.warnings);
        const auto same = firstLineOf.constFind(borehole.name);
        if (same != firstLineOf.cend())
            return refuse(location.line,
                          QStringLiteral("the LOCA_ID of this line and of line %1 differ only in "
                                         "control characters, so both read %2")
                              .arg(QString::number(same.value()), Quoted(borehole.name)));
        firstLineOf.insert(borehole.name, location.line);
        borehole.layers.reserve(locTests.size());
        const Test* previous = nullptr;
        for (const Test& test : locTests) {
            const int layer = int(std::ceil(test.top)); // top in (layer - 1, layer]
            const int expected = int(borehole.layers.size()) + 1;
            if (previous && layer == expected - 1)
                return refuse(test.line,
                              QStringLiteral("location %1 has two SPT tests between %2 and %3 "
                                             "m (the other on line %4)")
                                  .arg(Quoted(location.id), QString::number(layer - 1),
                                       QString::number(layer), QString::number(previous->line)));
            if (layer != expected)
                return refuse(test.line,
                              QStringLiteral("location %1 has no SPT test between %2 and %3 m; "
                                             "every metre from the surface down to the deepest "
                                             "test needs one")
                                  .arg(Quoted(location.id), QString::number(expected - 1),
                                       QString::number(expected)));

            // The stratum with top <= t < base; the deepest also takes t = base.
            const auto after =
                std::upper_bound(locStrata.begin(), locStrata.end(), test.top,
                                 [](double t, const Stratum& s) { return t < s.top; });
            std::size_t index = locStrata.size();
            if (after != locStrata.begin()) {
                const std::size_t candidate = std::size_t(after - locStrata.begin()) - 1;
                const Stratum& s = locStrata[candidate];
                if (test.top < s.base || (candidate + 1 == locStrata.size() && test.top == s.base))
                    index = candidate;
            }
            if (index == locStrata.size())
                return refuse(test.line,
                              QStringLiteral("location %1 has no GEOL stratum at the test's "
                                             "depth, %2 m")
                                  .arg(Quoted(location.id), QString::number(test.top)));
            if (classified[index] == 0) {
                // The soil by the rule of soildescription.h; a description
                // that names no one soil is refused, never guessed.
                const QString& description = locStrata[index].description;
                const SoilReading soil = ReadSoilDescription(description);
                if (!soil.isSoil())
                    return refuse(locStrata[index].line,
                                  QStringLiteral("GEOL_DESC: %1")
                                      .arg(SoilReadingText(soil, Quoted(description))));
                classified[index] = soil.code;
            }
            borehole.layers.push_back(Layer{classified[index], test.n});
            previous = &test;
        }
        result.boreholes.push_back(std::move(borehole));
        locTests = {}; // what is read gives way to what is kept
        locStrata = {};
    }
    if (result.boreholes.empty())
        return refuse(0, QStringLiteral("LOCA lists no location"));
    return result;
}

} // namespace tarvik::depth
