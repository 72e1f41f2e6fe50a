// The settings-asset loader over arbitrary bytes, for every settings-asset type the engine layer
// reads. The input makes two text resources, "FuzzA" (the asset loaded) and "FuzzB" (one it may
// name: another asset, a picture, a clip), so references, cycles and the readers behind them are
// reached too. A load gives the asset or nullptr after an error line; it never throws.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "kivo/systems/audiosystem/data/MusicAudioClipData.h"
#include "kivo/systems/audiosystem/data/SfxAudioClipData.h"
#include "kivo/systems/tweensystem/helpers/TweenDescription.h"
#include "kivo/systems/uisystem/UIAdminConfig.h"
#include "kivo/systems/uisystem/ViewControllerContainer.h"
#include "platform/resources/SettingsAssets.h"

namespace {

void PutResource(const std::string& name, const std::string& bytes) {
    std::ofstream out(Fuzzing::TemporaryFolder() / "readonly" / "Resources" / (name + ".txt"),
                      std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) Fuzzing::Fail("setup", "cannot write the resource " + name);
}

template <typename T>
void Load() {
    Platform::SettingsAssets::Load<T>("FuzzA");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::SharedEngine();
    FuzzedDataProvider input(data, size);
    const int type = input.ConsumeIntegralInRange<int>(0, 4);
    PutResource("FuzzA", input.ConsumeRandomLengthString());
    PutResource("FuzzB", input.ConsumeRemainingBytesAsString());
    switch (type) {
        case 0: Load<Kivo::Systems::TweenSystem::Helpers::TweenDescription>(); break;
        case 1: Load<Kivo::Systems::UISystem::UIAdminConfig>(); break;
        case 2: Load<Kivo::Systems::UISystem::ViewControllerContainer>(); break;
        case 3: Load<Kivo::Systems::AudioSystem::Data::SfxAudioClipData>(); break;
        default: Load<Kivo::Systems::AudioSystem::Data::MusicAudioClipData>(); break;
    }
    return 0;
}
