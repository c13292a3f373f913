// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthwindow/projectfiles.h"

#include "depthwindow/depthprompts.h"
#include "depthwindow/depthsettings.h"
#include "engine/files/readers.h"
#include "platform/messageservice.h"

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QProgressDialog>
#include <QStatusBar>
#include <QUndoStack>

namespace tarvik::depth {

// A progress dialog for the building of many boreholes: shown only when it
// takes more than a second, keeping the window painted meanwhile.
class ProjectFiles::ProgressScope {
  public:
    ProgressScope(ProjectFiles& files, const QString& text)
        : m_document(files.m_document), m_dialog(text, QString(), 0, 0, &files.m_window)
    {
        m_dialog.setWindowModality(Qt::WindowModal);
        m_dialog.setMinimumDuration(1000);
        m_dialog.setCancelButton(nullptr);
        m_dialog.setAutoReset(false);
        m_document.setProgressHandler([this](int done, int total) {
            m_dialog.setMaximum(total);
            m_dialog.setValue(done);
        });
    }
    ~ProgressScope()
    {
        m_document.setProgressHandler({});
        m_dialog.reset();
    }

  private:
    DepthDocument& m_document;
    QProgressDialog m_dialog;
};

ProjectFiles::ProjectFiles(DepthDocument& document, MessageService& messages, DepthPrompts& prompts,
                           QMainWindow& window)
    : QObject(&window), m_document(document), m_messages(messages), m_prompts(prompts),
      m_window(window)
{
}

QString ProjectFiles::projectName(const DepthDocument& document)
{
    if (!document.filePath().isEmpty())
        return QFileInfo(document.filePath()).fileName();
    if (!document.importedFrom().isEmpty())
        return tr("%1 (imported)").arg(QFileInfo(document.importedFrom()).fileName());
    return tr("Untitled");
}

QString ProjectFiles::startFolder(const DepthDocument& document)
{
    if (!document.filePath().isEmpty())
        return QFileInfo(document.filePath()).absolutePath();
    if (!document.importedFrom().isEmpty())
        return QFileInfo(document.importedFrom()).absolutePath();
    const QString last = DepthSettings::lastFolder();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    return QDir::homePath();
}

void ProjectFiles::rememberFolder(const QString& chosenPath)
{
    if (!chosenPath.isEmpty())
        DepthSettings::setLastFolder(QFileInfo(chosenPath).absolutePath());
}

namespace {

using LoadedFile = DepthDocument::LoadedFile;

// Every error of a file (each a refused borehole, unless nothing was read),
// "file:line: message", and a line saying there were more when there were.
QStringList errorLines(const LoadedFile& loaded, bool sayMore = true)
{
    QStringList lines;
    for (const ReadError& error : loaded.errors)
        lines << error.toString();
    if (loaded.moreErrors && sayMore)
        lines << ProjectFiles::tr("… and more errors, not listed.");
    return lines;
}

} // namespace

// Reads path with the document's soil mapping. A project file opened
// (opening): its warnings in a message. A file imported, or a borehole file
// opened: the import summary (reviewed), where the user also chooses the
// boreholes. The texts an imported project maps that *soilMap does not are
// added to it. nullopt when nothing is to be imported: the file could not be
// read (its message has been shown) or the user cancelled.
std::optional<LoadedFile> ProjectFiles::readForImport(const QString& path, SoilMap* soilMap,
                                                      bool opening)
{
    *soilMap = m_document.soilMap();
    QString ioError;
    LoadedFile loaded = DepthDocument::readFile(path, &ioError, *soilMap);
    if (!ioError.isEmpty()) {
        m_messages.ShowMessage(ioError, MessageStyle::Critical);
        return std::nullopt;
    }
    if (loaded.error && loaded.unmappedSoils.empty()) {
        m_messages.ShowMessage(errorLines(loaded).join(u'\n'), MessageStyle::Critical);
        return std::nullopt;
    }
    if (opening && loaded.isProject) {
        if (!loaded.warnings.empty()) {
            QStringList lines;
            for (const ReadWarning& warning : loaded.warnings)
                lines << warning.toString();
            m_messages.ShowMessage(lines.join(u'\n'), MessageStyle::Information);
        }
        return loaded;
    }
    std::optional<LoadedFile> read = reviewed(path, std::move(loaded), soilMap);
    // An imported project brings the texts it maps that this one does not.
    if (read && read->isProject) {
        for (const SoilMap::Entry& entry : read->project.soilMap.entries())
            if (!soilMap->find(entry.text))
                soilMap->set(entry.text, entry.choice);
    }
    return read;
}

// A file as read: when it gave errors, warnings or soil texts that need a
// mapping, or offers several boreholes to choose from, the import summary
// first; the texts the user maps are added to *soilMap and the file is read
// again with them; only the boreholes chosen are kept.
std::optional<LoadedFile> ProjectFiles::reviewed(const QString& path, LoadedFile loaded,
                                                 SoilMap* soilMap)
{
    ImportSummary summary;
    summary.fileName = QFileInfo(path).fileName();
    summary.choose = true;
    summary.sheets = loaded.sheets;
    summary.sheet = loaded.sheet;
    for (const BoreholeRows& borehole : loaded.project.boreholes)
        summary.boreholes << borehole.name;
    for (const ReadError& error : loaded.errors) {
        const QString name = WithoutControlCharacters(error.borehole);
        if (!name.isEmpty() && !summary.offered().contains(name))
            summary.refused << name;
    }
    summary.errors = errorLines(loaded, false);
    summary.moreErrors = loaded.moreErrors;
    for (const ReadWarning& warning : loaded.warnings)
        summary.warnings << warning.toString();
    for (const QString& text : loaded.unmappedSoils)
        summary.unmapped << text;
    if (summary.isEmpty())
        return loaded;
    const std::optional<ImportChoice> chosen = m_prompts.reviewImport(&m_window, summary);
    if (!chosen)
        return std::nullopt;
    if (!chosen->sheet.isEmpty() && chosen->sheet != loaded.sheet) {
        QString ioError;
        LoadedFile other = DepthDocument::readFile(path, &ioError, *soilMap, chosen->sheet);
        if (!ioError.isEmpty()) {
            m_messages.ShowMessage(ioError, MessageStyle::Critical);
            return std::nullopt;
        }
        return reviewed(path, std::move(other), soilMap);
    }
    if (!chosen->soilMap.isEmpty()) {
        for (const SoilMap::Entry& entry : chosen->soilMap.entries())
            soilMap->set(entry.text, entry.choice);
        QString ioError;
        loaded = DepthDocument::readFile(path, &ioError, *soilMap, loaded.sheet);
        if (!ioError.isEmpty()) {
            m_messages.ShowMessage(ioError, MessageStyle::Critical);
            return std::nullopt;
        }
    }
    if (loaded.error) {
        m_messages.ShowMessage(errorLines(loaded).join(u'\n'), MessageStyle::Critical);
        return std::nullopt;
    }
    std::erase_if(loaded.project.boreholes,
                  [&chosen](const BoreholeRows& b) { return !chosen->boreholes.contains(b.name); });
    if (loaded.project.boreholes.empty())
        return std::nullopt;
    return loaded;
}

bool ProjectFiles::loadFile(const QString& path)
{
    SoilMap soilMap;
    std::optional<LoadedFile> read = readForImport(path, &soilMap, true);
    if (!read)
        return false;
    LoadedFile& loaded = *read;
    if (!loaded.isProject) {
        // Keep the pile, methods and target of this window for imported boreholes.
        const Project here = m_document.project();
        loaded.project.pile = here.pile;
        loaded.project.settings = here.settings;
        loaded.project.targetLoad = here.targetLoad;
        loaded.project.soilMap = soilMap;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    {
        const ProgressScope progress(*this, tr("Opening %1…").arg(QFileInfo(path).fileName()));
        m_document.setProject(loaded.project);
    }
    m_document.setFilePath(loaded.isProject ? absolute : QString(),
                           loaded.isProject ? QString() : absolute);
    emit used(absolute);
    if (!loaded.isProject)
        m_window.statusBar()->showMessage(tr("Imported %1").arg(QFileInfo(path).fileName()), 3000);
    return true;
}

bool ProjectFiles::importFile(const QString& path)
{
    SoilMap soilMap;
    std::optional<LoadedFile> read = readForImport(path, &soilMap, false);
    if (!read)
        return false;
    std::vector<BoreholeRows> boreholes = std::move(read->project.boreholes);
    // Names already in the project get free ones ("BH1 (2)").
    {
        const ProgressScope progress(*this, tr("Importing %1…").arg(QFileInfo(path).fileName()));
        // The mapping chosen for the file and its boreholes: one undo step.
        const QString text = tr("Import %1").arg(QFileInfo(path).fileName());
        QUndoStack& undo = m_document.undoStack();
        undo.beginMacro(text);
        m_document.setSoilMap(soilMap, text);
        m_document.addBoreholes(std::move(boreholes), text);
        undo.endMacro();
    }
    emit used(QFileInfo(path).absoluteFilePath());
    return true;
}

void ProjectFiles::chooseImport()
{
    const QString path =
        m_prompts.openFileName(&m_window, tr("Import Boreholes"), startFolder(m_document),
                               FileDialogFilter(tr("Borehole files"), FileFormat::Csv));
    rememberFolder(path);
    if (!path.isEmpty())
        importFile(path);
}

bool ProjectFiles::saveTo(const QString& path)
{
    // Work in progress is saved as typed: cells that do not read keep their
    // text, and a borehole may have no layers yet.
    m_document.commitPendingEdits();
    QString error;
    if (!SaveProject(m_document.project(), path, &error)) {
        m_messages.ShowMessage(error, MessageStyle::Critical);
        return false;
    }
    m_document.setFilePath(QFileInfo(path).absoluteFilePath());
    m_document.setClean();
    emit used(m_document.filePath());
    m_window.statusBar()->showMessage(
        tr("Saved %1").arg(QDir::toNativeSeparators(m_document.filePath())), 3000);
    return true;
}

bool ProjectFiles::save()
{
    if (m_document.filePath().isEmpty())
        return saveAs();
    return saveTo(m_document.filePath());
}

bool ProjectFiles::saveAs()
{
    QString name = tr("untitled");
    if (!m_document.filePath().isEmpty())
        name = QFileInfo(m_document.filePath()).completeBaseName();
    else if (!m_document.importedFrom().isEmpty())
        name = QFileInfo(m_document.importedFrom()).completeBaseName();
    const QString suggested =
        QDir(startFolder(m_document)).filePath(name + QStringLiteral(".tarvik"));
    QString path = m_prompts.saveFileName(&m_window, tr("Save Project"), suggested,
                                          tr("Tarvik projects (*.tarvik)"));
    rememberFolder(path);
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".tarvik");
    return saveTo(path);
}

bool ProjectFiles::maybeSave()
{
    m_document.commitPendingEdits();
    if (!m_document.isModified())
        return true;
    switch (m_prompts.askSaveChanges(&m_window, projectName(m_document))) {
    case DepthPrompts::SaveAnswer::Save:
        return save();
    case DepthPrompts::SaveAnswer::Discard:
        return true;
    case DepthPrompts::SaveAnswer::Cancel:
        return false;
    }
    return false;
}

} // namespace tarvik::depth
