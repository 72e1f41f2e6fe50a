#pragma once
// One level named by its asset name. Its id, used by saves, the manifest, bundle names and the
// level order, is the name lower-cased when it holds an upper-case letter.
//
// JSON: {"_LevelName": text, "_NotIncluded": bool}; as a typed asset "LevelReference":
// {"LevelName": text, "NotIncluded": bool}.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

#include "kivo/core/tools/persistentdata/RecordReader.h"
#include "platform/object/Object.h"

namespace ZuvodoRazidav::Config {

class LevelReference : public Platform::Object {
public:
    std::string LevelName_;
    // A designer mark the game does not read.
    bool NotIncluded_ = false;

    // The cached id, made from the name when it is absent or blank.
    const std::string& LevelId();
    // An empty name as it is; a name with an upper-case letter in lower case; else unchanged.
    static std::string NormalizeLevelId(const std::string& levelName);

    const std::string& ResourcesLevelName() const { return LevelName_; }
    bool NotIncluded() const { return NotIncluded_; }
    void Initialize(std::string levelName) { LevelName_ = std::move(levelName); }

    static std::shared_ptr<LevelReference> FromJson(const nlohmann::json& json);

private:
    std::string _levelIdCache;
};
KIVO_READABLE_RECORD(LevelReference, LevelName_, NotIncluded_)

}  // namespace ZuvodoRazidav::Config
