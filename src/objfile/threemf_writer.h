// 3MF: the package (a ZIP archive, written with libzip) of the content types, the
// relationship to the model, and the model itself (model_xml.h), compressed as it is made.
// Entries carry a fixed date, so the same mesh always gives the same bytes.
#pragma once

#include <functional>

#include "objfile/model_xml.h"
#include "objfile/streaming_file_writer.h"
#include "view3d/solid_mesh.h"

namespace tv {

enum class ThreeMfResult { Written, Cancelled, Failed };

// Writes the package into `out` (without committing it). `progress(share written, 0..1)`
// is asked now and then whether to go on. A write failure of `out` itself is left to its
// commit() to report.
ThreeMfResult writeThreeMf(const SolidMesh& mesh, const SolidLook& look, StreamingFileWriter& out,
                           const std::function<bool(double)>& progress);

}  // namespace tv
