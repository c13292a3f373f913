// SPDX-License-Identifier: GPL-3.0-or-later
// The design report as a PDF, read back with poppler's pdfinfo and pdftotext:
// the title block, page x of y on every page, the summary before the
// boreholes, the site section, a table that runs onto the next page under
// its header again, and no heading left at the foot of a page.
#include "engine/capacity.h"
#include "engine/capacitytext.h"
#include "engine/evaluation.h"
#include "engine/sources.h"
#include "platform/language.h"
#include "platform/wholefile.h"
#include "report/depthtext.h"
#include "report/projectreport.h"

#include "faults.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>

using namespace tarvik::depth;
using namespace Qt::StringLiterals;

namespace {

// A site of three boreholes; the third is 100 m long (the most a borehole
// holds), so its tables run
// over several pages.
Borehole MakeBorehole(const QString& name, int layers, int shift)
{
    std::vector<Layer> out;
    for (int i = 1; i <= layers; ++i) {
        const int soil = i <= 4 ? 300 : (i <= 9 ? 210 : 100); // clay, then silt, then sand
        out.push_back(Layer{soil, double(std::min(4 + (i * 3 + shift) / 2, 45)), 0, 0});
    }
    if (layers > 3)
        out[2].flags = NInterpolated;
    return Borehole{name, out};
}

// The site's values built by hand from the boreholes' rows with the ξ of
// n = 1 to 3 that every source agrees on: what the report must show, not how
// the site is computed.
SiteResult HandBuiltSite(const std::vector<std::vector<ResultRow>>& boreholes, double fs)
{
    const double xi1[] = {1.42, 1.35, 1.33};
    const double xi2[] = {1.42, 1.27, 1.23};
    SiteResult site;
    std::map<std::pair<int, int>, std::vector<double>> byKey; // method, depth: R
    for (const std::vector<ResultRow>& rows : boreholes)
        for (const ResultRow& r : rows)
            byKey[{int(MethodIndex(r.method)), r.tipDepth}].push_back(r.R);
    std::map<int, SiteGoverning> governing;
    for (const auto& [key, values] : byKey) {
        SiteRow row;
        row.method = MethodTable[size_t(key.first)].method;
        row.tipDepth = key.second;
        row.n = int(values.size());
        double sum = 0;
        row.Rmin = values.front();
        for (double v : values) {
            sum += v;
            row.Rmin = std::min(row.Rmin, v);
        }
        row.Rmean = sum / row.n;
        row.xi = {xi1[row.n - 1], xi2[row.n - 1]};
        row.Rk = std::min(row.Rmean / row.xi.xi1, row.Rmin / row.xi.xi2);
        row.Rd = row.Rk / kGammaM;
        row.criteria.R = row.Rk;
        row.criteria.Pa = row.Rk / fs;
        row.governing = {row.criteria.Pa, GoverningCriterion::GlobalFactor};
        site.rows.push_back(row);
        auto [it, added] = governing.try_emplace(
            row.tipDepth, SiteGoverning{row.tipDepth, row.governing.allowable, row.method,
                                        GoverningCriterion::GlobalFactor});
        if (!added && row.governing.allowable < it->second.load)
            it->second = SiteGoverning{row.tipDepth, row.governing.allowable, row.method,
                                       GoverningCriterion::GlobalFactor};
    }
    for (const auto& [depth, g] : governing)
        site.governing.push_back(g);
    return site;
}

ProjectReport ThreeBoreholeReport()
{
    ProjectReport report;
    report.projectName = u"quay.tarvik"_s;
    report.info.name = u"Cais Norte"_s;
    report.info.client = u"Porto de Exemplo S.A."_s;
    report.info.jobNumber = u"J-2041"_s;
    report.info.siteAddress = u"Av. do Porto 100, Santos"_s;
    report.info.engineer = u"A. Engenheira"_s;
    report.info.checker = u"B. Verificador"_s;
    report.info.revision = u"R2"_s;
    report.info.date = u"2026-12-13"_s;
    report.pile.type = PileType::Precast;
    report.pile.section = PileSection{SectionShape::Circle, 0.4, 0, 0};
    report.target = 600;
    report.locale = QLocale::c();
    std::vector<std::vector<ResultRow>> rows;
    for (const auto& [name, layers, shift] :
         {std::tuple{u"BH-A"_s, 18, 0}, std::tuple{u"BH-B"_s, 16, 3},
          std::tuple{u"BH-LONG"_s, 100, 1}}) {
        const Borehole borehole = MakeBorehole(name, layers, shift);
        const CapacityResult result = ComputeCapacity(borehole, report.pile, report.settings);
        rows.push_back(result.rows);
        report.boreholes.push_back({borehole, result.rows, {}, {}, result.gaps});
        std::vector<DepthLoad>& curve = report.siteCurves.emplace_back();
        for (const DepthGoverning& g : GoverningOverMethods(result.rows))
            curve.push_back({g.tipDepth, g.load});
    }
    report.site = HandBuiltSite(rows, report.settings.fs);
    report.siteBoreholes = 3;
    return report;
}

// The report an engineer signs: three 20 m logs read from a Windows-1252
// spreadsheet (every layer recoded, made ground on top, the soils read from
// their descriptions, 30/15 refusals at the foot of SP-01), a 0.5 m CFA pile
// for 900 kN and the whole title block, evaluated as the window evaluates it.
ProjectReport SampleReport(const QLocale& locale)
{
    std::vector<Borehole> boreholes;
    for (const QString& name : {u"SP-01"_s, u"SP-02"_s, u"SP-03"_s}) {
        std::vector<Layer> layers;
        Layer fill(0, 0, NoResistance | TextRecoded);
        fill.soilText = u"Aterro"_s;
        layers.push_back(fill);
        for (int i = 2; i <= 20; ++i) {
            const bool clay = i <= 9;
            Layer layer(clay ? 321 : 120, clay ? 3.0 + i : 8.0 + 2 * i,
                        SoilFromDescription | TextRecoded);
            layer.soilText = clay ? u"Argila silto-arenosa, mole a média, cinza"_s
                                  : u"Areia fina siltosa, medianamente compacta, amarela"_s;
            if (name == u"SP-01"_s && i >= 18) {
                layer.n = 60;
                layer.flags |= NExtrapolated;
            }
            layers.push_back(layer);
        }
        boreholes.push_back(Borehole{name, layers});
    }
    EvaluationSetup setup;
    setup.pile.type = PileType::Cfa;
    setup.pile.section = PileSection{SectionShape::Circle, 0.5, 0, 0};
    setup.target = 900;
    ProjectInfo info{u"Cais Norte"_s, u"Porto Norte S.A."_s};
    info.jobNumber = u"OS-2041"_s;
    info.siteAddress = u"Av. do Porto, 1200, Santos"_s;
    info.engineer = u"A. Souza"_s;
    info.creaRegistration = u"SP-5061234567"_s;
    info.artNumber = u"28027230240567890"_s;
    info.checker = u"M. Lima"_s;
    info.revision = u"R2"_s;
    info.date = u"13/12/2026"_s;
    return ReportOfEvaluation(EvaluateBoreholes(boreholes, setup), u"cais.tarvik"_s, info, locale);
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

// Each page's text, laid out as on the page (lines top to bottom).
QStringList PageTexts(const QString& path, int pages)
{
    QStringList out;
    for (int page = 1; page <= pages; ++page)
        out << Run(Tool("pdftotext"), {u"-layout"_s, u"-f"_s, QString::number(page), u"-l"_s,
                                       QString::number(page), path, u"-"_s})
                   .normalized(QString::NormalizationForm_KC); // ligatures as letters
    return out;
}

int PageCount(const QString& path)
{
    const QString info = Run(Tool("pdfinfo"), {path});
    const QRegularExpressionMatch m =
        QRegularExpression(u"^Pages:\\s+(\\d+)"_s, QRegularExpression::MultilineOption).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace

class TestReport : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        if (Tool("pdftotext").isEmpty() || Tool("pdfinfo").isEmpty())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
        const ProjectReport report = ThreeBoreholeReport();
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(u"report é.pdf"_s);
        QString error;
        QVERIFY2(WriteProjectReportPdf(report, m_path, &error), qPrintable(error));
        if (qEnvironmentVariableIsSet("TARVIK_KEEP_PDF"))
            QFile::copy(m_path, qEnvironmentVariable("TARVIK_KEEP_PDF"));
        m_pages = PageCount(m_path);
        QVERIFY(m_pages >= 2);
        m_texts = PageTexts(m_path, m_pages);
        QCOMPARE(m_texts.size(), qsizetype(m_pages));
    }

    // The title block on page 1, the running header and "Page x of y" on
    // every page.
    void titleBlockAndPageNumbers()
    {
        const QString first = m_texts.front().simplified();
        for (const QString& field :
             {u"Cais Norte"_s, u"Porto de Exemplo S.A."_s, u"J-2041"_s,
              u"Av. do Porto 100, Santos"_s, u"A. Engenheira"_s, u"B. Verificador"_s, u"R2"_s,
              u"2026-12-13"_s, u"Signature: Engineer"_s, u"Signature: Checker"_s})
            QVERIFY2(first.contains(field), qPrintable(field));
        for (int page = 1; page <= m_pages; ++page) {
            const QString text = m_texts[page - 1].simplified();
            QVERIFY2(text.contains(u"Page %1 of %2"_s.arg(page).arg(m_pages)),
                     qPrintable(u"page %1"_s.arg(page)));
            QVERIFY(text.contains(u"Cais Norte · Job J-2041"_s));
        }
    }

    // The summary on page 1 answers first: a recommended length for each
    // borehole and the site; then the site section, then each borehole.
    void orderOfSections()
    {
        const QString all = m_texts.join(u'\f').simplified();
        const qsizetype summary = all.indexOf(u"Summary"_s);
        const qsizetype site = all.indexOf(u"Site: characteristic values"_s);
        QVERIFY(summary >= 0);
        QVERIFY(m_texts.front().contains(u"Summary"_s));
        QVERIFY(m_texts.front().contains(u"Site (boreholes: 3)"_s));
        QVERIFY(site > summary);
        qsizetype last = site;
        for (const QString& name : {u"BH-A"_s, u"BH-B"_s, u"BH-LONG"_s}) {
            const qsizetype at = all.indexOf(u"Borehole "_s + name + u' ');
            QVERIFY2(at > last, qPrintable(name));
            last = at;
        }
        QVERIFY(all.indexOf(u"Conventions and sources"_s) > last);
        // Every source with its full title, where one is known.
        for (const SourceRow& source : Sources)
            if (!source.title.empty())
                QVERIFY2(all.contains(QString::fromUtf8(source.title.data(),
                                                        qsizetype(source.title.size()))),
                         source.title.data());
    }

    // The 60 m log runs onto a second page, under its header again: every
    // page with a log row below 18 m (only BH-LONG is deeper) has the log's
    // header.
    void tableHeaderRepeats()
    {
        // depth, soil label, N (and how it was read): a row of a log, not of
        // the results, whose rows end with a criterion.
        const QRegularExpression logRow(u"^(\\d+) \\d{3} – .* \\d+(\\.\\d+)?( [a-z ]+)?$"_s);
        int pages = 0;
        for (const QString& text : std::as_const(m_texts)) {
            bool deepRow = false;
            for (const QString& line : text.split(u'\n')) {
                const QRegularExpressionMatch m = logRow.match(line.simplified());
                deepRow = deepRow || (m.hasMatch() && m.captured(1).toInt() > 18);
            }
            if (!deepRow)
                continue;
            ++pages;
            QVERIFY2(text.contains(QRegularExpression(
                         u"Description in the log\\s+Soil used\\s+N\\s+How read"_s)),
                     qPrintable(text.left(300)));
        }
        QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
    }

    // No page ends with a heading: the last line above the footer is never
    // one.
    void noHeadingEndsAPage()
    {
        QStringList headings{u"Summary"_s,
                             u"Warnings"_s,
                             u"Site: characteristic values"_s,
                             u"Site: governing allowable load against depth"_s,
                             u"Conventions and sources"_s,
                             u"Sources"_s};
        for (const MethodRow& method : MethodTable)
            headings << QString::fromUtf8(method.name);
        for (const QString& name : {u"BH-A"_s, u"BH-B"_s, u"BH-LONG"_s}) {
            headings << u"Borehole "_s + name << name + u": log as read"_s
                     << name + u": governing allowable load against depth"_s;
            for (const MethodRow& method : MethodTable)
                headings << u"%1: %2 (kN)"_s.arg(name, QString::fromUtf8(method.name));
        }
        for (int page = 1; page <= m_pages; ++page) {
            QStringList lines = m_texts[page - 1].split(u'\n');
            for (QString& line : lines)
                line = line.simplified();
            lines.removeAll(QString());
            while (!lines.isEmpty() && lines.back().contains(u"Page "_s))
                lines.removeLast();
            QVERIFY(!lines.isEmpty());
            QVERIFY2(!headings.contains(lines.back()),
                     qPrintable(u"page %1 ends with %2"_s.arg(page).arg(lines.back())));
        }
    }

    // Each guide lists every source of the tables (the plan's too) with its
    // authors and title as the report of its language does: author-year in
    // English, ABNT NBR 6023 in Portuguese.
    void guideListsTheSources_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("abnt");
        QTest::newRow("guide.html") << QStringLiteral(TARVIK_DOCS_PATH "/guide.html") << false;
        QTest::newRow("guia.html") << QStringLiteral(TARVIK_DOCS_PATH "/guia.html") << true;
    }
    void guideListsTheSources()
    {
        QFETCH(QString, path);
        QFETCH(bool, abnt);
        QFile guide(path);
        QVERIFY2(guide.open(QIODevice::ReadOnly), qPrintable(guide.errorString()));
        const QString text = QString::fromUtf8(guide.readAll()).simplified();
        std::vector<SourceRow> sources(Sources.begin(), Sources.end());
        sources.insert(sources.end(), PlanSources.begin(), PlanSources.end());
        for (const SourceRow& source : sources) {
            const QString reference = SourceReference(source, abnt);
            QVERIFY2(text.contains(reference), qPrintable(reference));
        }
    }

    // A report that cannot be written whole is not written at all: an
    // earlier file stays as it was, and the error names the path and the
    // system's reason.
    void writeFailureKeepsTheOldFile()
    {
        const QString path = m_dir.filePath(u"limited.pdf"_s);
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old report");
        }
        QString error;
        {
            tarvik::testing::FileSizeLimit limit(4096); // the report is far larger
            QVERIFY(limit.isActive());
            QVERIFY(!WriteProjectReportPdf(ThreeBoreholeReport(), path, &error));
        }
        QVERIFY2(error.contains(path), qPrintable(error));
        QVERIFY2(error.contains(tarvik::SystemErrorText(EFBIG)), qPrintable(error));
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old report"));
    }

    // Numbers follow the report's locale: a decimal comma in Portuguese.
    void numbersInTheReportsLocale()
    {
        ProjectReport report = ThreeBoreholeReport();
        report.locale = QLocale(QLocale::Portuguese, QLocale::Brazil);
        const QString path = m_dir.filePath(u"pt.pdf"_s);
        QString error;
        QVERIFY2(WriteProjectReportPdf(report, path, &error), qPrintable(error));
        const QString first = PageTexts(path, 1).front();
        QVERIFY2(first.contains(u"D = 0,4 m"_s), qPrintable(first));
        QVERIFY(first.contains(QRegularExpression(u"BH-A\\s+10\\s+10\\s+\\d+,\\d\\d"_s)));
        QVERIFY(!first.contains(QRegularExpression(u"\\d\\.\\d\\d\\b"_s)));
    }

    // The report is written in its own language, whatever language the
    // application speaks: its words and its numbers.
    void reportInItsOwnLanguage_data()
    {
        QTest::addColumn<QLocale>("installed");
        QTest::addColumn<QLocale>("language");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale portuguese(QLocale::Portuguese, QLocale::Brazil);
        const QStringList inPortuguese{u"Carga admissível"_s,
                                       u"Sondagem BH-A"_s,
                                       u"Página 1 de"_s,
                                       u"Tipo de estaca: Pré-moldada de concreto"_s,
                                       u"D = 0,4 m"_s,
                                       u"Resumo"_s,
                                       u"Carga de projeto: 600 kN"_s,
                                       u"A sondagem BH-X fica fora deste relatório: A sondagem "
                                       u"não tem camadas."_s};
        const QStringList inEnglish{
            u"Governing allowable load"_s,
            u"Borehole BH-A"_s,
            u"Page 1 of"_s,
            u"Pile type: Precast concrete"_s,
            u"D = 0.4 m"_s,
            u"Summary"_s,
            u"Target load: 600 kN"_s,
            u"Borehole BH-X is left out of this report: The borehole has no layers."_s};
        QTest::newRow("pt report, en installed")
            << english << portuguese << inPortuguese << QStringList{u"Page "_s, u"Borehole"_s};
        QTest::newRow("en report, pt installed")
            << portuguese << english << inEnglish << QStringList{u"Página"_s, u"Sondagem"_s};
    }

    void reportInItsOwnLanguage()
    {
        QFETCH(QLocale, installed);
        QFETCH(QLocale, language);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        tarvik::InstallLanguage(installed);
        const auto english = qScopeGuard(
            [] { tarvik::InstallLanguage(QLocale(QLocale::English, QLocale::UnitedStates)); });
        ProjectReport report = ThreeBoreholeReport();
        report.locale = language;
        // A borehole the engine refused: its reason in the report's language.
        report.leftOut.push_back({u"BH-X"_s, LeftOutReason::Refused, std::nullopt,
                                  CapacityCheck{CapacityError::NoLayers, 0, 0, {}}});
        const QString path = m_dir.filePath(u"language.pdf"_s);
        QString error;
        QVERIFY2(WriteProjectReportPdf(report, path, &error), qPrintable(error));
        const QStringList pages = PageTexts(path, PageCount(path));
        const QString first = pages.front().simplified();
        const QString all = pages.join(u'\f').simplified();
        for (const QString& text : present)
            QVERIFY2(all.contains(text), qPrintable(text));
        for (const QString& text : absent)
            QVERIFY2(!all.contains(text), qPrintable(text));
        // Every load of the summary in the language's format: two decimals
        // after a comma in Portuguese, after a point in English.
        const QChar point = language.decimalPoint().front();
        const QRegularExpression load(u"BH-A \\d+ \\d+ \\d+(.)\\d\\d "_s);
        const QRegularExpressionMatch m = load.match(first);
        QVERIFY2(m.hasMatch(), qPrintable(first));
        QCOMPARE(m.captured(1), QString(point));
        // A text of a borehole's pages, from the depth texts the report
        // shares with the window: a soil name in the log.
        QVERIFY(all.contains(language.language() == QLocale::Portuguese ? u"300 – Argila"_s
                                                                        : u"300 – Clay"_s));
    }

    // Soil and pile type names are shown in the catalogue's language; a soil
    // label the window shows reads back to its soil in either language.
    void namesInEitherLanguage()
    {
        const tarvik::Catalogue english;
        const tarvik::Catalogue portuguese(QLocale(QLocale::Portuguese, QLocale::Brazil));
        QCOMPARE(SoilName(310, english), u"Sandy clay"_s);
        QCOMPARE(SoilName(310, portuguese), u"Argila arenosa"_s);
        QCOMPARE(PileTypeName(PileType::Cfa, portuguese), u"Hélice contínua"_s);
        QCOMPARE(GoverningCriterionWord(GoverningCriterion::Structural, portuguese),
                 u"Estrutural"_s);
        for (const tarvik::Catalogue* catalogue : {&english, &portuguese})
            for (const int code : SoilCodes())
                QCOMPARE(SoilFromLabel(SoilLabel(code, *catalogue)), std::optional<int>(code));
        // The Portuguese names shown are the names the readers know.
        for (size_t i = 0; i < tarvik::kSoilCount; ++i)
            QCOMPARE(FoldSoilText(SoilName(tarvik::SoilCodeTable[i].code, portuguese)),
                     FoldSoilText(QString::fromUtf8(tarvik::SoilCodeTable[i].soilPt)));
    }

    // The governing load of a borehole at a depth is the smallest of the
    // values its methods give there; a depth one method lacks keeps the
    // others'.
    void governingByDepth()
    {
        ResultRow av;
        av.method = Method::AokiVelloso;
        av.tipDepth = 5;
        av.Pa = 400;
        ResultRow dq = av;
        dq.method = Method::DecourtQuaresma;
        dq.Pa = 500;
        dq.PaPartial = 350;
        ResultRow deeper = av;
        deeper.tipDepth = 6; // Aoki-Velloso only
        const std::vector<DepthGoverning> g = GoverningOverMethods({av, dq, deeper});
        QCOMPARE(g.size(), size_t(2));
        QCOMPARE(g.front().tipDepth, 5);
        QCOMPARE(g.front().load, 350.0);
        QCOMPARE(g.front().method, Method::DecourtQuaresma);
        QCOMPARE(g.front().criterion, GoverningCriterion::PartialFactors);
        QCOMPARE(g.back().tipDepth, 6); // Aoki-Velloso alone
        QCOMPARE(g.back().load, 400.0);
    }

    // A method that gives no row for the pile type shows why instead of an
    // empty table, in each borehole, and is named once among the summary's
    // warnings; one that misses some tips shows its table and why under it.
    void methodGapsAreExplained()
    {
        const auto pdfText = [this](const ProjectReport& report, const QString& file) {
            const QString path = m_dir.filePath(file);
            QString error;
            if (!WriteProjectReportPdf(report, path, &error))
                return QStringList{error};
            return PageTexts(path, PageCount(path));
        };
        const QString teixeira = QString::fromUtf8(MethodInfo(Method::Teixeira).name);

        // CFA: no Teixeira row at any depth (the method has no CFA family).
        ProjectReport cfa;
        cfa.projectName = u"cfa.tarvik"_s;
        cfa.pile.type = PileType::Cfa;
        cfa.pile.section = PileSection{SectionShape::Circle, 0.5, 0, 0};
        cfa.locale = QLocale::c();
        for (const QString& name : {u"BH-A"_s, u"BH-B"_s}) {
            const Borehole borehole = MakeBorehole(name, 12, 0);
            const CapacityResult result = ComputeCapacity(borehole, cfa.pile, cfa.settings);
            QVERIFY(result.ok() && !result.rows.empty());
            cfa.boreholes.push_back({borehole, result.rows, {}, {}, result.gaps});
        }
        const MethodGap typeGap{Method::Teixeira, GapReason::TypeNotCovered};
        QCOMPARE(cfa.boreholes[0].gaps, std::vector<MethodGap>{typeGap});
        const QStringList pages = pdfText(cfa, u"cfa.pdf"_s);
        const QString all = pages.join(u'\f').simplified();
        const QString reason = MethodGapText(typeGap, PileType::Cfa);
        QVERIFY(pages.front().simplified().contains(reason));
        QVERIFY2(all.count(reason) == 1, qPrintable(all)); // in the summary alone
        QVERIFY(pages.front().simplified().contains(u"Methods: Aoki-Velloso, Décourt-Quaresma "_s));
        for (const QString& name : {u"BH-A"_s, u"BH-B"_s}) {
            QVERIFY(!all.contains(u"%1: %2"_s.arg(name, teixeira)));
            QVERIFY(all.contains(u"%1: Aoki-Velloso (kN)"_s.arg(name)));
        }

        // Precast: Teixeira's table names no clay (300), the soil of the
        // tips at 1 to 4 m; its rows from 5 m on, and why the others lack.
        ProjectReport precast = cfa;
        precast.pile.type = PileType::Precast;
        precast.boreholes.clear();
        const Borehole clay = MakeBorehole(u"BH-C"_s, 12, 0);
        const CapacityResult result = ComputeCapacity(clay, precast.pile, precast.settings);
        QCOMPARE(result.gaps.size(), size_t(4));
        precast.boreholes.push_back({clay, result.rows, {}, {}, result.gaps});
        const QString precastText = pdfText(precast, u"precast.pdf"_s).join(u'\f').simplified();
        const QString soilReason = MethodGapTexts(result.gaps, PileType::Precast).join(u' ');
        const qsizetype table = precastText.indexOf(u"BH-C: %1 (kN)"_s.arg(teixeira));
        QVERIFY(table >= 0);
        QVERIFY2(precastText.indexOf(soilReason) > table, qPrintable(precastText));
        QVERIFY(!precastText.contains(reason));
    }

    // The report a client reads: grouped warnings with depth ranges and the
    // file's notice once, only the methods that computed, the title block's
    // CREA registration and ART number, no word about the program's guide
    // or to its user, and every result row ending with its criterion whole
    // on its line (none wrapped), in either language.
    void sampleReportReadsAsSigned_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<QString>("notUtf8"); // the file notice's words
        QTest::newRow("pt_BR")
            << QLocale(QLocale::Portuguese, QLocale::Brazil)
            << QStringList{u"Registro no CREA"_s,
                           u"SP-5061234567"_s,
                           u"ART nº"_s,
                           u"28027230240567890"_s,
                           u"OS/contrato"_s,
                           u"Endereço da obra"_s,
                           u"Métodos: Aoki-Velloso, Décourt-Quaresma "_s,
                           u"• SP-01, 2–20 m; SP-02, 2–20 m; SP-03, 2–20 m: Solo lido da "
                           u"descrição."_s,
                           u"• SP-01, 18–20 m: N extrapolado de um ensaio incompleto: golpes × "
                           u"30 cm / penetração (cm)."_s,
                           u"AOKI, N.; VELLOSO, D. A. An approximate method to estimate the "
                           u"bearing capacity of piles. In: PANAMERICAN CONFERENCE"_s,
                           u"1,25·Rl: a NBR 6122 (ABNT 2010, item 8.2.1.2)"_s,
                           u"Terreno (valor característico)"_s,
                           u"R médio"_s}
            << QStringList{u"guia"_s,
                           u"você"_s,
                           u"Rk "_s,
                           u"Rd "_s,
                           u"R média"_s,
                           u"mm"_s,
                           u"escavada)"_s,
                           u"AOKI, N. and"_s,
                           u"Métodos: Aoki-Velloso, "
                           u"Décourt-Quaresma, Teixeira"_s}
            << u"Lido de um texto que não era UTF-8"_s;
        QTest::newRow("en")
            << QLocale(QLocale::English, QLocale::UnitedStates)
            << QStringList{u"CREA registration"_s,
                           u"ART number"_s,
                           u"Methods: Aoki-Velloso, Décourt-Quaresma "_s,
                           u"• SP-01, 2–20 m; SP-02, 2–20 m; SP-03, 2–20 m: Soil read from the "
                           u"description."_s,
                           u"Aoki, N. and Velloso, D. A. (1975). An approximate method"_s,
                           u"Site (characteristic)"_s}
            << QStringList{u"guide"_s, u" you "_s, u"Rk "_s, u"Rd "_s, u"(bored)"_s}
            << u"Read from text that was not UTF-8"_s;
    }
    void sampleReportReadsAsSigned()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        QFETCH(QString, notUtf8);
        const ProjectReport report = SampleReport(locale);
        QCOMPARE(report.boreholes.size(), size_t(3));
        const QString path = m_dir.filePath(u"sample-%1.pdf"_s.arg(locale.name()));
        QString error;
        QVERIFY2(WriteProjectReportPdf(report, path, &error), qPrintable(error));
        if (qEnvironmentVariableIsSet("TARVIK_KEEP_PDF"))
            QFile::copy(path, qEnvironmentVariable("TARVIK_KEEP_PDF") + u'-' + locale.name());
        const QStringList pages = PageTexts(path, PageCount(path));
        const QString all = pages.join(u'\f').simplified();
        const auto asRead = [](const QString& text) { // as PageTexts reads it: "nº" is "no"
            return text.normalized(QString::NormalizationForm_KC);
        };
        for (const QString& text : present)
            QVERIFY2(all.contains(asRead(text)), qPrintable(text));
        for (const QString& text : absent)
            QVERIFY2(!all.contains(asRead(text), Qt::CaseInsensitive), qPrintable(text));
        // The file's notice once: every layer of every borehole was recoded.
        QCOMPARE(all.count(notUtf8), 1);
        // Teixeira, which has no CFA family, is named once with its reason.
        const QString teixeira = MethodGapText({Method::Teixeira, GapReason::TypeNotCovered},
                                               PileType::Cfa, tarvik::Catalogue(locale));
        QCOMPARE(all.count(teixeira), 1);

        // Every row of a results table (a tip, its soil and at least four
        // loads) ends with a criterion's name, whole.
        QStringList criteria;
        for (const GoverningCriterionRow& row : GoverningCriterionTable)
            criteria << GoverningCriterionWord(row.criterion, tarvik::Catalogue(locale));
        const QRegularExpression resultRow(u"^\\d+ \\d{3} – .*(\\d+[.,]\\d\\d .*){4}"_s);
        int rows = 0;
        for (const QString& page : pages) {
            for (const QString& raw : page.split(u'\n')) {
                const QString line = raw.simplified();
                if (!resultRow.match(line).hasMatch())
                    continue;
                ++rows;
                QVERIFY2(std::any_of(criteria.begin(), criteria.end(),
                                     [&line](const QString& c) { return line.endsWith(c); }),
                         qPrintable(line));
            }
        }
        QVERIFY2(rows >= 3 * 2 * 15, qPrintable(QString::number(rows))); // 3 boreholes, 2 methods
    }

  private:
    QTemporaryDir m_dir;
    QString m_path;
    int m_pages = 0;
    QStringList m_texts;
};

QTEST_MAIN(TestReport)
#include "tst_report.moc"
