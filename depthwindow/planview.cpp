// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthwindow/planview.h"

#include "depthwindow/depthdocument.h"
#include "depthwindow/documentplan.h"
#include "depthwindow/plandrawing.h"
#include "depthwindow/planinputmodels.h"
#include "depthwindow/planschedulemodel.h"
#include "depthwindow/plansettingsform.h"
#include "engine/files/planschedule.h"
#include "platform/messageservice.h"
#include "report/depthtext.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tarvik::depth {
namespace {

// An editable input table: typing, a double click or the edit key opens an editor. Tab key
// navigation is off, so Tab leaves the table along the view's tab chain. Rows are the font's
// height plus 8 pixels, and columns can be resized by hand, with fitColumns giving their starting
// widths.
QTableView* inputTable(const QString& name, QAbstractItemModel* model)
{
    auto* table = new QTableView;
    table->setObjectName(name);
    table->setModel(model);
    table->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                           QAbstractItemView::EditKeyPressed);
    table->setWordWrap(false);
    table->setTabKeyNavigation(false);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    return table;
}

// A wrapping label whose text the mouse can select, so the summary or details can be copied.
QLabel* wrappedLabel(const QString& name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Column names and boreholes go into the details' rich text through this, so a name such as A<1
// shows as typed rather than as markup.
QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

} // namespace

// Builds the three areas through createInputs, createDrawing and createSchedule before anything
// below uses the widgets and models they make. The plan's changed signal only marks the view stale
// and schedules a refresh; a change of selected column goes straight to showSelection.
PlanView::PlanView(DepthDocument& document, MessageService& messages, QWidget* parent)
    : QWidget(parent), m_document(document), m_messages(messages)
{
    setObjectName(QStringLiteral("planView"));
    m_summary = wrappedLabel(QStringLiteral("planSummary"));

    // The inputs beside the drawing and the selected column's details; the
    // schedule across below them.
    auto* top = new QSplitter(Qt::Horizontal);
    top->setObjectName(QStringLiteral("planTopSplitter"));
    top->addWidget(createInputs());
    top->addWidget(createDrawing());
    top->setChildrenCollapsible(false);
    top->setStretchFactor(0, 1);
    top->setStretchFactor(1, 1);
    // The sizes are the two parts' starting pixels. The stretch factors share later growth: evenly
    // here, and 3 to 2 in the vertical splitter below.
    top->setSizes({400, 500});
    auto* split = new QSplitter(Qt::Vertical);
    split->setObjectName(QStringLiteral("planSplitter"));
    split->addWidget(top);
    split->addWidget(createSchedule());
    split->setChildrenCollapsible(false);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setSizes({450, 300});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_summary);
    layout->addWidget(split, 1);

    // Run again by changeEvent on a language change. fitColumns comes last, because the column
    // widths are measured from the heading texts.
    m_texts.add([this] {
        m_summary->setAccessibleName(tr("Plan summary"));
        m_inputs->setTabText(0, tr("Columns"));
        m_inputs->setTabText(1, tr("Candidates"));
        m_inputs->setTabText(2, tr("Settings"));
        m_columnsView->setAccessibleName(tr("Columns of the building"));
        m_candidatesView->setAccessibleName(tr("Candidate piles"));
        m_addColumn->setText(tr("Add Column"));
        m_addColumn->setToolTip(tr("Add a column at the bottom of the table; or paste the columns "
                                   "from a spreadsheet (Ctrl+V)"));
        m_removeColumns->setText(tr("Remove Columns"));
        m_removeColumns->setToolTip(tr("Remove the selected columns"));
        m_addCandidate->setText(tr("Add the Panel's Pile"));
        m_addCandidate->setToolTip(tr("Add the pile of the pile panel (its type, section and "
                                      "structural working load) as a candidate; or paste the "
                                      "candidates from a spreadsheet (Ctrl+V)"));
        m_removeCandidates->setText(tr("Remove Candidates"));
        m_removeCandidates->setToolTip(tr("Remove the selected candidates"));
        m_fit->setText(tr("Fit"));
        m_fit->setToolTip(tr("Show the whole plan (Home); the wheel zooms, a drag pans"));
        m_drawing->setAccessibleName(tr("Plan drawing"));
        m_scheduleView->setAccessibleName(tr("Schedule of the plan, one row per column"));
        m_totals->setAccessibleName(tr("Totals of the plan"));
        m_details->setAccessibleName(tr("Details of the selected column"));
        fitColumns();
    });

    DocumentPlan& plan = document.plan();
    connect(&plan, &DocumentPlan::changed, this, &PlanView::documentChanged);
    connect(&plan, &DocumentPlan::selectedColumnChanged, this, &PlanView::showSelection);
    // What is being typed in a table goes in before the document changes
    // otherwise (an undo, a file saved).
    connect(&document, &DepthDocument::aboutToChange, this, [this] {
        // For an editor open in either input table, its value is committed to the model and the
        // editor is closed. An undo or a save then takes what was typed instead of leaving it in
        // the editor.
        for (QTableView* table : {m_columnsView, m_candidatesView}) {
            if (QWidget* editor = table->indexWidget(table->currentIndex())) {
                QAbstractItemDelegate* delegate =
                    table->itemDelegateForIndex(table->currentIndex());
                emit delegate->commitData(editor);
                emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
            }
        }
    });
    // The static casts give the list a single element type, the models' common base. A value
    // either model refuses is shown as an information message titled Plan.
    for (PlanInputModel* model :
         {static_cast<PlanInputModel*>(m_columns), static_cast<PlanInputModel*>(m_candidates)})
        connect(model, &PlanInputModel::refused, this, [this](const QString& why) {
            m_messages.ShowMessage(why, MessageStyle::Information, tr("Plan"));
        });
}

QWidget* PlanView::tableTab(QTableView* table, QPushButton* add, QPushButton* remove)
{
    // The table takes the tab's spare height, and the two buttons sit under it on the left.
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(table, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    return tab;
}

QWidget* PlanView::createInputs()
{
    m_columns = new PlanColumnsModel(m_document, this);
    m_candidates = new PlanCandidatesModel(m_document, this);
    m_columnsView = inputTable(QStringLiteral("planColumnsTable"), m_columns);
    m_candidatesView = inputTable(QStringLiteral("planCandidatesTable"), m_candidates);
    // One delegate serves both the type and shape columns, and the candidates view owns it.
    auto* choices = new PlanChoiceDelegate(m_candidatesView);
    m_candidatesView->setItemDelegateForColumn(PlanCandidatesModel::TypeField, choices);
    m_candidatesView->setItemDelegateForColumn(PlanCandidatesModel::ShapeField, choices);

    m_addColumn = new QPushButton;
    m_addColumn->setObjectName(QStringLiteral("planAddColumn"));
    connect(m_addColumn, &QPushButton::clicked, this, [this] {
        // appendColumn gives the new row, or a negative number when no column was added; only a
        // real row becomes the current cell, at its name.
        const int row = m_columns->appendColumn();
        if (row >= 0)
            m_columnsView->setCurrentIndex(m_columns->index(row, PlanColumnsModel::NameField));
    });
    m_removeColumns = new QPushButton;
    m_removeColumns->setObjectName(QStringLiteral("planRemoveColumns"));
    m_addCandidate = new QPushButton;
    m_addCandidate->setObjectName(QStringLiteral("planAddCandidate"));
    connect(m_addCandidate, &QPushButton::clicked, m_candidates,
            &PlanCandidatesModel::appendPanelPile);
    m_removeCandidates = new QPushButton;
    m_removeCandidates->setObjectName(QStringLiteral("planRemoveCandidates"));
    // Takes the rows of the selected cells, one per cell, so a row appears once for each of its
    // selected cells. With nothing selected it takes the current cell's row. The list goes to the
    // model as it is.
    const auto removeSelected = [](QTableView* table, PlanInputModel* model) {
        QList<int> rows;
        for (const QModelIndex& index : table->selectionModel()->selectedIndexes())
            rows << index.row();
        if (rows.isEmpty() && table->currentIndex().isValid())
            rows << table->currentIndex().row();
        model->removeRows(rows);
    };
    connect(m_removeColumns, &QPushButton::clicked, this,
            [=, this] { removeSelected(m_columnsView, m_columns); });
    connect(m_removeCandidates, &QPushButton::clicked, this,
            [=, this] { removeSelected(m_candidatesView, m_candidates); });

    // A row chosen in the columns table is the plan's selected column.
    connect(m_columnsView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // m_selecting is set while showSelection moves this table's current row, so that
                // move is not sent back to the document. An invalid current clears the selection
                // with -1.
                if (!m_selecting)
                    m_document.plan().setSelectedColumn(current.isValid() ? current.row() : -1);
            });

    m_settings = new PlanSettingsForm(m_document);
    // The settings form sits in a frameless scroll area that widens it to the area and scrolls it
    // when it is taller.
    auto* settings = new QScrollArea;
    settings->setObjectName(QStringLiteral("planSettingsArea"));
    settings->setFrameShape(QFrame::NoFrame);
    settings->setWidgetResizable(true);
    settings->setWidget(m_settings);

    m_inputs = new QTabWidget;
    m_inputs->setObjectName(QStringLiteral("planInputs"));
    // The tab indexes matter: the texts lambda names tabs 0 to 2, and paste takes index 1 as
    // Candidates.
    m_inputs->addTab(tableTab(m_columnsView, m_addColumn, m_removeColumns), QString());
    m_inputs->addTab(tableTab(m_candidatesView, m_addCandidate, m_removeCandidates), QString());
    m_inputs->addTab(settings, QString());
    return m_inputs;
}

QWidget* PlanView::createDrawing()
{
    // The drawing reads the document's plan, and Fit asks it to show the whole plan.
    m_drawing = new PlanDrawing(m_document.plan());
    m_fit = new QPushButton;
    m_fit->setObjectName(QStringLiteral("planFit"));
    connect(m_fit, &QPushButton::clicked, m_drawing, &PlanDrawing::fit);
    auto* drawingBox = new QWidget;
    auto* drawingLayout = new QVBoxLayout(drawingBox);
    drawingLayout->setContentsMargins(0, 0, 0, 0);
    drawingLayout->addWidget(m_drawing, 1);
    auto* drawingButtons = new QHBoxLayout;
    drawingButtons->addStretch(1);
    drawingButtons->addWidget(m_fit);
    drawingLayout->addLayout(drawingButtons);

    m_details = wrappedLabel(QStringLiteral("planDetails"));
    m_details->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Rich text, because detailsText writes HTML with a pile table.
    m_details->setTextFormat(Qt::RichText);
    auto* details = new QScrollArea;
    details->setObjectName(QStringLiteral("planDetailsArea"));
    details->setWidgetResizable(true);
    details->setWidget(m_details);

    auto* split = new QSplitter(Qt::Vertical);
    split->setObjectName(QStringLiteral("planDrawingSplitter"));
    split->addWidget(drawingBox);
    split->addWidget(details);
    split->setChildrenCollapsible(false);
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 1);
    split->setSizes({300, 150});
    return split;
}

QWidget* PlanView::createSchedule()
{
    // A read-only schedule, selected by whole rows and one row at a time. The vertical header is
    // hidden, and rows are the font's height plus 6 pixels.
    m_schedule = new PlanScheduleModel(this);
    m_scheduleView = new QTableView;
    m_scheduleView->setObjectName(QStringLiteral("planSchedule"));
    m_scheduleView->setModel(m_schedule);
    m_scheduleView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_scheduleView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_scheduleView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_scheduleView->setAlternatingRowColors(true);
    m_scheduleView->setWordWrap(false);
    m_scheduleView->setTabKeyNavigation(false);
    m_scheduleView->verticalHeader()->hide();
    m_scheduleView->verticalHeader()->setDefaultSectionSize(m_scheduleView->fontMetrics().height() +
                                                            6);
    connect(m_scheduleView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // Unlike the columns table, an invalid current leaves the document's selected
                // column as it is, so a schedule that empties does not clear it.
                if (!m_selecting && current.isValid())
                    m_document.plan().setSelectedColumn(current.row());
            });
    // Written anew at every edit: plain, so that showing it lays out no
    // document.
    m_totals = new QLabel;
    m_totals->setObjectName(QStringLiteral("planTotals"));
    m_totals->setWordWrap(true);
    m_totals->setTextFormat(Qt::PlainText);
    auto* scheduleBox = new QWidget;
    auto* scheduleLayout = new QVBoxLayout(scheduleBox);
    scheduleLayout->setContentsMargins(0, 0, 0, 0);
    scheduleLayout->addWidget(m_scheduleView, 1);
    scheduleLayout->addWidget(m_totals);
    return scheduleBox;
}

// The input tabs with their tables and buttons, then the settings form's own chain, then the
// drawing, its Fit button and the schedule.
QList<QWidget*> PlanView::tabChain() const
{
    QList<QWidget*> chain{m_inputs,         m_columnsView,  m_addColumn,       m_removeColumns,
                          m_candidatesView, m_addCandidate, m_removeCandidates};
    chain << m_settings->tabChain();
    chain << m_drawing << m_fit << m_scheduleView;
    return chain;
}

// Sets each table's column widths from its headings, once whenever the texts change. A column gets
// its heading's width plus 24 pixels, at least 64, and a wide one at least twelve M widths. A
// heading 50 pixels wide gives 74; one of 30 gives 64.
void PlanView::fitColumns()
{
    // Each column as wide as its heading, the names and piles wider: the
    // widths do not follow the cells, so that an edit never measures them
    // all.
    const auto fit = [](QTableView* table, std::initializer_list<int> wide) {
        QHeaderView* header = table->horizontalHeader();
        const QFontMetrics metrics(header->font());
        for (int c = 0; c < table->model()->columnCount(); ++c) {
            const QString heading = table->model()->headerData(c, Qt::Horizontal).toString();
            int width = std::max(metrics.horizontalAdvance(heading) + 24, 64);
            if (std::find(wide.begin(), wide.end(), c) != wide.end())
                width = std::max(width, metrics.horizontalAdvance(QStringLiteral("M")) * 12);
            header->resizeSection(c, width);
        }
    };
    fit(m_columnsView, {PlanColumnsModel::NameField});
    fit(m_candidatesView, {PlanCandidatesModel::TypeField});
    fit(m_scheduleView, {PlanScheduleModel::NameColumn, PlanScheduleModel::PileColumn});
}

void PlanView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A language change reruns this view's texts, then each model's, whose headings the tables
    // show.
    if (event->type() == QEvent::LanguageChange) {
        m_texts.retranslate();
        m_columns->retranslate();
        m_candidates->retranslate();
        m_schedule->retranslate();
    }
}

void PlanView::documentChanged()
{
    // Made only while shown, once for a burst of changes; a hidden view
    // catches up when shown.
    m_stale = true;
    if (!isVisible() || m_scheduled)
        return;
    m_scheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_scheduled = false;
        refreshIfStale();
    });
}

void PlanView::refreshIfStale()
{
    // Only while visible: a hidden view stays stale until it is shown.
    if (m_stale && isVisible())
        refresh();
}

void PlanView::showEvent(QShowEvent* event)
{
    // Refreshed before the base handler, so the view is current as it appears.
    if (m_stale)
        refresh();
    QWidget::showEvent(event);
}

QString PlanView::summary()
{
    // Each accessor catches up first, so it gives what a refresh would show while a change still
    // waits on the timer. A hidden view gives its last texts.
    refreshIfStale();
    return m_summary->text();
}

QString PlanView::totals()
{
    refreshIfStale();
    return m_totals->text();
}

QString PlanView::details()
{
    refreshIfStale();
    return m_details->text();
}

PlanScheduleModel* PlanView::schedule()
{
    refreshIfStale();
    return m_schedule;
}

PlanDrawing* PlanView::drawing()
{
    refreshIfStale();
    return m_drawing;
}

void PlanView::refresh()
{
    // Cleared before the outcome is read, so any later change marks the view stale again.
    m_stale = false;
    const std::shared_ptr<const PlanOutcome> outcome = m_document.plan().outcome();
    // The model takes the outcome first, because shows, plan and the spans below all read it from
    // the model.
    m_schedule->setPlan(outcome, m_document.locale());
    for (int c = 0; c < PlanScheduleModel::ColumnCount; ++c)
        m_scheduleView->setColumnHidden(c, !m_schedule->shows(c));
    // A column no candidate carries: why, across its row.
    m_scheduleView->clearSpans();
    if (const PlanEvaluation* plan = m_schedule->plan())
        for (const PlanColumnResult& result : plan->results)
            if (!result.chosen)
                m_scheduleView->setSpan(result.column, PlanScheduleModel::PileColumn, 1,
                                        PlanScheduleModel::ColumnCount -
                                            PlanScheduleModel::PileColumn);
    // The summary is made before the drawing, which is handed the same text.
    m_summary->setText(summaryText());
    m_drawing->setPlan(outcome, m_summary->text());
    m_totals->setText(totalsText());
    // The totals are hidden when there is no plan, which is when totalsText is empty.
    m_totals->setVisible(m_schedule->plan() != nullptr);
    // The selection comes last, because its details read the new plan.
    showSelection();
}

QString PlanView::summaryText() const
{
    // With no evaluation, either both inputs are empty and a guide is given, or the outcome's
    // message tells why there is no plan. Otherwise there is one line for each of these: the basis
    // and its boreholes, the ranking without prices, unplaced columns, left-out boreholes, and
    // candidates no chosen method computes for.
    const PlanEvaluation* plan = m_schedule->plan();
    const DocumentPlan& inputs = m_document.plan();
    if (!plan) {
        if (inputs.columns().empty() && inputs.candidates().empty())
            return tr("No plan yet. Paste the building's columns (column, x, y, N and the "
                      "moments and horizontal loads, as in the columns file) into Columns, and "
                      "the candidate piles (pile type, shape, size, structural load, price per "
                      "metre) into Candidates; give the cap height and the edge distance in "
                      "Settings.");
        const std::shared_ptr<const PlanOutcome> outcome = inputs.outcome();
        return tr("No plan: %1").arg(outcome->message);
    }
    const QLocale locale = m_document.locale();
    QStringList lines;
    const int columns = int(plan->columns.size());
    // %n picks the plural from the column count, and %1 takes the borehole names joined by commas.
    lines << (plan->settings.basis == PlanBasis::Site
                  ? tr("%n column(s) on the site's characteristic values (NBR 6122) of %1.",
                       nullptr, columns)
                        .arg(plan->siteBoreholes.join(QStringLiteral(", ")))
                  : tr("%n column(s), each on its nearest borehole (of %1).", nullptr, columns)
                        .arg(plan->nearestBoreholes.join(QStringLiteral(", "))));
    if (!plan->priced)
        lines << tr("Ranked by total pile length, then cap concrete: no price given.");
    if (plan->totals.unplaced > 0)
        lines << tr("%n column(s) carried by no candidate, marked in the schedule with why.",
                    nullptr, plan->totals.unplaced);
    for (const LeftOutBorehole& out : plan->leftOut)
        lines << tr("Borehole %1 is left out: %2.")
                     .arg(out.name, LeftOutText(out, m_document.pile(), locale));
    for (const PlanEvaluation::CandidateGap& gap : plan->candidateGaps)
        lines << tr("%1: no method chosen computes for it: %2")
                     .arg(PlanCandidateLabel(plan->candidates.at(std::size_t(gap.candidate)),
                                             locale),
                          PlanCandidateGapText(*plan, gap));
    return lines.join(u'\n');
}

QString PlanView::totalsText() const
{
    // Empty with no plan. Otherwise it gives the pile count, each candidate's piles and metres,
    // the pile and cap concrete, the cost only when priced, and any unplaced columns, joined as
    // "Totals: a; b; c."
    const PlanEvaluation* plan = m_schedule->plan();
    if (!plan)
        return QString();
    const QLocale locale = m_document.locale();
    const PlanTotals& t = plan->totals;
    QStringList parts;
    parts << tr("%n pile(s)", nullptr, t.piles);
    for (const PlanTotals::Metres& m : t.byCandidate)
        parts << tr("%1: %2 piles, %3 m")
                     .arg(PlanCandidateLabel(plan->candidates.at(std::size_t(m.candidate)), locale))
                     .arg(m.piles)
                     .arg(locale.toString(m.metres, 'f', 2));
    parts << tr("pile concrete %1 m³").arg(locale.toString(t.pileConcrete, 'f', 2))
          << tr("cap concrete %1 m³").arg(locale.toString(t.capConcrete, 'f', 2));
    if (plan->priced)
        parts << tr("cost %1").arg(PlanScheduleModel::costText(t.costCents, locale));
    if (t.unplaced > 0)
        parts << tr("%n column(s) without a group", nullptr, t.unplaced);
    return tr("Totals: %1.").arg(parts.join(QStringLiteral("; ")));
}

QString PlanView::detailsText() const
{
    // The selected column indexes the results, and the result's column indexes the plan's columns.
    // No plan, or an index outside the results, gives the hint instead.
    const PlanEvaluation* plan = m_schedule->plan();
    const int selected = m_document.plan().selectedColumn();
    if (!plan || selected < 0 || selected >= int(plan->results.size()))
        return tr("Choose a column in the schedule, the columns table or the drawing to see its "
                  "piles and its runner-up.");
    const QLocale locale = m_document.locale();
    const PlanColumnResult& result = plan->results[std::size_t(selected)];
    const PlanColumn& column = plan->columns.at(std::size_t(result.column));
    // Numbers in the document's locale: loads through KiloNewtonText, lengths with two decimals.
    const auto kN = [&locale](double v) { return KiloNewtonText(v, locale); };
    const auto m = [&locale](double v) { return locale.toString(v, 'f', 2); };
    const auto group = [&](const PlanGroup& g) {
        return tr("%1, %n pile(s) (%2)", nullptr, int(g.piles.size()))
            .arg(PlanCandidateLabel(plan->candidates.at(std::size_t(g.candidate)), locale),
                 QString::fromLatin1(PlanLayoutKey(g)));
    };
    // The column name is escaped before it enters the HTML.
    QString html =
        u"<p><b>"_s + escaped(column.name) + u"</b>: "_s +
        tr("N %1 kN, Mx %2 kN·m, My %3 kN·m").arg(kN(column.N), kN(column.Mx), kN(column.My));
    // The borehole and its distance apply only to a plan on each column's nearest borehole.
    if (plan->settings.basis == PlanBasis::Nearest)
        html +=
            u"; "_s + tr("borehole %1 at %2 m").arg(escaped(result.borehole), m(result.distance));
    html += u"</p>"_s;
    // For a column no candidate carries, each refusal is listed and the details stop there.
    if (!result.chosen) {
        html += u"<p>"_s + tr("No candidate carries it:") + u"</p><ul>"_s;
        for (const QString& why : PlanScheduleModel::refusalTexts(*plan, result, locale))
            html += u"<li>"_s + escaped(why) + u"</li>"_s;
        return html + u"</ul>"_s;
    }
    const PlanGroup& g = *result.chosen;
    html +=
        u"<p>"_s + escaped(group(g)) + u"; "_s +
        tr("tip %1 m, length %2 m; allowable %3 kN per pile (%4)")
            .arg(g.tipDepth ? QString::number(*g.tipDepth) : QString(), m(g.length),
                 kN(g.allowable), GoverningCriterionWord(g.criterion)) +
        u"<br>"_s +
        tr("Cap %1 × %2 × %3 m, %4 m³, weight %5 kN")
            .arg(m(g.capX), m(g.capY), m(plan->settings.capHeight),
                 locale.toString(g.capVolume, 'f', 3), kN(g.capWeight)) +
        u"<br>"_s +
        tr("Horizontal load per pile: Hx %1 kN, Hy %2 kN, not checked").arg(kN(g.Hx), kN(g.Hy)) +
        u"</p>"_s;
    html += u"<table cellspacing=\"0\" cellpadding=\"2\"><tr><th>"_s + tr("Pile") +
            u"</th><th>x (m)</th><th>y (m)</th><th>"_s + tr("Load (kN)") + u"</th></tr>"_s;
    // Piles are numbered from 1, in the group's order.
    for (std::size_t i = 0; i < g.piles.size(); ++i)
        html += u"<tr><td align=\"right\">%1</td><td align=\"right\">%2</td>"
                u"<td align=\"right\">%3</td><td align=\"right\">%4</td></tr>"_s.arg(i + 1)
                    .arg(m(g.piles[i].x), m(g.piles[i].y), kN(g.piles[i].load));
    html += u"</table>"_s;
    QStringList notes;
    // The runner-up, or why there is none, comes first among the notes; a cap over the advised
    // pile count and overlapping caps follow it.
    if (result.runnerUp)
        notes << tr("Runner-up: %1: %2")
                     .arg(group(*result.runnerUp),
                          PlanRunnerUpText(*plan, g, *result.runnerUp, locale));
    else
        notes << tr("No runner-up: no other candidate or number of piles carries it.");
    if (result.tooManyPiles)
        notes << tr("More piles in one cap than the %1 advised.").arg(kAdvisedMaxPiles);
    if (!result.overlaps.isEmpty())
        notes << tr("Its cap overlaps that of %1.").arg(result.overlaps.join(QStringLiteral(", ")));
    for (const QString& note : std::as_const(notes))
        html += u"<p>"_s + escaped(note) + u"</p>"_s;
    return html;
}

// Moves both tables' current row to the document's selected column with m_selecting set, so their
// handlers do not send it back, then rewrites the details. An out-of-range selection clears a
// table's selection, and a table already on the row is left alone. Otherwise the current column is
// kept, or the name column is taken when there is none.
void PlanView::showSelection()
{
    const int selected = m_document.plan().selectedColumn();
    m_selecting = true;
    const auto choose = [selected](QTableView* table, int column) {
        QAbstractItemModel* model = table->model();
        if (selected < 0 || selected >= model->rowCount()) {
            table->selectionModel()->clearSelection();
            return;
        }
        const QModelIndex current = table->currentIndex();
        if (current.isValid() && current.row() == selected)
            return;
        const QModelIndex at =
            model->index(selected, current.isValid() ? current.column() : column);
        table->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect |
                                                         QItemSelectionModel::Rows);
        table->scrollTo(at);
    };
    choose(m_columnsView, PlanColumnsModel::NameField);
    choose(m_scheduleView, PlanScheduleModel::NameColumn);
    m_selecting = false;
    m_details->setText(detailsText());
}

void PlanView::paste(const QString& text)
{
    // The candidates table takes the paste when it has focus, or when neither table has focus and
    // the Candidates tab is showing; the columns table takes it otherwise.
    QTableView* table = m_candidatesView->hasFocus() ? m_candidatesView : m_columnsView;
    if (!m_columnsView->hasFocus() && !m_candidatesView->hasFocus() &&
        m_inputs->currentIndex() == 1)
        table = m_candidatesView;
    auto* model = static_cast<PlanInputModel*>(table->model());
    const QModelIndex current = table->currentIndex();
    // The paste goes at the current cell, or, with none, below the last row from the first field.
    const PlanInputModel::Pasted pasted = current.isValid()
                                              ? model->paste(text, current.row(), current.column())
                                              : model->paste(text, model->rowCount(), 0);
    if (!pasted.message.isEmpty())
        m_messages.ShowMessage(pasted.message, MessageStyle::Information, tr("Paste"));
}

// Copies the focused table's selection as tab-separated lines, each ending in a newline. The
// rectangle bounding the selected cells is copied whole: cells (1,2) and (3,4) give rows 1 to 3
// and columns 2 to 4, with unselected cells inside included and hidden columns left out. No
// focused table, or no selection, gives nullopt.
std::optional<QString> PlanView::selectionText() const
{
    QTableView* table = nullptr;
    for (QTableView* each : {m_columnsView, m_candidatesView, m_scheduleView})
        if (each->hasFocus())
            table = each;
    if (!table)
        return std::nullopt;
    const QModelIndexList cells = table->selectionModel()->selectedIndexes();
    if (cells.isEmpty())
        return std::nullopt;
    int top = cells.front().row(), bottom = top, left = cells.front().column(), right = left;
    for (const QModelIndex& cell : cells) {
        top = std::min(top, cell.row());
        bottom = std::max(bottom, cell.row());
        left = std::min(left, cell.column());
        right = std::max(right, cell.column());
    }
    QStringList lines;
    for (int r = top; r <= bottom; ++r) {
        QStringList fields;
        for (int c = left; c <= right; ++c)
            if (!table->isColumnHidden(c))
                fields << table->model()->index(r, c).data().toString();
        lines << fields.join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}

bool PlanView::hasTableFocus() const
{
    // True when any one of the three tables holds the keyboard focus.
    return m_columnsView->hasFocus() || m_candidatesView->hasFocus() || m_scheduleView->hasFocus();
}

} // namespace tarvik::depth
