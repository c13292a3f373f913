// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/siteoutput.h"

#include "cli/clioutput.h"
#include "depth/capacitytext.h"
#include "platform/version.h"

namespace tarvik::cli {
namespace {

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
    for (const depth::SiteRow& r : site.rows) {
        const QList<QByteArray> fields{
            depth::MethodKey(r.method),
            QByteArray::number(r.tipDepth),
            QByteArray::number(r.n),
            ShortestNumber(r.Rmean),
            ShortestNumber(r.Rmin),
            ShortestNumber(r.xi.xi1),
            ShortestNumber(r.xi.xi2),
            ShortestNumber(r.Rk),
            ShortestNumber(r.criteria.Pa),
            ShortestNumber(r.Rd),
            depth::GoverningCriterionKey(r.governing.criterion),
            ShortestNumber(r.governing.allowable),
        };
        out += fields.join(',') + '\n';
    }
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

void Text(const depth::SiteResult& site, const QStringList& boreholes,
          const depth::Settings& settings, const std::optional<SiteTarget>& target, QByteArray& out)
{
    QStringList clean;
    for (const QString& name : boreholes)
        clean << depth::WithoutControlCharacters(name);
    out += "Site of " + QByteArray::number(boreholes.size()) +
           (boreholes.size() == 1 ? " borehole: " : " boreholes: ") +
           clean.join(QStringLiteral(", ")).toUtf8() + "\n";
    out += "Rk = min(R mean / xi1, R min / xi2) (NBR 6122); Pa = Rk / FS, FS " +
           ShortestNumber(settings.fs) + "; Rd = Rk / " + ShortestNumber(depth::kGammaM) + "\n";
    std::optional<depth::Method> method;
    for (const depth::SiteRow& r : site.rows) {
        if (r.method != method) {
            method = r.method;
            out += "\n" + MethodName(r.method) + "\n";
            out += "  tip (m)  n    R mean (kN)     R min (kN)   xi1   xi2        Rk (kN)"
                   "        Pa (kN)        Rd (kN)  governing (kN)  criterion\n";
        }
        out += Padded(QByteArray::number(r.tipDepth), 9) + Padded(QByteArray::number(r.n), 3) +
               Padded(Fixed(r.Rmean, 2), 15) + Padded(Fixed(r.Rmin, 2), 15) +
               Padded(Fixed(r.xi.xi1, 2), 6) + Padded(Fixed(r.xi.xi2, 2), 6) +
               Padded(Fixed(r.Rk, 2), 15) + Padded(Fixed(r.criteria.Pa, 2), 15) +
               Padded(Fixed(r.Rd, 2), 15) + Padded(Fixed(r.governing.allowable, 2), 16) + "  " +
               depth::GoverningCriterionKey(r.governing.criterion) + "\n";
    }
    out += "\nSite governing allowable load (the smallest over the methods)\n";
    out += "  tip (m)  governing (kN)  method            criterion\n";
    for (const depth::SiteGoverning& g : site.governing) {
        QByteArray name = MethodName(g.method);
        out += Padded(QByteArray::number(g.tipDepth), 9) + Padded(Fixed(g.load, 2), 16) + "  " +
               name + QByteArray(std::max<qsizetype>(1, 18 - QString::fromUtf8(name).size()), ' ') +
               depth::GoverningCriterionKey(g.criterion) + "\n";
    }
    if (!target)
        return;
    const QByteArray hold = QByteArray::number(target->holdDepth);
    const depth::TargetReach reach = depth::SiteReach(site, target->load, target->holdDepth);
    out += "\nTarget " + ShortestNumber(target->load) + " kN, kept for the " + hold +
           " m below the recommended tip\n";
    out += "Site: " + ReachText(reach, target->holdDepth) + "\n";
    if (reach.first && reach.recommended && *reach.recommended != *reach.first)
        out += "The site's governing load first reaches the target at " +
               QByteArray::number(*reach.first) + " m but falls below it again deeper; from " +
               QByteArray::number(*reach.recommended) + " m it stays at or above it for the " +
               hold + " m below\n";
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
        Text(site, boreholes, settings, target, out);
        break;
    }
    return out;
}

} // namespace tarvik::cli
