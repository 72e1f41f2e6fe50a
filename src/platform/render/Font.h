#pragma once
// A typeface read through FreeType from TrueType files: a regular face and, when given, its bold,
// italic and bold-italic faces; a style without a face of its own is set in the regular one.
// Sizes are in pixels (the em size). Each glyph is rasterised once per face and size and kept, so
// laying out and drawing text that was seen before allocates nothing. Main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "platform/object/Object.h"
#include "platform/render/FontStyle.h"
#include "platform/render/Glyph.h"

namespace Platform {

// The files of a family; empty paths are styles the family lacks.
struct FontFiles {
    std::filesystem::path regular;
    std::filesystem::path bold;
    std::filesystem::path italic;
    std::filesystem::path boldItalic;
};

// A face's vertical measures at one size, in pixels: ascender above the baseline, descender below
// it (zero or negative), and the distance from one baseline to the next (never less than the
// ascender less the descender).
struct FontMetrics {
    float ascender = 0;
    float descender = 0;
    float lineHeight = 0;
};

class Font : public Object {
public:
    // Sizes outside 1..MaxSize are clamped to it.
    static constexpr int MaxSize = 1024;

    // Throws IOException naming the file when one is missing or is not a font FreeType can read,
    // and ArgumentException when no regular face is named.
    explicit Font(const FontFiles& files);
    explicit Font(const std::filesystem::path& regular);
    ~Font() override;

    // DejaVu Sans and its bold, oblique and bold-oblique faces as Debian installs them.
    static FontFiles DefaultFiles();
    // The engine's default font, loaded at first use and kept for the process; throws IOException
    // when its files are missing.
    static Font& Default();

    // Whether the style has a face of its own.
    bool HasStyle(FontStyle style) const;
    // Whether the regular face has a glyph for the character.
    bool HasCharacter(char32_t character) const;

    FontMetrics GetMetrics(int size, FontStyle style) const;
    // A character the face lacks comes back as the face's missing-character glyph (index 0). The
    // reference stays valid for the font's life.
    const Glyph& GetGlyph(char32_t character, int size, FontStyle style) const;

    static int ClampSize(int size) { return size < 1 ? 1 : (size > MaxSize ? MaxSize : size); }

private:
    struct Faces;

    std::unique_ptr<Faces> _faces;
    mutable std::unordered_map<std::uint64_t, Glyph> _glyphs;
    mutable std::unordered_map<std::uint32_t, FontMetrics> _metrics;
};

}  // namespace Platform
