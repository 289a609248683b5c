// The measures of the solid an export to a printable file (STL, 3MF) writes: the same
// region, walls, scale, axis and steps. They follow exactly from the region's boundaries:
// a boundary edge turned about the axis sweeps a band whose volume and area have closed
// forms, for the smooth solid and for the faceted one the file holds, where every circle
// is the regular polygon of the step count through its points.
#pragma once

#include <optional>
#include <vector>

#include "objfile/solid_export.h"
#include "profile/profile_model.h"

namespace tv {

// The largest distance between a facet and the smooth surface a print is expected to
// show, in millimetres.
inline constexpr double kVisibleFacetDeviation = 0.05;

struct SolidMeasures {
    int segments = 3;  // the step count measured
    double scale = kPrintMillimetresPerUnit;
    int shells = 0;
    // Millimetres, square and cubic millimetres.
    double faceted_volume = 0.0;
    double smooth_volume = 0.0;
    double faceted_area = 0.0;
    double smooth_area = 0.0;
    // The faceted solid standing upright, the axis vertical, as the file holds it.
    double width = 0.0;
    double depth = 0.0;
    double height = 0.0;
    double largest_diameter = 0.0;  // of the smooth solid
    // The largest distance between a facet and the smooth surface.
    double facet_deviation = 0.0;
    // The fewest steps that bring it under kVisibleFacetDeviation; absent when even 999
    // steps do not.
    std::optional<int> segments_for_smooth_look;
    // The thinnest wall across the inside (see measureSolid); absent when not measured or
    // when there is no solid.
    std::optional<double> thinnest_wall;
    int strokes_left_out = 0;
    std::vector<ExportWarning> warnings;  // only measured with the thinnest wall
};

enum class MeasureScope {
    Glance,  // the sizes, volumes, areas and facet deviation: cheap, for the editor
    Full,    // also the thinnest wall and the warnings export gives
};

// Measures the solid `settings` give (its format is taken as a printable one). The
// thinnest wall is measured in the meridian section (the region and its mirror image
// across the axis, where the axis is no boundary): the shortest segment across the inside
// between two boundary points that are each the nearest of the boundary around them to the
// other, so that the segment meets an edge square or a corner from within the directions
// in which that corner is nearest (a wall: two faces facing each other). Where the
// boundary turns by at most 20 degrees it counts as a curve drawn in facets and leans that
// much. Between straight edges such a pair always has a corner at one end, and every corner
// is tried against every edge, so the measure is exact for the faceted section; a place
// that only tapers to a point (a cone's tip) is no wall, and a section of such places only
// has none.
SolidMeasures measureSolid(const ProfileModel& profile, const SolidExportSettings& settings,
                           MeasureScope scope);

}  // namespace tv
