// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthwindow/frozencolumnsview.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QWheelEvent>

namespace tarvik::depth {

// A second table, a child of this one, lies over the left edge. It shows the first m_count columns
// of the same model with the same rows and selection, and has no scroll bars, focus or editing of
// its own.
FrozenColumnsView::FrozenColumnsView(int frozenColumns, QWidget* parent)
    : QTableView(parent), m_frozen(new QTableView(this)), m_count(frozenColumns)
{
    m_frozen->setObjectName(QStringLiteral("frozenColumns"));
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->verticalHeader()->hide();
    m_frozen->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollMode(ScrollPerPixel);
    m_frozen->setEditTriggers(NoEditTriggers);
    m_frozen->setWordWrap(false);
    m_frozen->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // The main viewport goes below the overlay so the frozen columns paint over the scrolled cells
    // behind them.
    viewport()->stackUnder(m_frozen);
    // The frozen columns scroll nothing of their own: the wheel over them
    // scrolls the table.
    m_frozen->viewport()->installEventFilter(this);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);

    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            &FrozenColumnsView::columnResized);
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int row, int, int size) { m_frozen->setRowHeight(row, size); });
    // The two connections keep both vertical positions equal in either direction. QAbstractSlider
    // emits valueChanged only when the value actually changes, so the pair does not loop.
    connect(m_frozen->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_frozen->verticalScrollBar(),
            &QAbstractSlider::setValue);
}

// The selection mode and alternating colours are copied here and again in updateFrozenColumns, not
// when they later change. Sharing the selection model makes a selection show in both tables.
void FrozenColumnsView::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    m_frozen->setModel(model);
    m_frozen->setSelectionModel(selectionModel());
    m_frozen->setSelectionMode(selectionMode());
    m_frozen->setAlternatingRowColors(alternatingRowColors());
    m_frozen->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    // A model reset or inserted columns re-hide the overlay's extra columns. These connections are
    // made for each model set.
    if (model) {
        connect(model, &QAbstractItemModel::modelReset, this,
                &FrozenColumnsView::updateFrozenColumns);
        connect(model, &QAbstractItemModel::columnsInserted, this,
                &FrozenColumnsView::updateFrozenColumns);
    }
    updateFrozenColumns();
}

// The overlay gets its own header, fixed in size. Widths follow the main header through
// columnResized, so the new main header gets that connection too.
void FrozenColumnsView::setHeaders(QHeaderView* header, QHeaderView* frozenHeader)
{
    setHorizontalHeader(header);
    m_frozen->setHorizontalHeader(frozenHeader);
    frozenHeader->setSectionResizeMode(QHeaderView::Fixed);
    connect(header, &QHeaderView::sectionResized, this, &FrozenColumnsView::columnResized);
    updateFrozenColumns();
}

void FrozenColumnsView::columnResized(int column, int, int size)
{
    // Only resizes of frozen columns are copied across; wider columns change no overlay width.
    if (column < m_count) {
        m_frozen->setColumnWidth(column, size);
        updateFrozenGeometry();
    }
}

void FrozenColumnsView::updateFrozenColumns()
{
    if (!model())
        return;
    m_frozen->setAlternatingRowColors(alternatingRowColors());
    m_frozen->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    // Example: with m_count 2 and 5 model columns, columns 2 to 4 are hidden in the overlay and
    // columns 0 and 1 take the main table's widths.
    for (int column = 0; column < model()->columnCount(); ++column) {
        m_frozen->setColumnHidden(column, column >= m_count);
        if (column < m_count)
            m_frozen->setColumnWidth(column, columnWidth(column));
    }
    // The overlay is hidden when the model has no columns.
    m_frozen->setVisible(model()->columnCount() > 0);
    updateFrozenGeometry();
}

void FrozenColumnsView::updateFrozenGeometry()
{
    // The overlay's width is the sum of the frozen columns' widths. It sits just right of the
    // vertical header, inside the frame, and covers the header and the viewport. Its header height
    // is matched so its rows line up.
    int width = 0;
    for (int column = 0; column < m_count && model() && column < model()->columnCount(); ++column)
        width += columnWidth(column);
    m_frozen->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    m_frozen->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), width,
                          viewport()->height() + horizontalHeader()->height());
}

bool FrozenColumnsView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_frozen->viewport() && event->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

void FrozenColumnsView::wheelEvent(QWheelEvent* event)
{
    // Shift turns the vertical wheel sideways, as in other programs' tables.
    const QPoint delta = event->angleDelta();
    // Only a purely vertical wheel with Shift is turned. transposed() swaps x and y, and Shift is
    // removed so the base handler sees a plain sideways scroll.
    if ((event->modifiers() & Qt::ShiftModifier) && delta.x() == 0 && delta.y() != 0) {
        QWheelEvent sideways(event->position(), event->globalPosition(),
                             event->pixelDelta().transposed(), delta.transposed(), event->buttons(),
                             event->modifiers() & ~Qt::ShiftModifier, event->phase(),
                             event->inverted(), event->source());
        QTableView::wheelEvent(&sideways);
        // The acceptance of the substitute event is copied back so the original event propagates
        // as the base handler decided.
        event->setAccepted(sideways.isAccepted());
        return;
    }
    QTableView::wheelEvent(event);
}

void FrozenColumnsView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    updateFrozenGeometry();
}

void FrozenColumnsView::updateGeometries()
{
    QTableView::updateGeometries();
    // The base class lays out headers and scroll bars again, and the overlay is resynchronised
    // after it.
    updateFrozenColumns();
}

void FrozenColumnsView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // A frozen column is always in view: only the rows scroll for it.
    if (!model() || !index.isValid() || index.column() >= m_count ||
        m_count >= model()->columnCount()) {
        QTableView::scrollTo(index, hint);
        return;
    }
    // The first unfrozen column of the same row is targeted: the row comes into view without
    // scrolling sideways to a column that is always shown.
    QTableView::scrollTo(model()->index(index.row(), m_count, index.parent()), hint);
}

} // namespace tarvik::depth
