// glTF 2.0 binary (.glb), written with tinygltf: the solid as one mesh of indexed
// triangles with a normal per vertex, as the smooth display mode shades it (each point
// takes the normal of the segment that ends there), and the object's colour and opacity as
// its material. glTF wants metres and +Y up: the solid stands upright as for printing, its
// axis along +Y. The file is built in memory and then written through `out`.
#pragma once

#include "objfile/solid_look.h"
#include "objfile/streaming_file_writer.h"
#include "view3d/solid_mesh.h"

namespace tv {

// `mesh` placed upright (+Z up) in millimetres; false when the file could not be made.
[[nodiscard]] bool writeGlb(const SolidMesh& mesh, const SolidLook& look, StreamingFileWriter& out);

}  // namespace tv
