// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthui/boreholemodel.h"

#include "depth/soils.h"
#include "depthui/depthtext.h"

#include <QApplication>
#include <QStyle>
#include <QUndoCommand>
#include <QUndoStack>

namespace tarvik::depth {
namespace {

// Every table edit is a before/after pair of the whole borehole: a hundred
// rows at most, and the model turns the pair into row-level signals.
class BoreholeCommand : public QUndoCommand {
  public:
    BoreholeCommand(BoreholeModel& model, BoreholeRows before, BoreholeRows after,
                    const QString& text)
        : QUndoCommand(text), m_model(model), m_before(std::move(before)), m_after(std::move(after))
    {
    }
    void undo() override { m_model.apply(m_before); }
    void redo() override { m_model.apply(m_after); }

  private:
    BoreholeModel& m_model;
    BoreholeRows m_before;
    BoreholeRows m_after;
};

} // namespace

BoreholeModel::BoreholeModel(QUndoStack& undo, QObject* parent)
    : QAbstractTableModel(parent), m_undo(undo)
{
}

int BoreholeModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.rows.size());
}

int BoreholeModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString BoreholeModel::cellProblem(const LayerCell& cell, int column) const
{
    if (column == SoilColumn && !cell.soil) {
        if (cell.soilText.trimmed().isEmpty())
            return tr("No soil given");
        return SoilTextProblem(cell.soilText);
    }
    if (column == NColumn && !cell.n) {
        if (cell.nText.trimmed().isEmpty())
            return tr("No N given");
        QString why;
        const std::optional<double> n = ParseDecimal(cell.nText, m_locale, &why);
        if (n && *n < 0)
            return tr("N must be 0 or more");
        return why.isEmpty() ? tr("\"%1\" is not a number").arg(cell.nText) : why;
    }
    return QString();
}

QVariant BoreholeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const LayerCell& cell = m_rows.rows[size_t(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        if (column == DepthColumn)
            return index.row() + 1;
        if (column == SoilColumn)
            return cell.soil ? SoilLabel(*cell.soil) : cell.soilText;
        return cell.n ? DecimalText(*cell.n, m_locale) : cell.nText;
    case Qt::EditRole:
        if (column == DepthColumn)
            return index.row() + 1;
        if (column == SoilColumn)
            return cell.soil ? SoilLabel(*cell.soil) : cell.soilText;
        return cell.n ? DecimalText(*cell.n, m_locale) : cell.nText;
    case Qt::TextAlignmentRole:
        return column == SoilColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                    : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        if (column == DepthColumn)
            return tr("Layer %1 covers %2 to %1 m").arg(index.row() + 1).arg(index.row());
        const QString problem = cellProblem(cell, column);
        return problem.isEmpty() ? QVariant() : QVariant(problem);
    }
    case Qt::DecorationRole:
        if (column != DepthColumn && !cellProblem(cell, column).isEmpty())
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        return {};
    default:
        return {};
    }
}

QVariant BoreholeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case DepthColumn:
        return tr("Depth (m)");
    case SoilColumn:
        return tr("Soil");
    case NColumn:
        return tr("N (blows)");
    }
    return {};
}

Qt::ItemFlags BoreholeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() != DepthColumn)
        f |= Qt::ItemIsEditable;
    return f;
}

LayerCell BoreholeModel::withSoilText(LayerCell cell, const QString& text) const
{
    cell.soil = SoilFromText(text);
    cell.soilText = cell.soil ? QString() : text.trimmed();
    return cell;
}

LayerCell BoreholeModel::withNText(LayerCell cell, const QString& text) const
{
    std::optional<double> n = ParseDecimal(text, m_locale);
    if (n && *n < 0)
        n.reset();
    cell.n = n;
    cell.nText = n ? QString() : text.trimmed();
    return cell;
}

bool BoreholeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.column() == DepthColumn ||
        index.row() >= rowCount())
        return false;
    BoreholeRows after = m_rows;
    LayerCell& cell = after.rows[size_t(index.row())];
    if (value.typeId() == QMetaType::Int && index.column() == SoilColumn)
        cell = withSoilText(cell, QString::number(value.toInt()));
    else if (index.column() == SoilColumn)
        cell = withSoilText(cell, value.toString());
    else
        cell = withNText(cell, value.toString());
    if (after == m_rows)
        return true;
    push(after, index.column() == SoilColumn ? tr("Edit soil of layer %1").arg(index.row() + 1)
                                             : tr("Edit N of layer %1").arg(index.row() + 1));
    return true;
}

void BoreholeModel::setLocale(const QLocale& locale)
{
    m_locale = locale;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

void BoreholeModel::push(const BoreholeRows& after, const QString& text)
{
    m_undo.push(new BoreholeCommand(*this, m_rows, after, text));
}

void BoreholeModel::setName(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed == m_rows.name)
        return;
    BoreholeRows after = m_rows;
    after.name = trimmed;
    push(after, tr("Rename borehole"));
}

void BoreholeModel::appendRows(int count)
{
    const int room = kMaxLayers - rowCount();
    count = std::min(count, room);
    if (count <= 0)
        return;
    BoreholeRows after = m_rows;
    after.rows.resize(after.rows.size() + size_t(count));
    push(after, count == 1 ? tr("Add layer") : tr("Add %1 layers").arg(count));
}

void BoreholeModel::removeLastRows(int count)
{
    count = std::min(count, rowCount());
    if (count <= 0)
        return;
    BoreholeRows after = m_rows;
    after.rows.resize(after.rows.size() - size_t(count));
    push(after, count == 1 ? tr("Remove layer") : tr("Remove %1 layers").arg(count));
}

QStringList BoreholeModel::paste(const QString& text, int row, int column)
{
    QString body = text;
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    body.replace(u'\r', u'\n');
    while (body.endsWith(u'\n'))
        body.chop(1);
    QStringList problems;
    if (body.isEmpty())
        return problems;
    const QStringList lines = body.split(u'\n');
    BoreholeRows after = m_rows;
    row = std::max(row, 0);
    column = std::clamp(column, 0, ColumnCount - 1);
    bool ignoredBeyond = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int r = row + int(i);
        if (r >= kMaxLayers) {
            problems << tr("rows after layer %1 were left out: a borehole has at most %1 layers")
                            .arg(kMaxLayers);
            break;
        }
        if (size_t(r) >= after.rows.size())
            after.rows.resize(size_t(r) + 1);
        const QStringList fields = lines[i].split(u'\t');
        for (qsizetype j = 0; j < fields.size(); ++j) {
            const int c = column + int(j);
            LayerCell& cell = after.rows[size_t(r)];
            if (c == DepthColumn)
                continue; // depths are fixed by the row
            if (c == SoilColumn) {
                cell = withSoilText(cell, fields[j]);
            } else if (c == NColumn) {
                cell = withNText(cell, fields[j]);
            } else {
                if (!fields[j].trimmed().isEmpty())
                    ignoredBeyond = true;
                continue;
            }
            const QString problem = cellProblem(cell, c);
            if (!problem.isEmpty()) {
                problems << tr("layer %1, %2: %3")
                                .arg(r + 1)
                                .arg(c == SoilColumn ? tr("soil") : tr("N"), problem);
            }
        }
    }
    if (ignoredBeyond)
        problems << tr("columns to the right of N were left out");
    if (after != m_rows)
        push(after, tr("Paste"));
    return problems;
}

void BoreholeModel::clearCells(const QModelIndexList& cells)
{
    BoreholeRows after = m_rows;
    for (const QModelIndex& index : cells) {
        if (!index.isValid() || size_t(index.row()) >= after.rows.size())
            continue;
        LayerCell& cell = after.rows[size_t(index.row())];
        if (index.column() == SoilColumn)
            cell = withSoilText(cell, QString());
        else if (index.column() == NColumn)
            cell = withNText(cell, QString());
    }
    if (after != m_rows)
        push(after, tr("Clear cells"));
}

QString BoreholeModel::copy(int top, int left, int bottom, int right) const
{
    QStringList lines;
    for (int r = top; r <= bottom && r < rowCount(); ++r) {
        QStringList fields;
        for (int c = left; c <= right && c < ColumnCount; ++c)
            fields << data(index(r, c), Qt::DisplayRole).toString();
        lines << fields.join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}

void BoreholeModel::reset(const BoreholeRows& rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
    emit nameChanged(m_rows.name);
    emit contentChanged();
}

void BoreholeModel::apply(const BoreholeRows& rows)
{
    const int oldCount = rowCount();
    const int newCount = int(rows.rows.size());
    const bool renamed = rows.name != m_rows.name;
    // Rows are only ever added or removed at the bottom.
    if (newCount > oldCount)
        beginInsertRows(QModelIndex(), oldCount, newCount - 1);
    else if (newCount < oldCount)
        beginRemoveRows(QModelIndex(), newCount, oldCount - 1);
    m_rows = rows;
    if (newCount > oldCount)
        endInsertRows();
    else if (newCount < oldCount)
        endRemoveRows();
    const int common = std::min(oldCount, newCount);
    if (common > 0)
        emit dataChanged(index(0, 0), index(common - 1, ColumnCount - 1));
    if (renamed)
        emit nameChanged(m_rows.name);
    emit contentChanged();
}

Borehole BoreholeModel::readableLayers(CellProblem* problem) const
{
    Borehole borehole;
    borehole.name = m_rows.name;
    if (problem)
        *problem = CellProblem();
    for (size_t i = 0; i < m_rows.rows.size(); ++i) {
        const LayerCell& cell = m_rows.rows[i];
        for (int column : {int(SoilColumn), int(NColumn)}) {
            const QString why = cellProblem(cell, column);
            if (!why.isEmpty()) {
                if (problem)
                    *problem = CellProblem{int(i), column, why};
                return borehole;
            }
        }
        borehole.layers.push_back(Layer{*cell.soil, *cell.n});
    }
    return borehole;
}

} // namespace tarvik::depth
