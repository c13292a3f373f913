// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/files/projectfile.h"

#include "engine/files/textinput.h"
#include "engine/layerflags.h"
#include "engine/plan.h"
#include "engine/soils.h"
#include "platform/wholefile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

// A project file is JSON:
//
//   { "format": "tarvik-project", "version": 2,
//     "pile": { "type": "precast", "shape": "circle", "size": 0.4 },
//     "settings": { "point_n": "tip", "factors": "current", "n_cap": 50,
//                   "fs": 2, "methods": ["av", "dq"] },
//     "target_load": 600,
//     "boreholes": [ { "name": "SP-01",
//                      "layers": [ { "soil": 310, "n": 7 },
//                                  { "soil_text": "peat", "n_text": "refusal" } ] } ] }
//
// "shape" is "circle" (size: diameter, m), "square" (size: side, m) or
// "direct" ("perimeter" m and "area" m², and "size" when a diameter or side is
// known). "n_cap" is null for no cap. Every settings key may be left out for
// its default.
//
// Version 1: format, version, pile, settings, boreholes; each borehole 1 to
// 100 layers of "soil" and "n".
// Version 2 adds work in progress and the target load: "soil_text" in place
// of "soil" and "n_text" in place of "n" (a cell as typed that does not read),
// a borehole of no layers, and "target_load" (kN, above 0; left out: none).
// An "n_text" that is a blow count ("3/30", "30/15", "P") is read as that N
// with its flags (SetNFromBlowCount), as the window reads it when typed.
// Version 3 adds how the layers were read and where the boreholes are:
//  - a layer's "flags", the keys of its flags joined by commas
//    ("interpolated,soil_mapped", layerflags.h); an unknown key is refused;
//  - "soil_text" beside "soil": the description the soil was read from;
//  - an inert layer (flag no_test or no_resistance) needs no value: a metre
//    without a test is written with "n_text": "", a stratum that bears
//    nothing with its description as "soil_text";
//  - a borehole's "site": "ground_level", "x", "y" (m, any finite number),
//    "final_depth" and "water_depth" (m, 0 or more), each left out when not
//    known;
//  - the project's "soil_map": a list of { "text": "LONDON CLAY",
//    "as": "310" }, "as" a soil code, "no_resistance" or "stop"
//    (soilmapping.h).
//  - the project's "project": { "name": ..., "client": ... } (an AGS4 PROJ).
// Version 4 adds the criteria of the governing allowable load (governing.h):
//  - the pile's "structural_load", its structural working load in kN (above
//    0; left out: not known, not checked);
//  - the setting "base_cleaning": true when the base cleaning of a bored pile
//    is specified and checked (the 1.25 Rl limit then does not apply; left
//    out: false);
//  - "hold_depth", the whole metres below the recommended tip down to which
//    the target load must hold (0 or more; left out: 2);
//  - "site_boreholes", the names of the boreholes that form the site (left
//    out: every borehole); a name that is no borehole of the file is left out
//    with a warning.
//  - the report's title block in "project": "job_number", "site_address",
//    "engineer", "checker", "revision" and "date" (text as it is to be
//    printed), each left out when empty.
// Version 5 adds the layer flag "soil_from_above" (a metre without a sample
// that takes the soil of the metre above); a file of an earlier version that
// holds it is refused, as that version's reader refuses it.
// Version 6 adds to the title block in "project" the engineer's
// "crea_registration" and the design's "art_number" (text as it is to be
// printed), each left out when empty; an earlier version's file that holds
// them is read without them, as that version's reader reads it.
// Version 7 adds the layer flag "seating_refusal" (a test that met refusal in
// its seating drive, read as no test); a file of an earlier version that
// holds it is refused, as that version's reader refuses it.
// Version 8 adds the foundation plan (engine/planinputs.h), "plan", written
// only when the project holds one (ProjectPlan::isEmpty):
//   "plan": { "columns": [ { "name": "P1", "x": 10, "y": 4.5, "N": 900,
//                            "Mx": 0, "My": 35, "Hx": 0, "Hy": 0 } ],
//             "candidates": [ { "pile": "precast", "shape": "circle",
//                               "size": 0.3, "structural_load": 700,
//                               "price_per_m": 85.5 } ],
//             "settings": { "cutoff": 1, "cap_height": 0.8,
//                           "edge_distance": 0.3, "cap_weight": true,
//                           "cap_price": 500, "pile_cost": 30,
//                           "basis": "site", "hold_depth": 2,
//                           "efficiency": 1,
//                           "spacing_factors": { "cfa": 3.5 } } }
// Each of "columns", "candidates" and "settings" may be left out (none, the
// defaults).
//  - a column: its "name" (not blank, each once, as written: case counts),
//    "x" and "y" (m), "N" (kN, compression positive), "Mx" and "My" (kN m),
//    "Hx" and "Hy" (kN), any finite numbers; the moments and horizontal
//    loads may be left out for 0;
//  - a candidate: "pile" (a pile type's key), "shape" ("circle" or
//    "square"), "size" (m) and "structural_load" (kN), both above 0,
//    "price_per_m" (0 or more; left out: not priced); each pile, shape and
//    size once;
//  - the settings, each left out for its default: "cutoff" (m, 0 or more;
//    0), "cap_height" and "edge_distance" (m, 0 or more; 0: not given yet,
//    the default), "cap_weight" (true, the default, or false), "cap_price"
//    (per m³) and "pile_cost" (per pile), 0 or more, left out for none;
//    "basis" ("site", the default, or "nearest"), "hold_depth" (whole metres
//    from 0 to 100; 2), "efficiency" (above 0, at most 1; 1), and
//    "spacing_factors", by pile type's key, the factors the engineer raised
//    above the type's minimum (SpacingFactorMinimum; a type left out has its
//    minimum, which is never written). The ranges are the plan's
//    (PlanSettingOutOfRange). A file of an earlier version is read without
//    its "plan", as that version's reader reads it.
// The line a layer was imported from is not kept.
//
// Every addition raises the version. A file of a later version is refused,
// never half read; the writer writes the lowest version that holds the
// project, so that older builds open whatever they can read whole.

namespace tarvik::depth {
namespace {

constexpr int kProjectVersion = kProjectFileVersion;
const QString kFormatName = QStringLiteral("tarvik-project");

// The version that added a layer flag: 3, where flags began, but for these.
struct FlagVersion {
    LayerFlag flag;
    int version;
};
constexpr FlagVersion kLaterFlags[] = {{SoilFromAbove, 5}, {SeatingRefusal, 7}};

// The version a layer's flags need (1 for none).
int FlagsVersion(unsigned flags)
{
    int version = flags != 0 ? 3 : 1;
    for (const FlagVersion& later : kLaterFlags)
        if (flags & later.flag)
            version = std::max(version, later.version);
    return version;
}

// The context of this file's messages in the catalogue.
struct ProjectText {
    Q_DECLARE_TR_FUNCTIONS(tarvik::depth::Project)
};

// Refusal while reading: where in the file (a JSON path) and what was wrong.
struct Refusal {
    QString message;
};

using detail::Quoted;
using detail::Shown;

} // namespace

QString FreeBoreholeName(const QString& wanted, const QSet<QString>& taken)
{
    const QString name = wanted.trimmed();
    if (!name.isEmpty() && !taken.contains(name))
        return name;
    // "BHn" (or none): the next free BHn; anything else: "name (2)", "name (3)"...
    static const QRegularExpression numbered(QStringLiteral("^BH(\\d{1,9})$"));
    const QRegularExpressionMatch match = numbered.match(name);
    if (name.isEmpty() || match.hasMatch()) {
        for (qsizetype n = match.hasMatch() ? match.captured(1).toLongLong() + 1 : 1;; ++n) {
            const QString next = QStringLiteral("BH") + QString::number(n);
            if (!taken.contains(next))
                return next;
        }
    }
    for (qsizetype n = 2;; ++n) {
        const QString next = QStringLiteral("%1 (%2)").arg(name, QString::number(n));
        if (!taken.contains(next))
            return next;
    }
}

bool SetNFromBlowCount(LayerCell& cell, QStringView text, QString* why)
{
    QString reason;
    const std::optional<detail::BlowCount> count = detail::ReadBlowCountText(text, &reason);
    if (why)
        *why = reason;
    if (!count)
        return false;
    // A test that met refusal in its seating drive has no N: no test.
    cell.n = (count->flags & NoTest) ? std::nullopt : std::optional<double>(count->n);
    cell.nText.clear();
    cell.flags = (cell.flags & ~kNFlags) | count->flags;
    return true;
}

BoreholeRows RowsOfBorehole(const Borehole& borehole)
{
    BoreholeRows rows;
    rows.name = borehole.name;
    rows.site = borehole.site;
    rows.rows.reserve(borehole.layers.size());
    for (const Layer& layer : borehole.layers) {
        LayerCell cell;
        // An inert layer's soil is not used and may be none of the soils
        // (made ground); its N is not used either when there was no test.
        if (!layer.isInert() || IsSoilCode(layer.soilCode))
            cell.soil = layer.soilCode;
        if (!(layer.flags & NoTest))
            cell.n = layer.n;
        cell.soilText = layer.soilText;
        cell.flags = layer.flags;
        cell.line = layer.line;
        rows.rows.push_back(std::move(cell));
    }
    return rows;
}

std::optional<Borehole> ComputableBorehole(const BoreholeRows& rows, QString* why)
{
    const auto fail = [&](const QString& reason) -> std::optional<Borehole> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    if (rows.rows.empty())
        return fail(ProjectText::tr("the borehole has no layers"));
    Borehole borehole;
    borehole.name = rows.name;
    borehole.site = rows.site;
    borehole.layers.reserve(rows.rows.size());
    for (size_t i = 0; i < rows.rows.size(); ++i) {
        const LayerCell& cell = rows.rows[i];
        if (!cell.soilReads())
            return fail(ProjectText::tr("layer %1: soil %2 is none of the %3 soils")
                            .arg(QString::number(i + 1), Quoted(cell.soilText), SoilCountText()));
        if (!cell.nReads())
            return fail(ProjectText::tr("layer %1: N %2 is not a number of 0 or more")
                            .arg(QString::number(i + 1), Quoted(cell.nText)));
        Layer layer{cell.soil.value_or(0), cell.n.value_or(0), cell.flags, cell.line};
        layer.soilText = cell.soilText;
        borehole.layers.push_back(std::move(layer));
    }
    return borehole;
}

QString TitleBlockWord(QString ProjectInfo::*field, const Catalogue& catalogue)
{
    for (const ProjectInfoKey& key : ProjectInfoKeys)
        if (key.field == field)
            return catalogue.translate("tarvik::depth::TitleBlock", key.word);
    return QString();
}

int ProjectVersionNeeded(const Project& project)
{
    int needed = 1;
    const auto need = [&needed](int version) { needed = std::max(needed, version); };
    if (project.targetLoad)
        need(2);
    if (!project.soilMap.isEmpty())
        need(3);
    if (project.pile.structuralLoad || project.settings.baseCleaningDeclared ||
        project.holdDepth != kDefaultHoldDepth || !project.siteBoreholes.isEmpty())
        need(4);
    if (!project.plan.isEmpty())
        need(8);
    for (const ProjectInfoKey& key : ProjectInfoKeys)
        if (!(project.info.*key.field).isEmpty())
            need(key.version);
    for (const BoreholeRows& borehole : project.boreholes) {
        if (borehole.site != BoreholeSite{})
            need(3);
        if (borehole.rows.empty())
            need(2);
        for (const LayerCell& cell : borehole.rows) {
            need(FlagsVersion(cell.flags));
            if (cell.soil && !cell.soilText.isEmpty())
                need(3);
            if (!cell.soil || !cell.n)
                need(2);
        }
    }
    return needed;
}

namespace {

class Reader {
  public:
    Reader(const QString& fileName, std::vector<ReadWarning>* warnings)
        : m_fileName(fileName), m_warnings(warnings)
    {
    }

    Project read(const QJsonObject& root)
    {
        Project project;
        const QJsonValue format = root.value(QStringLiteral("format"));
        if (format.toString() != kFormatName)
            throw Refusal{ProjectText::tr("not a Tarvik project file (no \"format\": \"%1\")")
                              .arg(kFormatName)};
        const QJsonValue version = root.value(QStringLiteral("version"));
        const double v = version.toDouble(-1);
        if (!version.isDouble() || v != std::floor(v) || v < 1)
            throw Refusal{ProjectText::tr("the project file has no valid version number")};
        if (v > kProjectVersion)
            throw Refusal{ProjectText::tr("the project file was written by a newer version of "
                                          "Tarvik (file version %1; this version reads version "
                                          "%2); update Tarvik to open it")
                              .arg(QString::number(v), QString::number(kProjectVersion))};

        project.pile =
            readPile(object(root, QStringLiteral("pile")), QStringLiteral("pile"), int(v));
        if (root.contains(QStringLiteral("settings")))
            project.settings = readSettings(object(root, QStringLiteral("settings")),
                                            QStringLiteral("settings"), int(v));
        if (v >= 4 && root.contains(QString(kHoldDepthKey.file)))
            project.holdDepth = holdDepth(root, {});
        if (v >= 2 && root.contains(QStringLiteral("target_load"))) {
            if (!root.value(QStringLiteral("target_load")).isNull())
                project.targetLoad = number(root, QStringLiteral("target_load"), {}, true);
        }
        if (v >= 3 && root.contains(QStringLiteral("soil_map")))
            project.soilMap = readSoilMap(array(root, QStringLiteral("soil_map"), {}));
        if (v >= 3 && root.contains(QStringLiteral("project"))) {
            const QJsonObject info = object(root, QStringLiteral("project"));
            for (const ProjectInfoKey& key : ProjectInfoKeys) {
                const QString name = QString::fromLatin1(key.key);
                if (v >= key.version && info.contains(name))
                    project.info.*key.field = text(info, name, QStringLiteral("project"));
            }
        }
        const QJsonArray boreholes = array(root, QStringLiteral("boreholes"), {});
        project.boreholes.reserve(size_t(boreholes.size()));
        QSet<QString> names;
        names.reserve(boreholes.size());
        std::vector<qsizetype> toName; // blank or repeated: named once all names are known
        for (qsizetype i = 0; i < boreholes.size(); ++i) {
            const QString path = QStringLiteral("boreholes[%1]").arg(QString::number(i));
            if (!boreholes[i].isObject())
                throw Refusal{ProjectText::tr("%1 is not an object").arg(path)};
            project.boreholes.push_back(readBorehole(boreholes[i].toObject(), path, int(v)));
            BoreholeRows& borehole = project.boreholes.back();
            borehole.name = detail::CleanName(borehole.name, path + QStringLiteral(".name %1"),
                                              m_fileName, 0, m_warnings)
                                .trimmed();
            if (borehole.name.isEmpty() || names.contains(borehole.name))
                toName.push_back(i);
            else
                names.insert(borehole.name);
        }
        for (qsizetype i : toName) {
            BoreholeRows& borehole = project.boreholes[size_t(i)];
            const QString given = borehole.name;
            borehole.name = FreeBoreholeName(given, names);
            names.insert(borehole.name);
            const QString path = QStringLiteral("boreholes[%1]").arg(QString::number(i));
            m_warnings->push_back(ReadWarning{
                m_fileName, 0,
                given.isEmpty()
                    ? ProjectText::tr("%1 has no name; it is named %2")
                          .arg(path, Quoted(borehole.name))
                    : ProjectText::tr("%1.name %2 is also the name of an earlier borehole; it is "
                                      "renamed %3")
                          .arg(path, Quoted(given), Quoted(borehole.name))});
        }
        if (v >= 8 && root.contains(QStringLiteral("plan")))
            project.plan = readPlan(child(root, QStringLiteral("plan"), {}));
        if (v >= 4 && root.contains(QStringLiteral("site_boreholes"))) {
            const QSet<QString> chosen =
                readSiteBoreholes(array(root, QStringLiteral("site_boreholes"), {}), names);
            for (const BoreholeRows& borehole : project.boreholes) {
                if (chosen.contains(borehole.name))
                    project.siteBoreholes << borehole.name;
            }
        }
        return project;
    }

  private:
    static QJsonObject object(const QJsonObject& parent, const QString& key)
    {
        const QJsonValue value = parent.value(key);
        if (!value.isObject())
            throw Refusal{ProjectText::tr("\"%1\" is missing or not an object").arg(key)};
        return value.toObject();
    }

    // An object inside another, named by its path in messages.
    static QJsonObject child(const QJsonObject& parent, const QString& key, const QString& path)
    {
        const QJsonValue value = parent.value(key);
        if (!value.isObject())
            throw Refusal{
                ProjectText::tr("%1%2 is missing or not an object").arg(prefix(path), key)};
        return value.toObject();
    }

    static QJsonArray array(const QJsonObject& parent, const QString& key, const QString& path)
    {
        const QJsonValue value = parent.value(key);
        if (!value.isArray())
            throw Refusal{
                ProjectText::tr("%1\"%2\" is missing or not a list").arg(prefix(path), key)};
        return value.toArray();
    }

    static QString prefix(const QString& path) { return path.isEmpty() ? path : path + u'.'; }

    static QString string(const QJsonObject& parent, const QString& key, const QString& path)
    {
        const QJsonValue value = parent.value(key);
        if (!value.isString())
            throw Refusal{ProjectText::tr("%1%2 is missing or not text").arg(prefix(path), key)};
        return value.toString();
    }

    // Any finite number.
    static double finite(const QJsonObject& parent, const QString& key, const QString& path)
    {
        const QJsonValue value = parent.value(key);
        if (!value.isDouble() || !std::isfinite(value.toDouble()))
            throw Refusal{
                ProjectText::tr("%1%2 is missing or not a number").arg(prefix(path), key)};
        return value.toDouble();
    }

    // The hold depth of the recommended length (the project's) or of the
    // plan's tips: whole metres, 0 to kMaxLayers.
    static int holdDepth(const QJsonObject& parent, const QString& path)
    {
        const double hold = number(parent, QString(kHoldDepthKey.file), path, false);
        if (hold != std::floor(hold) || hold > kMaxLayers)
            throw Refusal{ProjectText::tr("%1 is %2; it must be a whole number of metres from "
                                          "0 to %3")
                              .arg(prefix(path) + kHoldDepthKey.file, QString::number(hold),
                                   QString::number(kMaxLayers))};
        return int(hold);
    }

    // A finite number; above zero when positive is set, else zero or above.
    static double number(const QJsonObject& parent, const QString& key, const QString& path,
                         bool positive)
    {
        const QJsonValue value = parent.value(key);
        if (!value.isDouble())
            throw Refusal{
                ProjectText::tr("%1%2 is missing or not a number").arg(prefix(path), key)};
        const double v = value.toDouble();
        if (!std::isfinite(v) || (positive ? !(v > 0) : !(v >= 0)))
            throw Refusal{(positive ? ProjectText::tr("%1%2 is %3; it must be above 0")
                                    : ProjectText::tr("%1%2 is %3; it must be 0 or above"))
                              .arg(prefix(path), key, QString::number(v))};
        return v;
    }

    static Pile readPile(const QJsonObject& object, const QString& path, int version)
    {
        Pile pile;
        const QString type = string(object, QString(kPileTypeKey.file), path);
        const auto knownType = PileTypeFromKey(type);
        if (!knownType)
            throw Refusal{ProjectText::tr("%1.type %2 is no pile type").arg(path, Quoted(type))};
        pile.type = *knownType;
        const QString shape = string(object, QString(kShapeKey), path);
        const std::optional<SectionShape> known = ValueIn(SectionShapeKeys, shape);
        if (known && *known != SectionShape::Direct) {
            pile.section.shape = *known;
            pile.section.size = number(object, QString(kSizeKey), path, true);
        } else if (known) {
            pile.section.shape = SectionShape::Direct;
            pile.section.perimeter = number(object, QString(kPerimeterKey), path, true);
            pile.section.area = number(object, QString(kAreaKey), path, true);
            if (object.contains(QString(kSizeKey)))
                pile.section.size = number(object, QString(kSizeKey), path, false);
        } else {
            throw Refusal{ProjectText::tr("%1.shape %2 is not circle, square or direct")
                              .arg(path, Quoted(shape))};
        }
        if (version >= 4 && object.contains(QString(kStructuralLoadKey.file)))
            pile.structuralLoad = number(object, QString(kStructuralLoadKey.file), path, true);
        return pile;
    }

    static Settings readSettings(const QJsonObject& object, const QString& path, int version)
    {
        Settings settings;
        if (version >= 4 && object.contains(QString(kBaseCleaningKey.file))) {
            const QJsonValue declared = object.value(QString(kBaseCleaningKey.file));
            if (!declared.isBool())
                throw Refusal{
                    ProjectText::tr("%1.%2 is not true or false").arg(path, kBaseCleaningKey.file)};
            settings.baseCleaningDeclared = declared.toBool();
        }
        if (object.contains(QString(kPointNKey.file))) {
            const QString pointN = string(object, QString(kPointNKey.file), path);
            const std::optional<PointN> known = ValueIn(PointNKeys, pointN);
            if (!known)
                throw Refusal{
                    ProjectText::tr("%1.point_n %2 is not tip or below").arg(path, Quoted(pointN))};
            settings.pointN = *known;
        }
        if (object.contains(QString(kFactorsKey.file))) {
            const QString factors = string(object, QString(kFactorsKey.file), path);
            const std::optional<FactorSet> known = ValueIn(FactorSetKeys, factors);
            if (!known)
                throw Refusal{ProjectText::tr("%1.factors %2 is not current or 1975")
                                  .arg(path, Quoted(factors))};
            settings.factors = *known;
        }
        if (object.contains(QString(kNCapKey.file))) {
            if (object.value(QString(kNCapKey.file)).isNull())
                settings.nCap.reset();
            else
                settings.nCap = number(object, QString(kNCapKey.file), path, true);
        }
        if (object.contains(QString(kFsKey.file)))
            settings.fs = number(object, QString(kFsKey.file), path, true);
        if (object.contains(QString(kMethodsKey.file))) {
            const QJsonArray methods = array(object, QString(kMethodsKey.file), path);
            settings.methods = MethodSet();
            for (const QJsonValue& method : methods) {
                if (const auto known = ValueIn(MethodTable, method.toString()))
                    settings.methods.insert(*known);
                else
                    throw Refusal{
                        ProjectText::tr("%1.methods holds %2; the methods are %3")
                            .arg(path,
                                 Shown(QString::fromUtf8(QJsonDocument(QJsonArray{method})
                                                             .toJson(QJsonDocument::Compact))),
                                 KeysIn(MethodTable, u", "))};
            }
            if (settings.methods.isEmpty())
                throw Refusal{ProjectText::tr("%1.methods names no method").arg(path)};
        }
        return settings;
    }

    ProjectPlan readPlan(const QJsonObject& object)
    {
        const QString path = QStringLiteral("plan");
        ProjectPlan plan;
        if (object.contains(QStringLiteral("columns")))
            plan.columns = readPlanColumns(array(object, QStringLiteral("columns"), path));
        if (object.contains(QStringLiteral("candidates")))
            plan.candidates = readPlanCandidates(array(object, QStringLiteral("candidates"), path));
        if (object.contains(QStringLiteral("settings")))
            plan.settings = readPlanSettings(child(object, QStringLiteral("settings"), path),
                                             path + QStringLiteral(".settings"));
        return plan;
    }

    // The columns, each name once as written (case counts, as the columns
    // file reads them).
    std::vector<PlanColumn> readPlanColumns(const QJsonArray& entries)
    {
        std::vector<PlanColumn> columns;
        QHash<QString, qsizetype> indexOf;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const QString path = QStringLiteral("plan.columns[%1]").arg(QString::number(i));
            if (!entries[i].isObject())
                throw Refusal{ProjectText::tr("%1 is not an object").arg(path)};
            const QJsonObject entry = entries[i].toObject();
            PlanColumn column;
            column.name =
                detail::CleanName(string(entry, QStringLiteral("name"), path),
                                  path + QStringLiteral(".name %1"), m_fileName, 0, m_warnings);
            if (column.name.trimmed().isEmpty())
                throw Refusal{ProjectText::tr("%1.name is blank").arg(path)};
            if (const auto earlier = indexOf.constFind(column.name); earlier != indexOf.cend())
                throw Refusal{ProjectText::tr("%1.name %2 is also the name of plan.columns[%3]; "
                                              "each column is named once")
                                  .arg(path, Quoted(column.name), QString::number(*earlier))};
            indexOf.insert(column.name, i);
            for (const auto& [key, member] :
                 {std::pair{u"x", &PlanColumn::x}, {u"y", &PlanColumn::y}, {u"N", &PlanColumn::N}})
                column.*member = finite(entry, QString::fromUtf16(key), path);
            for (const auto& [key, member] : {std::pair{u"Mx", &PlanColumn::Mx},
                                              {u"My", &PlanColumn::My},
                                              {u"Hx", &PlanColumn::Hx},
                                              {u"Hy", &PlanColumn::Hy}})
                if (entry.contains(QString::fromUtf16(key)))
                    column.*member = finite(entry, QString::fromUtf16(key), path);
            columns.push_back(std::move(column));
        }
        return columns;
    }

    // The candidates, each pile, shape and size once.
    static std::vector<PlanCandidate> readPlanCandidates(const QJsonArray& entries)
    {
        std::vector<PlanCandidate> candidates;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const QString path = QStringLiteral("plan.candidates[%1]").arg(QString::number(i));
            if (!entries[i].isObject())
                throw Refusal{ProjectText::tr("%1 is not an object").arg(path)};
            const QJsonObject entry = entries[i].toObject();
            PlanCandidate candidate;
            const QString type = string(entry, QStringLiteral("pile"), path);
            const std::optional<PileType> known = PileTypeFromKey(type);
            if (!known)
                throw Refusal{ProjectText::tr("%1.pile %2 is no pile type; the types are %3")
                                  .arg(path, Quoted(type), KeysIn(PileCatalogue, u", "))};
            candidate.type = *known;
            const QString shape = string(entry, QString(kShapeKey), path);
            const std::optional<SectionShape> section = ValueIn(SectionShapeKeys, shape);
            if (!section || *section == SectionShape::Direct)
                throw Refusal{ProjectText::tr("%1.shape %2 is not circle or square")
                                  .arg(path, Quoted(shape))};
            candidate.shape = *section;
            candidate.size = number(entry, QString(kSizeKey), path, true);
            candidate.structuralLoad = number(entry, QString(kStructuralLoadKey.file), path, true);
            if (entry.contains(QStringLiteral("price_per_m")))
                candidate.pricePerMetre = number(entry, QStringLiteral("price_per_m"), path, false);
            for (std::size_t earlier = 0; earlier < candidates.size(); ++earlier) {
                const PlanCandidate& other = candidates[earlier];
                if (other.type == candidate.type && other.shape == candidate.shape &&
                    other.size == candidate.size)
                    throw Refusal{ProjectText::tr("%1 has the pile, shape and size of "
                                                  "plan.candidates[%2]; each is given once")
                                      .arg(path, QString::number(earlier))};
            }
            candidates.push_back(candidate);
        }
        return candidates;
    }

    // The plan's settings, each left out for its default; their ranges are
    // the plan's own (PlanSettingOutOfRange).
    static PlanSettings readPlanSettings(const QJsonObject& object, const QString& path)
    {
        PlanSettings s;
        const auto has = [&object](SettingKey key) { return object.contains(QString(key.file)); };
        for (const auto& [key, field] : {std::pair{kCutOffKey, &s.cutOff},
                                         {kCapHeightKey, &s.capHeight},
                                         {kEdgeDistanceKey, &s.edgeDistance},
                                         {kEfficiencyKey, &s.efficiency}})
            if (has(key))
                *field = finite(object, QString(key.file), path);
        for (const auto& [key, field] :
             {std::pair{kCapPriceKey, &s.capPrice}, {kPileCostKey, &s.pileCost}})
            if (has(key))
                *field = finite(object, QString(key.file), path);
        if (has(kCapWeightKey)) {
            const QJsonValue weight = object.value(QString(kCapWeightKey.file));
            if (!weight.isBool())
                throw Refusal{
                    ProjectText::tr("%1.%2 is not true or false").arg(path, kCapWeightKey.file)};
            s.capWeight = weight.toBool();
        }
        if (has(kBasisKey)) {
            const QString basis = string(object, QString(kBasisKey.file), path);
            const std::optional<PlanBasis> known = ValueIn(PlanBasisKeys, basis);
            if (!known)
                throw Refusal{
                    ProjectText::tr("%1.basis %2 is not site or nearest").arg(path, Quoted(basis))};
            s.basis = *known;
        }
        if (has(kHoldDepthKey))
            s.holdDepth = holdDepth(object, path);
        if (has(kSpacingFactorKey))
            readSpacingFactors(child(object, QString(kSpacingFactorKey.file), path),
                               path + u'.' + kSpacingFactorKey.file, s);
        if (const std::optional<PlanSettingFault> fault = PlanSettingOutOfRange(s, QLocale::c())) {
            QString key = path + u'.' + fault->key.file;
            if (fault->type)
                key += u'.' + QString::fromLatin1(PileTypeKey(*fault->type));
            throw Refusal{ProjectText::tr("%1 is %2. %3")
                              .arg(key, QString::number(fault->value), fault->message)};
        }
        return s;
    }

    static void readSpacingFactors(const QJsonObject& object, const QString& path,
                                   PlanSettings& settings)
    {
        for (auto it = object.begin(); it != object.end(); ++it) {
            const std::optional<PileType> type = PileTypeFromKey(it.key());
            if (!type)
                throw Refusal{
                    ProjectText::tr("%1 holds %2, which is no pile type; the types are %3")
                        .arg(path, Quoted(it.key()), KeysIn(PileCatalogue, u", "))};
            settings.spacingFactors[std::size_t(*type)] = finite(object, it.key(), path);
        }
    }

    // Text without control characters, which have no place in a cell or a
    // mapping.
    static QString text(const QJsonObject& parent, const QString& key, const QString& path)
    {
        return WithoutControlCharacters(string(parent, key, path));
    }

    static SoilMap readSoilMap(const QJsonArray& entries)
    {
        SoilMap map;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const QString path = QStringLiteral("soil_map[%1]").arg(QString::number(i));
            if (!entries[i].isObject())
                throw Refusal{ProjectText::tr("%1 is not an object").arg(path)};
            const QJsonObject entry = entries[i].toObject();
            const QString from = text(entry, QStringLiteral("text"), path);
            if (SoilMap::matchKey(from).isEmpty())
                throw Refusal{ProjectText::tr("%1.text is blank").arg(path)};
            const QString as = string(entry, QStringLiteral("as"), path);
            const std::optional<SoilChoice> choice = SoilChoiceFromKey(as);
            if (!choice)
                throw Refusal{ProjectText::tr("%1.as %2 is not a soil code (%3), no_resistance or "
                                              "stop")
                                  .arg(path, Quoted(as), SoilCodeRangeText())};
            if (map.find(from))
                throw Refusal{
                    ProjectText::tr("%1.text %2 is mapped twice").arg(path, Quoted(from))};
            map.set(from, *choice);
        }
        return map;
    }

    // The site's boreholes in project order; names of no borehole are left
    // out with a warning.
    QSet<QString> readSiteBoreholes(const QJsonArray& entries, const QSet<QString>& names)
    {
        QSet<QString> chosen;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (!entries[i].isString())
                throw Refusal{
                    ProjectText::tr("site_boreholes[%1] is not a text").arg(QString::number(i))};
            const QString name = entries[i].toString().trimmed();
            if (names.contains(name))
                chosen.insert(name);
            else
                m_warnings->push_back(ReadWarning{
                    m_fileName, 0,
                    ProjectText::tr("site_boreholes[%1] %2 is no borehole of the project; it is "
                                    "left out of the site")
                        .arg(QString::number(i), Quoted(WithoutControlCharacters(name)))});
        }
        return chosen;
    }

    static BoreholeSite readSite(const QJsonObject& object, const QString& path)
    {
        BoreholeSite site;
        const auto read = [&](const char* key, bool positive, std::optional<double>& value) {
            const QString k = QString::fromLatin1(key);
            if (!object.contains(k))
                return;
            if (positive) {
                value = number(object, k, path, false);
                return;
            }
            const QJsonValue v = object.value(k);
            if (!v.isDouble() || !std::isfinite(v.toDouble()))
                throw Refusal{ProjectText::tr("%1.%2 is not a number").arg(path, k)};
            value = v.toDouble();
        };
        read("ground_level", false, site.groundLevel);
        read("x", false, site.x);
        read("y", false, site.y);
        read("final_depth", true, site.finalDepth);
        read("water_depth", true, site.waterDepth);
        return site;
    }

    static BoreholeRows readBorehole(const QJsonObject& object, const QString& path, int version)
    {
        BoreholeRows borehole;
        borehole.name = string(object, QStringLiteral("name"), path);
        if (version >= 3 && object.contains(QStringLiteral("site")))
            borehole.site = readSite(Reader::object(object, QStringLiteral("site")),
                                     path + QStringLiteral(".site"));
        const QJsonArray layers = array(object, QStringLiteral("layers"), path);
        const qsizetype fewest = version >= 2 ? 0 : 1;
        if (layers.size() < fewest || layers.size() > kMaxLayers)
            throw Refusal{ProjectText::tr("%1.layers has %2 layers; a borehole has %3 to %4")
                              .arg(path, QString::number(layers.size()), QString::number(fewest),
                                   QString::number(kMaxLayers))};
        borehole.rows.reserve(size_t(layers.size()));
        for (qsizetype i = 0; i < layers.size(); ++i) {
            const QString layerPath = QStringLiteral("%1.layers[%2]").arg(path, QString::number(i));
            if (!layers[i].isObject())
                throw Refusal{ProjectText::tr("%1 is not an object").arg(layerPath)};
            const QJsonObject layer = layers[i].toObject();
            LayerCell cell;
            if (version >= 3 && layer.contains(QStringLiteral("flags"))) {
                const QString keys = string(layer, QStringLiteral("flags"), layerPath);
                const std::optional<unsigned> flags = LayerFlagsOfKeys(keys);
                // A flag of a later version is none of this version's.
                if (!flags || FlagsVersion(*flags) > version) {
                    QString unknown;
                    for (const QString& key : keys.split(u',', Qt::SkipEmptyParts)) {
                        const std::optional<unsigned> flag = LayerFlagsOfKeys(key);
                        if (!flag || FlagsVersion(*flag) > version) {
                            unknown = key.trimmed();
                            break;
                        }
                    }
                    throw Refusal{ProjectText::tr("%1.flags holds %2, which is no layer flag; the "
                                                  "flags are %3")
                                      .arg(layerPath, Quoted(unknown), flagKeys(version))};
                }
                cell.flags = *flags;
            }
            const bool described = version >= 3 && layer.contains(QStringLiteral("soil")) &&
                                   layer.contains(QStringLiteral("soil_text"));
            if (version >= 2 && layer.contains(QStringLiteral("soil_text")))
                cell.soilText = text(layer, QStringLiteral("soil_text"), layerPath);
            if (version < 2 || !layer.contains(QStringLiteral("soil_text")) || described) {
                const QJsonValue soil = layer.value(QStringLiteral("soil"));
                const double code = soil.toDouble(-1);
                if (!soil.isDouble() || code != std::floor(code) || code < 0 || code > 1000 ||
                    !IsSoilCode(int(code)))
                    throw Refusal{ProjectText::tr("%1.soil is not one of the %2 soil codes (%3)")
                                      .arg(layerPath, SoilCountText(), SoilCodeRangeText())};
                cell.soil = int(code);
            }
            if (version >= 2 && layer.contains(QStringLiteral("n_text"))) {
                cell.nText = text(layer, QStringLiteral("n_text"), layerPath);
                // A blow count kept as typed ("3/30") reads as the window and
                // the borehole files read it; any other text stays as it is.
                SetNFromBlowCount(cell, cell.nText);
            } else {
                cell.n = number(layer, QStringLiteral("n"), layerPath, false);
            }
            borehole.rows.push_back(std::move(cell));
        }
        return borehole;
    }

    // The keys of the flags a file of this version may hold.
    static QString flagKeys(int version)
    {
        QStringList keys;
        for (const LayerFlagRow& row : LayerFlagTable)
            if (FlagsVersion(row.flag) <= version)
                keys << QString::fromLatin1(row.key);
        return keys.join(QStringLiteral(", "));
    }

    QString m_fileName;
    std::vector<ReadWarning>* m_warnings;
};

} // namespace

ProjectReadResult ReadProject(QByteArrayView data, const QString& fileName)
{
    ProjectReadResult result;
    // JSON has no place for a NUL byte; a file that holds one is UTF-16 or
    // not text at all, which the JSON parser would only call damaged.
    if (const qsizetype nul = data.indexOf('\0'); nul >= 0) {
        result.error = ReadError{fileName, detail::LineAt(data, nul), detail::NulByte()};
        return result;
    }
    QJsonParseError parseError;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(data.data(), data.size()), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        result.error = ReadError{
            fileName, detail::LineAt(data, parseError.offset),
            ProjectText::tr("the project file is damaged (%1)").arg(parseError.errorString())};
        return result;
    }
    if (!document.isObject()) {
        result.error =
            ReadError{fileName, 0, ProjectText::tr("not a Tarvik project file (no JSON object)")};
        return result;
    }
    try {
        result.project = Reader(fileName, &result.warnings).read(document.object());
    } catch (const Refusal& refusal) {
        result.project = Project{};
        result.warnings.clear();
        result.error = ReadError{fileName, 0, WithoutControlCharacters(refusal.message)};
    }
    return result;
}

namespace {

QJsonObject PlanSettingsJson(const PlanSettings& s)
{
    QJsonObject settings{
        {QString(kCutOffKey.file), s.cutOff},
        {QString(kCapHeightKey.file), s.capHeight},
        {QString(kEdgeDistanceKey.file), s.edgeDistance},
        {QString(kCapWeightKey.file), s.capWeight},
        {QString(kBasisKey.file), QString::fromLatin1(PlanBasisKey(s.basis))},
        {QString(kHoldDepthKey.file), s.holdDepth},
        {QString(kEfficiencyKey.file), s.efficiency},
    };
    if (s.capPrice)
        settings.insert(QString(kCapPriceKey.file), *s.capPrice);
    if (s.pileCost)
        settings.insert(QString(kPileCostKey.file), *s.pileCost);
    // The factors the engineer changed; a type's minimum is no choice.
    QJsonObject factors;
    for (const PileTypeRow& row : PileCatalogue) {
        const double factor = s.spacingFactors[std::size_t(row.type)];
        if (factor != SpacingFactorMinimum(row.type))
            factors.insert(QString::fromLatin1(row.key), factor);
    }
    if (!factors.isEmpty())
        settings.insert(QString(kSpacingFactorKey.file), factors);
    return settings;
}

QJsonObject PlanJson(const ProjectPlan& plan)
{
    QJsonArray columns;
    for (const PlanColumn& c : plan.columns)
        columns.append(QJsonObject{{QStringLiteral("name"), c.name},
                                   {QStringLiteral("x"), c.x},
                                   {QStringLiteral("y"), c.y},
                                   {QStringLiteral("N"), c.N},
                                   {QStringLiteral("Mx"), c.Mx},
                                   {QStringLiteral("My"), c.My},
                                   {QStringLiteral("Hx"), c.Hx},
                                   {QStringLiteral("Hy"), c.Hy}});
    QJsonArray candidates;
    for (const PlanCandidate& c : plan.candidates) {
        QJsonObject candidate{
            {QStringLiteral("pile"), QString::fromLatin1(PileTypeKey(c.type))},
            {QString(kShapeKey), QString::fromLatin1(SectionShapeKey(c.shape))},
            {QString(kSizeKey), c.size},
            {QString(kStructuralLoadKey.file), c.structuralLoad},
        };
        if (c.pricePerMetre)
            candidate.insert(QStringLiteral("price_per_m"), *c.pricePerMetre);
        candidates.append(candidate);
    }
    return {{QStringLiteral("columns"), columns},
            {QStringLiteral("candidates"), candidates},
            {QStringLiteral("settings"), PlanSettingsJson(plan.settings)}};
}

} // namespace

QByteArray ProjectToJson(const Project& project)
{
    QJsonObject pile{
        {QString(kPileTypeKey.file), QString::fromLatin1(PileTypeKey(project.pile.type))},
        {QString(kShapeKey), QString::fromLatin1(SectionShapeKey(project.pile.section.shape))}};
    const PileSection& section = project.pile.section;
    if (section.shape == SectionShape::Direct) {
        pile.insert(QString(kPerimeterKey), section.perimeter);
        pile.insert(QString(kAreaKey), section.area);
        if (section.size > 0)
            pile.insert(QString(kSizeKey), section.size);
    } else {
        pile.insert(QString(kSizeKey), section.size);
    }
    if (project.pile.structuralLoad)
        pile.insert(QString(kStructuralLoadKey.file), *project.pile.structuralLoad);

    const Settings& s = project.settings;
    QJsonArray methods;
    for (const MethodRow& method : MethodTable)
        if (s.methods.contains(method.method))
            methods.append(QLatin1StringView(method.key));
    QJsonObject settings{
        {QString(kPointNKey.file), QString::fromLatin1(KeyIn(PointNKeys, s.pointN))},
        {QString(kFactorsKey.file), QString::fromLatin1(KeyIn(FactorSetKeys, s.factors))},
        {QString(kNCapKey.file), s.nCap ? QJsonValue(*s.nCap) : QJsonValue(QJsonValue::Null)},
        {QString(kFsKey.file), s.fs},
        {QString(kMethodsKey.file), methods},
    };
    if (s.baseCleaningDeclared)
        settings.insert(QString(kBaseCleaningKey.file), true);

    QJsonArray boreholes;
    for (const BoreholeRows& borehole : project.boreholes) {
        QJsonArray layers;
        for (const LayerCell& cell : borehole.rows) {
            QJsonObject layer;
            if (cell.soil)
                layer.insert(QStringLiteral("soil"), *cell.soil);
            if (!cell.soil || !cell.soilText.isEmpty())
                layer.insert(QStringLiteral("soil_text"), cell.soilText);
            if (cell.n)
                layer.insert(QStringLiteral("n"), *cell.n);
            else
                layer.insert(QStringLiteral("n_text"), cell.nText);
            if (cell.flags != 0)
                layer.insert(QStringLiteral("flags"), LayerFlagKeys(cell.flags));
            layers.append(layer);
        }
        QJsonObject object{{QStringLiteral("name"), borehole.name},
                           {QStringLiteral("layers"), layers}};
        const BoreholeSite& site = borehole.site;
        if (site != BoreholeSite{}) {
            QJsonObject json;
            const auto put = [&json](const char* key, const std::optional<double>& value) {
                if (value)
                    json.insert(QString::fromLatin1(key), *value);
            };
            put("ground_level", site.groundLevel);
            put("x", site.x);
            put("y", site.y);
            put("final_depth", site.finalDepth);
            put("water_depth", site.waterDepth);
            object.insert(QStringLiteral("site"), json);
        }
        boreholes.append(object);
    }

    QJsonObject root{
        {QStringLiteral("format"), kFormatName},
        {QStringLiteral("version"), ProjectVersionNeeded(project)},
        {QStringLiteral("pile"), pile},
        {QStringLiteral("settings"), settings},
        {QStringLiteral("boreholes"), boreholes},
    };
    if (project.targetLoad)
        root.insert(QStringLiteral("target_load"), *project.targetLoad);
    if (project.holdDepth != kDefaultHoldDepth)
        root.insert(QString(kHoldDepthKey.file), project.holdDepth);
    if (!project.info.isEmpty()) {
        QJsonObject info;
        for (const ProjectInfoKey& key : ProjectInfoKeys)
            if (!(project.info.*key.field).isEmpty())
                info.insert(QString::fromLatin1(key.key), project.info.*key.field);
        root.insert(QStringLiteral("project"), info);
    }
    if (!project.siteBoreholes.isEmpty())
        root.insert(QStringLiteral("site_boreholes"),
                    QJsonArray::fromStringList(project.siteBoreholes));
    if (!project.plan.isEmpty())
        root.insert(QStringLiteral("plan"), PlanJson(project.plan));
    if (!project.soilMap.isEmpty()) {
        QJsonArray entries;
        for (const SoilMap::Entry& entry : project.soilMap.entries())
            entries.append(QJsonObject{{QStringLiteral("text"), entry.text},
                                       {QStringLiteral("as"), SoilChoiceKey(entry.choice)}});
        root.insert(QStringLiteral("soil_map"), entries);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool SaveProject(const Project& project, const QString& path, QString* errorText)
{
    const auto fail = [&](const QString& reason) {
        if (errorText)
            *errorText = ProjectText::tr("%1: the project was not saved (%2); any earlier file "
                                         "there is unchanged")
                             .arg(path, reason);
        return false;
    };
    // What is saved must open again: a project this version would refuse to
    // read (a blank or repeated name, a layer out of range) is not written.
    const QByteArray json = ProjectToJson(project);
    const ProjectReadResult back = ReadProject(json, QFileInfo(path).fileName());
    if (back.error)
        return fail(back.error->message);
    if (!back.warnings.empty())
        return fail(back.warnings.front().message);
    QString reason;
    if (!WriteWholeFile(path, json, &reason))
        return fail(reason);
    return true;
}

} // namespace tarvik::depth
