// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "depth/capacity.h"

#include <QAbstractTableModel>
#include <QLocale>

#include <vector>

namespace tarvik::depth {

// The results per tip depth: the tip's soil and N, then for each method shown
// Rl, Rp, R and Pa in kN (and Décourt-Quaresma's partial-factor Pa).
class ResultsModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum class Quantity { Tip, Soil, N, Rl, Rp, R, Pa, PaPartial };
    struct Column {
        Quantity quantity;
        Method method = Method::AokiVelloso; // for the resistances
    };

    explicit ResultsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    void setLocale(const QLocale& locale);
    // New results for a borehole's readable layers (empty rows: nothing to show).
    void setResults(const Borehole& borehole, const Settings& settings,
                    const std::vector<ResultRow>& rows);

    const std::vector<Column>& columns() const { return m_columns; }
    // The value of a resistance cell, if the row has one.
    std::optional<double> value(int row, int column) const;

    // Tab-separated text of the rows and columns given, with a header line.
    QString copy(const QList<int>& rows, const QList<int>& columns) const;

  private:
    const ResultRow* find(int row, Method method) const;

    QLocale m_locale;
    std::vector<Column> m_columns;
    std::vector<Layer> m_layers;
    int m_rowCount = 0;
    // rows by method and depth: m_byDepth[method][depth - 1]
    std::vector<ResultRow> m_rows;
    std::vector<int> m_index[2];
};

} // namespace tarvik::depth
