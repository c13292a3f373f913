// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QIcon>

namespace tarvik::depth {

class DepthDocument;

// The boreholes of a document by name, for the navigator: one row each, a
// warning mark on those that cannot be computed (a cell that does not read,
// no layers), with the reason as tooltip, and a blank icon of the same size
// (iconSize) on the others. Follows the document's signals.
class BoreholeListModel : public QAbstractListModel {
    Q_OBJECT

  public:
    explicit BoreholeListModel(DepthDocument& document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The tooltips in the installed language.
    void retranslate();
    // The side of every row's icon (px): the style's small icon.
    static int iconSize();

  private:
    DepthDocument& m_document;
    QIcon m_blank;
};

} // namespace tarvik::depth
