// SPDX-License-Identifier: GPL-3.0-or-later
// The foundation plan (engine/plan.h): a case worked by hand, the search
// against brute force on random small cases, and the plan of a project (the
// site, the nearest borehole, the cut-off).
#include "engine/plan.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <numbers>
#include <tuple>

using namespace tarvik::depth;
using namespace Qt::StringLiterals;

namespace {

std::vector<DepthGoverning> curveOf(const std::vector<std::pair<int, double>>& loads)
{
    std::vector<DepthGoverning> curve;
    for (const auto& [depth, load] : loads)
        curve.push_back({depth, load, Method::AokiVelloso, GoverningCriterion::GlobalFactor});
    return curve;
}

PlanColumn column(const QString& name, double x, double N, double Mx = 0, double My = 0)
{
    PlanColumn c;
    c.name = name;
    c.x = x;
    c.N = N;
    c.Mx = Mx;
    c.My = My;
    return c;
}

PlanCandidate candidate(PileType type, double size, double structural, std::optional<double> price,
                        SectionShape shape = SectionShape::Circle)
{
    PlanCandidate c;
    c.type = type;
    c.shape = shape;
    c.size = size;
    c.structuralLoad = structural;
    c.pricePerMetre = price;
    return c;
}

PlanSettings handSettings()
{
    PlanSettings s;
    s.cutOff = 1.0;
    s.capHeight = 0.6;
    s.edgeDistance = 0.4;
    s.capPrice = 500;
    return s;
}

// The search by brute force: every candidate, layout, orientation and tip,
// each check made directly (the tip holds when every governing load from it
// down to hold metres below carries the pile), the cheapest by the plan's
// order. Returns (candidate, layout, orientation, tip) or nullopt.
using Choice = std::tuple<int, int, int, int>;
std::optional<Choice> bruteForce(const PlanColumn& col, const std::vector<PlanCandidate>& cands,
                                 const PlanSettings& s,
                                 const std::vector<std::vector<DepthGoverning>>& curves,
                                 bool priced)
{
    std::optional<std::tuple<qint64, qint64, int, qint64, qint64, int, int, int>> best;
    std::optional<Choice> choice;
    for (int c = 0; c < int(cands.size()); ++c) {
        const PlanCandidate& cand = cands[std::size_t(c)];
        const double spacing =
            std::max(s.spacingFactors[std::size_t(cand.type)] * cand.size, kMinimumSpacing);
        for (int l = 0; l < int(PlanLayouts().size()); ++l) {
            const PlanLayout& layout = PlanLayouts()[std::size_t(l)];
            for (int o = 0; o < layout.orientations; ++o) {
                std::vector<std::pair<double, double>> p = layout.points();
                for (auto& [x, y] : p) {
                    const double angle = o * std::numbers::pi / 2;
                    const double rx = x * std::cos(angle) - y * std::sin(angle);
                    const double ry = x * std::sin(angle) + y * std::cos(angle);
                    x = rx * spacing;
                    y = ry * spacing;
                }
                double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9, sxx = 0, syy = 0;
                for (const auto& [x, y] : p) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                    sxx += x * x, syy += y * y;
                }
                const double volume =
                    (x1 - x0 + 2 * s.edgeDistance) * (y1 - y0 + 2 * s.edgeDistance) * s.capHeight;
                const double n = double(p.size());
                if ((col.My != 0 && sxx < 1e-9) || (col.Mx != 0 && syy < 1e-9))
                    continue;
                double pmax = -1e18, pmin = 1e18;
                for (const auto& [x, y] : p) {
                    const double load = (col.N + (s.capWeight ? 25 * volume : 0)) / n +
                                        (col.My != 0 ? col.My * x / sxx : 0) +
                                        (col.Mx != 0 ? col.Mx * y / syy : 0);
                    pmax = std::max(pmax, load), pmin = std::min(pmin, load);
                }
                if (pmin < 0 || pmax > cand.structuralLoad)
                    continue;
                for (const DepthGoverning& tip : curves[std::size_t(c)]) {
                    bool holds = true;
                    for (const DepthGoverning& k : curves[std::size_t(c)])
                        if (k.tipDepth >= tip.tipDepth && k.tipDepth <= tip.tipDepth + s.holdDepth)
                            holds = holds && s.efficiency * k.load >= pmax;
                    if (!holds)
                        continue;
                    const double length = tip.tipDepth - s.cutOff;
                    const double cost = n * length * cand.pricePerMetre.value_or(0) +
                                        volume * s.capPrice.value_or(0) +
                                        n * s.pileCost.value_or(0);
                    const auto key = std::tuple(
                        priced ? std::llround(cost * 100) : std::llround(n * length * 1000),
                        priced ? qint64(0) : std::llround(volume * 1000), int(n),
                        std::llround(length * 1000), std::llround(cand.size * 1000), c, l, o);
                    if (!best || key < *best) {
                        best = key;
                        choice = Choice{c, l, o, tip.tipDepth};
                    }
                }
            }
        }
    }
    return choice;
}

// A borehole of 1 m layers of one soil, N rising by step from first.
BoreholeRows borehole(const QString& name, std::optional<std::pair<double, double>> at, int layers,
                      double first, double step)
{
    BoreholeRows rows;
    rows.name = name;
    for (int i = 0; i < layers; ++i) {
        LayerCell cell;
        cell.soil = 100; // sand (soils.h)
        cell.n = first + step * i;
        rows.rows.push_back(cell);
    }
    if (at) {
        rows.site.x = at->first;
        rows.site.y = at->second;
    }
    return rows;
}

Project projectOf(std::vector<BoreholeRows> boreholes)
{
    Project project;
    project.boreholes = std::move(boreholes);
    project.settings.methods = MethodSet{Method::AokiVelloso};
    return project;
}

PlanSettings projectSettings()
{
    PlanSettings s;
    s.capHeight = 0.5;
    s.edgeDistance = 0.3;
    return s;
}

} // namespace

class TestPlan : public QObject {
    Q_OBJECT

  private slots:
    // Two candidates on given governing curves, four columns; every number
    // below follows from the guide's formulas:
    //  A: precast, D 0.30 m, structural 600 kN, 100 per m; s = 2.5 D = 0.75 m;
    //     governing load 50 t kN at tips t = 2..10 m.
    //  B: bored, D 0.50 m, structural 1500 kN, 250 per m; s = 3 D = 1.50 m;
    //     governing load 100 t + 100 kN at tips t = 2..8 m.
    //  Cut-off 1 m, cap 0.6 m high, edge distance 0.4 m, cap concrete 500 per
    //  m^3 at 25 kN/m^3, hold depth 2 m.
    void handWorkedCase()
    {
        const std::vector<PlanCandidate> cands{
            candidate(PileType::Precast, 0.30, 600, 100),
            candidate(PileType::Bored, 0.50, 1500, 250),
        };
        std::vector<std::pair<int, double>> a, b;
        for (int t = 2; t <= 10; ++t)
            a.push_back({t, 50.0 * t});
        for (int t = 2; t <= 8; ++t)
            b.push_back({t, 100.0 * t + 100});
        const std::vector<PlanColumn> cols{
            column(u"P1"_s, 0, 700),
            column(u"P2"_s, 10, 500, 0, 120),
            column(u"P3"_s, 20, 9000),
            column(u"P4"_s, 30, 100, 400),
        };
        const PlanEvaluation plan =
            detail::PlanOverCurves(cols, cands, handSettings(), {curveOf(a), curveOf(b)}, true);
        QCOMPARE(plan.results.size(), 4u);

        // P1, centred: two B piles 1.50 m apart; cap (1.50 + 2 x 0.4) x 0.8 x
        // 0.6 = 1.104 m^3, 27.6 kN; each pile (700 + 27.6) / 2 = 363.8 kN;
        // the tip at 3 m carries 400 kN (500 and 600 below); length 2 m;
        // cost 2 x 2 x 250 + 1.104 x 500 = 1552.00.
        const PlanColumnResult& p1 = plan.results[0];
        QVERIFY(p1.chosen);
        QCOMPARE(p1.chosen->candidate, 1);
        QCOMPARE(PlanLayouts()[std::size_t(p1.chosen->layout)].key, "2-line");
        QCOMPARE(p1.chosen->orientation, 0);
        QCOMPARE(p1.chosen->tipDepth, 3);
        QCOMPARE(p1.chosen->length, 2.0);
        QCOMPARE(p1.chosen->capX, 2.3);
        QCOMPARE(p1.chosen->capY, 0.8);
        QVERIFY(std::abs(p1.chosen->loadMax - 363.8) < 1e-9);
        QCOMPARE(p1.chosen->allowable, 400.0);
        QCOMPARE(p1.chosen->costCents, 155200);
        // Runner-up: one B pile, (700 + 0.8 x 0.8 x 0.6 x 25) = 709.6 kN,
        // first held at 7 m (800, 900), 6 m long: 6 x 250 + 0.384 x 500 = 1692.00.
        QVERIFY(p1.runnerUp);
        QCOMPARE(p1.runnerUp->candidate, 1);
        QCOMPARE(p1.runnerUp->piles.size(), 1u);
        QCOMPARE(p1.runnerUp->tipDepth, 7);
        QCOMPARE(p1.runnerUp->costCents, 169200);

        // P2, My = 120 kN m: the same group along x, each pile 363.8 / 2 +-
        // 120 x 0.75 / (2 x 0.75^2) = 263.8 +- 80 kN; 343.8 kN at +x.
        const PlanColumnResult& p2 = plan.results[1];
        QVERIFY(p2.chosen);
        QCOMPARE(p2.chosen->orientation, 0);
        QCOMPARE(p2.chosen->tipDepth, 3);
        QVERIFY(std::abs(p2.chosen->loadMax - 343.8) < 1e-9);
        QVERIFY(std::abs(p2.chosen->loadMin - 183.8) < 1e-9);
        QVERIFY(p2.chosen->piles[1].x > 0 && p2.chosen->piles[1].load > p2.chosen->piles[0].load);
        // Runner-up: two A piles, 419.3 kN, first held at 9 m: 2 x 8 x 100 +
        // 1.55 x 0.8 x 0.6 x 500 = 1972.00.
        QVERIFY(p2.runnerUp);
        QCOMPARE(p2.runnerUp->candidate, 0);
        QCOMPARE(p2.runnerUp->tipDepth, 9);
        QCOMPARE(p2.runnerUp->costCents, 197200);

        // P3, 9000 kN: even nine piles are too few. Nine A piles take 1008.8
        // kN each (above 600 structural); nine B piles 1024.1 kN, more than
        // any tip carries (900 kN at 8 m).
        const PlanColumnResult& p3 = plan.results[2];
        QVERIFY(!p3.chosen);
        QCOMPARE(p3.refusals.size(), 2u);
        QCOMPARE(p3.refusals[0].fails, PlanCheck::Structural);
        QCOMPARE(p3.refusals[0].piles.size(), 9u);
        QCOMPARE(p3.refusals[1].fails, PlanCheck::Capacity);
        QCOMPARE(p3.refusals[1].deepestAllowable, 900.0);
        const QLocale en(QLocale::English);
        const tarvik::Catalogue english;
        QCOMPARE(PlanCheckText(plan, p3.refusals[1], en, english),
                 u"the most loaded pile takes 1,024.1 kN; no tip carries more than 900.0 kN"_s);

        // P4, 100 kN with Mx = 400 kN m: a pile in tension in every group.
        const PlanColumnResult& p4 = plan.results[3];
        QVERIFY(!p4.chosen);
        QCOMPARE(p4.refusals.size(), 2u);
        for (const PlanGroup& refusal : p4.refusals)
            QCOMPARE(refusal.fails, PlanCheck::Tension);

        // Totals: four B piles of 2 m, two caps of 1.104 m^3.
        QCOMPARE(plan.totals.piles, 4);
        QCOMPARE(plan.totals.unplaced, 2);
        QCOMPARE(plan.totals.byCandidate.size(), 1u);
        QCOMPARE(plan.totals.byCandidate[0].metres, 8.0);
        QVERIFY(std::abs(plan.totals.capConcrete - 2.208) < 1e-9);
        QVERIFY(std::abs(plan.totals.pileConcrete - 8 * std::numbers::pi * 0.25 / 4) < 1e-9);
        QCOMPARE(plan.totals.costCents, 310400);
    }

    // The search against brute force on random small cases, priced or not,
    // with moments, efficiency below 1 and curves that fall back.
    void equalsBruteForce()
    {
        QRandomGenerator random(20261213);
        const auto uniform = [&random](double lo, double hi) {
            return lo + (hi - lo) * random.generateDouble();
        };
        const std::array types{PileType::Precast, PileType::Bored, PileType::Cfa, PileType::Steel};
        for (int trial = 0; trial < 300; ++trial) {
            const bool priced = trial % 3 != 0;
            PlanSettings s;
            s.cutOff = double(random.bounded(3)) * 0.5;
            s.capHeight = uniform(0.4, 1.2);
            s.edgeDistance = uniform(0.2, 0.6);
            s.capWeight = trial % 2 == 0;
            s.holdDepth = random.bounded(4);
            s.efficiency = trial % 4 == 0 ? uniform(0.6, 1.0) : 1.0;
            if (priced) {
                if (random.bounded(2))
                    s.capPrice = uniform(0, 900);
                if (random.bounded(2))
                    s.pileCost = uniform(0, 300);
            }
            std::vector<PlanCandidate> cands;
            std::vector<std::vector<DepthGoverning>> curves;
            const int nCands = 1 + random.bounded(3);
            for (int c = 0; c < nCands; ++c) {
                cands.push_back(candidate(
                    types[std::size_t(random.bounded(4))], 0.2 + 0.05 * random.bounded(8),
                    uniform(200, 1500), priced ? std::optional(uniform(20, 400)) : std::nullopt,
                    random.bounded(2) ? SectionShape::Square : SectionShape::Circle));
                std::vector<std::pair<int, double>> loads;
                double load = uniform(20, 200);
                for (int t = 2; t <= 12; ++t) {
                    if (random.bounded(6) == 0)
                        continue; // a tip with no value
                    load = std::max(5.0, load + uniform(-120, 220));
                    loads.push_back({t, load});
                }
                curves.push_back(curveOf(loads));
            }
            std::vector<PlanColumn> cols;
            for (int k = 0; k < 4; ++k)
                cols.push_back(column(u"C%1"_s.arg(k), 5.0 * k, uniform(50, 3000),
                                      random.bounded(3) == 0 ? uniform(-300, 300) : 0,
                                      random.bounded(3) == 0 ? uniform(-300, 300) : 0));
            const PlanEvaluation plan = detail::PlanOverCurves(cols, cands, s, curves, priced);
            for (std::size_t k = 0; k < cols.size(); ++k) {
                const std::optional<Choice> expected =
                    bruteForce(cols[k], cands, s, curves, priced);
                const std::optional<PlanGroup>& chosen = plan.results[k].chosen;
                QVERIFY2(bool(chosen) == bool(expected), qPrintable(u"trial %1"_s.arg(trial)));
                if (!chosen)
                    continue;
                QCOMPARE(Choice(chosen->candidate, chosen->layout, chosen->orientation,
                                *chosen->tipDepth),
                         *expected);
            }
            // The same inputs give the same plan.
            const PlanEvaluation again = detail::PlanOverCurves(cols, cands, s, curves, priced);
            for (std::size_t k = 0; k < cols.size(); ++k)
                QCOMPARE(bool(again.results[k].chosen), bool(plan.results[k].chosen));
        }
    }

    // Every layout is centred, has its number of piles, and keeps them at
    // least s apart.
    void layouts()
    {
        int expected = 1;
        for (const PlanLayout& layout : PlanLayouts()) {
            const auto points = layout.points();
            QCOMPARE(int(points.size()), layout.piles);
            QCOMPARE(layout.piles, expected++);
            double sx = 0, sy = 0;
            for (std::size_t i = 0; i < points.size(); ++i) {
                sx += points[i].first;
                sy += points[i].second;
                for (std::size_t j = i + 1; j < points.size(); ++j)
                    QVERIFY(std::hypot(points[i].first - points[j].first,
                                       points[i].second - points[j].second) >= 1 - 1e-9);
            }
            QVERIFY(std::abs(sx) < 1e-9 && std::abs(sy) < 1e-9);
        }
        QVERIFY(PlanLayouts().size() >= 9);
        // The minimum spacing: 2.5 D driven, 3 D cast in place, at least 0.60 m.
        QCOMPARE(SpacingFactorMinimum(PileType::Precast), 2.5);
        QCOMPARE(SpacingFactorMinimum(PileType::Cfa), 3.0);
        const PlanEvaluation plan = detail::PlanOverCurves(
            {column(u"P"_s, 0, 100)}, {candidate(PileType::Root, 0.15, 500, 1)}, handSettings(),
            {curveOf({{2, 60}, {3, 70}, {4, 80}})}, true);
        QVERIFY(plan.results[0].chosen);
        QCOMPARE(plan.results[0].chosen->spacing, 0.60);
    }

    // Caps that overlap are flagged on both columns; more than six piles too.
    void flags()
    {
        PlanSettings s = handSettings();
        const std::vector<PlanColumn> cols{column(u"A"_s, 0, 700), column(u"B"_s, 1.0, 700),
                                           column(u"C"_s, 30, 2600)};
        const PlanEvaluation plan =
            detail::PlanOverCurves(cols, {candidate(PileType::Precast, 0.30, 600, 100)}, s,
                                   {curveOf({{4, 350}, {5, 400}, {6, 450}, {7, 500}})}, true);
        QCOMPARE(plan.results[0].overlaps, QStringList{u"B"_s});
        QCOMPARE(plan.results[1].overlaps, QStringList{u"A"_s});
        QVERIFY(plan.results[2].chosen);
        QVERIFY(plan.results[2].chosen->piles.size() > 6);
        QVERIFY(plan.results[2].tooManyPiles);
        QVERIFY(plan.results[2].overlaps.isEmpty());
    }

    // A preparation taken again gives what a fresh one gives: never the
    // capacities of boreholes or settings that have changed since.
    void preparedAgainIsNeverStale()
    {
        Project project = projectOf({borehole(u"SP-01"_s, std::pair(0.0, 0.0), 15, 5, 2)});
        std::vector<PlanCandidate> cands{candidate(PileType::Precast, 0.30, 900, 80),
                                         candidate(PileType::Precast, 0.40, 1200, 110)};
        const std::vector<PlanColumn> cols{column(u"P1"_s, 0, 700), column(u"P2"_s, 5, 1500)};
        PlanSettings s = projectSettings();
        const auto tips = [](const PlanEvaluation& plan) {
            QList<int> out;
            for (const PlanColumnResult& r : plan.results)
                out << (r.chosen ? *r.chosen->tipDepth : -1) << (r.chosen ? r.chosen->candidate : -1)
                    << int(r.chosen ? r.chosen->costCents : 0);
            return out;
        };
        const PlanPreparation first = PreparePlan(project, cands, s);
        QVERIFY(first.ok());
        const QList<int> before = tips(SolvePlan(*first.prepared, cols).plan);

        // A price changes: the capacities are taken again, the costs are new.
        cands[1].pricePerMetre = 60;
        const PlanPreparation priced = PreparePlan(project, cands, s, {}, first.prepared.get());
        QCOMPARE(tips(SolvePlan(*priced.prepared, cols).plan),
                 tips(EvaluatePlan(project, cols, cands, s).plan));

        // The borehole, the cut-off, the efficiency change: nothing is taken again.
        project.boreholes[0].rows[6].n = 1;
        const PlanPreparation edited = PreparePlan(project, cands, s, {}, priced.prepared.get());
        QCOMPARE(tips(SolvePlan(*edited.prepared, cols).plan),
                 tips(EvaluatePlan(project, cols, cands, s).plan));
        QVERIFY(tips(SolvePlan(*edited.prepared, cols).plan) != before);
        s.cutOff = 2;
        const PlanPreparation cut = PreparePlan(project, cands, s, {}, edited.prepared.get());
        QCOMPARE(tips(SolvePlan(*cut.prepared, cols).plan),
                 tips(EvaluatePlan(project, cols, cands, s).plan));
        s.efficiency = 0.7;
        const PlanPreparation eta = PreparePlan(project, cands, s, {}, cut.prepared.get());
        QCOMPARE(tips(SolvePlan(*eta.prepared, cols).plan),
                 tips(EvaluatePlan(project, cols, cands, s).plan));
    }

    // Settings out of range refuse the plan, each with its sentence.
    void badSettings_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("words");
        QTest::newRow("cut-off") << u"cutOff"_s << -0.5 << u"cut-off"_s;
        QTest::newRow("cap height") << u"capHeight"_s << 0.0 << u"cap height"_s;
        QTest::newRow("edge") << u"edgeDistance"_s << 0.1 << u"out of the cap"_s;
        QTest::newRow("efficiency") << u"efficiency"_s << 1.2 << u"efficiency"_s;
        QTest::newRow("cap price") << u"capPrice"_s << -1.0 << u"Prices"_s;
        QTest::newRow("spacing") << u"spacing"_s << 2.0 << u"at least 2.5"_s;
    }
    void badSettings()
    {
        QFETCH(QString, field);
        QFETCH(double, value);
        QFETCH(QString, words);
        PlanSettings s = projectSettings();
        s.edgeDistance = 0.4;
        if (field == u"cutOff")
            s.cutOff = value;
        else if (field == u"capHeight")
            s.capHeight = value;
        else if (field == u"edgeDistance")
            s.edgeDistance = value;
        else if (field == u"efficiency")
            s.efficiency = value;
        else if (field == u"capPrice")
            s.capPrice = value;
        else
            s.spacingFactors[std::size_t(PileType::Precast)] = value;
        const std::vector<PlanCandidate> cands{candidate(PileType::Precast, 0.30, 900, 80)};
        const QString problem =
            CheckPlanSettings(s, cands, QLocale(QLocale::English), tarvik::Catalogue());
        QVERIFY2(problem.contains(words), qPrintable(problem));
        const Project project = projectOf({borehole(u"SP-01"_s, std::nullopt, 10, 5, 2)});
        QCOMPARE(EvaluatePlan(project, {column(u"P1"_s, 0, 300)}, cands, s).error,
                 PlanError::BadSettings);
        QVERIFY(CheckPlanSettings(projectSettings(), cands, QLocale(QLocale::English)).isEmpty());
    }

    // A project's plan: the site's values, the nearest borehole (coordinates,
    // ties in project order), the cut-off, and what refuses a plan.
    void projectPlan()
    {
        Project project = projectOf({
            borehole(u"SP-01"_s, std::pair(0.0, 0.0), 15, 5, 2),
            borehole(u"SP-02"_s, std::pair(20.0, 0.0), 15, 10, 3),
            borehole(u"SP-03"_s, std::nullopt, 15, 1, 1),
        });
        const std::vector<PlanCandidate> cands{candidate(PileType::Precast, 0.30, 900, 80)};
        const std::vector<PlanColumn> cols{column(u"P1"_s, 2, 500), column(u"P2"_s, 10, 500),
                                           column(u"P3"_s, 19, 500)};
        PlanSettings s = projectSettings();

        // Site: every borehole; the site values are the smallest.
        const PlanOutcome bySite = EvaluatePlan(project, cols, cands, s);
        QVERIFY2(bySite.ok(), qPrintable(bySite.message));
        QCOMPARE(bySite.plan.siteBoreholes, (QStringList{u"SP-01"_s, u"SP-02"_s, u"SP-03"_s}));
        QVERIFY(bySite.plan.results[0].borehole.isEmpty());

        // Nearest: SP-03 has no coordinates; P2 is as near to both and takes
        // SP-01; the stiffer SP-02 gives P3 a shorter pile.
        s.basis = PlanBasis::Nearest;
        const PlanOutcome nearest = EvaluatePlan(project, cols, cands, s);
        QVERIFY2(nearest.ok(), qPrintable(nearest.message));
        QCOMPARE(nearest.plan.nearestBoreholes, (QStringList{u"SP-01"_s, u"SP-02"_s}));
        QCOMPARE(nearest.plan.results[0].borehole, u"SP-01"_s);
        QCOMPARE(nearest.plan.results[0].distance, 2.0);
        QCOMPARE(nearest.plan.results[1].borehole, u"SP-01"_s);
        QCOMPARE(nearest.plan.results[2].borehole, u"SP-02"_s);
        QCOMPARE(nearest.plan.results[2].distance, 1.0);
        QVERIFY(nearest.plan.results[0].chosen && nearest.plan.results[2].chosen);
        QVERIFY(*nearest.plan.results[2].chosen->tipDepth <=
                *nearest.plan.results[0].chosen->tipDepth);

        // A cut-off of 2.5 m: layers 1 to 3 bear nothing, tips start at 4 m,
        // and the length is counted from the cut-off.
        s.cutOff = 2.5;
        const PlanOutcome cut = EvaluatePlan(project, cols, cands, s);
        QVERIFY(cut.ok());
        const PlanGroup& g = *cut.plan.results[0].chosen;
        QVERIFY(*g.tipDepth >= 4);
        QCOMPARE(g.length, *g.tipDepth - 2.5);
        EvaluationSetup setup = SetupOf(project);
        setup.pile.section = {SectionShape::Circle, 0.30, 0, 0};
        const BoreholeEvaluation whole = EvaluateBorehole(project.boreholes[0], setup);
        setup.cutOff = 2.5;
        const BoreholeEvaluation cutHole = EvaluateBorehole(project.boreholes[0], setup);
        QVERIFY(!cutHole.governing.empty());
        QCOMPARE(cutHole.governing.front().tipDepth, 4);
        const auto at = [](const BoreholeEvaluation& e, int depth) {
            for (const ResultRow& row : e.result.rows)
                if (row.tipDepth == depth)
                    return row;
            return ResultRow{};
        };
        QVERIFY(at(cutHole, 10).Rl < at(whole, 10).Rl);
        QCOMPARE(at(cutHole, 10).Rp, at(whole, 10).Rp);

        // Refusals of the whole plan.
        project.boreholes[0].site = {};
        project.boreholes[1].site = {};
        s.cutOff = 0;
        QCOMPARE(EvaluatePlan(project, cols, cands, s).error, PlanError::NoBasis);
        s.basis = PlanBasis::Site;
        std::vector<PlanCandidate> mixed = cands;
        mixed.push_back(candidate(PileType::Precast, 0.40, 1200, std::nullopt));
        QCOMPARE(EvaluatePlan(project, cols, mixed, s).error, PlanError::PricesIncomplete);
        QCOMPARE(EvaluatePlan(project, {}, cands, s).error, PlanError::NoColumns);

        // A candidate no chosen method computes for is named, and left out.
        std::vector<PlanCandidate> withGap = cands;
        withGap.push_back(candidate(PileType::Strauss, 0.30, 300, 50));
        const PlanOutcome gap = EvaluatePlan(project, cols, withGap, s);
        QVERIFY(gap.ok());
        QCOMPARE(gap.plan.candidateGaps.size(), 1u);
        QCOMPARE(gap.plan.candidateGaps[0].candidate, 1);
        QVERIFY(!PlanCandidateGapText(gap.plan, gap.plan.candidateGaps[0]).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPlan)
#include "tst_plan.moc"
