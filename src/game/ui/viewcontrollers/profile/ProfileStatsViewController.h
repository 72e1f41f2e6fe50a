#pragma once
// The profile's statistics popup, opened by the home tab's profile button: the picture, the name,
// levels finished, days played, the most levels finished on one local date and items found, shown
// with its animation. Its edit button opens the profile editor; the editor's picture and name
// changes reach this popup and, through its data, the profile button. Main thread.

#include <functional>
#include <span>
#include <string_view>

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"
#include "platform/render/Animation.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ZuvodoRazidav::UI::ViewControllers::Profile {

struct ProfileStatsData {
    std::function<void(const Platform::Sprite*)> OnPictureChanged;
};

class ProfileStatsViewController : public Kivo::Systems::UISystem::ViewController<ProfileStatsData> {
public:
    using SimpleButton = Kivo::Core::EngineUIReplacements::SimpleButton;
    using Data = ProfileStatsData;

    static constexpr std::string_view TemplateName = "ProfileStats";
    static constexpr std::string_view ShowAnimationName = "Show";

    // The four numbers as the popup shows them.
    struct Statistics {
        int levelsFinished = 0;
        int daysPlayed = 0;
        int mostLevelsInADay = 0;
        int itemsFound = 0;
    };
    static Statistics ReadStatistics();

    static void RegisterTemplate();

    void Initialize() override;
    void Dispose() override;
    void OnShow() override;
    void OnHide() override;
    bool OnBackKey() override;

    void EditProfileButtonOnClicked();
    void OnChangeName();
    void OnLanguageChanged();
    void OnChangeProfilePicture(const Platform::Sprite* sprite);

    // --- Designer settings ---
    Platform::Ref<SimpleButton> EditProfileButton_, CloseButton_;
    Platform::Ref<Platform::UI::Image> ProfilePicture_;
    Platform::Ref<Platform::UI::Text> NameText_, MostLevelsInDayText_, TotalDaysText_, TotalLevelsText_,
        TotalItemsCollectedText_;
    Platform::Ref<Platform::Animation> ShowAnimation_;

private:
    void WriteName();

    // The data of the last show: the callbacks stay reachable while a popup above hides this one.
    Data _data;
    bool _subscribed = false;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Profile
