// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthwindow/soildelegate.h"

#include "depthwindow/boreholemodel.h"
#include "report/depthtext.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QStyle>

namespace tarvik::depth {

QWidget* SoilDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    if (index.column() != BoreholeModel::SoilColumn)
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("soilEditor"));
    combo->setAccessibleName(tr("Soil of layer %1").arg(index.row() + 1));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (int code : SoilCodes())
        combo->addItem(SoilLabel(code), code);
    combo->completer()->setCompletionMode(QCompleter::PopupCompletion);
    combo->completer()->setFilterMode(Qt::MatchContains);
    combo->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    // The list as wide as its longest soil, whatever the column's width.
    combo->view()->setMinimumWidth(combo->view()->sizeHintForColumn(0) +
                                   combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    return combo;
}

void SoilDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    const QString text = index.data(Qt::EditRole).toString();
    const int at = combo->findText(text);
    if (at >= 0)
        combo->setCurrentIndex(at);
    else
        combo->setEditText(text);
    combo->lineEdit()->selectAll();
}

void SoilDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    model->setData(index, combo->currentText(), Qt::EditRole);
}

} // namespace tarvik::depth
