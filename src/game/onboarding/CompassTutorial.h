#pragma once
// The compass's first-use tutorial: from its level on, while the compass is locked and not
// switched off remotely; on its own level once UnlockThreshold items are collected in the
// session, on later levels at the first collect. It lifts the compass button and puts the panel
// at the height of the button's icon.
//
// JSON: the skill tutorial's fields with the panel under "_CompassInfoTemplate".

#include "game/onboarding/SkillTutorial.h"

namespace ZuvodoRazidav::Onboarding {

class CompassTutorial : public SkillTutorial {
public:
    std::string AnalyticsName() const override { return "Compass"; }
    bool ShouldRun(int levelIndex) const override;
    bool IsReady(int levelIndex, int collectedItemCount) const override;

    static std::shared_ptr<CompassTutorial> FromJson(const nlohmann::json& json);

protected:
    std::string_view LogName() const override { return "CompassTutorial"; }
    std::string_view SkillName() const override { return "compass"; }
    StoredState& State(PersistentData::PersistentDataHandler& data) const override;
    Platform::Task<> ShowClaimPopup(const Platform::CancellationToken& token) const override;
    Targets RefreshAndFind(GameplayScreen& gameplay) const override;
};

}  // namespace ZuvodoRazidav::Onboarding
