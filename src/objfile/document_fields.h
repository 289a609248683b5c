// The list of the settings an object file stores, in file order: each field with its
// offset in the current format, its key in the tool's JSON and whether undo puts it back.
// The encoder, the decoder, the undo step and the tool's JSON all walk this one list, so
// a new field is one line here (with its offset in object_file_layout.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "objfile/object_document.h"
#include "objfile/object_file_layout.h"

namespace tv {

struct DocumentField {
    size_t offset;
    const char* key;
    bool undoable = true;  // the orientation is not: the rotation turns it on every frame
};

// One member of each of the three lights, which a file stores one after the other.
template <class Lights, class T>
struct PerLight {
    constexpr PerLight(Lights& of, T ObjectLight::*field) : lights(of), member(field) {}
    Lights& lights;
    T ObjectLight::*member;
};

// Calls visit(field, value_of(documents)...) for every stored setting (the profile apart),
// with the same field of each document side by side; a member of the lights comes as a
// PerLight view.
template <class Visit, class... Documents>
constexpr void forEachDocumentField(Visit&& visit, Documents&... d) {
    namespace of = objfile;
    visit(DocumentField{of::kContinuousOffset, "continuous"}, d.continuous...);
    visit(DocumentField{of::kFlipOffset, "flip"}, d.flip...);
    visit(DocumentField{of::kAxisOffset, "axis"}, d.axis_x...);
    visit(DocumentField{of::kColorsOffset, "colors"}, d.colors...);
    visit(DocumentField{of::kDisplayModeOffset, "display_mode"}, d.display_mode...);
    visit(DocumentField{of::kSegmentsOffset, "segments"}, d.segments...);
    visit(DocumentField{of::kZoomOffset, "zoom_position"}, d.zoom_position...);
    visit(DocumentField{of::kMoveOffset, "move_positions"}, d.move_positions...);
    visit(DocumentField{of::kRotationMatrixOffset, "rotation_matrix", false}, d.rotation_matrix...);
    visit(DocumentField{of::kRotateOffset, "rotate_positions"}, d.rotate_positions...);
    visit(DocumentField{of::kTransparencyOffset, "transparency_position"},
          d.transparency_position...);
    visit(DocumentField{of::kShininessOffset, "shininess_position"}, d.shininess_position...);
    visit(DocumentField{of::kLightOnOffset, "on"}, PerLight(d.lights, &ObjectLight::on)...);
    visit(DocumentField{of::kLightPositionOffset, "position"},
          PerLight(d.lights, &ObjectLight::position)...);
    visit(DocumentField{of::kSpotStepsOffset, "spot_steps"},
          PerLight(d.lights, &ObjectLight::spot_steps)...);
    visit(DocumentField{of::kSpotlightOffset, "spotlight"},
          PerLight(d.lights, &ObjectLight::spotlight)...);
    visit(DocumentField{of::kSpotAngleOffset, "spot_angle"},
          PerLight(d.lights, &ObjectLight::spot_angle)...);
    visit(DocumentField{of::kIndicatedOffset, "indicated"},
          PerLight(d.lights, &ObjectLight::indicated)...);
    visit(DocumentField{of::kRotatedOffset, "rotated"},
          PerLight(d.lights, &ObjectLight::rotated)...);
    visit(DocumentField{of::kShowAxesOffset, "show_axes"}, d.show_axes...);
    visit(DocumentField{of::kShowNormalsOffset, "show_normals"}, d.show_normals...);
}

// Bytes a value takes in a file: booleans one, numbers their own size.
template <class T>
constexpr size_t storedSize(const T&) {
    return sizeof(T);
}
template <class T, size_t N>
constexpr size_t storedSize(const std::array<T, N>& values) {
    return N * storedSize(values[0]);
}
template <class Lights, class T>
constexpr size_t storedSize(const PerLight<Lights, T>& field) {
    return kLightCount * storedSize(field.lights[0].*field.member);
}

// Each field starts where the one before it ends, and the last ends at the point count.
constexpr bool documentFieldsMatchLayout() {
    const ObjectDocument document;
    size_t expected = objfile::kContinuousOffset;
    bool matches = true;
    forEachDocumentField(
        [&](const DocumentField& field, const auto& value) {
            matches = matches && field.offset == expected;
            expected += storedSize(value);
        },
        document);
    return matches && expected == objfile::kPointCountOffset;
}
static_assert(sizeof(bool) == 1);
static_assert(documentFieldsMatchLayout(), "the field list and the file layout disagree");

}  // namespace tv
