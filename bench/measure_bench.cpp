// Measuring the solid an export writes, at the largest profiles: the editor's read-out
// (the glance: the region, volumes, areas and sizes), measured at most once every 150 ms
// while a point is dragged, and the tool's full measure with the thinnest wall.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench_profile.h"
#include "bench_scene.h"
#include "objfile/solid_measure.h"

namespace tv::bench {
namespace {

// The wavy stroke and its copy 0.02 units (1 mm) nearer the axis, joined into one closed
// loop of 3833 points: the largest closed profile a file holds.
void fillBand(ProfileModel& profile) {
    ProfileModel wave;
    fillWavyProfile(wave, (kLargestDocumentPoints - 1) / 2);
    std::vector<TProfilePoint> points;
    for (int i = 0; i < wave.pointCount(); ++i) {
        points.push_back(wave.points[i]);
    }
    for (int i = wave.pointCount() - 1; i >= 0; --i) {
        points.push_back({wave.points[i].x - 0.02, wave.points[i].y});
    }
    points.push_back(points.front());
    std::vector<int8_t> links(points.size(), kLinkLeft);
    links[0] = kLinkStart;
    profile.replace(static_cast<int>(points.size()), links.data(), points.data(), false);
}

void BM_SolidMeasure(benchmark::State& state) {
    auto profile = std::make_unique<ProfileModel>();
    SolidExportSettings settings;
    settings.segments = 999;
    if (state.range(0) == 0) {
        fillBand(*profile);
    } else {
        fillWavyProfile(*profile, kLargestDocumentPoints);
        settings.wall = 1.0;
    }
    const auto scope = state.range(1) == 0 ? MeasureScope::Glance : MeasureScope::Full;
    state.counters["points"] = profile->pointCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(measureSolid(*profile, settings, scope));
    }
}
// profile: 0 the closed band, 1 the wavy stroke with a 1 mm wall; scope: 0 glance, 1 full.
BENCHMARK(BM_SolidMeasure)
    ->ArgNames({"profile", "scope"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tv::bench
