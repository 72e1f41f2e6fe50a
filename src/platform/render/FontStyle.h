#pragma once
// The style a text is set in; rich-text bold and italic tags add to it.

namespace Platform {

enum class FontStyle {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    BoldAndItalic = 3,
};

inline FontStyle WithBold(FontStyle style) { return static_cast<FontStyle>(static_cast<int>(style) | 1); }
inline FontStyle WithItalic(FontStyle style) { return static_cast<FontStyle>(static_cast<int>(style) | 2); }

}  // namespace Platform
