// SPDX-License-Identifier: GPL-3.0-or-later
#include "depth/projectfile.h"

#include "depth/soils.h"
#include "depth/textinput.h"
#include "platform/wholefile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>

// A project file is JSON:
//
//   { "format": "tarvik-project", "version": 1,
//     "pile": { "type": "precast", "shape": "circle", "size": 0.4 },
//     "settings": { "point_n": "tip", "factors": "current", "n_cap": 50,
//                   "fs": 2, "methods": ["av", "dq"] },
//     "boreholes": [ { "name": "SP-01",
//                      "layers": [ { "soil": 310, "n": 7 }, ... ] } ] }
//
// "shape" is "circle" (size: diameter, m), "square" (size: side, m) or
// "direct" ("perimeter" m and "area" m², and "size" when a diameter or side is
// known). "n_cap" is null for no cap. Every settings key may be left out for
// its default. A file of a later version is refused, never half read.

namespace tarvik::depth {
namespace {

constexpr int kProjectVersion = 1;
const QString kFormatName = QStringLiteral("tarvik-project");

// Refusal while reading: where in the file (a JSON path) and what was wrong.
struct Refusal {
    QString message;
};

using detail::Quoted;
using detail::Shown;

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
            throw Refusal{QStringLiteral("not a Tarvik project file (no \"format\": \"%1\")")
                              .arg(kFormatName)};
        const QJsonValue version = root.value(QStringLiteral("version"));
        const double v = version.toDouble(-1);
        if (!version.isDouble() || v != std::floor(v) || v < 1)
            throw Refusal{QStringLiteral("the project file has no valid version number")};
        if (v > kProjectVersion)
            throw Refusal{QStringLiteral("the project file was written by a newer version of "
                                         "Tarvik (file version %1; this version reads version "
                                         "%2); update Tarvik to open it")
                              .arg(QString::number(v), QString::number(kProjectVersion))};

        project.pile = readPile(object(root, QStringLiteral("pile")), QStringLiteral("pile"));
        if (root.contains(QStringLiteral("settings")))
            project.settings =
                readSettings(object(root, QStringLiteral("settings")), QStringLiteral("settings"));
        const QJsonArray boreholes = array(root, QStringLiteral("boreholes"), {});
        QHash<QString, qsizetype> indexOfName;
        for (qsizetype i = 0; i < boreholes.size(); ++i) {
            const QString path = QStringLiteral("boreholes[%1]").arg(QString::number(i));
            if (!boreholes[i].isObject())
                throw Refusal{path + QStringLiteral(" is not an object")};
            project.boreholes.push_back(readBorehole(boreholes[i].toObject(), path));
            Borehole& borehole = project.boreholes.back();
            borehole.name = detail::CleanName(borehole.name, path + QStringLiteral(".name"),
                                              m_fileName, 0, m_warnings);
            const auto earlier = indexOfName.constFind(borehole.name);
            if (earlier != indexOfName.cend())
                throw Refusal{
                    QStringLiteral("%1.name %2 is also the name of boreholes[%3]")
                        .arg(path, Quoted(borehole.name), QString::number(earlier.value()))};
            indexOfName.insert(borehole.name, i);
        }
        return project;
    }

  private:
    static QJsonObject object(const QJsonObject& parent, const QString& key)
    {
        const QJsonValue value = parent.value(key);
        if (!value.isObject())
            throw Refusal{QStringLiteral("\"%1\" is missing or not an object").arg(key)};
        return value.toObject();
    }

    static QJsonArray array(const QJsonObject& parent, const QString& key, const QString& path)
    {
        const QJsonValue value = parent.value(key);
        if (!value.isArray())
            throw Refusal{
                QStringLiteral("%1\"%2\" is missing or not a list").arg(prefix(path), key)};
        return value.toArray();
    }

    static QString prefix(const QString& path) { return path.isEmpty() ? path : path + u'.'; }

    static QString string(const QJsonObject& parent, const QString& key, const QString& path)
    {
        const QJsonValue value = parent.value(key);
        if (!value.isString())
            throw Refusal{QStringLiteral("%1%2 is missing or not text").arg(prefix(path), key)};
        return value.toString();
    }

    // A finite number; above zero when positive is set, else zero or above.
    static double number(const QJsonObject& parent, const QString& key, const QString& path,
                         bool positive)
    {
        const QJsonValue value = parent.value(key);
        if (!value.isDouble())
            throw Refusal{QStringLiteral("%1%2 is missing or not a number").arg(prefix(path), key)};
        const double v = value.toDouble();
        if (!std::isfinite(v) || (positive ? !(v > 0) : !(v >= 0)))
            throw Refusal{
                QStringLiteral("%1%2 is %3; it must be %4")
                    .arg(prefix(path), key, QString::number(v),
                         positive ? QStringLiteral("above 0") : QStringLiteral("0 or above"))};
        return v;
    }

    static Pile readPile(const QJsonObject& object, const QString& path)
    {
        Pile pile;
        const QString type = string(object, QString(kPileTypeKey.file), path);
        const auto knownType = PileTypeFromKey(type);
        if (!knownType)
            throw Refusal{QStringLiteral("%1.type %2 is no pile type").arg(path, Quoted(type))};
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
            throw Refusal{QStringLiteral("%1.shape %2 is not circle, square or direct")
                              .arg(path, Quoted(shape))};
        }
        return pile;
    }

    static Settings readSettings(const QJsonObject& object, const QString& path)
    {
        Settings settings;
        if (object.contains(QString(kPointNKey.file))) {
            const QString pointN = string(object, QString(kPointNKey.file), path);
            const std::optional<PointN> known = ValueIn(PointNKeys, pointN);
            if (!known)
                throw Refusal{
                    QStringLiteral("%1.point_n %2 is not tip or below").arg(path, Quoted(pointN))};
            settings.pointN = *known;
        }
        if (object.contains(QString(kFactorsKey.file))) {
            const QString factors = string(object, QString(kFactorsKey.file), path);
            const std::optional<FactorSet> known = ValueIn(FactorSetKeys, factors);
            if (!known)
                throw Refusal{QStringLiteral("%1.factors %2 is not current or 1975")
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
                        QStringLiteral("%1.methods holds %2; the methods are %3")
                            .arg(path,
                                 Shown(QString::fromUtf8(QJsonDocument(QJsonArray{method})
                                                             .toJson(QJsonDocument::Compact))),
                                 KeysIn(MethodTable, u", "))};
            }
            if (settings.methods.isEmpty())
                throw Refusal{QStringLiteral("%1.methods names no method").arg(path)};
        }
        return settings;
    }

    static Borehole readBorehole(const QJsonObject& object, const QString& path)
    {
        Borehole borehole;
        borehole.name = string(object, QStringLiteral("name"), path);
        if (borehole.name.trimmed().isEmpty())
            throw Refusal{path + QStringLiteral(".name is empty")};
        const QJsonArray layers = array(object, QStringLiteral("layers"), path);
        if (layers.isEmpty() || layers.size() > kMaxLayers)
            throw Refusal{
                QStringLiteral("%1.layers has %2 layers; a borehole has 1 to %3")
                    .arg(path, QString::number(layers.size()), QString::number(kMaxLayers))};
        for (qsizetype i = 0; i < layers.size(); ++i) {
            const QString layerPath = QStringLiteral("%1.layers[%2]").arg(path, QString::number(i));
            if (!layers[i].isObject())
                throw Refusal{layerPath + QStringLiteral(" is not an object")};
            const QJsonObject layer = layers[i].toObject();
            const QJsonValue soil = layer.value(QStringLiteral("soil"));
            const double code = soil.toDouble(-1);
            if (!soil.isDouble() || code != std::floor(code) || code < 0 || code > 1000 ||
                !IsSoilCode(int(code)))
                throw Refusal{QStringLiteral("%1.soil is not one of the 15 soil codes (100 to "
                                             "321)")
                                  .arg(layerPath)};
            borehole.layers.push_back(
                Layer{int(code), number(layer, QStringLiteral("n"), layerPath, false)});
        }
        return borehole;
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
            QStringLiteral("the project file is damaged (%1)").arg(parseError.errorString())};
        return result;
    }
    if (!document.isObject()) {
        result.error =
            ReadError{fileName, 0, QStringLiteral("not a Tarvik project file (no JSON object)")};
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

    const Settings& s = project.settings;
    QJsonArray methods;
    for (const MethodRow& method : MethodTable)
        if (s.methods.contains(method.method))
            methods.append(QLatin1StringView(method.key));
    const QJsonObject settings{
        {QString(kPointNKey.file), QString::fromLatin1(KeyIn(PointNKeys, s.pointN))},
        {QString(kFactorsKey.file), QString::fromLatin1(KeyIn(FactorSetKeys, s.factors))},
        {QString(kNCapKey.file), s.nCap ? QJsonValue(*s.nCap) : QJsonValue(QJsonValue::Null)},
        {QString(kFsKey.file), s.fs},
        {QString(kMethodsKey.file), methods},
    };

    QJsonArray boreholes;
    for (const Borehole& borehole : project.boreholes) {
        QJsonArray layers;
        for (const Layer& layer : borehole.layers)
            layers.append(QJsonObject{{QStringLiteral("soil"), layer.soilCode},
                                      {QStringLiteral("n"), layer.n}});
        boreholes.append(QJsonObject{{QStringLiteral("name"), borehole.name},
                                     {QStringLiteral("layers"), layers}});
    }

    const QJsonObject root{
        {QStringLiteral("format"), kFormatName},  {QStringLiteral("version"), kProjectVersion},
        {QStringLiteral("pile"), pile},           {QStringLiteral("settings"), settings},
        {QStringLiteral("boreholes"), boreholes},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool SaveProject(const Project& project, const QString& path, QString* errorText)
{
    const auto fail = [&](const QString& reason) {
        if (errorText)
            *errorText = QCoreApplication::translate("tarvik::depth::Project",
                                                     "%1: the project was not saved (%2); any "
                                                     "earlier file there is unchanged")
                             .arg(path, reason);
        return false;
    };
    // What is saved must open again: a project this version would refuse to
    // read (a blank or repeated name, a layer out of range) is not written.
    const QByteArray json = ProjectToJson(project);
    const ProjectReadResult back = ReadProject(json, QFileInfo(path).fileName());
    if (back.error)
        return fail(back.error->message);
    QString reason;
    if (!WriteWholeFile(path, json, &reason))
        return fail(reason);
    return true;
}

} // namespace tarvik::depth
