/*
 * Loads up to four FreeType faces, one per style, and serves line metrics and glyph bitmaps from
 * them, each worked out on first request and cached by size and style. A style without a face
 * borrows the regular one. The const getters still fill the caches and switch a face's current
 * size, and they take no lock, so calls on one font must not overlap between threads.
 */
#include "platform/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <system_error>

#include <fmt/format.h>

#include "platform/object/Exceptions.h"

namespace Platform {

namespace {

constexpr const char* DejaVuFolder = "/usr/share/fonts/truetype/dejavu/";

// A style's face slot; a value outside the enumeration reads as its low two bits, never past the
// four slots.
std::size_t Slot(FontStyle style) { return static_cast<std::size_t>(style) & 3; }

// The low two bits hold the slot and the rest the size: size 20 in slot 1 gives 20 * 4 + 1 = 81.
std::uint32_t MetricsKey(int size, FontStyle style) {
    return static_cast<std::uint32_t>(size) << 2 | static_cast<std::uint32_t>(Slot(style));
}

// The character sits above the low 16 bits, so keys stay distinct only while the metrics key fits
// in those bits, that is for sizes below 16384.
std::uint64_t GlyphKey(char32_t character, int size, FontStyle style) {
    return static_cast<std::uint64_t>(character) << 16 | MetricsKey(size, style);
}

// FreeType gives these lengths in 64ths of a pixel, so 832 is 13 pixels.
float FromFixed(FT_Pos value) { return static_cast<float>(value) / 64.0f; }

// The coverage of a rendered 8-bit bitmap, flipped to bottom row first.
void CopyCoverage(const FT_Bitmap& bitmap, Glyph& glyph) {
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.coverage.assign(static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height), 0);
    for (int row = 0; row < glyph.height; ++row) {
        // Rows are stepped by the pitch, which may be larger than the width because of padding. In
        // a bitmap 10 rows high, source row 0, the top, goes to target row 9.
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::uint8_t* target = glyph.coverage.data() + static_cast<std::size_t>(glyph.height - 1 - row) * glyph.width;
        std::copy(source, source + glyph.width, target);
    }
}

}  // namespace

// FreeType's library and one face per style (null where the family has none).
struct Font::Faces {
    FT_Library library = nullptr;
    std::array<FT_Face, 4> faces{};
    std::array<int, 4> currentSize{};

    // Faces go before the library, which frees any face still open when it closes; the other order
    // would free them twice. This also runs when the Font constructor's body throws, since the
    // member is already built, hence the null checks.
    ~Faces() {
        for (FT_Face face : faces)
            if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    void Open(int slot, const std::filesystem::path& path) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error))
            throw IOException(fmt::format("Font file not found: {0}", path.string()));
        FT_Error result = FT_New_Face(library, path.c_str(), 0, &faces[static_cast<std::size_t>(slot)]);
        if (result != 0) {
            // The slot is cleared so that the destructor does not release a face that never
            // opened.
            faces[static_cast<std::size_t>(slot)] = nullptr;
            throw IOException(
                fmt::format("Font file {0} could not be read (FreeType error {1}).", path.string(), result));
        }
    }

    // The face of the style set to the size; sizes are switched only when they change.
    FT_Face Sized(FontStyle style, int size) {
        // The remembered size belongs to the slot really used. A missing bold and the regular
        // style share slot 0, so a size set for one is seen by the other.
        std::size_t slot = faces[Slot(style)] ? Slot(style) : 0;
        FT_Face face = faces[slot];
        if (currentSize[slot] != size) {
            FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));
            currentSize[slot] = size;
        }
        return face;
    }
};

Font::Font(const FontFiles& files) : Object(files.regular.stem().string()), _faces(std::make_unique<Faces>()) {
    // Slot 0 must hold a face, because the fallback for missing styles and HasCharacter use it
    // without a null check.
    if (files.regular.empty()) throw ArgumentException("A font needs a regular face.");
    if (FT_Error result = FT_Init_FreeType(&_faces->library); result != 0)
        throw IOException(fmt::format("FreeType could not start (error {0}).", result));
    const std::filesystem::path* paths[] = {&files.regular, &files.bold, &files.italic, &files.boldItalic};
    for (int slot = 0; slot < 4; ++slot)
        if (!paths[slot]->empty()) _faces->Open(slot, *paths[slot]);
}

Font::Font(const std::filesystem::path& regular) : Font(FontFiles{regular, {}, {}, {}}) {}

Font::~Font() = default;

FontFiles Font::DefaultFiles() {
    std::filesystem::path folder(DejaVuFolder);
    return {folder / "DejaVuSans.ttf", folder / "DejaVuSans-Bold.ttf", folder / "DejaVuSans-Oblique.ttf",
            folder / "DejaVuSans-BoldOblique.ttf"};
}

Font& Font::Default() {
    // Built on the first call and shared from then on; if a file is missing the constructor
    // throws, and the next call tries again.
    static Font font(DefaultFiles());
    return font;
}

bool Font::HasStyle(FontStyle style) const { return _faces->faces[Slot(style)] != nullptr; }

// Only the regular face is asked, so another style's own face may still lack the character and
// show its missing-glyph shape, index 0.
bool Font::HasCharacter(char32_t character) const { return FT_Get_Char_Index(_faces->faces[0], character) != 0; }

FontMetrics Font::GetMetrics(int size, FontStyle style) const {
    size = ClampSize(size);
    auto [entry, added] = _metrics.try_emplace(MetricsKey(size, style));
    if (added) {
        // Sized must come before the read, as a face holds the metrics of its current size only.
        const FT_Size_Metrics& metrics = _faces->Sized(style, size)->size->metrics;
        // The descender is negative below the baseline. With an ascender of 19, a descender of -5
        // and a height of 23, the line height becomes 24.
        float ascender = FromFixed(metrics.ascender), descender = FromFixed(metrics.descender);
        // Rounded per size, a face's line height can come out a pixel short of its ascender and
        // descender; lines would then overlap.
        entry->second = {ascender, descender, std::max(FromFixed(metrics.height), ascender - descender)};
    }
    return entry->second;
}

const Glyph& Font::GetGlyph(char32_t character, int size, FontStyle style) const {
    size = ClampSize(size);
    // The entry is added before loading, so a glyph that fails stays cached as it is and is not
    // tried again.
    auto [entry, added] = _glyphs.try_emplace(GlyphKey(character, size, style));
    if (!added) return entry->second;
    Glyph& glyph = entry->second;
    FT_Face face = _faces->Sized(style, size);
    glyph.index = FT_Get_Char_Index(face, character);
    // A glyph that does not load or render keeps no ink and no advance.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_DEFAULT) != 0) return glyph;
    // The advance is stored before rendering, so a glyph that loads but does not render still
    // takes up its width.
    glyph.advance = FromFixed(face->glyph->advance.x);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return glyph;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // The copy reads one byte per pixel, which other pixel modes do not provide; such a glyph
    // keeps its advance without ink.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return glyph;
    glyph.left = face->glyph->bitmap_left;
    glyph.top = face->glyph->bitmap_top;
    // The bitmap belongs to the face and is overwritten by the next load, so the glyph needs its
    // own copy.
    CopyCoverage(bitmap, glyph);
    return glyph;
}

}  // namespace Platform
