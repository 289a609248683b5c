/*
 * Checks that renderFrame issues the expected sequence of OpenGL calls for one frame, against a
 * RecordingGl that logs each call's name, its arguments and the model-view matrix in force at that
 * call. The RenderPass fixture sets up a one-stroke profile of two points and three segments. Each
 * test changes scene, controls or counters, then calls render for an immediate frame or
 * renderRetained for one drawn through display lists; both build RenderInputs from the same
 * fields. Helpers such as slice, namesFrom and indicatorOf cut runs of calls out of the log by
 * name, so tests can check both order and values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "recording_gl.h"
#include "scene_defaults.h"
#include "view3d/render_pass.h"

namespace tv {
namespace {

using test::GlCall;
using test::multiply;
using test::RecordingGl;

using Names = std::vector<std::string>;

// Compares all 16 elements within an absolute 1e-12 rather than exactly, and names the index of
// each element that differs.
void expectMatrixNear(const Matrix4& actual, const Matrix4& expected) {
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-12) << "element " << i;
    }
}

// Up to `count` names from index `from`; fewer where the list ends.
Names slice(const Names& names, int from, int count) {
    // Clamping lets callers pass positions from find unchecked. With 5 names, slice(names, 4, 3)
    // gives one name (4 to min(7, 5)), and a start of -2 becomes 0.
    const int size = static_cast<int>(names.size());
    from = std::clamp(from, 0, size);
    return Names(names.begin() + from, names.begin() + std::min(from + count, size));
}

class RenderPass : public ::testing::Test {
  protected:
    // The stroke runs from (1, -0.5) to (1, 0.5). With three segments the object has two points on
    // each of four meridians, which is the 8 normal3d calls the lit-mode test expects.
    RenderPass() : scene(test::startupScene()) {
        // A short upward stroke right of the Y axis.
        const TProfilePoint points[] = {{1.0, -0.5}, {1.0, 0.5}};
        const int8_t links[] = {kLinkStart, kLinkLeft};
        profile.replace(2, links, points, false);
        controls.segments = 3;
    }

    // counters and frame are fixture fields shared by every render call in a test, so frame_count
    // keeps counting across calls.
    RecordingGl render(const CutFace* cut_face = nullptr) {
        RecordingGl gl;
        renderFrame(gl, RenderInputs{scene, profile, counters, controls, cut_face}, frame);
        return gl;
    }

    // The frame from a fresh set of display lists, as the editor draws its first one.
    RecordingGl renderRetained(const CutFace* cut_face = nullptr) {
        RecordingGl gl;
        // A new RetainedSurface on each call means the frame starts with no lists compiled.
        const auto retained = std::make_unique<RetainedSurface>();
        renderFrame(gl, RenderInputs{scene, profile, counters, controls, cut_face}, frame,
                    *retained);
        return gl;
    }

    // The calls after the transparency switch, from the first one named `from`.
    static Names namesFrom(const RecordingGl& gl, const std::string& from) {
        const Names all = gl.names();
        // find gives -1 when no call has that name, and then the result is empty rather than
        // starting at an invalid offset.
        const int start = gl.find(from);
        return start < 0 ? Names{} : Names(all.begin() + start, all.end());
    }

    TSceneState scene;
    ProfileModel profile;
    FrameCounters counters;
    ViewControls controls;
    SurfaceFrame frame;
};

TEST_F(RenderPass, FrameStartsWithClearThenTheObjectsPlaceAndOrientation) {
    scene.background_rgba = {0.1f, 0.2f, 0.3f, 1.0f};
    scene.position_x = 0.5;
    scene.position_y = -1.25;
    scene.rotation_matrix = multiply(test::rotationY(30.0), test::rotationX(-20.0));
    scene.rotate_speed_y = 1.0f;
    scene.rotate_step_x = 15.0f;
    counters.frame_count = 7;
    counters.no_frame_since_tick = true;
    controls.display_mode = -1;
    // rotate_speed_y and rotate_step_x are set nonzero so that the equality at the end shows an
    // immediate frame applies neither of them to the scene.
    const TSceneState before = scene;
    const RecordingGl gl = render();

    // renderFrame counts the frame (7 becomes 8) and clears the flag that no frame has been drawn
    // since the last tick.
    EXPECT_EQ(counters.frame_count, 8);
    EXPECT_FALSE(counters.no_frame_since_tick);
    // Display mode -1 draws no object, so the frame ends after lighting is disabled, smooth
    // shading is set, and the depth-test and blend switch runs; at the startup opacity that switch
    // enables depth testing and disables blending.
    const Names expected = {"clearColor", "clear",      "loadIdentity", "translatef", "multMatrixd",
                            "disable",    "shadeModel", "enable",       "disable"};
    EXPECT_EQ(gl.names(), expected);
    EXPECT_EQ(gl.calls[0].args, (std::vector<double>{0.1f, 0.2f, 0.3f, 1.0f}));
    EXPECT_EQ(gl.calls[1].args[0], gl::kColorBufferBit | gl::kDepthBufferBit);
    // Arguments are compared as floats because translatef takes floats; -5 is the startup scene's
    // position_z, which the cut-away test reads back from scene.position_z.
    EXPECT_EQ(gl.calls[3].args, (std::vector<double>{0.5f, -1.25f, -5.0f}));
    EXPECT_EQ(gl.calls[5].args[0], gl::kLighting);
    EXPECT_EQ(gl.calls[6].args[0], gl::kSmooth);
    // The model-view matrix ends as T * R; the frame leaves the orientation and the waiting
    // turn as they were.
    expectMatrixNear(gl.modelview(),
                     multiply(test::translation(0.5, -1.25, -5.0), before.rotation_matrix));
    EXPECT_EQ(scene, before);
}

// The branch is an exact test on 1.0: opacity 1 enables depth testing and disables blending.
// Opacity 0.99 sets additive blending (source alpha, one), enables blending and disables depth
// testing.
TEST_F(RenderPass, OnlyOpacityOfExactlyOneIsOpaque) {
    controls.display_mode = -1;
    scene.opacity = 1.0f;
    RecordingGl gl = render();
    int at = gl.find("shadeModel") + 1;
    ASSERT_EQ(slice(gl.names(), at, 2), (Names{"enable", "disable"}));
    EXPECT_EQ(gl.calls[at].args[0], gl::kDepthTest);
    EXPECT_EQ(gl.calls[at + 1].args[0], gl::kBlend);

    scene.opacity = 0.99f;
    gl = render();
    at = gl.find("shadeModel") + 1;
    ASSERT_EQ(slice(gl.names(), at, 3), (Names{"blendFunc", "enable", "disable"}));
    EXPECT_EQ(gl.calls[at].args, (std::vector<double>{gl::kSrcAlpha, gl::kOne}));
    EXPECT_EQ(gl.calls[at + 1].args[0], gl::kBlend);
    EXPECT_EQ(gl.calls[at + 2].args[0], gl::kDepthTest);
}

// Zoom 2 and a 90 degree turn about Z leave the axis vertices at ±3 and unrotated. The turn shows
// up only in the model-view matrix, T * R, in force at begin, so the axes turn with the object.
TEST_F(RenderPass, AxesAreOneBatchOfColouredLinesInObjectSpace) {
    controls.display_mode = -1;
    controls.show_axes = true;
    scene.zoom_factor = 2.0;
    scene.rotation_matrix = test::rotationZ(90.0);
    const RecordingGl gl = render();
    const int begin = gl.find("begin");
    ASSERT_GE(begin, 0);
    EXPECT_EQ(gl.calls[begin].args[0], gl::kLines);
    // Each axis is one colour and vertex pair at its negative end with a dim colour, then one at
    // its positive end with a brighter colour. That makes 12 calls between begin and end, so end
    // sits at begin + 13.
    const std::vector<std::vector<double>> expected = {
        {0.4f, 0, 0}, {-3, 0, 0}, {1, 0.6f, 0.6f}, {3, 0, 0},  // X
        {0, 0.4f, 0}, {0, -3, 0}, {0.6f, 1, 0.6f}, {0, 3, 0},  // Y
        {0, 0, 0.8f}, {0, 0, -3}, {0.6f, 0.6f, 1}, {0, 0, 3},  // Z
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        const GlCall& call = gl.calls[begin + 1 + i];
        EXPECT_EQ(call.name, i % 2 == 0 ? "color3f" : "vertex3f") << i;
        EXPECT_EQ(call.args, expected[i]) << i;
    }
    EXPECT_EQ(gl.calls[begin + 13].name, "end");
    expectMatrixNear(gl.calls[begin].modelview,
                     multiply(test::translation(0, 0, -5), test::rotationZ(90.0)));
}

TEST_F(RenderPass, NormalLinesFollowAxesAndPrecedeTheObject) {
    controls.show_axes = true;
    controls.show_normals = true;
    controls.display_mode = kDisplaySolid;
    const RecordingGl gl = render();
    // Three batches in order: axes, normal lines, then the object's quad strip.
    const auto begins = gl.named("begin");
    ASSERT_EQ(begins.size(), 3u);
    EXPECT_EQ(begins[0].args[0], gl::kLines);      // axes
    EXPECT_EQ(begins[1].args[0], gl::kLines);      // normal lines
    EXPECT_EQ(begins[2].args[0], gl::kQuadStrip);  // the object
    // The normal lines are the first begin after the axes' end.
    const int normals = gl.find("begin", gl.find("end") + 1);
    EXPECT_EQ(gl.calls[normals + 1].name, "color3f");
    // Calls 1 and 3 after begin are the first two colours of the normal lines, (0.5, 0.5, 0) and
    // (1, 1, 0).
    EXPECT_EQ(gl.calls[normals + 1].args, (std::vector<double>{0.5, 0.5, 0}));
    EXPECT_EQ(gl.calls[normals + 3].args, (std::vector<double>{1, 1, 0}));
    // 24 vertex3d calls are the 8 object vertices (two points on four meridians) plus 16
    // normal-line ends, two for each object vertex; axes use vertex3f and are not counted.
    EXPECT_EQ(gl.named("vertex3d").size(), 4u * 4 + 2u * 4);
}

TEST_F(RenderPass, UnlitModesUseTheObjectColourAndLeaveLightsAlone) {
    // Red comes from the low byte, and opacity becomes the alpha of the single color4d.
    controls.object_color = 0x336699;  // R 0x99, G 0x66, B 0x33
    scene.opacity = 0.5f;
    for (int mode : {kDisplayWireFrame, kDisplaySolid}) {
        controls.display_mode = mode;
        // An indicated light would add lightfv calls and a line batch, so an empty lightfv list
        // and the object strip as the first begin show that unlit modes draw no indicators.
        scene.light_indicated[0] = true;
        const RecordingGl gl = render();
        const auto colors = gl.named("color4d");
        ASSERT_EQ(colors.size(), 1u);
        EXPECT_EQ(colors[0].args,
                  (std::vector<double>{0x99 / 255.0f, 0x66 / 255.0f, 0x33 / 255.0f, 0.5}));
        EXPECT_TRUE(gl.named("lightfv").empty());
        EXPECT_TRUE(gl.named("materialfv").empty());
        // Mode 0 is the wire frame, drawn as a line strip; the solid mode uses quad strips.
        EXPECT_EQ(gl.named("begin")[0].args[0], mode == 0 ? gl::kLineStrip : gl::kQuadStrip);
        EXPECT_TRUE(gl.named("normal3d").empty());
        // The object colour is set just before the object's begin, with nothing between.
        EXPECT_EQ(namesFrom(gl, "color4d")[1], "begin");
    }
}

TEST_F(RenderPass, NoSelectedModeDrawsNoObject) {
    controls.display_mode = -1;
    EXPECT_EQ(render().find("begin"), -1);
    // 4 is past the last display mode and, like -1, draws no object.
    controls.display_mode = 4;
    EXPECT_EQ(render().find("begin"), -1);
}

TEST_F(RenderPass, LitModesSetMaterialShadeModelLightsThenDrawWithNormals) {
    for (int mode : {kDisplayFlat, kDisplaySmooth}) {
        controls.display_mode = mode;
        const RecordingGl gl = render();
        // Lit modes set four materials, then the shade model, then the light-model ambient, in
        // that order.
        const Names tail = namesFrom(gl, "materialfv");
        const Names expected_head = {"materialfv", "materialfv", "materialfv",
                                     "materialfv", "shadeModel", "lightModelfv"};
        ASSERT_EQ(slice(tail, 0, 6), expected_head);
        const auto materials = gl.named("materialfv");
        EXPECT_EQ(materials[0].args[1], gl::kDiffuse);
        EXPECT_EQ(materials[1].args[1], gl::kAmbient);
        EXPECT_EQ(materials[2].args[1], gl::kSpecular);
        EXPECT_EQ(materials[3].args,
                  (std::vector<double>{gl::kFrontAndBack, gl::kShininess, 100.0}));
        EXPECT_EQ(materials[0].args[0], gl::kFrontAndBack);
        EXPECT_EQ(materials[0].args[3], 0x80 / 255.0f);
        const int shade = gl.find("shadeModel", gl.find("materialfv"));
        EXPECT_EQ(gl.calls[shade].args[0], mode == kDisplayFlat ? gl::kFlat : gl::kSmooth);
        EXPECT_EQ(gl.named("lightModelfv")[0].args,
                  (std::vector<double>{gl::kLightModelAmbient, 0x80 / 255.0f, 0x80 / 255.0f,
                                       0x80 / 255.0f, 1.0f}));
        // Lighting is enabled by the call just before the object's begin, after every light has
        // been set.
        const int lighting = gl.find("begin") - 1;
        EXPECT_EQ(gl.calls[lighting].name, "enable");
        EXPECT_EQ(gl.calls[lighting].args[0], gl::kLighting);
        // One normal per object vertex: two points on four meridians.
        EXPECT_EQ(gl.named("normal3d").size(), 8u);
    }
}

TEST_F(RenderPass, LightsOnAreSetUpInOrderAndLightsOffDisabled) {
    controls.display_mode = kDisplaySmooth;
    scene.zoom_factor = 2.0;
    scene.light_on = {true, false, true};
    scene.light_rotated = {true, false, true};
    scene.light_position[2] = {0.5f, -1.0f, 2.0f, 1.0f};
    scene.spot_cutoff[2] = 30.0f;
    scene.spot_direction[2] = {0.0f, 0.6f, -0.8f};
    const RecordingGl gl = render();

    // tail[0] is lightModelfv. Then tail[1..7] sets up light 0, tail[8] disables light 1 and
    // tail[9..15] sets up light 2, so lights are handled in index order.
    const Names tail = namesFrom(gl, "lightModelfv");
    const Names light_calls = {"lightfv", "lightfv", "lightfv", "lightfv",
                               "lightfv", "lightfv", "enable"};
    ASSERT_EQ(slice(tail, 1, 7), light_calls);
    EXPECT_EQ(tail[8], "disable");
    ASSERT_EQ(slice(tail, 9, 7), light_calls);

    const auto lights = gl.named("lightfv");
    // Two lights on, six lightfv calls each; light 1 adds none.
    ASSERT_EQ(lights.size(), 12u);
    const std::vector<GlEnum> order = {gl::kAmbient,  gl::kDiffuse,    gl::kSpecular,
                                       gl::kPosition, gl::kSpotCutoff, gl::kSpotDirection};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(lights[i].args[0], gl::kLight0);
        EXPECT_EQ(lights[6 + i].args[0], gl::kLight2);
        EXPECT_EQ(lights[i].args[1], order[i]);
        EXPECT_EQ(lights[6 + i].args[1], order[i]);
    }
    EXPECT_EQ(lights[1].args, (std::vector<double>{gl::kLight0, gl::kDiffuse, 0xCC / 255.0f,
                                                   0xCC / 255.0f, 0xCC / 255.0f, 1.0f}));
    // Positions are zoomed except w; the spot direction is not zoomed.
    EXPECT_EQ(lights[3].args, (std::vector<double>{gl::kLight0, gl::kPosition, -2, 2, 2, 0}));
    // Light 2 at (0.5, -1, 2, 1) with zoom 2 goes to (1, -2, 4), with w kept at 1. The cutoff and
    // direction follow without zoom.
    EXPECT_EQ(lights[9].args, (std::vector<double>{gl::kLight2, gl::kPosition, 1, -2, 4, 1}));
    EXPECT_EQ(lights[10].args, (std::vector<double>{gl::kLight2, gl::kSpotCutoff, 30}));
    EXPECT_EQ(lights[11].args,
              (std::vector<double>{gl::kLight2, gl::kSpotDirection, 0.0f, 0.6f, -0.8f}));
    // Light 1 is off, and the first disable after the light model turns it off.
    EXPECT_EQ(gl.calls[gl.find("disable", gl.find("lightModelfv"))].args[0], gl::kLight1);
}

TEST_F(RenderPass, FixedLightIsGivenWithoutTheRotationRotatedLightWithIt) {
    controls.display_mode = kDisplayFlat;
    scene.rotation_matrix = test::rotationY(40.0);
    scene.position_x = 1.0;
    scene.light_rotated[0] = false;
    RecordingGl gl = render();
    const Matrix4 rotation = scene.rotation_matrix;
    // The search starts after lightModelfv so that the push belongs to light 0's setup.
    const int push = gl.find("pushMatrix", gl.find("lightModelfv"));
    ASSERT_GE(push, 0);
    // A light that does not turn with the object gets a matrix of position only: the current
    // matrix is pushed and replaced by translate(1, 0, -5).
    ASSERT_EQ(slice(gl.names(), push, 3), (Names{"pushMatrix", "loadIdentity", "translatef"}));
    EXPECT_EQ(gl.calls[push + 2].args, (std::vector<double>{1, 0, -5}));
    // The fourth lightfv after the push, after ambient, diffuse and specular, is the position, so
    // it is given under the translation alone.
    const int position = gl.find("lightfv", push) + 3;
    expectMatrixNear(gl.calls[position].modelview, test::translation(1, 0, -5));
    const int enable = gl.find("enable", position);
    // The pop follows the light's enable, so the object is drawn under T * R again.
    EXPECT_EQ(gl.calls[enable + 1].name, "popMatrix");
    expectMatrixNear(gl.modelview(), multiply(test::translation(1, 0, -5), rotation));

    scene.light_rotated[0] = true;
    gl = render();
    // A rotated light needs no push or pop; its position is taken under T * R.
    EXPECT_EQ(gl.find("pushMatrix", gl.find("lightModelfv")), -1);
    EXPECT_EQ(gl.find("popMatrix", gl.find("lightModelfv")), -1);
    expectMatrixNear(gl.calls[gl.find("lightfv") + 3].modelview,
                     multiply(test::translation(1, 0, -5), scene.rotation_matrix));
}

// The indicator lines of light 0 (vertices and colour) in a lit frame.
struct Indicator {
    std::vector<double> color;
    std::vector<std::vector<double>> vertices;
};

// Light 0's indicator is the line batch between the light model and the first lightfv. The call
// just before begin is its colour, and each call up to end is one vertex. Without such a batch the
// result is empty.
Indicator indicatorOf(const RecordingGl& gl) {
    Indicator out;
    const int begin = gl.find("begin", gl.find("lightModelfv"));
    // A begin after the first lightfv is the object or a later batch, not light 0's indicator.
    if (begin < 0 || begin > gl.find("lightfv")) {
        return out;
    }
    out.color = gl.calls[begin - 1].args;
    for (int i = begin + 1; gl.calls[i].name != "end"; ++i) {
        out.vertices.push_back(gl.calls[i].args);
    }
    return out;
}

TEST_F(RenderPass, DirectionalLightIndicatorComesFromTheLightsDirection) {
    controls.display_mode = kDisplaySmooth;
    scene.light_indicated[0] = true;
    scene.light_position[0] = {0.0f, 3.0f, 4.0f, 0.0f};
    scene.zoom_factor = 2.0;
    scene.light_diffuse[0] = {0.25f, 0.5f, 0.75f, 1.0f};
    Indicator indicator = indicatorOf(render());
    // The indicator is drawn in the light's diffuse RGB; alpha is dropped.
    EXPECT_EQ(indicator.color, (std::vector<double>{0.25, 0.5, 0.75}));
    // A directional light gets one line, from a far point along its direction, here (0, 60, 80)
    // for direction (0, 3, 4), to the origin.
    ASSERT_EQ(indicator.vertices.size(), 2u);
    EXPECT_NEAR(indicator.vertices[0][0], 0.0, 1e-12);
    EXPECT_NEAR(indicator.vertices[0][1], 60.0, 1e-12);
    EXPECT_NEAR(indicator.vertices[0][2], 80.0, 1e-12);
    EXPECT_EQ(indicator.vertices[1], (std::vector<double>{0, 0, 0}));

    scene.light_position[0] = {0.0f, 0.0f, 0.0f, 0.0f};
    indicator = indicatorOf(render());
    ASSERT_EQ(indicator.vertices.size(), 2u);
    // A zero direction puts the far end at the origin as well, and still gives two vertices.
    EXPECT_EQ(indicator.vertices[0], (std::vector<double>{0, 0, 0}));
}

TEST_F(RenderPass, PositionedLightIndicatorIsACrossWithSpotLine) {
    controls.display_mode = kDisplaySmooth;
    scene.light_indicated[0] = true;
    scene.light_position[0] = {1.0f, 0.5f, -1.0f, 1.0f};
    scene.zoom_factor = 2.0;
    Indicator indicator = indicatorOf(render());
    const std::vector<std::vector<double>> cross = {{1.5, 1, -2}, {2.5, 1, -2}, {2, 0.5, -2},
                                                    {2, 1.5, -2}, {2, 1, -2.5}, {2, 1, -1.5}};
    EXPECT_EQ(indicator.vertices, cross);

    scene.spot_cutoff[0] = 45.0f;
    scene.spot_direction[0] = {0.0f, 0.0f, -1.0f};
    indicator = indicatorOf(render());
    // A cutoff of 45 adds two vertices: a line from the zoomed position two units along the spot
    // direction (0, 0, -1), to (2, 1, -4).
    ASSERT_EQ(indicator.vertices.size(), 8u);
    EXPECT_EQ(indicator.vertices[6], (std::vector<double>{2, 1, -2}));
    EXPECT_EQ(indicator.vertices[7], (std::vector<double>{2, 1, -4}));

    scene.light_indicated[0] = false;
    EXPECT_TRUE(indicatorOf(render()).vertices.empty());
}

TEST_F(RenderPass, SegmentsAsTypedAndAxisReachTheBuilder) {
    controls.display_mode = kDisplaySolid;
    controls.segments = 0;
    // Zero segments draws no object at all.
    EXPECT_EQ(render().find("begin"), -1);
    controls.segments = 5;
    controls.axis = Axis::X;
    const RecordingGl gl = render();
    const auto vertices = gl.named("vertex3d");
    // Two points on each of six meridians, five segments plus the closing one. About X the first
    // vertex is the first profile point, (1, -0.5), unturned.
    ASSERT_EQ(vertices.size(), 12u);
    EXPECT_EQ(vertices[0].args, (std::vector<double>{1.0, -0.5, 0.0}));
}

using Executed = std::vector<std::pair<std::string, std::vector<double>>>;

// Only names and arguments are kept, so frames compared this way may differ in the model-view
// matrices recorded.
Executed executed(const RecordingGl& gl) {
    Executed out;
    for (const GlCall& call : gl.calls) {
        out.emplace_back(call.name, call.args);
    }
    return out;
}

// One triangle of a face and one line of its outline.
CutFace smallCutFace() {
    // The first list holds the triangle's three points and the second the outline's two ends.
    return {{{0.5, 0.0}, {1.0, 0.0}, {1.0, 0.5}}, {{0.5, 0.25}, {1.0, 0.25}}};
}

TEST_F(RenderPass, CutAwayOffIsTheFrameWithoutItInEveryMode) {
    const CutFace face = smallCutFace();
    scene.light_indicated[0] = true;
    controls.show_axes = true;
    controls.show_normals = true;
    // The modes -1 to 3 cover no object and every display mode. In each one, a face without
    // cut_away, and cut_away without a face, give exactly the calls of the plain frame, immediate
    // or through lists.
    for (int mode : {-1, 0, 1, 2, 3}) {
        controls.display_mode = mode;
        controls.cut_away = false;
        const Executed plain = executed(render());
        const Executed plain_retained = executed(renderRetained());
        EXPECT_EQ(executed(render(&face)), plain) << mode;
        EXPECT_EQ(executed(renderRetained(&face)), plain_retained) << mode;
        controls.cut_away = true;
        EXPECT_EQ(executed(render()), plain) << mode;  // no face to show: the whole solid
    }
}

TEST_F(RenderPass, CutAwayClipsTheObjectInObjectSpaceAndFillsBothFacesOfTheCut) {
    const CutFace face = smallCutFace();
    scene.zoom_factor = 2.0;
    scene.rotation_matrix = multiply(test::rotationY(30.0), test::rotationX(-20.0));
    controls.cut_away = true;
    controls.show_normals = true;
    controls.display_mode = kDisplaySmooth;
    const RecordingGl gl = render(&face);

    // The plane turns with the object; the object's strips are clipped, not the normal
    // lines drawn before them.
    const int clip = gl.find("clipPlane");
    ASSERT_GE(clip, 0);
    const GlCall& plane = gl.calls[static_cast<size_t>(clip)];
    // The plane (0, 0, -1, 0) keeps z <= 0. It is set under T * R, so it lies in object space and
    // turns with the object.
    EXPECT_EQ(plane.args, (std::vector<double>{gl::kClipPlane0, 0, 0, -1, 0}));
    expectMatrixNear(plane.modelview,
                     multiply(test::translation(static_cast<float>(scene.position_x),
                                                static_cast<float>(scene.position_y),
                                                static_cast<float>(scene.position_z)),
                              scene.rotation_matrix));
    const Names names = gl.names();
    // The normal lines' begin comes before the clip plane, so they are not clipped.
    EXPECT_LT(gl.find("begin"), clip);
    EXPECT_EQ(slice(names, clip + 1, 2), (Names{"enable", "begin"}));
    EXPECT_EQ(gl.calls[static_cast<size_t>(clip + 1)].args[0], gl::kClipPlane0);
    // Clipping is switched off right after the object, so the face that follows is drawn whole.
    const int unclip = gl.find("disable", clip);
    EXPECT_EQ(gl.calls[static_cast<size_t>(unclip)].args[0], gl::kClipPlane0);
    EXPECT_EQ(gl.calls[static_cast<size_t>(clip + 2)].args[0], gl::kQuadStrip);

    // Then the face at meridian 0 and, narrowed by cos(pi / 3) for three steps, its mirror
    // half a turn away, facing the way the cut opens.
    EXPECT_EQ(slice(names, unclip + 1, 3), (Names{"begin", "normal3d", "vertex3d"}));
    EXPECT_EQ(gl.calls[static_cast<size_t>(unclip + 1)].args[0], gl::kTriangles);
    EXPECT_EQ(gl.calls[static_cast<size_t>(unclip + 2)].args, (std::vector<double>{0, 0, 1}));
    // The face at zoom 2 gives (0.5, 0) → (1, 0), (1, 0) → (2, 0) and (1, 0.5) → (2, 1). The
    // mirror negates x and scales it by cos(pi / 3) = 0.5, so (2, 1) becomes (-1, 1).
    const std::vector<std::vector<double>> expected = {{1, 0, 0},    {2, 0, 0},  {2, 1, 0},
                                                       {-0.5, 0, 0}, {-1, 0, 0}, {-1, 1, 0}};
    for (size_t i = 0; i < expected.size(); ++i) {
        const GlCall& vertex = gl.calls[static_cast<size_t>(unclip + 3) + i];
        for (size_t c = 0; c < 3; ++c) {
            EXPECT_NEAR(vertex.args[c], expected[i][c], 1e-12) << i;
        }
    }
    EXPECT_EQ(names.back(), "end");

    // The wire frame draws the outline; about X the mirror is across the X axis, and an even
    // count of steps has a meridian there.
    controls.display_mode = kDisplayWireFrame;
    controls.axis = Axis::X;
    controls.segments = 4;
    controls.show_normals = false;
    const RecordingGl wire = render(&face);
    const int outline = wire.find("begin", wire.find("disable", wire.find("clipPlane")));
    EXPECT_EQ(wire.calls[static_cast<size_t>(outline)].args[0], gl::kLines);
    std::vector<std::vector<double>> vertices;
    for (size_t i = static_cast<size_t>(outline) + 1; wire.calls[i].name != "end"; ++i) {
        vertices.push_back(wire.calls[i].args);
    }
    // The outline (0.5, 0.25)-(1, 0.25) zoomed is (1, 0.5)-(2, 0.5). About X the mirror negates y,
    // and with four steps there is a meridian half a turn away, so no narrowing applies.
    EXPECT_EQ(vertices, (std::vector<std::vector<double>>{
                            {1, 0.5, 0}, {2, 0.5, 0}, {1, -0.5, 0}, {2, -0.5, 0}}));

    // Fewer than three steps enclose nothing: no face.
    controls.segments = 2;
    const RecordingGl flat = render(&face);
    EXPECT_EQ(flat.find("begin", flat.find("disable", flat.find("clipPlane"))), -1);
}

}  // namespace
}  // namespace tv
