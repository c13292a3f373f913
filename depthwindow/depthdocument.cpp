// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthwindow/depthdocument.h"

#include "engine/boreholenames.h"
#include "engine/capacitytext.h"
#include "engine/files/fileformats.h"

#include "depthwindow/applycommand.h"
#include "depthwindow/boreholemodel.h"
#include "depthwindow/depthcommands.h"
#include "depthwindow/documentplan.h"

#include "engine/files/readers.h"
#include "report/depthtext.h"
#include "platform/wholefile.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <map>

namespace tarvik::depth {

// m_plan is built before setProject because setProject resets it; the empty project leaves one
// borehole named BH1 and a clean undo stack.
DepthDocument::DepthDocument(QObject* parent) : QObject(parent)
{
    // modifiedChanged is the negation of the stack's clean state, so undoing back to the last
    // clean point reports unmodified.
    connect(&m_undo, &QUndoStack::cleanChanged, this,
            [this](bool clean) { emit modifiedChanged(!clean); });
    // The site follows every borehole, the pile, the settings and the soil
    // mapping.
    connect(this, &DepthDocument::boreholeChanged, this, &DepthDocument::invalidateSite);
    connect(this, &DepthDocument::boreholesInserted, this, &DepthDocument::invalidateSite);
    connect(this, &DepthDocument::boreholesRemoved, this, &DepthDocument::invalidateSite);
    connect(this, &DepthDocument::boreholesReset, this, &DepthDocument::invalidateSite);
    connect(this, &DepthDocument::panelChanged, this, &DepthDocument::invalidateSite);
    connect(this, &DepthDocument::soilMapChanged, this, &DepthDocument::invalidateSite);
    // Every borehole's evaluation follows the pile, the settings and the
    // soil mapping; an edit of a borehole drops its own (boreholeEdited).
    connect(this, &DepthDocument::panelChanged, this, &DepthDocument::invalidateEvaluations);
    connect(this, &DepthDocument::soilMapChanged, this, &DepthDocument::invalidateEvaluations);
    m_plan = new DocumentPlan(*this);
    setProject(Project{});
}

DepthDocument::~DepthDocument()
{
    // Undo signals are cut before the stack is cleared, so cleanChanged cannot emit into a
    // document being destroyed; clearing deletes the commands, which delete any models they own,
    // and the models still in the document go after.
    disconnect(&m_undo, nullptr, this, nullptr);
    m_undo.clear();
    qDeleteAll(m_boreholes);
}

// With 1000 boreholes the callback gets 256, 512, 768 and 1000; without a callback nothing
// happens.
void DepthDocument::reportProgress(int done, int total) const
{
    // Every few hundred boreholes: often enough for a progress bar, rarely
    // enough to cost nothing.
    if (m_progress && (done % 256 == 0 || done == total))
        m_progress(done, total);
}

// Only records the paths; nothing is read or emitted.
void DepthDocument::setFilePath(const QString& path, const QString& importedFrom)
{
    m_filePath = path;
    m_importedFrom = importedFrom;
}

int DepthDocument::indexOf(const BoreholeModel* model) const
{
    return int(m_boreholes.indexOf(model));
}

// Ignores the current index and any index out of range; aboutToChange goes out before the switch,
// and showBorehole then recomputes.
void DepthDocument::setCurrentIndex(int index)
{
    if (index == m_current || index < 0 || index >= boreholeCount())
        return;
    emit aboutToChange();
    showBorehole(index);
}

// No range check: callers pass a valid index. Every switch recomputes the result for the new
// borehole.
void DepthDocument::showBorehole(int index)
{
    m_current = index;
    emit currentChanged(index);
    recompute();
}

QString DepthDocument::freeName(const QString& wanted) const
{
    QSet<QString> taken;
    taken.reserve(m_boreholes.size());
    for (const BoreholeModel* model : m_boreholes)
        taken.insert(model->name());
    return FreeBoreholeName(wanted, taken);
}

// Each name given is added to taken, so names repeated within the incoming list are made distinct
// too, not only names already in use; progress is reported after every model.
QList<BoreholeModel*> DepthDocument::createModels(std::vector<BoreholeRows> boreholes,
                                                  QSet<QString> taken)
{
    QList<BoreholeModel*> models;
    models.reserve(qsizetype(boreholes.size()));
    for (BoreholeRows& rows : boreholes) {
        rows.name = FreeBoreholeName(rows.name, taken);
        taken.insert(rows.name);
        models << createModel(std::move(rows));
        reportProgress(int(models.size()), int(boreholes.size()));
    }
    return models;
}

BoreholeModel* DepthDocument::createModel(BoreholeRows rows)
{
    auto* model = new BoreholeModel(m_undo);
    // A model the undo history lets go of takes its evaluation with it.
    // (The pointer is only a key here: it is never read once destroyed.)
    connect(model, &QObject::destroyed, this, [this, model] { m_evaluations.remove(model); });
    model->setLocale(m_locale);
    // A pointer to m_soilMap, which applySoilMap assigns in place, so the pointer stays valid for
    // the document's life.
    model->setSoilMap(&m_soilMap);
    model->reset(rows);
    return model;
}

void DepthDocument::newBorehole()
{
    emit aboutToChange();
    QStringList names;
    names.reserve(m_boreholes.size());
    for (const BoreholeModel* other : std::as_const(m_boreholes))
        names << other->name();
    // NextBoreholeName picks from the names in use; the new borehole has no layers.
    BoreholeModel* model = createModel(BoreholeRows{NextBoreholeName(names), {}, {}});
    const QString text = tr("New borehole");
    // The site exclusion and the insertion at the end undo and redo as one step.
    m_undo.beginMacro(text);
    keepSiteWithout({model}, text);
    m_undo.push(new BoreholeListCommand(*this, boreholeCount(), {model}, true, text));
    m_undo.endMacro();
}

// Pushed commands run at once, so the exclusion is applied before the insertion command that
// follows in the same macro; if no borehole of the site has layers yet, nothing is pushed and the
// new ones join the site.
void DepthDocument::keepSiteWithout(const QList<BoreholeModel*>& added, const QString& undoText)
{
    // A site with no borehole of layers yet (a new project) takes them.
    bool siteHasLayers = false;
    // Stops at the first borehole of the site that has a layer.
    for (int i = 0; i < boreholeCount() && !siteHasLayers; ++i)
        siteHasLayers = isInSite(i) && m_boreholes[i]->rowCount() > 0;
    if (!siteHasLayers)
        return;
    // Left out before they are added, so that the site never holds them.
    SiteExclusion excluded = m_siteExcluded;
    QStringList names;
    for (BoreholeModel* model : added) {
        excluded << model;
        names << model->name();
    }
    m_undo.push(new ApplyCommand<DepthDocument, SiteExclusion, &DepthDocument::applySiteExclusion>(
        *this, m_siteExcluded, excluded, undoText));
    emit notice(tr("Added outside the site, whose boreholes stay as they were: %1. Pick "
                   "Boreholes… in the Site tab adds a borehole to it.")
                    .arg(names.join(QStringLiteral(", "))));
}

void DepthDocument::removeBorehole(int index)
{
    // Out-of-range indexes are ignored and the last remaining borehole cannot be removed, so the
    // document keeps at least one.
    if (index < 0 || index >= boreholeCount() || boreholeCount() <= 1)
        return;
    emit aboutToChange();
    m_undo.push(new BoreholeListCommand(*this, index, {m_boreholes[index]}, false,
                                        tr("Remove borehole %1").arg(m_boreholes[index]->name())));
}

void DepthDocument::addBoreholes(std::vector<BoreholeRows> boreholes, const QString& undoText)
{
    if (boreholes.empty())
        return;
    emit aboutToChange();
    // An untouched first borehole gives way to the added ones.
    const bool replaceEmpty = boreholeCount() == 1 && m_boreholes[0]->rowCount() == 0;
    QSet<QString> taken;
    taken.reserve(m_boreholes.size() + qsizetype(boreholes.size()));
    if (!replaceEmpty) {
        for (const BoreholeModel* model : m_boreholes)
            taken.insert(model->name());
    }
    const QList<BoreholeModel*> models = createModels(std::move(boreholes), std::move(taken));
    m_undo.beginMacro(undoText);
    // With only an empty borehole, the site has no layers and keepSiteWithout pushes nothing.
    keepSiteWithout(models, undoText);
    m_undo.push(new BoreholeListCommand(*this, boreholeCount(), models, true, undoText));
    if (replaceEmpty)
        m_undo.push(new BoreholeListCommand(*this, 0, {m_boreholes[0]}, false, undoText));
    m_undo.endMacro();
}

// A blank or whitespace-only name gives Blank, a name equal after trimming gives Unchanged, and
// only other boreholes count for Taken; only Done changes the model.
DepthDocument::Rename DepthDocument::renameBorehole(int index, const QString& name)
{
    BoreholeModel* model = borehole(index);
    if (!model)
        return Rename::Unchanged;
    const QString trimmed = name.trimmed();
    if (trimmed == model->name())
        return Rename::Unchanged;
    if (trimmed.isEmpty())
        return Rename::Blank;
    for (const BoreholeModel* other : m_boreholes) {
        if (other != model && other->name() == trimmed)
            return Rename::Taken;
    }
    model->setName(trimmed);
    return Rename::Done;
}

// An empty list does nothing; the index is clamped, so any value past the end appends. Slots are
// inserted first and then filled, between the about-to and done signals.
void DepthDocument::insertBoreholes(int index, const QList<BoreholeModel*>& models)
{
    if (models.isEmpty())
        return;
    index = std::clamp(index, 0, boreholeCount());
    const int last = index + int(models.size()) - 1;
    emit boreholesAboutToBeInserted(index, last);
    m_boreholes.insert(index, models.size(), nullptr);
    for (qsizetype i = 0; i < models.size(); ++i) {
        BoreholeModel* model = models[i];
        m_boreholes[index + i] = model;
        model->setParent(nullptr);
        model->setLocale(m_locale);
        // Made again at each insertion because takeBoreholes drops all of a model's connections to
        // the document.
        connect(model, &BoreholeModel::contentChanged, this,
                [this, model] { boreholeEdited(model); });
    }
    emit boreholesInserted(index, last);
    announceSite();
    // The first inserted borehole becomes current, and the result is recomputed.
    showBorehole(index);
}

void DepthDocument::takeBoreholes(int index, int count)
{
    // Requires the whole range inside the list; otherwise nothing happens.
    if (count <= 0 || index < 0 || index + count > boreholeCount())
        return;
    const int last = index + count - 1;
    emit boreholesAboutToBeRemoved(index, last);
    // So that edits to a model held by the undo stack no longer reach the document until it is
    // inserted again.
    for (int i = index; i <= last; ++i)
        disconnect(m_boreholes[i], nullptr, this, nullptr);
    m_boreholes.remove(index, count);
    emit boreholesRemoved(index, last);
    announceSite();
    // With no borehole left there is no current one (-1), and recompute finds no model.
    if (m_boreholes.isEmpty()) {
        m_current = -1;
        emit currentChanged(-1);
        recompute();
        return;
    }
    // Example with six boreholes: removing index 1, count 2 (last 2) moves a current of 4 to 2,
    // and a current of 1 stays 1, now the borehole after the removed ones; removing index 5 with
    // current 5 gives min(5, 4) = 4.
    if (m_current > last)
        m_current -= count;
    else if (m_current >= index)
        m_current = std::min(index, boreholeCount() - 1);
    // Shown even when the index is unchanged, since a different model may now sit there.
    showBorehole(m_current);
}

// A model outside the document (held by the undo stack) only loses its cached evaluation.
void DepthDocument::boreholeEdited(BoreholeModel* model)
{
    m_evaluations.remove(model);
    const int index = indexOf(model);
    if (index < 0)
        return;
    emit boreholeChanged(index);
    // An undo or redo shows the borehole it changes.
    if (index != m_current)
        showBorehole(index);
    else
        recompute();
}

// No equality test here, unlike setTarget; field decides which later changes merge with this one,
// and field 0 never merges.
void DepthDocument::setPile(const Pile& pile, int field)
{
    PanelState after = m_panel;
    after.pile = pile;
    m_undo.push(
        new PanelCommand(*this, m_panel, after, field, tr("Change pile and method settings")));
}

void DepthDocument::setSettings(const Settings& settings, int field)
{
    PanelState after = m_panel;
    after.settings = settings;
    m_undo.push(
        new PanelCommand(*this, m_panel, after, field, tr("Change pile and method settings")));
}

void DepthDocument::setTarget(const TargetLoad& target, int field)
{
    if (target == m_panel.target)
        return;
    PanelState after = m_panel;
    after.target = target;
    m_undo.push(new PanelCommand(*this, m_panel, after, field, tr("Change target load")));
}

// Run by PanelCommand on redo and undo. panelChanged first reaches invalidateSite and
// invalidateEvaluations through the constructor's connections, so recompute evaluates afresh.
void DepthDocument::applyPanel(const PanelState& state)
{
    m_panel = state;
    emit panelChanged();
    recompute();
}

// Rereading soil texts can edit a borehole, and boreholeEdited then switches to it; the borehole
// shown before is made current again after the macro.
void DepthDocument::setSoilMap(const SoilMap& map, const QString& undoText)
{
    if (map == m_soilMap)
        return;
    emit aboutToChange();
    // The mapping, and the soil texts it reads now that did not read before,
    // as one step; the borehole shown stays shown.
    const QString text = undoText.isEmpty() ? tr("Change soil mapping") : undoText;
    const int shown = m_current;
    m_undo.beginMacro(text);
    m_undo.push(new SoilMapCommand(*this, m_soilMap, map, text));
    for (BoreholeModel* model : std::as_const(m_boreholes))
        model->rereadSoilTexts(text);
    m_undo.endMacro();
    if (shown != m_current && shown >= 0 && shown < boreholeCount())
        showBorehole(shown);
}

// soilMapChanged clears the site and every cached evaluation through the constructor's connections
// before the cells are refreshed and the result recomputed.
void DepthDocument::applySoilMap(const SoilMap& map)
{
    m_soilMap = map;
    emit soilMapChanged();
    // Cells that did not read may read now, or the other way round.
    for (BoreholeModel* model : std::as_const(m_boreholes))
        model->refreshCells();
    recompute();
}

// Equal properties push nothing and leave the undo stack untouched.
void DepthDocument::setInfo(const ProjectInfo& info)
{
    if (info == m_info)
        return;
    m_undo.push(new InfoCommand(*this, m_info, info, tr("Change project properties")));
}

void DepthDocument::applyInfo(const ProjectInfo& info)
{
    m_info = info;
    emit infoChanged();
}

// An empty what means every field reads, and its reason is then dropped. Any change drops the
// cached site and recomputes, and the new message names the field.
void DepthDocument::setPendingInput(const QString& what, const QString& why)
{
    if (what == m_pendingInput && why == m_pendingWhy)
        return;
    m_pendingInput = what;
    m_pendingWhy = what.isEmpty() ? QString() : why;
    invalidateSite();
    recompute();
}

Project DepthDocument::project() const
{
    Project project;
    project.boreholes.reserve(size_t(m_boreholes.size()));
    for (const BoreholeModel* model : m_boreholes)
        project.boreholes.push_back(model->rows());
    project.pile = m_panel.pile;
    project.settings = m_panel.settings;
    // The target load is written only when switched on and positive; the hold depth is written in
    // any case.
    if (m_panel.target.on && m_panel.target.kN > 0)
        project.targetLoad = m_panel.target.kN;
    project.holdDepth = m_panel.target.holdDepth;
    project.soilMap = m_soilMap;
    project.info = m_info;
    project.plan = m_plan->inputs();
    // Site names are written only when a borehole still in the document is left out; an empty list
    // means every borehole is in the site, as setProject reads it.
    if (std::any_of(m_siteExcluded.begin(), m_siteExcluded.end(),
                    [this](const QPointer<BoreholeModel>& m) { return m_boreholes.contains(m); })) {
        for (int i = 0; i < boreholeCount(); ++i) {
            if (isInSite(i))
                project.siteBoreholes << m_boreholes[i]->name();
        }
    }
    return project;
}

void DepthDocument::setProject(const Project& project)
{
    // The models are built first (the long part, with progress), then put
    // in place at once.
    std::vector<BoreholeRows> boreholes = project.boreholes;
    // An empty project still gets one borehole, named BH1.
    if (boreholes.empty())
        boreholes.push_back(BoreholeRows{QStringLiteral("BH1"), {}, {}});
    // The table shows the soils the evaluation uses.
    for (BoreholeRows& rows : boreholes)
        MapSoils(rows, project.soilMap);
    // taken starts empty: the old boreholes are about to go, so names need only be unique among
    // the loaded ones.
    QSet<QString> taken;
    taken.reserve(qsizetype(boreholes.size()));
    QList<BoreholeModel*> models = createModels(std::move(boreholes), std::move(taken));

    emit boreholesAboutToBeReset();
    // The undo history goes before the old models, since its commands refer to them.
    m_undo.clear();
    qDeleteAll(m_boreholes);
    m_evaluations.clear();
    m_boreholes = std::move(models);
    for (BoreholeModel* model : std::as_const(m_boreholes))
        connect(model, &BoreholeModel::contentChanged, this,
                [this, model] { boreholeEdited(model); });
    m_current = 0;
    m_panel.pile = project.pile;
    // A section size that is not positive, NaN included since it fails the > 0 test, becomes 0.4
    // for any shape but Direct.
    if (!(project.pile.section.size > 0) && project.pile.section.shape != SectionShape::Direct)
        m_panel.pile.section = PileSection{project.pile.section.shape, 0.4, 0, 0};
    m_panel.settings = project.settings;
    // With no target in the file, the target is switched off but the previous kN value is kept.
    m_panel.target = project.targetLoad ? TargetLoad{true, *project.targetLoad, project.holdDepth}
                                        : TargetLoad{false, m_panel.target.kN, project.holdDepth};
    m_soilMap = project.soilMap;
    m_info = project.info;
    m_siteExcluded.clear();
    // Boreholes not named in the list are left out of the site; an empty list leaves all of them
    // in.
    if (!project.siteBoreholes.isEmpty()) {
        for (BoreholeModel* model : std::as_const(m_boreholes)) {
            if (!project.siteBoreholes.contains(model->name()))
                m_siteExcluded << model;
        }
    }
    // Recorded silently, so announceSite gives no notice for a load.
    m_siteShown = siteModels();
    m_plan->reset(project.plan);
    emit boreholesReset();
    emit infoChanged();
    emit panelChanged();
    emit soilMapChanged();
    emit currentChanged(m_current);
    // Marked clean after every signal, so the loaded state counts as unmodified.
    m_undo.setClean();
    recompute();
}

void DepthDocument::retranslate()
{
    for (BoreholeModel* model : m_boreholes)
        model->retranslate();
    invalidateSite();
    recompute();
}

// The locale is kept for models created or inserted later as well as set on the present ones.
void DepthDocument::setLocale(const QLocale& locale)
{
    m_locale = locale;
    for (BoreholeModel* model : m_boreholes)
        model->setLocale(locale);
    invalidateSite();
    recompute();
}

QString DepthDocument::errorText(const CapacityResult& result, const QLocale& locale) const
{
    return CapacityErrorText(result, m_panel.pile, locale);
}

// Layer numbers start at 1 and layer n spans n-1 to n m, so layer 3 gives "Layer 3 (2 to 3 m)". A
// stop at a cell takes precedence over a stop of the log; with neither, the text is empty.
QString DepthDocument::stopText(const BoreholeModel& model,
                                const BoreholeEvaluation& evaluation) const
{
    int layer = 0;
    int column = BoreholeModel::SoilColumn;
    if (evaluation.stoppedAt) {
        layer = evaluation.stoppedAt->layer;
        if (evaluation.stoppedAt->column == CellIssue::Column::N)
            column = BoreholeModel::NColumn;
    } else if (evaluation.logStop) {
        layer = evaluation.logStop->layer;
    } else {
        return QString();
    }
    const LayerCell& cell = model.rows().rows[size_t(layer - 1)];
    QString why = model.cellProblem(cell, column);
    // A log stop over a cell that reads has no cell problem, so the soil mapping's stop is
    // explained instead.
    if (why.isEmpty() && evaluation.logStop)
        why = tr("the log stops above \"%1\" (the soil mapping says so)")
                  .arg(evaluation.logStop->text);
    return tr("Layer %1 (%2 to %1 m), %3: %4.")
        .arg(layer)
        .arg(layer - 1)
        .arg(column == BoreholeModel::SoilColumn ? tr("soil") : tr("N"), why);
}

// Every field is cleared first, so a failing case leaves no stale result. Pending input comes
// first; then, for the current borehole, no layers, no readable layer, an engine error, and only
// then a result; resultChanged is emitted in each case.
void DepthDocument::recompute()
{
    m_result = CapacityResult();
    m_computed = Borehole();
    m_inputProblem.clear();
    m_message.clear();
    if (!m_pendingInput.isEmpty()) {
        m_message = m_pendingWhy.isEmpty()
                        ? tr("No results: %1 does not read as a number yet.").arg(m_pendingInput)
                        : tr("No results: %1: %2.").arg(m_pendingInput, m_pendingWhy);
    } else if (BoreholeModel* model = currentBorehole()) {
        const BoreholeEvaluation& evaluated = evaluation(m_current);
        m_computed = evaluated.borehole;
        m_inputProblem = stopText(*model, evaluated);
        if (model->rowCount() == 0) {
            m_message = tr("The borehole has no layers yet: paste a log copied from a "
                           "spreadsheet (Ctrl+V) or add layers (Ctrl+L).");
        } else if (m_computed.layers.empty()) {
            m_message =
                m_inputProblem + u' ' + tr("No results: there is no readable layer above it.");
        } else if (!evaluated.result.ok()) {
            m_message = tr("No results: %1").arg(errorText(evaluated.result, m_locale));
        } else {
            m_result = evaluated.result;
            // Example: a stop at layer 7 with six readable layers adds "down to 6 m" after the
            // stop text.
            if (!m_inputProblem.isEmpty())
                m_message = m_inputProblem + u' ' +
                            tr("Results are computed from the layers above it only (down to %1 "
                               "m).")
                                .arg(m_computed.layers.size());
            // The tips a method has no row at, and why (a method without any
            // row has its reason above the results: pileGapTexts).
            std::vector<MethodGap> tipGaps;
            // Gaps that concern the pile go to pileGapTexts; only the rest join the message.
            for (const MethodGap& gap : m_result.gaps)
                if (!IsPileGap(gap.reason))
                    tipGaps.push_back(gap);
            const QStringList gaps = MethodGapTexts(tipGaps, m_panel.pile.type);
            if (!gaps.isEmpty())
                m_message = (m_message.isEmpty() ? QString() : m_message + u' ') + gaps.join(u' ');
        }
    }
    emit resultChanged();
}

// Counterpart of the tip gaps in recompute: only the gaps IsPileGap accepts.
QStringList DepthDocument::pileGapTexts() const
{
    std::vector<MethodGap> pileGaps;
    for (const MethodGap& gap : m_result.gaps)
        if (IsPileGap(gap.reason))
            pileGaps.push_back(gap);
    return MethodGapTexts(pileGaps, m_panel.pile.type);
}

EvaluationSetup DepthDocument::setup() const
{
    EvaluationSetup setup{m_panel.pile, m_panel.settings, m_soilMap, std::nullopt,
                          m_panel.target.holdDepth};
    // The target is set only when switched on and positive; otherwise it stays nullopt.
    if (m_panel.target.on && m_panel.target.kN > 0)
        setup.target = m_panel.target.kN;
    return setup;
}

void DepthDocument::invalidateEvaluations()
{
    m_evaluations.clear();
}

// Evaluations are computed on demand and cached per model until an edit of that model, a panel or
// soil map change, or setProject drops them. The index must be valid; Q_ASSERT checks it only in
// debug builds.
const BoreholeEvaluation& DepthDocument::evaluation(int index) const
{
    const BoreholeModel* model = borehole(index);
    Q_ASSERT(model);
    auto it = m_evaluations.find(model);
    if (it == m_evaluations.end())
        it = m_evaluations.insert(model, EvaluateBorehole(model->rows(), setup()));
    return *it;
}

ProjectEvaluation DepthDocument::evaluation() const
{
    // The boreholes kept evaluated; the site by the names chosen (names are
    // unique in a project).
    std::vector<BoreholeEvaluation> boreholes;
    boreholes.reserve(size_t(boreholeCount()));
    QStringList siteNames;
    for (int i = 0; i < boreholeCount(); ++i) {
        boreholes.push_back(evaluation(i));
        if (isInSite(i))
            siteNames << m_boreholes[i]->name();
    }
    return CombineEvaluations(std::move(boreholes), setup(), siteNames);
}

// A plan is passed only when it has inputs and its outcome is ok; allBoreholes gives nullopt in
// place of the current borehole's index.
ProjectReport DepthDocument::report(const QString& projectName, bool allBoreholes) const
{
    // The site is the document's (the boreholes chosen for it); those shown
    // are all of them or the current one; the plan, when one is made.
    const std::shared_ptr<const PlanOutcome> plan =
        m_plan->inputs().isEmpty() ? nullptr : m_plan->outcome();
    return ReportOfEvaluation(evaluation(), projectName, m_info, m_locale,
                              allBoreholes ? std::nullopt : std::optional<int>(m_current),
                              plan && plan->ok() ? &plan->plan : nullptr);
}

// ioError must point somewhere, as it is written on a read failure; the rest of the result then
// keeps its defaults.
DepthDocument::LoadedFile DepthDocument::readFile(const QString& path, QString* ioError,
                                                  const SoilMap& soilMap, const QString& sheet)
{
    LoadedFile out;
    QByteArray data;
    QString reason;
    if (!ReadWholeFile(path, &data, &reason)) {
        *ioError = tr("Could not open %1: %2").arg(QDir::toNativeSeparators(path), reason);
        return out;
    }
    const QString name = QFileInfo(path).fileName();
    const FileFormat format = ChooseFileFormat(name, data);
    out.isProject = FileFormatInfo(format).holdsPile;
    // Assigns only the FileReadResult part, which keeps isProject. A sheet name is used only for
    // XLSX files; otherwise the format's own reader runs.
    static_cast<FileReadResult&>(out) = format == FileFormat::Xlsx && !sheet.isEmpty()
                                            ? ReadSpreadsheet(data, name, soilMap, sheet)
                                            : ReadFile(format, data, name, soilMap);
    return out;
}

// Boreholes are checked in order, and the first one that blocks ends the check with its index and
// a message; both pointers must be valid, and blocking is -1 when nothing blocks.
bool DepthDocument::canExportResults(int* blocking, QString* problem) const
{
    *blocking = -1;
    for (int i = 0; i < boreholeCount(); ++i) {
        const BoreholeModel* model = m_boreholes[i];
        const BoreholeEvaluation& evaluated = evaluation(i);
        if (evaluated.stoppedAt || model->rowCount() == 0) {
            *blocking = i;
            *problem = evaluated.stoppedAt
                           ? tr("Borehole %1: %2\nCorrect the cell first: nothing was written.")
                                 .arg(model->name(), stopText(*model, evaluated))
                           : tr("Borehole %1 has no layers: give it some or remove it. Nothing "
                                "was written.")
                                 .arg(model->name());
            return false;
        }
        if (!evaluated.result.ok()) {
            *blocking = i;
            *problem = tr("Borehole %1: %2\nNothing was written.")
                           .arg(model->name(), errorText(evaluated.result, m_locale));
            return false;
        }
    }
    return true;
}

std::optional<QString> DepthDocument::resultsCsv(int* blocking, QString* problem) const
{
    // Nothing is built unless every borehole passes; the header then comes once, and each
    // borehole's rows follow in document order.
    if (!canExportResults(blocking, problem))
        return std::nullopt;
    QString text = ResultsCsvHeader();
    for (int i = 0; i < boreholeCount(); ++i)
        text +=
            ResultsCsvRows(m_boreholes[i]->name(), m_panel.pile.type, evaluation(i).result.rows);
    return text;
}

// An index out of range counts as outside the site.
bool DepthDocument::isInSite(int index) const
{
    const BoreholeModel* model = borehole(index);
    return model && !m_siteExcluded.contains(model);
}

bool DepthDocument::setSiteBoreholes(const QList<bool>& inSite)
{
    // Refuses a list of the wrong length or one with no borehole in the site; an unchanged choice
    // returns true without an undo step.
    if (inSite.size() != boreholeCount() || !inSite.contains(true))
        return false;
    SiteExclusion excluded;
    for (int i = 0; i < boreholeCount(); ++i) {
        if (!inSite[i])
            excluded << m_boreholes[i];
    }
    // Boreholes removed from the project (kept by the undo stack) stay left
    // out should an undo bring them back.
    for (const QPointer<BoreholeModel>& model : std::as_const(m_siteExcluded)) {
        // Null QPointers, whose models are gone, are dropped here.
        if (model && !m_boreholes.contains(model.data()))
            excluded << model;
    }
    if (excluded == m_siteExcluded)
        return true;
    emit aboutToChange();
    m_undo.push(new ApplyCommand<DepthDocument, SiteExclusion, &DepthDocument::applySiteExclusion>(
        *this, m_siteExcluded, excluded, tr("Choose the boreholes of the site")));
    return true;
}

void DepthDocument::applySiteExclusion(const SiteExclusion& excluded)
{
    m_siteExcluded = excluded;
    invalidateSite();
    announceSite();
}

QList<const BoreholeModel*> DepthDocument::siteModels() const
{
    QList<const BoreholeModel*> models;
    for (int i = 0; i < boreholeCount(); ++i)
        if (isInSite(i))
            models << m_boreholes[i];
    return models;
}

// A notice goes out only when the site's list differs from the last one announced or recorded by
// setProject.
void DepthDocument::announceSite()
{
    const QList<const BoreholeModel*> now = siteModels();
    if (now == m_siteShown)
        return;
    m_siteShown = now;
    QStringList names;
    for (const BoreholeModel* model : now)
        names << model->name();
    emit notice(tr("The site's boreholes are now: %1.").arg(names.join(QStringLiteral(", "))));
}

// The site is rebuilt by site() on its next read.
void DepthDocument::invalidateSite()
{
    m_site.reset();
    emit siteChanged();
}

// Computed on the first read after invalidateSite; site() is const, so m_site has to be mutable.
const DocumentSite& DepthDocument::site() const
{
    if (!m_site)
        m_site = computeSite();
    return *m_site;
}

// Pending input and a pile that fails CheckPile end early with a message only; the safety factor
// warning is set before the pile check. Gaps of type TypeNotCovered give no note.
DocumentSite DepthDocument::computeSite() const
{
    DocumentSite site;
    if (!m_pendingInput.isEmpty()) {
        site.message = tr("No site values: %1 does not read as a number yet.").arg(m_pendingInput);
        return site;
    }
    const EvaluationSetup setup = this->setup();
    site.warning = SafetyFactorWarning(setup.settings.fs, m_locale);
    if (const CapacityCheck check = CheckPile(m_panel.pile, m_panel.settings); !check.ok()) {
        site.message =
            tr("No site values: %1").arg(CapacityErrorText(check, m_panel.pile, m_locale));
        return site;
    }
    QStringList notes;
    for (const MethodGap& gap : PileGaps(m_panel.pile, m_panel.settings))
        if (gap.reason != GapReason::TypeNotCovered)
            notes << tr("No %1 site values: %2")
                         .arg(QString::fromUtf8(MethodInfo(gap.method).name),
                              MethodGapText(gap, m_panel.pile.type));
    site.note = notes.join(u' ');
    std::vector<const BoreholeEvaluation*> chosen;
    for (int i = 0; i < boreholeCount(); ++i)
        if (isInSite(i))
            chosen.push_back(&evaluation(i));
    // Boreholes that cannot be computed are listed as left out; when none can be, there is no
    // result.
    SiteEvaluation evaluated = EvaluateSite(chosen, setup);
    for (const LeftOutBorehole& out : evaluated.leftOut)
        site.leftOut << tr("%1 (%2)").arg(out.name,
                                           LeftOutText(out, m_panel.pile, m_locale));
    if (evaluated.boreholes.isEmpty()) {
        site.message = tr("No site values: no borehole of the site can be computed.");
        return site;
    }
    site.result = std::move(evaluated.result);
    site.boreholes = std::move(evaluated.boreholes);
    site.curves = std::move(evaluated.curves);
    return site;
}

} // namespace tarvik::depth
