// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthwindow/boreholelist.h"

#include "depthwindow/boreholemodel.h"
#include "depthwindow/depthdocument.h"

#include <QApplication>
#include <QPixmap>
#include <QStyle>

namespace tarvik::depth {

int BoreholeListModel::iconSize()
{
    return QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
}

BoreholeListModel::BoreholeListModel(DepthDocument& document, QObject* parent)
    : QAbstractListModel(parent), m_document(document)
{
    QPixmap blank(iconSize(), iconSize());
    blank.fill(Qt::transparent);
    m_blank = QIcon(blank);
    connect(&document, &DepthDocument::boreholesAboutToBeInserted, this,
            [this](int first, int last) { beginInsertRows(QModelIndex(), first, last); });
    connect(&document, &DepthDocument::boreholesInserted, this, [this] { endInsertRows(); });
    connect(&document, &DepthDocument::boreholesAboutToBeRemoved, this,
            [this](int first, int last) { beginRemoveRows(QModelIndex(), first, last); });
    connect(&document, &DepthDocument::boreholesRemoved, this, [this] { endRemoveRows(); });
    connect(&document, &DepthDocument::boreholesAboutToBeReset, this,
            [this] { beginResetModel(); });
    connect(&document, &DepthDocument::boreholesReset, this, [this] { endResetModel(); });
    connect(&document, &DepthDocument::boreholeChanged, this, [this](int row) {
        const QModelIndex at = index(row);
        emit dataChanged(at, at);
    });
}

int BoreholeListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_document.boreholeCount();
}

QVariant BoreholeListModel::data(const QModelIndex& index, int role) const
{
    const BoreholeModel* model = m_document.borehole(index.row());
    if (!index.isValid() || !model)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return model->name();
    case Qt::DecorationRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        CellProblem problem;
        const Borehole readable = model->readableLayers(&problem);
        const bool computable = problem.row < 0 && !readable.layers.empty();
        // A blank icon where there is no warning: every row has an icon of
        // the same size, so no row changes height when a warning comes or
        // goes, and the names stay in line.
        if (role == Qt::DecorationRole)
            return computable ? m_blank
                              : QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        if (computable)
            return {};
        if (model->rowCount() == 0)
            return tr("No layers yet: this borehole cannot be computed.");
        return tr("Layer %1, %2: %3. Results stop above it.")
            .arg(QString::number(problem.row + 1),
                 problem.column == BoreholeModel::SoilColumn ? tr("soil") : tr("N"),
                 problem.reason);
    }
    default:
        return {};
    }
}

void BoreholeListModel::retranslate()
{
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1));
}

} // namespace tarvik::depth
