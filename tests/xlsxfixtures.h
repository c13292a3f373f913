// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The spreadsheet fixtures, made by tests/xlsx/make_fixtures.py (openpyxl)
// in a temporary folder once per test case: the tests that use it define
// TARVIK_PYTHON3 and TARVIK_XLSX_FIXTURES.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace tarvik::testing {

class XlsxFixtures {
  public:
    // Makes the fixtures; an empty string, or why they could not be made.
    QString make()
    {
        if (!m_dir.isValid())
            return QStringLiteral("no temporary folder");
        QProcess python;
        python.start(QStringLiteral(TARVIK_PYTHON3),
                     {QStringLiteral(TARVIK_XLSX_FIXTURES), m_dir.path()});
        if (!python.waitForFinished(120000))
            return QStringLiteral("python3 did not finish");
        if (python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
            return QString::fromLocal8Bit(python.readAllStandardError());
        return QString();
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    QByteArray read(const QString& name) const
    {
        QFile file(path(name));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("fixture %s missing", qPrintable(name));
        return file.readAll();
    }

  private:
    QTemporaryDir m_dir;
};

} // namespace tarvik::testing
