#pragma once
// The pictures of a level's scene: the background (sky, hills, sun and decoy shapes that look like
// the items but blend in) and the picture the level-success screen shows. Each from its seed.
// Beside them, the game's own advert, which the simulated ad vendor shows full-screen: a portrait
// scene with the items standing out and a magnifying glass over the star.

#include <cstdint>
#include <string>

namespace Spyglade::Tools {

class SceneArt {
public:
    static constexpr int EndPictureWidth = 1024;
    static constexpr int EndPictureHeight = 768;
    static constexpr int AdPictureWidth = 736;  // a multiple of the hills' 32-pixel steps
    static constexpr int AdPictureHeight = 1308;

    // PNG bytes of SceneBounds' background size.
    static std::string Background(std::uint64_t seed);
    static std::string EndPicture(std::uint64_t seed);
    static std::string AdPicture(std::uint64_t seed);
};

}  // namespace Spyglade::Tools
