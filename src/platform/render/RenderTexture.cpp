/*
 * Keeps a render texture's pixels in one of two stores, chosen by its format when it is made, and
 * runs the pool of temporaries. The pool owns its textures: GetTemporary marks one as taken and
 * hands out a plain pointer, and ReleaseTemporary takes it back and frees the oldest when too many
 * lie unused. The active pointer owns nothing, so the code that frees temporaries also clears it.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "platform/object/Exceptions.h"
#include "platform/render/Texture2D.h"

namespace Platform {

namespace {

// Released temporaries kept for reuse; older ones beyond this are freed.
constexpr std::size_t MaxReleased = 4;

struct Temporary {
    std::unique_ptr<RenderTexture> texture;
    bool inUse;
};

// Released ones in the order they were released, oldest first.
std::vector<Temporary>& Pool() {
    static std::vector<Temporary> pool;
    return pool;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format,
                             RenderTextureReadWrite readWrite)
    : Object("RenderTexture"), _width(width), _height(height), _depth(depth), _format(format), _readWrite(readWrite) {
    // Whether _target holds a value tells the two kinds apart from here on. For a colour texture,
    // the RenderTarget constructor checks the size.
    if (format != RenderTextureFormat::R8) {
        _target.emplace(width, height);
        return;
    }
    if (width < 1 || height < 1 || width > Texture2D::MaxSize || height > Texture2D::MaxSize)
        throw ArgumentException(fmt::format("A render texture of {0} x {1} is outside 1..{2} on a side.", width, height,
                                            Texture2D::MaxSize));
    _channel.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
}

RenderTarget& RenderTexture::Target() {
    if (!_target) throw InvalidOperationException("A one-channel render texture has no colour pixels.");
    return *_target;
}

// The cast lets both forms share one check; nothing is modified, and the result is const again.
const RenderTarget& RenderTexture::Target() const { return const_cast<RenderTexture*>(this)->Target(); }

std::span<std::uint8_t> RenderTexture::Channel() {
    if (_target) throw InvalidOperationException("A colour render texture has no single channel.");
    return _channel;
}

std::span<const std::uint8_t> RenderTexture::Channel() const { return const_cast<RenderTexture*>(this)->Channel(); }

bool RenderTexture::Matches(int width, int height, int depth, RenderTextureFormat format,
                            RenderTextureReadWrite readWrite) const {
    // The filter mode is not compared, so a reused temporary keeps the one its last user set.
    return Width() == width && Height() == height && _depth == depth && _format == format && _readWrite == readWrite;
}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depth, RenderTextureFormat format,
                                           RenderTextureReadWrite readWrite) {
    auto& pool = Pool();
    // Searched from the back, so the match released last is reused first and the older ones drift
    // towards being freed.
    for (auto it = pool.rbegin(); it != pool.rend(); ++it)
        if (!it->inUse && it->texture->Matches(width, height, depth, format, readWrite)) {
            it->inUse = true;
            return it->texture.get();
        }
    auto texture = std::make_unique<RenderTexture>(width, height, depth, format, readWrite);
    texture->SetName("TempBuffer");
    pool.push_back({std::move(texture), true});
    // The texture lives on the heap, so this pointer stays good when the pool's vector grows or
    // its entries move.
    return pool.back().texture.get();
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    if (!texture) return;
    auto& pool = Pool();
    auto found = std::find_if(pool.begin(), pool.end(),
                              [texture](const Temporary& entry) { return entry.texture.get() == texture && entry.inUse; });
    // A second release of the same texture ends here too, since its entry is no longer in use.
    if (found == pool.end()) throw ArgumentException("The render texture is not a temporary in use.");
    // Moved to the end, so the released ones lie oldest first.
    Temporary released{std::move(found->texture), false};
    pool.erase(found);
    pool.push_back(std::move(released));
    const auto freeCount = std::count_if(pool.begin(), pool.end(), [](const Temporary& entry) { return !entry.inUse; });
    // Each release adds one free entry, so freeing one is enough to keep the limit: a fifth
    // released texture makes the count 5, and the oldest goes.
    if (static_cast<std::size_t>(freeCount) <= MaxReleased) return;
    auto oldest = std::find_if(pool.begin(), pool.end(), [](const Temporary& entry) { return !entry.inUse; });
    // Cleared before the texture is freed, or Active would return a dangling pointer.
    if (_active == oldest->texture.get()) _active = nullptr;
    oldest->texture->MarkDestroyed();
    pool.erase(oldest);
}

int RenderTexture::TemporariesInUse() {
    const auto& pool = Pool();
    return static_cast<int>(std::count_if(pool.begin(), pool.end(), [](const Temporary& entry) { return entry.inUse; }));
}

void RenderTexture::Reset() {
    // Taken temporaries go as well, so a pointer kept from before a reset must not be used or
    // released.
    for (Temporary& entry : Pool()) entry.texture->MarkDestroyed();
    Pool().clear();
    _active = nullptr;
}

}  // namespace Platform
