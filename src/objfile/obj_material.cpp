/*
 * Builds the text of the OBJ material file from the object's look and saves it through
 * saveFileSafely, while objMaterialPath derives the material file's name from the OBJ file's name.
 */
#include "objfile/obj_material.h"

#include <charconv>
#include <cstdint>
#include <span>

#include "objfile/solid_export.h"

namespace tv {

namespace {

void appendNumber(std::string& out, float v) {
    char chars[32];
    // to_chars writes the shortest form that reads back as the same float and adds no terminating
    // null, so the end pointer it returns marks what is appended.
    out.append(chars, std::to_chars(chars, chars + sizeof chars, v).ptr);
}

}  // namespace

std::string objMaterialPath(const std::string& obj_path) {
    const bool named_obj = meshFormatOfName(obj_path) == MeshFormat::Obj;
    // When meshFormatOfName reports OBJ, the last four bytes are cut before ".mtl" is added, so
    // "part.obj" gives "part.mtl"; any other name keeps its whole text.
    return (named_obj ? obj_path.substr(0, obj_path.size() - 4) : obj_path) + ".mtl";
}

SafeSaveResult writeObjMaterial(const std::string& path, const SolidLook& look, FileOps& ops) {
    std::string text = "# Torvelle solid of revolution: the object's colour\nnewmtl ";
    text += kObjMaterialName;
    text += "\nKd";
    // Shift 0 takes the low byte, and it is written first, as red: a color of 0x336699 gives
    // 153/255 = 0.6 red, 102/255 = 0.4 green and 51/255 = 0.2 blue.
    for (const int shift : {0, 8, 16}) {
        text += ' ';
        appendNumber(text, static_cast<float>((look.color >> shift) & 0xFFu) / 255.0f);
    }
    text += "\nd ";
    appendNumber(text, look.opacity);
    text += '\n';
    return saveFileSafely(
        path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
        ops);
}

}  // namespace tv
