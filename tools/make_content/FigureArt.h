#pragma once
// The small figure that waves beside the level-success picture: its sprite (a body with a head on
// the left of the picture, the raised arm on the right) and its rig, a JSON description of the
// sprite's mesh and two bones, the body's and the arm's, which the game's sprite deformation
// bends. Both are resources of the packaged data.
//
// The rig: "pixelsPerUnit"; "vertices" and "uv", one [x, y] each (sprite units from the body's
// foot, and 0..1 over the picture); "triangles", index triples; "bones", each {"name",
// "position": [x, y], "rotation": degrees}; "weights", per vertex [bone0, bone1, weight0, weight1].

#include <string>

namespace Spyglade::Tools {

class FigureArt {
public:
    static constexpr const char* PictureResource = "UI/WavingFigure.png";
    static constexpr const char* RigResource = "UI/WavingFigure.json";

    // PNG bytes.
    static std::string Picture();
    // JSON text.
    static std::string Rig();
};

}  // namespace Spyglade::Tools
