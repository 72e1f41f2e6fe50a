#pragma once
// The base of the designer-made clip assets: what to play and how loud. An asset is loaded once
// and shared by all who play it (std::shared_ptr), so its run-time state is shared too.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/object/Object.h"

namespace Kivo::Systems::AudioSystem::Data {

class AudioClipData : public Platform::Object {
public:
    // 0..1 as authored.
    float Volume() const { return Volume_; }

    virtual std::shared_ptr<Platform::AudioClip> GetClip() = 0;

    float Volume_ = 1.0f;

protected:
    AudioClipData() = default;
    // The asset's "name" and "_Volume" members; a volume that is not a finite number is refused.
    void ReadCommon(const nlohmann::json& json);
};

}  // namespace Kivo::Systems::AudioSystem::Data
