// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthwindow/boreholepage.h"

#include "depthwindow/boreholelist.h"
#include "depthwindow/boreholemodel.h"
#include "depthwindow/depthdocument.h"
#include "depthwindow/depthsettings.h"
#include "depthwindow/pilepanel.h"
#include "depthwindow/soildelegate.h"
#include "platform/messageservice.h"
#include "report/depthtext.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <climits>

namespace tarvik::depth {

namespace {

// A button for action, named after it, that Tab reaches.
QToolButton* ActionButton(QAction* action, Retranslator& texts)
{
    // The accessible name is the action's text without its mnemonic ampersand, set again on each
    // retranslation. StrongFocus lets Tab reach a tool button.
    auto* button = new QToolButton;
    button->setObjectName(action->objectName() + QStringLiteral("Button"));
    button->setDefaultAction(action);
    texts.add([button, action] { button->setAccessibleName(action->text().remove(u'&')); });
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

} // namespace

BoreholeNavigator::BoreholeNavigator(DepthDocument& document, QAction* newBorehole, QWidget* parent)
    : QWidget(parent), m_document(document), m_list(new BoreholeListModel(document, this))
{
    m_view = new QListView;
    m_view->setObjectName(QStringLiteral("boreholeList"));
    m_texts.add([this] { m_view->setAccessibleName(tr("Boreholes")); });
    m_view->setModel(m_list);
    m_view->setUniformItemSizes(true);
    m_view->setIconSize(QSize(BoreholeListModel::iconSize(), BoreholeListModel::iconSize()));
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A user's choice moves the document's current borehole. While showCurrent moves the selection
    // itself, m_updating keeps this from echoing back.
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!m_updating && current.isValid())
                    m_document.setCurrentIndex(current.row());
            });
    auto* label = new QLabel;
    label->setBuddy(m_view);
    // As the list's buddy, the label's mnemonic moves focus to the list.
    m_texts.add([label] { label->setText(tr("B&oreholes")); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(m_view, 1);
    m_newButton = ActionButton(newBorehole, m_texts);
    auto* newRow = new QHBoxLayout;
    newRow->addWidget(m_newButton);
    newRow->addStretch(1);
    layout->addLayout(newRow);

    // The selection follows the document, and also a borehole's change that may move its row.
    connect(&document, &DepthDocument::currentChanged, this, &BoreholeNavigator::showCurrent);
    connect(&document, &DepthDocument::boreholeChanged, this, &BoreholeNavigator::showCurrent);
    showCurrent();
}

QList<QWidget*> BoreholeNavigator::tabChain() const
{
    return {m_view, m_newButton};
}

void BoreholeNavigator::showCurrent()
{
    // Without m_updating the selection change would call setCurrentIndex on the document again.
    // The view is touched only when its row differs, so scrolling happens only on a real move.
    m_updating = true;
    const QModelIndex at = m_list->index(m_document.currentIndex());
    if (m_view->currentIndex() != at) {
        m_view->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
        m_view->scrollTo(at);
    }
    m_updating = false;
}

void BoreholeNavigator::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The list's tooltips are tr texts too; the selection is set again afterwards.
        m_texts.retranslate();
        m_list->retranslate();
        showCurrent();
    }
}

BoreholePage::BoreholePage(DepthDocument& document, MessageService& messages,
                           const QList<QAction*>& layerActions, QWidget* parent)
    : QWidget(parent), m_document(document), m_messages(messages)
{
    setObjectName(QStringLiteral("boreholePage"));
    m_name = new QLineEdit;
    m_name->setObjectName(QStringLiteral("boreholeName"));
    // Every rename goes through nameEdited when editing ends, not on each key.
    connect(m_name, &QLineEdit::editingFinished, this, &BoreholePage::nameEdited);
    auto* nameRow = new QFormLayout;
    QLabel* nameLabel = BuddyLabel(QString(), m_name, QString());
    m_texts.add([this, nameLabel] {
        nameLabel->setText(tr("&Borehole name"));
        m_name->setAccessibleName(tr("Borehole name"));
    });
    nameRow->addRow(nameLabel, m_name);
    // Where the borehole is, as its file gave it; none of it enters the methods.
    m_site = new QLabel;
    m_site->setObjectName(QStringLiteral("boreholeSite"));
    m_site->setWordWrap(true);
    // The site text can be selected and copied but not edited.
    m_site->setTextInteractionFlags(Qt::TextSelectableByMouse);
    nameRow->addRow(m_site);

    m_table = createTable();
    auto* layersLabel = new QLabel;
    layersLabel->setBuddy(m_table);
    m_texts.add([layersLabel] {
        layersLabel->setText(tr("La&yers (soil of each metre, N at its bottom)"));
    });
    // The description each soil was read from, as a column on request.
    m_descriptions = new QCheckBox;
    m_descriptions->setObjectName(QStringLiteral("showDescriptions"));
    // The choice is kept in the settings, and the columns are refitted because the description
    // column shows or hides.
    m_descriptions->setChecked(DepthSettings::showDescriptions());
    m_texts.add([this] {
        m_descriptions->setText(tr("Descriptions"));
        m_descriptions->setAccessibleName(tr("Show the descriptions in the log"));
        m_descriptions->setToolTip(
            tr("Show the description in the log that each soil was read from"));
    });
    connect(m_descriptions, &QCheckBox::toggled, this, [this](bool on) {
        DepthSettings::setShowDescriptions(on);
        fitColumns();
    });
    layersLabel->setWordWrap(true); // the table, not its title, sets the width
    auto* layersRow = new QHBoxLayout;
    layersRow->addWidget(layersLabel, 1);
    layersRow->addWidget(m_descriptions);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(nameRow);
    layout->addLayout(layersRow);
    layout->addWidget(m_table, 1);
    auto* buttons = new QHBoxLayout;
    for (QAction* action : layerActions) {
        m_buttons << ActionButton(action, m_texts);
        buttons->addWidget(m_buttons.back());
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);

    // Before the document changes its current borehole, an open cell editor and a pending name are
    // written to the borehole still shown.
    connect(&document, &DepthDocument::aboutToChange, this, &BoreholePage::commitEdits);
    connect(&document, &DepthDocument::currentChanged, this, &BoreholePage::showCurrent);
    // A reset replaces every borehole model, so the table lets go of its model first; showCurrent
    // gives it the new one.
    connect(&document, &DepthDocument::boreholesAboutToBeReset, this, [this] {
        m_table->setModel(nullptr); // its model is about to go
    });
    // The table lets go only when its own borehole is among those removed.
    connect(&document, &DepthDocument::boreholesAboutToBeRemoved, this,
            [this](int first, int last) {
                const int current = m_document.currentIndex();
                if (current >= first && current <= last)
                    m_table->setModel(nullptr);
            });
    // Changes to other boreholes do not concern this page.
    connect(&document, &DepthDocument::boreholeChanged, this, [this](int index) {
        if (index == m_document.currentIndex())
            showCurrent();
    });
    connect(&document, &DepthDocument::infoChanged, this, &BoreholePage::showCurrent);
    showCurrent();
}

QTableView* BoreholePage::createTable()
{
    auto* table = new QTableView;
    table->setObjectName(QStringLiteral("boreholeTable"));
    table->setItemDelegate(new SoilDelegate(table));
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Any key starts editing, so typing over a selected cell replaces it.
    table->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                           QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    table->verticalHeader()->hide();
    // The row height comes from the font height plus 6 px.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->setWordWrap(false);
    table->horizontalHeader()->setStretchLastSection(false);
    table->setTabKeyNavigation(false); // Tab leaves the table; arrows move inside
    return table;
}

QList<QWidget*> BoreholePage::tabChain() const
{
    // The Tab order is: name, table, then the layer buttons in the order of their actions.
    QList<QWidget*> chain{m_name, m_table};
    for (QToolButton* button : m_buttons)
        chain << button;
    return chain;
}

void BoreholePage::commitEdits()
{
    // A cell being typed in goes to the borehole the table shows, which is
    // the current one: the document changes its current borehole only after
    // this.
    if (m_table->model()) {
        // An open editor is written to the model (setData, one undo step) and closed before the
        // document switches boreholes; without this its text would be lost or land in the wrong
        // borehole.
        if (QWidget* editor = m_table->indexWidget(m_table->currentIndex())) {
            QAbstractItemDelegate* delegate = m_table->itemDelegate();
            emit delegate->commitData(editor);
            emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
    // A name typed but not yet confirmed is renamed too.
    if (m_name->isModified())
        nameEdited();
}

void BoreholePage::showCurrent()
{
    // While the page shows the document, the name field emits no signals and m_updating keeps
    // nameEdited from renaming.
    const QSignalBlocker guard(m_name);
    m_updating = true;
    BoreholeModel* model = m_document.currentBorehole();
    // The model is set only when the current borehole changed. UniqueConnection keeps a borehole
    // shown again from refitting twice for each change.
    if (m_table->model() != model) {
        m_table->setModel(model);
        if (model) {
            connect(model, &BoreholeModel::contentChanged, this, &BoreholePage::fitColumns,
                    Qt::UniqueConnection);
            fitColumns();
        }
    }
    const QString name = model ? model->name() : QString();
    if (m_name->text() != name)
        m_name->setText(name);
    // The shown name counts as unmodified, so nameEdited ignores it.
    m_name->setModified(false);
    // What the file said of the project, then of this borehole's site.
    QStringList site;
    // The project's name and client come first, then the borehole's site lines, joined by "; ";
    // with none, the label hides.
    if (const ProjectInfo& info = m_document.info(); !info.name.isEmpty())
        site << tr("Site investigation: %1").arg(info.name);
    if (const ProjectInfo& info = m_document.info(); !info.client.isEmpty())
        site << tr("Client: %1").arg(info.client);
    if (model)
        site << SiteLines(model->rows().site, m_document.locale());
    m_site->setText(site.join(QStringLiteral("; ")));
    m_site->setVisible(!site.isEmpty());
    // The accessible name is set on each call, so it follows renames.
    m_table->setAccessibleName(tr("Layers of borehole %1").arg(name));
    m_updating = false;
}

void BoreholePage::fitColumns()
{
    if (!m_table->model())
        return;
    // Depth, soil and N as wide as their texts, whole; the description, when
    // shown, takes the rest.
    QHeaderView* header = m_table->horizontalHeader();
    const bool descriptions = m_descriptions->isChecked();
    // The description column hides unless requested. The other three fit their contents; the
    // description stretches into what is left.
    m_table->setColumnHidden(BoreholeModel::DescriptionColumn, !descriptions);
    for (int column : {int(BoreholeModel::DepthColumn), int(BoreholeModel::SoilColumn),
                       int(BoreholeModel::NColumn)})
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(BoreholeModel::DescriptionColumn, QHeaderView::Stretch);
    header->setStretchLastSection(false);
    // The page is as wide as the soils need, so that no name is cut.
    int width = 2 * m_table->frameWidth() +
                m_table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_table);
    const QAbstractItemView* view = m_table;
    for (int column : {int(BoreholeModel::DepthColumn), int(BoreholeModel::NColumn)})
        width += std::max(header->sectionSizeHint(column), view->sizeHintForColumn(column));
    // A long text that reads as no soil may still scroll.
    const QFontMetrics metrics = m_table->fontMetrics();
    // The soil column's cap is at least 28 x-widths or the widest soil label, plus a small icon
    // and 16 px. For example, a 200 px label with a 16 px icon caps it at 232 px, and a 400 px
    // unread text still counts only 232.
    int soils = metrics.horizontalAdvance(QLatin1Char('x')) * 28;
    for (int code : SoilCodes())
        soils = std::max(soils, metrics.horizontalAdvance(SoilLabel(code)));
    soils += m_table->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_table) + 16;
    width += std::min(soils, std::max(header->sectionSizeHint(BoreholeModel::SoilColumn),
                                      view->sizeHintForColumn(BoreholeModel::SoilColumn)));
    m_table->setMinimumWidth(width);
}

void BoreholePage::nameEdited()
{
    // editingFinished also fires when focus leaves an unchanged field; only a real edit goes on.
    // The flag is cleared first, so a second editingFinished for the same text does nothing.
    if (m_updating || !m_name->isModified())
        return;
    m_name->setModified(false);
    const int index = m_document.currentIndex();
    const QString typed = m_name->text();
    switch (m_document.renameBorehole(index, typed)) {
    case DepthDocument::Rename::Done:
    case DepthDocument::Rename::Unchanged:
        break;
    // The field goes back to the stored name before the message explains it.
    case DepthDocument::Rename::Blank:
        showCurrent();
        m_messages.ShowMessage(tr("A borehole needs a name: the name was left as it was."),
                               MessageStyle::Information, tr("Rename Borehole"));
        break;
    case DepthDocument::Rename::Taken:
        showCurrent();
        m_messages.ShowMessage(
            tr("Another borehole of this project is already named %1: the name was left as it "
               "was.")
                .arg(typed.trimmed()),
            MessageStyle::Information, tr("Rename Borehole"));
        break;
    }
}

void BoreholePage::appendLayer()
{
    if (BoreholeModel* model = m_document.currentBorehole()) {
        model->appendRows(1);
        // The new row's soil becomes the current cell, ready to type. At kMaxLayers nothing is
        // added and the last existing row is chosen.
        m_table->setCurrentIndex(model->index(model->rowCount() - 1, BoreholeModel::SoilColumn));
        m_table->setFocus();
    }
}

void BoreholePage::removeLastLayer()
{
    if (BoreholeModel* model = m_document.currentBorehole())
        model->removeLastRows(1);
}

void BoreholePage::clearSelection()
{
    // The action does nothing while another widget, such as the name field, holds the keyboard.
    if (!m_table->hasFocus())
        return;
    if (auto* model = qobject_cast<BoreholeModel*>(m_table->model()))
        model->clearCells(m_table->selectionModel()->selectedIndexes());
}

std::optional<QString> BoreholePage::selectionText() const
{
    const QModelIndexList selected = m_table->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return std::nullopt;
    // The bounding rectangle of the selection, which in ContiguousSelection mode is the selection
    // itself.
    int top = INT_MAX, left = INT_MAX, bottom = -1, right = -1;
    for (const QModelIndex& index : selected) {
        top = std::min(top, index.row());
        bottom = std::max(bottom, index.row());
        left = std::min(left, index.column());
        right = std::max(right, index.column());
    }
    return m_document.currentBorehole()->copy(top, left, bottom, right);
}

void BoreholePage::paste(const QString& text)
{
    BoreholeModel* model = m_document.currentBorehole();
    if (!model)
        return;
    int row = 0;
    int column = BoreholeModel::SoilColumn;
    // Two tabs in the first line mean three fields: depth, soil and N, as copied from a whole
    // table row, e.g. "1\tClay\t12".
    const bool withDepths = text.section(u'\n', 0, 0).count(u'\t') >= 2;
    const QModelIndex current = m_table->currentIndex();
    if (current.isValid()) {
        row = current.row();
        column = current.column();
        // Soil and N pasted on a depth go to the soil and N of that row.
        if (column == BoreholeModel::DepthColumn && !withDepths)
            column = BoreholeModel::SoilColumn;
    } else if (withDepths) {
        column = BoreholeModel::DepthColumn; // depth, soil and N
    }
    // All unreadable cells are listed in one message; the cells themselves stay marked in the
    // table.
    const QStringList problems = model->paste(text, row, column);
    if (!problems.isEmpty()) {
        m_messages.ShowMessage(
            tr("Some pasted cells could not be read:\n%1\n\nThey are marked in the table; "
               "results stop above the first of them.")
                .arg(problems.join(u'\n')),
            MessageStyle::Information, tr("Paste"));
    }
}

void BoreholePage::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_texts.retranslate();
        // New header texts change the widths, and showCurrent sets the site and accessible texts
        // again.
        if (m_table->model())
            fitColumns();
        showCurrent();
    }
}

} // namespace tarvik::depth
