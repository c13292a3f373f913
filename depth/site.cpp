// SPDX-License-Identifier: GPL-3.0-or-later
#include "depth/site.h"

namespace tarvik::depth {

// Placeholder until the site's characteristic values are computed here: no
// rows, so that a report says they are not computed rather than show a value.
SiteResult ComputeSite(const std::vector<const std::vector<ResultRow>*>& boreholeRows,
                       const Pile& pile, const Settings& settings)
{
    Q_UNUSED(boreholeRows);
    Q_UNUSED(pile);
    Q_UNUSED(settings);
    return {};
}

} // namespace tarvik::depth
