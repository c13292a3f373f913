// SPDX-License-Identifier: GPL-3.0-or-later
#include "depth/projectfile.h"

namespace tarvik::depth {

// Not yet written.

} // namespace tarvik::depth
