// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthwindow/siteview.h"

#include "depthwindow/boreholemodel.h"
#include "depthwindow/depthsettings.h"
#include "depthwindow/loaddepthchart.h"
#include "report/depthreport.h"
#include "report/depthtext.h"

#include <QAreaSeries>
#include <QChart>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include <cmath>
#include <map>

namespace tarvik::depth {
namespace {

QList<QPointF> pointsOf(const std::vector<DepthLoad>& loads)
{
    QList<QPointF> points;
    points.reserve(qsizetype(loads.size()));
    for (const DepthLoad& d : loads)
        points.append(QPointF(d.load, d.tipDepth));
    return points;
}

} // namespace

// --- table -------------------------------------------------------------

SiteTableModel::SiteTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void SiteTableModel::setSite(const std::vector<SiteRow>& rows, const QLocale& locale)
{
    beginResetModel();
    m_rows = rows;
    m_locale = locale;
    endResetModel();
}

bool SiteTableModel::isDetail(int column)
{
    switch (Column(column)) {
    case MeanColumn:
    case MinColumn:
    case Xi1Column:
    case Xi2Column:
    case PaColumn:
    case RdColumn:
        return true;
    default:
        return false;
    }
}

int SiteTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SiteTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SiteTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const SiteRow& r = m_rows[size_t(index.row())];
    if (role == Qt::TextAlignmentRole)
        return index.column() == MethodColumn || index.column() == CriterionColumn
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (Column(index.column())) {
    case MethodColumn:
        return MethodName(r.method);
    case TipColumn:
        return r.tipDepth;
    case NColumn:
        return r.n;
    case MeanColumn:
        return KiloNewtonText(r.Rmean, m_locale);
    case MinColumn:
        return KiloNewtonText(r.Rmin, m_locale);
    case Xi1Column:
        return m_locale.toString(r.xi.xi1, 'f', 2);
    case Xi2Column:
        return m_locale.toString(r.xi.xi2, 'f', 2);
    case RkColumn:
        return KiloNewtonText(r.Rk, m_locale);
    case PaColumn:
        return KiloNewtonText(r.criteria.Pa, m_locale);
    case RdColumn:
        return KiloNewtonText(r.Rd, m_locale);
    case GoverningColumn:
        return KiloNewtonText(r.governing.allowable, m_locale);
    case CriterionColumn:
        return GoverningCriterionWord(r.governing.criterion);
    case ColumnCount:
        break;
    }
    return {};
}

QVariant SiteTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (Column(section)) {
    case MethodColumn:
        return tr("Method");
    case TipColumn:
        return tr("Tip (m)");
    case NColumn:
        return tr("n");
    case MeanColumn:
        return tr("R mean (kN)");
    case MinColumn:
        return tr("R min (kN)");
    case Xi1Column:
        return tr("ξ1");
    case Xi2Column:
        return tr("ξ2");
    case RkColumn:
        return tr("Rc,k (kN)");
    case PaColumn:
        return tr("Pa = Rc,k/FS (kN)");
    case RdColumn:
        return tr("Rc,d = Rc,k/γm (kN)");
    case GoverningColumn:
        return tr("Governing (kN)");
    case CriterionColumn:
        return tr("Criterion");
    case ColumnCount:
        break;
    }
    return {};
}

void SiteTableModel::retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

// --- chart -------------------------------------------------------------

SiteChartView::SiteChartView(QWidget* parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("siteChart"));
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(280, 260);

    LoadDepthAxes axes;
    QChart* chart = NewLoadDepthChart(&axes);
    m_loadAxis = axes.load;
    m_depthAxis = axes.depth;

    m_low = new QLineSeries(this);
    m_high = new QLineSeries(this);
    m_band = new QAreaSeries(m_high, m_low);
    m_site = new QLineSeries;
    m_site->setPointsVisible(true);
    m_target = new QLineSeries;
    chart->addSeries(m_band);
    chart->addSeries(m_site);
    chart->addSeries(m_target);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(m_loadAxis);
        series->attachAxis(m_depthAxis);
    }
    SetLoadDepthChart(this, chart);
    m_legend = new WrappedLegend(this);
    // Fewer ticks when the plot has less room for their labels.
    connect(chart, &QChart::plotAreaChanged, this, &SiteChartView::updateRanges);
    applyPalette();
    retranslate();
    setSite(DocumentSite(), std::nullopt);
}

void SiteChartView::applyPalette()
{
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    chart()->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    // The report's site chart takes its colours from the same rows.
    const auto color = [dark](const ChartColorRow& row) {
        return QColor::fromRgba(dark ? row.dark : row.light);
    };
    m_site->setPen(QPen(color(SiteCurveColor), 2.5));
    m_site->setColor(color(SiteCurveColor));
    m_band->setBrush(color(BoreholeBandColor));
    m_band->setPen(Qt::NoPen);
    for (QLineSeries* line : std::as_const(m_boreholes))
        line->setPen(QPen(color(BoreholeCurveColor), 1));
    m_target->setPen(QPen(color(TargetColor), 1.5, Qt::DashLine));
}

void SiteChartView::retranslate()
{
    setAccessibleName(tr("Site allowable load against depth"));
    m_band->setName(tr("Range of the boreholes"));
    m_site->setName(tr("Site (characteristic)"));
    m_target->setName(tr("Target load"));
    for (QLineSeries* line : std::as_const(m_boreholes))
        line->setName(tr("Boreholes"));
    RetranslateLoadDepthAxes({m_loadAxis, m_depthAxis});
}

void SiteChartView::updateRanges()
{
    SetLoadDepthRanges({m_loadAxis, m_depthAxis}, m_maxLoad, m_deepest, chart()->plotArea().size());
}

void SiteChartView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        applyPalette();
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    if (m_legend &&
        (event->type() == QEvent::PaletteChange || event->type() == QEvent::LanguageChange))
        m_legend->refresh();
    QChartView::changeEvent(event);
}

void SiteChartView::setSite(const DocumentSite& site, std::optional<double> target)
{
    QChart* chart = this->chart();
    // The boreholes' own curves: as many series as there are shown.
    const int curves = site.curves.size() <= size_t(kMostCurves) ? int(site.curves.size()) : 0;
    while (m_boreholes.size() > curves) {
        QLineSeries* line = m_boreholes.takeLast();
        chart->removeSeries(line);
        delete line;
    }
    while (m_boreholes.size() < curves) {
        auto* line = new QLineSeries;
        line->setName(tr("Boreholes"));
        chart->addSeries(line);
        line->attachAxis(m_loadAxis);
        line->attachAxis(m_depthAxis);
        m_boreholes.append(line);
    }
    double maxLoad = 0;
    int deepest = 1;
    std::map<int, std::pair<double, double>> band;
    for (size_t i = 0; i < site.curves.size(); ++i) {
        for (const DepthLoad& d : site.curves[i]) {
            auto [it, inserted] = band.emplace(d.tipDepth, std::pair{d.load, d.load});
            if (!inserted) {
                it->second.first = std::min(it->second.first, d.load);
                it->second.second = std::max(it->second.second, d.load);
            }
            maxLoad = std::max(maxLoad, d.load);
            deepest = std::max(deepest, d.tipDepth);
        }
        if (int(i) < curves)
            m_boreholes[qsizetype(i)]->replace(pointsOf(site.curves[i]));
    }
    QList<QPointF> low, high;
    for (const auto& [depth, range] : band) {
        low.append(QPointF(range.first, depth));
        high.append(QPointF(range.second, depth));
    }
    m_low->replace(low);
    m_high->replace(high);
    std::vector<DepthLoad> governing;
    for (const SiteGoverning& g : site.result.governing)
        governing.push_back({g.tipDepth, g.load});
    m_site->replace(pointsOf(governing));
    const bool hasTarget = target && *target > 0;
    if (hasTarget) {
        maxLoad = std::max(maxLoad, *target);
        m_target->replace({QPointF(*target, 0), QPointF(*target, deepest)});
    } else {
        m_target->clear();
    }
    m_target->setVisible(hasTarget);
    // One legend entry for the boreholes' curves.
    for (qsizetype i = 0; i < m_boreholes.size(); ++i) {
        for (QLegendMarker* marker : chart->legend()->markers(m_boreholes[i]))
            marker->setVisible(i == 0);
    }
    applyPalette();

    m_maxLoad = maxLoad;
    m_deepest = deepest;
    updateRanges();
    m_legend->refresh();
}

QList<QPointF> SiteChartView::sitePoints() const
{
    return m_site->points();
}

QList<QPointF> SiteChartView::bandLow() const
{
    return m_low->points();
}

QList<QPointF> SiteChartView::bandHigh() const
{
    return m_high->points();
}

int SiteChartView::boreholeCurveCount() const
{
    return int(m_boreholes.size());
}

// --- the choice of boreholes ---------------------------------------------

SiteBoreholesDialog::SiteBoreholesDialog(const DepthDocument& document, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("siteBoreholesDialog"));
    auto* label = new QLabel;
    label->setWordWrap(true);
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("siteBoreholeList"));
    label->setBuddy(m_list);
    for (int i = 0; i < document.boreholeCount(); ++i) {
        auto* item = new QListWidgetItem(document.borehole(i)->name(), m_list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(document.isInSite(i) ? Qt::Checked : Qt::Unchecked);
    }
    auto* all = new QPushButton;
    connect(all, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < m_list->count(); ++i)
            m_list->item(i)->setCheckState(Qt::Checked);
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->addButton(all, QDialogButtonBox::ResetRole);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemChanged, this, &SiteBoreholesDialog::updateOk);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    m_texts.add([this, label, all] {
        setWindowTitle(tr("Boreholes of the Site"));
        label->setText(tr("The boreholes of one representative &region form the site:"));
        m_list->setAccessibleName(tr("Boreholes of the site"));
        all->setText(tr("&All"));
    });
    updateOk();
}

void SiteBoreholesDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_texts.retranslate();
}

QList<bool> SiteBoreholesDialog::chosen() const
{
    QList<bool> on;
    for (int i = 0; i < m_list->count(); ++i)
        on << (m_list->item(i)->checkState() == Qt::Checked);
    return on;
}

void SiteBoreholesDialog::updateOk()
{
    // A site has at least one borehole.
    m_ok->setEnabled(chosen().contains(true));
}

// --- the view ------------------------------------------------------------

SiteView::SiteView(DepthDocument& document, QWidget* parent) : QWidget(parent), m_document(document)
{
    setObjectName(QStringLiteral("siteView"));
    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("siteSummary"));
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_warning = new QLabel;
    m_warning->setObjectName(QStringLiteral("siteWarning"));
    m_warning->setWordWrap(true);
    QFont bold = m_warning->font();
    bold.setBold(true);
    m_warning->setFont(bold);
    m_choose = new QPushButton;
    m_choose->setObjectName(QStringLiteral("chooseSiteBoreholes"));
    connect(m_choose, &QPushButton::clicked, this, [this] { chooseBoreholes(); });

    m_chart = new SiteChartView;
    m_model = new SiteTableModel(this);
    m_view = new QTableView;
    m_view->setObjectName(QStringLiteral("siteTable"));
    m_view->setModel(m_model);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->verticalHeader()->hide();
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_view->setAlternatingRowColors(true);
    m_view->setWordWrap(false);
    m_view->setTabKeyNavigation(false);
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    auto* tableLabel = new QLabel;
    tableLabel->setBuddy(m_view);
    tableLabel->setWordWrap(true); // the window's width is the table's
    m_details = new QCheckBox;
    m_details->setObjectName(QStringLiteral("siteDetails"));
    m_details->setChecked(DepthSettings::showSiteDetails());
    connect(m_details, &QCheckBox::toggled, this, [this](bool on) {
        DepthSettings::setShowSiteDetails(on);
        showDetails();
    });
    connect(m_model, &QAbstractItemModel::modelReset, this, &SiteView::showDetails);
    showDetails();
    auto* tableBox = new QWidget;
    auto* tableLayout = new QVBoxLayout(tableBox);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    auto* tableTop = new QHBoxLayout;
    tableTop->addWidget(tableLabel, 1);
    tableTop->addWidget(m_details);
    tableLayout->addLayout(tableTop);
    tableLayout->addWidget(m_view, 1);

    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(m_chart);
    split->addWidget(tableBox);
    split->setChildrenCollapsible(false);

    auto* top = new QHBoxLayout;
    top->addWidget(m_summary, 1);
    top->addWidget(m_choose, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(m_warning);
    layout->addWidget(split, 1);

    m_texts.add([this, tableLabel] {
        m_summary->setAccessibleName(tr("Site summary"));
        m_warning->setAccessibleName(tr("Site warning"));
        m_choose->setText(tr("&Pick Boreholes…"));
        m_view->setAccessibleName(tr("Site values per method and tip depth"));
        tableLabel->setText(tr("Characteristic values per method and tip &depth"));
        m_details->setText(tr("Details"));
        m_details->setAccessibleName(tr("Show the details of the site values"));
        m_details->setToolTip(tr("Show R mean, R min, ξ1, ξ2, Pa = Rc,k/FS and Rc,d besides the "
                                 "governing load"));
    });

    connect(&m_document, &DepthDocument::siteChanged, this, &SiteView::documentChanged);
}

void SiteView::showDetails()
{
    const bool on = m_details->isChecked();
    for (int c = 0; c < SiteTableModel::ColumnCount; ++c)
        m_view->setColumnHidden(c, !on && SiteTableModel::isDetail(c));
}

void SiteView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The summary and the table are written anew from the document, which
    // the window retranslates (DepthDocument::siteChanged).
    if (event->type() == QEvent::LanguageChange) {
        m_texts.retranslate();
        m_model->retranslate();
    }
}

void SiteView::documentChanged()
{
    // Computed only while shown, once for a burst of changes (a new project
    // changes the boreholes, the panel and the mapping at once); a hidden
    // view catches up when shown.
    m_stale = true;
    if (!isVisible() || m_scheduled)
        return;
    m_scheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_scheduled = false;
        refreshIfStale();
    });
}

void SiteView::refreshIfStale()
{
    if (m_stale && isVisible())
        refresh();
}

SiteTableModel* SiteView::table()
{
    refreshIfStale();
    return m_model;
}

SiteChartView* SiteView::chart()
{
    refreshIfStale();
    return m_chart;
}

void SiteView::showEvent(QShowEvent* event)
{
    if (m_stale)
        refresh();
    QWidget::showEvent(event);
}

SiteBoreholesDialog* SiteView::chooseBoreholes()
{
    auto* dialog = new SiteBoreholesDialog(m_document, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this,
            [this, dialog] { m_document.setSiteBoreholes(dialog->chosen()); });
    dialog->open();
    return dialog;
}

QString SiteView::summary()
{
    refreshIfStale();
    return m_summary->text();
}

void SiteView::refresh()
{
    m_stale = false;
    const DocumentSite& site = m_document.site();
    const QLocale locale = m_document.locale();
    const Settings& settings = m_document.settings();
    const TargetLoad& target = m_document.target();
    std::optional<double> shownTarget;
    if (target.on && target.kN > 0)
        shownTarget = target.kN;

    QStringList lines;
    if (!site.message.isEmpty()) {
        lines << site.message;
    } else {
        lines << (site.boreholes.size() == 1
                      ? tr("Site of one borehole: %1.").arg(site.boreholes.front())
                      : tr("Site of %1 boreholes: %2.")
                            .arg(QString::number(site.boreholes.size()),
                                 site.boreholes.join(QStringLiteral(", "))));
        lines << tr("Rc,k = min(R mean / ξ1, R min / ξ2) over the boreholes that reach each "
                    "depth (NBR 6122); Pa = Rc,k/FS with FS %1; Rc,d = Rc,k/γm with γm %2. The "
                    "site's governing load is the smallest over the methods.")
                     .arg(DecimalText(settings.fs, locale), DecimalText(kGammaM, locale));
        if (shownTarget) {
            const int hold = target.holdDepth;
            const TargetReach reach = SiteReach(site.result, *shownTarget, hold);
            const QString kN = DecimalText(*shownTarget, locale);
            if (!reach.first) {
                lines << tr("The site's governing load does not reach %1 kN at any depth.").arg(kN);
            } else if (!reach.recommended) {
                lines << tr("The site's governing load reaches %1 kN at %2 m but does not stay "
                            "at or above it for %3 m below any depth: no recommended length.")
                             .arg(kN)
                             .arg(*reach.first)
                             .arg(hold);
            } else if (*reach.recommended == *reach.first) {
                lines << tr("Recommended site length for %1 kN: %2 m (the governing load stays "
                            "at or above the target for %3 m below).")
                             .arg(kN)
                             .arg(*reach.recommended)
                             .arg(hold);
            } else {
                lines << tr("Recommended site length for %1 kN: %2 m. The governing load first "
                            "reaches it at %3 m but falls below it again deeper; from %2 m it "
                            "stays at or above it for %4 m below.")
                             .arg(kN)
                             .arg(*reach.recommended)
                             .arg(*reach.first)
                             .arg(hold);
            }
        }
    }
    if (!site.note.isEmpty())
        lines << site.note;
    if (!site.leftOut.isEmpty())
        lines << tr("Left out, as they cannot be computed: %1.")
                     .arg(site.leftOut.join(QStringLiteral("; ")));
    m_summary->setText(lines.join(u'\n'));
    m_warning->setText(site.warning);
    m_warning->setVisible(!m_warning->text().isEmpty());
    m_model->setSite(site.result.rows, locale);
    m_chart->setSite(site, shownTarget);
}

} // namespace tarvik::depth
