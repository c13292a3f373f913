// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small foundation plan made by hand, for the drawing's tests
// (tst_plandxf, and check_plandxf.py through plandxf_sample, which holds the
// same numbers): in projected coordinates far from the origin, P1 on three
// circular piles, P2 (a name outside ASCII) on two square piles, P3 with no
// group.

#include "engine/plan.h"

namespace tarvik::testing {

inline depth::PlanEvaluation SamplePlan()
{
    using namespace depth;
    PlanEvaluation plan;
    plan.columns = {
        {QStringLiteral("P1"), 312456.75, 7395123.5, 900},
        {QString::fromUtf8("P2-A\xC3\xA7\xC3\xA3o"), 312460.0, 7395123.5, 500},
        {QStringLiteral("P3"), 312464.25, 7395120.0, 4000},
    };
    plan.candidates = {
        {PileType::Precast, SectionShape::Circle, 0.30, 700, std::nullopt},
        {PileType::Precast, SectionShape::Square, 0.25, 600, std::nullopt},
    };
    PlanGroup triangle;
    triangle.candidate = 0;
    triangle.piles = {{-0.375, -0.2165, 300}, {0.375, -0.2165, 300}, {0, 0.433, 300}};
    triangle.capX = 1.35;
    triangle.capY = 1.183;
    triangle.tipDepth = 12;
    PlanGroup pair;
    pair.candidate = 1;
    pair.piles = {{-0.375, 0, 250}, {0.375, 0, 250}};
    pair.capX = 1.35;
    pair.capY = 0.6;
    pair.tipDepth = 9;
    plan.results.resize(3);
    for (int i = 0; i < 3; ++i)
        plan.results[std::size_t(i)].column = i;
    plan.results[0].chosen = triangle;
    plan.results[1].chosen = pair;
    return plan;
}

} // namespace tarvik::testing
