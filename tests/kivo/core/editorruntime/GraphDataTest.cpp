/*
 * Checks the data holders behind the editor's graph and curve overlay drawing, without drawing
 * anything. A GraphData takes its own copy of points and times, keeps a title across data changes,
 * and looks up a point's colour among the individual entries before falling back to the common
 * one. Individual colours are tied to point indexes, so setting new data discards them.
 */
#include "kivo/core/editorruntime/tools/graphdrawing/GraphData.h"

#include <gtest/gtest.h>

#include <vector>

#include "kivo/core/editorruntime/tools/curveoverlay/CurveOverlayData.h"

namespace {

using Kivo::Core::EditorRuntime::Tools::CurveOverlay::CurveOverlayData;
using Kivo::Core::EditorRuntime::Tools::GraphDrawing::GraphData;
using Kivo::Core::EditorRuntime::Tools::GraphDrawing::IndexedColor;
using Platform::Color;

constexpr Color Blue{0, 0, 1, 1};
constexpr Color White{1, 1, 1, 1};

TEST(GraphDataTest, ANewGraphIsEmptyGreenAndRedAndTitledGraph) {
    const GraphData graph;
    EXPECT_TRUE(graph.Points().empty());
    EXPECT_EQ(graph.Title(), "Graph");
    EXPECT_EQ(graph.LineColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(graph.PointColor(), (Color{1, 0, 0, 1}));
    EXPECT_FALSE(graph.IndividualPointColors());
}

TEST(GraphDataTest, NewDataKeepsTheTitleUnlessGivenAndDropsThePointColours) {
    std::vector<float> points{1, 2}, times{0, 1};
    GraphData graph(points, times, "Tiers");
    // Changing the source vector after construction shows that the graph does not refer to the
    // caller's data.
    points[0] = 9;
    EXPECT_EQ(graph.Points(), (std::vector<float>{1, 2})) << "copied";
    graph.SetIndividualPointColor(1, Blue);
    // Without a title argument "Tiers" stays, while the colour set for index 1 goes, since it
    // belonged to the old points.
    graph.SetData(std::vector<float>{3, 4, 5}, std::vector<float>{0, 1, 2});
    EXPECT_EQ(graph.Title(), "Tiers");
    EXPECT_FALSE(graph.IndividualPointColors());
    graph.SetData({}, {}, "Empty");
    EXPECT_EQ(graph.Title(), "Empty");
    EXPECT_TRUE(graph.Points().empty());
}

TEST(GraphDataTest, APointsColourIsReplacedAndComesLast) {
    GraphData graph;
    graph.SetIndividualPointColor(2, Blue);
    graph.SetIndividualPointColor(5, Blue);
    // The old entry for 2 is taken out and the new one appended, so the order becomes 5, 2 and not
    // 2, 5.
    graph.SetIndividualPointColor(2, White);
    EXPECT_EQ(*graph.IndividualPointColors(), (std::vector<IndexedColor>{{5, Blue}, {2, White}}));
    EXPECT_EQ(graph.GetPointColor(2), White);
    // Index 3 has no entry of its own, so the lookup falls back to the common point colour.
    EXPECT_EQ(graph.GetPointColor(3), graph.PointColor());
    // Setting the whole list keeps duplicates as given, unlike the single setter, and the lookup
    // stops at the first match, here Blue.
    graph.SetIndividualPointColors(std::vector<IndexedColor>{{3, Blue}, {3, White}});
    EXPECT_EQ(graph.GetPointColor(3), Blue) << "the first entry of the index";
}

TEST(GraphDataTest, AGraphIsValidWithMatchingPointsAndTimesOfMoreThanOne) {
    struct Case {
        std::vector<float> points, times;
        bool valid;
    };
    // The cases cover a single point, differing lengths, the smallest valid graph of two, and no
    // data, where the lengths match but there are too few points.
    for (const Case& c : std::vector<Case>{{{1}, {0}, false}, {{1, 2}, {0, 1, 2}, false}, {{1, 2}, {0, 1}, true}, {{}, {}, false}})
        EXPECT_EQ(GraphData(c.points, c.times).IsValid(), c.valid) << c.points.size() << " and " << c.times.size();
}

TEST(GraphDataTest, ACurveOverlayIsUnscaledWithNormalisedDataPointsByDefault) {
    const CurveOverlayData overlay("Tiers");
    EXPECT_EQ(overlay.ScaleX, 1);
    EXPECT_EQ(overlay.ScaleY, 1);
    EXPECT_TRUE(overlay.IsDataPointsNormalized);
    EXPECT_FALSE(overlay.IsScaled);
    EXPECT_TRUE(overlay.Curves.empty());
}

}  // namespace
