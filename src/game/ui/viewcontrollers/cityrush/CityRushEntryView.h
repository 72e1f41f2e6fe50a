#pragma once
// One row of the race screen: a racer's picture, name and points, and a scooter on a track that
// stands at a position proportional to the points toward the goal (at the finish point once the
// goal is reached). UpdateProgress drives the scooter forward at a fixed speed in track units per
// second while the number counts up step by step; it never moves backward. The leader mark and
// the row's stage chest show on request. Main thread.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/ui/viewcontrollers/rewards/RewardTooltip.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::ViewControllers::CityRush {

class CityRushEntryView : public Platform::Component {
public:
    using TweenHandle = Kivo::Systems::TweenSystem::Main::TweenHandle;

    void Initialize(int profileIconIndex, const std::string& nickname, int progress, int stageGoal, int vespaColorIndex,
                    int stageIndex);
    Platform::Task<> UpdateProgress(int newProgress, int stageGoal, std::function<void()> onStep = {});
    void SetRank(bool visible, bool animated);
    void PlayFinishReveal();
    TweenHandle HideRankChest();
    float GetTargetX(int progress, int stageGoal) const;

    int CurrentProgress() const { return _currentProgress; }
    float VespaX() const;
    std::string ProgressText() const;
    bool IsRankShown() const;
    // The scooter look shown, or -1.
    int ShownVespaIndex() const;

    Platform::Ref<Platform::UI::Image> ProfileIcon_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> NameText_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> ProgressText_;
    Platform::Ref<Platform::RectTransform> Vespa_;
    Platform::Ref<Platform::RectTransform> StartPoint_;
    Platform::Ref<Platform::RectTransform> EndPoint_;
    Platform::Ref<Platform::RectTransform> FinishPoint_;
    float VespaSpeed_ = 300;
    float FinishSpeed_ = 300;
    std::vector<Platform::Ref<Platform::GameObject>> VespaTransforms_;
    Platform::Ref<Platform::GameObject> RankImage_;
    std::vector<Platform::Ref<Platform::GameObject>> Chests_;
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> RewardButton_;
    Platform::Ref<Rewards::RewardTooltip> RewardTooltip_;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RunProgressTextCount(int oldProgress, int newProgress, float duration, const Platform::CancellationToken& token,
                              std::function<void()> onStep);
    Platform::Task<> RunMoveTween(float deltaX, float speed, Platform::CancellationToken token);
    void SetProgressText(int progress);
    void SetVespaX(float x);
    void ReleaseTweenSource();
    void OnRewardButton();
    Platform::GameObject* StageChest() const;

    std::optional<Platform::CancellationTokenSource> _tweenSource;
    Platform::SubscriptionToken _rewardToken;
    int _stageIndex = 0;
    int _currentProgress = 0;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::CityRush
