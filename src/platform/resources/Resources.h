#pragma once
// Resources by name. A name is looked up first in a deployment's own folder
// (EngineOptions::deploymentResourcesPath, when set), then in "<read-only data folder>/Resources/",
// then in the folder of resources the build writes (EngineOptions::generatedResourcesPath). Names may hold sub
// folders ("Settings/Texts") but never leave the resource folders.
//
// Text: in each folder "<name>.txt" wins over a file named exactly "<name>", which wins over
// "<name>.json" (so a settings asset is loaded by its bare name, "GameConfig").
//
// Typed assets (textures, sprites, text assets, assets read from JSON by their registered readers:
// AssetTypes.h) live in folders of assets, each with its index "assets.json" (AssetIndex.h), as a
// bundle holds them. A name reaches them two ways:
//   "EmbeddedLevels/Level01"            a folder of assets: its first asset of the type asked for
//   "EmbeddedLevels/Level01/Sprite_Key" an asset named in the index of the folder it lies in
// Loading an asset twice gives the same object until UnloadUnusedAssets lets go of it.

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "platform/object/Object.h"
#include "platform/object/TypeName.h"
#include "platform/resources/LoadedAsset.h"
#include "platform/task/SwitchToMainThreadAwaiter.h"
#include "platform/task/SwitchToThreadPoolAwaiter.h"
#include "platform/task/Task.h"

namespace Platform {

class Resources {
public:
    // The resource's text (its bytes, UTF-8), or none when no folder holds it. Throws
    // ArgumentException for a name that is empty, absolute or climbs out with "..", and
    // IOException when the file exists but cannot be read.
    static std::optional<std::string> LoadText(std::string_view name);

    // The asset of type T that the name reaches, or nullptr: with the reason in *error (when given)
    // when a folder of assets is there but gives no such asset or cannot be read, with an empty
    // *error when nothing is there. Throws ArgumentException for a name LoadText refuses.
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view name, std::string* error = nullptr) {
        std::shared_ptr<Object> asset = LoadAny(name, TypeNameOf<T>(), error);
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(asset);
        if (asset && !typed && error) *error = "The asset '" + asset->Name() + "' is not the " + TypeNameOf<T>() + " asked for.";
        return typed;
    }

    // Load on the thread pool; resumes on the main thread at the next Update.
    template <typename T>
    static Task<LoadedAsset<T>> LoadAsync(std::string name) {
        co_await SwitchToThreadPool();
        LoadedAsset<T> loaded;
        std::exception_ptr failure;
        try {
            loaded.asset = Load<T>(name, &loaded.error);
        } catch (...) {
            failure = std::current_exception();
        }
        co_await SwitchToMainThread();
        if (failure) std::rethrow_exception(failure);
        co_return loaded;
    }

    // Destroys every asset loaded from resource folders and open bundles that nothing outside them
    // holds any more (an asset held only by such an asset goes too); they load anew when asked.
    // Done when the task is.
    static Task<> UnloadUnusedAssets();

private:
    static std::shared_ptr<Object> LoadAny(std::string_view name, const std::string& type, std::string* error);
};

}  // namespace Platform
