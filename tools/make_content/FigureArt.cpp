#include "make_content/FigureArt.h"

#include <nlohmann/json.hpp>

#include "make_content/Canvas.h"
#include "make_content/ShapeKind.h"

namespace Spyglade::Tools {

namespace {

using Platform::Color;
using Platform::Vector2;

constexpr int Width = 128, Height = 192;
// The body's part of the picture is [0, BodyWidth), the arm's the rest, ArmHeight high.
constexpr int BodyWidth = 96, ArmHeight = 112;
constexpr float PixelsPerUnit = 100;

Outline Rectangle(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

}  // namespace

std::string FigureArt::Picture() {
    Canvas canvas(Width, Height);
    const Color shirt{0.2f, 0.55f, 0.9f, 1}, skin{1, 0.8f, 0.62f, 1}, trousers{0.25f, 0.25f, 0.4f, 1};
    // The legs, the shirt and the head with its eyes.
    canvas.FillPolygons({Rectangle(26, 0, 44, 60), Rectangle(52, 0, 70, 60)}, trousers);
    canvas.FillPolygons({Rectangle(18, 56, 78, 128)}, shirt);
    canvas.FillPolygons(Placed(ShapeOutlines(ShapeKind::Circle), {48, 156}, 30, 0), skin);
    canvas.FillPolygons(Placed(ShapeOutlines(ShapeKind::Circle), {38, 160}, 4, 0), Color{0.1f, 0.1f, 0.15f, 1});
    canvas.FillPolygons(Placed(ShapeOutlines(ShapeKind::Circle), {58, 160}, 4, 0), Color{0.1f, 0.1f, 0.15f, 1});
    // The arm, upright: the sleeve from the shoulder, the hand at the top.
    canvas.FillPolygons({Rectangle(104, 0, 120, 70)}, shirt);
    canvas.FillPolygons({Rectangle(106, 70, 118, 92)}, skin);
    canvas.FillPolygons(Placed(ShapeOutlines(ShapeKind::Circle), {112, 98}, 12, 0), skin);
    return canvas.Png();
}

std::string FigureArt::Rig() {
    using Json = nlohmann::ordered_json;
    auto unit = [](float pixels) { return pixels / PixelsPerUnit; };
    const float half = unit(BodyWidth) / 2, shoulderX = unit(72) - half, shoulderY = unit(118);
    const float armHalf = unit(Width - BodyWidth) / 2;
    Json vertices = Json::array(), uv = Json::array(), weights = Json::array();
    auto vertex = [&](float x, float y, float u, float v, int bone) {
        vertices.push_back({x, y});
        uv.push_back({u / Width, v / Height});
        weights.push_back({bone, bone, 1.0f, 0.0f});
    };
    // The body's quad, moved by the body's bone.
    vertex(-half, 0, 0, 0, 0);
    vertex(half, 0, BodyWidth, 0, 0);
    vertex(half, unit(Height), BodyWidth, Height, 0);
    vertex(-half, unit(Height), 0, Height, 0);
    // The arm's quad, standing on the shoulder, moved by the arm's bone.
    vertex(shoulderX - armHalf, shoulderY, BodyWidth, 0, 1);
    vertex(shoulderX + armHalf, shoulderY, Width, 0, 1);
    vertex(shoulderX + armHalf, shoulderY + unit(ArmHeight), Width, ArmHeight, 1);
    vertex(shoulderX - armHalf, shoulderY + unit(ArmHeight), BodyWidth, ArmHeight, 1);
    Json rig;
    rig["pixelsPerUnit"] = PixelsPerUnit;
    rig["vertices"] = vertices;
    rig["uv"] = uv;
    rig["triangles"] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    rig["bones"] = {Json{{"name", "Body"}, {"position", {0, 0}}, {"rotation", 90}},
                    Json{{"name", "Arm"}, {"position", {shoulderX, shoulderY}}, {"rotation", 90}}};
    rig["weights"] = weights;
    return rig.dump(2) + "\n";
}

}  // namespace Spyglade::Tools
