/*
 * Turns a loaded document into an ordered JSON object for the info command: format and version,
 * each stored field under its key with per-light fields gathered into their light's object, then
 * the axis, display mode, derived values and the profile's points.
 */
#include "tool/document_json.h"

#include "objfile/document_fields.h"
#include "objfile/document_scene.h"

namespace tv::tool {

namespace {

using Json = nlohmann::ordered_json;

// A display mode that selects no item of the list shows as the list's index for that, -1.
int displayModeIndex(uint8_t mode) {
    return mode == kNoDisplayMode ? -1 : mode;
}

// Each stored field under its key; a light's fields go into that light's object.
struct FieldJson {
    Json& document;
    Json& lights;

    // A per-light field writes the same key into each light's object, reading the member through
    // the pointer-to-member the value carries.
    template <class Lights, class T>
    void operator()(const DocumentField& field, const PerLight<Lights, T>& value) const {
        for (int l = 0; l < kLightCount; ++l) {
            lights[static_cast<size_t>(l)][field.key] = value.lights[l].*value.member;
        }
    }
    template <class V>
    void operator()(const DocumentField& field, const V& value) const {
        document[field.key] = value;
    }
};

Json pointsJson(const ObjectProfile& profile) {
    Json points = Json::array();
    for (int i = 0; i < profile.count; ++i) {
        // Each point is [x, y, link], with the link cast to int.
        points.push_back(Json::array(
            {profile.points[i].x, profile.points[i].y, static_cast<int>(profile.links[i])}));
    }
    return points;
}

}  // namespace

nlohmann::ordered_json documentJson(const LoadedDocument& loaded) {
    const ObjectDocument& doc = loaded.document;
    const DerivedValues derived = deriveValues(doc);

    Json version = nullptr;
    if (loaded.version) {
        // The version word splits into its high and low byte, so 0x0203 shows as [2, 3]; a file
        // without a version shows null.
        version = Json::array({*loaded.version >> 8, *loaded.version & 0xFF});
    }
    Json json{
        {"format", loaded.format == FileFormat::Current ? "current" : "legacy"},
        {"version", version},
    };
    // Three empty objects that the per-light fields fill first and the spot values below then
    // extend by index.
    Json lights = Json::array({Json::object(), Json::object(), Json::object()});
    forEachDocumentField(FieldJson{json, lights}, doc);
    json["axis"] = doc.axis_x ? "X" : "Y";
    json["display_mode"] = displayModeIndex(doc.display_mode);
    for (int l = 0; l < kLightCount; ++l) {
        lights[static_cast<size_t>(l)]["spot_direction"] = derived.spot_direction[l];
        lights[static_cast<size_t>(l)]["spot_cutoff"] = derived.spot_cutoff[l];
    }
    json["lights"] = lights;
    json["zoom_factor"] = derived.zoom_factor;
    json["position"] = derived.position;
    json["rotate_speed"] = derived.rotate_speed;
    json["opacity"] = derived.opacity;
    json["material_shininess"] = derived.material_shininess;
    json["points"] = pointsJson(doc.profile);
    return json;
}

}  // namespace tv::tool
