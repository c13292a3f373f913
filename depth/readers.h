// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "depth/borehole.h"

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace tarvik::depth {

// What a reader refused: the file as the caller named it, the line (counted
// from 1; 0 when the error belongs to no one line) and what was wrong.
struct ReadError {
    QString file;
    int line = 0;
    QString message;

    // "file:line: message" (or "file: message" without a line).
    QString toString() const;
};

struct ReadResult {
    std::vector<Borehole> boreholes; // empty when error is set
    std::optional<ReadError> error;
};

// Borehole CSV: a header naming borehole, depth, n and soil (or furo,
// profundidade, nspt, solo) in any order, ';' or ',' separated.
ReadResult ReadCsv(QByteArrayView data, const QString& fileName);

// AGS4: groups LOCA, ISPT and GEOL, one borehole per LOCA_ID.
ReadResult ReadAgs(QByteArrayView data, const QString& fileName);

} // namespace tarvik::depth
