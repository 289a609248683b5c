/*
 * Streams OBJ text straight to the StreamingFileWriter, with each call formatting one line in a
 * stack buffer and appending it. beginShell records how many vertices and normals the shell
 * brings, and endShell adds them to running bases. This turns the shell-local corner numbers of
 * MeshCorner into the file-wide numbers that OBJ counts from 1. For each shell, the calls must
 * come as beginShell, then the vertex, normal and triangle lines, then endShell.
 */
#include "objfile/obj_writer.h"

#include <charconv>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "objfile/obj_material.h"

namespace tv {

namespace {

// One line of text built in place; long enough for three doubles or three face corners.
class Line {
  public:
    Line& text(std::string_view s) {
        std::memcpy(end_, s.data(), s.size());
        end_ += s.size();
        return *this;
    }
    template <class Number>
    Line& number(Number v) {
        // to_chars writes no terminating null, and the end it returns becomes the new end of the
        // line.
        end_ = std::to_chars(end_, chars_ + sizeof chars_, v).ptr;
        return *this;
    }
    std::string_view view() const { return {chars_, static_cast<size_t>(end_ - chars_)}; }

  private:
    char chars_[256];
    char* end_ = chars_;
};

void writeTriple(StreamingFileWriter& out, std::string_view tag, const Vec3& v) {
    Line line;
    line.text(tag).number(v.x).text(" ").number(v.y).text(" ").number(v.z).text("\n");
    out.append(line.view());
}

}  // namespace

ObjWriter::ObjWriter(StreamingFileWriter& out, const std::string& material_path) : out_(out) {
    out_.append("# Torvelle solid of revolution\nmtllib ");
    out_.append(std::filesystem::path(material_path).filename().string());
    out_.append("\nusemtl ");
    out_.append(kObjMaterialName);
    out_.append("\n");
}

void ObjWriter::beginShell(const MeshShell& shell) {
    Line line;
    // The name is index + 1, so a shell with index 0 is written as "o shell1".
    line.text("o shell").number(shell.index + 1).text("\n");
    out_.append(line.view());
    shell_vertices_ = shell.vertex_count;
    shell_normals_ = shell.normal_count;
}

void ObjWriter::vertex(const Vec3& v) {
    writeTriple(out_, "v ", v);
}

void ObjWriter::normal(const Vec3& n) {
    writeTriple(out_, "vn ", n);
}

void ObjWriter::triangle(const MeshCorner& a, const MeshCorner& b, const MeshCorner& c) {
    Line line;
    line.text("f");
    for (const MeshCorner* corner : {&a, &b, &c}) {
        // After a first shell of 40 vertices and 40 normals, vertex_base_ and normal_base_ are
        // both 41, so a corner with vertex 0 and normal 2 is written " 41//43".
        line.text(" ").number(vertex_base_ + corner->vertex);
        line.text("//").number(normal_base_ + corner->normal);
    }
    line.text("\n");
    out_.append(line.view());
}

void ObjWriter::endShell() {
    // The bases move on only here, after all of the shell's triangles, because those triangles
    // index from the bases in force while the shell was open.
    vertex_base_ += shell_vertices_;
    normal_base_ += shell_normals_;
}

}  // namespace tv
