// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The site's characteristic values (engine/site.h) as text, CSV or JSON bytes
// (tarvik-cli --site).

#include "cli/clioptions.h"
#include "engine/files/resultscsv.h"
#include "engine/site.h"

#include <QByteArray>
#include <QStringList>

namespace tarvik::cli {

// The CSV header (engine/files/resultscsv.h).
using depth::kSiteCsvHeader;

// A target load (kN) for the site: the first and the recommended depth of
// its governing allowable load, the recommended one keeping it down to
// holdDepth m below.
struct SiteTarget {
    double load = 0;
    int holdDepth = depth::kDefaultHoldDepth;
};

// text  the boreholes, a table per method and depth, then the site's
//       governing allowable load by depth and, with a target, its first and
//       recommended depth (and why they differ);
// csv   kSiteCsvHeader and a row per method and tip depth;
// json  {"format": "tarvik-cli site", "version": 1, "boreholes": [...],
//       "fs": .., "gamma_m": .., "rows": [...], "governing": [...]} and,
//       with a target, "target": {"load_kN", "hold_depth_m",
//       "first_depth_m", "recommended_depth_m" (null when none),
//       "falls_below_m"}, as each borehole's methods have in the results.
QByteArray SiteOutput(OutputFormat format, const depth::SiteResult& site,
                      const QStringList& boreholes, const depth::Settings& settings,
                      const std::optional<SiteTarget>& target = std::nullopt);

} // namespace tarvik::cli
