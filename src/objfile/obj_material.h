// The material file beside an OBJ file: one material, "object", with the object's colour as
// its diffuse colour and its opacity, named by the OBJ file's "mtllib" line.
#pragma once

#include <string>

#include "objfile/file_ops.h"
#include "objfile/safe_file_writer.h"
#include "objfile/solid_look.h"

namespace tv {

inline constexpr const char* kObjMaterialName = "object";

// The material file's path: the OBJ file's with ".mtl" in place of ".obj".
std::string objMaterialPath(const std::string& obj_path);

// Writes the material file as Save writes a file.
SafeSaveResult writeObjMaterial(const std::string& path, const SolidLook& look, FileOps& ops);

}  // namespace tv
