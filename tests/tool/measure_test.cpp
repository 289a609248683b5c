#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tool_files.h"
#include "tool_runner.h"

namespace tv {
namespace {

// A drum on the Y axis, radius 0.4 and height 1, with a stroke beside it that bounds nothing.
ObjectDocument drumWithAStroke() {
    ObjectDocument doc;
    doc.segments = 12;
    test::setProfile(doc, {{0.0, -0.5, 0},
                           {0.4, -0.5, 1},
                           {0.4, 0.5, 1},
                           {0.0, 0.5, 1},
                           {0.0, -0.5, 1},
                           {0.6, -0.5, 0},
                           {0.7, 0.5, 1}});
    return doc;
}

TEST(ToolMeasure, PrintsTheDocumentedKeysForTheStepsAndScaleAsked) {
    test::ScratchFolder folder;
    const std::string in = test::writeDocument(folder.file("drum.tvl"), drumWithAStroke());
    const test::ToolRun run = test::runTool({"measure", in, "--scale", "10"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto j = nlohmann::ordered_json::parse(run.out);
    std::vector<std::string> keys;
    for (const auto& item : j.items()) {
        keys.push_back(item.key());
    }
    EXPECT_EQ(keys,
              (std::vector<std::string>{
                  "segments", "scale_mm_per_unit", "wall_mm", "shells", "volume_mm3",
                  "smooth_volume_mm3", "area_mm2", "smooth_area_mm2", "width_mm", "depth_mm",
                  "height_mm", "largest_diameter_mm", "facet_deviation_mm", "segments_for_0_05_mm",
                  "thinnest_wall_mm", "strokes_left_out", "warnings"}));
    EXPECT_EQ(j["segments"], 12);
    EXPECT_EQ(j["scale_mm_per_unit"], 10.0);
    EXPECT_EQ(j["shells"], 1);
    EXPECT_NEAR(j["height_mm"].get<double>(), 10.0, 1e-12);
    EXPECT_NEAR(j["largest_diameter_mm"].get<double>(), 8.0, 1e-12);
    EXPECT_NEAR(j["thinnest_wall_mm"].get<double>(), 8.0, 1e-12);
    // The stroke beside it is left out, as export leaves it out, unless a wall makes a
    // second shell of it.
    EXPECT_EQ(
        j["warnings"][0]["text"],
        "Strokes left out, as they enclose nothing (a wall thickness makes walls of them): 1");
    const auto walled = nlohmann::json::parse(
        test::runTool({"measure", in, "--wall", "1", "--segments", "500"}).out);
    EXPECT_EQ(walled["shells"], 2);
    EXPECT_EQ(walled["segments"], 500);
    EXPECT_EQ(test::runTool({"measure", in, "--segments", "2"}).status, 2);
}

}  // namespace
}  // namespace tv
