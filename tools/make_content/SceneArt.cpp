/*
 * Paints pictures in layers on a canvas whose y runs upwards, each layer over the ones before, and
 * returns them as PNG bytes. Every picture starts a fresh random source from its seed and takes
 * all its chances from it in turn, so a draw added, removed or moved changes what is drawn after
 * it. Colours come from a small table of palettes, and the shapes are the same outlines the level
 * items use.
 */
#include "make_content/SceneArt.h"

#include <array>
#include <cmath>
#include <numbers>

#include "make_content/Canvas.h"
#include "make_content/ContentRandom.h"
#include "make_content/LevelDesign.h"
#include "make_content/ShapeKind.h"

namespace Spyglade::Tools {

using Platform::Color;
using Platform::Vector2;

namespace {

struct Palette {
    Color ground;
    Color sky;
    Color hills;
    Color sun;
};

Color Rgb(int r, int g, int b, float a = 1) { return {r / 255.f, g / 255.f, b / 255.f, a}; }

// Goes from a (t = 0) to b (t = 1), alpha included; t is not clamped, so callers keep it within
// that range.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The seed picks a row by remainder, so a row added, removed or moved changes the pictures
// existing seeds give; the advert takes row 0 whatever its seed.
const std::array<Palette, 4> Palettes{{
    {Rgb(70, 120, 60), Rgb(170, 210, 240), Rgb(95, 150, 80), Rgb(255, 240, 180)},    // meadow
    {Rgb(80, 60, 90), Rgb(250, 180, 140), Rgb(120, 80, 110), Rgb(255, 220, 150)},    // dusk
    {Rgb(200, 180, 130), Rgb(120, 190, 230), Rgb(60, 140, 170), Rgb(255, 250, 220)},  // shore
    {Rgb(40, 80, 60), Rgb(150, 200, 180), Rgb(60, 110, 80), Rgb(240, 250, 210)},     // forest
}};

// A band of hills: the ground below a wavy line across the whole picture.
Outline Hills(ContentRandom& random, int width, float base, float height) {
    // These draws follow the caller's random height, since arguments are evaluated before the body
    // runs. The line makes 1.5 to 3.5 full waves across the width.
    const float phase = static_cast<float>(random.Range(0, 2 * std::numbers::pi));
    const float waves = static_cast<float>(random.Range(1.5, 3.5));
    Outline points{{0, 0}};
    // The last sample lands on the right edge only if the width is a multiple of 32, as 1536 (48
    // steps) and 736 (23 steps) are; otherwise the line would slope from it to the bottom corner.
    for (int x = 0; x <= width; x += 32) {
        const float t = static_cast<float>(x) / width;
        points.push_back({static_cast<float>(x), base + height * std::sin(phase + t * waves * 2 * std::numbers::pi_v<float>)});
    }
    points.push_back({static_cast<float>(width), 0});
    return points;
}

}  // namespace

std::string SceneArt::Background(std::uint64_t seed) {
    ContentRandom random(seed);
    const Palette& palette = Palettes[random.Next() % Palettes.size()];
    const int width = SceneBounds::BackgroundWidth, height = SceneBounds::BackgroundHeight;
    Canvas canvas(width, height);
    canvas.VerticalGradient(palette.ground, palette.sky);
    // The circle's outline has radius 0.9, so the sun's is 126 pixels; its centre stays 200 from
    // either side, which keeps it whole.
    canvas.FillPolygons({Placed(ShapeOutlines(ShapeKind::Circle),
                                {static_cast<float>(random.Range(200, width - 200)), height * 0.85f}, 140, 0)},
                        palette.sun);
    // Back to front: at height 2048 the bands' middle lines lie at about 1270, 942 and 614, so
    // each later band hides the lower part of the one before. The mix runs 0, 0.5, 1 and ends in
    // the plain ground colour.
    for (int band = 0; band < 3; ++band) {
        const float base = height * (0.62f - 0.16f * band);
        Color color = Mix(palette.hills, palette.ground, band / 2.f);
        canvas.FillPolygons({Hills(random, width, base, static_cast<float>(random.Range(40, 110)))}, color);
    }
    // Decoys: the items' shapes, dimmed towards the ground, all over the scene.
    for (int i = 0; i < 56; ++i) {
        const ShapeKind shape = AllShapes[random.Next() % AllShapes.size()];
        const Color color = Mix(ShapeColor(shape), palette.hills, static_cast<float>(random.Range(0.35, 0.6)));
        const Vector2 at{static_cast<float>(random.Range(0, width)), static_cast<float>(random.Range(0, height))};
        const float size = static_cast<float>(random.Range(18, 60));
        canvas.FillPolygons(Placed(ShapeOutlines(shape), at, size, static_cast<float>(random.Range(-180, 180))),
                            Color{color.r, color.g, color.b, static_cast<float>(random.Range(0.45, 0.8))});
    }
    return canvas.Png();
}

std::string SceneArt::EndPicture(std::uint64_t seed) {
    ContentRandom random(seed);
    const Palette& palette = Palettes[random.Next() % Palettes.size()];
    Canvas canvas(EndPictureWidth, EndPictureHeight);
    canvas.RadialGradient(palette.sun, palette.sky);
    const Vector2 centre{EndPictureWidth / 2.f, EndPictureHeight / 2.f};
    for (int i = 0; i < 40; ++i) {
        const ShapeKind shape = AllShapes[random.Next() % AllShapes.size()];
        const Vector2 at{static_cast<float>(random.Range(0, EndPictureWidth)), static_cast<float>(random.Range(0, EndPictureHeight))};
        Color color = ShapeColor(shape);
        color.a = 0.8f;
        canvas.FillPolygons(Placed(ShapeOutlines(shape), at, static_cast<float>(random.Range(10, 26)),
                                   static_cast<float>(random.Range(-180, 180))),
                            color);
    }
    // Drawn after the decoys to stay in front of them: the ring spans radii 150 to 270, and the
    // star's tips end on it.
    canvas.FillPolygons(Placed(ShapeOutlines(ShapeKind::Ring), centre, 300, 0), Color{1, 1, 1, 0.5f});
    const Outlines star = Placed(ShapeOutlines(ShapeKind::Star), centre, 230, 0);
    canvas.FillPolygons(star, ShapeColor(ShapeKind::Star));
    canvas.StrokePolygons(star, 6, Rgb(150, 110, 20));
    return canvas.Png();
}

std::string SceneArt::AdPicture(std::uint64_t seed) {
    ContentRandom random(seed);
    const Palette& palette = Palettes[0];
    const int width = AdPictureWidth, height = AdPictureHeight;
    Canvas canvas(width, height);
    canvas.VerticalGradient(palette.ground, palette.sky);
    canvas.FillPolygons({Placed(ShapeOutlines(ShapeKind::Circle), {width * 0.78f, height * 0.86f}, 90, 0)}, palette.sun);
    for (int band = 0; band < 3; ++band) {
        const float base = height * (0.66f - 0.17f * band);
        canvas.FillPolygons({Hills(random, width, base, static_cast<float>(random.Range(30, 70)))},
                            Mix(palette.hills, palette.ground, band / 2.f));
    }
    // Faint decoys, then the items, bright and rimmed, in the part the ad's card leaves free.
    for (int i = 0; i < 40; ++i) {
        const ShapeKind shape = AllShapes[random.Next() % AllShapes.size()];
        const Color color = Mix(ShapeColor(shape), palette.hills, static_cast<float>(random.Range(0.4, 0.6)));
        const Vector2 at{static_cast<float>(random.Range(0, width)), static_cast<float>(random.Range(height * 0.2, height))};
        canvas.FillPolygons(Placed(ShapeOutlines(shape), at, static_cast<float>(random.Range(14, 36)),
                                   static_cast<float>(random.Range(-180, 180))),
                            Color{color.r, color.g, color.b, 0.6f});
    }
    struct Shown {
        ShapeKind shape;
        Vector2 at;
        float size;
        float degrees;
    };
    // Fixed places, so the seed changes only hills and decoys. The star must stay near the lens
    // below, whose rim leaves a radius of about 133 free against the star's 95.
    const Shown shown[] = {{ShapeKind::Key, {150, 880}, 62, -25},  {ShapeKind::Leaf, {590, 700}, 52, 30},
                           {ShapeKind::Ring, {120, 520}, 46, 0},   {ShapeKind::Crescent, {600, 1000}, 44, 15},
                           {ShapeKind::Triangle, {560, 430}, 44, -10}, {ShapeKind::Star, {360, 700}, 100, 0}};
    for (const Shown& item : shown) {
        const Outlines outlines = Placed(ShapeOutlines(item.shape), item.at, item.size, item.degrees);
        const Color color = ShapeColor(item.shape);
        canvas.FillPolygons(outlines, color);
        canvas.StrokePolygons(outlines, 4, Color{color.r * 0.45f, color.g * 0.45f, color.b * 0.45f, 1});
    }
    // The magnifying glass: a lens over the star, its rim and its handle.
    const Vector2 lens{370, 690};
    const Outline& circle = ShapeOutlines(ShapeKind::Circle).front();
    canvas.FillPolygons({Placed(circle, lens, 150, 0)}, Color{1, 1, 1, 0.25f});
    const Outline handle{{-16, 0}, {16, 0}, {16, -200}, {-16, -200}};
    canvas.FillPolygons({Placed(handle, {lens.x + 100, lens.y - 100}, 1, 45)}, Rgb(110, 70, 40));
    // Both circles go in one call, because the even-odd rule then makes the inner one a hole;
    // filled apart they would cover the star. The rim comes after the handle to hide its upper
    // end, which starts about 141 from the lens's centre, between the rim's radii of 133.2 and
    // 145.8.
    canvas.FillPolygons({Placed(circle, lens, 162, 0), Placed(circle, lens, 148, 0)}, Rgb(60, 45, 40));
    return canvas.Png();
}

}  // namespace Spyglade::Tools
