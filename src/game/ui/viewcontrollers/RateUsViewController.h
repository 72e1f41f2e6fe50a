#pragma once
// The five-star rating popup, shown without data at the start of a level when it is due. A star
// button selects its rating: the stars up to it show and the ones after it hide, each through its
// tween description, a new selection cancelling the tweens still running. Confirm asks the store
// for its review prompt only for five stars, then hides and stores "rated" whatever the rating, so
// the popup is not offered again; close (or the back key) hides without storing anything. The
// rating starts at 1 with every star hidden. Main thread.

#include <memory>
#include <string_view>
#include <vector>

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/systems/tweensystem/helpers/TweenDescription.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::ViewControllers {

class RateUsViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    using SimpleButton = Kivo::Core::EngineUIReplacements::SimpleButton;
    using TweenDescription = Kivo::Systems::TweenSystem::Helpers::TweenDescription;

    static constexpr std::string_view TemplateName = "RateUs";
    // The star tweens' settings assets.
    static constexpr std::string_view StarShowTweenName = "UI/RateUs/StarShowTween";
    static constexpr std::string_view StarHideTweenName = "UI/RateUs/StarHideTween";

    Platform::Ref<SimpleButton> ConfirmButton_;
    Platform::Ref<SimpleButton> CloseButton_;
    std::shared_ptr<TweenDescription> StarShowTween_;
    std::shared_ptr<TweenDescription> StarHideTween_;
    std::vector<Platform::Ref<Platform::UI::Image>> RateUsStars_;
    std::vector<Platform::Ref<SimpleButton>> RateUsStarButtons_;
    std::shared_ptr<Platform::Sprite> StarSprite_;

    static void RegisterTemplate();
    // The developer panel's action: shows the popup.
    static void Dev_ShowRateUs();

    void Initialize() override;
    bool OnBackKey() override;

    // The rating becomes index + 1.
    void Set(int index);
    int SelectedRating() const { return _selectedRating; }
    void Confirm();
    void Close();

    // What the editor's check and its button do to a template: every star hidden, and each star's
    // button the one above its image.
    void ValidateFields();
    void RefreshButtons();

private:
    void OnDestroy() override;

    std::vector<Kivo::Systems::TweenSystem::Main::TweenHandle> _tweenHandles;
    int _selectedRating = 1;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers
