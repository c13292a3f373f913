// SPDX-License-Identifier: GPL-3.0-or-later
// The plan painter: the fit keeps every cap, pile and marker inside the
// area with one scale, a click finds the column whose cap it falls in, and
// the painted piles, the unplaced marker and the selection are where the
// plan puts them (no labels: nothing depends on a font).
#include "report/planpainter.h"

#include "plansample.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace tarvik::depth;
using tarvik::testing::SamplePlan;

namespace {

// Every point the plan draws to scale: caps' corners, piles' extremes,
// markers' ends.
std::vector<QPointF> DrawnPoints(const PlanEvaluation& plan)
{
    std::vector<QPointF> points;
    for (const PlanColumnResult& result : plan.results) {
        const PlanColumn& c = plan.columns[std::size_t(result.column)];
        for (int sx : {-1, 1})
            for (int sy : {-1, 1})
                points.emplace_back(c.x + sx * kPlanMarkerArm, c.y + sy * kPlanMarkerArm);
        if (!result.chosen)
            continue;
        const PlanGroup& g = *result.chosen;
        const double r = plan.candidates[std::size_t(g.candidate)].size / 2;
        for (int sx : {-1, 1})
            for (int sy : {-1, 1}) {
                points.emplace_back(c.x + sx * g.capX / 2, c.y + sy * g.capY / 2);
                for (const PlanPile& p : g.piles)
                    points.emplace_back(c.x + p.x + sx * r, c.y + p.y + sy * r);
            }
    }
    return points;
}

QPointF Centre(const PlanEvaluation& plan, int column, QPointF offset = {})
{
    const PlanColumn& c = plan.columns[std::size_t(column)];
    return QPointF(c.x, c.y) + offset;
}

bool Dark(QRgb pixel)
{
    return qGray(pixel) < 200;
}

bool White(QRgb pixel)
{
    return qGray(pixel) > 250;
}

} // namespace

class TestPlanPainter : public QObject {
    Q_OBJECT

  private slots:
    // Wide and tall areas, with and without a margin: everything inside the
    // area less the margin, x and y at one scale, the plan's wider side
    // filling it, centred; zoom multiplies on top in device units.
    void fitKeepsThePlanInside_data()
    {
        QTest::addColumn<QRectF>("area");
        QTest::addColumn<double>("margin");
        QTest::newRow("wide") << QRectF(10, 20, 800, 300) << 12.0;
        QTest::newRow("tall") << QRectF(0, 0, 200, 900) << 0.0;
        QTest::newRow("square") << QRectF(-50, -50, 500, 500) << 40.0;
    }
    void fitKeepsThePlanInside()
    {
        QFETCH(QRectF, area);
        QFETCH(double, margin);
        const PlanEvaluation plan = SamplePlan();
        const QTransform t = PlanFitTransform(plan, area, margin);
        QCOMPARE(t.m11(), -t.m22()); // one scale; y up
        QCOMPARE(t.m12(), 0.0);
        QCOMPARE(t.m21(), 0.0);
        const QRectF room = area.adjusted(margin, margin, -margin, -margin);
        double left = 1e300, right = -1e300, top = 1e300, bottom = -1e300;
        for (const QPointF& p : DrawnPoints(plan)) {
            const QPointF d = t.map(p);
            QVERIFY2(room.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(d),
                     qPrintable(QStringLiteral("%1, %2").arg(d.x()).arg(d.y())));
            left = std::min(left, d.x());
            right = std::max(right, d.x());
            top = std::min(top, d.y());
            bottom = std::max(bottom, d.y());
        }
        const QRectF drawn(QPointF(left, top), QPointF(right, bottom));
        QVERIFY(qAbs(drawn.width() - room.width()) < 1e-6 ||
                qAbs(drawn.height() - room.height()) < 1e-6);
        QVERIFY(qAbs(drawn.center().x() - room.center().x()) < 1e-6);
        QVERIFY(qAbs(drawn.center().y() - room.center().y()) < 1e-6);
        // y up: P3 stands south of P1, so lower on the device.
        QVERIFY(t.map(Centre(plan, 2)).y() > t.map(Centre(plan, 0)).y());
        const QTransform zoomed = t * QTransform(2, 0, 0, 2, 30, -5);
        QCOMPARE(PlanScale(zoomed), 2 * PlanScale(t));
    }

    // A click in a cap finds its column, on a lone marker within the
    // tolerance too; nothing far away; the nearest column where caps
    // overlap.
    void columnAtAPoint_data()
    {
        QTest::addColumn<int>("near");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<double>("tolerance");
        QTest::addColumn<int>("expected"); // -1: none
        QTest::newRow("P1's centre") << 0 << QPointF() << 0.1 << 0;
        QTest::newRow("P1's cap corner") << 0 << QPointF(-0.67, 0.58) << 0.0 << 0;
        QTest::newRow("just out of P1's cap") << 0 << QPointF(-0.70, 0) << 0.0 << -1;
        QTest::newRow("P2's cap, its edge") << 1 << QPointF(0.6, -0.29) << 0.0 << 1;
        QTest::newRow("P3's marker (no cap)") << 2 << QPointF(0.15, 0.1) << 0.25 << 2;
        QTest::newRow("beside P3, out of tolerance") << 2 << QPointF(0.3, 0) << 0.25 << -1;
        QTest::newRow("far away") << 0 << QPointF(50, 50) << 1.0 << -1;
    }
    void columnAtAPoint()
    {
        QFETCH(int, near);
        QFETCH(QPointF, offset);
        QFETCH(double, tolerance);
        QFETCH(int, expected);
        const PlanEvaluation plan = SamplePlan();
        const std::optional<int> found = PlanColumnAt(plan, Centre(plan, near, offset), tolerance);
        QCOMPARE(found.value_or(-1), expected);
    }

    void overlappingCapsGiveTheNearest()
    {
        PlanEvaluation plan = SamplePlan();
        plan.columns[1].x = plan.columns[0].x + 1.0; // P2's cap now overlaps P1's
        const QPointF between = Centre(plan, 0, QPointF(0.6, 0));
        QCOMPARE(PlanColumnAt(plan, between, 0).value_or(-1), 1);
        QCOMPARE(PlanColumnAt(plan, Centre(plan, 0, QPointF(0.4, 0)), 0).value_or(-1), 0);
    }

    // Painted without labels: each pile's centre is dark, the cap's empty
    // corner and the area outside the plan are white, the column no group
    // carries has a red marker; the selected column's cap is tinted.
    void paintsPilesWhereThePlanPutsThem()
    {
        const PlanEvaluation plan = SamplePlan();
        QImage image(600, 400, QImage::Format_RGB32);
        const QRectF area(0, 0, 600, 400);
        const QTransform t = PlanFitTransform(plan, area, 20);
        const auto paint = [&](std::optional<int> selected) {
            image.fill(Qt::white);
            QPainter painter(&image);
            PlanPaintOptions options;
            options.names = false;
            options.groupLabels = false;
            options.selected = selected;
            PaintPlan(painter, plan, t, options);
        };
        const auto pixel = [&](QPointF metres) {
            const QPoint at = t.map(metres).toPoint();
            return image.pixel(at);
        };
        paint(std::nullopt);
        for (int column : {0, 1})
            for (const PlanPile& pile : plan.results[std::size_t(column)].chosen->piles)
                QVERIFY(Dark(pixel(Centre(plan, column, QPointF(pile.x, pile.y)))));
        const QPointF emptyCorner = Centre(plan, 0, QPointF(-0.45, 0.35));
        QVERIFY(White(pixel(emptyCorner)));
        QVERIFY(White(pixel(Centre(plan, 0, QPointF(0, -1.5)))));
        QVERIFY(White(image.pixel(2, 2)));
        const QRgb unplaced = pixel(Centre(plan, 2));
        QVERIFY2(qRed(unplaced) > qGreen(unplaced) + 80, qPrintable(QString::number(unplaced, 16)));

        paint(0);
        QVERIFY(!White(pixel(emptyCorner)));
        QVERIFY(White(pixel(Centre(plan, 1, QPointF(-0.1, 0.22)))));
    }

    void scaleBarLength_data()
    {
        QTest::addColumn<double>("span");
        QTest::addColumn<double>("length");
        QTest::newRow("7.3") << 7.3 << 5.0;
        QTest::newRow("1") << 1.0 << 1.0;
        QTest::newRow("0.3") << 0.3 << 0.2;
        QTest::newRow("19.99") << 19.99 << 10.0;
        QTest::newRow("20") << 20.0 << 20.0;
        QTest::newRow("480") << 480.0 << 200.0;
    }
    void scaleBarLength()
    {
        QFETCH(double, span);
        QFETCH(double, length);
        QCOMPARE(PlanScaleBarLength(span), length);
    }
};

QTEST_MAIN(TestPlanPainter)
#include "tst_planpainter.moc"
