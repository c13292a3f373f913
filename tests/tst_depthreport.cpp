// SPDX-License-Identifier: GPL-3.0-or-later
// The report's charts, through what their frame painter is asked to draw
// (LoadDepthChart): a marker stands on the governing value its line is drawn
// through, and the legend lists what is drawn and nothing else.
#include "engine/capacity.h"
#include "engine/governing.h"
#include "engine/layerflags.h"
#include "engine/pile.h"
#include "report/depthreport.h"
#include "report/depthtext.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTest>

#include <algorithm>

using namespace tarvik::depth;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(tarvik::depth::PileType)
Q_DECLARE_METATYPE(tarvik::depth::MethodSet)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::vector<tarvik::depth::Borehole>)

namespace {

// 10 m of soft clay over dense sand: a CFA pile's point gives far more than
// its shaft, so that its R/FS is well above the 1.25 Rl that governs it.
Borehole ClayOverSand()
{
    std::vector<Layer> layers;
    for (int i = 1; i <= 16; ++i)
        layers.emplace_back(i <= 10 ? 300 : 100, i <= 10 ? 5.0 : 30.0);
    return Borehole{u"BH-1"_s, layers};
}

Pile CfaPile(PileType type = PileType::Cfa)
{
    Pile pile;
    pile.type = type;
    pile.section = PileSection{SectionShape::Circle, 0.5, 0, 0};
    return pile;
}

std::vector<ResultRow> RowsOf(const Pile& pile, const Settings& settings)
{
    const CapacityResult result = ComputeCapacity(ClayOverSand(), pile, settings);
    return result.ok() ? result.rows : std::vector<ResultRow>();
}

QStringList LegendTexts(const LoadDepthChart& chart)
{
    QStringList texts;
    for (const LegendEntry& entry : LegendOf(chart))
        texts << entry.text;
    return texts;
}

const ResultRow* RowAt(const std::vector<ResultRow>& rows, Method method, int depth)
{
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const ResultRow& r) {
        return r.method == method && r.tipDepth == depth;
    });
    return it == rows.end() ? nullptr : &*it;
}

// The method whose report colour a curve or marker has.
Method MethodOfColor(const QColor& color)
{
    const std::vector<QColor> colors = ChartColors().methods;
    const auto it = std::find(colors.begin(), colors.end(), color);
    return MethodTable[size_t(std::distance(colors.begin(), it))].method;
}

// A paint device that records the paths and ellipses drawn on it, with the
// pen and brush each was drawn with (lines, rectangles and text are not
// recorded).
class RecordingEngine : public QPaintEngine {
  public:
    struct Shape {
        QColor pen, brush;
        QPainterPath path;
    };
    std::vector<Shape> paths, ellipses;

    RecordingEngine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyPen)
            m_pen = state.pen().color();
        if (state.state() & DirtyBrush)
            m_brush = state.brush().style() == Qt::NoBrush ? QColor() : state.brush().color();
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
    }
    void drawPath(const QPainterPath& path) override
    {
        paths.push_back({m_pen, m_brush, m_transform.map(path)});
    }
    void drawEllipse(const QRectF& r) override
    {
        QPainterPath path;
        path.addEllipse(r);
        ellipses.push_back({m_pen, m_brush, m_transform.map(path)});
    }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawLines(const QLineF*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF&, const QTextItem&) override {}

  private:
    QColor m_pen, m_brush;
    QTransform m_transform;
};

class RecordingDevice : public QPaintDevice {
  public:
    RecordingEngine engine;
    QPaintEngine* paintEngine() const override { return const_cast<RecordingEngine*>(&engine); }

  protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
        case PdmHeight:
            return 2000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 300;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(m);
        }
    }
};

} // namespace

class TestDepthReport : public QObject {
    Q_OBJECT

  private slots:
    // Each marker stands on its line, at the governing allowable load of the
    // depth where the line first reaches the target or its recommended
    // length, not at the R/FS the bored-pile limit cuts down.
    void markersStandOnTheGoverningLoad()
    {
        const Settings settings;
        const double target = 900;
        const std::vector<ResultRow> rows = RowsOf(CfaPile(), settings);
        QVERIFY(!rows.empty());
        const LoadDepthChart chart =
            CapacityChart(rows, settings, target, kDefaultHoldDepth, QLocale::c(), ChartColors());
        QVERIFY(!chart.markers.empty());
        bool limitBites = false;
        for (const LoadDepthChart::Marker& marker : chart.markers) {
            const auto curve = std::find_if(
                chart.curves.begin(), chart.curves.end(),
                [&marker](const LoadDepthChart::Curve& c) { return c.color == marker.color; });
            QVERIFY(curve != chart.curves.end());
            QVERIFY(std::find(curve->points.begin(), curve->points.end(), marker.at) !=
                    curve->points.end());
            const Method method = MethodOfColor(marker.color);
            const int depth = int(marker.at.y());
            const ResultRow* row = RowAt(rows, method, depth);
            QVERIFY(row);
            QCOMPARE(marker.at.x(), Governing(*row).allowable);
            QVERIFY(marker.at.x() >= target);
            const TargetReach reach = ReachOfTarget(rows, method, target);
            QVERIFY(depth == reach.first || depth == reach.recommended);
            limitBites = limitBites || Governing(*row).criterion == GoverningCriterion::BoredLimit;
            if (method == Method::AokiVelloso) // the fault: R/FS is far above
                QVERIFY2(row->Pa > 1.5 * marker.at.x(), qPrintable(QString::number(row->Pa)));
        }
        QVERIFY(limitBites);
        // Every method that reaches the target has its marker.
        for (const MethodRow& method : MethodTable) {
            if (ReachOfTarget(rows, method.method, target).first)
                QVERIFY(std::any_of(chart.markers.begin(), chart.markers.end(),
                                    [&](const LoadDepthChart::Marker& m) {
                                        return MethodOfColor(m.color) == method.method;
                                    }));
        }
    }

    // The frame painter draws each line as one path through all its points,
    // each marker on a vertex of its line, and the target across the plot.
    void framePainterDrawsWhatItIsAsked()
    {
        const Settings settings;
        const std::vector<ResultRow> rows = RowsOf(CfaPile(), settings);
        const LoadDepthChart chart =
            CapacityChart(rows, settings, 900, kDefaultHoldDepth, QLocale::c(), ChartColors());
        RecordingDevice device;
        {
            QPainter painter(&device);
            PaintLoadDepthChart(painter, QRectF(0, 0, 2000, 1600), chart, QLocale::c());
        }
        const auto& paths = device.engine.paths;
        QVERIFY(!chart.curves.empty());
        for (const LoadDepthChart::Curve& curve : chart.curves) {
            const auto drawn = std::find_if(paths.begin(), paths.end(), [&](const auto& p) {
                return p.pen == curve.color && p.brush == QColor() &&
                       p.path.elementCount() == int(curve.points.size());
            });
            QVERIFY2(drawn != paths.end(), qPrintable(curve.legend));
            // Deeper points lower, larger loads further right, as in the chart.
            for (int i = 1; i < drawn->path.elementCount(); ++i) {
                const QPointF a = drawn->path.elementAt(i - 1), b = drawn->path.elementAt(i);
                const QPointF da = curve.points[size_t(i - 1)], db = curve.points[size_t(i)];
                QCOMPARE(b.y() > a.y(), db.y() > da.y());
                QCOMPARE(b.x() > a.x(), db.x() > da.x());
            }
            for (const LoadDepthChart::Marker& marker : chart.markers) {
                if (marker.color != curve.color)
                    continue;
                const auto vertex = std::find(curve.points.begin(), curve.points.end(), marker.at);
                const QPointF at = drawn->path.elementAt(int(vertex - curve.points.begin()));
                QVERIFY(std::any_of(device.engine.ellipses.begin(), device.engine.ellipses.end(),
                                    [&](const auto& e) {
                                        return e.brush == marker.color &&
                                               QLineF(e.path.boundingRect().center(), at).length() <
                                                   0.01;
                                    }));
            }
        }
    }

    // The legend names the lines drawn, in the methods' order, and the
    // target when there is one: a method with no row for the pile type, or
    // not chosen, has neither line nor entry.
    void legendListsWhatIsDrawn_data()
    {
        QTest::addColumn<PileType>("type");
        QTest::addColumn<MethodSet>("methods");
        QTest::addColumn<std::optional<double>>("target");
        QTest::addColumn<QStringList>("legend");
        const QString av = MethodName(Method::AokiVelloso);
        const QString dq = MethodName(Method::DecourtQuaresma);
        const QString tx = MethodName(Method::Teixeira);
        const std::optional<double> none;
        QTest::newRow("CFA: no Teixeira")
            << PileType::Cfa << MethodSet::all() << std::optional<double>(900)
            << QStringList{av, dq, u"Target 900 kN"_s};
        QTest::newRow("omega: Aoki-Velloso alone")
            << PileType::Omega << MethodSet::all() << none << QStringList{av};
        QTest::newRow("root: all three")
            << PileType::Root << MethodSet::all() << none << QStringList{av, dq, tx};
        QTest::newRow("bored, Décourt-Quaresma chosen")
            << PileType::Bored << MethodSet{Method::DecourtQuaresma} << std::optional<double>(450.5)
            << QStringList{dq, u"Target 450.5 kN"_s};
        QTest::newRow("CFA, Teixeira alone: the target only")
            << PileType::Cfa << MethodSet{Method::Teixeira} << std::optional<double>(900)
            << QStringList{u"Target 900 kN"_s};
        QTest::newRow("a target of 0 is none")
            << PileType::Cfa << MethodSet::all() << std::optional<double>(0) << QStringList{av, dq};
    }

    void legendListsWhatIsDrawn()
    {
        QFETCH(PileType, type);
        QFETCH(MethodSet, methods);
        QFETCH(std::optional<double>, target);
        QFETCH(QStringList, legend);
        Settings settings;
        settings.methods = methods;
        const std::vector<ResultRow> rows = RowsOf(CfaPile(type), settings);
        const LoadDepthChart chart =
            CapacityChart(rows, settings, target, kDefaultHoldDepth, QLocale::c(), ChartColors());
        QCOMPARE(LegendTexts(chart), legend);
        QCOMPARE(qsizetype(chart.curves.size()), legend.size() - (target > 0.0 ? 1 : 0));
        for (const LoadDepthChart::Curve& curve : chart.curves)
            QVERIFY(!curve.points.empty());
    }

    // Curves of one legend text (the site chart's boreholes) are listed
    // once; a band or curve with no points, or no text, is not listed.
    void legendOfBandsAndCurves()
    {
        LoadDepthChart chart;
        const std::vector<QPointF> some{{100, 1}, {200, 2}};
        chart.bands.push_back({u"Range"_s, Qt::blue, some, some});
        chart.bands.push_back({u"Empty range"_s, Qt::blue, {}, {}});
        chart.curves.push_back({u"Boreholes"_s, Qt::gray, 0.05, some});
        chart.curves.push_back({u"Boreholes"_s, Qt::gray, 0.05, some});
        chart.curves.push_back({u"Empty"_s, Qt::red, 0.1, {}});
        chart.curves.push_back({QString(), Qt::red, 0.1, some});
        chart.curves.push_back({u"Site"_s, Qt::black, 0.14, {{150, 1}}});
        chart.target = 120;
        chart.targetLegend = u"Target"_s;
        QCOMPARE(LegendTexts(chart),
                 (QStringList{u"Range"_s, u"Boreholes"_s, u"Site"_s, u"Target"_s}));
        const std::vector<LegendEntry> entries = LegendOf(chart);
        QVERIFY(entries.front().kind == LegendEntry::Band);
        QVERIFY(entries.back().kind == LegendEntry::Target);
    }

    // The report's warnings on the layers: one line per kind of flag,
    // consecutive metres as a range, a flag of every layer of every borehole
    // in one sentence, and a file's notice once without depths.
    void layerFlagWarningsAreGrouped_data()
    {
        QTest::addColumn<std::vector<Borehole>>("boreholes");
        QTest::addColumn<QStringList>("lines");
        const auto log = [](const QString& name, std::vector<unsigned> flags) {
            std::vector<Layer> layers;
            for (const unsigned f : flags)
                layers.emplace_back(300, 5.0, f);
            return Borehole{name, layers};
        };
        const QString described = LayerFlagSentences(SoilFromDescription).value(0);
        const QString interpolated = LayerFlagSentences(NInterpolated).value(0);
        const QString recoded = LayerFlagSentences(TextRecoded).value(0);
        const unsigned d = SoilFromDescription;
        const unsigned i = NInterpolated;
        QTest::newRow("ranges, single metres, one line per kind")
            << std::vector<Borehole>{log(u"SP-01"_s, {d, d | i, d | i, 0, d, i, d})}
            << QStringList{u"SP-01, 2–3, 6 m: %1."_s.arg(interpolated),
                           u"SP-01, 1–3, 5, 7 m: %1."_s.arg(described)};
        QTest::newRow("two boreholes, one line")
            << std::vector<Borehole>{log(u"SP-01"_s, {0, i, i}), log(u"SP-02"_s, {i, 0})}
            << QStringList{u"SP-01, 2–3 m; SP-02, 1 m: %1."_s.arg(interpolated)};
        QTest::newRow("every layer of every borehole")
            << std::vector<Borehole>{log(u"SP-01"_s, {d, d, d}), log(u"SP-02"_s, {d, d})}
            << QStringList{u"Every layer of every borehole: %1."_s.arg(described)};
        QTest::newRow("a file's notice once, without depths")
            << std::vector<Borehole>{log(u"SP-01"_s, {TextRecoded, 0}),
                                     log(u"SP-02"_s, {0, TextRecoded}), log(u"SP-03"_s, {0})}
            << QStringList{u"SP-01, SP-02: %1."_s.arg(recoded)};
        QTest::newRow("no flags") << std::vector<Borehole>{log(u"SP-01"_s, {0, 0})}
                                  << QStringList{};
    }
    void layerFlagWarningsAreGrouped()
    {
        QFETCH(std::vector<Borehole>, boreholes);
        QFETCH(QStringList, lines);
        std::vector<const Borehole*> pointers;
        for (const Borehole& b : boreholes)
            pointers.push_back(&b);
        QCOMPARE(LayerFlagWarnings(pointers, tarvik::Catalogue()), lines);
    }
};

QTEST_MAIN(TestDepthReport)
#include "tst_depthreport.moc"
