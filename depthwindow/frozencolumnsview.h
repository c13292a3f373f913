// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableView>

namespace tarvik::depth {

// A table whose first columns stay in view while the others scroll
// sideways: a second view over the same model and selection shows them on
// top of the first ones. The wheel scrolls the table over either, sideways
// too (a horizontal wheel, or Shift with the vertical one).
class FrozenColumnsView : public QTableView {
    Q_OBJECT

  public:
    explicit FrozenColumnsView(int frozenColumns, QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    // Headers of the table's own kind for the scrolling and the frozen
    // columns (the view takes them).
    void setHeaders(QHeaderView* header, QHeaderView* frozenHeader);
    QTableView* frozenView() const { return m_frozen; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void updateGeometries() override;

  private:
    void columnResized(int column, int oldSize, int size);
    void updateFrozenColumns();
    void updateFrozenGeometry();

    QTableView* m_frozen;
    int m_count;
};

} // namespace tarvik::depth
