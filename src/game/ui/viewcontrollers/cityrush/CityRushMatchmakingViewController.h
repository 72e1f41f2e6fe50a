#pragma once
// The short simulated search for rivals before a stage: the label's own text followed by one, two
// and three dots in turn, then the screen hides itself. With no dot states the label keeps its own
// text. Both waits end with the screen's visibility. Main thread.

#include <string>
#include <string_view>
#include <vector>

#include "kivo/systems/audiosystem/session/SessionSfxData.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace ZuvodoRazidav::UI::ViewControllers::CityRush {

class CityRushMatchmakingViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    static constexpr std::string_view TemplateName = "CityRushMatchmaking";
    static void RegisterTemplate();

    void Initialize() override {}
    void OnShow() override;

    // The label as it reads now.
    std::string Text() const;

    std::vector<std::string> DotStates_{".<alpha=#00>..<alpha=#FF>", "..<alpha=#00>.<alpha=#FF>", "..."};
    float FakeMatchmakingDuration_ = 2.5f;
    float DotCycleInterval_ = 0.4f;
    Kivo::Systems::AudioSystem::Session::SessionSfxData MatchFoundSfx_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> Text_;

private:
    Platform::Task<> RunFakeMatchmaking(Platform::CancellationToken token);
    Platform::Task<> AnimateDots(Platform::CancellationToken token);
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::CityRush
