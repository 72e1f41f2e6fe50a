#pragma once
// The hint's first-use tutorial: on its own level only, while the hint is locked, once
// UnlockThreshold items are collected in the session. It lifts the hint button's area and puts
// the panel at its height.
//
// JSON: the skill tutorial's fields with the panel under "_HintInfoTemplate".

#include "game/onboarding/SkillTutorial.h"

namespace ZuvodoRazidav::Onboarding {

class HintTutorial : public SkillTutorial {
public:
    std::string AnalyticsName() const override { return "Hint"; }
    bool ShouldRun(int levelIndex) const override;
    bool IsReady(int levelIndex, int collectedItemCount) const override;

    static std::shared_ptr<HintTutorial> FromJson(const nlohmann::json& json);

protected:
    std::string_view LogName() const override { return "HintTutorial"; }
    std::string_view SkillName() const override { return "hint"; }
    StoredState& State(PersistentData::PersistentDataHandler& data) const override;
    Platform::Task<> ShowClaimPopup(const Platform::CancellationToken& token) const override;
    Targets RefreshAndFind(GameplayScreen& gameplay) const override;
};

}  // namespace ZuvodoRazidav::Onboarding
