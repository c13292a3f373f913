// The guide's screenshots of the capacity-by-depth window: the guide's example
// borehole SP-03 (20 m) and SP-04, a 0.5 m continuous flight auger pile, every
// method (Teixeira computes nothing for it) and a target load of 600 kN, in a
// 1280x800 window or the size given, showing the results, the site, or the
// plan of eight columns on two candidate piles with a column selected.
//   depth_screenshot FILE.png [pt_BR|en] [WIDTHxHEIGHT] [site|plan]
// Portuguese (the default) with Brazil's numbers, or English with the United
// States'. Settings go to a temporary folder.
#include "depthwindow/boreholemodel.h"
#include "depthwindow/depthdocument.h"
#include "depthwindow/depthwindow.h"
#include "depthwindow/documentplan.h"
#include "platform/language.h"
#include "testing/fakes.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace tarvik;
using namespace tarvik::depth;
using namespace tarvik::testing;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const LanguageChoice language =
        LanguageFromKey(QString::fromLocal8Bit(argc > 2 ? argv[2] : "pt_BR"))
            .value_or(LanguageChoice::PortugueseBrazil);
    const QLocale locale = language == LanguageChoice::English
                               ? QLocale(QLocale::English, QLocale::UnitedStates)
                               : QLocale(QLocale::Portuguese, QLocale::Brazil);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    QCoreApplication::setOrganizationName(u"TarvikScreenshot"_s);
    QLocale::setDefault(locale);
    InstallLanguage(locale);
    RecordingMessageService messages;
    FakeDepthPrompts prompts;
    DepthWindow window(messages, prompts);
    QSize size(1280, 800);
    if (argc > 3) {
        const QStringList wh = QString::fromLocal8Bit(argv[3]).split(u'x');
        if (wh.size() == 2)
            size = QSize(wh[0].toInt(), wh[1].toInt());
    }
    window.resize(size);
    window.show();
    DepthDocument& doc = window.document();
    doc.currentBorehole()->paste(
        u"300\t2\n300\t3\n300\t3\n320\t4\n320\t5\n320\t6\n120\t8\n120\t10\n120\t12\n120\t11\n"
        "230\t9\n230\t12\n230\t14\n130\t17\n130\t19\n130\t22\n130\t24\n100\t28\n100\t33\n100\t40\n"_s,
        0, BoreholeModel::SoilColumn);
    doc.renameBorehole(0, u"SP-03"_s);
    doc.newBorehole();
    doc.currentBorehole()->paste(
        u"300\t3\n300\t3\n320\t4\n320\t4\n320\t6\n320\t7\n120\t9\n120\t10\n120\t11\n120\t13\n"
        "230\t12\n230\t13\n230\t15\n130\t16\n130\t20\n130\t21\n130\t25\n100\t27\n100\t35\n100\t38\n"_s,
        0, BoreholeModel::SoilColumn);
    doc.renameBorehole(1, u"SP-04"_s);
    doc.setCurrentIndex(0);
    Pile pile = doc.pile();
    pile.type = PileType::Cfa;
    pile.section.shape = SectionShape::Circle;
    pile.section.size = 0.5;
    doc.setPile(pile, 1);
    Settings settings = doc.settings();
    settings.methods = MethodSet::all();
    doc.setSettings(settings, 7);
    TargetLoad target = doc.target();
    target.on = true;
    target.kN = 600;
    doc.setTarget(target, 12);
    const QByteArray shown = argc > 4 ? QByteArray(argv[4]) : QByteArray();
    if (shown == "plan") {
        // Eight columns on a 6 m by 5 m grid, two candidates, priced.
        DocumentPlan& plan = doc.plan();
        std::vector<PlanColumn> columns;
        const double loads[] = {520, 980, 1040, 610, 700, 1480, 1390, 640};
        for (int i = 0; i < 8; ++i) {
            PlanColumn column;
            column.name = u"P%1"_s.arg(i + 1);
            column.x = 6.0 * (i % 4);
            column.y = i < 4 ? 0 : 5;
            column.N = loads[i];
            column.My = i == 5 ? 60 : 0;
            columns.push_back(column);
        }
        plan.replaceColumns(0, 0, columns, QString());
        plan.replaceCandidates(0, 0,
                               {{PileType::Cfa, SectionShape::Circle, 0.40, 900, 95},
                                {PileType::Cfa, SectionShape::Circle, 0.50, 1300, 130}},
                               QString());
        PlanSettings settings = plan.settings();
        settings.cutOff = 1;
        settings.capHeight = 0.8;
        settings.edgeDistance = 0.4;
        settings.capPrice = 600;
        plan.setSettings(settings);
        plan.setSelectedColumn(5);
        doc.setSiteBoreholes({true, true});
    }
    doc.undoStack().setClean();
    if (shown == "site" || shown == "plan") {
        if (auto* tabs = window.findChild<QTabWidget*>(u"resultTabs"_s))
            tabs->setCurrentIndex(tabs->count() - (shown == "site" ? 2 : 1));
    }
    window.statusBar()->clearMessage(); // no passing note in the guide's picture
    QTest::qWait(300);
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
