#pragma once
// The pictures of a level's scene: the background (sky, hills, sun and decoy shapes that look like
// the items but blend in) and the picture the level-success screen shows. Each from its seed.

#include <cstdint>
#include <string>

namespace Spyglade::Tools {

class SceneArt {
public:
    static constexpr int EndPictureWidth = 1024;
    static constexpr int EndPictureHeight = 768;

    // PNG bytes of SceneBounds' background size.
    static std::string Background(std::uint64_t seed);
    static std::string EndPicture(std::uint64_t seed);
};

}  // namespace Spyglade::Tools
