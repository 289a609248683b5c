/*
 * Maps each export warning kind to the text table entry shown for it.
 */
#include "objfile/export_warning_text.h"

namespace tv {

TextId exportWarningText(ExportWarningKind kind) {
    switch (kind) {
        case ExportWarningKind::StrokesLeftOut:
            return kTextStrokesLeftOut;
        case ExportWarningKind::CutAtAxis:
            return kTextCutAtAxis;
        case ExportWarningKind::CrossingResolved:
            return kTextCrossingResolved;
        case ExportWarningKind::ThinParts:
            return kTextThinParts;
        case ExportWarningKind::LowParts:
            return kTextLowParts;
    }
    // Reached only by a value that is none of the five kinds; it falls back to the first text.
    return kTextStrokesLeftOut;
}

}  // namespace tv
