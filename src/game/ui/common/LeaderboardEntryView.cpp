/*
 * Fills one leaderboard row from the values handed to it, writing to a widget only while its
 * reference is live. Initialize comes first: it puts the points in both point texts and hides the
 * player's versions. SetCurrentPlayer then swaps which texts show, so if it ran earlier its name,
 * picture and visibility would be overwritten. SetRank touches other widgets and can run before or
 * after either.
 */
#include "game/ui/common/LeaderboardEntryView.h"

#include <fmt/format.h>

#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/profile/ProfilePictures.h"
#include "game/utilities/MiscUtilities.h"

namespace ZuvodoRazidav::UI::Common {

namespace {

void Write(const LeaderboardEntryView::Text& text, const std::string& value) {
    if (auto* target = text.GetOrNull()) target->SetText(value);
}

void SetSprite(const Platform::Ref<Platform::UI::Image>& image, const Platform::Sprite* sprite) {
    if (auto* target = image.GetOrNull()) target->SetSprite(sprite);
}

}  // namespace

void LeaderboardEntryView::Initialize(const std::string& entryName, const Platform::Sprite* profilePicture, int points) {
    SetSprite(ProfilePicture_, profilePicture);
    Write(NameText_, entryName);
    const std::string digits = std::to_string(points);
    Write(PointText_, digits);
    Write(PlayerPointText_, digits);
    SetActive(PlayerRankText_, false);
    SetActive(PlayerPointText_, false);
}

void LeaderboardEntryView::SetCurrentPlayer() {
    SetSprite(BackgroundImage_, PlayerEntrySprite_);
    SetSprite(PointBackground_, PlayerEntryPointBackgroundSprite_);
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    // Without player data the lookup receives no name at all, which is distinct from an empty one.
    Write(NameText_, Utilities::MiscUtilities::GetLocalizedPlayerName(
                         data ? std::optional<std::string_view>(data->PlayerName.Value()) : std::nullopt));
    SetActive(PointText_, false);
    SetActive(PlayerPointText_, true);
    SetActive(PlayerRankText_, true);
    // A stored index outside the pictures (an older or a cloud copy) shows picture 0.
    SetSprite(ProfilePicture_, ViewControllers::Profile::ProfilePictures::Stored());
}

void LeaderboardEntryView::SetRank(int rank, std::span<const Meta::Reward> rewards) {
    const std::string text = fmt::format("{0}", rank + 1);
    Write(RankText_, text);
    Write(PlayerRankText_, text);
    // The sign is tested before the cast, since a negative int turns into a huge size_t. Ranks
    // past the list have no mark.
    if (rank >= 0 && static_cast<std::size_t>(rank) < RankPlacement_.size())
        if (Platform::GameObject* placement = RankPlacement_[static_cast<std::size_t>(rank)].GetOrNull())
            placement->SetActive(true);
    Platform::GameObject* icon = RewardIcon_.GetOrNull();
    // With three rewards, ranks 0 to 2 show theirs; rank 3 falls through and only hides the icon,
    // leaving the reward text as it was.
    if (rank >= 0 && static_cast<std::size_t>(rank) < rewards.size()) {
        if (icon) icon->SetActive(true);
        Write(RewardText_, std::to_string(rewards[static_cast<std::size_t>(rank)].Value));
        return;
    }
    if (icon) icon->SetActive(false);
}

}  // namespace ZuvodoRazidav::UI::Common
