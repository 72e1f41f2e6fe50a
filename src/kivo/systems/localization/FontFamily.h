#pragma once
// A named family of rich-text fonts of the localization settings: its fonts by priority and the
// font that supplies what they lack. Designer data; nothing reads it at run time.

#include <string>
#include <utility>
#include <vector>

namespace Platform {
class Font;
}

namespace Kivo::Systems::Localization {

class FontFamily {
public:
    FontFamily() = default;
    FontFamily(std::string name, std::vector<const Platform::Font*> priorityList, const Platform::Font* dynamicFallback)
        : Name_(std::move(name)), PriorityList_(std::move(priorityList)), DynamicFallbackFont_(dynamicFallback) {}

    const std::string& Name() const { return Name_; }
    const std::vector<const Platform::Font*>& PriorityList() const { return PriorityList_; }
    const Platform::Font* DynamicFallbackFont() const { return DynamicFallbackFont_; }

private:
    std::string Name_;
    std::vector<const Platform::Font*> PriorityList_;
    const Platform::Font* DynamicFallbackFont_ = nullptr;
};

}  // namespace Kivo::Systems::Localization
