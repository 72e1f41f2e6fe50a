#pragma once
// In builds for the AppStore store only: a popup that promotes another edition of the app with a
// link to its store page, at a cold start every few openings and after interstitials every few
// levels. Remote configuration ("OST_arcade_promotion_config") turns it on and paces it; counters
// in the preferences store ("OST.ArcadePromotion.*") keep the pace across runs. Init, a late
// start-up step, hooks the two triggers once a run where their settings allow: the unload of the
// build's first scene (build index 0) and the end of an interstitial (a persistent listener of
// AdCallbacks). The maximum show counts are tested only there.
//
// ShowPopup puts ResourceData.ArcadePromotionPopup under the SDK canvas (or at the scene root when
// the template has a canvas of its own) and sends "arcade_promotion_shown" {"type"}; its play
// button (RedirectToStore) sends "arcade_promotion_clicked" {"type"} and opens the link of the
// trigger's index, else the first link; its close button (ClosePopup) destroys it in a routine of
// no delay. Main thread.

#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "sdk/core/tools/ArcadePromotionLinkType.h"
#include "sdk/core/tools/ArcadePromotionConfig.h"

namespace Velmo::Ostrel::Tools {

class ArcadePromotionManager {
public:
    using ArcadePromotionConfig = Tools::ArcadePromotionConfig;
    using ColdStartConfig = Tools::ColdStartConfig;
    using AfterAdConfig = Tools::AfterAdConfig;

    static constexpr const char* ARCADE_PROMOTION_KEY = "OST_arcade_promotion_config";
    static constexpr const char* BUTTON_CLICK_EVENT_NAME = "arcade_promotion_clicked";
    static constexpr const char* POPUP_SHOWN_EVENT_NAME = "arcade_promotion_shown";
    static constexpr std::string_view COLD_OPEN_COUNT_KEY = "OST.ArcadePromotion.ColdOpenCount";
    static constexpr std::string_view COLD_START_SHOW_COUNT_KEY = "OST.ArcadePromotion.ColdStartShowCount";
    static constexpr std::string_view AFTER_AD_SHOW_COUNT_KEY = "OST.ArcadePromotion.AfterAdShowCount";
    static constexpr std::string_view LAST_SHOWN_LEVEL_KEY = "OST.ArcadePromotion.LastShownLevel";

    ArcadePromotionManager() = delete;

    static void Init();
    static void HookColdStart();
    static void HookAfterAds();
    static void OnColdStart(Platform::Scene& scene);
    static void OnInterstitialAdDismissed();
    static void ShowPopup();
    static void ClosePopup();
    static void RedirectToStore();

    static int GetColdOpenCount();
    static void SetColdOpenCount(int count);
    static int GetColdStartShowCount();
    static void SetColdStartShowCount(int count);
    static int GetAfterAdShowCount();
    static void SetAfterAdShowCount(int count);
    static int GetLastShownLevel();
    static void SetLastShownLevel(int level);

    // The popup shown now, or none.
    static Platform::GameObject* PopupInstance() { return _popupInstance.GetOrNull(); }

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();

private:
    static bool Allows(const ColdStartConfig& trigger, int showCount);

    static inline bool _initialized = false;
    static inline ArcadePromotionConfig _config;
    static inline Platform::Ref<Platform::GameObject> _popupInstance;
    static inline ArcadePromotionLinkType _linkType = ArcadePromotionLinkType::ColdOpen;
};

}  // namespace Velmo::Ostrel::Tools
