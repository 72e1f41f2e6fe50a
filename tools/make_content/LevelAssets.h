#pragma once
// The level model's assets as the bundles store them: the stored fields of LevelData, ItemData
// and LevelPatchData named without their underscore, an item's id as GUID text (an empty id as ""),
// vectors as [x, y], optional values as {"_HasValue", "_Value"}, and other assets by their names
// within the same bundle (null for none).
//
// And the bundles themselves: a level bundle holds its LevelData under the level's lower-case id,
// its item types and every sprite they and the level name; a patch bundle holds one LevelPatchData
// and the assets it adds.

#include <string>

#include <nlohmann/json.hpp>

#include "make_content/BundleContent.h"
#include "make_content/LevelDesign.h"

namespace Spyglade::Tools {

struct LevelPictures {
    std::string background;  // PNG bytes
    std::string endPicture;
};

class LevelAssets {
public:
    static constexpr const char* BackgroundName = "Background";
    static constexpr const char* EndPictureName = "LevelEnd";

    static nlohmann::ordered_json ItemData(const ItemKind& kind);
    static nlohmann::ordered_json LevelData(const LevelDesign& level);
    static nlohmann::ordered_json LevelPatchData(const LevelDesign& base, const PatchDesign& patch,
                                                 const std::string& backgroundName);

    static BundleContent LevelBundle(const LevelDesign& level, const LevelPictures& pictures);
    // The patch's asset is named after the patch bundle ("level05_v1_to_v2").
    static BundleContent PatchBundle(const LevelDesign& base, const PatchDesign& patch, const std::string& patchName,
                                     const std::string& background);

private:
    static void AddKind(BundleContent& bundle, const ItemKind& kind);
};

}  // namespace Spyglade::Tools
