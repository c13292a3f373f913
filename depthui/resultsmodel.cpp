// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthui/resultsmodel.h"

#include "depthui/depthtext.h"

#include "depth/capacitytext.h"
#include "depth/governing.h"
#include "depth/layerflags.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QStyle>

#include <algorithm>

namespace tarvik::depth {
namespace {

QString quantityName(ResultsModel::Quantity q)
{
    switch (q) {
    case ResultsModel::Quantity::Tip:
        return ResultsModel::tr("Tip (m)");
    case ResultsModel::Quantity::Soil:
        return ResultsModel::tr("Soil at tip");
    case ResultsModel::Quantity::N:
        return ResultsModel::tr("N at tip");
    case ResultsModel::Quantity::Rl:
        return QStringLiteral("Rl (kN)");
    case ResultsModel::Quantity::Rp:
        return QStringLiteral("Rp (kN)");
    case ResultsModel::Quantity::R:
        return QStringLiteral("R (kN)");
    case ResultsModel::Quantity::Pa:
        return QStringLiteral("Pa (kN)");
    case ResultsModel::Quantity::PaPartial:
        return ResultsModel::tr("Pa partial (kN)");
    }
    return {};
}

} // namespace

ResultsModel::ResultsModel(QObject* parent) : QAbstractTableModel(parent) {}

int ResultsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

int ResultsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

const ResultRow* ResultsModel::find(int row, Method method) const
{
    const std::vector<int>& index = m_index[MethodIndex(method)];
    if (row < 0 || size_t(row) >= index.size() || index[size_t(row)] < 0)
        return nullptr;
    return &m_rows[size_t(index[size_t(row)])];
}

std::optional<double> ResultsModel::value(int row, int column) const
{
    if (column < 0 || size_t(column) >= m_columns.size())
        return std::nullopt;
    const Column& c = m_columns[size_t(column)];
    const ResultRow* r = find(row, c.method);
    if (!r)
        return std::nullopt;
    switch (c.quantity) {
    case Quantity::Rl:
        return r->Rl;
    case Quantity::Rp:
        return r->Rp;
    case Quantity::R:
        return r->R;
    case Quantity::Pa:
        return r->Pa;
    case Quantity::PaPartial:
        return r->PaPartial;
    default:
        return std::nullopt;
    }
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rowCount || size_t(index.column()) >= m_columns.size())
        return {};
    const Column& c = m_columns[size_t(index.column())];
    if (role == Qt::TextAlignmentRole) {
        return c.quantity == Quantity::Soil ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                            : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role == Qt::BackgroundRole) {
        if (index.row() == m_targetRow) {
            // Lighter than a selection, in a light or a dark theme.
            QColor colour = QGuiApplication::palette().color(QPalette::Highlight);
            colour.setAlpha(70);
            return colour;
        }
        return {};
    }
    if (role == Qt::FontRole) {
        // The governing one of a method's two allowable loads.
        if (c.quantity != Quantity::Pa && c.quantity != Quantity::PaPartial)
            return {};
        const ResultRow* r = find(index.row(), c.method);
        if (!r || !r->PaPartial)
            return {};
        const bool partialGoverns = Governing(*r).criterion == GoverningCriterion::PartialFactors;
        if (partialGoverns != (c.quantity == Quantity::PaPartial))
            return {};
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    const size_t row = size_t(index.row());
    const Layer* layer = row < m_layers.size() ? &m_layers[row] : nullptr;
    if (role == Qt::DecorationRole) {
        // A row with warnings shows a mark on its allowable load.
        if (c.quantity != Quantity::Pa)
            return {};
        const ResultRow* r = find(index.row(), c.method);
        if (!r || r->warnings == 0)
            return {};
        return QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (c.quantity) {
    case Quantity::Tip:
        return index.row() + 1;
    case Quantity::Soil:
        if (!layer)
            return QString();
        if (role == Qt::ToolTipRole)
            return LayerFlagSentences(layer->flags).join(u'\n');
        return LayerSoilText(*layer);
    case Quantity::N:
        if (!layer)
            return QString();
        if (role == Qt::ToolTipRole) {
            QStringList tip = LayerFlagSentences(layer->flags);
            if (m_nCap && layer->n > *m_nCap && !layer->isInert())
                tip << tr("Above the cap of %1: the methods that read the cap use %1")
                           .arg(DecimalText(*m_nCap, m_locale));
            return tip.join(u'\n');
        }
        return layer->flags & NoTest ? QStringLiteral("\u2014") : DecimalText(layer->n, m_locale);
    default: {
        const std::optional<double> v = value(index.row(), index.column());
        if (!v) {
            if (role == Qt::ToolTipRole && !m_note[MethodIndex(c.method)].isEmpty())
                return m_note[MethodIndex(c.method)];
            if (role == Qt::ToolTipRole && find(index.row(), c.method) == nullptr)
                return layer && layer->isInert()
                           ? tr("No row: no tip is placed in a layer that bears nothing or "
                                "has no test near")
                           : tr("No row: the point needs a layer below the tip that has a test "
                                "and bears");
            return QString();
        }
        if (role == Qt::ToolTipRole &&
            (c.quantity == Quantity::Pa || c.quantity == Quantity::PaPartial)) {
            const ResultRow* r = find(index.row(), c.method);
            QStringList tip;
            if (r && r->PaPartial &&
                (Governing(*r).criterion == GoverningCriterion::PartialFactors) ==
                    (c.quantity == Quantity::PaPartial))
                tip << tr("Governs: the smaller of R/FS and the partial-factor value");
            if (r)
                tip << RowWarningSentences(r->warnings);
            return tip.join(u'\n');
        }
        return KiloNewtonText(*v, m_locale);
    }
    }
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical || size_t(section) >= m_columns.size())
        return {};
    const Column& c = m_columns[size_t(section)];
    const bool perMethod =
        c.quantity != Quantity::Tip && c.quantity != Quantity::Soil && c.quantity != Quantity::N;
    if (role == Qt::DisplayRole) {
        if (!perMethod)
            return quantityName(c.quantity);
        return QString::fromUtf8(MethodInfo(c.method).shortLabel) + u' ' + quantityName(c.quantity);
    }
    if (role == Qt::ToolTipRole && perMethod)
        return MethodName(c.method) + u' ' + quantityName(c.quantity);
    return {};
}

void ResultsModel::setLocale(const QLocale& locale)
{
    m_locale = locale;
    if (m_rowCount > 0 && !m_columns.empty())
        emit dataChanged(index(0, 0), index(m_rowCount - 1, columnCount() - 1));
}

void ResultsModel::setResults(const Borehole& borehole, const Settings& settings,
                              const std::vector<ResultRow>& rows)
{
    std::vector<Column> columns{{Quantity::Tip}, {Quantity::Soil}, {Quantity::N}};
    std::vector<Method> methods;
    for (const depth::MethodRow& row : depth::MethodTable)
        if (settings.methods.contains(row.method))
            methods.push_back(row.method);
    // The allowable loads first, side by side; then the resistances.
    for (Method method : methods) {
        columns.push_back({Quantity::Pa, method});
        if (depth::MethodInfo(method).fillsPartial)
            columns.push_back({Quantity::PaPartial, method});
    }
    for (Method method : methods) {
        for (Quantity q : {Quantity::Rl, Quantity::Rp, Quantity::R})
            columns.push_back({q, method});
    }
    m_methods = methods;
    const int newRowCount = rows.empty() ? 0 : int(borehole.layers.size());
    const bool sameShape = newRowCount == m_rowCount && columns.size() == m_columns.size() &&
                           std::equal(columns.begin(), columns.end(), m_columns.begin(),
                                      [](const Column& a, const Column& b) {
                                          return a.quantity == b.quantity && a.method == b.method;
                                      });
    if (!sameShape)
        beginResetModel();
    m_columns = std::move(columns);
    m_layers = borehole.layers;
    m_nCap = settings.reads(ReadsNCap) ? settings.nCap : std::nullopt;
    m_rows = rows;
    m_rowCount = newRowCount;
    for (std::vector<int>& index : m_index)
        index.assign(size_t(newRowCount), -1);
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const ResultRow& r = m_rows[i];
        if (r.tipDepth >= 1 && r.tipDepth <= newRowCount)
            m_index[MethodIndex(r.method)][size_t(r.tipDepth - 1)] = int(i);
    }
    updateTargetRow();
    if (!sameShape)
        endResetModel();
    else if (m_rowCount > 0)
        emit dataChanged(index(0, 0), index(m_rowCount - 1, columnCount() - 1));
}

void ResultsModel::setTarget(std::optional<double> target)
{
    if (target == m_target)
        return;
    m_target = target;
    updateTargetRow();
    if (m_rowCount > 0)
        emit dataChanged(index(0, 0), index(m_rowCount - 1, columnCount() - 1));
}

void ResultsModel::setMethodNote(Method method, const QString& why)
{
    m_note[MethodIndex(method)] = why;
}

void ResultsModel::updateTargetRow()
{
    m_targetRow = -1;
    if (!m_target)
        return;
    for (int row = 0; row < m_rowCount && m_targetRow < 0; ++row) {
        bool all = false;
        for (Method method : m_methods) {
            const std::vector<int>& index = m_index[MethodIndex(method)];
            if (!m_note[MethodIndex(method)].isEmpty() ||
                std::all_of(index.begin(), index.end(), [](int i) { return i < 0; }))
                continue; // a method without numbers does not hold the others back
            const ResultRow* r = find(row, method);
            all = r && Governing(*r).allowable >= *m_target;
            if (!all)
                break;
        }
        if (all)
            m_targetRow = row;
    }
}

QString ResultsModel::copy(const QList<int>& rows, const QList<int>& columns) const
{
    QStringList lines;
    QStringList header;
    for (int c : columns)
        header << headerData(c, Qt::Horizontal).toString();
    lines << header.join(u'\t');
    for (int r : rows) {
        QStringList fields;
        for (int c : columns)
            fields << data(index(r, c)).toString();
        lines << fields.join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}

} // namespace tarvik::depth
