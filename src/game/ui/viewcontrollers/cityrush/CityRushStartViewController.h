#pragma once
// The stage overview before a stage: the three stages with their check marks and chests (a tap on
// a chest lists its rewards), the instance's clock, the goal, Continue (runs the action the race
// passed in, then hides) and Close. A stage just completed can play its check mark's animation.
// Main thread.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "game/ui/common/Clock.h"
#include "game/ui/viewcontrollers/rewards/RewardTooltip.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::ViewControllers::CityRush {

struct CityRushStartViewData {
    std::int64_t EventTimeLeft = 0;
    // Zero-based.
    int Stage = 0;
    std::function<void()> OnContinue;
    int StageGoal = 0;
    bool AnimateCompletion = false;
};

class CityRushStartViewController : public Kivo::Systems::UISystem::ViewController<CityRushStartViewData> {
public:
    using Data = CityRushStartViewData;
    static constexpr std::string_view TemplateName = "CityRushStart";
    static void RegisterTemplate();

    void Initialize() override;
    void OnShow() override;
    void OnHide() override;
    void OnChestClicked(int stageIndex);

    template <typename T>
    using Refs = std::vector<Platform::Ref<T>>;
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> ContinueButton_;
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> CloseButton_;
    Platform::Ref<Common::Clock> Clock_;
    Refs<Platform::GameObject> SelectedStage_;
    Refs<Platform::GameObject> StageCheckIcons_;
    // May be shorter than the stages or hold gaps.
    Refs<Platform::ParticleSystem> CheckIconParticles_;
    Refs<Platform::GameObject> Chests_;
    Refs<Kivo::Core::EngineUIReplacements::SimpleButton> ChestButtons_;
    Refs<Rewards::RewardTooltip> ChestTooltips_;
    Refs<Kivo::Core::Tools::CompositeRichText> StageTexts_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> RaceInfo_;

private:
    void ShowCheckMark(int index, int done, bool animate);
    void ShowChest(int index, int done, bool animate);
    static bool IsShown(const Rewards::RewardTooltip* tooltip);
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::CityRush
