// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthui/depthwindow.h"

#include "depth/capacitytext.h"
#include "depth/fileformats.h"
#include "depth/readers.h"
#include "depthui/boreholemodel.h"
#include "depthui/capacitychart.h"
#include "depthui/depthprompts.h"
#include "depthui/depthtext.h"
#include "depthui/resultsmodel.h"
#include "depthui/soildelegate.h"
#include "platform/messageservice.h"
#include "platform/wholefile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QUndoCommand>
#include <QUrl>
#include <QVBoxLayout>

#include <set>

namespace tarvik::depth {

// Adds or removes a borehole (a tab) of the project.
class BoreholeListCommand : public QUndoCommand {
  public:
    BoreholeListCommand(DepthWindow& window, int index, BoreholeModel* model, bool adding,
                        const QString& text, QUndoCommand* parent = nullptr)
        : QUndoCommand(text, parent), m_window(window), m_index(index), m_model(model),
          m_adding(adding), m_owned(adding)
    {
    }
    ~BoreholeListCommand() override
    {
        if (m_owned)
            delete m_model;
    }
    void redo() override { m_adding ? add() : take(); }
    void undo() override { m_adding ? take() : add(); }

  private:
    void add()
    {
        m_window.addBoreholePage(m_index, m_model);
        m_owned = false;
    }
    void take()
    {
        m_window.takeBoreholePage(m_index);
        m_owned = true;
    }

    DepthWindow& m_window;
    int m_index;
    BoreholeModel* m_model;
    bool m_adding;
    bool m_owned;
};

// A change of the pile and method settings. Consecutive changes of one field
// (the keystrokes of a number) merge into one.
class PanelCommand : public QUndoCommand {
  public:
    PanelCommand(DepthWindow& window, DepthWindow::PanelState before, DepthWindow::PanelState after,
                 const QObject* field)
        : QUndoCommand(DepthWindow::tr("Change pile and method settings")), m_window(window),
          m_before(std::move(before)), m_after(std::move(after)), m_field(field)
    {
    }
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const PanelCommand*>(other);
        if (next->m_field != m_field)
            return false;
        m_after = next->m_after;
        return true;
    }
    void redo() override
    {
        if (m_pushed) // the panel already shows it
            m_window.applyPanel(m_after);
        m_pushed = true;
    }
    void undo() override { m_window.applyPanel(m_before); }

  private:
    DepthWindow& m_window;
    DepthWindow::PanelState m_before;
    DepthWindow::PanelState m_after;
    const QObject* m_field;
    bool m_pushed = false;
};

namespace {

const char* const kRecentKey = "depthWindow/recentFiles";
const char* const kGeometryKey = "depthWindow/geometry";
const char* const kSplitterKey = "depthWindow/splitter";
constexpr int kMaxRecent = 8;

QDoubleSpinBox* spinBox(const QString& name, double min, double max, int decimals, double step,
                        double value, const QString& suffix = QString())
{
    auto* box = new QDoubleSpinBox;
    box->setObjectName(name);
    box->setRange(min, max);
    box->setDecimals(decimals);
    box->setSingleStep(step);
    box->setValue(value);
    box->setSuffix(suffix);
    box->setKeyboardTracking(true);
    box->setAlignment(Qt::AlignRight);
    return box;
}

QLabel* buddyLabel(const QString& text, QWidget* buddy, const QString& accessibleName)
{
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    buddy->setAccessibleName(accessibleName);
    return label;
}

} // namespace

DepthWindow::DepthWindow(MessageService& messages, DepthPrompts& prompts, QWidget* parent)
    : QMainWindow(parent), m_messages(messages), m_prompts(prompts)
{
    setObjectName(QStringLiteral("depthWindow"));
    setAccessibleName(tr("Capacity by depth"));
    createActions();
    createWidgets();
    createMenus();

    connect(&m_undo, &QUndoStack::cleanChanged, this, &DepthWindow::updateTitle);
    connect(&m_undo, &QUndoStack::indexChanged, this, &DepthWindow::updateTitle);

    setProject(Project{});
    QSettings settings;
    if (!restoreGeometry(settings.value(QLatin1String(kGeometryKey)).toByteArray()))
        resize(1280, 800);
    statusBar()->showMessage(tr("Ready"), 2000);
}

DepthWindow::~DepthWindow()
{
    disconnect(&m_undo, nullptr, this, nullptr);
    m_undo.clear();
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

QAction* DepthWindow::addAction(QMenu* menu, const QString& text, const QString& name,
                                const QString& statusTip, const QKeySequence& shortcut,
                                void (DepthWindow::*handler)())
{
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    action->setStatusTip(statusTip);
    action->setToolTip(statusTip);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, handler);
    if (menu)
        menu->addAction(action);
    QMainWindow::addAction(action);
    return action;
}

void DepthWindow::createActions()
{
    m_newAct = addAction(nullptr, tr("&New"), QStringLiteral("actNew"),
                         tr("Start a new project in a window of its own"), QKeySequence::New,
                         &DepthWindow::newWindow);
    m_openAct = addAction(nullptr, tr("&Open…"), QStringLiteral("actOpen"),
                          tr("Open a project, CSV or AGS4 file"), QKeySequence::Open,
                          &DepthWindow::openTriggered);
    m_saveAct = addAction(nullptr, tr("&Save"), QStringLiteral("actSave"), tr("Save the project"),
                          QKeySequence::Save, &DepthWindow::saveTriggered);
    m_saveAsAct =
        addAction(nullptr, tr("Save &As…"), QStringLiteral("actSaveAs"),
                  tr("Save the project under a new name"),
                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &DepthWindow::saveAsTriggered);
    m_importAct = addAction(nullptr, tr("&Import Boreholes…"), QStringLiteral("actImport"),
                            tr("Add the boreholes of a CSV, AGS4 or project file"),
                            QKeySequence(Qt::CTRL | Qt::Key_I), &DepthWindow::importTriggered);
    m_exportCsvAct =
        addAction(nullptr, tr("Export Results as &CSV…"), QStringLiteral("actExportCsv"),
                  tr("Write the results of every borehole to a CSV file"),
                  QKeySequence(Qt::CTRL | Qt::Key_E), &DepthWindow::exportCsvTriggered);
    m_exportPdfAct =
        addAction(nullptr, tr("Export &PDF Report…"), QStringLiteral("actExportPdf"),
                  tr("Write a PDF report of the current borehole"),
                  QKeySequence(Qt::CTRL | Qt::Key_P), &DepthWindow::exportPdfTriggered);
    m_closeAct =
        addAction(nullptr, tr("C&lose"), QStringLiteral("actClose"), tr("Close this window"),
                  QKeySequence(Qt::CTRL | Qt::Key_W), &DepthWindow::closeWindow);

    m_helpAct = addAction(nullptr, tr("&User Guide"), QStringLiteral("actHelp"),
                          tr("Open this window's chapter of the user guide"),
                          QKeySequence::HelpContents, &DepthWindow::helpTriggered);

    m_undoAct = m_undo.createUndoAction(this, tr("&Undo"));
    m_undoAct->setObjectName(QStringLiteral("actUndo"));
    m_undoAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_undoAct->setStatusTip(tr("Undo the last edit"));
    m_redoAct = m_undo.createRedoAction(this, tr("&Redo"));
    m_redoAct->setObjectName(QStringLiteral("actRedo"));
    m_redoAct->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    m_redoAct->setStatusTip(tr("Redo the edit last undone"));
    QMainWindow::addAction(m_undoAct);
    QMainWindow::addAction(m_redoAct);

    m_copyAct = addAction(nullptr, tr("&Copy"), QStringLiteral("actCopy"),
                          tr("Copy the selected cells as tab-separated text"), QKeySequence::Copy,
                          &DepthWindow::copySelection);
    m_pasteAct = addAction(nullptr, tr("&Paste"), QStringLiteral("actPaste"),
                           tr("Paste soil and N columns copied from a spreadsheet"),
                           QKeySequence::Paste, &DepthWindow::pasteIntoBorehole);
    m_clearAct = addAction(nullptr, tr("Clear Cell&s"), QStringLiteral("actClear"),
                           tr("Empty the selected soil and N cells"), QKeySequence::Delete,
                           &DepthWindow::clearSelectedCells);
    m_addLayerAct = addAction(nullptr, tr("Add &Layer"), QStringLiteral("actAddLayer"),
                              tr("Add a layer at the bottom of the borehole"),
                              QKeySequence(Qt::CTRL | Qt::Key_L), &DepthWindow::appendLayer);
    m_removeLayerAct =
        addAction(nullptr, tr("Remo&ve Last Layer"), QStringLiteral("actRemoveLayer"),
                  tr("Remove the bottom layer of the borehole"),
                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L), &DepthWindow::removeLastLayer);
    m_newBoreholeAct = addAction(nullptr, tr("New &Borehole"), QStringLiteral("actNewBorehole"),
                                 tr("Add an empty borehole to the project"),
                                 QKeySequence(Qt::CTRL | Qt::Key_T), &DepthWindow::newBorehole);
    m_removeBoreholeAct =
        addAction(nullptr, tr("Remove Bore&hole"), QStringLiteral("actRemoveBorehole"),
                  tr("Remove the current borehole from the project"), QKeySequence(),
                  &DepthWindow::removeBorehole);
}

void DepthWindow::createMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("menuFile"));
    file->addAction(m_newAct);
    file->addAction(m_openAct);
    m_recentMenu = file->addMenu(tr("Open &Recent"));
    m_recentMenu->setObjectName(QStringLiteral("menuRecent"));
    connect(m_recentMenu, &QMenu::aboutToShow, this, &DepthWindow::updateRecentMenu);
    updateRecentMenu();
    file->addAction(m_saveAct);
    file->addAction(m_saveAsAct);
    file->addSeparator();
    file->addAction(m_importAct);
    file->addAction(m_exportCsvAct);
    file->addAction(m_exportPdfAct);
    file->addSeparator();
    file->addAction(m_closeAct);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("menuEdit"));
    edit->addAction(m_undoAct);
    edit->addAction(m_redoAct);
    edit->addSeparator();
    edit->addAction(m_copyAct);
    edit->addAction(m_pasteAct);
    edit->addAction(m_clearAct);
    edit->addSeparator();
    edit->addAction(m_addLayerAct);
    edit->addAction(m_removeLayerAct);
    edit->addSeparator();
    edit->addAction(m_newBoreholeAct);
    edit->addAction(m_removeBoreholeAct);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("menuHelp"));
    help->addAction(m_helpAct);
}

void DepthWindow::createWidgets()
{
    // Boreholes, one tab each.
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("boreholeTabs"));
    m_tabs->setAccessibleName(tr("Boreholes"));
    m_tabs->setDocumentMode(true);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { recompute(); });

    // Results: a message line, the chart with its target sentence, the table.
    m_message = new QLabel;
    m_message->setObjectName(QStringLiteral("messageLine"));
    m_message->setAccessibleName(tr("Message"));
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = m_message->font();
    bold.setBold(true);
    m_message->setFont(bold);

    m_chart = new CapacityChartView;
    m_targetText = new QLabel;
    m_targetText->setObjectName(QStringLiteral("targetLine"));
    m_targetText->setAccessibleName(tr("Target load depths"));
    m_targetText->setWordWrap(true);
    m_targetText->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_results = new ResultsModel(this);
    m_resultsView = new QTableView;
    m_resultsView->setObjectName(QStringLiteral("resultsTable"));
    m_resultsView->setAccessibleName(tr("Results per tip depth"));
    m_resultsView->setModel(m_results);
    m_resultsView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_resultsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_resultsView->verticalHeader()->hide();
    m_resultsView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_resultsView->setAlternatingRowColors(true);
    m_resultsView->setWordWrap(false);
    m_resultsView->verticalHeader()->setDefaultSectionSize(m_resultsView->fontMetrics().height() +
                                                           6);
    auto* resultsLabel = new QLabel(tr("Results per tip &depth (kN)"));
    resultsLabel->setBuddy(m_resultsView);

    auto* chartBox = new QWidget;
    auto* chartLayout = new QVBoxLayout(chartBox);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->addWidget(m_chart, 1);
    chartLayout->addWidget(m_targetText);
    auto* resultsBox = new QWidget;
    auto* resultsLayout = new QVBoxLayout(resultsBox);
    resultsLayout->setContentsMargins(0, 0, 0, 0);
    resultsLayout->addWidget(resultsLabel);
    resultsLayout->addWidget(m_resultsView, 1);

    auto* right = new QSplitter(Qt::Vertical);
    right->setObjectName(QStringLiteral("resultsSplitter"));
    right->addWidget(chartBox);
    right->addWidget(resultsBox);
    right->setStretchFactor(0, 3);
    right->setStretchFactor(1, 2);

    auto* rightBox = new QWidget;
    auto* rightLayout = new QVBoxLayout(rightBox);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(m_message);
    rightLayout->addWidget(right, 1);

    auto* main = new QSplitter(Qt::Horizontal);
    main->setObjectName(QStringLiteral("mainSplitter"));
    m_tabs->setMinimumWidth(m_tabs->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 50);
    main->addWidget(m_tabs);
    auto* pileColumn = new QWidget;
    auto* pileLayout = new QVBoxLayout(pileColumn);
    pileLayout->setContentsMargins(0, 0, 0, 0);
    pileLayout->addWidget(createPilePanel());
    pileLayout->addStretch(1);
    pileColumn->setMaximumWidth(pileColumn->sizeHint().width() + 40);
    main->addWidget(pileColumn);
    main->addWidget(rightBox);
    main->setStretchFactor(0, 2);
    main->setStretchFactor(1, 0);
    main->setStretchFactor(2, 5);
    main->setChildrenCollapsible(false);
    main->setSizes({360, 320, 600});
    setCentralWidget(main);
    QSettings settings;
    main->restoreState(settings.value(QLatin1String(kSplitterKey)).toByteArray());
}

QWidget* DepthWindow::createPilePanel()
{
    auto* box = new QGroupBox(tr("Pile and methods"));
    box->setObjectName(QStringLiteral("pilePanel"));
    auto* form = new QFormLayout(box);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    m_type = new QComboBox;
    m_type->setObjectName(QStringLiteral("pileType"));
    for (const PileTypeRow& row : PileCatalogue)
        m_type->addItem(QString::fromUtf8(row.name), int(row.type));
    form->addRow(buddyLabel(tr("Pile &type"), m_type, tr("Pile type")), m_type);

    m_shape = new QComboBox;
    m_shape->setObjectName(QStringLiteral("sectionShape"));
    m_shape->addItem(tr("Circle, diameter D"), int(SectionShape::Circle));
    m_shape->addItem(tr("Square, side B"), int(SectionShape::Square));
    m_shape->addItem(tr("Perimeter U and area Ap"), int(SectionShape::Direct));
    form->addRow(buddyLabel(tr("Sectio&n"), m_shape, tr("Section")), m_shape);

    m_size = spinBox(QStringLiteral("sectionSize"), 0, 5, 3, 0.05, 0.4, tr(" m"));
    m_sizeLabel = buddyLabel(tr("Si&ze D"), m_size, tr("Diameter D in metres"));
    form->addRow(m_sizeLabel, m_size);
    m_perimeter = spinBox(QStringLiteral("sectionPerimeter"), 0, 20, 4, 0.05, 1.2566, tr(" m"));
    form->addRow(buddyLabel(tr("Perimeter &U"), m_perimeter, tr("Perimeter U in metres")),
                 m_perimeter);
    m_area = spinBox(QStringLiteral("sectionArea"), 0, 20, 4, 0.01, 0.1257, tr(" m²"));
    form->addRow(buddyLabel(tr("Point &area Ap"), m_area, tr("Point area Ap in square metres")),
                 m_area);

    m_fs = spinBox(QStringLiteral("safetyFactor"), 0.01, 100, 2, 0.1, 2.0);
    form->addRow(buddyLabel(tr("Safety factor F&S"), m_fs, tr("Global safety factor FS")), m_fs);

    m_methods = new QComboBox;
    m_methods->setObjectName(QStringLiteral("methods"));
    m_methods->addItem(tr("Both methods"));
    m_methods->addItem(QStringLiteral("Aoki-Velloso"));
    m_methods->addItem(QStringLiteral("Décourt-Quaresma"));
    form->addRow(buddyLabel(tr("&Methods"), m_methods, tr("Methods shown")), m_methods);

    m_pointN = new QComboBox;
    m_pointN->setObjectName(QStringLiteral("pointN"));
    m_pointN->addItem(tr("At the tip (layer L)"), int(PointN::Tip));
    m_pointN->addItem(tr("Below the tip (layer L + 1)"), int(PointN::Below));
    form->addRow(buddyLabel(tr("Point N &rule"), m_pointN, tr("Aoki-Velloso point N rule")),
                 m_pointN);

    m_factors = new QComboBox;
    m_factors->setObjectName(QStringLiteral("factorSet"));
    m_factors->addItem(tr("Current"), int(FactorSet::Current));
    m_factors->addItem(tr("1975 (six-layer window)"), int(FactorSet::Aoki1975));
    form->addRow(buddyLabel(tr("F1/F2 fa&ctors"), m_factors, tr("Aoki-Velloso factor set")),
                 m_factors);

    m_capOn = new QCheckBox(tr("Ca&p N at"));
    m_capOn->setObjectName(QStringLiteral("nCapOn"));
    m_capOn->setAccessibleName(tr("Cap N (Aoki-Velloso)"));
    m_capOn->setChecked(true);
    m_cap = spinBox(QStringLiteral("nCap"), 1, 1000, 1, 1, 50);
    m_cap->setAccessibleName(tr("N cap"));
    form->addRow(m_capOn, m_cap);

    m_targetOn = new QCheckBox(tr("Tar&get load"));
    m_targetOn->setObjectName(QStringLiteral("targetOn"));
    m_targetOn->setAccessibleName(tr("Show a target load"));
    m_target = spinBox(QStringLiteral("targetLoad"), 0, 1e6, 1, 50, 600, tr(" kN"));
    m_target->setAccessibleName(tr("Target load in kN"));
    form->addRow(m_targetOn, m_target);

    for (QComboBox* combo : {m_type, m_shape, m_methods, m_pointN, m_factors})
        connect(combo, &QComboBox::currentIndexChanged, this, &DepthWindow::settingsEdited);
    for (QDoubleSpinBox* spin : {m_size, m_perimeter, m_area, m_fs, m_cap})
        connect(spin, &QDoubleSpinBox::valueChanged, this, &DepthWindow::settingsEdited);
    // A number half typed (empty, "0.") keeps the spin box's last value: show
    // no results for it until it reads again.
    // (The spin box signals only values; its line edit signals every keystroke.)
    for (QDoubleSpinBox* spin : {m_size, m_perimeter, m_area, m_fs, m_cap, m_target}) {
        if (auto* edit = spin->findChild<QLineEdit*>()) {
            connect(edit, &QLineEdit::textChanged, this, [this, spin] {
                if (!spin->hasAcceptableInput() || m_panelIncomplete)
                    recompute();
            });
        }
    }
    connect(m_capOn, &QCheckBox::toggled, this, &DepthWindow::settingsEdited);
    // The target is a view setting, not part of the project.
    connect(m_targetOn, &QCheckBox::toggled, this, [this] {
        updatePanelState();
        recompute();
    });
    connect(m_target, &QDoubleSpinBox::valueChanged, this, [this] { recompute(); });
    return box;
}

void DepthWindow::addBoreholePage(int index, BoreholeModel* model)
{
    model->setParent(this);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("boreholePage"));
    auto* layout = new QVBoxLayout(page);

    auto* name = new QLineEdit(model->name());
    name->setObjectName(QStringLiteral("boreholeName"));
    auto* nameRow = new QFormLayout;
    nameRow->addRow(buddyLabel(tr("&Borehole name"), name, tr("Borehole name")), name);
    layout->addLayout(nameRow);

    auto* view = new QTableView;
    view->setObjectName(QStringLiteral("boreholeTable"));
    view->setAccessibleName(tr("Layers of borehole %1").arg(model->name()));
    view->setModel(model);
    view->setItemDelegate(new SoilDelegate(view));
    view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    view->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                          QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->setWordWrap(false);
    view->horizontalHeader()->setSectionResizeMode(BoreholeModel::SoilColumn, QHeaderView::Stretch);
    view->setColumnWidth(BoreholeModel::DepthColumn, 75);
    view->setColumnWidth(BoreholeModel::NColumn, 75);
    view->setTabKeyNavigation(false); // Tab leaves the table; arrows move inside
    auto* layersLabel = new QLabel(tr("La&yers (soil of each metre, N at its bottom)"));
    layersLabel->setBuddy(view);
    layout->addWidget(layersLabel);
    layout->addWidget(view, 1);

    auto* buttons = new QHBoxLayout;
    QList<QWidget*> chain{m_tabs->tabBar(), name, view};
    for (QAction* action : {m_addLayerAct, m_removeLayerAct}) {
        auto* button = new QToolButton;
        button->setObjectName(action->objectName() + QStringLiteral("Button"));
        button->setDefaultAction(action);
        chain << button;
        button->setAccessibleName(action->text().remove(u'&'));
        button->setFocusPolicy(Qt::StrongFocus);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);

    connect(name, &QLineEdit::editingFinished, model,
            [model, name] { model->setName(name->text()); });
    connect(model, &BoreholeModel::nameChanged, page, [this, model, name, view](const QString& n) {
        if (name->text() != n)
            name->setText(n);
        view->setAccessibleName(tr("Layers of borehole %1").arg(n));
        const int at = m_boreholes.indexOf(model);
        if (at >= 0)
            m_tabs->setTabText(at, n.isEmpty() ? tr("(unnamed)") : n);
    });
    connect(model, &BoreholeModel::contentChanged, this, [this, model] {
        // An undo or redo shows the borehole it changes.
        if (model != currentBorehole() && m_boreholes.contains(model))
            m_tabs->setCurrentIndex(int(m_boreholes.indexOf(model)));
        else
            recompute();
    });

    index = std::clamp(index, 0, int(m_boreholes.size()));
    m_boreholes.insert(index, model);
    m_tabs->insertTab(index, page, model->name().isEmpty() ? tr("(unnamed)") : model->name());
    // Tabs, name, layers and their buttons, then on to the pile panel.
    chain << m_type;
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    m_tabs->setCurrentIndex(index);
    recompute();
}

BoreholeModel* DepthWindow::takeBoreholePage(int index)
{
    BoreholeModel* model = m_boreholes.takeAt(index);
    QWidget* page = m_tabs->widget(index);
    m_tabs->removeTab(index);
    // The page's view must let go of the model before the model leaves.
    delete page;
    disconnect(model, nullptr, this, nullptr);
    model->setParent(nullptr);
    recompute();
    return model;
}

BoreholeModel* DepthWindow::currentBorehole() const
{
    return m_boreholes.value(m_tabs ? m_tabs->currentIndex() : -1);
}

void DepthWindow::setCurrentBorehole(int index)
{
    m_tabs->setCurrentIndex(index);
}

QTableView* DepthWindow::boreholeView() const
{
    QWidget* page = m_tabs->currentWidget();
    return page ? page->findChild<QTableView*>(QStringLiteral("boreholeTable")) : nullptr;
}

void DepthWindow::newBorehole()
{
    auto* model = new BoreholeModel(m_undo);
    model->setLocale(locale());
    model->reset(BoreholeRows{tr("BH%1").arg(m_nextBoreholeNumber++), {}});
    m_undo.push(
        new BoreholeListCommand(*this, int(m_boreholes.size()), model, true, tr("New borehole")));
}

void DepthWindow::removeBorehole()
{
    const int index = m_tabs->currentIndex();
    if (index < 0 || m_boreholes.size() <= 1)
        return; // a project keeps at least one borehole
    m_undo.push(new BoreholeListCommand(*this, index, m_boreholes[index], false,
                                        tr("Remove borehole %1").arg(m_boreholes[index]->name())));
}

void DepthWindow::appendLayer()
{
    if (BoreholeModel* model = currentBorehole()) {
        model->appendRows(1);
        if (QTableView* view = boreholeView()) {
            view->setCurrentIndex(model->index(model->rowCount() - 1, BoreholeModel::SoilColumn));
            view->setFocus();
        }
    }
}

void DepthWindow::removeLastLayer()
{
    if (BoreholeModel* model = currentBorehole())
        model->removeLastRows(1);
}

void DepthWindow::clearSelectedCells()
{
    QTableView* view = boreholeView();
    if (!view || !view->hasFocus())
        return;
    if (auto* model = qobject_cast<BoreholeModel*>(view->model()))
        model->clearCells(view->selectionModel()->selectedIndexes());
}

void DepthWindow::copySelection()
{
    QWidget* focus = QApplication::focusWidget();
    QString text;
    if (focus == m_resultsView) {
        std::set<int> rows;
        std::set<int> columns;
        for (const QModelIndex& index : m_resultsView->selectionModel()->selectedIndexes()) {
            rows.insert(index.row());
            columns.insert(index.column());
        }
        if (rows.empty()) {
            for (int r = 0; r < m_results->rowCount(); ++r)
                rows.insert(r);
            for (int c = 0; c < m_results->columnCount(); ++c)
                columns.insert(c);
        }
        text = m_results->copy(QList<int>(rows.begin(), rows.end()),
                               QList<int>(columns.begin(), columns.end()));
    } else if (QTableView* view = boreholeView(); view && focus == view) {
        const QModelIndexList selected = view->selectionModel()->selectedIndexes();
        if (selected.isEmpty())
            return;
        int top = INT_MAX, left = INT_MAX, bottom = -1, right = -1;
        for (const QModelIndex& index : selected) {
            top = std::min(top, index.row());
            bottom = std::max(bottom, index.row());
            left = std::min(left, index.column());
            right = std::max(right, index.column());
        }
        text = currentBorehole()->copy(top, left, bottom, right);
    } else {
        return;
    }
    QGuiApplication::clipboard()->setText(text);
    statusBar()->showMessage(tr("Copied"), 2000);
}

void DepthWindow::pasteIntoBorehole()
{
    BoreholeModel* model = currentBorehole();
    QTableView* view = boreholeView();
    if (!model || !view)
        return;
    if (QApplication::focusWidget() != view) {
        statusBar()->showMessage(tr("Paste goes into the borehole table: click a cell first"),
                                 4000);
        return;
    }
    const QString text = QGuiApplication::clipboard()->text();
    int row = 0;
    int column = BoreholeModel::SoilColumn;
    const bool withDepths = text.section(u'\n', 0, 0).count(u'\t') >= 2;
    const QModelIndex current = view->currentIndex();
    if (current.isValid()) {
        row = current.row();
        column = current.column();
        // Soil and N pasted on a depth go to the soil and N of that row.
        if (column == BoreholeModel::DepthColumn && !withDepths)
            column = BoreholeModel::SoilColumn;
    } else if (withDepths) {
        column = BoreholeModel::DepthColumn; // depth, soil and N
    }
    const QStringList problems = model->paste(text, row, column);
    if (!problems.isEmpty()) {
        m_messages.ShowMessage(
            tr("Some pasted cells could not be read:\n%1\n\nThey are marked in the table; "
               "results stop above the first of them.")
                .arg(problems.join(u'\n')),
            MessageStyle::Information, tr("Paste"));
    }
}

void DepthWindow::settingsEdited()
{
    if (m_loading)
        return;
    updatePanelState();
    const PanelState after{pileFromPanel(), settingsFromPanel()};
    const PanelState before = m_panelState;
    m_panelState = after;
    recompute();
    m_undo.push(new PanelCommand(*this, before, after, sender()));
}

void DepthWindow::updatePanelState()
{
    const auto shape = SectionShape(m_shape->currentData().toInt());
    m_perimeter->setEnabled(shape == SectionShape::Direct);
    m_area->setEnabled(shape == SectionShape::Direct);
    switch (shape) {
    case SectionShape::Circle:
        m_sizeLabel->setText(tr("Si&ze D"));
        m_size->setAccessibleName(tr("Diameter D in metres"));
        break;
    case SectionShape::Square:
        m_sizeLabel->setText(tr("Si&ze B"));
        m_size->setAccessibleName(tr("Side B in metres"));
        break;
    case SectionShape::Direct:
        m_sizeLabel->setText(tr("Si&ze D or B"));
        m_size->setAccessibleName(tr("Diameter or side in metres, 0 when not known"));
        break;
    }
    const bool av = m_methods->currentIndex() != 2;
    m_pointN->setEnabled(av);
    m_factors->setEnabled(av);
    m_capOn->setEnabled(av);
    m_cap->setEnabled(av && m_capOn->isChecked());
    m_target->setEnabled(m_targetOn->isChecked());
}

Pile DepthWindow::pileFromPanel() const
{
    Pile pile;
    pile.type = PileType(m_type->currentData().toInt());
    pile.section.shape = SectionShape(m_shape->currentData().toInt());
    pile.section.size = m_size->value();
    if (pile.section.shape == SectionShape::Direct) {
        pile.section.perimeter = m_perimeter->value();
        pile.section.area = m_area->value();
    }
    return pile;
}

Settings DepthWindow::settingsFromPanel() const
{
    Settings settings;
    settings.pointN = PointN(m_pointN->currentData().toInt());
    settings.factors = FactorSet(m_factors->currentData().toInt());
    settings.nCap = m_capOn->isChecked() ? std::optional<double>(m_cap->value()) : std::nullopt;
    settings.fs = m_fs->value();
    if (m_methods->currentIndex() == 2)
        settings.methods.remove(Method::AokiVelloso);
    if (m_methods->currentIndex() == 1)
        settings.methods.remove(Method::DecourtQuaresma);
    return settings;
}

std::optional<double> DepthWindow::targetFromPanel() const
{
    if (!m_targetOn->isChecked() || m_target->value() <= 0)
        return std::nullopt;
    return m_target->value();
}

void DepthWindow::applyPanel(const PanelState& state)
{
    setPanel(state.pile, state.settings);
    m_panelState = state;
    recompute();
}

void DepthWindow::setPanel(const Pile& pile, const Settings& settings)
{
    m_loading = true;
    m_type->setCurrentIndex(m_type->findData(int(pile.type)));
    m_shape->setCurrentIndex(m_shape->findData(int(pile.section.shape)));
    m_size->setValue(pile.section.size);
    if (pile.section.shape == SectionShape::Direct) {
        m_perimeter->setValue(pile.section.perimeter);
        m_area->setValue(pile.section.area);
    }
    m_fs->setValue(settings.fs);
    const bool av = settings.methods.contains(Method::AokiVelloso);
    m_methods->setCurrentIndex(av && settings.methods.contains(Method::DecourtQuaresma) ? 0
                               : av                                                     ? 1
                                                                                        : 2);
    m_pointN->setCurrentIndex(m_pointN->findData(int(settings.pointN)));
    m_factors->setCurrentIndex(m_factors->findData(int(settings.factors)));
    m_capOn->setChecked(settings.nCap.has_value());
    if (settings.nCap)
        m_cap->setValue(*settings.nCap);
    m_loading = false;
    updatePanelState();
}

QString DepthWindow::errorText(const CapacityResult& result) const
{
    return CapacityErrorText(result, pileFromPanel(), locale());
}

void DepthWindow::recompute()
{
    if (!m_results || !m_tabs)
        return;
    const Settings settings = settingsFromPanel();
    const Pile pile = pileFromPanel();
    const std::optional<double> target = targetFromPanel();
    m_result = CapacityResult();
    m_computed = Borehole();
    m_inputProblem.clear();
    QString message;
    QString halfTyped;
    for (QDoubleSpinBox* spin : {m_size, m_perimeter, m_area, m_fs, m_cap}) {
        if (spin->isEnabled() && !spin->hasAcceptableInput() && halfTyped.isEmpty())
            halfTyped = spin->accessibleName();
    }
    m_panelIncomplete = !halfTyped.isEmpty() || !m_target->hasAcceptableInput();
    if (!halfTyped.isEmpty()) {
        message = tr("No results: %1 does not read as a number yet.").arg(halfTyped);
    } else if (BoreholeModel* model = currentBorehole()) {
        CellProblem problem;
        m_computed = model->readableLayers(&problem);
        if (problem.row >= 0) {
            m_inputProblem =
                tr("Layer %1 (%2 to %1 m), %3: %4.")
                    .arg(problem.row + 1)
                    .arg(problem.row)
                    .arg(problem.column == BoreholeModel::SoilColumn ? tr("soil") : tr("N"),
                         problem.reason);
        }
        if (model->rowCount() == 0) {
            message = tr("The borehole has no layers yet: paste a log copied from a spreadsheet "
                         "(Ctrl+V) or add layers (Ctrl+L).");
        } else if (m_computed.layers.empty()) {
            message =
                m_inputProblem + u' ' + tr("No results: there is no readable layer above it.");
        } else {
            m_result = ComputeCapacity(m_computed, pile, settings);
            if (m_result.error != CapacityError::None) {
                m_result.rows.clear();
                message = tr("No results: %1").arg(errorText(m_result));
            } else if (!m_inputProblem.isEmpty()) {
                message = m_inputProblem + u' ' +
                          tr("Results are computed from the layers above it only (down to %1 m).")
                              .arg(m_computed.layers.size());
            }
        }
    }
    const int deepest = m_result.rows.empty() ? 0 : int(m_computed.layers.size());
    m_results->setResults(m_computed, settings, m_result.rows);
    m_chart->setResults(m_result.rows, settings, target, deepest);
    m_message->setText(message);
    m_targetText->setText(target && m_target->hasAcceptableInput() && !m_result.rows.empty()
                              ? TargetSentence(m_result.rows, settings, *target, locale()) + u'.'
                              : QString());
}

void DepthWindow::setNumberLocale(const QLocale& locale)
{
    setLocale(locale);
    for (BoreholeModel* model : m_boreholes)
        model->setLocale(locale);
    m_results->setLocale(locale);
    recompute();
}

QString DepthWindow::messageLine() const
{
    return m_message->text();
}

QString DepthWindow::targetLine() const
{
    return m_targetText->text();
}

bool DepthWindow::isModified() const
{
    return !m_undo.isClean();
}

QString DepthWindow::projectName() const
{
    if (!m_filePath.isEmpty())
        return QFileInfo(m_filePath).fileName();
    if (!m_importedFrom.isEmpty())
        return tr("%1 (imported)").arg(QFileInfo(m_importedFrom).fileName());
    return tr("Untitled");
}

void DepthWindow::updateTitle()
{
    setWindowTitle(tr("%1[*] — Capacity by depth — Tarvik").arg(projectName()));
    setWindowModified(isModified());
    m_removeBoreholeAct->setEnabled(m_boreholes.size() > 1);
}

Project DepthWindow::project() const
{
    Project project;
    for (BoreholeModel* model : m_boreholes)
        project.boreholes.push_back(model->readableLayers(nullptr));
    project.pile = pileFromPanel();
    project.settings = settingsFromPanel();
    return project;
}

void DepthWindow::setProject(const Project& project)
{
    m_undo.clear();
    while (!m_boreholes.isEmpty())
        delete takeBoreholePage(int(m_boreholes.size()) - 1);
    m_nextBoreholeNumber = 1;
    std::vector<Borehole> boreholes = project.boreholes;
    if (boreholes.empty())
        boreholes.push_back(Borehole{tr("BH%1").arg(m_nextBoreholeNumber++), {}});
    else
        m_nextBoreholeNumber = int(boreholes.size()) + 1;
    for (const Borehole& borehole : boreholes) {
        auto* model = new BoreholeModel(m_undo);
        model->setLocale(locale());
        model->reset(BoreholeModel::fromBorehole(borehole));
        addBoreholePage(int(m_boreholes.size()), model);
    }
    m_tabs->setCurrentIndex(0);
    setPanel(project.pile.section.size > 0 || project.pile.section.shape == SectionShape::Direct
                 ? project.pile
                 : Pile{project.pile.type, PileSection{project.pile.section.shape, 0.4, 0, 0}},
             project.settings);
    m_panelState = {pileFromPanel(), settingsFromPanel()};
    m_undo.setClean();
    updateTitle();
    recompute();
}

std::optional<std::vector<Borehole>> DepthWindow::readableBoreholes()
{
    std::vector<Borehole> out;
    for (int i = 0; i < m_boreholes.size(); ++i) {
        CellProblem problem;
        Borehole borehole = m_boreholes[i]->readableLayers(&problem);
        const QString name = m_boreholes[i]->name();
        if (problem.row >= 0) {
            m_tabs->setCurrentIndex(i);
            m_messages.ShowMessage(
                tr("Borehole %1, layer %2, %3: %4.\nCorrect the cell first: nothing was written.")
                    .arg(name, QString::number(problem.row + 1),
                         problem.column == BoreholeModel::SoilColumn ? tr("soil") : tr("N"),
                         problem.reason),
                MessageStyle::Critical);
            return std::nullopt;
        }
        if (borehole.layers.empty()) {
            m_tabs->setCurrentIndex(i);
            m_messages.ShowMessage(
                tr("Borehole %1 has no layers: give it some or remove it. Nothing was written.")
                    .arg(name),
                MessageStyle::Critical);
            return std::nullopt;
        }
        out.push_back(std::move(borehole));
    }
    return out;
}

bool DepthWindow::saveTo(const QString& path)
{
    const std::optional<std::vector<Borehole>> boreholes = readableBoreholes();
    if (!boreholes)
        return false;
    Project project;
    project.boreholes = *boreholes;
    project.pile = pileFromPanel();
    project.settings = settingsFromPanel();
    QString error;
    if (!SaveProject(project, path, &error)) {
        m_messages.ShowMessage(error, MessageStyle::Critical);
        return false;
    }
    m_filePath = QFileInfo(path).absoluteFilePath();
    m_importedFrom.clear();
    m_undo.setClean();
    addRecentFile(m_filePath);
    updateTitle();
    statusBar()->showMessage(tr("Saved %1").arg(QDir::toNativeSeparators(m_filePath)), 3000);
    return true;
}

bool DepthWindow::save()
{
    if (m_filePath.isEmpty())
        return saveAs();
    return saveTo(m_filePath);
}

bool DepthWindow::saveAs()
{
    QString suggested = m_filePath;
    if (suggested.isEmpty() && !m_importedFrom.isEmpty()) {
        const QFileInfo source(m_importedFrom);
        suggested = source.dir().filePath(source.completeBaseName() + QStringLiteral(".tarvik"));
    } else if (suggested.isEmpty()) {
        suggested = QDir::home().filePath(tr("untitled") + QStringLiteral(".tarvik"));
    }
    QString path = m_prompts.saveFileName(this, tr("Save Project"), suggested,
                                          tr("Tarvik projects (*.tarvik)"));
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".tarvik");
    return saveTo(path);
}

namespace {

// Reads a project, CSV or AGS4 file by its extension, else by its contents.
struct LoadedFile {
    Project project;
    bool isProject = false;
    std::optional<ReadError> error;
    std::vector<ReadWarning> warnings; // how the file was mended while it was read
};

LoadedFile readAnyFile(const QString& path, QString* ioError)
{
    LoadedFile out;
    QByteArray data;
    QString reason;
    if (!ReadWholeFile(path, &data, &reason)) {
        *ioError =
            QCoreApplication::translate("tarvik::depth::DepthWindow", "Could not open %1: %2")
                .arg(QDir::toNativeSeparators(path), reason);
        return out;
    }
    const QString name = QFileInfo(path).fileName();
    const FileFormat format = ChooseFileFormat(name, data);
    FileReadResult r = ReadFile(format, data, name);
    out.project = std::move(r.project);
    out.error = r.error;
    out.warnings = std::move(r.warnings);
    out.isProject = FileFormatInfo(format).holdsPile;
    return out;
}

// Reads path as readAnyFile does; when it cannot, says why and gives nullopt.
std::optional<LoadedFile> readReporting(const QString& path, MessageService& messages)
{
    QString ioError;
    LoadedFile loaded = readAnyFile(path, &ioError);
    const QString problem = !ioError.isEmpty() ? ioError
                            : loaded.error     ? loaded.error->toString()
                                               : QString();
    if (!problem.isEmpty()) {
        messages.ShowMessage(problem, MessageStyle::Critical);
        return std::nullopt;
    }
    if (!loaded.warnings.empty()) {
        QStringList lines;
        for (const ReadWarning& warning : loaded.warnings)
            lines << warning.toString();
        messages.ShowMessage(lines.join(u'\n'), MessageStyle::Information);
    }
    return loaded;
}

// With several boreholes, asks which to take (one, or all); false when the
// user cancels.
bool chooseBoreholes(std::vector<Borehole>& boreholes, DepthPrompts& prompts, QWidget* parent)
{
    if (boreholes.size() <= 1)
        return true;
    QStringList names;
    for (const Borehole& b : boreholes)
        names << b.name;
    const std::optional<int> chosen = prompts.chooseBorehole(parent, names);
    if (!chosen)
        return false;
    if (*chosen >= 0)
        boreholes = {boreholes[size_t(*chosen)]};
    return true;
}

} // namespace

bool DepthWindow::loadFile(const QString& path)
{
    std::optional<LoadedFile> read = readReporting(path, m_messages);
    if (!read)
        return false;
    LoadedFile& loaded = *read;
    if (!loaded.isProject && !chooseBoreholes(loaded.project.boreholes, m_prompts, this))
        return false;
    if (!loaded.isProject) {
        // Keep the pile and methods of this window for imported boreholes.
        loaded.project.pile = pileFromPanel();
        loaded.project.settings = settingsFromPanel();
    }
    setProject(loaded.project);
    m_filePath = loaded.isProject ? QFileInfo(path).absoluteFilePath() : QString();
    m_importedFrom = loaded.isProject ? QString() : QFileInfo(path).absoluteFilePath();
    addRecentFile(QFileInfo(path).absoluteFilePath());
    updateTitle();
    if (!loaded.isProject)
        statusBar()->showMessage(tr("Imported %1").arg(QFileInfo(path).fileName()), 3000);
    return true;
}

bool DepthWindow::importFile(const QString& path)
{
    std::optional<LoadedFile> read = readReporting(path, m_messages);
    if (!read)
        return false;
    std::vector<Borehole> boreholes = std::move(read->project.boreholes);
    if (!chooseBoreholes(boreholes, m_prompts, this))
        return false;
    // An untouched first borehole gives way to the imported ones.
    const bool replaceEmpty = m_boreholes.size() == 1 && m_boreholes[0]->rowCount() == 0;
    m_undo.beginMacro(tr("Import %1").arg(QFileInfo(path).fileName()));
    for (const Borehole& borehole : boreholes) {
        auto* model = new BoreholeModel(m_undo);
        model->setLocale(locale());
        model->reset(BoreholeModel::fromBorehole(borehole));
        m_undo.push(new BoreholeListCommand(*this, int(m_boreholes.size()), model, true,
                                            tr("Add borehole %1").arg(borehole.name)));
    }
    if (replaceEmpty)
        m_undo.push(new BoreholeListCommand(*this, 0, m_boreholes[0], false, tr("Remove")));
    m_undo.endMacro();
    m_tabs->setCurrentIndex(replaceEmpty ? 0 : int(m_boreholes.size()) - int(boreholes.size()));
    addRecentFile(QFileInfo(path).absoluteFilePath());
    return true;
}

bool DepthWindow::openFile(const QString& path)
{
    // One window per project: a project already open comes to the front.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<DepthWindow*>(widget);
        if (window && window->isVisible() && !window->m_filePath.isEmpty() &&
            QFileInfo(window->m_filePath) == QFileInfo(absolute)) {
            window->raise();
            window->activateWindow();
            return true;
        }
    }

    const bool untouched = m_filePath.isEmpty() && !isModified() && m_boreholes.size() == 1 &&
                           m_boreholes[0]->rowCount() == 0;
    if (untouched)
        return loadFile(path);
    return openWindow(m_messages, m_prompts, path) != nullptr;
}

bool DepthWindow::exportCsv(const QString& path)
{
    const std::optional<std::vector<Borehole>> boreholes = readableBoreholes();
    if (!boreholes)
        return false;
    const Pile pile = pileFromPanel();
    const Settings settings = settingsFromPanel();
    QString text = ResultsCsvHeader();
    for (const Borehole& borehole : *boreholes) {
        const CapacityResult result = ComputeCapacity(borehole, pile, settings);
        if (result.error != CapacityError::None) {
            m_messages.ShowMessage(
                tr("Borehole %1: %2\nNothing was written.").arg(borehole.name, errorText(result)),
                MessageStyle::Critical);
            return false;
        }
        text += ResultsCsvRows(borehole.name, pile.type, result.rows);
    }
    QString reason;
    if (!WriteWholeFile(path, text.toUtf8(), &reason)) {
        m_messages.ShowMessage(tr("Could not write %1: %2\nAny earlier file there is unchanged.")
                                   .arg(QDir::toNativeSeparators(path), reason),
                               MessageStyle::Critical);
        return false;
    }
    statusBar()->showMessage(tr("Wrote %1").arg(QDir::toNativeSeparators(path)), 3000);
    return true;
}

DepthReport DepthWindow::report() const
{
    DepthReport report;
    report.projectName = projectName();
    report.borehole = m_computed;
    if (BoreholeModel* model = currentBorehole())
        report.borehole.name = model->name();
    report.inputProblem =
        m_inputProblem.isEmpty()
            ? QString()
            : m_inputProblem + u' ' + tr("The results come from the layers above it only.");
    report.errorText = m_result.error == CapacityError::None ? QString() : errorText(m_result);
    report.pile = pileFromPanel();
    report.settings = settingsFromPanel();
    report.rows = m_result.rows;
    report.target = targetFromPanel();
    report.locale = locale();
    return report;
}

bool DepthWindow::exportPdf(const QString& path)
{
    QString error;
    if (!WriteDepthReportPdf(report(), path, &error)) {
        m_messages.ShowMessage(error, MessageStyle::Critical);
        return false;
    }
    statusBar()->showMessage(tr("Wrote %1").arg(QDir::toNativeSeparators(path)), 3000);
    return true;
}

void DepthWindow::helpTriggered()
{
    // Installed as <prefix>/share/tarvik/guide.html beside <prefix>/bin; the
    // build keeps a copy at the same place relative to the program.
    const QString guide = QDir(QCoreApplication::applicationDirPath())
                              .filePath(QStringLiteral("../share/tarvik/guide.html"));
    QUrl url = QUrl::fromLocalFile(QDir::cleanPath(guide));
    url.setFragment(QStringLiteral("depth-window"));
    if (QFileInfo::exists(guide) && QDesktopServices::openUrl(url))
        return;
    m_messages.ShowMessage(tr("The user guide could not be opened in a browser.\nIt is at:\n%1")
                               .arg(QDir::toNativeSeparators(QDir::cleanPath(guide))),
                           MessageStyle::Information);
}

void DepthWindow::newWindow()
{
    openWindow(m_messages, m_prompts);
}

void DepthWindow::openTriggered()
{
    const QString path = m_prompts.openFileName(
        this, tr("Open"), FileDialogFilter(tr("Projects and boreholes"), FileFormat::Project));
    if (!path.isEmpty())
        openFile(path);
}

void DepthWindow::importTriggered()
{
    const QString path = m_prompts.openFileName(
        this, tr("Import Boreholes"), FileDialogFilter(tr("Borehole files"), FileFormat::Csv));
    if (!path.isEmpty())
        importFile(path);
}

void DepthWindow::exportCsvTriggered()
{
    const QString base = m_filePath.isEmpty() ? QDir::home().filePath(tr("results"))
                                              : QFileInfo(m_filePath).path() + u'/' +
                                                    QFileInfo(m_filePath).completeBaseName();
    QString path = m_prompts.saveFileName(this, tr("Export Results as CSV"),
                                          base + QStringLiteral(".csv"), tr("CSV (*.csv)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    exportCsv(path);
}

void DepthWindow::exportPdfTriggered()
{
    const QString name = currentBorehole() ? currentBorehole()->name() : tr("report");
    const QString dir = m_filePath.isEmpty() ? QDir::homePath() : QFileInfo(m_filePath).path();
    QString path =
        m_prompts.saveFileName(this, tr("Export PDF Report"),
                               dir + u'/' + name + QStringLiteral(".pdf"), tr("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    exportPdf(path);
}

void DepthWindow::addRecentFile(const QString& path)
{
    QSettings settings;
    QStringList files = settings.value(QLatin1String(kRecentKey)).toStringList();
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kMaxRecent)
        files.removeLast();
    settings.setValue(QLatin1String(kRecentKey), files);
    if (m_recentMenu)
        updateRecentMenu();
}

void DepthWindow::updateRecentMenu()
{
    m_recentMenu->clear();
    const QStringList files = QSettings().value(QLatin1String(kRecentKey)).toStringList();
    int number = 1;
    for (const QString& path : files) {
        const QString text =
            number < 10
                ? QStringLiteral("&%1 %2").arg(number).arg(
                      QFileInfo(path).fileName().replace(QStringLiteral("&"), QStringLiteral("&&")))
                : QFileInfo(path).fileName();
        QAction* action = m_recentMenu->addAction(text);
        action->setStatusTip(QDir::toNativeSeparators(path));
        connect(action, &QAction::triggered, this, [this, path] { openFile(path); });
        ++number;
    }
    m_recentMenu->setEnabled(!files.isEmpty());
}

bool DepthWindow::maybeSave()
{
    if (!isModified())
        return true;
    switch (m_prompts.askSaveChanges(this, projectName())) {
    case DepthPrompts::SaveAnswer::Save:
        return save();
    case DepthPrompts::SaveAnswer::Discard:
        return true;
    case DepthPrompts::SaveAnswer::Cancel:
        return false;
    }
    return false;
}

void DepthWindow::closeEvent(QCloseEvent* event)
{
    if (!maybeSave()) {
        event->ignore();
        return;
    }
    QSettings settings;
    settings.setValue(QLatin1String(kGeometryKey), saveGeometry());
    if (auto* splitter = qobject_cast<QSplitter*>(centralWidget()))
        settings.setValue(QLatin1String(kSplitterKey), splitter->saveState());
    event->accept();
}

} // namespace tarvik::depth
