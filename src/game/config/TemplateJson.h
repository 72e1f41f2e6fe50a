#pragma once
// A settings field that names a registered template: the member's text is looked up in the
// template library; a missing or null member leaves the field as it is.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string_view>

#include "platform/scene/Prefab.h"

namespace ZuvodoRazidav::Config {

class TemplateJson {
public:
    TemplateJson() = delete;
    // Throws FormatException when no template of that name is registered.
    static void ReadMember(const nlohmann::json& json, std::string_view member, std::shared_ptr<const Platform::Prefab>& field);
};

}  // namespace ZuvodoRazidav::Config
