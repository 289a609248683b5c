// The 3D model part of a 3MF package (3D/3dmodel.model): one mesh object holding every
// shell of the solid, holes included, with the object's colour as its base material,
// placed once on the build plate, in millimetres. The text is made piece by piece (the
// vertices of one profile point, the triangles of one strip), so that a file of any size is
// never held whole; the same mesh always gives the same bytes.
#pragma once

#include <cstdint>
#include <string>

#include "objfile/solid_look.h"
#include "view3d/solid_mesh.h"

namespace tv {

class ModelXml {
  public:
    ModelXml(const SolidMesh& mesh, const SolidLook& look);

    // Back to the first piece.
    void restart();
    // Replaces `piece` with the next piece of the text; false once the text is complete.
    bool next(std::string& piece);
    // Triangles written so far, of mesh.triangleCount().
    uint64_t trianglesDone() const { return triangles_done_; }

  private:
    enum class Stage { Head, Vertices, MidPart, Triangles, Tail, Done };

    void advance();

    const SolidMesh& mesh_;
    std::string head_;
    Stage stage_ = Stage::Head;
    size_t shell_ = 0;
    size_t point_ = 0;
    uint32_t vertex_base_ = 0;
    uint64_t triangles_done_ = 0;
};

// `text` made clean UTF-8 (utf8_text.h), with the characters XML gives a meaning escaped.
std::string xmlText(const std::string& text);

}  // namespace tv
