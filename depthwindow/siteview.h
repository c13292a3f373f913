// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "depthwindow/depthdocument.h"
#include "depthwindow/retranslator.h"

#include <QAbstractTableModel>
#include <QChartView>
#include <QDialog>
#include <QWidget>

class QAreaSeries;
class QCheckBox;
class QLabel;
class QLineSeries;
class QListWidget;
class QPushButton;
class QTableView;
class QValueAxis;

namespace tarvik::depth {

class WrappedLegend;

// The site's characteristic values, one row per method and tip depth.
class SiteTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column {
        MethodColumn,
        TipColumn,
        NColumn,
        MeanColumn,
        MinColumn,
        Xi1Column,
        Xi2Column,
        RkColumn,
        PaColumn,
        RdColumn,
        GoverningColumn,
        CriterionColumn,
        ColumnCount
    };

    explicit SiteTableModel(QObject* parent = nullptr);

    // Whether a column is one of the details (R mean, R min, ξ1, ξ2,
    // Pa = Rc,k/FS, Rc,d) rather than the governing view.
    static bool isDetail(int column);

    void setSite(const std::vector<SiteRow>& rows, const QLocale& locale);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // The headers and cells in the installed language.
    void retranslate();

  private:
    std::vector<SiteRow> m_rows;
    QLocale m_locale;
};

// The site's governing allowable load against tip depth, each borehole's own
// governing curve faintly, the band between the smallest and largest of them,
// and the target load. Follows the palette, as CapacityChartView does.
class SiteChartView : public QChartView {
    Q_OBJECT

  public:
    explicit SiteChartView(QWidget* parent = nullptr);

    void setSite(const DocumentSite& site, std::optional<double> target);

    // For the tests: the site's curve, the band's edges (load, depth) and
    // how many borehole curves are drawn.
    QList<QPointF> sitePoints() const;
    QList<QPointF> bandLow() const;
    QList<QPointF> bandHigh() const;
    int boreholeCurveCount() const;

    // Beyond this many boreholes only the band shows their scatter.
    static constexpr int kMostCurves = 60;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void applyPalette();
    // The axes' ranges and ticks for the curves and the plot's size.
    void updateRanges();
    void retranslate();

    QLineSeries* m_site = nullptr;
    QLineSeries* m_low = nullptr;
    QLineSeries* m_high = nullptr;
    QAreaSeries* m_band = nullptr;
    QLineSeries* m_target = nullptr;
    QList<QLineSeries*> m_boreholes;
    QValueAxis* m_loadAxis = nullptr;
    QValueAxis* m_depthAxis = nullptr;
    WrappedLegend* m_legend = nullptr;
    double m_maxLoad = 0; // of the curves shown, for the axes' ranges
    int m_deepest = 1;
};

// A check per borehole: the boreholes that form the site.
class SiteBoreholesDialog : public QDialog {
    Q_OBJECT

  public:
    SiteBoreholesDialog(const DepthDocument& document, QWidget* parent = nullptr);

    QList<bool> chosen() const;
    QListWidget* list() const { return m_list; }

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void updateOk();

    Retranslator m_texts;
    QListWidget* m_list = nullptr;
    QPushButton* m_ok = nullptr;
};

// The site view of the window: what the site is made of, its warnings and
// recommended length, the chart and the table. It observes the document and
// shows its current site, recomputed only while visible.
class SiteView : public QWidget {
    Q_OBJECT

  public:
    explicit SiteView(DepthDocument& document, QWidget* parent = nullptr);

    // What is shown, brought up to date first when the document changed
    // and the view is visible (it otherwise catches up on the next turn of
    // the event loop, once for a burst of changes).
    QString summary();
    SiteTableModel* table();
    SiteChartView* chart();
    QTableView* tableView() const { return m_view; }
    QPushButton* chooseButton() const { return m_choose; }
    QCheckBox* detailsToggle() const { return m_details; }
    // Opens the choice of boreholes (not modal to the tests: it is opened,
    // and applies on accept).
    SiteBoreholesDialog* chooseBoreholes();

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void documentChanged();
    void refresh();
    void showDetails();

    DepthDocument& m_document;
    void refreshIfStale();

    Retranslator m_texts;
    bool m_stale = true;
    bool m_scheduled = false;
    QLabel* m_summary = nullptr;
    QLabel* m_warning = nullptr;
    QPushButton* m_choose = nullptr;
    QCheckBox* m_details = nullptr;
    SiteChartView* m_chart = nullptr;
    SiteTableModel* m_model = nullptr;
    QTableView* m_view = nullptr;
};

} // namespace tarvik::depth
