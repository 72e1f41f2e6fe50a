/*
 * Stores the drawings of a pass beside one shared text buffer, and hashes both so that two passes
 * can be compared. Add gives each command the range of its own text, and TextOf turns that range
 * back into a view, which a later Add or Clear can invalidate.
 */
#include "platform/imgui/GuiCommandList.h"

#include <cstring>

namespace Platform::Imgui {

namespace {

constexpr std::uint64_t FnvOffset = 14695981039346656037ull;
constexpr std::uint64_t FnvPrime = 1099511628211ull;

// FNV-1a: each byte is xored in before the multiply, so the order of the bytes counts.
void Mix(std::uint64_t& hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * FnvPrime;
}

template <typename T>
void MixValue(std::uint64_t& hash, const T& value) {
    Mix(hash, &value, sizeof value);
}

}  // namespace

void GuiCommandList::Clear() {
    _commands.clear();
    _text.clear();
}

void GuiCommandList::Add(GuiCommand command, std::string_view text) {
    // Read before the append: with 5 bytes already held, a 3-byte text gets start 5 and length 3.
    command.textStart = static_cast<std::uint32_t>(_text.size());
    command.textLength = static_cast<std::uint32_t>(text.size());
    _text.append(text);
    _commands.push_back(std::move(command));
}

std::string_view GuiCommandList::TextOf(const GuiCommand& command) const {
    return std::string_view(_text).substr(command.textStart, command.textLength);
}

std::uint64_t GuiCommandList::Digest() const {
    std::uint64_t hash = FnvOffset;
    for (const GuiCommand& c : _commands) {
        MixValue(hash, c.kind);
        MixValue(hash, c.rect);
        const Texture2D* texture = c.texture.GetOrNull();
        // The texture counts by its address, so new pixels in the same texture leave the digest as
        // it was.
        MixValue(hash, texture);
        MixValue(hash, c.border);
        MixValue(hash, c.padding);
        MixValue(hash, c.backgroundTint);
        MixValue(hash, c.textColor);
        MixValue(hash, c.fontSize);
        MixValue(hash, c.fontStyle);
        MixValue(hash, c.alignment);
        const bool flags[] = {c.wordWrap, c.enabled, c.hover, c.active, c.focused};
        Mix(hash, flags, sizeof flags);
        // The texts are hashed as one run below, so the lengths are what tells "ab", "c" from "a",
        // "bc".
        MixValue(hash, c.textLength);
    }
    Mix(hash, _text.data(), _text.size());
    return hash;
}

}  // namespace Platform::Imgui
