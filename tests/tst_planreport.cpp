// SPDX-License-Identifier: GPL-3.0-or-later
// The foundation plan's section of the PDF report, read back with poppler's
// pdftotext: the settings named as the engineer's or with their rule, the
// schedule's rows with the plan's numbers, the totals, the drawing on a page
// of its own with its scale, each column's group, runner-up, refusals and
// flags; in English and Portuguese; alone and after a project's report.
#include "engine/files/planschedule.h"
#include "engine/plan.h"
#include "engine/sources.h"
#include "report/depthtext.h"
#include "report/planreport.h"
#include "report/projectreport.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tarvik::depth;
using namespace Qt::StringLiterals;

namespace {

PlanCandidate Candidate(PileType type, double size, double structural, double price)
{
    PlanCandidate c;
    c.type = type;
    c.size = size;
    c.structuralLoad = structural;
    c.pricePerMetre = price;
    return c;
}

// Governing loads growing with depth from 2 to 15 m: perMetre kN a metre.
std::vector<DepthGoverning> Curve(double perMetre)
{
    std::vector<DepthGoverning> curve;
    for (int d = 2; d <= 15; ++d)
        curve.push_back({d, perMetre * d, Method::AokiVelloso, GoverningCriterion::GlobalFactor});
    return curve;
}

// Four columns: P1 with a moment and P2 with a horizontal load, whose caps
// overlap; P3 that nothing carries; P4 on more piles than advised. Two
// priced candidates, the CFA's spacing raised.
PlanEvaluation SmallPlan()
{
    std::vector<PlanColumn> columns(4);
    const std::tuple<const char*, double, double, double, double, double> rows[] = {
        {"P1", 0, 0, 900, 60, 0},
        {"P2", 0.7, 0, 500, 0, 0},
        {"P3", 6, 4, 20000, 0, 0},
        {"P4", 0, 6, 5000, 0, 0}};
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const auto& [name, x, y, N, Mx, Hx] = rows[i];
        columns[i].name = QString::fromLatin1(name);
        columns[i].x = x;
        columns[i].y = y;
        columns[i].N = N;
        columns[i].Mx = Mx;
    }
    columns[1].Hx = 20;
    const std::vector<PlanCandidate> candidates{Candidate(PileType::Precast, 0.30, 700, 80),
                                                Candidate(PileType::Cfa, 0.40, 900, 120)};
    PlanSettings settings;
    settings.cutOff = 1.5;
    settings.capHeight = 0.8;
    settings.edgeDistance = 0.4;
    settings.capPrice = 600;
    settings.spacingFactors[std::size_t(PileType::Cfa)] = 3.5;
    PlanEvaluation plan =
        detail::PlanOverCurves(columns, candidates, settings, {Curve(40), Curve(55)}, true);
    plan.siteBoreholes = {u"SP-01"_s, u"SP-02"_s};
    return plan;
}

QString Tool(const char* name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Each page's text, laid out as on the page.
QStringList PageTexts(const QString& path)
{
    const QRegularExpressionMatch m =
        QRegularExpression(u"^Pages:\\s+(\\d+)"_s, QRegularExpression::MultilineOption)
            .match(Run(Tool("pdfinfo"), {path}));
    QStringList out;
    for (int page = 1; m.hasMatch() && page <= m.captured(1).toInt(); ++page)
        out << Run(Tool("pdftotext"), {u"-layout"_s, u"-f"_s, QString::number(page), u"-l"_s,
                                       QString::number(page), path, u"-"_s})
                   .normalized(QString::NormalizationForm_KC);
    return out;
}

ProjectInfo Info()
{
    ProjectInfo info{u"Edifício Aurora"_s, u"Construtora Exemplo"_s};
    info.jobNumber = u"OS-77"_s;
    info.engineer = u"A. Souza"_s;
    return info;
}

// Whether a page's text (as PageTexts gives it: ligatures and superscripts
// as plain letters and digits) has a text.
bool Has(const QString& page, const QString& text)
{
    return page.contains(text.normalized(QString::NormalizationForm_KC));
}

// The page that has text, or -1.
int PageWith(const QStringList& pages, const QString& text)
{
    for (qsizetype i = 0; i < pages.size(); ++i)
        if (pages[i].contains(text))
            return int(i);
    return -1;
}

} // namespace

class TestPlanReport : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        if (Tool("pdftotext").isEmpty() || Tool("pdfinfo").isEmpty())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
        QVERIFY(m_dir.isValid());
        m_plan = SmallPlan();
        // The fixture has what the tests read: a group with a runner-up, an
        // overlap, a horizontal load, a refused column, a cap over the advice.
        QVERIFY(m_plan.results[0].chosen && m_plan.results[0].runnerUp);
        QVERIFY(!m_plan.results[0].overlaps.isEmpty());
        QVERIFY(!m_plan.results[2].chosen && !m_plan.results[2].refusals.empty());
        QVERIFY(m_plan.results[3].tooManyPiles);
        m_pages = write(PlanReportOf(m_plan, Settings(), u"aurora.tarvik"_s, Info(),
                                     QLocale(QLocale::English, QLocale::UnitedStates)),
                        u"plan.pdf"_s);
        QVERIFY(m_pages.size() >= 3);
        m_all = m_pages.join(u'\f').simplified();
    }

    // The title block and the plan report's title on every page.
    void titleBlock()
    {
        const QString first = m_pages.front().simplified();
        for (const QString& text : {u"Foundation plan: design report"_s, u"Edifício Aurora"_s,
                                    u"Construtora Exemplo"_s, u"OS-77"_s, u"A. Souza"_s})
            QVERIFY2(Has(first, text), qPrintable(text));
        for (const QString& page : std::as_const(m_pages))
            QVERIFY(page.contains(u"Foundation plan: design report"_s));
        QVERIFY(!Has(m_all, u"Summary"_s)); // the plan alone
    }

    // The engineer's values are said to be settings, and the rules' values
    // are given with their sources; the basis and the methods.
    void settingsAndAssumptions()
    {
        const qsizetype settings = m_all.indexOf(u"The engineer's settings"_s);
        const qsizetype rules = m_all.indexOf(u"From published rules:"_s);
        QVERIFY(settings >= 0 && rules > settings);
        const QString engineer = m_all.mid(settings, rules - settings);
        for (const QString& text :
             {u"Cut-off: 1.5 m below ground"_s, u"Cap height: 0.8 m"_s, u"Edge distance: 0.4 m"_s,
              u"Group efficiency η: 1"_s, u"Cap concrete: 600 per m³"_s,
              u"Spacing of Continuous flight auger (CFA), circle 0.40 m: 3.5 D, raised above the "
              u"3 D minimum"_s,
              u"Each column takes the cheapest group that carries it."_s})
            QVERIFY2(Has(engineer, text), qPrintable(text));
        QVERIFY(!Has(engineer, u"Precast concrete, circle 0.30 m: 2.5 D"_s)); // not raised
        const QString published = m_all.mid(rules);
        for (const QString& text :
             {u"2.5 D for driven precast and steel piles, 3 D for piles cast in place, never "
              u"under 0.60 m: NBR 6122 as Alva (2007) reproduces it"_s,
              u"25 kN/m³ × the cap's volume, added to each column's load (reinforced concrete, "
              u"NBR 6118:2014, item 8.2.2)"_s,
              u"Caps of more than 6 piles are flagged (USP PEF0522 course notes)"_s,
              u"Basis: the site's characteristic values (NBR 6122) over the boreholes SP-01, "
              u"SP-02"_s})
            QVERIFY2(Has(published, text), qPrintable(text));
        // The plan's sources among the report's.
        for (const SourceRow& source : PlanSources)
            QVERIFY2(Has(m_all, SourceReference(source, false)), source.key.data());
    }

    // A row per column with the plan's numbers, in the schedule's order of
    // cells; the column without a group says so; then the totals.
    void scheduleAndTotals()
    {
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        const QString text = m_pages.join(u'\n');
        for (const PlanColumnResult& result : m_plan.results) {
            const QString name = m_plan.columns[std::size_t(result.column)].name;
            if (!result.chosen) {
                QVERIFY2(text.contains(
                             QRegularExpression(u"\\n\\s*"_s + name + u"\\s+no group\\s*\\n"_s)),
                         qPrintable(name));
                continue;
            }
            const PlanGroup& g = *result.chosen;
            const QStringList cells{
                QString::number(g.piles.size()), QString::fromLatin1(PlanLayoutKey(g)),
                QString::number(*g.tipDepth),    en.toString(g.length, 'f', 2),
                KiloNewtonText(g.loadMax, en),   KiloNewtonText(g.loadMin, en),
                KiloNewtonText(g.allowable, en), QString::fromLatin1(PlanCostText(g.costCents))};
            QString pattern = u"\\n\\s*"_s + name + u"\\s.*"_s;
            for (const QString& cell : cells)
                pattern += u"\\s+"_s + QRegularExpression::escape(cell);
            QVERIFY2(text.contains(QRegularExpression(pattern + u"\\s*\\n"_s)),
                     qPrintable(pattern));
        }
        const PlanTotals& t = m_plan.totals;
        for (const QString& line :
             {u"Piles: %1"_s.arg(t.piles),
              u"Cost: %1"_s.arg(QString::fromLatin1(PlanCostText(t.costCents))),
              u"Pile concrete: %1 m³"_s.arg(t.pileConcrete, 0, 'f', 2),
              u"Cap concrete: %1 m³"_s.arg(t.capConcrete, 0, 'f', 2),
              u"Columns without a group: 1"_s})
            QVERIFY2(Has(m_all, line), qPrintable(line));
    }

    // The drawing has its page: its heading, every column's name, the
    // scale 1:N with a scale bar in metres, coordinate labels; nothing of the
    // schedule or of the columns' details.
    void drawingOnItsOwnPage()
    {
        const int page = PageWith(m_pages, u"Plan drawing"_s);
        QVERIFY(page >= 1);
        const QString text = m_pages[page];
        QVERIFY(!text.contains(u"Schedule"_s) && !text.contains(u"Column P1"_s));
        for (const QString& name : {u"P1"_s, u"P2"_s, u"P3"_s, u"P4"_s})
            QVERIFY2(text.contains(name), qPrintable(name));
        const QRegularExpressionMatch scale =
            QRegularExpression(u"Scale 1:(\\d+) on A4"_s).match(text);
        QVERIFY2(scale.hasMatch(), qPrintable(text));
        QCOMPARE(PlanDrawingScale(QRectF(0, 0, 10, 10), QSizeF(1181.1, 1181.1), 11811), 100.0);
        QVERIFY(QList<int>({10, 20, 25, 50, 100, 200}).contains(scale.captured(1).toInt()));
        QVERIFY2(text.contains(QRegularExpression(u"\\b0\\s+\\d+ ?m\\b"_s)), qPrintable(text));
        QVERIFY(text.contains(u"no pile group"_s));
        QVERIFY(text.contains(u"tip "_s));
    }

    // Each column's detail: its group, its piles' loads, the runner-up and
    // why it lost, what refused the column nothing carries, and the flags.
    void columnDetails()
    {
        QLocale en(QLocale::English, QLocale::UnitedStates);
        en.setNumberOptions(QLocale::OmitGroupSeparator); // the report's numbers
        const int first = PageWith(m_pages, u"Column P1"_s);
        QVERIFY(first > PageWith(m_pages, u"Plan drawing"_s));
        const QString details = m_pages.mid(first).join(u'\f').simplified();
        for (const PlanColumnResult& result : m_plan.results) {
            const QString name = m_plan.columns[std::size_t(result.column)].name;
            QVERIFY2(Has(details, u"Column "_s + name), qPrintable(name));
            if (!result.chosen) {
                QVERIFY(Has(details, u"No candidate carries this column."_s));
                for (const PlanGroup& refusal : result.refusals)
                    QVERIFY2(Has(details, PlanCheckText(m_plan, refusal, en)),
                             qPrintable(PlanCheckText(m_plan, refusal, en)));
                continue;
            }
            const PlanGroup& g = *result.chosen;
            for (const PlanPile& pile : g.piles)
                QVERIFY(Has(details, KiloNewtonText(pile.load, en)));
            QVERIFY(Has(details,
                        u"Cap: %1 × %2 × 0.80 m"_s.arg(g.capX, 0, 'f', 2).arg(g.capY, 0, 'f', 2)));
            if (result.runnerUp) {
                const QString why = PlanRunnerUpText(m_plan, g, *result.runnerUp, en);
                QVERIFY2(Has(details, why), qPrintable(why));
            }
        }
        QVERIFY(Has(details, u"Its cap overlaps that of P2: a combined cap is not designed"_s));
        QVERIFY(Has(details, u"Horizontal load per pile: Hx 20.00 kN, Hy 0.00 kN, not "
                             u"checked"_s));
        QVERIFY(Has(details, u"in one cap, more than the 6 advised (USP PEF0522 course notes)"_s));
    }

    // In Portuguese: its words, a decimal comma, the sources in ABNT's form.
    void inPortuguese()
    {
        const QLocale pt(QLocale::Portuguese, QLocale::Brazil);
        const QStringList pages =
            write(PlanReportOf(m_plan, Settings(), u"aurora.tarvik"_s, Info(), pt), u"plano.pdf"_s);
        const QString all = pages.join(u'\f').simplified();
        const PlanGroup& g = *m_plan.results[0].chosen;
        for (const QString& text :
             {u"Plano de fundações: relatório de projeto"_s, u"Parâmetros e hipóteses"_s,
              u"Arrasamento: 1,5 m"_s, u"Escala 1:"_s, u"Pilar P1"_s, KiloNewtonText(g.loadMax, pt),
              u"Página 1 de"_s, SourceReference(PlanSources[0], true),
              PlanRunnerUpText(m_plan, g, *m_plan.results[0].runnerUp, pt, tarvik::Catalogue(pt))})
            QVERIFY2(Has(all, text), qPrintable(text));
        for (const QString& text : {u"Schedule"_s, u"Page "_s, u"Column P1"_s})
            QVERIFY2(!Has(all, text), qPrintable(text));
    }

    // With a project's report: the plan's section after the boreholes, its
    // sources with the others; without a plan, none of it.
    void afterTheProjectsReport()
    {
        ProjectReport report;
        report.projectName = u"aurora.tarvik"_s;
        report.locale = QLocale::c();
        report.plan = m_plan;
        const QString with = write(report, u"full.pdf"_s).join(u'\f').simplified();
        const qsizetype summary = with.indexOf(u"Summary"_s);
        const qsizetype plan = with.indexOf(u"Foundation plan"_s);
        const qsizetype sources = with.indexOf(u"Conventions and sources"_s);
        QVERIFY(summary >= 0 && plan > summary && with.indexOf(u"Column P4"_s) > plan &&
                sources > with.indexOf(u"Column P4"_s));
        QVERIFY(with.indexOf(u"Alva, G. M. S. (2007)"_s) > sources);
        report.plan.reset();
        const QString without = write(report, u"none.pdf"_s).join(u'\f').simplified();
        QVERIFY(!without.contains(u"Foundation plan"_s));
        QVERIFY(!without.contains(u"Alva"_s));
    }

  private:
    QStringList write(const ProjectReport& report, const QString& name)
    {
        const QString path = m_dir.filePath(name);
        QString error;
        if (!WriteProjectReportPdf(report, path, &error))
            return {error};
        if (qEnvironmentVariableIsSet("TARVIK_KEEP_PDF"))
            QFile::copy(path, qEnvironmentVariable("TARVIK_KEEP_PDF") + u'-' + name);
        return PageTexts(path);
    }

    QTemporaryDir m_dir;
    PlanEvaluation m_plan;
    QStringList m_pages;
    QString m_all;
};

QTEST_MAIN(TestPlanReport)
#include "tst_planreport.moc"
