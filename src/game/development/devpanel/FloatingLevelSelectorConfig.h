#pragma once
// How the floating level bar and its dropdown are laid out: sizes in reference-screen units and
// font sizes. Every value has the default the bar uses when the asset is missing. The font is set
// in code only (the engine keeps no font assets); without one the labels use the default font.
//
// JSON (the resource "FloatingLevelSelectorConfig"): the fields below, named with a leading
// underscore ("_TopMargin"); a missing field keeps its default.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string_view>

#include "kivo/core/tools/persistentdata/RecordReader.h"

namespace Platform {
class Font;
}

namespace ZuvodoRazidav::Development::DevPanel {

class FloatingLevelSelectorConfig {
public:
    static constexpr std::string_view ResourceName = "FloatingLevelSelectorConfig";

    const Platform::Font* Font_ = nullptr;
    float TopMargin_ = 100;
    float ButtonSize_ = 100;
    float CenterWidth_ = 300;
    float PanelHeight_ = 100;
    int NavButtonFontSize_ = 48;
    int CenterFontSize_ = 36;
    float DropdownWidth_ = 500;
    float DropdownMaxHeight_ = 800;
    float ItemHeight_ = 80;
    int ItemFontSize_ = 32;
    float ItemTextPadding_ = 20;

    const Platform::Font* Font() const { return Font_; }
    float TopMargin() const { return TopMargin_; }
    float ButtonSize() const { return ButtonSize_; }
    float CenterWidth() const { return CenterWidth_; }
    float PanelHeight() const { return PanelHeight_; }
    int NavButtonFontSize() const { return NavButtonFontSize_; }
    int CenterFontSize() const { return CenterFontSize_; }
    float DropdownWidth() const { return DropdownWidth_; }
    float DropdownMaxHeight() const { return DropdownMaxHeight_; }
    float ItemHeight() const { return ItemHeight_; }
    int ItemFontSize() const { return ItemFontSize_; }
    float ItemTextPadding() const { return ItemTextPadding_; }

    // The values of a missing asset.
    static const FloatingLevelSelectorConfig& Defaults() {
        static const FloatingLevelSelectorConfig defaults;
        return defaults;
    }
    static std::shared_ptr<FloatingLevelSelectorConfig> FromJson(const nlohmann::json& json) {
        return Kivo::Core::Tools::PersistentData::RecordReader::ReadShared<FloatingLevelSelectorConfig>(json);
    }
};
KIVO_READABLE_RECORD(FloatingLevelSelectorConfig, TopMargin_, ButtonSize_, CenterWidth_, PanelHeight_, NavButtonFontSize_,
                     CenterFontSize_, DropdownWidth_, DropdownMaxHeight_, ItemHeight_, ItemFontSize_, ItemTextPadding_)

}  // namespace ZuvodoRazidav::Development::DevPanel
