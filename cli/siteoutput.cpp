// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/siteoutput.h"

#include "cli/clioutput.h"
#include "engine/capacitytext.h"
#include "platform/version.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tarvik::cli {
namespace {

// The context of the site's text output in the catalogue.
struct Site {
    Q_DECLARE_TR_FUNCTIONS(tarvik::cli::Site)
};

QByteArray Fixed(double value, int decimals)
{
    QByteArray text = QByteArray::number(value, 'f', decimals);
    if (text.startsWith("-0.") && text.count('0') == text.size() - 2)
        text.remove(0, 1);
    return text;
}

QByteArray Padded(const QByteArray& text, int width)
{
    return text.size() >= width ? text : QByteArray(width - text.size(), ' ') + text;
}

QByteArray MethodName(depth::Method method)
{
    return QByteArray(depth::MethodInfo(method).name);
}

void Csv(const depth::SiteResult& site, QByteArray& out)
{
    out += kSiteCsvHeader;
    depth::AppendSiteCsv(out, site);
}

void Json(const depth::SiteResult& site, const QStringList& boreholes,
          const depth::Settings& settings, const std::optional<SiteTarget>& target, QByteArray& out)
{
    out += "{\n  \"format\": \"tarvik-cli site\",\n  \"version\": 1,\n  \"program\": "
           "\"tarvik-cli ";
    out += kVersion;
    out += "\",\n  \"boreholes\": [";
    for (qsizetype i = 0; i < boreholes.size(); ++i)
        out += (i ? ", " : "") + JsonString(boreholes[i]);
    out += "],\n  \"fs\": " + ShortestNumber(settings.fs) +
           ",\n  \"gamma_m\": " + ShortestNumber(depth::kGammaM) + ",\n  \"rows\": [";
    for (std::size_t i = 0; i < site.rows.size(); ++i) {
        const depth::SiteRow& r = site.rows[i];
        out += (i ? ",\n    " : "\n    ");
        out += "{\"method\": \"" + QByteArray(depth::MethodKey(r.method)) +
               "\", \"tip_depth_m\": " + QByteArray::number(r.tipDepth) +
               ", \"n_boreholes\": " + QByteArray::number(r.n) +
               ", \"R_mean_kN\": " + ShortestNumber(r.Rmean) +
               ", \"R_min_kN\": " + ShortestNumber(r.Rmin) +
               ", \"xi1\": " + ShortestNumber(r.xi.xi1) + ", \"xi2\": " + ShortestNumber(r.xi.xi2) +
               ", \"Rk_kN\": " + ShortestNumber(r.Rk) +
               ", \"Pa_kN\": " + ShortestNumber(r.criteria.Pa) +
               ", \"Rd_kN\": " + ShortestNumber(r.Rd) + ", \"governing_criterion\": \"" +
               depth::GoverningCriterionKey(r.governing.criterion) +
               "\", \"governing_kN\": " + ShortestNumber(r.governing.allowable) +
               ", \"Rlk_kN\": " + ShortestNumber(r.Rlk) + ", \"Rpk_kN\": " + ShortestNumber(r.Rpk) +
               "}";
    }
    out += site.rows.empty() ? "],\n  \"governing\": [" : "\n  ],\n  \"governing\": [";
    for (std::size_t i = 0; i < site.governing.size(); ++i) {
        const depth::SiteGoverning& g = site.governing[i];
        out += (i ? ",\n    " : "\n    ");
        out += "{\"tip_depth_m\": " + QByteArray::number(g.tipDepth) +
               ", \"governing_kN\": " + ShortestNumber(g.load) + ", \"method\": \"" +
               depth::MethodKey(g.method) + "\", \"governing_criterion\": \"" +
               depth::GoverningCriterionKey(g.criterion) + "\"}";
    }
    out += site.governing.empty() ? "]" : "\n  ]";
    if (target)
        out += ",\n  \"target\": {\"load_kN\": " + ShortestNumber(target->load) +
               ", \"hold_depth_m\": " + QByteArray::number(target->holdDepth) + ", " +
               ReachJson(depth::SiteReach(site, target->load, target->holdDepth)) + "}";
    out += "\n}\n";
}

// A column title, right-aligned in width characters, at least one blank
// before it.
QString Title(const QString& text, qsizetype width)
{
    return QString(std::max<qsizetype>(1, width - text.size()), u' ') + text;
}

QString LeftTitle(const QString& text, qsizetype width)
{
    return text + QString(std::max<qsizetype>(1, width - text.size()), u' ');
}

void Text(const depth::SiteResult& site, const QStringList& boreholes,
          const depth::Settings& settings, const std::optional<SiteTarget>& target, QByteArray& out)
{
    QStringList clean;
    for (const QString& name : boreholes)
        clean << depth::WithoutControlCharacters(name);
    const QString names = clean.join(QStringLiteral(", "));
    out +=
        (boreholes.size() == 1
             ? Site::tr("Site of 1 borehole: %1").arg(names)
             : Site::tr("Site of %1 boreholes: %2").arg(QString::number(boreholes.size()), names))
            .toUtf8() +
        '\n';
    out += Site::tr("Rc,k = min(R mean / xi1, R min / xi2) (NBR 6122); Pa = Rc,k / FS, FS %1; "
                    "Rc,d = Rc,k / %2")
               .arg(QString::fromLatin1(ShortestNumber(settings.fs)),
                    QString::fromLatin1(ShortestNumber(depth::kGammaM)))
               .toUtf8() +
           '\n';
    // The columns of numbers keep their widths; a title that a translation
    // makes longer widens its column.
    const QString tipTitle = Site::tr("tip (m)");
    const QString meanTitle = Site::tr("R mean (kN)");
    const QString minTitle = Site::tr("R min (kN)");
    const QString governingTitle = Site::tr("governing (kN)");
    const QString criterionTitle = Site::tr("criterion");
    const QString methodTitle = Site::tr("method");
    const auto width = [](const QString& title, qsizetype usual) {
        return int(std::max(usual, title.size() + 1));
    };
    const int tipWidth = width(tipTitle, 9);
    const int meanWidth = width(meanTitle, 15);
    const int minWidth = width(minTitle, 15);
    const int governingWidth = width(governingTitle, 16);
    const QString methodHeading =
        Title(tipTitle, tipWidth) + Title(u"n"_s, 3) + Title(meanTitle, meanWidth) +
        Title(minTitle, minWidth) + Title(u"xi1"_s, 6) + Title(u"xi2"_s, 6) +
        Title(u"Rc,k (kN)"_s, 15) + Title(u"Pa (kN)"_s, 15) + Title(u"Rc,d (kN)"_s, 15) +
        Title(governingTitle, governingWidth) + u"  "_s + criterionTitle;
    std::optional<depth::Method> method;
    for (const depth::SiteRow& r : site.rows) {
        if (r.method != method) {
            method = r.method;
            out += "\n" + MethodName(r.method) + "\n";
            out += methodHeading.toUtf8() + '\n';
        }
        out += Padded(QByteArray::number(r.tipDepth), tipWidth) +
               Padded(QByteArray::number(r.n), 3) + Padded(Fixed(r.Rmean, 2), meanWidth) +
               Padded(Fixed(r.Rmin, 2), minWidth) + Padded(Fixed(r.xi.xi1, 2), 6) +
               Padded(Fixed(r.xi.xi2, 2), 6) + Padded(Fixed(r.Rk, 2), 15) +
               Padded(Fixed(r.criteria.Pa, 2), 15) + Padded(Fixed(r.Rd, 2), 15) +
               Padded(Fixed(r.governing.allowable, 2), governingWidth) + "  " +
               depth::GoverningCriterionWord(r.governing.criterion).toUtf8() + "\n";
    }
    out += '\n' +
           Site::tr("Site governing allowable load (the smallest over the methods)").toUtf8() +
           '\n';
    constexpr qsizetype kMethodWidth = 18;
    const qsizetype methodWidth = std::max(kMethodWidth, methodTitle.size() + 1);
    out += (Title(tipTitle, tipWidth) + Title(governingTitle, governingWidth) + u"  "_s +
            LeftTitle(methodTitle, methodWidth) + criterionTitle)
               .toUtf8() +
           '\n';
    for (const depth::SiteGoverning& g : site.governing) {
        out += Padded(QByteArray::number(g.tipDepth), tipWidth) +
               Padded(Fixed(g.load, 2), governingWidth) + "  " +
               LeftTitle(QString::fromUtf8(MethodName(g.method)), methodWidth).toUtf8() +
               depth::GoverningCriterionWord(g.criterion).toUtf8() + "\n";
    }
    if (!target)
        return;
    const QString load = QString::fromLatin1(ShortestNumber(target->load));
    const QString hold = QString::number(target->holdDepth);
    const depth::TargetReach reach = depth::SiteReach(site, target->load, target->holdDepth);
    out += '\n' +
           Site::tr("Target %1 kN, kept for the %2 m below the recommended tip")
               .arg(load, hold)
               .toUtf8() +
           '\n';
    out +=
        Site::tr("Site: %1").arg(QString::fromUtf8(ReachText(reach, target->holdDepth))).toUtf8() +
        '\n';
    if (reach.first && reach.recommended && *reach.recommended != *reach.first)
        out += Site::tr("The site's governing load first reaches the target at %1 m but falls "
                        "below it again deeper; from %2 m it stays at or above it for the %3 m "
                        "below")
                   .arg(QString::number(*reach.first), QString::number(*reach.recommended), hold)
                   .toUtf8() +
               '\n';
}

} // namespace

QByteArray SiteOutput(OutputFormat format, const depth::SiteResult& site,
                      const QStringList& boreholes, const depth::Settings& settings,
                      const std::optional<SiteTarget>& target)
{
    QByteArray out;
    switch (format) {
    case OutputFormat::Csv:
        Csv(site, out);
        break;
    case OutputFormat::Json:
        Json(site, boreholes, settings, target, out);
        break;
    case OutputFormat::Text:
    case OutputFormat::Pdf:
    case OutputFormat::Xlsx:
    case OutputFormat::Dxf:
        Text(site, boreholes, settings, target, out);
        break;
    }
    return out;
}

} // namespace tarvik::cli
