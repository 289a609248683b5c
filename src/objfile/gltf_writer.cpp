/*
 * Writes a solid as a binary glTF. GlbMesh receives the shells from emitSolidMesh and collects
 * float positions, per-vertex normals and uint32 triangle indices. modelOf then packs these into
 * one buffer with three views and accessors, plus one material, mesh, node and scene. writeGlb
 * serialises that model to memory and appends the bytes to the output stream; any failure or
 * exception becomes false.
 */
#include "objfile/gltf_writer.h"

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <sstream>
#include <vector>

#include "objfile/utf8_text.h"

namespace tv {

namespace {

constexpr double kMetresPerMillimetre = 0.001;

// Upright with +Z up, in millimetres, to +Y up in metres: a quarter turn about x.
void putYUp(std::vector<float>& out, const Vec3& v, double scale) {
    // Maps (x, y, z) to (x, z, -y) and scales it. For example, (1, 2, 3) mm becomes (0.001, 0.003,
    // -0.002) m. Adding 0.0f turns a negative zero into a positive one.
    out.push_back(static_cast<float>(v.x * scale) + 0.0f);
    out.push_back(static_cast<float>(v.z * scale) + 0.0f);
    out.push_back(static_cast<float>(-v.y * scale) + 0.0f);
}

// Gathers the shells into one list of vertices, normals and triangle corners.
struct GlbMesh {
    static constexpr bool kWantsVertices = true;
    // Normals are not taken from normal() callbacks; beginShell builds them itself from the
    // shell's segment normals.
    static constexpr bool kWantsNormals = false;

    explicit GlbMesh(const SolidMesh& solid) : mesh(solid) {}

    void beginShell(const MeshShell& shell) {
        // The number of vertices gathered so far. Shell-local corner indices are offset by it so
        // that shells can share one index list.
        base = static_cast<uint32_t>(positions.size() / 3);
        // A closed shell repeats its first point at the end, so that point is counted once.
        const size_t distinct = shell.points.size() - (shell.closed ? 1 : 0);
        const size_t segments = shell.segment_normals.size();
        for (size_t p = 0; p < distinct; ++p) {
            // The segment that ends at the point; the first point of an open shell has none
            // and takes the one that starts there.
            const size_t s = p > 0 ? p - 1 : shell.closed ? segments - 1 : 0;
            // The normals must come out in the same number and order as the vertices, because the
            // normal accessor reuses the position count. An on-axis point has one vertex; any
            // other point has one per segment.
            for (int o = 0; o < (shell.on_axis[p] ? 1 : mesh.segments()); ++o) {
                putYUp(normals, mesh.normal(shell, s, o), 1.0);
            }
        }
    }
    void vertex(const Vec3& v) { putYUp(positions, v, kMetresPerMillimetre); }
    void normal(const Vec3&) {}
    void triangle(const MeshCorner& a, const MeshCorner& b, const MeshCorner& c) {
        for (const MeshCorner* corner : {&a, &b, &c}) {
            // corner->vertex is local to the shell.
            indices.push_back(base + corner->vertex);
        }
    }
    void endShell() {}

    const SolidMesh& mesh;
    uint32_t base = 0;
    std::vector<float> positions;
    std::vector<float> normals;
    std::vector<uint32_t> indices;
};

// The colour picker's sRGB component as the linear value glTF's material factors hold.
double linear(uint32_t component) {
    const double c = component / 255.0;
    // The sRGB decoding curve: 255 gives 1.0, and 10 (0.039, under the knee) gives about 0.003 on
    // the linear part.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

template <class T>
int addView(tinygltf::Model& model, const std::vector<T>& values, int target) {
    // The caller must already have created buffer 0; modelOf does so before its first view.
    tinygltf::Buffer& buffer = model.buffers[0];
    tinygltf::BufferView view;
    view.buffer = 0;
    // Views are packed one after another. Each new view starts at the buffer's current end.
    view.byteOffset = buffer.data.size();
    view.byteLength = values.size() * sizeof(T);
    view.target = target;
    buffer.data.resize(buffer.data.size() + view.byteLength);
    std::memcpy(buffer.data.data() + view.byteOffset, values.data(), view.byteLength);
    model.bufferViews.push_back(view);
    return static_cast<int>(model.bufferViews.size() - 1);
}

int addAccessor(tinygltf::Model& model, int view, int component, size_t count, int type) {
    tinygltf::Accessor accessor;
    accessor.bufferView = view;
    accessor.componentType = component;
    accessor.count = count;
    accessor.type = type;
    model.accessors.push_back(accessor);
    return static_cast<int>(model.accessors.size() - 1);
}

tinygltf::Model modelOf(const GlbMesh& mesh, const SolidLook& look) {
    tinygltf::Model model;
    model.asset.version = "2.0";
    model.asset.generator = "Torvelle";
    model.buffers.emplace_back();

    const size_t vertex_count = mesh.positions.size() / 3;
    const int position =
        addAccessor(model, addView(model, mesh.positions, TINYGLTF_TARGET_ARRAY_BUFFER),
                    TINYGLTF_COMPONENT_TYPE_FLOAT, vertex_count, TINYGLTF_TYPE_VEC3);
    // POSITION accessors carry per-axis minimum and maximum values. Index i % 3 picks the axis of
    // each float.
    std::vector<double> low(3, std::numeric_limits<double>::infinity());
    std::vector<double> high(3, -std::numeric_limits<double>::infinity());
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        low[i % 3] = std::min<double>(low[i % 3], mesh.positions[i]);
        high[i % 3] = std::max<double>(high[i % 3], mesh.positions[i]);
    }
    model.accessors[position].minValues = low;
    model.accessors[position].maxValues = high;
    const int normal =
        addAccessor(model, addView(model, mesh.normals, TINYGLTF_TARGET_ARRAY_BUFFER),
                    TINYGLTF_COMPONENT_TYPE_FLOAT, vertex_count, TINYGLTF_TYPE_VEC3);
    const int indices = addAccessor(
        model, addView(model, mesh.indices, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER),
        TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, mesh.indices.size(), TINYGLTF_TYPE_SCALAR);

    const std::string name = cleanUtf8(look.name);
    tinygltf::Material material;
    material.name = name;
    // The colour holds red in its low byte, then green, then blue.
    material.pbrMetallicRoughness.baseColorFactor = {
        linear(look.color & 0xFFu), linear((look.color >> 8) & 0xFFu),
        linear((look.color >> 16) & 0xFFu), std::clamp<double>(look.opacity, 0.0, 1.0)};
    material.pbrMetallicRoughness.metallicFactor = 0.0;
    // Any opacity below 1 switches on blending; exactly 1 stays opaque.
    material.alphaMode = look.opacity < 1.0f ? "BLEND" : "OPAQUE";
    model.materials.push_back(material);

    tinygltf::Primitive primitive;
    primitive.attributes = {{"POSITION", position}, {"NORMAL", normal}};
    primitive.indices = indices;
    // The model holds a single material and a single mesh, so index 0 refers to each.
    primitive.material = 0;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    tinygltf::Mesh gltf_mesh;
    gltf_mesh.name = name;
    gltf_mesh.primitives.push_back(primitive);
    model.meshes.push_back(gltf_mesh);
    tinygltf::Node node;
    node.name = name;
    node.mesh = 0;
    model.nodes.push_back(node);
    tinygltf::Scene scene;
    scene.nodes = {0};
    model.scenes.push_back(scene);
    model.defaultScene = 0;
    return model;
}

}  // namespace

bool writeGlb(const SolidMesh& mesh, const SolidLook& look, StreamingFileWriter& out) {
    GlbMesh gathered(mesh);
    // The progress callback always returns true, so gathering never stops early.
    emitSolidMesh(mesh, gathered, [](uint64_t) { return true; });
    // The library reports through exceptions of its JSON writer; none may leave here.
    try {
        const tinygltf::Model model = modelOf(gathered, look);
        std::ostringstream bytes;
        tinygltf::TinyGLTF writer;
        // The last two arguments ask for compact JSON and the binary GLB container.
        if (!writer.WriteGltfSceneToStream(&model, bytes, false, true)) {
            return false;
        }
        out.append(bytes.view());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace tv
