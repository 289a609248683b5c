/*
 * Builds a benchmark scene from a fresh default document's scene state, with controls turning
 * about Y in smooth display, axes and normals off, and a wavy profile of `points` points.
 */
#include "bench_scene.h"

#include "bench_profile.h"
#include "objfile/document_scene.h"
#include "objfile/object_document.h"

namespace tv::bench {

DefaultScene::DefaultScene(int points, int segments) {
    const auto document = std::make_unique<ObjectDocument>();
    applyToSceneState(*document, scene);
    controls = ViewControls{Axis::Y,  kDisplaySmooth,
                            false,    false,
                            segments, static_cast<uint32_t>(document->colors[kColorObject])};
    fillWavyProfile(*profile, points);
}

}  // namespace tv::bench
