/*
 * Chooses the mesh format and final file name for an export from the typed name and the chosen
 * file-dialog filter.
 */
#include "objfile/mesh_file_name.h"

namespace tv {

// Filter 0, and any index not listed, means STL.
MeshFormat meshFormatOfFilter(int filter_index) {
    switch (filter_index) {
        case 1:
            return MeshFormat::ThreeMf;
        case 2:
            return MeshFormat::Obj;
        case 3:
            return MeshFormat::Glb;
        default:
            return MeshFormat::Stl;
    }
}

MeshFileChoice meshFileOfName(const std::string& name, int filter_index) {
    // A name whose extension already names a format keeps both, and the filter is ignored.
    if (const std::optional<MeshFormat> named = meshFormatOfName(name)) {
        return {name, *named};
    }
    const MeshFormat format = meshFormatOfFilter(filter_index);
    const char* extension = format == MeshFormat::Stl       ? ".stl"
                            : format == MeshFormat::ThreeMf ? ".3mf"
                            : format == MeshFormat::Obj     ? ".obj"
                                                            : ".glb";
    // For example, "vase" with filter 2 gives "vase.obj".
    return {name + extension, format};
}

}  // namespace tv
