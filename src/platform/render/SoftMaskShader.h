#pragma once
// The soft mask's shaders, as the renderer draws them:
//   Mask       a textured quad into a one-channel render texture (GL.h): each pixel gets the
//              red of the material's "_MainTex" sampled bilinearly, times its alpha, so a white
//              sprite fading out gives its alpha and an opaque grey one its grey.
//   Maskable   a UI graphic drawn as the default UI shader draws it, each pixel's alpha (and so
//              its colour, premultiplied) times the material's "_SoftMaskTex" (a one-channel
//              render texture) at the pixel's place on the screen, while the global
//              "_SoftMaskActive" is 1.
//   DefaultFontVariant  the same for the glyphs of a text whose font material has this variant.
// Default and DefaultFont are what graphics and texts draw with unless told otherwise.

#include <string_view>

namespace Platform::SoftMaskShader {

inline constexpr std::string_view Default = "UI/Default";
inline constexpr std::string_view DefaultFont = "UI/Default Font";
inline constexpr std::string_view Mask = "Hidden/UI/SoftMask";
inline constexpr std::string_view Maskable = "UI/SoftMaskable";
inline constexpr std::string_view DefaultFontVariant = "Hidden/UI/Default Font (SoftMaskable)";

inline constexpr std::string_view MainTex = "_MainTex";
inline constexpr std::string_view SoftMaskTex = "_SoftMaskTex";
inline constexpr std::string_view SoftMaskActive = "_SoftMaskActive";

}  // namespace Platform::SoftMaskShader
