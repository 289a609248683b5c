/*
 * Produces a 3MF model XML one piece at a time. Each next() call yields a single piece: the head,
 * the vertices of one distinct point, the closing of the vertex list, the triangles of one strip
 * between two points, and then the tail. advance() steps through the shells and points and carries
 * vertex_base_, so that triangle indices count across shells. next() returns false once everything
 * is out; restart() rewinds it to the head.
 */
#include "objfile/model_xml.h"

#include <charconv>
#include <cstdio>

#include "objfile/utf8_text.h"

namespace tv {

namespace {

void appendNumber(std::string& out, float v) {
    char chars[32];
    // Adding zero turns a negative zero into a positive one.
    const auto end = std::to_chars(chars, chars + sizeof chars, v + 0.0f).ptr;
    out.append(chars, end);
}

void appendNumber(std::string& out, uint64_t v) {
    char chars[24];
    // Twenty-four characters hold any 64-bit number.
    const auto end = std::to_chars(chars, chars + sizeof chars, v).ptr;
    out.append(chars, end);
}

struct TriangleText {
    std::string& out;
    uint32_t base;
    void triangle(const MeshCorner& a, const MeshCorner& b, const MeshCorner& c) {
        out += "<triangle v1=\"";
        // The sum is widened to 64 bits so that a large base plus a shell-local index cannot wrap.
        appendNumber(out, uint64_t{base} + a.vertex);
        out += "\" v2=\"";
        appendNumber(out, uint64_t{base} + b.vertex);
        out += "\" v3=\"";
        appendNumber(out, uint64_t{base} + c.vertex);
        out += "\"/>\n";
    }
};

}  // namespace

std::string xmlText(const std::string& text) {
    std::string out;
    // Only the four characters that could break markup or a double-quoted attribute are escaped;
    // all other characters pass through.
    for (const char c : cleanUtf8(text)) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

ModelXml::ModelXml(const SolidMesh& mesh, const SolidLook& look) : mesh_(mesh) {
    char color[8];
    // The colour's low byte is red, giving "#RRGGBB".
    std::snprintf(color, sizeof color, "#%02X%02X%02X", look.color & 0xFFu,
                  (look.color >> 8) & 0xFFu, (look.color >> 16) & 0xFFu);
    const std::string name = xmlText(look.name);
    // Material group 1 is referenced by the object's pid. Object 2 is referenced by the build item
    // in the tail.
    head_ =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<model unit=\"millimeter\" xml:lang=\"en-US\" "
        "xmlns=\"http://schemas.microsoft.com/3dmanufacturing/core/2015/02\">\n"
        "<resources>\n"
        "<basematerials id=\"1\">\n<base name=\"" +
        name + "\" displaycolor=\"" + color +
        "\"/>\n</basematerials>\n"
        "<object id=\"2\" type=\"model\" name=\"" +
        name + "\" pid=\"1\" pindex=\"0\">\n<mesh>\n<vertices>\n";
}

void ModelXml::restart() {
    stage_ = Stage::Head;
    shell_ = 0;
    point_ = 0;
    vertex_base_ = 0;
    triangles_done_ = 0;
}

// Moves to the next point of the current stage, and on to the next stage past its last.
void ModelXml::advance() {
    const std::vector<MeshShell>& shells = mesh_.shells();
    const auto points = [&](const MeshShell& shell) {
        // The vertex stage skips the repeated closing point of a closed shell. The triangle stage
        // walks every point, because each strip ends at a point from 1 on.
        return stage_ == Stage::Vertices ? shell.points.size() - (shell.closed ? 1 : 0)
                                         : shell.points.size();
    };
    ++point_;
    // The loop also skips shells with nothing left to emit. For example, in the triangle stage a
    // one-point shell has no strip, since 1 >= 1.
    while (shell_ < shells.size() && point_ >= points(shells[shell_])) {
        // Later shells number their vertices after this one's.
        vertex_base_ += shells[shell_].vertex_count;
        ++shell_;
        point_ = stage_ == Stage::Vertices ? 0 : 1;
    }
    if (shell_ == shells.size()) {
        stage_ = stage_ == Stage::Vertices ? Stage::MidPart : Stage::Tail;
    }
}

bool ModelXml::next(std::string& piece) {
    piece.clear();
    const std::vector<MeshShell>& shells = mesh_.shells();
    switch (stage_) {
        case Stage::Head:
            piece = head_;
            // With no shells, there are no vertices to walk.
            stage_ = shells.empty() ? Stage::MidPart : Stage::Vertices;
            return true;
        case Stage::Vertices: {
            const MeshShell& shell = shells[shell_];
            // An on-axis point gives one vertex; any other point gives one per segment.
            for (int o = 0; o < (shell.on_axis[point_] ? 1 : mesh_.segments()); ++o) {
                const Vec3 v = mesh_.position(shell, point_, o);
                piece += "<vertex x=\"";
                appendNumber(piece, static_cast<float>(v.x));
                piece += "\" y=\"";
                appendNumber(piece, static_cast<float>(v.y));
                piece += "\" z=\"";
                appendNumber(piece, static_cast<float>(v.z));
                piece += "\"/>\n";
            }
            advance();
            return true;
        }
        case Stage::MidPart:
            piece = "</vertices>\n<triangles>\n";
            // Rewinds the shell walk for the triangles. Strips end at point 1 first, and indices
            // restart at 0.
            stage_ = shells.empty() ? Stage::Tail : Stage::Triangles;
            shell_ = 0;
            point_ = 1;
            vertex_base_ = 0;
            return true;
        case Stage::Triangles: {
            const MeshShell& shell = shells[shell_];
            TriangleText text{piece, vertex_base_};
            mesh_detail::emitStrip(mesh_, shell, point_, text);
            // Each end of the strip that is off the axis adds one triangle per segment. With 8
            // segments this gives 16, or 8 when one end is on the axis.
            triangles_done_ += uint64_t(shell.on_axis[point_ - 1] ? 0 : mesh_.segments()) +
                               uint64_t(shell.on_axis[point_] ? 0 : mesh_.segments());
            advance();
            return true;
        }
        case Stage::Tail:
            piece =
                "</triangles>\n</mesh>\n</object>\n</resources>\n"
                "<build>\n<item objectid=\"2\"/>\n</build>\n</model>\n";
            stage_ = Stage::Done;
            return true;
        case Stage::Done:
            return false;
    }
    return false;
}

}  // namespace tv
