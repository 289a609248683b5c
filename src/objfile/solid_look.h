// What a mesh file may tell of the solid besides its shape: the document's name and the
// object's colour and opacity, for 3MF, OBJ's material file and glTF.
#pragma once

#include <cstdint>
#include <string>

namespace tv {

struct SolidLook {
    std::string name = "Torvelle solid";  // UTF-8, the document's file name without extension
    uint32_t color = 0xFF8000;            // 0x00BBGGRR, the object colour of a new document
    float opacity = 1.0f;
};

}  // namespace tv
