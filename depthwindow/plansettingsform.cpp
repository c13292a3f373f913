// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthwindow/plansettingsform.h"

#include "depthwindow/depthdocument.h"
#include "depthwindow/documentplan.h"
#include "depthwindow/pilepanel.h"
#include "report/depthtext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace tarvik::depth {
namespace {

// A double spin box for one setting, right-aligned, with keyboard tracking on. valueChanged fires
// at each keystroke that reads, so each number typed reaches edited and the document without
// waiting for the box to lose focus. It has no parent until the form's layout takes it.
QDoubleSpinBox* spinBox(const QString& name, double min, double max, int decimals, double step)
{
    auto* box = new QDoubleSpinBox;
    box->setObjectName(name);
    box->setRange(min, max);
    box->setDecimals(decimals);
    box->setSingleStep(step);
    box->setKeyboardTracking(true);
    box->setAlignment(Qt::AlignRight);
    return box;
}

// A price is a line edit rather than a spin box, so that a blank text can stand for no price at
// all. price() reads it, and edited takes it only once it reads.
QLineEdit* priceEdit(const QString& name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

// The field ids of the undo steps: one per control, the spacing factors
// after them.
enum FieldId {
    // SpacingId must stay last. edited gives the spacing box of catalogue index i the id SpacingId
    // + i: with SpacingId at 10, the third type's box is 12. An id placed after SpacingId would
    // share its number with a spacing box.
    CutOffId = 1,
    CapHeightId,
    EdgeId,
    CapWeightId,
    CapPriceId,
    PileCostId,
    BasisId,
    HoldId,
    EfficiencyId,
    SpacingId
};

} // namespace

// Builds every control with empty texts, which the texts lambda fills, then wires each control to
// edited and the document's signals to showSettings. The closing showSettings call loads the
// document's values while m_updating is set, so loading them writes nothing back.
PlanSettingsForm::PlanSettingsForm(DepthDocument& document, QWidget* parent)
    : QWidget(parent), m_document(document)
{
    setObjectName(QStringLiteral("planSettings"));
    auto* form = new QFormLayout(this);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    // The cut-off's upper bound is kMaxLayers, the same bound the hold depth's spin box takes
    // below.
    m_cutOff = spinBox(QStringLiteral("planCutOff"), 0, kMaxLayers, 3, 0.1);
    // Each label starts empty and is its control's buddy; the texts lambda gives it words, so a
    // language change rewrites them.
    QLabel* cutOffLabel = BuddyLabel(QString(), m_cutOff, QString());
    form->addRow(cutOffLabel, m_cutOff);
    // 0: not given yet, as a project file holds it; the plan asks for it.
    m_capHeight = spinBox(QStringLiteral("planCapHeight"), 0, 10, 3, 0.05);
    QLabel* capHeightLabel = BuddyLabel(QString(), m_capHeight, QString());
    form->addRow(capHeightLabel, m_capHeight);
    m_edge = spinBox(QStringLiteral("planEdgeDistance"), 0, 10, 3, 0.05);
    QLabel* edgeLabel = BuddyLabel(QString(), m_edge, QString());
    form->addRow(edgeLabel, m_edge);
    // The check box carries its own text, so it takes a whole row without a label.
    m_capWeight = new QCheckBox;
    m_capWeight->setObjectName(QStringLiteral("planCapWeight"));
    form->addRow(m_capWeight);
    m_capPrice = priceEdit(QStringLiteral("planCapPrice"));
    QLabel* capPriceLabel = BuddyLabel(QString(), m_capPrice, QString());
    form->addRow(capPriceLabel, m_capPrice);
    m_pileCost = priceEdit(QStringLiteral("planPileCost"));
    QLabel* pileCostLabel = BuddyLabel(QString(), m_pileCost, QString());
    form->addRow(pileCostLabel, m_pileCost);
    m_basis = new QComboBox;
    m_basis->setObjectName(QStringLiteral("planBasis"));
    // Each item keeps its PlanBasis as int data: edited reads it back with currentData and
    // showSettings finds it with findData. The texts lambda names the items by index, so Site must
    // stay first and Nearest second.
    m_basis->addItem(QString(), int(PlanBasis::Site));
    m_basis->addItem(QString(), int(PlanBasis::Nearest));
    QLabel* basisLabel = BuddyLabel(QString(), m_basis, QString());
    // The label and the box go on rows of their own, the label above, so the long item texts get
    // the form's full width.
    form->addRow(basisLabel);
    form->addRow(m_basis);
    // Whole numbers only, from 0 to kMaxLayers.
    m_hold = new QSpinBox;
    m_hold->setObjectName(QStringLiteral("planHoldDepth"));
    m_hold->setRange(0, kMaxLayers);
    m_hold->setAlignment(Qt::AlignRight);
    QLabel* holdLabel = BuddyLabel(QString(), m_hold, QString());
    form->addRow(holdLabel, m_hold);
    // Above 0 and at most 1, as the plan takes it.
    m_efficiency = spinBox(QStringLiteral("planEfficiency"), 0.001, 1, 3, 0.05);
    QLabel* efficiencyLabel = BuddyLabel(QString(), m_efficiency, QString());
    form->addRow(efficiencyLabel, m_efficiency);

    // Each type's factor, at least its minimum (NBR 6122 as Alva 2007
    // reproduces it), raised at will.
    auto* spacing = new QGroupBox;
    auto* spacingForm = new QFormLayout(spacing);
    QList<QLabel*> spacingLabels;
    // One box per PileCatalogue row, in its order, with the type's minimum as the box's floor, so
    // a factor below it cannot be typed. The i-th box, the i-th label and entry i of
    // spacingFactors all belong to catalogue row i.
    for (const PileTypeRow& row : PileCatalogue) {
        QDoubleSpinBox* factor =
            spinBox(QStringLiteral("planSpacing-%1").arg(QLatin1StringView(row.key)),
                    SpacingFactorMinimum(row.type), 20, 2, 0.5);
        spacingLabels << BuddyLabel(QString(), factor, QString());
        spacingForm->addRow(spacingLabels.back(), factor);
        m_spacing << factor;
    }
    form->addRow(spacing);

    // The labels are locals, so the lambda holds copies of their pointers. m_texts runs it again
    // on each language change, from changeEvent.
    m_texts.add([=, this] {
        cutOffLabel->setText(tr("Cut-off depth"));
        m_cutOff->setAccessibleName(tr("Cut-off depth in metres below ground"));
        m_cutOff->setSuffix(tr(" m"));
        m_cutOff->setToolTip(tr("The caps' base below ground, where the piles are cut: a pile's "
                                "length is its tip depth less this, and the ground above it "
                                "bears nothing."));
        capHeightLabel->setText(tr("Cap height"));
        m_capHeight->setAccessibleName(tr("Cap height in metres"));
        m_capHeight->setSuffix(tr(" m"));
        // The special text shows when the box is at its minimum, 0, the value that stands for a
        // cap height not given; the edge distance below does the same.
        m_capHeight->setSpecialValueText(tr("not given"));
        m_capHeight->setToolTip(tr("The engineer's: no rule gives it."));
        edgeLabel->setText(tr("Edge distance"));
        m_edge->setAccessibleName(tr("Edge distance in metres"));
        m_edge->setSuffix(tr(" m"));
        m_edge->setSpecialValueText(tr("not given"));
        m_edge->setToolTip(tr("From a pile's axis to the cap's face; at least half a candidate's "
                              "size. The engineer's: no rule gives it."));
        m_capWeight->setText(tr("Add the cap's weight to N (25 kN/m³, NBR 6118)"));
        m_capWeight->setAccessibleName(tr("Add the cap's weight to each column's load"));
        capPriceLabel->setText(tr("Cap concrete price per m³"));
        m_capPrice->setAccessibleName(tr("Price of cap concrete per cubic metre"));
        m_capPrice->setPlaceholderText(tr("not priced"));
        pileCostLabel->setText(tr("Cost per pile"));
        m_pileCost->setAccessibleName(tr("Fixed cost per pile"));
        m_pileCost->setPlaceholderText(tr("none"));
        m_pileCost->setToolTip(tr("A fixed cost of each pile (head trimming, a share of "
                                  "mobilisation), besides its price per metre."));
        basisLabel->setText(tr("Capacity by depth from"));
        m_basis->setAccessibleName(tr("Capacity by depth of each column from"));
        m_basis->setItemText(0, tr("The site's characteristic values"));
        m_basis->setItemText(1, tr("Each column's nearest borehole"));
        holdLabel->setText(tr("Hold depth"));
        m_hold->setAccessibleName(tr("Hold depth in metres below each tip"));
        m_hold->setSuffix(tr(" m below the tip"));
        m_hold->setToolTip(tr("A tip carries its pile's load when the governing load stays at or "
                              "above it from the tip down to this depth below (the tips that "
                              "exist), as for the recommended length."));
        efficiencyLabel->setText(tr("Group efficiency η"));
        m_efficiency->setAccessibleName(tr("Group efficiency"));
        m_efficiency->setToolTip(tr("Multiplies each pile's governing allowable load (not its "
                                    "structural load). The engineer's; 1 takes none."));
        spacing->setTitle(tr("Spacing factor (× D), at least NBR 6122's"));
        // m_spacing and spacingLabels were filled in catalogue order, so index i names the type of
        // catalogue row i.
        for (qsizetype i = 0; i < m_spacing.size(); ++i) {
            const PileType type = PileCatalogue[std::size_t(i)].type;
            spacingLabels[i]->setText(PileTypeName(type));
            m_spacing[i]->setAccessibleName(
                tr("Spacing factor of %1 piles").arg(PileTypeName(type)));
        }
    });

    // Each control passes itself to edited, which tells the fields apart by pointer.
    for (QDoubleSpinBox* spin : {m_cutOff, m_capHeight, m_edge, m_efficiency})
        connect(spin, &QDoubleSpinBox::valueChanged, this, [this, spin] { edited(spin); });
    for (QDoubleSpinBox* spin : std::as_const(m_spacing))
        connect(spin, &QDoubleSpinBox::valueChanged, this, [this, spin] { edited(spin); });
    connect(m_capWeight, &QCheckBox::toggled, this, [this] { edited(m_capWeight); });
    connect(m_basis, &QComboBox::currentIndexChanged, this, [this] { edited(m_basis); });
    connect(m_hold, &QSpinBox::valueChanged, this, [this] { edited(m_hold); });
    // A price goes to the document once it reads (or is emptied).
    for (QLineEdit* edit : {m_capPrice, m_pileCost})
        connect(edit, &QLineEdit::textEdited, this, [this, edit] {
            updatePending();
            QString why;
            price(edit, &why);
            if (why.isEmpty())
                edited(edit);
        });
    // A number half typed keeps the spin box's last value: no plan is shown
    // for it until it reads again.
    QList<QAbstractSpinBox*> spins{m_cutOff, m_capHeight, m_edge, m_efficiency, m_hold};
    for (QDoubleSpinBox* spin : std::as_const(m_spacing))
        spins << spin;
    for (QAbstractSpinBox* spin : std::as_const(spins))
        if (auto* edit = spin->findChild<QLineEdit*>())
            connect(edit, &QLineEdit::textChanged, this, &PlanSettingsForm::updatePending);

    // A settings change and a reset both set the controls back; the call below does it once for
    // the values already held.
    DocumentPlan& plan = document.plan();
    connect(&plan, &DocumentPlan::settingsChanged, this, &PlanSettingsForm::showSettings);
    connect(&plan, &DocumentPlan::wasReset, this, &PlanSettingsForm::showSettings);
    showSettings();
}

// The form's rows from top to bottom, with the spacing boxes last in catalogue order. PlanView
// places this chain after its own candidates buttons.
QList<QWidget*> PlanSettingsForm::tabChain() const
{
    QList<QWidget*> chain{m_cutOff,   m_capHeight, m_edge, m_capWeight, m_capPrice,
                          m_pileCost, m_basis,     m_hold, m_efficiency};
    for (QDoubleSpinBox* spin : m_spacing)
        chain << spin;
    return chain;
}

std::optional<double> PlanSettingsForm::price(const QLineEdit* edit, QString* why) const
{
    // Blank is judged after trimming, so a text of spaces is no price. Otherwise
    // ParseLocaleDecimal reads the text in the edit's own locale and sets *why when it cannot.
    why->clear();
    if (edit->text().trimmed().isEmpty())
        return std::nullopt;
    const std::optional<double> value = ParseLocaleDecimal(edit->text(), edit->locale(), why);
    // Written as !(x >= 0) so that a NaN, which compares false, is refused along with a negative
    // such as -3.
    if (value && !(*value >= 0)) {
        *why = tr("it must be 0 or more");
        return std::nullopt;
    }
    return value;
}

// Copies the document's whole settings, changes the one field the control holds and hands them
// back with its id. While showSettings sets the controls, m_updating turns their signals away
// here, so the document's own values never return as new edits.
void PlanSettingsForm::edited(QObject* field)
{
    if (m_updating)
        return;
    DocumentPlan& plan = m_document.plan();
    PlanSettings s = plan.settings();
    QString why;
    int id = 0;
    if (field == m_cutOff) {
        s.cutOff = m_cutOff->value();
        id = CutOffId;
    } else if (field == m_capHeight) {
        s.capHeight = m_capHeight->value();
        id = CapHeightId;
    } else if (field == m_edge) {
        s.edgeDistance = m_edge->value();
        id = EdgeId;
    } else if (field == m_capWeight) {
        s.capWeight = m_capWeight->isChecked();
        id = CapWeightId;
    } else if (field == m_capPrice) {
        // A price comes here only from its textEdited handler once it reads, so a nullopt here is
        // a blank text: no price.
        s.capPrice = price(m_capPrice, &why);
        id = CapPriceId;
    } else if (field == m_pileCost) {
        s.pileCost = price(m_pileCost, &why);
        id = PileCostId;
    } else if (field == m_basis) {
        s.basis = PlanBasis(m_basis->currentData().toInt());
        id = BasisId;
    } else if (field == m_hold) {
        s.holdDepth = m_hold->value();
        id = HoldId;
    } else if (field == m_efficiency) {
        s.efficiency = m_efficiency->value();
        id = EfficiencyId;
    } else {
        // Any field not matched above is a spacing box. Its index in m_spacing is its catalogue
        // row, its entry in spacingFactors and its offset from SpacingId.
        const auto i = m_spacing.indexOf(static_cast<QDoubleSpinBox*>(field));
        s.spacingFactors[std::size_t(i)] = m_spacing[i]->value();
        id = SpacingId + int(i);
    }
    plan.setSettings(s, id);
}

void PlanSettingsForm::showSettings()
{
    // m_updating stays set while every control is set, and is cleared before updatePending, so the
    // pending state is judged on the texts the controls end with.
    m_updating = true;
    const PlanSettings& s = m_document.plan().settings();
    // A spin box is set only when its value differs: setting it reformats
    // the text being typed.
    const auto setSpin = [](QDoubleSpinBox* spin, double value) {
        if (spin->value() != value)
            spin->setValue(value);
    };
    setSpin(m_cutOff, s.cutOff);
    setSpin(m_capHeight, s.capHeight);
    setSpin(m_edge, s.edgeDistance);
    // setChecked emits toggled only on a change, and edited ignores it anyway while m_updating is
    // set.
    m_capWeight->setChecked(s.capWeight);
    // A price being typed stays as it is while it reads as the document's.
    for (const auto& [edit, value] :
         {std::pair{m_capPrice, s.capPrice}, std::pair{m_pileCost, s.pileCost}}) {
        QString why;
        // The text is rewritten only if it reads as another value or does not read. A text that
        // reads as the stored 12.5 in another form keeps the user's digits and cursor.
        if (price(edit, &why) != value || !why.isEmpty())
            edit->setText(value ? DecimalText(*value, edit->locale()) : QString());
    }
    m_basis->setCurrentIndex(m_basis->findData(int(s.basis)));
    // Compared first, as the double spin boxes are, so a number being typed is not reformatted.
    if (m_hold->value() != s.holdDepth)
        m_hold->setValue(s.holdDepth);
    setSpin(m_efficiency, s.efficiency);
    for (qsizetype i = 0; i < m_spacing.size(); ++i)
        setSpin(m_spacing[i], s.spacingFactors[std::size_t(i)]);
    m_updating = false;
    updatePending();
}

// Reports to the document the first control whose text does not read, by its accessible name,
// together with the price's reason when that control is a price. Empty strings mean every control
// reads. The spin boxes are looked at before the prices.
void PlanSettingsForm::updatePending()
{
    QString halfTyped;
    QString why;
    QList<QAbstractSpinBox*> spins{m_cutOff, m_capHeight, m_edge, m_hold, m_efficiency};
    for (QDoubleSpinBox* spin : std::as_const(m_spacing))
        spins << spin;
    for (QAbstractSpinBox* spin : std::as_const(spins))
        if (!spin->hasAcceptableInput() && halfTyped.isEmpty())
            halfTyped = spin->accessibleName();
    // A price is looked at only while no spin box is half typed, and the loop stops at the first
    // price that does not read, so why belongs to the control named.
    for (const QLineEdit* edit : {m_capPrice, m_pileCost}) {
        if (!halfTyped.isEmpty())
            break;
        price(edit, &why);
        if (!why.isEmpty())
            halfTyped = edit->accessibleName();
    }
    m_document.plan().setPendingInput(halfTyped, why);
}

void PlanSettingsForm::changeEvent(QEvent* event)
{
    // The base handler runs first; a language change then reruns the texts lambda.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_texts.retranslate();
    // The prices are written anew with the new decimal separator, as the
    // spin boxes are.
    if (event->type() == QEvent::LocaleChange && m_capPrice) {
        // The m_capPrice test skips a locale change that arrives before the constructor has made
        // the edits. The document's prices replace whatever was typed, so a half-typed price is
        // dropped, and updatePending then clears the pending state it held.
        const PlanSettings& s = m_document.plan().settings();
        m_capPrice->setText(s.capPrice ? DecimalText(*s.capPrice, m_capPrice->locale())
                                       : QString());
        m_pileCost->setText(s.pileCost ? DecimalText(*s.pileCost, m_pileCost->locale())
                                       : QString());
        updatePending();
    }
}

} // namespace tarvik::depth
