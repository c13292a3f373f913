// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/capacity.h"
#include "engine/evaluation.h"
#include "engine/files/fileformats.h"
#include "engine/governing.h"
#include "engine/files/projectfile.h"
#include "engine/site.h"
#include "report/projectreport.h"

#include <QHash>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUndoStack>

#include <functional>
#include <vector>

namespace tarvik::depth {

class BoreholeModel;
class DocumentPlan;

// The target load the chart and the target sentence show, and how far below
// the recommended tip the governing load must hold it (m).
struct TargetLoad {
    bool on = false;
    double kN = 600;
    int holdDepth = kDefaultHoldDepth;

    bool operator==(const TargetLoad&) const = default;
};

// The pile, method settings and target load: what the pile panel edits.
struct PanelState {
    Pile pile;
    Settings settings;
    TargetLoad target;
};

// The site of the chosen boreholes (engine/site.h) as the window shows it.
struct DocumentSite {
    SiteResult result;
    QStringList boreholes; // those in it, in project order
    // Each of them: its governing allowable load by depth, the smallest over
    // the methods that give a value there (GoverningOverMethods).
    std::vector<std::vector<DepthLoad>> curves;
    QStringList leftOut; // chosen boreholes that cannot be computed, with why
    QString message;     // why there are no values, or empty
    QString note;        // why a method has no values while others have, or empty
    QString warning;     // a factor of safety below NBR 6122's, or empty
};

// One project of the capacity-by-depth window: its boreholes, the pile, the
// method settings and the target load, the file it came from, the undo stack,
// and the results of the current borehole. Every typed setter pushes an undo
// command; the views follow the signals and never hold state of their own.
class DepthDocument : public QObject {
    Q_OBJECT

  public:
    explicit DepthDocument(QObject* parent = nullptr);
    ~DepthDocument() override;

    QUndoStack& undoStack() { return m_undo; }
    bool isModified() const { return !m_undo.isClean(); }
    void setClean() { m_undo.setClean(); }

    // The file this project was saved to or opened from, and the CSV or AGS4
    // file it was imported from (not undoable).
    QString filePath() const { return m_filePath; }
    QString importedFrom() const { return m_importedFrom; }
    void setFilePath(const QString& path, const QString& importedFrom = QString());

    // Boreholes.
    int boreholeCount() const { return int(m_boreholes.size()); }
    BoreholeModel* borehole(int index) const { return m_boreholes.value(index); }
    int indexOf(const BoreholeModel* model) const;
    int currentIndex() const { return m_current; }
    BoreholeModel* currentBorehole() const { return borehole(m_current); }
    // Shows another borehole: its results become the current ones.
    void setCurrentIndex(int index);
    // A free name for wanted (see FreeBoreholeName).
    QString freeName(const QString& wanted) const;
    // Undoable: an empty borehole named by the project's pattern
    // (NextBoreholeName: SP-04 after SP-03), made current.
    void newBorehole();
    // Undoable; a project keeps at least one borehole.
    void removeBorehole(int index);
    // Undoable: adds boreholes at the end (an untouched empty first borehole
    // gives way), each under a free name; the first of them becomes current.
    // A borehole added (here or by newBorehole) stays out of the site unless
    // no borehole of the site has layers yet: the site changes only when the
    // user chooses its boreholes (setSiteBoreholes), and notice says so.
    void addBoreholes(std::vector<BoreholeRows> boreholes, const QString& undoText);
    enum class Rename { Done, Unchanged, Blank, Taken };
    // Undoable: a blank or taken name is refused and nothing changes.
    Rename renameBorehole(int index, const QString& name);

    // The pile panel.
    const Pile& pile() const { return m_panel.pile; }
    const Settings& settings() const { return m_panel.settings; }
    const TargetLoad& target() const { return m_panel.target; }
    const PanelState& panel() const { return m_panel; }
    // Undoable. field names the control edited: consecutive edits of one
    // field (the keystrokes of a number) merge into one undo step.
    void setPile(const Pile& pile, int field = 0);
    void setSettings(const Settings& settings, int field = 0);
    void setTarget(const TargetLoad& target, int field = 0);
    // Applied by the undo commands.
    void applyPanel(const PanelState& state);

    // The project's soil mapping: how soil texts typed, pasted or imported
    // are read (engine/soilmapping.h). Undoable, with the cells whose text
    // reads by the new mapping and did not before; applied by the undo
    // command.
    const SoilMap& soilMap() const { return m_soilMap; }
    // The project's name and client, as the file it was opened from gave
    // them (an AGS4 PROJ group); an import keeps the project's own.
    const ProjectInfo& info() const { return m_info; }
    // Undoable: the project's name, client and the report's title block
    // (the Project Properties dialog); applied by the undo command.
    void setInfo(const ProjectInfo& info);
    void applyInfo(const ProjectInfo& info);
    void setSoilMap(const SoilMap& map, const QString& undoText = QString());
    void applySoilMap(const SoilMap& map);

    // The boreholes that form the site: every one unless the user chose.
    bool isInSite(int index) const;
    // Undoable: one flag per borehole; at least one must be on, else
    // nothing changes and false is returned.
    bool setSiteBoreholes(const QList<bool>& inSite);
    // The boreholes left out of the site; applied by the undo command.
    using SiteExclusion = QList<QPointer<BoreholeModel>>;
    void applySiteExclusion(const SiteExclusion& excluded);
    // The site's values, computed when first asked for after a change
    // (siteChanged), so that a project of many boreholes computes them only
    // while they are shown.
    const DocumentSite& site() const;

    // A number of the panel that is half typed (its accessible name), or
    // empty: no results are shown while one is, with why it does not read
    // when given. Not part of the project.
    void setPendingInput(const QString& what, const QString& why = QString());
    QString pendingInput() const { return m_pendingInput; }

    // The project's foundation plan: its columns, candidates and settings,
    // their edits, and the plan made of them (Project::plan).
    DocumentPlan& plan() { return *m_plan; }
    const DocumentPlan& plan() const { return *m_plan; }

    // The project as the user left it, and a new one in its place (clears the
    // undo history). Boreholes of repeated or blank names get free ones.
    Project project() const;
    void setProject(const Project& project);
    // Told how far setProject and addBoreholes are (boreholes done, of how
    // many) while they build the boreholes; for a progress dialog.
    void setProgressHandler(std::function<void(int done, int total)> handler)
    {
        m_progress = std::move(handler);
    }

    // A project, CSV or AGS4 file read by its extension (.csv and .txt: CSV,
    // .ags: AGS4, else a project file); soil texts of a CSV or AGS4 file are
    // read with the soil mapping given. ioError: why it could not be read at
    // all.
    struct LoadedFile : FileReadResult {
        bool isProject = false;
    };
    // A spreadsheet's sheet other than the first of boreholes is read when
    // named.
    static LoadedFile readFile(const QString& path, QString* ioError,
                               const SoilMap& soilMap = SoilMap(),
                               const QString& sheet = QString());

    // The results of every borehole as CSV text; nullopt when a borehole
    // cannot be computed: *blocking is its index (or -1) and *problem says why.
    std::optional<QString> resultsCsv(int* blocking, QString* problem) const;
    // Whether every borehole can be computed, as the results files need;
    // when not, *blocking is the first that cannot and *problem says why.
    bool canExportResults(int* blocking, QString* problem) const;

    // Asks the views to hand in what is being typed, before anything that
    // reads or changes the project as a whole.
    void commitPendingEdits() { emit aboutToChange(); }

    void setLocale(const QLocale& locale);
    QLocale locale() const { return m_locale; }

    // The results of the current borehole.
    const CapacityResult& result() const { return m_result; }
    const Borehole& computed() const { return m_computed; } // the layers they come from
    QString inputProblem() const { return m_inputProblem; } // the first unreadable cell
    // The texts the document wrote (the message line, the site's notes)
    // written anew in the installed language, the tables told so.
    void retranslate();
    QString message() const { return m_message; } // why there are none, or few
    // Why each chosen method that gives no row for the pile and settings
    // (a pile gap) computes nothing, one sentence each; the message line
    // leaves them out.
    QStringList pileGapTexts() const;
    // What the methods are asked: the pile, settings, soil mapping and target.
    EvaluationSetup setup() const;
    // The evaluation of a borehole, made when first asked for after a change
    // of it, of the pile or settings or of the soil mapping.
    const BoreholeEvaluation& evaluation(int index) const;
    // The whole project's evaluation (every borehole and the site), from the
    // evaluations kept.
    ProjectEvaluation evaluation() const;
    // The design report of every borehole (allBoreholes) or of the current
    // one, from the project's evaluation; the site's characteristic values
    // come from every borehole of the site that can be computed whole. The
    // foundation plan's section is in it when the plan can be made.
    ProjectReport report(const QString& projectName, bool allBoreholes) const;
    void recompute();

    // Engine errors in words.
    QString errorText(const CapacityResult& result, const QLocale& locale) const;

    // Applied by the undo commands: insert takes ownership of the models,
    // take gives it back; the first inserted becomes current.
    void insertBoreholes(int index, const QList<BoreholeModel*>& models);
    void takeBoreholes(int index, int count);

  signals:
    void aboutToChange(); // commit what is being typed
    void boreholesAboutToBeInserted(int first, int last);
    void boreholesInserted(int first, int last);
    void boreholesAboutToBeRemoved(int first, int last);
    void boreholesRemoved(int first, int last);
    void boreholeChanged(int index); // its name or its layers
    void boreholesAboutToBeReset();
    void boreholesReset();
    void currentChanged(int index);
    void panelChanged();
    void soilMapChanged();
    void infoChanged();
    void resultChanged();
    void modifiedChanged(bool modified);
    void siteChanged(); // anything the site's values or its boreholes depend on
    // Something the window should tell in its status bar: the site's
    // boreholes changed (an add, a removal, a choice, an undo), or boreholes
    // were added outside the site.
    void notice(const QString& text);

  private:
    BoreholeModel* createModel(BoreholeRows rows);
    // Models for the boreholes, each under a name not yet taken (names
    // taken as they go), with progress.
    QList<BoreholeModel*> createModels(std::vector<BoreholeRows> boreholes, QSet<QString> taken);
    void boreholeEdited(BoreholeModel* model);
    void showBorehole(int index); // current, without asking the views to commit
    void reportProgress(int done, int total) const;
    void invalidateSite();
    void invalidateEvaluations();
    // Leaves the boreholes about to be added out of the site (one undo
    // command, inside the add's macro), unless the site has no borehole
    // with layers yet.
    void keepSiteWithout(const QList<BoreholeModel*>& added, const QString& undoText);
    // The boreholes of the site, in project order.
    QList<const BoreholeModel*> siteModels() const;
    // Tells (notice) when the site's boreholes are not those last told.
    void announceSite();
    DocumentSite computeSite() const;
    // The window's words for the cell a borehole's results stop above.
    QString stopText(const BoreholeModel& model, const BoreholeEvaluation& evaluation) const;

    QUndoStack m_undo;
    DocumentPlan* m_plan = nullptr;
    QList<BoreholeModel*> m_boreholes;
    int m_current = -1;
    PanelState m_panel;
    SoilMap m_soilMap;
    ProjectInfo m_info;
    QString m_pendingInput;
    QString m_pendingWhy;
    QString m_filePath;
    QString m_importedFrom;
    QLocale m_locale;

    CapacityResult m_result;
    Borehole m_computed;
    QString m_inputProblem;
    QString m_message;
    std::function<void(int, int)> m_progress;
    SiteExclusion m_siteExcluded;
    QList<const BoreholeModel*> m_siteShown; // the site's boreholes last told
    mutable std::optional<DocumentSite> m_site;
    mutable QHash<const BoreholeModel*, BoreholeEvaluation> m_evaluations;
};

} // namespace tarvik::depth
