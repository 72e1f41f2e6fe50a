#include "game/ui/viewcontrollers/coin/CoinCountView.h"

#include <string>

#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "platform/scene/FindObjects.h"

namespace ZuvodoRazidav::UI::ViewControllers::Coin {

int CoinCountView::DisplayedCount() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    return (data ? data->CoinCount.Value() : 0) - PendingAnimationCount;
}

void CoinCountView::Initialize() {
    if (!_isSubscribed) {
        if (PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler()) {
            data->CoinCount.ValueChanged.Add(this, &CoinCountView::OnCoinCountChanged);
            _isSubscribed = true;
        }
    }
    Refresh();
}

void CoinCountView::Refresh() {
    if (CoinText_) CoinText_->SetText(std::to_string(DisplayedCount()));
}

void CoinCountView::RefreshOthers(const CoinCountView* exclude) {
    for (CoinCountView* view : Platform::FindObjectsOfType<CoinCountView>())
        if (view != exclude) view->Refresh();
}

void CoinCountView::RefreshAll() { RefreshOthers(nullptr); }

Kivo::Systems::TweenSystem::Main::TweenHandle CoinCountView::IncreaseWithAnimation(int increment, Platform::Transform*,
                                                                                   bool) {
    PendingAnimationCount -= increment;
    RefreshAll();
    return {};
}

void CoinCountView::OnCoinCountChanged(int) { Refresh(); }

void CoinCountView::OnDestroy() {
    if (!_isSubscribed) return;
    if (PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler())
        data->CoinCount.ValueChanged.Remove(this, &CoinCountView::OnCoinCountChanged);
    _isSubscribed = false;
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Coin
