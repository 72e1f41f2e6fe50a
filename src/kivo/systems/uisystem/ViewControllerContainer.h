#pragma once
// The settings asset that lists the screen templates, in the order requests try them:
//   {"_Templates": ["MainMenu", "Settings", ...]}
// Each name is a registered ViewControllerTemplate; an unknown name fails the load.

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "kivo/systems/uisystem/ViewControllerTemplate.h"

namespace Kivo::Systems::UISystem {

class ViewControllerContainer {
public:
    ViewControllerContainer() = default;
    explicit ViewControllerContainer(std::vector<ViewControllerTemplate> templates) : Templates_(std::move(templates)) {}
    static std::shared_ptr<ViewControllerContainer> FromJson(const nlohmann::json& json);

    const std::vector<ViewControllerTemplate>& Templates() const { return Templates_; }

    // An instance of the first template that is a T, under parent; none when no template is one.
    template <typename T>
    T* GetInstance(Platform::Transform* parent) const {
        for (const ViewControllerTemplate& candidate : Templates_)
            if (candidate.Is<T>()) return dynamic_cast<T*>(candidate.Instantiate(parent));
        return nullptr;
    }

private:
    std::vector<ViewControllerTemplate> Templates_;
};

}  // namespace Kivo::Systems::UISystem
