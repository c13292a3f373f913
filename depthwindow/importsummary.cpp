// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthwindow/importsummary.h"

#include "report/depthtext.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvik::depth {

QList<SoilChoice> SoilChoices()
{
    QList<SoilChoice> choices;
    for (int code : SoilCodes())
        choices << SoilChoice{Treatment::Soil, code};
    choices << SoilChoice{Treatment::NoResistance, 0} << SoilChoice{Treatment::StopLog, 0};
    return choices;
}

ImportSummaryDialog::ImportSummaryDialog(const ImportSummary& summary, QWidget* parent)
    : QDialog(parent), m_texts(summary.unmapped), m_offered(summary.offered())
{
    setObjectName(QStringLiteral("importSummary"));
    setWindowTitle(tr("Import %1").arg(summary.fileName));
    auto* layout = new QVBoxLayout(this);

    const int read = int(summary.boreholes.size());
    const int refused = int(summary.errors.size());
    QString head = tr("%n borehole(s) read", "", read);
    if (refused > 0)
        head += u' ' + tr("(%n error(s): each refuses its borehole; the others are imported)", "",
                          refused);
    head += u'.';
    auto* headLabel = new QLabel(head);
    headLabel->setWordWrap(true);
    layout->addWidget(headLabel);
    if (summary.sheets.size() > 1)
        layout->addWidget(createSheetChooser(summary));

    QStringList lines;
    if (!summary.boreholes.isEmpty())
        lines << tr("Read: %1").arg(summary.boreholes.join(QStringLiteral(", ")));
    lines << summary.errors;
    if (summary.moreErrors)
        lines << tr("… and more errors, not listed.");
    lines << summary.warnings;
    auto* details = new QPlainTextEdit(lines.join(u'\n'));
    details->setObjectName(QStringLiteral("importDetails"));
    details->setReadOnly(true);
    details->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto* detailsLabel = new QLabel(tr("&Details:"));
    detailsLabel->setBuddy(details);
    layout->addWidget(detailsLabel);
    layout->addWidget(details, 1);

    if (!m_texts.isEmpty())
        layout->addWidget(createSoilChoosers(), 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_import = buttons->button(QDialogButtonBox::Ok);
    m_import->setText(tr("&Import"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (summary.choose && m_offered.size() > 1)
        layout->addWidget(createBoreholeList(summary), 1);
    layout->addWidget(buttons);
    resize(640, 520);
}

// A workbook's sheets, the one read current; Import with another reads it
// and shows what it holds.
QWidget* ImportSummaryDialog::createSheetChooser(const ImportSummary& summary)
{
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    m_sheet = new QComboBox;
    m_sheet->setObjectName(QStringLiteral("importSheet"));
    m_sheet->addItems(summary.sheets);
    m_sheet->setCurrentText(summary.sheet);
    auto* label = new QLabel(tr("&Sheet:"));
    label->setBuddy(m_sheet);
    auto* hint = new QLabel(tr("(another sheet is read when you import, and shown first)"));
    hint->setWordWrap(true);
    layout->addWidget(label);
    layout->addWidget(m_sheet);
    layout->addWidget(hint, 1);
    return box;
}

QWidget* ImportSummaryDialog::createSoilChoosers()
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* intro = new QLabel(
        tr("These soil texts name none of the soils. Choose what each is, for this and later "
           "imports of the project; a text left unmapped refuses its borehole."));
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* form = new QFormLayout;
    const QList<SoilChoice> choices = SoilChoices();
    for (qsizetype i = 0; i < m_texts.size(); ++i) {
        auto* combo = new QComboBox;
        combo->setObjectName(QStringLiteral("soilChoice%1").arg(i));
        combo->addItem(tr("(leave unmapped)"), QString());
        for (const SoilChoice& choice : choices)
            combo->addItem(SoilChoiceText(choice), SoilChoiceKey(choice));
        combo->setAccessibleName(tr("Soil for %1").arg(m_texts[i]));
        auto* label = new QLabel;
        label->setTextFormat(Qt::PlainText);
        label->setText(m_texts[i]);
        label->setBuddy(combo);
        form->addRow(label, combo);
        m_choosers << combo;
    }
    auto* inner = new QWidget;
    inner->setLayout(form);
    auto* scroll = new QScrollArea;
    scroll->setWidget(inner);
    scroll->setWidgetResizable(true);
    layout->addWidget(scroll, 1);
    return box;
}

QWidget* ImportSummaryDialog::createBoreholeList(const ImportSummary& summary)
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    m_boreholes = new QListWidget;
    m_boreholes->setObjectName(QStringLiteral("importBoreholes"));
    m_boreholes->setUniformItemSizes(true);
    for (const QString& name : summary.boreholes)
        m_boreholes->addItem(name);
    // A refused borehole is imported if the soil texts mapped let it read.
    for (const QString& name : summary.refused)
        m_boreholes->addItem(tr("%1 (refused: see the details)").arg(name));
    for (int i = 0; i < m_boreholes->count(); ++i) {
        QListWidgetItem* item = m_boreholes->item(i);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    connect(m_boreholes, &QListWidget::itemChanged, this,
            [this] { m_import->setEnabled(!chosen().boreholes.isEmpty()); });
    auto* label = new QLabel(tr("&Boreholes to import (%1 in the file):").arg(m_offered.size()));
    label->setBuddy(m_boreholes);
    layout->addWidget(label);
    layout->addWidget(m_boreholes, 1);
    auto* row = new QHBoxLayout;
    auto* all = new QPushButton(tr("Check &All"));
    auto* none = new QPushButton(tr("Check &None"));
    const auto checkAll = [this](Qt::CheckState state) {
        for (int i = 0; i < m_boreholes->count(); ++i)
            m_boreholes->item(i)->setCheckState(state);
    };
    connect(all, &QPushButton::clicked, this, [checkAll] { checkAll(Qt::Checked); });
    connect(none, &QPushButton::clicked, this, [checkAll] { checkAll(Qt::Unchecked); });
    row->addWidget(all);
    row->addWidget(none);
    row->addStretch(1);
    layout->addLayout(row);
    return box;
}

ImportChoice ImportSummaryDialog::chosen() const
{
    ImportChoice choice;
    if (m_sheet)
        choice.sheet = m_sheet->currentText();
    for (qsizetype i = 0; i < m_choosers.size(); ++i) {
        const QString key = m_choosers[i]->currentData().toString();
        if (const std::optional<SoilChoice> soil = SoilChoiceFromKey(key); soil && !key.isEmpty())
            choice.soilMap.set(m_texts[i], *soil);
    }
    for (qsizetype i = 0; i < m_offered.size(); ++i) {
        if (!m_boreholes || m_boreholes->item(int(i))->checkState() == Qt::Checked)
            choice.boreholes << m_offered[i];
    }
    return choice;
}

} // namespace tarvik::depth
