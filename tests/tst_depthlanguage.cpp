// SPDX-License-Identifier: GPL-3.0-or-later
// The capacity-by-depth window in the user's language: its menus, tables and
// panel in Portuguese, the switch through its Language menu applied at once
// and kept, access keys unique in every menu in both languages, and the
// six-layer window keeping the texts of its design.
#include "calc/runstate.h"
#include "depthwindow/boreholemodel.h"
#include "depthwindow/depthmodule.h"
#include "depthwindow/depthwindow.h"
#include "depthwindow/pilepanel.h"
#include "depthwindow/resultsmodel.h"
#include "depthwidgets.h"
#include "testing/fakes.h"
#include "platform/language.h"
#include "mainwindow/printreport.h"
#include "testsettings.h"
#include "mainwindow/mainwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace tarvik;
using namespace tarvik::depth;
using namespace tarvik::testing;

namespace {

const QString kLog = u"310\t7\n320\t8\n120\t8\n120\t7\n120\t9\n320\t16\n320\t19\n320\t25\n"_s;

void useLanguage(LanguageChoice choice)
{
    SaveLanguage(choice);
    InstallLanguage(LocaleFor(choice));
    QCoreApplication::processEvents(); // the windows' LanguageChange
}

QString menuTitle(const QMainWindow& window, const QString& name)
{
    const auto* menu = window.findChild<QMenu*>(name);
    return menu ? menu->title() : QString();
}

// The tooltip of the first results column that holds Pa (R/FS).
QString allowableHeaderTip(const ResultsModel& model)
{
    for (int c = 0; c < int(model.columns().size()); ++c) {
        if (model.columns()[size_t(c)].quantity == ResultsModel::Quantity::Pa)
            return model.headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString();
    }
    return QString();
}

// Each menu's actions whose texts share an access key.
QStringList accessKeyClashes(const QList<QAction*>& actions, const QString& where)
{
    QStringList clashes;
    QHash<QKeySequence, QString> seen;
    for (const QAction* action : actions) {
        if (action->isSeparator() || action->text().isEmpty())
            continue;
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        if (key.isEmpty())
            continue;
        if (seen.contains(key))
            clashes << where + u": "_s + seen.value(key) + u" / "_s + action->text();
        seen.insert(key, action->text());
    }
    return clashes;
}

} // namespace

class TestDepthLanguage : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        // The language choice goes to a temporary folder, never the user's.
        QVERIFY(m_settingsDir.isValid());
        UseTemporarySettings(m_settingsDir, u"tst_depthlanguage"_s);
    }

    void init()
    {
        // Numbers stay in one format whatever the language of the texts.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_messages = std::make_unique<RecordingMessageService>();
        m_prompts = std::make_unique<FakeDepthPrompts>();
    }

    void cleanup()
    {
        useLanguage(LanguageChoice::English);
        QSettings().clear();
    }

    // Under Portuguese the window opens in Portuguese.
    void windowOpensInPortuguese()
    {
        useLanguage(LanguageChoice::PortugueseBrazil);
        DepthWindow window(*m_messages, *m_prompts);
        window.document().currentBorehole()->paste(kLog, 0, BoreholeModel::SoilColumn);
        QCOMPARE(menuTitle(window, u"menuFile"_s), u"&Arquivo"_s);
        QCOMPARE(menuTitle(window, u"menuEdit"_s), u"&Editar"_s);
        QCOMPARE(menuTitle(window, u"menuView"_s), u"E&xibir"_s);
        QCOMPARE(menuTitle(window, u"menuHelp"_s), u"A&juda"_s);
        QVERIFY(window.windowTitle().startsWith(u"Sem título"_s));
        QVERIFY(allowableHeaderTip(*Results(window)).contains(u"Carga admissível"_s));
        QCOMPARE(Results(window)->headerData(0, Qt::Horizontal).toString(), u"Prof. (m)"_s);
        QCOMPARE(window.findChild<PilePanel*>()->title(), u"Estaca e métodos"_s);
        QVERIFY(window.findChild<QAction*>(u"actLanguage_pt_BR"_s)->isChecked());
    }

    // The Language menu switches every open window at once, both ways, and
    // keeps the choice.
    void menuSwitchesEveryWindowAtOnce()
    {
        useLanguage(LanguageChoice::English);
        DepthWindow window(*m_messages, *m_prompts);
        DepthWindow other(*m_messages, *m_prompts);
        window.document().currentBorehole()->paste(kLog, 0, BoreholeModel::SoilColumn);
        QCOMPARE(menuTitle(window, u"menuFile"_s), u"&File"_s);
        const QString englishTip = allowableHeaderTip(*Results(window));
        QVERIFY(englishTip.contains(u"Allowable load"_s));

        window.findChild<QAction*>(u"actLanguage_pt_BR"_s)->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(SavedLanguage(), LanguageChoice::PortugueseBrazil);
        for (const DepthWindow* w : {&window, &other}) {
            QCOMPARE(menuTitle(*w, u"menuFile"_s), u"&Arquivo"_s);
            QCOMPARE(menuTitle(*w, u"menuLanguage"_s), u"&Idioma"_s);
            QVERIFY(w->windowTitle().startsWith(u"Sem título"_s));
            QVERIFY(w->findChild<QAction*>(u"actLanguage_pt_BR"_s)->isChecked());
            QCOMPARE(w->findChild<QAction*>(u"actLanguage_system"_s)->text(), u"&Sistema"_s);
        }
        QVERIFY(allowableHeaderTip(*Results(window)).contains(u"Carga admissível"_s));
        QCOMPARE(ResultTabs(window)->tabText(1), u"&Terreno"_s);
        QCOMPARE(window.findChild<QAction*>(u"actSaveAs"_s)->text(), u"Salvar &como…"_s);

        window.findChild<QAction*>(u"actLanguage_en"_s)->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(SavedLanguage(), LanguageChoice::English);
        for (const DepthWindow* w : {&window, &other}) {
            QCOMPARE(menuTitle(*w, u"menuFile"_s), u"&File"_s);
            QVERIFY(w->windowTitle().startsWith(u"Untitled"_s));
            QVERIFY(w->findChild<QAction*>(u"actLanguage_en"_s)->isChecked());
            QVERIFY(!w->findChild<QAction*>(u"actLanguage_pt_BR"_s)->isChecked());
        }
        QCOMPARE(allowableHeaderTip(*Results(window)), englishTip);
        QCOMPARE(window.findChild<PilePanel*>()->title(), u"Pile and methods"_s);

        // System: every window's menu shows it, whether or not the texts change.
        other.findChild<QAction*>(u"actLanguage_system"_s)->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(SavedLanguage(), LanguageChoice::System);
        QVERIFY(window.findChild<QAction*>(u"actLanguage_system"_s)->isChecked());
    }

    // No two items of a menu (or of the menu bar) share an access key, in
    // either language.
    void accessKeysAreUniqueInEveryMenu_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(LanguageChoice::English);
        QTest::newRow("Português") << int(LanguageChoice::PortugueseBrazil);
    }
    void accessKeysAreUniqueInEveryMenu()
    {
        QFETCH(int, language);
        useLanguage(LanguageChoice(language));
        DepthWindow window(*m_messages, *m_prompts);
        QStringList clashes = accessKeyClashes(window.menuBar()->actions(), u"menu bar"_s);
        const QList<QMenu*> menus = window.findChildren<QMenu*>();
        QVERIFY(menus.size() >= 6); // File, Open Recent, Edit, View, Language, Help
        for (QMenu* menu : menus) {
            emit menu->aboutToShow(); // Open Recent fills itself here
            clashes << accessKeyClashes(menu->actions(), menu->title());
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u"; "_s)));

        // The window itself: the menu bar's titles, the tabs, and the labels
        // and buttons of the page shown, each tab page in turn.
        for (int page = 0; page < ResultTabs(window)->count(); ++page) {
            ResultTabs(window)->setCurrentIndex(page);
            QStringList texts;
            for (const QAction* action : window.menuBar()->actions())
                texts << action->text();
            for (int tab = 0; tab < ResultTabs(window)->count(); ++tab)
                texts << ResultTabs(window)->tabText(tab);
            for (const QLabel* label : window.findChildren<QLabel*>()) {
                if (label->buddy() && label->isVisibleTo(&window))
                    texts << label->text();
            }
            for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
                if (button->isVisibleTo(&window))
                    texts << button->text();
            }
            QList<QAction*> named;
            for (const QString& text : std::as_const(texts))
                named << new QAction(text, &window);
            const QStringList windowClashes =
                accessKeyClashes(named, u"window, page %1"_s.arg(page));
            QVERIFY2(windowClashes.isEmpty(), qPrintable(windowClashes.join(u"; "_s)));
        }
    }

    // The six-layer window keeps its design's texts in Portuguese; only what
    // was added to it follows the language.
    void sixLayerWindowKeepsItsTexts()
    {
        useLanguage(LanguageChoice::PortugueseBrazil);
        auto depthWindows = createDepthWindows(*m_messages, *m_prompts);
        RunState runState;
        ReportState reportState;
        MainWindow window(runState, reportState, *m_messages, *depthWindows);
        const auto actionText = [&window](const QString& name) {
            return window.findChild<QAction*>(name)->text();
        };
        QCOMPARE(window.findChild<QGroupBox*>(u"Frame2"_s)->title(), u"Pile input"_s);
        QCOMPARE(actionText(u"mnuRun"_s), u"&Run"_s);
        QCOMPARE(actionText(u"mnuQuickHelp"_s), u"&Quick Help"_s);
        QCOMPARE(actionText(u"mnuDepth"_s), u"&Capacidade por profundidade…"_s);
        // Its File menu: the translated item beside the design's "&Print"
        // and "&Exit".
        const auto* file = window.findChild<QMenu*>(u"mnuFile"_s);
        const QStringList clashes = accessKeyClashes(file->actions(), file->title());
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u"; "_s)));

        useLanguage(LanguageChoice::English);
        QCOMPARE(actionText(u"mnuDepth"_s), u"Capacity by &depth…"_s);
        QCOMPARE(actionText(u"mnuRun"_s), u"&Run"_s);
    }

  private:
    QTemporaryDir m_settingsDir;
    std::unique_ptr<RecordingMessageService> m_messages;
    std::unique_ptr<FakeDepthPrompts> m_prompts;
};

QTEST_MAIN(TestDepthLanguage)
#include "tst_depthlanguage.moc"
