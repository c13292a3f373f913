// SPDX-License-Identifier: GPL-3.0-or-later
#include "depthwindow/projectproperties.h"

#include "engine/files/projectfile.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <utility>

namespace tarvik::depth {

using namespace Qt::StringLiterals;

namespace {

// "job_number": "JobNumber", the end of the field's object name.
QString PropertyName(const char* key)
{
    QString name;
    bool upper = true;
    for (const char* c = key; *c; ++c) {
        if (*c == '_') {
            upper = true;
            continue;
        }
        name += upper ? QChar(QLatin1Char(*c)).toUpper() : QChar(QLatin1Char(*c));
        upper = false;
    }
    return name;
}

} // namespace

ProjectPropertiesDialog::ProjectPropertiesDialog(const ProjectInfo& info, QWidget* parent)
    : QDialog(parent), m_info(info)
{
    setWindowTitle(tr("Project Properties"));
    auto* form = new QFormLayout;
    // The words of the report's title block (ProjectInfoKeys), each with the
    // first letter no label before it took as its shortcut.
    const std::pair<QString ProjectInfo::*, QString> hints[] = {
        {&ProjectInfo::name,
         tr("The project's name, as the report's title block and running header give it")},
        {&ProjectInfo::jobNumber, tr("Given in every page's running header")},
        {&ProjectInfo::revision, tr("Given in every page's footer")},
        {&ProjectInfo::date,
         tr("As it is to be printed; left empty, the report gives the day it is written")},
    };
    QString taken;
    for (const ProjectInfoKey& key : ProjectInfoKeys) {
        const QString word = TitleBlockWord(key.field);
        QString label = word + u':';
        for (qsizetype i = 0; i < word.size(); ++i) {
            const QChar c = word[i].toLower();
            if (c.isLetter() && !taken.contains(c)) {
                taken += c;
                label.insert(i, u'&');
                break;
            }
        }
        auto* edit = new QLineEdit(info.*key.field);
        edit->setObjectName(u"property"_s + PropertyName(key.key));
        for (const auto& [field, hint] : hints)
            if (field == key.field)
                edit->setToolTip(hint);
        auto* labelWidget = new QLabel(label);
        labelWidget->setBuddy(edit);
        edit->setAccessibleName(word);
        form->addRow(labelWidget, edit);
        m_edits.emplace_back(edit, key.field);
    }
    auto* note = new QLabel(tr("These fields fill the title block of the PDF report and are "
                               "saved with the project."));
    note->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons);
    resize(520, sizeHint().height());
}

ProjectInfo ProjectPropertiesDialog::info() const
{
    ProjectInfo out = m_info;
    for (const auto& [edit, member] : m_edits)
        out.*member = edit->text().trimmed();
    return out;
}

} // namespace tarvik::depth
