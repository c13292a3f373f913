// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthwindow/resultspanel.h"

#include "depthwindow/capacitychart.h"
#include "depthwindow/depthdocument.h"
#include "depthwindow/depthsettings.h"
#include "depthwindow/frozencolumnsview.h"
#include "depthwindow/groupedheader.h"
#include "depthwindow/pilepanel.h"
#include "depthwindow/resultsmodel.h"
#include "engine/capacitytext.h"
#include "engine/governing.h"
#include "report/depthtext.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace tarvik::depth {

ResultsPanel::ResultsPanel(DepthDocument& document, const PilePanel& pilePanel, QWidget* parent)
    : QWidget(parent), m_document(document), m_pilePanel(pilePanel),
      m_results(new ResultsModel(this))
{
    m_message = new QLabel;
    m_message->setObjectName(QStringLiteral("messageLine"));
    m_texts.add([this] { m_message->setAccessibleName(tr("Message")); });
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = m_message->font();
    bold.setBold(true);
    m_message->setFont(bold);

    m_chart = new CapacityChartView;
    m_target = new QLabel;
    m_target->setObjectName(QStringLiteral("targetLine"));
    m_texts.add([this] { m_target->setAccessibleName(tr("Target load depths")); });
    m_target->setWordWrap(true);
    m_target->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The chart over the table; the results get most of the window.
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setObjectName(QStringLiteral("resultsSplitter"));
    splitter->addWidget(m_chart);
    splitter->addWidget(createTableBox());
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    splitter->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_message);
    layout->addWidget(m_target); // never under the splitter
    layout->addWidget(splitter, 1);

    connect(&document, &DepthDocument::resultChanged, this, &ResultsPanel::showResults);
    connect(&pilePanel, &PilePanel::inputChanged, this, &ResultsPanel::showResults);
    showResults();
}

QWidget* ResultsPanel::createTableBox()
{
    // The tip depth, its soil and N stay in view while the loads scroll.
    auto* view = new FrozenColumnsView(3);
    m_view = view;
    m_view->setObjectName(QStringLiteral("resultsTable"));
    m_texts.add([this] { m_view->setAccessibleName(tr("Results per tip depth")); });
    // The tip's columns and each method's under their group's title.
    view->setHeaders(new GroupedHeader(view), new GroupedHeader(view->frozenView()));
    m_view->setModel(m_results);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->verticalHeader()->hide();
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_view->setAlternatingRowColors(true);
    m_view->setWordWrap(false);
    m_view->setTabKeyNavigation(false); // Tab moves on; arrows move inside
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    auto* label = new QLabel;
    label->setBuddy(m_view);
    label->setWordWrap(true); // the window's width is the table's
    m_texts.add([label] { label->setText(tr("Results per tip &depth (kN)")); });
    m_details = new QCheckBox;
    m_details->setObjectName(QStringLiteral("resultsDetails"));
    m_details->setChecked(DepthSettings::showResultDetails());
    m_texts.add([this] {
        m_details->setText(tr("Details"));
        m_details->setAccessibleName(tr("Show the details of each method"));
        m_details->setToolTip(tr("Show each method's Rl, Rp, R and its allowable load by each "
                                 "criterion besides the governing one"));
    });
    connect(m_details, &QCheckBox::toggled, this, [this](bool on) {
        DepthSettings::setShowResultDetails(on);
        showDetails();
    });
    // The view forgets hidden columns when the model resets.
    connect(m_results, &QAbstractItemModel::modelReset, this, &ResultsPanel::showDetails);
    m_notes = new QLabel;
    m_notes->setObjectName(QStringLiteral("resultsNotes"));
    m_notes->setWordWrap(true);
    m_notes->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_texts.add([this] { m_notes->setAccessibleName(tr("Notes on the results")); });

    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    top->addWidget(label, 1);
    top->addWidget(m_details);
    layout->addLayout(top);
    layout->addWidget(m_notes);
    layout->addWidget(m_view, 1);
    return box;
}

void ResultsPanel::showDetails()
{
    const bool on = m_details->isChecked();
    for (int c = 0; c < m_results->columnCount(); ++c)
        m_view->setColumnHidden(c, !on && m_results->isDetail(c));
}

void ResultsPanel::showResults()
{
    const DepthDocument& doc = m_document;
    const CapacityResult& result = doc.result();
    const int deepest = result.rows.empty() ? 0 : int(doc.computed().layers.size());
    const std::optional<double> target = doc.target().on && doc.target().kN > 0
                                             ? std::optional<double>(doc.target().kN)
                                             : std::nullopt;
    const int hold = doc.target().holdDepth;
    m_results->setTarget(target, hold);
    m_results->setPileType(doc.pile().type);
    m_results->setResults(doc.computed(), doc.settings(), result.rows, result.gaps);
    // Once above the table: why a method has no columns, and the rule of a
    // 1.25·Rl column.
    QStringList notes = doc.pileGapTexts();
    const bool boredLimit = std::any_of(result.rows.begin(), result.rows.end(),
                                        [](const ResultRow& r) { return r.PaBoredLimit; });
    if (boredLimit)
        notes << BoredLimitLegend(doc.pile(), doc.settings(), Catalogue::installed());
    m_notes->setText(notes.join(u'\n'));
    m_notes->setVisible(!notes.isEmpty());
    m_chart->setResults(result.rows, doc.settings(), target, deepest, hold);
    m_message->setText(doc.message());
    m_target->setText(target && m_pilePanel.targetReads() && !result.rows.empty()
                          ? TargetSentence(result.rows, doc.settings(), *target, locale(), hold) +
                                u'.'
                          : QString());
}

QString ResultsPanel::selectionText() const
{
    std::set<int> rows;
    std::set<int> columns;
    for (const QModelIndex& index : m_view->selectionModel()->selectedIndexes()) {
        rows.insert(index.row());
        columns.insert(index.column());
    }
    if (rows.empty()) {
        for (int r = 0; r < m_results->rowCount(); ++r)
            rows.insert(r);
        for (int c = 0; c < m_results->columnCount(); ++c)
            columns.insert(c);
    }
    return m_results->copy(QList<int>(rows.begin(), rows.end()),
                           QList<int>(columns.begin(), columns.end()));
}

void ResultsPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_texts.retranslate();
        m_results->retranslate();
        showResults();
    } else if (event->type() == QEvent::LocaleChange) {
        m_results->setLocale(locale());
    }
}

} // namespace tarvik::depth
