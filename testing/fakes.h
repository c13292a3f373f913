// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/fieldaccess.h"
#include "depthwindow/depthprompts.h"
#include "platform/messageservice.h"
#include "mainwindow/filechooser.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvik::testing {

// Records every message instead of showing a box.
class RecordingMessageService : public MessageService {
  public:
    struct Message {
        QString text;
        int style;
        QString title;
    };

    int ShowMessage(const QString& text, int style, const QString& title) override
    {
        messages.append({text, style, title});
        return 1; // OK
    }

    QStringList texts() const
    {
        QStringList out;
        for (const Message& m : messages)
            out << m.text;
        return out;
    }

    QList<Message> messages;
};

// A file chooser that hands back a fixed path at once, or nothing (as Cancel,
// Esc or OK without a selection do) when the path is empty.
class FakeFileChooser : public FileChooser {
  public:
    void SetFilterPattern(const QString& pattern) override { filter = pattern; }
    void ShowModal(QString& chosenFileName) override
    {
        ++shown;
        seenOnShow = chosenFileName;
        if (!path.isEmpty())
            chosenFileName = path;
    }

    QString path;
    QString filter = QStringLiteral("<unset>");     // the last filter pattern set
    QString seenOnShow = QStringLiteral("<unset>"); // chosenFileName as the caller gave it
    int shown = 0;
};

// Answers the capacity-by-depth window's questions from fixed replies and
// records them: the folders the file dialogs start in, the import summaries.
class FakeDepthPrompts : public depth::DepthPrompts {
  public:
    SaveAnswer askSaveChanges(QWidget*, const QString& name) override
    {
        asked << name;
        return saveAnswer;
    }
    QString openFileName(QWidget*, const QString&, const QString& folder, const QString&) override
    {
        openFolders << folder;
        return openPath;
    }
    QString saveFileName(QWidget*, const QString&, const QString& suggested,
                         const QString&) override
    {
        suggestions << suggested;
        return savePath;
    }
    std::optional<depth::ImportChoice> reviewImport(QWidget*,
                                                    const depth::ImportSummary& summary) override
    {
        summaries << summary;
        offeredFile = summary.fileName;
        offered = summary.offered();
        if (!importAnswer || !borehole)
            return std::nullopt;
        const QStringList chosen = *borehole < 0 ? offered : QStringList{offered.value(*borehole)};
        return depth::ImportChoice{*importAnswer, chosen, sheet};
    }
    std::optional<depth::ReportChoice> chooseReport(QWidget*, const QString&, int,
                                                    LanguageChoice language) override
    {
        return reportChoice.value_or(depth::ReportChoice{true, language});
    }

    SaveAnswer saveAnswer = SaveAnswer::Cancel;
    QStringList asked;
    QString openPath;
    QString savePath;
    QStringList openFolders; // the folder each open dialog started in
    QStringList suggestions; // the path each save dialog suggested
    // The boreholes chosen in the import summary: an index of those offered,
    // -1 for all, nullopt for Cancel.
    std::optional<int> borehole = -1;
    QString offeredFile;
    QStringList offered;
    QList<depth::ImportSummary> summaries;                     // every import summary shown
    QString sheet; // the spreadsheet's sheet chosen; empty: the one read
    std::optional<depth::SoilMap> importAnswer{std::in_place}; // nullopt: Cancel
    // The PDF report's boreholes and language; nullopt: all, in the
    // language offered.
    std::optional<depth::ReportChoice> reportChoice;
};

// The main window's fields as a plain map, with the window's initial texts.
class FakeWindow : public FieldAccess {
  public:
    FakeWindow()
    {
        fields = {{QStringLiteral("txtFS"), QStringLiteral("2")},
                  {QStringLiteral("txtU"), QStringLiteral("80")},
                  {QStringLiteral("txtAp"), QStringLiteral("400")},
                  {QStringLiteral("txtPpa"), QString()},
                  {QStringLiteral("txtPfa"), QString()},
                  {QStringLiteral("txtPa"), QString()}};
        const char* codes[] = {"300", "320", "200", "210", "120", "100"};
        const char* counts[] = {"1", "2", "4", "8", "16", "32"};
        for (int i = 1; i <= 6; ++i) {
            fields[QStringLiteral("txtCod%1").arg(i)] = QString::fromLatin1(codes[i - 1]);
            fields[QStringLiteral("txtN%1").arg(i)] = QString::fromLatin1(counts[i - 1]);
        }
    }

    QString FieldText(const QString& name) const override { return fields.value(name); }
    bool OptionSelected(const QString& name) const override
    {
        return (name == QLatin1String("optCR") && precast) ||
               (name == QLatin1String("optEsc") && franki);
    }
    void SetFieldText(const QString& name, const QString& text) override
    {
        fields[name] = text;
        writes << name;
    }

    QString outputs() const
    {
        return fields.value(QStringLiteral("txtPpa")) + u'/' +
               fields.value(QStringLiteral("txtPfa")) + u'/' +
               fields.value(QStringLiteral("txtPa"));
    }

    QMap<QString, QString> fields;
    QStringList writes;
    bool precast = true;
    bool franki = false;
};

} // namespace tarvik::testing
