// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthwindow/depthwindow.h"

#include "depthwindow/boreholemodel.h"
#include "depthwindow/boreholepage.h"
#include "depthwindow/depthprompts.h"
#include "depthwindow/depthsettings.h"
#include "depthwindow/languagemenu.h"
#include "depthwindow/pilepanel.h"
#include "depthwindow/planview.h"
#include "depthwindow/projectproperties.h"
#include "depthwindow/recentfilesmenu.h"
#include "depthwindow/resultspanel.h"
#include "depthwindow/siteview.h"
#include "platform/messageservice.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QUndoStack>
#include <QUrl>
#include <QVBoxLayout>

namespace tarvik::depth {

DepthWindow::DepthWindow(MessageService& messages, DepthPrompts& prompts, QWidget* parent)
    : QMainWindow(parent), m_messages(messages), m_prompts(prompts),
      m_document(new DepthDocument(this)),
      m_files(new ProjectFiles(*m_document, messages, prompts, *this)),
      m_export(new ResultsExport(*m_document, messages, prompts, *this))
{
    setObjectName(QStringLiteral("depthWindow"));
    m_texts.add([this] { setAccessibleName(tr("Capacity by depth")); });
    DepthSettings::moveSettingsOfUnnamedOrganization();
    m_document->setLocale(locale());
    createFileMenu();
    createEditMenu();
    // The language of the window's texts (numbers keep the system's format).
    QMenu* view = addMenu(QStringLiteral("menuView"), QT_TR_NOOP("&View"));
    view->addMenu(new LanguageMenu(view));
    QMenu* help = addMenu(QStringLiteral("menuHelp"), QT_TR_NOOP("&Help"));
    addAction(help, QT_TR_NOOP("&User Guide"), QStringLiteral("actHelp"),
              QT_TR_NOOP("Open this window's chapter of the user guide"),
              QKeySequence::HelpContents, [this] { helpTriggered(); });
    createWidgets();

    connect(m_files, &ProjectFiles::used, this, [this](const QString& path) {
        m_recent->add(path);
        updateTitle();
    });
    DepthDocument* doc = m_document;
    connect(doc, &DepthDocument::notice, this,
            [this](const QString& text) { statusBar()->showMessage(text, 10000); });
    connect(doc, &DepthDocument::currentChanged, this, &DepthWindow::updateTitle);
    connect(doc, &DepthDocument::modifiedChanged, this, &DepthWindow::updateTitle);
    connect(&doc->undoStack(), &QUndoStack::indexChanged, this, &DepthWindow::updateTitle);
    updateTitle();
    if (!restoreGeometry(DepthSettings::windowGeometry()))
        resize(defaultSize());
    statusBar()->showMessage(tr("Ready"), 2000);
}

QSize DepthWindow::defaultSize() const
{
    // 1280×800, or what the screen has room for (in device-independent
    // pixels, so the same at any scale).
    const QSize wanted(1280, 800);
    const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    return where ? wanted.boundedTo(where->availableGeometry().size()) : wanted;
}

DepthWindow::~DepthWindow()
{
    // The views go before the document whose models they show.
    disconnect(m_document, nullptr, this, nullptr);
    disconnect(&m_document->undoStack(), nullptr, this, nullptr);
    delete takeCentralWidget();
}

DepthWindow* DepthWindow::openWindow(MessageService& messages, DepthPrompts& prompts,
                                     const QString& path)
{
    // No parent widget: a window with one is only a secondary window of it
    // (transient for it), and Qt does not count it when it decides whether the
    // last window has closed. The program would then end with this window
    // still open, or go on with none shown.
    auto* window = new DepthWindow(messages, prompts);
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (!path.isEmpty() && !window->loadFile(path)) {
        delete window;
        return nullptr;
    }
    window->show();
    return window;
}

QList<DepthWindow*> DepthWindow::openWindows()
{
    QList<DepthWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<DepthWindow*>(widget);
        if (window && window->testAttribute(Qt::WA_DeleteOnClose))
            windows << window;
    }
    return windows;
}

QMenu* DepthWindow::addMenu(const QString& name, const char* title)
{
    QMenu* menu = menuBar()->addMenu(QString());
    menu->setObjectName(name);
    // title is marked with QT_TR_NOOP where it is written.
    m_texts.add([menu, title] { menu->setTitle(tr(title)); });
    return menu;
}

QAction* DepthWindow::addAction(QMenu* menu, const char* text, const QString& name,
                                const char* statusTip, const QKeySequence& shortcut,
                                const std::function<void()>& handler)
{
    auto* action = new QAction(this);
    action->setObjectName(name);
    // text and statusTip are marked with QT_TR_NOOP where they are written.
    m_texts.add([action, text, statusTip] {
        action->setText(tr(text));
        action->setStatusTip(tr(statusTip));
        action->setToolTip(tr(statusTip));
    });
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, handler);
    menu->addAction(action);
    QMainWindow::addAction(action);
    return action;
}

void DepthWindow::createFileMenu()
{
    QMenu* file = addMenu(QStringLiteral("menuFile"), QT_TR_NOOP("&File"));
    addAction(file, QT_TR_NOOP("&New"), QStringLiteral("actNew"),
              QT_TR_NOOP("Start a new project in a window of its own"), QKeySequence::New,
              [this] { openWindow(m_messages, m_prompts); });
    addAction(file, QT_TR_NOOP("&Open…"), QStringLiteral("actOpen"),
              QT_TR_NOOP("Open a project, CSV or AGS4 file"), QKeySequence::Open,
              [this] { openTriggered(); });
    m_recent = new RecentFilesMenu(file);
    file->addMenu(m_recent);
    connect(m_recent, &RecentFilesMenu::chosen, this, &DepthWindow::openFile);
    addAction(file, QT_TR_NOOP("&Save"), QStringLiteral("actSave"), QT_TR_NOOP("Save the project"),
              QKeySequence::Save, [this] { m_files->save(); });
    addAction(file, QT_TR_NOOP("Save &As…"), QStringLiteral("actSaveAs"),
              QT_TR_NOOP("Save the project under a new name"),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { m_files->saveAs(); });
    file->addSeparator();
    addAction(file, QT_TR_NOOP("&Import Boreholes…"), QStringLiteral("actImport"),
              QT_TR_NOOP("Add the boreholes of a CSV, AGS4 or project file"),
              QKeySequence(Qt::CTRL | Qt::Key_I), [this] { m_files->chooseImport(); });
    addAction(file, QT_TR_NOOP("Export Results as &CSV…"), QStringLiteral("actExportCsv"),
              QT_TR_NOOP("Write the results of every borehole to a CSV file"),
              QKeySequence(Qt::CTRL | Qt::Key_E), [this] { m_export->exportCsvAs(); });
    addAction(file, QT_TR_NOOP("Export Results as E&xcel Workbook…"),
              QStringLiteral("actExportXlsx"),
              QT_TR_NOOP("Write every borehole's log and results, the site and the pile to an "
                         "Excel workbook (.xlsx)"),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), [this] { m_export->exportXlsxAs(); });
    addAction(file, QT_TR_NOOP("Export &PDF Report…"), QStringLiteral("actExportPdf"),
              QT_TR_NOOP("Write the design report of the project or of the current borehole"),
              QKeySequence(Qt::CTRL | Qt::Key_P), [this] { m_export->exportPdfAs(); });
    addAction(file, QT_TR_NOOP("Export Plan as &DXF…"), QStringLiteral("actExportPlanDxf"),
              QT_TR_NOOP("Write the foundation plan's drawing (columns, caps, piles and labels) "
                         "to a DXF file for CAD"),
              QKeySequence(), [this] { m_export->exportPlanDxfAs(); });
    addAction(file, QT_TR_NOOP("Export Plan as Excel &Workbook…"),
              QStringLiteral("actExportPlanXlsx"),
              QT_TR_NOOP("Write the foundation plan's schedule, totals and each column's piles to "
                         "an Excel workbook (.xlsx)"),
              QKeySequence(), [this] { m_export->exportPlanXlsxAs(); });
    file->addSeparator();
    addAction(file, QT_TR_NOOP("Project Prop&erties…"), QStringLiteral("actProjectProperties"),
              QT_TR_NOOP("Edit the project's title block: client, job number, site, "
                         "engineer, checker, revision and date"),
              QKeySequence(), [this] { projectPropertiesTriggered(); });
    file->addSeparator();
    addAction(file, QT_TR_NOOP("C&lose"), QStringLiteral("actClose"),
              QT_TR_NOOP("Close this window"), QKeySequence(Qt::CTRL | Qt::Key_W),
              [this] { close(); });
}

void DepthWindow::createEditMenu()
{
    QMenu* edit = addMenu(QStringLiteral("menuEdit"), QT_TR_NOOP("&Edit"));
    // Undo and redo hand in what is being typed first, to its own borehole.
    QAction* undoAct = addAction(edit, QT_TR_NOOP("&Undo"), QStringLiteral("actUndo"),
                                 QT_TR_NOOP("Undo the last edit"),
                                 QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { undo(); });
    QAction* redoAct =
        addAction(edit, QT_TR_NOOP("&Redo"), QStringLiteral("actRedo"),
                  QT_TR_NOOP("Redo the edit last undone"), QKeySequence(), [this] { redo(); });
    redoAct->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    QUndoStack& stack = m_document->undoStack();
    connect(&stack, &QUndoStack::canUndoChanged, undoAct, &QAction::setEnabled);
    connect(&stack, &QUndoStack::canRedoChanged, redoAct, &QAction::setEnabled);
    undoAct->setEnabled(stack.canUndo());
    redoAct->setEnabled(stack.canRedo());
    edit->addSeparator();

    addAction(edit, QT_TR_NOOP("&Copy"), QStringLiteral("actCopy"),
              QT_TR_NOOP("Copy the selected cells as tab-separated text"), QKeySequence::Copy,
              [this] { copySelection(); });
    addAction(edit, QT_TR_NOOP("&Paste"), QStringLiteral("actPaste"),
              QT_TR_NOOP("Paste cells copied from a spreadsheet into the table with the focus: "
                         "a borehole's soil and N, or the plan's columns or candidates"),
              QKeySequence::Paste, [this] { paste(); });
    addAction(edit, QT_TR_NOOP("Clear Cell&s"), QStringLiteral("actClear"),
              QT_TR_NOOP("Empty the selected soil and N cells"), QKeySequence::Delete,
              [this] { m_page->clearSelection(); });
    edit->addSeparator();
    m_addLayerAct =
        addAction(edit, QT_TR_NOOP("Add &Layer"), QStringLiteral("actAddLayer"),
                  QT_TR_NOOP("Add a layer at the bottom of the borehole"),
                  QKeySequence(Qt::CTRL | Qt::Key_L), [this] { m_page->appendLayer(); });
    m_removeLayerAct = addAction(
        edit, QT_TR_NOOP("Remo&ve Last Layer"), QStringLiteral("actRemoveLayer"),
        QT_TR_NOOP("Remove the bottom layer of the borehole"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L), [this] { m_page->removeLastLayer(); });
    edit->addSeparator();
    m_newBoreholeAct =
        addAction(edit, QT_TR_NOOP("New &Borehole"), QStringLiteral("actNewBorehole"),
                  QT_TR_NOOP("Add an empty borehole to the project"),
                  QKeySequence(Qt::CTRL | Qt::Key_T), [this] { m_document->newBorehole(); });
    m_removeBoreholeAct =
        addAction(edit, QT_TR_NOOP("Remove Bore&hole"), QStringLiteral("actRemoveBorehole"),
                  QT_TR_NOOP("Remove the current borehole from the project"), QKeySequence(),
                  [this] { m_document->removeBorehole(m_document->currentIndex()); });
}

void DepthWindow::createWidgets()
{
    m_pilePanel = new PilePanel(*m_document);
    m_navigator = new BoreholeNavigator(*m_document, m_newBoreholeAct);
    m_page = new BoreholePage(*m_document, m_messages, {m_addLayerAct, m_removeLayerAct});
    m_results = new ResultsPanel(*m_document, *m_pilePanel);
    m_siteView = new SiteView(*m_document);
    m_planView = new PlanView(*m_document, m_messages);

    // The borehole list with the current borehole's layers below it; the
    // pile panel; the current borehole's results and the site of the chosen
    // boreholes.
    auto* main = new QSplitter(Qt::Horizontal);
    main->setObjectName(QStringLiteral("mainSplitter"));
    main->addWidget(createBoreholeColumn());
    main->addWidget(createPileColumn());
    m_resultTabs = new QTabWidget;
    m_resultTabs->setObjectName(QStringLiteral("resultTabs"));
    m_resultTabs->addTab(m_results, QString());
    m_resultTabs->addTab(m_siteView, QString());
    m_resultTabs->addTab(m_planView, QString());
    m_texts.add([this] {
        m_resultTabs->setTabText(0, tr("Borehole"));
        m_resultTabs->setTabText(1, tr("S&ite"));
        m_resultTabs->setTabText(2, tr("Plan"));
    });
    main->addWidget(m_resultTabs);
    // The layers and the panel as wide as their texts need; the results the
    // rest.
    main->setStretchFactor(0, 0);
    main->setStretchFactor(1, 0);
    main->setStretchFactor(2, 1);
    main->setChildrenCollapsible(false);
    main->setSizes({1, 1, 10000});
    setCentralWidget(main);
    // Borehole list, new borehole, name, layers and their buttons, the pile
    // panel, the results.
    QList<QWidget*> chain = m_navigator->tabChain() + m_page->tabChain();
    chain << m_pilePanel->tabChain() << m_results->table() << m_siteView->chooseButton()
          << m_siteView->tableView() << m_planView->tabChain();
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    main->restoreState(DepthSettings::splitterState());
}

QWidget* DepthWindow::createBoreholeColumn()
{
    // The list at the top left, a few rows high at first, and the borehole
    // it shows below it; the user may move the line between them.
    auto* column = new QSplitter(Qt::Vertical);
    column->setObjectName(QStringLiteral("boreholeSplitter"));
    column->addWidget(m_navigator);
    column->addWidget(m_page);
    column->setStretchFactor(0, 0);
    column->setStretchFactor(1, 1);
    column->setChildrenCollapsible(false);
    column->setSizes({160, 640});
    return column;
}

QWidget* DepthWindow::createPileColumn()
{
    // The panel scrolls rather than making the window taller than a small
    // screen.
    auto* column = new QScrollArea;
    column->setObjectName(QStringLiteral("pileColumn"));
    column->setFrameShape(QFrame::NoFrame);
    column->setFocusPolicy(Qt::NoFocus); // its fields take the focus
    column->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->setWidgetResizable(true);
    column->setWidget(m_pilePanel);
    const int scrollBar = column->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    column->setMinimumWidth(m_pilePanel->minimumSizeHint().width() + scrollBar);
    column->setMaximumWidth(m_pilePanel->sizeHint().width() + scrollBar + 20);
    return column;
}

void DepthWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::LocaleChange)
        m_document->setLocale(locale());
}

void DepthWindow::retranslate()
{
    m_texts.retranslate();
    // What the document wrote (the message line, the site's notes, the
    // tables' texts) is written anew, and shown by its signals; the views
    // write their own texts anew at the same event.
    m_document->retranslate();
    updateTitle();
}

bool DepthWindow::openFile(const QString& path)
{
    // One window per project: a project already open comes to the front.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<DepthWindow*>(widget);
        const QString open =
            window && window->isVisible() ? window->document().filePath() : QString();
        if (!open.isEmpty() && QFileInfo(open) == QFileInfo(absolute)) {
            window->raise();
            window->activateWindow();
            return true;
        }
    }
    const DepthDocument& doc = *m_document;
    const bool untouched = doc.filePath().isEmpty() && !doc.isModified() &&
                           doc.boreholeCount() == 1 && doc.borehole(0)->rowCount() == 0;
    if (untouched)
        return loadFile(path);
    return openWindow(m_messages, m_prompts, path) != nullptr;
}

void DepthWindow::openTriggered()
{
    const QString path =
        m_prompts.openFileName(this, tr("Open"), ProjectFiles::startFolder(*m_document),
                               FileDialogFilter(tr("Projects and boreholes"), FileFormat::Project));
    ProjectFiles::rememberFolder(path);
    if (!path.isEmpty())
        openFile(path);
}

void DepthWindow::helpTriggered()
{
    const QString guide = UserGuidePath();
    QUrl url = QUrl::fromLocalFile(guide);
    url.setFragment(QStringLiteral("depth-window"));
    if (QFileInfo::exists(guide) && QDesktopServices::openUrl(url))
        return;
    m_messages.ShowMessage(tr("The user guide could not be opened in a browser.\nIt is at:\n%1")
                               .arg(QDir::toNativeSeparators(guide)),
                           MessageStyle::Information);
}

void DepthWindow::projectPropertiesTriggered()
{
    m_document->commitPendingEdits();
    ProjectPropertiesDialog dialog(m_document->info(), this);
    if (dialog.exec() == QDialog::Accepted)
        m_document->setInfo(dialog.info());
}

void DepthWindow::undo()
{
    m_document->commitPendingEdits();
    m_document->undoStack().undo();
}

void DepthWindow::redo()
{
    m_document->commitPendingEdits();
    m_document->undoStack().redo();
}

void DepthWindow::copySelection()
{
    QWidget* focus = QApplication::focusWidget();
    std::optional<QString> text;
    if (focus == m_results->table())
        text = m_results->selectionText();
    else if (focus == m_page->table())
        text = m_page->selectionText();
    else if (m_planView->hasTableFocus())
        text = m_planView->selectionText();
    if (!text)
        return;
    QGuiApplication::clipboard()->setText(*text);
    statusBar()->showMessage(tr("Copied"), 2000);
}

void DepthWindow::paste()
{
    QWidget* focus = QApplication::focusWidget();
    if (focus == m_page->table()) {
        m_page->paste(QGuiApplication::clipboard()->text());
    } else if (focus == m_planView->columnsTable() || focus == m_planView->candidatesTable()) {
        m_planView->paste(QGuiApplication::clipboard()->text());
    } else {
        statusBar()->showMessage(tr("Paste goes into the borehole table or the plan's columns or "
                                    "candidates: click a cell first"),
                                 4000);
    }
}

void DepthWindow::updateTitle()
{
    setWindowTitle(
        tr("%1[*] — Capacity by depth — Tarvik").arg(ProjectFiles::projectName(*m_document)));
    setWindowModified(m_document->isModified());
    m_removeBoreholeAct->setEnabled(m_document->boreholeCount() > 1);
}

void DepthWindow::closeEvent(QCloseEvent* event)
{
    if (!m_files->maybeSave()) {
        event->ignore();
        return;
    }
    DepthSettings::setWindowGeometry(saveGeometry());
    if (auto* splitter = qobject_cast<QSplitter*>(centralWidget()))
        DepthSettings::setSplitterState(splitter->saveState());
    event->accept();
}

} // namespace tarvik::depth
