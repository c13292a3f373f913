// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthwindow/depthprompts.h"

#include "depthwindow/importsummary.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace tarvik::depth {
namespace {

// The context of this file's texts in the catalogue.
struct PromptText {
    Q_DECLARE_TR_FUNCTIONS(tarvik::depth::DesktopDepthPrompts)
};

} // namespace

DepthPrompts::SaveAnswer DesktopDepthPrompts::askSaveChanges(QWidget* parent,
                                                             const QString& projectName)
{
    QMessageBox box(QMessageBox::Warning, PromptText::tr("Unsaved changes"),
                    PromptText::tr("Save the changes to %1 before closing?").arg(projectName),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setInformativeText(PromptText::tr("Your changes are lost if you do not save them."));
    box.setDefaultButton(QMessageBox::Save);
    // Every answer has an access key.
    box.button(QMessageBox::Save)->setText(PromptText::tr("&Save"));
    box.button(QMessageBox::Discard)->setText(PromptText::tr("&Don't Save"));
    box.button(QMessageBox::Cancel)->setText(PromptText::tr("&Cancel"));
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveAnswer::Save;
    case QMessageBox::Discard:
        return SaveAnswer::Discard;
    default:
        return SaveAnswer::Cancel;
    }
}

QString DesktopDepthPrompts::openFileName(QWidget* parent, const QString& caption,
                                          const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString DesktopDepthPrompts::saveFileName(QWidget* parent, const QString& caption,
                                          const QString& suggested, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
}

std::optional<ImportChoice> DesktopDepthPrompts::reviewImport(QWidget* parent,
                                                              const ImportSummary& summary)
{
    ImportSummaryDialog dialog(summary, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen();
}

std::optional<ReportChoice> DesktopDepthPrompts::chooseReport(QWidget* parent,
                                                              const QString& current, int count,
                                                              LanguageChoice language)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(PromptText::tr("Export PDF Report"));
    auto* form = new QFormLayout(&dialog);
    QComboBox* shows = nullptr;
    if (count > 1) {
        shows = new QComboBox;
        shows->setObjectName(QStringLiteral("reportBoreholes"));
        shows->addItem(PromptText::tr("All %1 boreholes").arg(count));
        shows->addItem(PromptText::tr("The current borehole (%1)").arg(current));
        auto* label = new QLabel(PromptText::tr("The report &shows:"));
        label->setBuddy(shows);
        form->addRow(label, shows);
    }
    // Each language by its own name; the report can be written in the one
    // the window does not speak.
    auto* languages = new QComboBox;
    languages->setObjectName(QStringLiteral("reportLanguage"));
    for (const LanguageChoice choice : {LanguageChoice::English, LanguageChoice::PortugueseBrazil})
        languages->addItem(LanguageName(choice), int(choice));
    languages->setCurrentIndex(std::max(0, languages->findData(int(language))));
    auto* languageLabel = new QLabel(PromptText::tr("Report &language:"));
    languageLabel->setBuddy(languages);
    form->addRow(languageLabel, languages);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return ReportChoice{!shows || shows->currentIndex() == 0,
                        LanguageChoice(languages->currentData().toInt())};
}

} // namespace tarvik::depth
