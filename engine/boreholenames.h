// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace tarvik::depth {

// The name of a borehole added to a project whose boreholes are named
// names: the project's naming pattern carried on. A pattern is a prefix
// (separator included) followed by a number, "SP-01", "Furo 2", "BH7"; the
// project's is the prefix most of its numbered names share (on a tie, that
// of the last of them). The next name keeps the prefix and the zero padding
// and takes the number after the largest one of that prefix: SP-01…SP-03
// give SP-04, SP-9 gives SP-10. With no numbered name, the next free "BHn"
// (FreeBoreholeName). The name returned is never one of names.
QString NextBoreholeName(const QStringList& names);

} // namespace tarvik::depth
