/*
 * Builds the statistics popup in code, fills it from the stored data and relays edits made in the
 * profile editor. RegisterTemplate hands Build to the template system, and Build sets the Refs
 * that the other methods work through, so it has to run before Initialize. Each show reads
 * picture, name and numbers anew; while the popup stays up, the editor's callbacks and a language
 * change update just the part they concern. A picture change is also passed on to the opener's
 * callback.
 */
#include "game/ui/viewcontrollers/profile/ProfileStatsViewController.h"

#include <memory>
#include <string>

#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/TemplateParts.h"
#include "game/ui/viewcontrollers/profile/EditProfileViewController.h"
#include "game/ui/viewcontrollers/profile/ProfilePictures.h"
#include "game/utilities/MiscUtilities.h"
#include "kivo/systems/localization/LocalizationAdmin.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/math/AnimationCurve.h"
#include "platform/render/AnimationClip.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::ViewControllers::Profile {

namespace {

using Common::TemplateParts;
using Kivo::Systems::Localization::LocalizationAdmin;

PersistentData::PersistentDataHandler* StoredData() { return Main::Game::PersistentDataHandler(); }

// A number of the popup: its caption and the value's text.
Platform::UI::Text* StatRow(Platform::GameObject& panel, std::string_view name, std::string_view key, float y) {
    // The 600 for the caption and the 200 for the value stay within the row's 820; widening one
    // takes room from the other.
    Platform::GameObject* row = TemplateParts::AnchoredChild(panel, name, {0.5f, 1}, {820, 100}, {0, y});
    Platform::GameObject* caption = TemplateParts::LocalizedLabel(
        *TemplateParts::AnchoredChild(*row, "Caption", {0, 0.5f}, {600, 100}), "Label", key, 46);
    caption->GetComponent<Platform::UI::Text>()->SetAlignment(Platform::TextAnchor::MiddleLeft);
    // The 0 is a placeholder that OnShow overwrites through the returned text.
    return TemplateParts::Label(*TemplateParts::AnchoredChild(*row, "Value", {1, 0.5f}, {200, 100}), "Label", "0", 52)
        ->GetComponent<Platform::UI::Text>();
}

// The panel grows from 0.8 to its size in a quarter second.
std::shared_ptr<const Platform::AnimationClip> ShowClip() {
    // Made on the first call and shared by later ones; it is const, so no popup can alter the clip
    // for another.
    static const std::shared_ptr<const Platform::AnimationClip> clip = [] {
        auto made = std::make_shared<Platform::AnimationClip>();
        const Platform::AnimationCurve grow({{0, 0.8f}, {0.25f, 1}});
        made->SetCurve(Platform::AnimationClip::Property::LocalScaleX, grow);
        made->SetCurve(Platform::AnimationClip::Property::LocalScaleY, grow);
        return made;
    }();
    return clip;
}

void Build(Platform::GameObject& root, ProfileStatsViewController& popup) {
    TemplateParts::InteractiveScreenRoot(root);
    Platform::GameObject* panel = TemplateParts::AnchoredChild(root, "Panel", {0.5f, 0.5f}, {960, 1300});
    panel->AddComponent<Platform::UI::Image>()->SetColor({0.14f, 0.18f, 0.3f, 1});
    auto* animation = panel->AddComponent<Platform::Animation>();
    // OnShow plays the clip by this name, so both places must use the same constant.
    animation->AddClip(ShowClip(), std::string(ProfileStatsViewController::ShowAnimationName));
    popup.ShowAnimation_ = animation;
    Platform::GameObject* picture = TemplateParts::AnchoredChild(*panel, "ProfilePicture", {0.5f, 1}, {260, 260}, {0, -60});
    popup.ProfilePicture_ = picture->AddComponent<Platform::UI::Image>();
    popup.NameText_ = TemplateParts::Label(*TemplateParts::AnchoredChild(*panel, "Name", {0.5f, 1}, {800, 110}, {0, -340}),
                                           "Label", "", 64)
                          ->GetComponent<Platform::UI::Text>();
    // Rows are 100 high and 110 apart, which leaves 10 between them; a fifth row would go at -920.
    popup.TotalLevelsText_ = StatRow(*panel, "TotalLevels", "profile_levels_finished", -480);
    popup.TotalDaysText_ = StatRow(*panel, "TotalDays", "profile_days_played", -590);
    popup.MostLevelsInDayText_ = StatRow(*panel, "MostLevelsInDay", "profile_most_levels_in_a_day", -700);
    popup.TotalItemsCollectedText_ = StatRow(*panel, "TotalItems", "profile_items_found", -810);
    popup.EditProfileButton_ = TemplateParts::LocalizedButton(*panel, "EditProfileButton", {0.5f, 0}, {460, 130},
                                                              {0, 70}, Platform::Color{0.2f, 0.6f, 0.3f, 1},
                                                              "profile_edit", 52);
    popup.CloseButton_ = TemplateParts::CloseButton(*panel, {.name = "StatsCloseButton"});
}

void Write(const Platform::Ref<Platform::UI::Text>& text, int value) {
    if (Platform::UI::Text* t = text.GetOrNull()) t->SetText(std::to_string(value));
}

}  // namespace

void ProfileStatsViewController::RegisterTemplate() {
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<ProfileStatsViewController>(std::string(TemplateName), &Build);
}

ProfileStatsViewController::Statistics ProfileStatsViewController::ReadStatistics() {
    Statistics statistics;
    PersistentData::PersistentDataHandler* data = StoredData();
    if (!data) return statistics;
    if (const auto& stamps = data->LevelCompletionTimestamps.Value()) {
        // Counts each stamp, also those MostLevelsInOneDay skips: stamps 0, 0 and one valid date
        // give 3 levels finished but 1 as the most in a day.
        statistics.levelsFinished = static_cast<int>(stamps->size());
        statistics.mostLevelsInADay = ProfilePictures::MostLevelsInOneDay(*stamps);
    }
    statistics.daysPlayed = data->TotalDaysEntered.Value();
    statistics.itemsFound = data->TotalItemsCollected.Value();
    return statistics;
}

void ProfileStatsViewController::Initialize() {
    if (SimpleButton* edit = EditProfileButton_.GetOrNull())
        edit->Clicked.Add(this, &ProfileStatsViewController::EditProfileButtonOnClicked);
    if (SimpleButton* close = CloseButton_.GetOrNull()) close->Clicked.Add([this] { HideSelf(); });
    // This event belongs to the localization class and not to a part of the popup, so it can
    // outlive the popup and Dispose has to take the handler off.
    LocalizationAdmin::OnLanguageChanged.Add(this, &ProfileStatsViewController::OnLanguageChanged);
    _subscribed = true;
}

void ProfileStatsViewController::Dispose() {
    // The flag makes a Dispose without a prior Initialize, or a second Dispose, leave the event
    // alone.
    if (_subscribed) LocalizationAdmin::OnLanguageChanged.Remove(this, &ProfileStatsViewController::OnLanguageChanged);
    _subscribed = false;
}

void ProfileStatsViewController::OnShow() {
    _data = ViewData();
    if (Platform::UI::Image* picture = ProfilePicture_.GetOrNull()) picture->SetSprite(ProfilePictures::Stored());
    WriteName();
    // Read once per show: progress stored while the popup is up appears only at the next show.
    const Statistics statistics = ReadStatistics();
    Write(TotalLevelsText_, statistics.levelsFinished);
    Write(TotalDaysText_, statistics.daysPlayed);
    Write(MostLevelsInDayText_, statistics.mostLevelsInADay);
    Write(TotalItemsCollectedText_, statistics.itemsFound);
    if (Platform::Animation* animation = ShowAnimation_.GetOrNull()) animation->Play(ShowAnimationName);
}

void ProfileStatsViewController::OnHide() {
    if (Platform::Animation* animation = ShowAnimation_.GetOrNull(); animation && animation->IsPlaying()) animation->Stop();
}

bool ProfileStatsViewController::OnBackKey() {
    HideSelf();
    return true;
}

// The name goes through GetLocalizedPlayerName, which is why a language change calls this again.
// With no stored data an empty name is passed.
void ProfileStatsViewController::WriteName() {
    PersistentData::PersistentDataHandler* data = StoredData();
    if (Platform::UI::Text* name = NameText_.GetOrNull())
        name->SetText(Utilities::MiscUtilities::GetLocalizedPlayerName(data ? data->PlayerName.Value() : std::string()));
}

void ProfileStatsViewController::EditProfileButtonOnClicked() {
    // The editor's data holds both callbacks and may call them after this popup is destroyed; the
    // Ref then gives null and the call does nothing, where a captured this would dangle.
    Platform::Ref<ProfileStatsViewController> self(this);
    EditProfileData data;
    data.OnPictureChanged = [self](const Platform::Sprite* sprite) {
        if (ProfileStatsViewController* popup = self.GetOrNull()) popup->OnChangeProfilePicture(sprite);
    };
    data.OnNameChanged = [self] {
        if (ProfileStatsViewController* popup = self.GetOrNull()) popup->OnChangeName();
    };
    Kivo::Systems::UISystem::UIAdmin::Show<EditProfileViewController>(std::move(data));
}

// Reads the stored name instead of receiving one, so a new name must be stored before the editor's
// callback runs.
void ProfileStatsViewController::OnChangeName() { WriteName(); }
void ProfileStatsViewController::OnLanguageChanged() { WriteName(); }

// The sprite travels from editor to popup to opener: the picture here changes first, then the
// callback from the last show's data gets the same pointer.
void ProfileStatsViewController::OnChangeProfilePicture(const Platform::Sprite* sprite) {
    if (Platform::UI::Image* picture = ProfilePicture_.GetOrNull()) picture->SetSprite(sprite);
    // Empty when the opener set no callback; calling an empty std::function would throw.
    if (_data.OnPictureChanged) _data.OnPictureChanged(sprite);
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Profile
