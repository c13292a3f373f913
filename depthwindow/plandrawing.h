// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/plan.h"

#include <QPointF>
#include <QTransform>
#include <QWidget>

#include <memory>

namespace tarvik::depth {

class DocumentPlan;

// The plan drawn to scale (report/planpainter.h): caps, piles, columns and,
// when few enough are in view to read them, their labels, fitted to the
// widget, with a scale bar. The wheel zooms
// about the cursor, a drag pans, fit() (or the Home key) fits the plan
// again; a click on a column selects it in the document. It draws the plan
// it was last given and the document's selected column; a plan that cannot
// be made leaves it blank with why.
class PlanDrawing : public QWidget {
    Q_OBJECT

  public:
    explicit PlanDrawing(DocumentPlan& plan, QWidget* parent = nullptr);

    void setPlan(std::shared_ptr<const PlanOutcome> outcome, const QString& blank);
    // The whole plan in view again.
    void fit();
    // From plan metres to the widget, as drawn now.
    QTransform transform() const;
    double zoom() const { return m_zoom; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    const PlanEvaluation* shown() const;
    // Zooms by factor about a point of the widget.
    void zoomAbout(QPointF at, double factor);

    DocumentPlan& m_plan;
    std::shared_ptr<const PlanOutcome> m_outcome;
    QString m_blank; // said when there is no plan to draw
    double m_zoom = 1;
    QPointF m_pan;        // device units, on top of the fit
    QPointF m_pressedAt;  // where a press began
    QPointF m_lastDragAt; // the drag's last point
    bool m_dragged = false;
    bool m_pressed = false;
};

} // namespace tarvik::depth
