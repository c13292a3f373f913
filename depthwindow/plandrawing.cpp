// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthwindow/plandrawing.h"

#include "depthwindow/documentplan.h"
#include "report/planpainter.h"

#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace tarvik::depth {
namespace {

// The margin of the fitted plan, and how near a column a click takes it
// (device pixels); a press that moves less than a drag is a click.
constexpr double kMargin = 16;
constexpr double kClickTolerance = 6;
constexpr double kDragDistance = 4;
// Zoom at most this far either way from the fit.
constexpr double kMostZoom = 200;
// Labels are written when at most this many columns are in view: more are
// too close to read, and placing their labels clear of each other costs.
constexpr std::size_t kMostLabelled = 60;

// The columns of plan whose cap or marker may show in view (m): the plan
// itself when all of them may, else a plan of those alone (their results
// and selection renumbered), for the painter to draw no more than shows.
struct InView {
    PlanEvaluation subset;
    std::optional<int> selected;
    std::size_t count = 0;
    bool all = true;
};

InView ColumnsInView(const PlanEvaluation& plan, const QRectF& view, int selected)
{
    InView in;
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < plan.results.size(); ++i) {
        const PlanColumnResult& result = plan.results[i];
        const PlanColumn& column = plan.columns.at(std::size_t(result.column));
        double reach = kPlanMarkerArm;
        if (result.chosen)
            reach = std::max({reach, result.chosen->capX / 2, result.chosen->capY / 2});
        if (view.adjusted(-reach, -reach, reach, reach).contains(QPointF(column.x, column.y)))
            shown.push_back(i);
    }
    in.count = shown.size();
    in.all = shown.size() == plan.results.size();
    if (in.all) {
        if (selected >= 0)
            in.selected = selected;
        return in;
    }
    in.subset.candidates = plan.candidates;
    in.subset.settings = plan.settings;
    in.subset.priced = plan.priced;
    for (const std::size_t i : shown) {
        PlanColumnResult result = plan.results[i];
        if (result.column == selected)
            in.selected = int(in.subset.columns.size());
        in.subset.columns.push_back(plan.columns.at(std::size_t(result.column)));
        result.column = int(in.subset.results.size());
        in.subset.results.push_back(std::move(result));
    }
    return in;
}

} // namespace

PlanDrawing::PlanDrawing(DocumentPlan& plan, QWidget* parent) : QWidget(parent), m_plan(plan)
{
    setObjectName(QStringLiteral("planDrawing"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(200, 160);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    connect(&plan, &DocumentPlan::selectedColumnChanged, this, [this] { update(); });
}

void PlanDrawing::setPlan(std::shared_ptr<const PlanOutcome> outcome, const QString& blank)
{
    m_outcome = std::move(outcome);
    m_blank = blank;
    update();
}

const PlanEvaluation* PlanDrawing::shown() const
{
    return m_outcome && m_outcome->ok() ? &m_outcome->plan : nullptr;
}

void PlanDrawing::fit()
{
    m_zoom = 1;
    m_pan = QPointF();
    update();
}

QTransform PlanDrawing::transform() const
{
    const PlanEvaluation* plan = shown();
    if (!plan)
        return QTransform();
    return PlanFitTransform(*plan, QRectF(rect()), kMargin) *
           QTransform(m_zoom, 0, 0, m_zoom, m_pan.x(), m_pan.y());
}

void PlanDrawing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const PlanEvaluation* plan = shown();
    if (!plan) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                         m_blank);
        return;
    }
    const QTransform t = transform();
    const QRectF frame(rect());
    const InView in = ColumnsInView(*plan, t.inverted().mapRect(frame), m_plan.selectedColumn());
    painter.setRenderHint(QPainter::Antialiasing);
    PlanPaintOptions options;
    options.colors = PlanColorsFor(palette());
    options.selected = in.selected;
    options.frame = frame;
    options.scaleBar = true;
    options.names = options.groupLabels = in.count <= kMostLabelled;
    PaintPlan(painter, in.all ? *plan : in.subset, t, options);
}

void PlanDrawing::zoomAbout(QPointF at, double factor)
{
    const double zoom = std::clamp(m_zoom * factor, 1 / kMostZoom, kMostZoom);
    // The point under the cursor stays there: at = zoom q + pan for the
    // fitted point q, before and after.
    m_pan = at - (at - m_pan) * (zoom / m_zoom);
    m_zoom = zoom;
    update();
}

void PlanDrawing::wheelEvent(QWheelEvent* event)
{
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0 || !shown()) {
        event->ignore();
        return;
    }
    zoomAbout(event->position(), std::pow(1.25, steps));
    event->accept();
}

void PlanDrawing::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    m_dragged = false;
    m_pressedAt = m_lastDragAt = event->position();
}

void PlanDrawing::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed)
        return;
    const QPointF at = event->position();
    if (!m_dragged && QLineF(at, m_pressedAt).length() < kDragDistance)
        return;
    if (!m_dragged)
        setCursor(Qt::ClosedHandCursor);
    m_dragged = true;
    m_pan += at - m_lastDragAt;
    m_lastDragAt = at;
    update();
}

void PlanDrawing::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    if (m_dragged) {
        unsetCursor();
        return;
    }
    const PlanEvaluation* plan = shown();
    if (!plan)
        return;
    const QTransform t = transform();
    const double scale = PlanScale(t);
    if (!(scale > 0))
        return;
    const std::optional<int> column =
        PlanColumnAt(*plan, t.inverted().map(event->position()), kClickTolerance / scale);
    m_plan.setSelectedColumn(column.value_or(-1));
}

void PlanDrawing::keyPressEvent(QKeyEvent* event)
{
    const QPointF centre = QRectF(rect()).center();
    switch (event->key()) {
    case Qt::Key_Home:
        fit();
        return;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomAbout(centre, 1.25);
        return;
    case Qt::Key_Minus:
        zoomAbout(centre, 1 / 1.25);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace tarvik::depth
