#pragma once
// Where each of the SDK's settings assets is kept once loaded: loaded by name on first use, and
// loaded again when the engine has destroyed the kept one (the asset types are engine objects). A
// destroyed asset stays in memory for the rest of the process, so a reference taken before its
// destruction never dangles. Main thread.
//
// An asset that is missing or cannot be read throws NullReferenceException naming it: the SDK
// cannot run without its assets, and the start-up guard logs and reports the failure of the step
// that needed it. The next use tries again.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Exceptions.h"
#include "platform/resources/SettingsAssets.h"
#include "sdk/core/internal/ProcessSlots.h"

namespace Velmo::Ostrel::Core::Internal {

template <typename T>
class SettingsAssetSlot {
public:
    // assetName: the name errors give ("OstrelData"); resource: the file read ("OstrelData.json").
    SettingsAssetSlot(std::string_view assetName, std::string_view resource)
        : _assetName(assetName), _resource(resource) {
        ProcessSlots::Add([this] { _asset.reset(); });
    }

    const T& Get() {
        if (_asset && _asset->IsAlive()) return *_asset;
        std::shared_ptr<T> loaded = Platform::SettingsAssets::Load<T>(_resource);
        if (!loaded)
            throw Platform::NullReferenceException("The SDK's settings asset " + _assetName +
                                                   " is missing or cannot be read (Resources/" + _resource + ").");
        if (_asset) _destroyed.push_back(std::move(_asset));
        _asset = std::move(loaded);
        return *_asset;
    }

private:
    std::string _assetName;
    std::string _resource;
    std::shared_ptr<T> _asset;
    std::vector<std::shared_ptr<T>> _destroyed;
};

}  // namespace Velmo::Ostrel::Core::Internal
