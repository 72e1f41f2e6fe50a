// The level manifest over arbitrary text, as an endpoint or a damaged cache may serve it: the
// reader either refuses the text with the JSON library's error or gives a manifest that, written
// and read again, is the same manifest; an entry lookup never fails.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "game/assetbundles/manifest/BundleManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using ZuvodoRazidav::AssetBundles::Manifest::BundleManifest;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    BundleManifest manifest;
    try {
        manifest = BundleManifest::FromJson(text);
    } catch (const nlohmann::json::exception&) {
        return 0;
    }
    const std::string written = manifest.ToJson(false);
    Fuzzing::RequireSame(written, BundleManifest::FromJson(written).ToJson(false), "a manifest written and read again");
    if (manifest.Bundles())
        for (const auto& entry : *manifest.Bundles()) (void)manifest.IsVersionCompatible(entry.Name(), entry.Version());
    return 0;
}
