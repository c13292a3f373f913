// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "depthwindow/depthdocument.h"
#include "depthwindow/projectfiles.h"
#include "depthwindow/resultsexport.h"
#include "depthwindow/retranslator.h"

#include <QList>
#include <QMainWindow>

#include <functional>

class QAction;
class QMenu;
class QTabWidget;

namespace tarvik {
class MessageService;
} // namespace tarvik

namespace tarvik::depth {

class BoreholeNavigator;
class BoreholePage;
class DepthPrompts;
class PilePanel;
class PlanView;
class RecentFilesMenu;
class ResultsPanel;
class SiteView;

// The capacity-by-depth window: shows a DepthDocument (the boreholes of one
// project, the pile and method settings, the results of the current borehole
// as a table and a chart, the site) in views that follow it, and hands every
// edit to it. It holds widgets, actions and prompts; the state is the
// document's, and the files are ProjectFiles' and ResultsExport's work.
class DepthWindow : public QMainWindow {
    Q_OBJECT

  public:
    DepthWindow(MessageService& messages, DepthPrompts& prompts, QWidget* parent = nullptr);
    ~DepthWindow() override;

    // Opens a window of its own (deleted on close) and shows it; with a path,
    // loads that project, CSV or AGS4 file. Returns nullptr when the file
    // could not be read (its message has been shown).
    // The window has no parent: it is a top-level window like any other, so
    // the program ends when the last of its windows closes, in any order.
    static DepthWindow* openWindow(MessageService& messages, DepthPrompts& prompts,
                                   const QString& path = QString());

    // The windows openWindow opened that still exist, for whoever must close
    // them before the message service and the prompts go.
    static QList<DepthWindow*> openWindows();

    // The project this window shows and edits.
    DepthDocument& document() { return *m_document; }

    // Files. Each shows its own message on failure and returns false.
    bool openFile(const QString& path); // here when this window is untouched, else a new one
    bool loadFile(const QString& path) { return m_files->loadFile(path); } // replaces the project
    bool importFile(const QString& path) { return m_files->importFile(path); }
    bool saveTo(const QString& path) { return m_files->saveTo(path); }
    bool exportCsv(const QString& path) { return m_export->exportCsv(path); }
    bool exportXlsx(const QString& path) { return m_export->exportXlsx(path); }
    bool exportPdf(const QString& path, bool allBoreholes = true,
                   const std::optional<QLocale>& language = std::nullopt)
    {
        return m_export->exportPdf(path, allBoreholes, language);
    }
    bool exportPlanDxf(const QString& path) { return m_export->exportPlanDxf(path); }
    bool exportPlanXlsx(const QString& path) { return m_export->exportPlanXlsx(path); }

  protected:
    void closeEvent(QCloseEvent* event) override;
    // The installed language, and the locale numbers are typed and shown in.
    void changeEvent(QEvent* event) override;

  private:
    QMenu* addMenu(const QString& name, const char* title);
    QAction* addAction(QMenu* menu, const char* text, const QString& name, const char* statusTip,
                       const QKeySequence& shortcut, const std::function<void()>& handler);
    void createFileMenu();
    void createEditMenu();
    void createWidgets();
    QWidget* createBoreholeColumn();
    QWidget* createPileColumn();
    // The size of a window without a remembered geometry: 1280×800 or less,
    // to fit the screen's available area.
    QSize defaultSize() const;

    void retranslate();
    void updateTitle();
    void openTriggered();
    void helpTriggered();
    void projectPropertiesTriggered();
    void undo();
    void redo();
    void copySelection();
    void paste();

    MessageService& m_messages;
    DepthPrompts& m_prompts;
    Retranslator m_texts;
    DepthDocument* m_document = nullptr;
    ProjectFiles* m_files = nullptr;
    ResultsExport* m_export = nullptr;
    RecentFilesMenu* m_recent = nullptr;

    PilePanel* m_pilePanel = nullptr;
    BoreholeNavigator* m_navigator = nullptr;
    BoreholePage* m_page = nullptr;
    ResultsPanel* m_results = nullptr;
    QTabWidget* m_resultTabs = nullptr;
    SiteView* m_siteView = nullptr;
    PlanView* m_planView = nullptr;

    QAction* m_addLayerAct = nullptr;
    QAction* m_removeLayerAct = nullptr;
    QAction* m_newBoreholeAct = nullptr;
    QAction* m_removeBoreholeAct = nullptr;
};

} // namespace tarvik::depth
