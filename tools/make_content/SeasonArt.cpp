#include "make_content/SeasonArt.h"

#include <stdexcept>

#include "make_content/Canvas.h"
#include "make_content/ShapeKind.h"

namespace Spyglade::Tools {

using Platform::Color;

namespace {

Color Darker(Color color, float factor) { return {color.r * factor, color.g * factor, color.b * factor, color.a}; }

// The mushroom filled with the cap's colour on a side of that many pixels, over an optional disc.
std::string MushroomPicture(const SeasonLook& look, int pixels, bool disc) {
    Canvas canvas(pixels, pixels);
    const float half = pixels / 2.f;
    if (disc) canvas.FillPolygons(Placed(ShapeOutlines(ShapeKind::Circle), {half, half}, half - 1, 0), look.background);
    const Outlines mushroom = Placed(ShapeOutlines(ShapeKind::Mushroom), {half, half}, half * (disc ? 0.62f : 0.9f), 0);
    canvas.FillPolygons(mushroom, look.cap);
    canvas.Shade(0.8f, 1.15f);
    canvas.StrokePolygons(mushroom, pixels / 32.f, Darker(look.cap, 0.45f));
    return canvas.Png();
}

// The "x2" of double time: two overlapping mushrooms on a gold disc.
std::string DoublePicture(const SeasonLook& look, int pixels) {
    Canvas canvas(pixels, pixels);
    const float half = pixels / 2.f;
    canvas.FillPolygons(Placed(ShapeOutlines(ShapeKind::Circle), {half, half}, half - 1, 0), {0.98f, 0.8f, 0.25f, 1});
    for (float dx : {-0.22f, 0.22f}) {
        const Outlines mushroom = Placed(ShapeOutlines(ShapeKind::Mushroom), {half * (1 + dx), half}, half * 0.45f, 0);
        canvas.FillPolygons(mushroom, look.cap);
        canvas.StrokePolygons(mushroom, pixels / 40.f, Darker(look.cap, 0.45f));
    }
    return canvas.Png();
}

}  // namespace

const std::vector<SeasonLook>& SeasonArt::Looks() {
    static const std::vector<SeasonLook> looks{{"Spring", {0.86f, 0.2f, 0.18f, 1}, {0.55f, 0.8f, 0.45f, 1}},
                                               {"Autumn", {0.9f, 0.55f, 0.15f, 1}, {0.55f, 0.35f, 0.2f, 1}}};
    return looks;
}

std::string SeasonArt::Resource(const SeasonLook& look, std::string_view picture) {
    return "UI/Mushroom/" + look.name + "/" + std::string(picture) + ".png";
}

std::string SeasonArt::Picture(const SeasonLook& look, std::string_view picture) {
    // Drawn in the level at the sprite default of 100 pixels a unit: 4 units, as the level's own
    // 64-pixel mushroom at 16.
    if (picture == "Mushroom") return MushroomPicture(look, 400, false);
    if (picture == "Activator") return MushroomPicture(look, 128, true);
    if (picture == "Progress") return MushroomPicture(look, 96, false);
    if (picture == "Double") return DoublePicture(look, 128);
    if (picture == "DoubleLowRes") return DoublePicture(look, 48);
    throw std::invalid_argument("No season picture named " + std::string(picture));
}

}  // namespace Spyglade::Tools
