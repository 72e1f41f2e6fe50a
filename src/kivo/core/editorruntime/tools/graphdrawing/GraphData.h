#pragma once
// The points of a graph the editor draws: values over times, a title and colours, with optional
// colours of single points.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kivo/core/editorruntime/tools/graphdrawing/IndexedColor.h"
#include "platform/render/Color.h"

namespace Kivo::Core::EditorRuntime::Tools::GraphDrawing {

class GraphData {
public:
    static constexpr Platform::Color DefaultLineColor{0, 1, 0, 1};
    static constexpr Platform::Color DefaultPointColor{1, 0, 0, 1};

    // No points, the title "Graph".
    GraphData() = default;
    // Copies of the points and times (an empty span stands for a missing array).
    GraphData(std::span<const float> points, std::span<const float> times, std::string title = "Graph");

    const std::vector<float>& Points() const { return _Points; }
    const std::vector<float>& Times() const { return _Times; }
    const std::string& Title() const { return _Title; }
    const Platform::Color& LineColor() const { return _LineColor; }
    const Platform::Color& PointColor() const { return _PointColor; }
    // Unset until colours of single points are given.
    const std::optional<std::vector<IndexedColor>>& IndividualPointColors() const { return _IndividualPointColors; }

    // New points and times; the title only when one is given; every colour of a single point goes.
    void SetData(std::span<const float> points, std::span<const float> times,
                 std::optional<std::string> title = std::nullopt);
    void SetColors(const Platform::Color& lineColor, const Platform::Color& pointColor);
    void SetIndividualPointColors(std::optional<std::vector<IndexedColor>> colors);
    // Replaces the point's colour: any entry of that index goes and the new one comes last.
    void SetIndividualPointColor(int index, const Platform::Color& color);
    // The colour of the point's first entry, else PointColor.
    Platform::Color GetPointColor(int index) const;

    // Points and times of the same length, more than one of them.
    bool IsValid() const { return _Points.size() == _Times.size() && _Points.size() > 1; }

private:
    std::vector<float> _Points;
    std::vector<float> _Times;
    std::string _Title = "Graph";
    Platform::Color _LineColor = DefaultLineColor;
    Platform::Color _PointColor = DefaultPointColor;
    std::optional<std::vector<IndexedColor>> _IndividualPointColors;
};

}  // namespace Kivo::Core::EditorRuntime::Tools::GraphDrawing
