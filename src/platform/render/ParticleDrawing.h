#pragma once
// Turns particle systems' live particles into the renderer's textured and filled quads. Each
// particle is a square of its size centred on it in its system's simulation space (optionally
// scaled and shifted there first, as a UI particle asks), carried to the screen through the
// system's transform (Local space; world coordinates otherwise) and then through the camera (none: world space is the screen,
// as for an overlay canvas). It shows the system's sprite times the particle's colour and the
// tint, or without a sprite a square of that colour. Drawing allocates nothing.

#include "platform/math/Vector3.h"

namespace Platform {

class Camera;
class ParticleSystem;
class Painter;
struct Color;

class ParticleDrawing {
public:
    // A point p of the simulation space is drawn at p * scale + offset (per component).
    struct Placement {
        Vector3 scale{1, 1, 1};
        Vector3 offset;
    };

    // The live particles of one system.
    static void Draw(Painter& painter, const ParticleSystem& system, const Camera* camera, const Color& tint);
    static void Draw(Painter& painter, const ParticleSystem& system, const Camera* camera, const Color& tint,
                     const Placement& placement);
    // What the camera's pass draws after its sprites: every enabled system whose renderer is on
    // and whose object's layer the camera sees, by sorting layer value and then sorting order
    // (equal ones in the order they were enabled).
    static void DrawSeenBy(Painter& painter, const Camera& camera);
};

}  // namespace Platform
