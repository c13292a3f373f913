// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The site's characteristic values (depth/site.h) as text, CSV or JSON bytes
// (tarvik-cli --site).

#include "cli/clioptions.h"
#include "depth/site.h"

#include <QByteArray>
#include <QStringList>

namespace tarvik::cli {

// The CSV header: the columns every consumer reads, then governing_kN, the
// method's governing allowable load at the depth.
inline constexpr char kSiteCsvHeader[] =
    "method,tip_depth_m,n_boreholes,R_mean_kN,R_min_kN,xi1,xi2,Rk_kN,Pa_kN,Rd_kN,"
    "governing_criterion,governing_kN\n";

// text  the boreholes, a table per method and depth, then the site's
//       governing allowable load by depth;
// csv   kSiteCsvHeader and a row per method and tip depth;
// json  {"format": "tarvik-cli site", "version": 1, "boreholes": [...],
//       "fs": .., "gamma_m": .., "rows": [...], "governing": [...]}.
QByteArray SiteOutput(OutputFormat format, const depth::SiteResult& site,
                      const QStringList& boreholes, const depth::Settings& settings);

} // namespace tarvik::cli
