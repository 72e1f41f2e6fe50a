#pragma once
// A count of the changes to what the frame shows, so that a viewer can leave an unchanged frame
// as it is (SceneRenderer's view). Every setter of something drawn notes a change when the value
// it is given differs from the one it holds: transforms and the hierarchy, objects made,
// activated, enabled, disabled or destroyed, sprites and sprite renderers, texture pixels,
// graphics, images, texts, canvases, canvas groups and scalers, cameras, sorting layers and the
// screen. A new kind of drawn component notes its changes the same way (Set below does both).
//
// When in doubt, note: a change noted for nothing costs one redraw, a change missed leaves a stale
// picture. A sprite's own fields are read where it is drawn: a sprite changed in place shows once
// it is set again (SetSprite notes even the same sprite) or anything else changes.
//
// Any thread; relaxed: a viewer reads the count on the main thread, where the setters run.

#include <atomic>
#include <bit>
#include <cstdint>
#include <type_traits>

namespace Platform {

class RenderChanges {
public:
    static void Note() { _count.store(_count.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed); }
    static std::uint64_t Count() { return _count.load(std::memory_order_relaxed); }

    // Stores the value and notes a change when its bits differ from the field's: a float set to
    // what it holds is no change, a NaN set again neither.
    template <typename T>
    static void Set(T& field, const T& value) {
        static_assert(std::is_trivially_copyable_v<T>, "compared by its bits");
        if (SameBits(field, value)) return;
        field = value;
        Note();
    }

private:
    template <typename T>
    static bool SameBits(const T& a, const T& b) {
        struct Bytes {
            unsigned char bytes[sizeof(T)];
        };
        const Bytes x = std::bit_cast<Bytes>(a), y = std::bit_cast<Bytes>(b);
        for (std::size_t i = 0; i < sizeof(T); ++i)
            if (x.bytes[i] != y.bytes[i]) return false;
        return true;
    }

    static inline std::atomic<std::uint64_t> _count{0};
};

}  // namespace Platform
