// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthui/depthprompts.h"

#include "depthui/importsummary.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace tarvik::depth {
namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("tarvik::depth::DesktopDepthPrompts", text);
}

} // namespace

DepthPrompts::SaveAnswer DesktopDepthPrompts::askSaveChanges(QWidget* parent,
                                                             const QString& projectName)
{
    QMessageBox box(QMessageBox::Warning, tr("Unsaved changes"),
                    tr("Save the changes to %1 before closing?").arg(projectName),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setInformativeText(tr("Your changes are lost if you do not save them."));
    box.setDefaultButton(QMessageBox::Save);
    // Every answer has an access key.
    box.button(QMessageBox::Save)->setText(tr("&Save"));
    box.button(QMessageBox::Discard)->setText(tr("&Don't Save"));
    box.button(QMessageBox::Cancel)->setText(tr("&Cancel"));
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
                                          const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

QString DesktopDepthPrompts::saveFileName(QWidget* parent, const QString& caption,
                                          const QString& suggested, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
}

std::optional<int> DesktopDepthPrompts::chooseBorehole(QWidget* parent, const QString& fileName,
                                                       const QStringList& names)
{
    QStringList items{tr("All %1 boreholes").arg(names.size())};
    items << names;
    bool ok = false;
    const QString chosen = QInputDialog::getItem(
        parent, tr("Import boreholes"),
        tr("%1 holds %2 boreholes. Import:").arg(fileName, QString::number(names.size())), items, 0,
        false, &ok);
    if (!ok)
        return std::nullopt;
    const qsizetype at = items.indexOf(chosen);
    return at <= 0 ? -1 : int(at - 1);
}

std::optional<SoilMap> DesktopDepthPrompts::reviewImport(QWidget* parent,
                                                         const ImportSummary& summary)
{
    ImportSummaryDialog dialog(summary, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen();
}

std::optional<bool> DesktopDepthPrompts::chooseReportBoreholes(QWidget* parent,
                                                               const QString& current, int count)
{
    const QStringList items{tr("All %1 boreholes").arg(count),
                            tr("The current borehole (%1)").arg(current)};
    bool ok = false;
    const QString chosen = QInputDialog::getItem(parent, tr("Export PDF Report"),
                                                 tr("The report shows:"), items, 0, false, &ok);
    if (!ok)
        return std::nullopt;
    return items.indexOf(chosen) == 0;
}

} // namespace tarvik::depth
