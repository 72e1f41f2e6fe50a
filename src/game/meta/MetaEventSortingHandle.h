#pragma once
// A meta event's place in the main-menu routine orders. It holds nothing: only its identity
// counts; each event's settings reference one handle and the sorting lists reference the same
// (a settings asset named twice in one load is one object).

#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace ZuvodoRazidav::Meta {

class MetaEventSortingHandle {
public:
    static std::shared_ptr<MetaEventSortingHandle> FromJson(const nlohmann::json& json);
};

}  // namespace ZuvodoRazidav::Meta
