// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthwindow/resultsmodel.h"

#include "depthwindow/groupedheader.h"
#include "report/depthtext.h"

#include "engine/capacitytext.h"
#include "engine/governing.h"
#include "engine/layerflags.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QStyle>

#include <algorithm>

namespace tarvik::depth {
namespace {

// The criterion of an allowable-load column; nullopt for the others.
std::optional<GoverningCriterion> criterionOf(ResultsModel::Quantity q);

// A column's title under its method's name.
QString quantityName(ResultsModel::Quantity q)
{
    switch (q) {
    case ResultsModel::Quantity::Tip:
        return ResultsModel::tr("Depth (m)");
    case ResultsModel::Quantity::Soil:
        return ResultsModel::tr("Soil");
    case ResultsModel::Quantity::N:
        return ResultsModel::tr("N");
    case ResultsModel::Quantity::Governing:
        return ResultsModel::tr("Pa (kN)");
    case ResultsModel::Quantity::Governs:
        return ResultsModel::tr("Criterion");
    case ResultsModel::Quantity::Rl:
        return QStringLiteral("Rl (kN)");
    case ResultsModel::Quantity::Rp:
        return QStringLiteral("Rp (kN)");
    case ResultsModel::Quantity::R:
        return QStringLiteral("R (kN)");
    case ResultsModel::Quantity::Pa:
    case ResultsModel::Quantity::PaPartial:
    case ResultsModel::Quantity::PaBoredLimit:
    case ResultsModel::Quantity::PaStructural:
        return ResultsModel::tr("%1 (kN)").arg(GoverningCriterionWord(*criterionOf(q)));
    }
    return {};
}

// The criterion of an allowable-load column; nullopt for the others.
std::optional<GoverningCriterion> criterionOf(ResultsModel::Quantity q)
{
    switch (q) {
    case ResultsModel::Quantity::Pa:
        return GoverningCriterion::GlobalFactor;
    case ResultsModel::Quantity::PaPartial:
        return GoverningCriterion::PartialFactors;
    case ResultsModel::Quantity::PaBoredLimit:
        return GoverningCriterion::BoredLimit;
    case ResultsModel::Quantity::PaStructural:
        return GoverningCriterion::Structural;
    default:
        return std::nullopt;
    }
}

// Whether a row has more than one allowable load to choose from.
bool hasChoice(const ResultRow& r)
{
    return r.PaPartial || r.PaBoredLimit || r.PaStructural;
}

QString structuralNotChecked()
{
    return ResultsModel::tr("Structural load not checked: no structural working load is given "
                            "for the pile");
}

// Each criterion's allowable load of a row, one line each, for a tooltip.
QStringList criteriaLines(const ResultRow& r, const QLocale& locale)
{
    QStringList lines;
    const auto line = [&](GoverningCriterion c, double value) {
        lines << ResultsModel::tr("%1: %2 kN")
                     .arg(GoverningCriterionWord(c), KiloNewtonText(value, locale));
    };
    line(GoverningCriterion::GlobalFactor, r.Pa);
    if (r.PaPartial)
        line(GoverningCriterion::PartialFactors, *r.PaPartial);
    if (r.PaBoredLimit)
        line(GoverningCriterion::BoredLimit, *r.PaBoredLimit);
    if (r.PaStructural)
        line(GoverningCriterion::Structural, *r.PaStructural);
    else
        lines << structuralNotChecked();
    return lines;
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
    case Quantity::PaBoredLimit:
        return r->PaBoredLimit;
    case Quantity::PaStructural:
        return r->PaStructural;
    case Quantity::Governing:
        return Governing(*r).allowable;
    default:
        return std::nullopt;
    }
}

bool ResultsModel::isDetail(int column) const
{
    if (column < 0 || size_t(column) >= m_columns.size())
        return false;
    switch (m_columns[size_t(column)].quantity) {
    case Quantity::Tip:
    case Quantity::Soil:
    case Quantity::N:
    case Quantity::Governing:
    case Quantity::Governs:
        return false;
    default:
        return true;
    }
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rowCount || size_t(index.column()) >= m_columns.size())
        return {};
    const Column& c = m_columns[size_t(index.column())];
    if (role == Qt::TextAlignmentRole) {
        return c.quantity == Quantity::Soil || c.quantity == Quantity::Governs
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role == Qt::BackgroundRole) {
        if (index.row() == m_targetRow || index.row() == m_firstTargetRow) {
            // Lighter than a selection, in a light or a dark theme; the first
            // row that reaches the target, above the recommended one, fainter.
            QColor colour = QGuiApplication::palette().color(QPalette::Highlight);
            colour.setAlpha(index.row() == m_targetRow ? 70 : 30);
            return colour;
        }
        return {};
    }
    const std::optional<GoverningCriterion> criterion = criterionOf(c.quantity);
    if (role == Qt::FontRole) {
        // The governing one of a method's allowable loads.
        if (!criterion)
            return {};
        const ResultRow* r = find(index.row(), c.method);
        if (!r || !hasChoice(*r) || Governing(*r).criterion != *criterion)
            return {};
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    const size_t row = size_t(index.row());
    const Layer* layer = row < m_layers.size() ? &m_layers[row] : nullptr;
    if (role == Qt::DecorationRole) {
        // A row with warnings shows a mark on its governing allowable load.
        if (c.quantity != Quantity::Governing)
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
        if (role == Qt::ToolTipRole) {
            if (index.row() == m_targetRow)
                return tr("Recommended length for the target: the smallest governing load of "
                          "the methods reaches it here and keeps it down to %n m below (or the "
                          "end of the log)",
                          nullptr, m_hold);
            if (index.row() == m_firstTargetRow)
                return tr("First tip that reaches the target; a deeper tip within %n m falls "
                          "below it",
                          nullptr, m_hold);
            return QString();
        }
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
    case Quantity::Governs: {
        const ResultRow* r = find(index.row(), c.method);
        if (!r)
            return QString();
        if (role == Qt::ToolTipRole)
            return (QStringList{tr("Governs: the smallest allowable load of the criteria that "
                                   "apply")} +
                    criteriaLines(*r, m_locale))
                .join(u'\n');
        return GoverningCriterionWord(Governing(*r).criterion);
    }
    default: {
        const std::optional<double> v = value(index.row(), index.column());
        if (!v && c.quantity == Quantity::PaStructural && find(index.row(), c.method)) {
            if (role == Qt::ToolTipRole)
                return structuralNotChecked();
            return tr("not checked");
        }
        if (!v) {
            if (role == Qt::ToolTipRole && find(index.row(), c.method) == nullptr)
                return layer && layer->isInert()
                           ? tr("No row: no tip is placed in a layer that bears nothing or "
                                "has no test near")
                           : tr("No row: the point needs a layer below the tip that has a test "
                                "and bears");
            return QString();
        }
        if (role == Qt::ToolTipRole && c.quantity == Quantity::Governing) {
            const ResultRow* r = find(index.row(), c.method);
            return (criteriaLines(*r, m_locale) + RowWarningSentences(r->warnings)).join(u'\n');
        }
        if (role == Qt::ToolTipRole && criterion) {
            const ResultRow* r = find(index.row(), c.method);
            QStringList tip;
            if (r && hasChoice(*r) && Governing(*r).criterion == *criterion)
                tip << tr("Governs: the smallest allowable load of the criteria that apply");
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
    if (role == Qt::DisplayRole)
        return quantityName(c.quantity);
    if (role == GroupedHeader::kGroupRole)
        return perMethod ? MethodName(c.method) : tr("Tip");
    if (role == Qt::ToolTipRole && !perMethod) {
        switch (c.quantity) {
        case Quantity::Tip:
            return tr("The tip's depth");
        case Quantity::Soil:
            return tr("The soil at the tip");
        default:
            return tr("N at the tip");
        }
    }
    if (role == Qt::ToolTipRole) {
        const QString name = MethodName(c.method) + u' ' + quantityName(c.quantity);
        switch (c.quantity) {
        // The symbols in words.
        case Quantity::Governing:
            return name + u'\n' +
                   tr("The governing allowable load Pa: the smallest of the criteria that "
                      "apply (each one's value under Details)");
        case Quantity::Rl:
            return name + u'\n' + tr("Shaft friction");
        case Quantity::Rp:
            return name + u'\n' + tr("Point resistance");
        case Quantity::R:
            return name + u'\n' + tr("Ultimate capacity: R = Rp + Rl");
        case Quantity::Pa:
            return name + u'\n' + tr("Allowable load by the global factor of safety: R/FS");
        case Quantity::PaPartial:
            return name + u'\n' + tr("Allowable load by the method's partial factors");
        case Quantity::PaBoredLimit:
            return name + u'\n' + boredLimitRule(m_pileType);
        case Quantity::PaStructural:
            return name + u'\n' +
                   tr("The pile's structural working load, as given in the pile panel");
        case Quantity::Governs:
            return name + u'\n' +
                   tr("The criterion whose allowable load is the smallest: R/FS, partial "
                      "factors, 1.25·Rl or structural");
        default:
            return name;
        }
    }
    return {};
}

QString ResultsModel::boredLimitRule(PileType type)
{
    // The column exists only where the rule applies: the engine's legend,
    // the same sentence the report gives.
    Pile pile;
    pile.type = type;
    return BoredLimitLegend(pile, Settings{}, Catalogue::installed());
}

void ResultsModel::setLocale(const QLocale& locale)
{
    m_locale = locale;
    if (m_rowCount > 0 && !m_columns.empty())
        emit dataChanged(index(0, 0), index(m_rowCount - 1, columnCount() - 1));
}

void ResultsModel::setResults(const Borehole& borehole, const Settings& settings,
                              const std::vector<ResultRow>& rows,
                              const std::vector<MethodGap>& gaps)
{
    std::vector<Column> columns{{Quantity::Tip}, {Quantity::Soil}, {Quantity::N}};
    std::vector<Method> methods;
    for (const depth::MethodRow& row : depth::MethodTable) {
        const bool computes = std::none_of(gaps.begin(), gaps.end(), [&row](const MethodGap& gap) {
            return gap.method == row.method && IsPileGap(gap.reason);
        });
        if (settings.methods.contains(row.method) && computes)
            methods.push_back(row.method);
    }
    // Each method's group: its governing load and criterion first, then the
    // details: the resistances and the allowable load by each criterion.
    for (Method method : methods) {
        for (Quantity q : {Quantity::Governing, Quantity::Governs, Quantity::Rl, Quantity::Rp,
                           Quantity::R, Quantity::Pa})
            columns.push_back({q, method});
        if (depth::HasPartialFactors(method))
            columns.push_back({Quantity::PaPartial, method});
        if (std::any_of(rows.begin(), rows.end(), [method](const ResultRow& r) {
                return r.method == method && r.PaBoredLimit;
            }))
            columns.push_back({Quantity::PaBoredLimit, method});
        columns.push_back({Quantity::PaStructural, method});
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

void ResultsModel::setTarget(std::optional<double> target, int hold)
{
    if (target == m_target && hold == m_hold)
        return;
    m_target = target;
    m_hold = hold;
    updateTargetRow();
    if (m_rowCount > 0)
        emit dataChanged(index(0, 0), index(m_rowCount - 1, columnCount() - 1));
}

void ResultsModel::updateTargetRow()
{
    m_targetRow = m_firstTargetRow = -1;
    if (!m_target)
        return;
    // The smallest governing load of the methods shown at each depth, as
    // for the site: a depth one of them lacks keeps the others' value.
    std::vector<ResultRow> shown;
    for (const ResultRow& r : m_rows)
        if (std::find(m_methods.begin(), m_methods.end(), r.method) != m_methods.end())
            shown.push_back(r);
    std::vector<DepthLoad> loads;
    for (const DepthGoverning& g : GoverningOverMethods(shown))
        loads.push_back({g.tipDepth, g.load});
    const TargetReach reach = ReachOfTarget(std::move(loads), *m_target, m_hold);
    if (reach.recommended)
        m_targetRow = *reach.recommended - 1;
    if (reach.first && reach.first != reach.recommended)
        m_firstTargetRow = *reach.first - 1;
}

QString ResultsModel::copy(const QList<int>& rows, const QList<int>& columns) const
{
    QStringList lines;
    QStringList header;
    for (int c : columns) {
        // A method's columns named with it.
        const Quantity q = m_columns[size_t(c)].quantity;
        const bool perMethod = q != Quantity::Tip && q != Quantity::Soil && q != Quantity::N;
        const QString title = headerData(c, Qt::Horizontal).toString();
        header << (perMethod ? MethodName(m_columns[size_t(c)].method) + u' ' + title : title);
    }
    lines << header.join(u'\t');
    for (int r : rows) {
        QStringList fields;
        for (int c : columns)
            fields << data(index(r, c)).toString();
        lines << fields.join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}

void ResultsModel::retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1));
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

} // namespace tarvik::depth
