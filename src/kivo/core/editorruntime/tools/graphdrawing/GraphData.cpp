/*
 * Stores copies of a graph's points, times and title and decides the colour of each point.
 * Single-point colours sit in an optional list that overrides the shared point colour by index.
 * New data clears that list, so such colours have to be set after SetData.
 */
#include "kivo/core/editorruntime/tools/graphdrawing/GraphData.h"

#include <algorithm>
#include <utility>

namespace Kivo::Core::EditorRuntime::Tools::GraphDrawing {

GraphData::GraphData(std::span<const float> points, std::span<const float> times, std::string title)
    : _Points(points.begin(), points.end()), _Times(times.begin(), times.end()), _Title(std::move(title)) {}

void GraphData::SetData(std::span<const float> points, std::span<const float> times,
                        std::optional<std::string> title) {
    // The spans must not view this object's own points or times, since assign would overwrite what
    // it reads.
    _Points.assign(points.begin(), points.end());
    _Times.assign(times.begin(), times.end());
    if (title) _Title = std::move(*title);
    // The entries name points by index and would colour unrelated new points.
    _IndividualPointColors.reset();
}

void GraphData::SetColors(const Platform::Color& lineColor, const Platform::Color& pointColor) {
    _LineColor = lineColor;
    _PointColor = pointColor;
}

void GraphData::SetIndividualPointColors(std::optional<std::vector<IndexedColor>> colors) {
    _IndividualPointColors = std::move(colors);
}

void GraphData::SetIndividualPointColor(int index, const Platform::Color& color) {
    std::vector<IndexedColor> colors = _IndividualPointColors.value_or(std::vector<IndexedColor>());
    // With entries for 2, 2 and 5, setting 2 leaves 5 and then the new 2.
    std::erase_if(colors, [index](const IndexedColor& entry) { return entry.Index == index; });
    colors.push_back({index, color});
    _IndividualPointColors = std::move(colors);
}

Platform::Color GraphData::GetPointColor(int index) const {
    if (_IndividualPointColors)
        for (const IndexedColor& entry : *_IndividualPointColors)
            if (entry.Index == index) return entry.Color;
    return _PointColor;
}

}  // namespace Kivo::Core::EditorRuntime::Tools::GraphDrawing
