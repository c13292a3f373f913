// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthwindow/pilepanel.h"

#include "depthwindow/depthdocument.h"
#include "report/depthtext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace tarvik::depth {
namespace {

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

// A set of methods as the bits of their MethodIndex, for a combo item's data.
uint methodBits(MethodSet methods)
{
    uint bits = 0;
    for (const MethodRow& row : MethodTable) {
        if (methods.contains(row.method))
            bits |= 1u << MethodIndex(row.method);
    }
    return bits;
}

MethodSet methodSet(uint bits)
{
    MethodSet methods;
    for (const MethodRow& row : MethodTable) {
        if (bits & (1u << MethodIndex(row.method)))
            methods.insert(row.method);
    }
    return methods;
}

// A field under its label, as wide as the panel: a combo box's items are
// whole without widening the column of the other fields.
void addWideRow(QFormLayout* form, QLabel* label, QWidget* field)
{
    form->addRow(label);
    form->addRow(field);
}

} // namespace

QLabel* BuddyLabel(const QString& text, QWidget* buddy, const QString& accessibleName)
{
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    buddy->setAccessibleName(accessibleName);
    return label;
}

PilePanel::PilePanel(DepthDocument& document, QWidget* parent)
    : QGroupBox(parent), m_document(document)
{
    setObjectName(QStringLiteral("pilePanel"));
    auto* form = new QFormLayout(this);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    m_type = new QComboBox;
    m_type->setObjectName(QStringLiteral("pileType"));
    for (const PileTypeRow& row : PileCatalogue)
        m_type->addItem(QString(), int(row.type));
    QLabel* typeLabel = BuddyLabel(QString(), m_type, QString());
    addWideRow(form, typeLabel, m_type);

    m_shape = new QComboBox;
    m_shape->setObjectName(QStringLiteral("sectionShape"));
    m_shape->addItem(QString(), int(SectionShape::Circle));
    m_shape->addItem(QString(), int(SectionShape::Square));
    m_shape->addItem(QString(), int(SectionShape::Direct));
    QLabel* shapeLabel = BuddyLabel(QString(), m_shape, QString());
    addWideRow(form, shapeLabel, m_shape);

    m_size = spinBox(QStringLiteral("sectionSize"), 0, 5, 3, 0.05, 0.4);
    m_sizeLabel = BuddyLabel(QString(), m_size, QString());
    form->addRow(m_sizeLabel, m_size);
    m_perimeter = spinBox(QStringLiteral("sectionPerimeter"), 0, 20, 4, 0.05, 0);
    QLabel* perimeterLabel = BuddyLabel(QString(), m_perimeter, QString());
    form->addRow(perimeterLabel, m_perimeter);
    // Up to the area of the largest square side, 5 m, which it shows too.
    m_area = spinBox(QStringLiteral("sectionArea"), 0, 25, 4, 0.01, 0);
    QLabel* areaLabel = BuddyLabel(QString(), m_area, QString());
    form->addRow(areaLabel, m_area);

    m_fs = spinBox(QStringLiteral("safetyFactor"), 0.01, 100, 2, 0.1, 2.0);
    QLabel* fsLabel = BuddyLabel(QString(), m_fs, QString());
    form->addRow(fsLabel, m_fs);

    m_methods = new QComboBox;
    m_methods->setObjectName(QStringLiteral("methods"));
    // Every method, then each one alone; showPanel adds an item for any other
    // set the document holds.
    m_methods->addItem(QString(), methodBits(MethodSet::all()));
    for (const MethodRow& row : MethodTable)
        m_methods->addItem(MethodName(row.method), methodBits(MethodSet{row.method}));
    QLabel* methodsLabel = BuddyLabel(QString(), m_methods, QString());
    addWideRow(form, methodsLabel, m_methods);

    m_pointN = new QComboBox;
    m_pointN->setObjectName(QStringLiteral("pointN"));
    m_pointN->addItem(QString(), int(PointN::Tip));
    m_pointN->addItem(QString(), int(PointN::Below));
    QLabel* pointNLabel = BuddyLabel(QString(), m_pointN, QString());
    addWideRow(form, pointNLabel, m_pointN);

    m_factors = new QComboBox;
    m_factors->setObjectName(QStringLiteral("factorSet"));
    m_factors->addItem(QString(), int(FactorSet::Current));
    m_factors->addItem(QString(), int(FactorSet::Aoki1975));
    QLabel* factorsLabel = BuddyLabel(QString(), m_factors, QString());
    addWideRow(form, factorsLabel, m_factors);

    m_capOn = new QCheckBox;
    m_capOn->setObjectName(QStringLiteral("nCapOn"));
    m_capOn->setChecked(true);
    m_cap = spinBox(QStringLiteral("nCap"), 1, 1000, 1, 1, 50);
    form->addRow(m_capOn, m_cap);

    // The bored-pile limit of NBR 6122 and the pile's structural working
    // load: two of the criteria of the governing allowable load.
    m_baseCleaning = new QCheckBox;
    m_baseCleaning->setObjectName(QStringLiteral("baseCleaning"));
    form->addRow(m_baseCleaning);

    m_structural = new QLineEdit;
    m_structural->setObjectName(QStringLiteral("structuralLoad"));
    m_structural->setAlignment(Qt::AlignRight);
    QLabel* structuralLabel = BuddyLabel(QString(), m_structural, QString());
    // Under its long label, wide enough to show "not known" whole.
    addWideRow(form, structuralLabel, m_structural);

    m_targetOn = new QCheckBox;
    m_targetOn->setObjectName(QStringLiteral("targetOn"));
    m_target = spinBox(QStringLiteral("targetLoad"), 0, 1e6, 1, 50, 600);
    form->addRow(m_targetOn, m_target);

    m_hold = new QSpinBox;
    m_hold->setObjectName(QStringLiteral("holdDepth"));
    m_hold->setRange(0, kMaxLayers);
    m_hold->setValue(kDefaultHoldDepth);
    m_hold->setAlignment(Qt::AlignRight);
    QLabel* holdLabel = BuddyLabel(QString(), m_hold, QString());
    form->addRow(holdLabel, m_hold);

    m_texts.add([=, this] {
        setTitle(tr("Pile and methods"));
        typeLabel->setText(tr("Pile &type"));
        for (int i = 0; i < m_type->count(); ++i)
            m_type->setItemText(i, PileTypeName(PileType(m_type->itemData(i).toInt())));
        m_type->setAccessibleName(tr("Pile type"));
        m_shape->setItemText(0, tr("Circle, diameter D"));
        m_shape->setItemText(1, tr("Square, side B"));
        m_shape->setItemText(2, tr("Perimeter U and area Ap"));
        shapeLabel->setText(tr("Sectio&n"));
        m_shape->setAccessibleName(tr("Section"));
        m_size->setSuffix(tr(" m"));
        m_perimeter->setSuffix(tr(" m"));
        perimeterLabel->setText(tr("Perimeter &U"));
        m_perimeter->setAccessibleName(tr("Perimeter U in metres"));
        m_area->setSuffix(tr(" m²"));
        areaLabel->setText(tr("Point &area Ap"));
        m_area->setAccessibleName(tr("Point area Ap in square metres"));
        fsLabel->setText(tr("Safety factor F&S"));
        m_fs->setAccessibleName(tr("Global safety factor FS"));
        m_methods->setItemText(0, tr("All methods"));
        methodsLabel->setText(tr("&Methods"));
        m_methods->setAccessibleName(tr("Methods shown"));
        m_pointN->setItemText(0, tr("At the tip (layer L)"));
        m_pointN->setItemText(1, tr("Below the tip (layer L + 1)"));
        pointNLabel->setText(tr("Point N &rule"));
        m_pointN->setAccessibleName(
            tr("%1 point N rule").arg(MethodNames(MethodSet::all(), ReadsPointN)));
        m_factors->setItemText(0, tr("Current"));
        m_factors->setItemText(1, tr("1975 (six-layer window)"));
        factorsLabel->setText(tr("F&1/F2 factors"));
        m_factors->setAccessibleName(
            tr("%1 factor set").arg(MethodNames(MethodSet::all(), ReadsFactors)));
        m_capOn->setText(tr("&Cap N at"));
        m_capOn->setAccessibleName(tr("Cap N (%1)").arg(MethodNames(MethodSet::all(), ReadsNCap)));
        m_cap->setAccessibleName(tr("N cap"));
        m_baseCleaning->setText(tr("Base c&leaning specified and checked"));
        m_baseCleaning->setAccessibleName(tr("Base cleaning specified and checked"));
        m_structural->setPlaceholderText(tr("not known"));
        m_structural->setToolTip(
            tr("The pile's structural working load, from the producer's catalogue or the "
               "structural design. Leave it empty when it is not known: the structural load is "
               "then not checked."));
        structuralLabel->setText(tr("Structural &working load (kN)"));
        m_structural->setAccessibleName(tr("Structural working load in kN"));
        m_targetOn->setText(tr("Tar&get load"));
        m_targetOn->setAccessibleName(tr("Show a target load"));
        m_target->setSuffix(tr(" kN"));
        m_target->setAccessibleName(tr("Target load in kN"));
        m_hold->setSuffix(tr(" m below"));
        m_hold->setToolTip(tr("The recommended length is the shortest whose governing allowable "
                              "load reaches the target and stays at or above it for every deeper "
                              "tip down to this depth below it (or the end of the log)."));
        holdLabel->setText(tr("&Keep target for"));
        m_hold->setAccessibleName(tr("Depth below the recommended tip that must keep the target, "
                                     "in metres"));
    });

    // Each control hands its own value to the document; the document's
    // signal sets the panel back (behind m_updating).
    for (QComboBox* combo : {m_type, m_shape, m_methods, m_pointN, m_factors}) {
        // As wide as its longest item, in whatever language (the panel's
        // column grows with it); an item the window still cuts short is
        // whole in its tooltip.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        connect(combo, &QComboBox::currentTextChanged, combo, &QComboBox::setToolTip);
        combo->setToolTip(combo->currentText());
        connect(combo, &QComboBox::currentIndexChanged, this,
                [this, combo] { panelEdited(combo); });
    }
    for (QDoubleSpinBox* spin : {m_size, m_perimeter, m_area, m_fs, m_cap, m_target})
        connect(spin, &QDoubleSpinBox::valueChanged, this, [this, spin] { panelEdited(spin); });
    for (QCheckBox* check : {m_capOn, m_baseCleaning, m_targetOn})
        connect(check, &QCheckBox::toggled, this, [this, check] { panelEdited(check); });
    connect(m_hold, &QSpinBox::valueChanged, this, [this] { panelEdited(m_hold); });
    // The structural load goes to the document once it reads (or is
    // emptied); until then no results are shown.
    connect(m_structural, &QLineEdit::textEdited, this, [this] {
        updatePending();
        QString why;
        const std::optional<double> load = structuralLoad(&why);
        if (why.isEmpty() && load != m_document.pile().structuralLoad)
            panelEdited(m_structural);
    });
    // A number half typed (empty, "0.") keeps the spin box's last value: show
    // no results for it until it reads again.
    // (The spin box signals only values; its line edit signals every keystroke.)
    for (QDoubleSpinBox* spin : {m_size, m_perimeter, m_area, m_fs, m_cap, m_target}) {
        if (auto* edit = spin->findChild<QLineEdit*>())
            connect(edit, &QLineEdit::textChanged, this, &PilePanel::updatePending);
    }
    if (auto* edit = m_hold->findChild<QLineEdit*>())
        connect(edit, &QLineEdit::textChanged, this, &PilePanel::updatePending);
    connect(&m_document, &DepthDocument::panelChanged, this, &PilePanel::showPanel);
    showPanel();
}

QList<QWidget*> PilePanel::tabChain() const
{
    return {m_type,       m_shape,    m_size,    m_perimeter, m_area, m_fs,
            m_methods,    m_pointN,   m_factors, m_capOn,     m_cap,  m_baseCleaning,
            m_structural, m_targetOn, m_target,  m_hold};
}

bool PilePanel::targetReads() const
{
    return m_target->hasAcceptableInput() && m_hold->hasAcceptableInput();
}

std::optional<double> PilePanel::structuralLoad(QString* why) const
{
    why->clear();
    const QString text = m_structural->text();
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<double> load = ParseLocaleDecimal(text, m_structural->locale(), why);
    if (load && !(*load > 0)) {
        *why = tr("it must be above 0");
        return std::nullopt;
    }
    return load;
}

void PilePanel::panelEdited(QObject* field)
{
    if (m_updating)
        return;
    const int id = field == m_type           ? 1
                   : field == m_shape        ? 2
                   : field == m_size         ? 3
                   : field == m_perimeter    ? 4
                   : field == m_area         ? 5
                   : field == m_fs           ? 6
                   : field == m_methods      ? 7
                   : field == m_pointN       ? 8
                   : field == m_factors      ? 9
                   : field == m_capOn        ? 10
                   : field == m_cap          ? 11
                   : field == m_targetOn     ? 12
                   : field == m_target       ? 13
                   : field == m_baseCleaning ? 14
                   : field == m_structural   ? 15
                                             : 16;
    Pile pile = m_document.pile();
    Settings settings = m_document.settings();
    TargetLoad target = m_document.target();
    if (field == m_type) {
        pile.type = PileType(m_type->currentData().toInt());
    } else if (field == m_shape) {
        pile.section.shape = SectionShape(m_shape->currentData().toInt());
        if (pile.section.shape == SectionShape::Direct) {
            pile.section.perimeter = m_perimeter->value();
            pile.section.area = m_area->value();
        } else {
            pile.section.perimeter = pile.section.area = 0;
        }
    } else if (field == m_size) {
        pile.section.size = m_size->value();
    } else if (field == m_perimeter) {
        pile.section.perimeter = m_perimeter->value();
    } else if (field == m_area) {
        pile.section.area = m_area->value();
    } else if (field == m_fs) {
        settings.fs = m_fs->value();
    } else if (field == m_methods) {
        settings.methods = methodSet(m_methods->currentData().toUInt());
    } else if (field == m_pointN) {
        settings.pointN = PointN(m_pointN->currentData().toInt());
    } else if (field == m_factors) {
        settings.factors = FactorSet(m_factors->currentData().toInt());
    } else if (field == m_capOn || field == m_cap) {
        settings.nCap = m_capOn->isChecked() ? std::optional<double>(m_cap->value()) : std::nullopt;
    } else if (field == m_baseCleaning) {
        settings.baseCleaningDeclared = m_baseCleaning->isChecked();
    } else if (field == m_structural) {
        QString why;
        pile.structuralLoad = structuralLoad(&why);
    } else if (field == m_targetOn) {
        target.on = m_targetOn->isChecked();
    } else if (field == m_target) {
        target.kN = m_target->value();
    } else if (field == m_hold) {
        target.holdDepth = m_hold->value();
    }
    if (id <= 5 || field == m_structural)
        m_document.setPile(pile, id);
    else if (id <= 11 || field == m_baseCleaning)
        m_document.setSettings(settings, id);
    else
        m_document.setTarget(target, id);
}

void PilePanel::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_texts.retranslate();
        updatePanelState(); // the size's label and the base cleaning's tooltip
    }
    // The structural load is written anew with the new decimal separator,
    // as the spin boxes are.
    if (event->type() == QEvent::LocaleChange && m_structural) {
        const std::optional<double> load = m_document.pile().structuralLoad;
        m_structural->setText(load ? DecimalText(*load, m_structural->locale()) : QString());
        updatePending();
    }
}

void PilePanel::updatePending()
{
    QString halfTyped;
    for (QDoubleSpinBox* spin : {m_size, m_perimeter, m_area, m_fs, m_cap}) {
        if (spin->isEnabled() && !spin->hasAcceptableInput() && halfTyped.isEmpty())
            halfTyped = spin->accessibleName();
    }
    QString why;
    if (halfTyped.isEmpty()) {
        structuralLoad(&why);
        if (!why.isEmpty())
            halfTyped = m_structural->accessibleName();
    }
    m_document.setPendingInput(halfTyped, why);
    emit inputChanged(); // the target sentence waits for a target that reads
}

void PilePanel::updatePanelState()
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
    // A setting is open when a method chosen reads it.
    Settings chosen;
    chosen.methods = methodSet(m_methods->currentData().toUInt());
    m_pointN->setEnabled(chosen.reads(ReadsPointN));
    m_factors->setEnabled(chosen.reads(ReadsFactors));
    m_capOn->setEnabled(chosen.reads(ReadsNCap));
    m_cap->setEnabled(chosen.reads(ReadsNCap) && m_capOn->isChecked());
    m_target->setEnabled(m_targetOn->isChecked());
    m_hold->setEnabled(m_targetOn->isChecked());
    // The limit that base cleaning lifts applies to bored types only.
    const bool bored = PileTypeInfo(PileType(m_type->currentData().toInt())).boredLimit;
    m_baseCleaning->setEnabled(bored);
    m_baseCleaning->setToolTip(
        bored ? tr("NBR 6122 (ABNT 2010, item 8.2.1.2): the allowable load of a bored pile is at "
                   "most 1.25 times its shaft resistance at failure (1.25 Rl) unless the base "
                   "cleaning is specified and checked. Tick this only when it is.")
              : tr("Only for bored types: NBR 6122 (ABNT 2010, item 8.2.1.2) limits their "
                   "allowable load to 1.25 Rl unless the base cleaning is specified and "
                   "checked; this pile type has no such limit."));
}

void PilePanel::showPanel()
{
    m_updating = true;
    const Pile& pile = m_document.pile();
    const Settings& settings = m_document.settings();
    const TargetLoad& target = m_document.target();
    // A spin box is set only when its value differs: setting it reformats
    // the text being typed.
    const auto setSpin = [](QDoubleSpinBox* spin, double value) {
        if (spin->value() != value)
            spin->setValue(value);
    };
    m_type->setCurrentIndex(m_type->findData(int(pile.type)));
    m_shape->setCurrentIndex(m_shape->findData(int(pile.section.shape)));
    setSpin(m_size, pile.section.size);
    // U and Ap as the evaluation takes them: typed for a section given
    // directly, else the circle's or the square's of the size (shown greyed).
    setSpin(m_perimeter, Perimeter(pile.section));
    setSpin(m_area, PointArea(pile.section));
    setSpin(m_fs, settings.fs);
    // Every method or one alone has an item; another set, from a file or
    // the command line, gets one of its own after them.
    const int fixedItems = 1 + int(MethodTable.size());
    const uint bits = methodBits(settings.methods);
    int item = m_methods->findData(bits);
    if (item < 0) {
        m_methods->addItem(MethodNames(settings.methods), bits);
        item = m_methods->count() - 1;
    }
    m_methods->setCurrentIndex(item);
    for (int i = m_methods->count() - 1; i >= fixedItems; --i) {
        if (i != item)
            m_methods->removeItem(i); // an earlier set's
    }
    m_pointN->setCurrentIndex(m_pointN->findData(int(settings.pointN)));
    m_factors->setCurrentIndex(m_factors->findData(int(settings.factors)));
    m_capOn->setChecked(settings.nCap.has_value());
    if (settings.nCap)
        setSpin(m_cap, *settings.nCap);
    m_baseCleaning->setChecked(settings.baseCleaningDeclared);
    // The text being typed stays as it is while it reads as the document's
    // value.
    QString why;
    const bool resetStructural = structuralLoad(&why) != pile.structuralLoad || !why.isEmpty();
    if (resetStructural)
        m_structural->setText(pile.structuralLoad
                                  ? DecimalText(*pile.structuralLoad, m_structural->locale())
                                  : QString());
    m_targetOn->setChecked(target.on);
    setSpin(m_target, target.kN);
    if (m_hold->value() != target.holdDepth)
        m_hold->setValue(target.holdDepth);
    updatePanelState();
    m_updating = false;
    if (resetStructural && !why.isEmpty())
        updatePending(); // what did not read is gone
}

} // namespace tarvik::depth
