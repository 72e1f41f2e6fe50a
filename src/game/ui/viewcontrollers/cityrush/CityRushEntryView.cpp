/*
 * Shows one racer's state and animates its change. Initialize puts the row into a resting state
 * without animation; UpdateProgress then runs two tweens of equal length, one moving the scooter
 * and one counting the number, and plays the finish reveal once the goal is reached. Both tweens
 * share the cancellation source in _tweenSource, so a new fill, a new ride or destruction stops
 * them together. The stage index stored by Initialize picks the chest and the tooltip's rewards,
 * so Initialize has to come before the methods that use them.
 */
#include "game/ui/viewcontrollers/cityrush/CityRushEntryView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/meta/cityrush/CityRushEventConfig.h"
#include "game/ui/viewcontrollers/profile/ProfilePictures.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/systems/tweensystem/components/GenericTweenComponentParentExtensions.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/tweens/Tween01.h"
#include "platform/task/OperationCanceledException.h"

namespace ZuvodoRazidav::UI::ViewControllers::CityRush {

using Kivo::Systems::TweenSystem::TweenSettings;
using Kivo::Systems::TweenSystem::Components::GenericTweenComponentParentExtensions;
using Kivo::Systems::TweenSystem::Main::TweenAdmin;
using Kivo::Systems::TweenSystem::Tweens::Tween01;

void CityRushEntryView::Start() {
    if (auto* button = RewardButton_.GetOrNull()) _rewardToken = button->Clicked.Add([this] { OnRewardButton(); });
}

void CityRushEntryView::OnDestroy() {
    if (auto* button = RewardButton_.GetOrNull()) button->Clicked.Remove(_rewardToken);
    ReleaseTweenSource();
}

// Cancels before disposing, so that the tweens holding the token are stopped while the source
// still exists. The reset makes a second call do nothing, which lets every caller use it without
// checking first.
void CityRushEntryView::ReleaseTweenSource() {
    if (!_tweenSource) return;
    _tweenSource->Cancel();
    _tweenSource->Dispose();
    _tweenSource.reset();
}

// Toggles the tooltip: a visible one is hidden and a hidden one is shown with the chest rewards of
// this row's stage. It counts as visible only when its object is active and the component is
// enabled. Without a tooltip, config or stage the tap does nothing.
void CityRushEntryView::OnRewardButton() {
    Rewards::RewardTooltip* tooltip = RewardTooltip_.GetOrNull();
    const auto& config = Main::Game::Config();
    const auto* stage = config && config->CityRushEventConfig() ? config->CityRushEventConfig()->Stage(_stageIndex) : nullptr;
    if (!tooltip || !stage) return;
    const bool shown = tooltip->GetGameObject()->ActiveSelf() && tooltip->Enabled();
    tooltip->ShowRewards(!shown, true, stage->ChestRewards);
}

float CityRushEntryView::VespaX() const {
    const Platform::RectTransform* vespa = Vespa_.GetOrNull();
    return vespa ? vespa->LocalPosition().x : 0;
}

void CityRushEntryView::SetVespaX(float x) {
    Platform::RectTransform* vespa = Vespa_.GetOrNull();
    if (!vespa) return;
    Platform::Vector3 position = vespa->LocalPosition();
    position.x = x;
    vespa->SetLocalPosition(position);
}

// Spreads the goal evenly over the track, less the scooter's own width so that its far edge stops
// at the end point. With start -300, end 500, width 100 and a goal of 10, each point is worth 70
// units, so progress 5 gives -300 + 350 = 50. A goal below 1 returns the start, which avoids
// dividing by zero. Progress is not clamped here; callers pick the finish point for a reached
// goal.
float CityRushEntryView::GetTargetX(int progress, int stageGoal) const {
    const Platform::RectTransform* startPoint = StartPoint_.GetOrNull();
    const float start = startPoint ? startPoint->LocalPosition().x : 0;
    if (stageGoal < 1) return start;
    const Platform::RectTransform* endPoint = EndPoint_.GetOrNull();
    const Platform::RectTransform* vespa = Vespa_.GetOrNull();
    const float end = endPoint ? endPoint->LocalPosition().x : start;
    const float width = vespa ? vespa->GetRect().width : 0;
    return start + (end - width - start) / static_cast<float>(stageGoal) * static_cast<float>(progress);
}

void CityRushEntryView::SetProgressText(int progress) {
    if (auto* text = ProgressText_.GetOrNull()) text->SetText(std::to_string(progress));
}

std::string CityRushEntryView::ProgressText() const {
    const auto* text = ProgressText_.GetOrNull();
    return text ? text->GetText() : std::string();
}

bool CityRushEntryView::IsRankShown() const {
    const Platform::GameObject* rank = RankImage_.GetOrNull();
    return rank && rank->ActiveSelf();
}

int CityRushEntryView::ShownVespaIndex() const {
    for (std::size_t i = 0; i < VespaTransforms_.size(); ++i)
        if (const Platform::GameObject* look = VespaTransforms_[i].GetOrNull(); look && look->ActiveSelf())
            return static_cast<int>(i);
    return -1;
}

Platform::GameObject* CityRushEntryView::StageChest() const {
    return _stageIndex >= 0 && _stageIndex < static_cast<int>(Chests_.size())
               ? Chests_[static_cast<std::size_t>(_stageIndex)].GetOrNull()
               : nullptr;
}

void CityRushEntryView::Initialize(int profileIconIndex, const std::string& nickname, int progress, int stageGoal,
                                   int vespaColorIndex, int stageIndex) {
    // Stops a ride still running from an earlier fill, which would otherwise go on moving the
    // scooter and rewriting the number set below.
    ReleaseTweenSource();
    _stageIndex = stageIndex;
    _currentProgress = progress;
    // With no pictures the upper bound of the clamp would be -1, below its lower bound, which
    // std::clamp does not allow; the icon is then left alone.
    const int pictures = Profile::ProfilePictures::Count();
    if (auto* icon = ProfileIcon_.GetOrNull(); icon && pictures > 0)
        icon->SetSprite(Profile::ProfilePictures::Get(std::clamp(profileIconIndex, 0, pictures - 1)));
    if (auto* name = NameText_.GetOrNull()) name->SetText(nickname);
    SetProgressText(progress);
    const int looks = static_cast<int>(VespaTransforms_.size());
    if (looks > 0) {
        int index = vespaColorIndex;
        if (index < 0 || index >= looks) {
            // The remainder keeps the sign of the index, so the count is added before the second
            // remainder. With 4 looks, index -1 gives (4 - 1) % 4 = 3 and index 6 gives (4 + 2) %
            // 4 = 2.
            const int fallback = (looks + index % looks) % looks;
            Kivo::Core::Logging::KivoLogger::Error(fmt::format(
                "CityRushEntryView: vespa colour index {0} outside the {1} looks; using {2}.", index, looks, fallback));
            index = fallback;
        }
        for (int i = 0; i < looks; ++i)
            if (auto* look = VespaTransforms_[static_cast<std::size_t>(i)].GetOrNull()) look->SetActive(i == index);
    }
    SetActive(RewardButton_, false);
    if (auto* rank = RankImage_.GetOrNull()) {
        // SetRank without animation only switches the object on, so the scale has to be back at
        // full size beforehand.
        rank->GetTransform()->SetLocalScale({1, 1, 1});
        rank->SetActive(false);
    }
    for (const auto& chest : Chests_)
        if (auto* alive = chest.GetOrNull()) GenericTweenComponentParentExtensions::InitializeForTweenSetActive(alive, false);
    const Platform::RectTransform* finish = FinishPoint_.GetOrNull();
    SetVespaX(stageGoal < 1 || progress < stageGoal || !finish ? GetTargetX(progress, stageGoal) : finish->LocalPosition().x);
}

// Stores the new progress before the first wait, so a later call counts on from it even if this
// ride is cut short. The ride starts from where the scooter stands now, not from the position of
// the old progress. When the target is not ahead, the number changes at once and neither onStep
// nor the finish reveal runs.
Platform::Task<> CityRushEntryView::UpdateProgress(int newProgress, int stageGoal, std::function<void()> onStep) {
    const Platform::Ref<CityRushEntryView> self(this);
    const int old = _currentProgress;
    _currentProgress = newProgress;
    const bool finished = stageGoal >= 1 && newProgress >= stageGoal;
    const Platform::RectTransform* finish = FinishPoint_.GetOrNull();
    const float target = finished && finish ? finish->LocalPosition().x : GetTargetX(newProgress, stageGoal);
    const float deltaX = target - VespaX();
    if (deltaX <= 0) {
        SetProgressText(newProgress);
        co_return;
    }
    ReleaseTweenSource();
    _tweenSource.emplace();
    const Platform::CancellationToken token = _tweenSource->Token();
    const float speed = finished ? FinishSpeed_ : VespaSpeed_;
    // The count gets the duration the move will take, so number and scooter run side by side: 600
    // units at speed 300 give both 2 seconds.
    RunProgressTextCount(old, newProgress, deltaX / speed, token, std::move(onStep));
    co_await RunMoveTween(deltaX, speed, token);
    // The row can be destroyed during the ride, so members may be touched only after this check.
    if (!self.IsAlive()) co_return;
    SetProgressText(newProgress);
    if (finished) PlayFinishReveal();
}

void CityRushEntryView::RunProgressTextCount(int oldProgress, int newProgress, float duration,
                                             const Platform::CancellationToken& token, std::function<void()> onStep) {
    const int steps = newProgress - oldProgress;
    if (duration <= 0 || steps < 1) {
        SetProgressText(newProgress);
        return;
    }
    const Platform::Ref<CityRushEntryView> self(this);
    Tween01 tween(TweenSettings::Linear(duration), [self, oldProgress, steps, onStep = std::move(onStep),
                                                    last = 0](float t) mutable {
        // Splits the time into steps + 1 equal parts, so the old number stays up for the first
        // part and the new one for the last. From 3 to 6 there are 3 steps: t = 0.25 shows 4, 0.5
        // shows 5 and 0.75 shows 6; at t = 1 the product is 4 and the cap holds it at 3. A frame
        // that skips several steps calls onStep once.
        const int step = std::min(steps, static_cast<int>(std::floor(static_cast<float>(steps + 1) * t)));
        if (step != last) {
            last = step;
            if (onStep) onStep();
        }
        if (CityRushEntryView* view = self.GetOrNull()) view->SetProgressText(oldProgress + step);
    });
    TweenAdmin::AddTween(tween).AddCancellationToken(token).Forget();
}

Platform::Task<> CityRushEntryView::RunMoveTween(float deltaX, float speed, Platform::CancellationToken token) {
    const Platform::Ref<CityRushEntryView> self(this);
    const float from = VespaX();
    Tween01 tween(TweenSettings::Linear(deltaX / speed), [self, from, deltaX](float t) {
        // Positions are computed from the fixed starting point rather than added up frame by
        // frame, so t = 1 lands on the target without drift.
        if (CityRushEntryView* view = self.GetOrNull()) view->SetVespaX(from + deltaX * t);
    });
    co_await TweenAdmin::AddTween(tween).AddCancellationToken(token);
}

void CityRushEntryView::SetRank(bool visible, bool animated) {
    Platform::GameObject* rank = RankImage_.GetOrNull();
    if (!rank) return;
    if (!animated) {
        rank->SetActive(visible);
        return;
    }
    // Skips the tween when the mark is already in the wanted state, so repeated calls do not
    // replay it.
    if (rank->ActiveSelf() != visible) GenericTweenComponentParentExtensions::TryTweenSetActive(rank, visible, true, true);
}

void CityRushEntryView::PlayFinishReveal() {
    if (Platform::GameObject* chest = StageChest()) GenericTweenComponentParentExtensions::TryTweenSetActive(chest, true, true);
    if (Platform::GameObject* rank = RankImage_.GetOrNull()) GenericTweenComponentParentExtensions::TryTweenSetActive(rank, false, true);
}

// Returns the hide tween's handle for the caller to wait on, or an empty handle when the stage
// index has no living chest.
CityRushEntryView::TweenHandle CityRushEntryView::HideRankChest() {
    Platform::GameObject* chest = StageChest();
    if (!chest) return {};
    return GenericTweenComponentParentExtensions::TryTweenSetActive(chest, false, true);
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::CityRush
