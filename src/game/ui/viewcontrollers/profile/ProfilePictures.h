#pragma once
// The player's profile as the profile screens read it: the pictures of the sprite library and the
// stored choice among them, and the statistics derived from the stored progress. A stored picture
// index outside the library's pictures (an older or a cloud copy) shows picture 0; the stored
// value is left as it is. Main thread.

#include <cstdint>
#include <span>

#include "platform/render/Sprite.h"

namespace ZuvodoRazidav::UI::ViewControllers::Profile {

class ProfilePictures {
public:
    ProfilePictures() = delete;

    static int Count();
    // None when the library has no pictures.
    static const Platform::Sprite* Get(int index);
    // The stored index when it names a picture, else 0.
    static int StoredIndex();
    static const Platform::Sprite* Stored() { return Get(StoredIndex()); }

    // The most completions on one local calendar date; 0 stamps, and stamps no date can hold, are
    // not counted.
    static int MostLevelsInOneDay(std::span<const std::int64_t> unixSeconds);
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Profile
