/*
 * Shows the stored coin total minus the coins whose flight has not started, and starts those
 * flights. Initialize subscribes to the stored count, and OnCoinCountChanged redraws on each
 * change. Enabled counters register in _instances, so when one of them starts a flight the others
 * can jump to the new amount while it counts up itself.
 */
#include "game/ui/viewcontrollers/coin/CoinCountView.h"

#include <algorithm>
#include <string>

#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "game/ui/viewcontrollers/shop/ShopViewController.h"
#include "kivo/core/utilities/engine/RectTransformUtilities.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace ZuvodoRazidav::UI::ViewControllers::Coin {

using Kivo::Systems::UISystem::UIAdmin;

CoinCountView::CoinCountView() : CoinAnimationViewTemplate_(CoinAnimationView::MakeTemplate()) {}

// With 150 stored and 50 pending the result is 100. Without a data handler the stored part counts
// as 0.
int CoinCountView::DisplayedCount() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    return (data ? data->CoinCount.Value() : 0) - PendingAnimationCount;
}

// May be called repeatedly: the instantiation hook and the text are renewed each time, but the
// button and the data event are connected once, as a second connection would run the handlers
// twice.
void CoinCountView::Initialize() {
    CoinAnimationViewTemplate_.SetOnInstantiate([parent = AnimationParent_](CoinAnimationView* view) {
        Platform::Transform* under = parent.GetOrNull();
        if (under) view->GetTransform()->SetParent(under, false);
        if (auto* rect = dynamic_cast<Platform::RectTransform*>(view->GetTransform()))
            Kivo::Core::Utilities::Engine::RectTransformUtilities::Stretch(*rect);
    });
    Refresh();
    if (_isInitialized) return;
    _isInitialized = true;
    if (Kivo::Core::EngineUIReplacements::SimpleButton* button = Button_.GetOrNull())
        button->Clicked.Add(&CoinCountView::OpenShop);
    if (PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler()) {
        data->CoinCount.ValueChanged.Add(this, &CoinCountView::OnCoinCountChanged);
        // Tells OnDestroy that there is a subscription to remove.
        _isSubscribed = true;
    }
}

void CoinCountView::OpenShop() {
    if (!UIAdmin::IsVisible<Shop::ShopViewController>()) UIAdmin::Show<Shop::ShopViewController>();
}

// Finds the text inside Text_ on first use, even if inactive, and keeps it. The animation writes
// its running count straight into it.
Platform::UI::Text* CoinCountView::RichText() {
    if (!_richText.IsSet())
        if (Kivo::Core::Tools::CompositeRichText* text = Text_.GetOrNull())
            _richText = text->GetGameObject()->GetComponentInChildren<Platform::UI::Text>(true);
    return _richText.GetOrNull();
}

void CoinCountView::Refresh() {
    if (Kivo::Core::Tools::CompositeRichText* text = Text_.GetOrNull()) text->SetText(std::to_string(DisplayedCount()));
}

void CoinCountView::RefreshOthers(const CoinCountView* exclude) {
    for (CoinCountView* view : _instances)
        if (view != exclude) view->Refresh();
}

// No registered counter equals null, so none is left out.
void CoinCountView::RefreshAll() { RefreshOthers(nullptr); }

CoinCountView::TweenHandle CoinCountView::IncreaseWithAnimation(int increment, Platform::Transform* startPoint,
                                                                bool showCoinCount) {
    if (increment < 1) {
        // Nothing would fly and nothing would ever end the animation.
        Refresh();
        return {};
    }
    Platform::Transform* parent = AnimationParent_.GetOrNull();
    CoinAnimationView* view = CoinAnimationViewTemplate_.NewInstance(parent ? parent : GetTransform());
    // Read before the pending count drops, so the change below cannot affect it.
    const int startAmount = VisibleCoinCount();
    PendingAnimationCount -= increment;
    // With 150 stored and 50 pending, the pending count is now 0 and the others show 150. This
    // counter is left out because it would jump to the total before the coins land.
    RefreshOthers(this);
    Platform::Transform* destination = ParticleDestination_.GetOrNull();
    // This counter's destruction token is passed on, so the flight ends with it.
    return view->PlayCoinAnimation(startAmount, increment, destination ? destination : GetTransform(), startPoint,
                                   RichText(), GetTransform(), showCoinCount, GetCancellationTokenOnDestroy());
}

void CoinCountView::Dev_PlayCoinAnimation() {
    if (Home::HomeViewController* home = UIAdmin::GetVisible<Home::HomeViewController>())
        home->PlayCoinAnimation(10, nullptr);
}

// The event's value is ignored because the display must also subtract the pending coins.
void CoinCountView::OnCoinCountChanged(int) { Refresh(); }

void CoinCountView::OnEnable() {
    // The search keeps a counter from being listed twice.
    if (std::ranges::find(_instances, this) == _instances.end()) _instances.push_back(this);
}

void CoinCountView::OnDisable() { std::erase(_instances, this); }

void CoinCountView::OnDestroy() {
    // The list holds plain pointers, so a destroyed counter must not stay in it.
    std::erase(_instances, this);
    if (!_isSubscribed) return;
    if (PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler())
        data->CoinCount.ValueChanged.Remove(this, &CoinCountView::OnCoinCountChanged);
    _isSubscribed = false;
}

void CoinCountView::ResetForTests() {
    PendingAnimationCount = 0;
    _instances.clear();
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Coin
