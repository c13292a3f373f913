// SPDX-License-Identifier: GPL-3.0-or-later
// Adding to a project in the capacity-by-depth window: the name a new
// borehole takes, a pasted log with its header, the site's boreholes kept
// when boreholes are added, the one import dialog, the folder every file
// dialog starts in, and the borehole list.
#include "depthwidgets.h"
#include "depthwindow/boreholemodel.h"
#include "depthwindow/depthdocument.h"
#include "depthwindow/depthprompts.h"
#include "depthwindow/depthsettings.h"
#include "depthwindow/depthwindow.h"
#include "depthwindow/importsummary.h"
#include "engine/boreholenames.h"
#include "engine/files/projectfile.h"
#include "engine/files/readers.h"
#include "faults.h"
#include "modalwatchdog.h"
#include "platform/language.h"
#include "testing/fakes.h"
#include "testsettings.h"

#include <QAbstractFileIconProvider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSplitter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace tarvik;
using namespace tarvik::depth;
using namespace tarvik::testing;

namespace {

// Boreholes of a few layers each, named as given.
Project ProjectOf(const QStringList& names)
{
    Project project;
    project.pile = Pile{PileType::Precast, {SectionShape::Circle, 0.40, 0, 0}, {}};
    for (const QString& name : names) {
        Borehole borehole{name, {}};
        for (int i = 0; i < 6; ++i)
            borehole.layers.push_back({320, 8.0 + i});
        project.boreholes.push_back(RowsOfBorehole(borehole));
    }
    return project;
}

QStringList SiteNames(const DepthDocument& document)
{
    QStringList names;
    for (int i = 0; i < document.boreholeCount(); ++i)
        if (document.isInSite(i))
            names << document.borehole(i)->name();
    return names;
}

// A CSV log of the boreholes named, three metres each.
QByteArray CsvOf(const QStringList& names)
{
    QByteArray data = "furo;profundidade;nspt;solo\n";
    for (const QString& name : names)
        for (int m = 1; m <= 3; ++m)
            data += name.toUtf8() + ';' + QByteArray::number(m) + ";" + QByteArray::number(4 + m) +
                    ";argila arenosa\n";
    return data;
}

} // namespace

class TestDepthEditing : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        UseTemporarySettings(m_settingsDir, QStringLiteral("tst_depthediting"));
    }

    void init()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_messages = std::make_unique<RecordingMessageService>();
        m_prompts = std::make_unique<FakeDepthPrompts>();
        m_window = std::make_unique<DepthWindow>(*m_messages, *m_prompts);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_watchdog = std::make_unique<ModalWatchdog>();
    }

    void cleanup()
    {
        QVERIFY2(m_watchdog->unexpected.isEmpty(), qPrintable(m_watchdog->unexpected.join(u',')));
        m_prompts->saveAnswer = DepthPrompts::SaveAnswer::Discard;
        m_window->close();
        m_window.reset();
        m_watchdog.reset();
    }

    // The next borehole carries the project's naming pattern on.
    void nextBoreholeName_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("next");
        QTest::newRow("zero padded")
            << QStringList{u"SP-01"_s, u"SP-02"_s, u"SP-03"_s} << u"SP-04"_s;
        QTest::newRow("a digit more") << QStringList{u"SP-9"_s} << u"SP-10"_s;
        QTest::newRow("padding full") << QStringList{u"SP-98"_s, u"SP-99"_s} << u"SP-100"_s;
        QTest::newRow("blank separator") << QStringList{u"Furo 2"_s} << u"Furo 3"_s;
        QTest::newRow("after the largest, not a gap")
            << QStringList{u"SP-01"_s, u"SP-04"_s, u"SP-02"_s} << u"SP-05"_s;
        QTest::newRow("mixed: the prefix most share")
            << QStringList{u"SP-01"_s, u"BH7"_s, u"Norte"_s, u"SP-03"_s} << u"SP-04"_s;
        QTest::newRow("mixed, a tie: the last one's")
            << QStringList{u"SP-01"_s, u"BH7"_s} << u"BH8"_s;
        QTest::newRow("numbers alone") << QStringList{u"1"_s, u"2"_s} << u"3"_s;
        QTest::newRow("no pattern") << QStringList{u"Norte"_s, u"Sul"_s} << u"BH1"_s;
        QTest::newRow("none") << QStringList{} << u"BH1"_s;
        QTest::newRow("BHn") << QStringList{u"BH1"_s, u"BH2"_s} << u"BH3"_s;
    }

    void nextBoreholeName()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, next);
        QCOMPARE(NextBoreholeName(names), next);
    }

    // New Borehole names by the pattern, as one undo step with the site kept.
    void newBoreholeFollowsThePattern()
    {
        DepthDocument& document = m_window->document();
        document.setProject(ProjectOf({u"SP-01"_s, u"SP-02"_s, u"SP-03"_s}));
        m_window->findChild<QAction*>(u"actNewBorehole"_s)->trigger();
        QCOMPARE(document.currentBorehole()->name(), u"SP-04"_s);
        document.undoStack().undo();
        QCOMPARE(document.boreholeCount(), 3);
    }

    // A pasted block whose first line names its columns: read by name, not
    // as data.
    void pasteWithHeader_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("problems");
        QTest::newRow("semicolons, Portuguese")
            << u"Prof.;Descrição;N\n1;Argila arenosa;5\n2;Argila arenosa;8\n"_s << QStringList{};
        QTest::newRow("commas, English")
            << u"Depth (m),Description,N\r\n1,sandy clay,5\r\n2,sandy clay,8\r\n"_s
            << QStringList{};
        QTest::newRow("tabs, N first") << u"NSPT\tSolo\n5\t310\n8\t310"_s << QStringList{};
        QTest::newRow("a column left out")
            << u"Prof.;Descrição;N;Obs\n1;Argila arenosa;5;seca\n2;Argila arenosa;8;\n"_s
            << QStringList{u"the columns Obs were left out"_s};
        QTest::newRow("two boreholes")
            << u"Furo;Prof;Solo;N\nSP-01;1;310;5\nSP-01;2;310;8\nSP-02;1;310;3\n"_s
            << QStringList{u"the rows of SP-02 were left out: a paste fills one borehole (import "
                           "a log of several as a file)"_s};
    }

    void pasteWithHeader()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, problems);
        BoreholeModel* model = m_window->document().currentBorehole();
        // Whatever column the cursor is in.
        QCOMPARE(model->paste(text, 0, BoreholeModel::NColumn), problems);
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->rows().rows[0].soil, std::optional<int>(310));
        QCOMPARE(model->rows().rows[0].n, std::optional<double>(5));
        QCOMPARE(model->rows().rows[1].soil, std::optional<int>(310));
        QCOMPARE(model->rows().rows[1].n, std::optional<double>(8));
        QCOMPARE(m_window->document().undoStack().count(), 1);
    }

    // Only a line that names the soil or N column is a header; data stays
    // data.
    void pastedHeaderOrData()
    {
        QVERIFY(ReadPastedHeader(u"Prof.;Descrição;N"_s));
        QCOMPARE(ReadPastedHeader(u"Prof.;Descrição;N"_s)->soil, 1);
        QCOMPARE(ReadPastedHeader(u"Depth\tN"_s)->n, 1);
        QVERIFY(!ReadPastedHeader(u"310\t5"_s));
        QVERIFY(!ReadPastedHeader(u"1\tArgila arenosa\t5"_s));
        QVERIFY(!ReadPastedHeader(u"Prof.;Cota"_s)); // neither soil nor N
        QVERIFY(!ReadPastedHeader(u"N;SPT;Solo"_s)); // N twice
        // Without a header, a block is pasted where the cursor is.
        BoreholeModel* model = m_window->document().currentBorehole();
        QVERIFY(model->paste(u"310\t5\n310\t8"_s, 0, BoreholeModel::SoilColumn).isEmpty());
        QCOMPARE(model->rowCount(), 2);
    }

    // A borehole added joins the site only when the user chooses it; the
    // window says when the site's boreholes change.
    void siteKeptOnAdd()
    {
        DepthDocument& document = m_window->document();
        document.setProject(ProjectOf({u"SP-01"_s, u"SP-02"_s, u"SP-03"_s}));
        QSignalSpy notices(&document, &DepthDocument::notice);
        const QStringList all{u"SP-01"_s, u"SP-02"_s, u"SP-03"_s};
        QCOMPARE(document.site().boreholes, all);

        // "All" of them: a new borehole stays out, and the project says so.
        document.newBorehole();
        QCOMPARE(SiteNames(document), all);
        QCOMPARE(document.project().siteBoreholes, all);
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices[0][0].toString().contains(u"outside the site"_s) &&
                     notices[0][0].toString().contains(u"SP-04"_s),
                 qPrintable(notices[0][0].toString()));
        QVERIFY(m_window->statusBar()->currentMessage().contains(u"SP-04"_s));
        document.undoStack().undo();
        QCOMPARE(document.boreholeCount(), 3);
        QVERIFY(document.project().siteBoreholes.isEmpty());
        document.undoStack().redo();
        QCOMPARE(SiteNames(document), all);

        // An explicit choice is kept through an import, saved and reopened.
        QVERIFY(document.setSiteBoreholes({true, false, true, false}));
        QCOMPARE(notices.size(), 2);
        QCOMPARE(notices[1][0].toString(), u"The site's boreholes are now: SP-01, SP-03."_s);
        QTemporaryDir dir;
        const QString csv = dir.filePath(u"more.csv"_s);
        QVERIFY(writeBytes(csv, CsvOf({u"SP-05"_s, u"SP-06"_s})));
        QVERIFY(m_window->importFile(csv));
        QCOMPARE(document.boreholeCount(), 6);
        QCOMPARE(SiteNames(document), (QStringList{u"SP-01"_s, u"SP-03"_s}));
        QCOMPARE(document.site().boreholes, (QStringList{u"SP-01"_s, u"SP-03"_s}));
        const QString saved = dir.filePath(u"site.tarvik"_s);
        QVERIFY(m_window->saveTo(saved));
        DepthWindow reopened(*m_messages, *m_prompts);
        QVERIFY(reopened.loadFile(saved));
        QCOMPARE(SiteNames(reopened.document()), (QStringList{u"SP-01"_s, u"SP-03"_s}));

        // The user adds it: the site changes, and the window says so.
        QVERIFY(document.setSiteBoreholes({true, false, true, false, true, false}));
        QCOMPARE(notices.last()[0].toString(),
                 u"The site's boreholes are now: SP-01, SP-03, SP-05."_s);
        // Removing one of the site changes it too.
        document.removeBorehole(0);
        QCOMPARE(notices.last()[0].toString(), u"The site's boreholes are now: SP-03, SP-05."_s);
    }

    // A new project's first boreholes form its site.
    void firstBoreholesFormTheSite()
    {
        QTemporaryDir dir;
        const QString csv = dir.filePath(u"log.csv"_s);
        QVERIFY(writeBytes(csv, CsvOf({u"SP-01"_s, u"SP-02"_s})));
        QVERIFY(m_window->importFile(csv));
        DepthDocument& document = m_window->document();
        QCOMPARE(SiteNames(document), (QStringList{u"SP-01"_s, u"SP-02"_s}));
        QVERIFY(document.project().siteBoreholes.isEmpty());
    }

    // One dialog shows the warnings and the choice of boreholes; only those
    // chosen are imported.
    void oneImportDialog()
    {
        QTemporaryDir dir;
        const QString csv = dir.filePath(u"log.csv"_s);
        QByteArray data = CsvOf({u"SP-01"_s, u"SP-02"_s, u"SP-03"_s});
        data.replace("SP-03;3;7;argila arenosa", "SP-03;3;x;argila arenosa");
        QVERIFY(writeBytes(csv, data));
        m_prompts->borehole = 1;
        QVERIFY(m_window->importFile(csv));
        QCOMPARE(m_prompts->summaries.size(), 1);
        const ImportSummary& summary = m_prompts->summaries[0];
        QCOMPARE(summary.boreholes, (QStringList{u"SP-01"_s, u"SP-02"_s}));
        QCOMPARE(summary.refused, QStringList{u"SP-03"_s});
        QVERIFY(!summary.errors.isEmpty());
        QVERIFY(m_messages->messages.isEmpty());
        QCOMPARE(m_window->document().boreholeCount(), 1);
        QCOMPARE(m_window->document().borehole(0)->name(), u"SP-02"_s);

        // The dialog itself, built in code and never shown here.
        ImportSummaryDialog dialog(summary);
        QListWidget* list = dialog.boreholeList();
        QVERIFY(list);
        QCOMPARE(list->count(), 3);
        QCOMPARE(dialog.chosen().boreholes, summary.offered());
        list->item(0)->setCheckState(Qt::Unchecked);
        QCOMPARE(dialog.chosen().boreholes, (QStringList{u"SP-02"_s, u"SP-03"_s}));
        auto* import = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        list->item(1)->setCheckState(Qt::Unchecked);
        list->item(2)->setCheckState(Qt::Unchecked);
        QVERIFY(!import->isEnabled());
        list->item(2)->setCheckState(Qt::Checked);
        QVERIFY(import->isEnabled());

        // One borehole and nothing to tell: no dialog at all.
        ImportSummary clean;
        clean.choose = true;
        clean.boreholes = {u"SP-01"_s};
        QVERIFY(clean.isEmpty());
        QVERIFY(!ImportSummaryDialog(clean).boreholeList());
    }

    // A spreadsheet's summary offers its sheets; another chosen is read and
    // its summary shown (here its borehole is refused, so nothing comes in).
    void importSummaryChoosesSheet()
    {
        m_prompts->sheet = u"Furos B"_s;
        const int before = m_window->document().boreholeCount();
        QVERIFY(
            !m_window->importFile(QStringLiteral(TARVIK_SOURCE_DIR "/tests/xlsx/twosheets.xlsx")));
        QCOMPARE(m_prompts->summaries.size(), 2);
        const ImportSummary& first = m_prompts->summaries[0];
        QCOMPARE(first.sheets, (QStringList{u"Notas"_s, u"Furos A"_s, u"Furos B"_s}));
        QCOMPARE(first.sheet, u"Furos A"_s);
        QCOMPARE(first.boreholes, QStringList{u"SP-01"_s});
        const ImportSummary& second = m_prompts->summaries[1];
        QCOMPARE(second.sheet, u"Furos B"_s);
        QCOMPARE(second.refused, QStringList{u"SP-02"_s});
        QCOMPARE(m_window->document().boreholeCount(), before);

        ImportSummaryDialog dialog(first);
        auto* sheet = dialog.findChild<QComboBox*>(u"importSheet"_s);
        QVERIFY(sheet);
        QCOMPARE(dialog.chosen().sheet, u"Furos A"_s);
        sheet->setCurrentIndex(2);
        QCOMPARE(dialog.chosen().sheet, u"Furos B"_s);
    }

    // Every file dialog starts in the project's folder, else the imported
    // file's, else the last one used, else the home folder.
    void dialogsStartFolder()
    {
        QTemporaryDir used, imported, project;
        const QStringList actions{u"actOpen"_s, u"actImport"_s};
        const QStringList saves{u"actSaveAs"_s, u"actExportCsv"_s, u"actExportPdf"_s};
        const auto trigger = [this](const QString& name) {
            m_window->findChild<QAction*>(name)->trigger();
        };
        const auto folderOf = [](const QString& path) { return QFileInfo(path).absolutePath(); };

        // Nothing yet: the home folder.
        DepthSettings::setLastFolder(QString());
        trigger(u"actOpen"_s);
        QCOMPARE(m_prompts->openFolders.last(), QDir::homePath());
        // The folder of a file chosen is the last one used, in every window.
        m_prompts->openPath = used.filePath(u"none.csv"_s);
        trigger(u"actImport"_s);
        m_prompts->openPath.clear();
        m_messages->messages.clear(); // the file does not exist
        DepthWindow other(*m_messages, *m_prompts);
        other.findChild<QAction*>(u"actOpen"_s)->trigger();
        QCOMPARE(m_prompts->openFolders.last(), QDir(used.path()).absolutePath());
        other.findChild<QAction*>(u"actExportPdf"_s)->trigger();
        QCOMPARE(folderOf(m_prompts->suggestions.last()), QDir(used.path()).absolutePath());

        // A project imported from a file: that file's folder.
        const QString csv = imported.filePath(u"log.csv"_s);
        QVERIFY(writeBytes(csv, CsvOf({u"SP-01"_s})));
        QVERIFY(m_window->loadFile(csv));
        for (const QString& name : actions) {
            trigger(name);
            QCOMPARE(m_prompts->openFolders.last(), QDir(imported.path()).absolutePath());
        }
        for (const QString& name : saves) {
            trigger(name);
            QCOMPARE(folderOf(m_prompts->suggestions.last()), QDir(imported.path()).absolutePath());
        }
        QCOMPARE(QFileInfo(m_prompts->suggestions.last()).fileName(), u"log.pdf"_s);

        // A saved project: its own folder, whatever was used last.
        QVERIFY(m_window->saveTo(project.filePath(u"site.tarvik"_s)));
        m_prompts->openPath = used.filePath(u"none.csv"_s);
        trigger(u"actImport"_s);
        m_prompts->openPath.clear();
        m_messages->messages.clear();
        for (const QString& name : actions) {
            trigger(name);
            QCOMPARE(m_prompts->openFolders.last(), QDir(project.path()).absolutePath());
        }
        for (const QString& name : saves) {
            trigger(name);
            QCOMPARE(folderOf(m_prompts->suggestions.last()), QDir(project.path()).absolutePath());
        }
    }

    // Qt's file dialog speaks Portuguese: its own texts from Qt's catalogue,
    // the types of its entries from the program's.
    void fileDialogSpeaksPortuguese()
    {
        InstallLanguage(QLocale(QLocale::Portuguese, QLocale::Brazil));
        const auto english =
            qScopeGuard([] { InstallLanguage(QLocale(QLocale::English, QLocale::UnitedStates)); });
        QTemporaryDir dir;
        QCOMPARE(QAbstractFileIconProvider().type(QFileInfo(dir.path())), u"Pasta"_s);
        if (QCoreApplication::translate("QFileDialog", "Look in:") == u"Look in:"_s)
            QSKIP("Qt's own catalogue (qt6-translations-l10n) is not installed");
        QCOMPARE(QCoreApplication::translate("QFileDialog", "New Folder"), u"Nova pasta"_s);
    }

    // The borehole list sits at the top left, above the borehole it shows,
    // and its rows keep their height when a warning comes.
    void boreholeList()
    {
        DepthDocument& document = m_window->document();
        document.setProject(ProjectOf({u"SP-01"_s, u"SP-02"_s}));
        QListView* list = BoreholeList(*m_window);
        auto* column =
            qobject_cast<QSplitter*>(m_window->findChild<QSplitter*>(u"boreholeSplitter"_s));
        QVERIFY(column);
        QVERIFY(column->widget(0)->isAncestorOf(list));
        QVERIFY(column->widget(1)->isAncestorOf(BoreholeTable(*m_window)));
        QCOMPARE(m_window->findChild<QSplitter*>(u"mainSplitter"_s)->widget(0), column);

        const int height = list->visualRect(list->model()->index(1, 0)).height();
        const QRect nameBefore = list->visualRect(list->model()->index(0, 0));
        BoreholeModel* first = document.borehole(0);
        QVERIFY(first->setData(first->index(2, BoreholeModel::NColumn), u"x"_s));
        QVERIFY(!list->model()->index(0, 0).data(Qt::ToolTipRole).toString().isEmpty());
        QCOMPARE(list->visualRect(list->model()->index(0, 0)), nameBefore);
        QCOMPARE(list->visualRect(list->model()->index(1, 0)).height(), height);
        QCOMPARE(list->sizeHintForRow(0), list->sizeHintForRow(1));
    }

  private:
    QTemporaryDir m_settingsDir;
    std::unique_ptr<RecordingMessageService> m_messages;
    std::unique_ptr<FakeDepthPrompts> m_prompts;
    std::unique_ptr<DepthWindow> m_window;
    std::unique_ptr<ModalWatchdog> m_watchdog;
};

QTEST_MAIN(TestDepthEditing)
#include "tst_depthediting.moc"
