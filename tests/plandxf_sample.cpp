// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the sample plan's drawing (plansample.h) for check_plandxf.py:
//   plandxf_sample OUT.dxf [en|pt_BR]
// its texts in English or Brazilian Portuguese, whatever the process's
// locale (which check_plandxf.py varies). Exit status 0 when written.

#include "engine/files/plandxf.h"
#include "plansample.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // sets the process's locale from the environment
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3)
        return 2;
    const bool portuguese = args.size() == 3 && args[2] == u"pt_BR";
    const tarvik::Catalogue catalogue =
        portuguese ? tarvik::Catalogue(QLocale(QLocale::Portuguese, QLocale::Brazil))
                   : tarvik::Catalogue();
    QString reason;
    if (!tarvik::depth::WritePlanDxf(tarvik::testing::SamplePlan(), args[1], &reason, catalogue)) {
        std::fprintf(stderr, "%s\n", qPrintable(reason));
        return 1;
    }
    return 0;
}
