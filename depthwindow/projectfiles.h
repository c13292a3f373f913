// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "depthwindow/depthdocument.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

class QMainWindow;

namespace tarvik {
class MessageService;
} // namespace tarvik

namespace tarvik::depth {

class DepthPrompts;

// The files of a window's project: a project, CSV or AGS4 file opened in
// place of the project or its boreholes imported into it, and the project
// saved. A file is read with the document's soil mapping; a file that cannot
// be read is told through the message service; the import summary (its
// errors and warnings, the soil texts to map and the boreholes to import, in
// one dialog) is asked through the prompts before anything changes. Building
// many boreholes shows its progress when it takes long.
class ProjectFiles : public QObject {
    Q_OBJECT

  public:
    ProjectFiles(DepthDocument& document, MessageService& messages, DepthPrompts& prompts,
                 QMainWindow& window);

    // Each shows its own message on failure and returns false.
    bool loadFile(const QString& path);   // replaces the project
    bool importFile(const QString& path); // adds the file's boreholes, as one undo step
    bool save();
    bool saveAs();
    bool saveTo(const QString& path);
    // Asks for a borehole file and imports it.
    void chooseImport();
    // Unsaved changes are saved or discarded as the user answers; false when
    // the user cancels or the save fails.
    bool maybeSave();

    // The name the window and its questions give the project: its file's,
    // the file it was imported from, or Untitled.
    static QString projectName(const DepthDocument& document);

    // The folder every file dialog of the window starts in: the project
    // file's; else that of the file the project was imported from; else the
    // folder of the file last chosen in a file dialog (while it exists);
    // else the home folder. The project's own files first: a report or an
    // export goes beside the project it comes from.
    static QString startFolder(const DepthDocument& document);
    // A file chosen in a file dialog: its folder becomes the last one used.
    static void rememberFolder(const QString& chosenPath);

  signals:
    // A file was opened, imported or saved (its absolute path).
    void used(const QString& path);

  private:
    class ProgressScope;
    using LoadedFile = DepthDocument::LoadedFile;

    std::optional<LoadedFile> readForImport(const QString& path, SoilMap* soilMap, bool opening);
    std::optional<LoadedFile> reviewed(const QString& path, LoadedFile loaded, SoilMap* soilMap);

    DepthDocument& m_document;
    MessageService& m_messages;
    DepthPrompts& m_prompts;
    QMainWindow& m_window;
};

} // namespace tarvik::depth
