/*
 * Reads the store's base address from a JSON resource and builds the app's page address on it,
 * falling back to a constant when reading fails.
 */
#include "sdk/core/internal/StoreEndpoints.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <optional>

#include "platform/app/Application.h"
#include "platform/app/Debug.h"
#include "platform/resources/Resources.h"

namespace Velmo::Ostrel::Core::Internal {

std::string StoreEndpoints::StoreWebAddress() {
    try {
        const std::optional<std::string> text = Platform::Resources::LoadText(ResourceName);
        // Thrown to the catch below, so a missing resource, malformed JSON, an absent member and a
        // non-text value all end in the same log line and fallback.
        if (!text) throw std::runtime_error("the setting is missing");
        return nlohmann::json::parse(*text).at("StoreWebAddress").get<std::string>();
    } catch (const std::exception& e) {
        Platform::Debug::LogError("The store's web address (" + std::string(ResourceName) +
                                  ") cannot be read: " + e.what());
        return std::string(ShippedWebAddress);
    }
}

std::string StoreEndpoints::AppPage() {
    return StoreWebAddress() + "/store/apps/details?id=" + Platform::Application::Identifier();
}

}  // namespace Velmo::Ostrel::Core::Internal
