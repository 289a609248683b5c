// The text of the text table that tells the user of an export warning; a "%d" in it takes
// the warning's count.
#pragma once

#include "lang/text_table.h"
#include "objfile/solid_export.h"

namespace tv {

TextId exportWarningText(ExportWarningKind kind);

}  // namespace tv
