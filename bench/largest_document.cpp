// Writes the documents the export measurement compares: the largest object file (3834
// points of the wavy profile, 999 steps, smooth shading), an OpenSCAD file that turns a
// comparable profile (a band of 3834 points along the same wave) in 999 steps, so that both
// make about 7.66 million triangles, and optionally that band as a closed loop of 3833
// points in an object file, the largest closed profile a file holds. With --turning it
// writes instead the document the editor's processor time is measured with while it turns
// (scripts/measure-view-cpu.sh): 2000 points, 64 steps, smooth shading, turning about Y at
// a speed of 1.
//
//     torvelle_bench_document largest.tvl largest.scad [band.tvl]
//     torvelle_bench_document --turning turning.tvl
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string_view>
#include <vector>

#include "bench_profile.h"
#include "bench_scene.h"
#include "objfile/object_encoder.h"

namespace {

constexpr int kSegments = 999;
// OpenSCAD merges vertices closer than its own grid: the band is drawn 100 times larger,
// so that it keeps all its points.
constexpr double kScadScale = 100.0;
constexpr double kBandWidth = 0.02;
constexpr int kTurningPoints = 2000;
constexpr int kTurningSegments = 64;
// The y speed's track position for a speed of 1 (its sign is reversed).
constexpr int32_t kTurningSpeedPosition = -4;

bool writeObjectFile(const char* path, const tv::ProfileModel& profile, int segments = kSegments,
                     int32_t speed_position = 0) {
    auto document = std::make_unique<tv::ObjectDocument>();
    document->display_mode = 3;
    document->segments = static_cast<uint16_t>(segments);
    document->rotate_positions[1] = speed_position;
    document->profile.count = static_cast<uint16_t>(profile.pointCount());
    for (int i = 0; i < profile.pointCount(); ++i) {
        document->profile.points[i] = profile.points[i];
        document->profile.links[i] = profile.point_links[i];
    }
    const tv::EncodeResult encoded = tv::encodeObjectFile(*document);
    if (encoded.status != tv::EncodeStatus::Ok) {
        return false;
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(encoded.image.data()),
              static_cast<std::streamsize>(encoded.image.size()));
    return static_cast<bool>(out);
}

bool writeWavyFile(const char* path) {
    auto profile = std::make_unique<tv::ProfileModel>();
    tv::bench::fillWavyProfile(*profile, tv::bench::kLargestDocumentPoints);
    return writeObjectFile(path, *profile);
}

bool writeTurningFile(const char* path) {
    auto profile = std::make_unique<tv::ProfileModel>();
    tv::bench::fillWavyProfile(*profile, kTurningPoints);
    return writeObjectFile(path, *profile, kTurningSegments, kTurningSpeedPosition);
}

// The band as one closed stroke: along the wave, back along its copy, and to the start.
bool writeBandFile(const char* path) {
    constexpr int kHalf = (tv::bench::kLargestDocumentPoints - 1) / 2;
    auto wave = std::make_unique<tv::ProfileModel>();
    tv::bench::fillWavyProfile(*wave, kHalf);
    std::vector<tv::TProfilePoint> points;
    for (int i = 0; i < 2 * kHalf; ++i) {
        const bool back = i >= kHalf;
        const tv::TProfilePoint& p = wave->points[back ? 2 * kHalf - 1 - i : i];
        points.push_back({back ? p.x - kBandWidth : p.x, p.y});
    }
    points.push_back(points.front());
    std::vector<int8_t> links(points.size(), tv::kLinkLeft);
    links[0] = tv::kLinkStart;
    auto band = std::make_unique<tv::ProfileModel>();
    band->replace(static_cast<int>(points.size()), links.data(), points.data(), false);
    return writeObjectFile(path, *band);
}

// Half the points along the wave, half back along a copy of it kBandWidth nearer the axis.
bool writeScadFile(const char* path) {
    constexpr int kHalf = tv::bench::kLargestDocumentPoints / 2;
    auto wave = std::make_unique<tv::ProfileModel>();
    tv::bench::fillWavyProfile(*wave, kHalf);
    std::ofstream out(path);
    out << "// A band along the wave of the largest document, turned in " << kSegments
        << " steps.\n";
    out << "rotate_extrude($fn = " << kSegments << ") polygon(points = [\n";
    out.precision(17);
    for (int i = 0; i < 2 * kHalf; ++i) {
        const bool back = i >= kHalf;
        const tv::TProfilePoint& p = wave->points[back ? 2 * kHalf - 1 - i : i];
        out << "  [" << kScadScale * (back ? p.x - kBandWidth : p.x) << ", " << kScadScale * p.y
            << "],\n";
    }
    out << "]);\n";
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--turning") {
        return writeTurningFile(argv[2]) ? 0 : 1;
    }
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s OUT.tvl OUT.scad [BAND.tvl]\n       %s --turning OUT.tvl\n",
                     argv[0], argv[0]);
        return 2;
    }
    if (!writeWavyFile(argv[1]) || !writeScadFile(argv[2]) ||
        (argc == 4 && !writeBandFile(argv[3]))) {
        std::fprintf(stderr, "%s: could not write the documents\n", argv[0]);
        return 1;
    }
    return 0;
}
