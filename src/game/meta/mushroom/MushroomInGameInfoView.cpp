#include "game/meta/mushroom/MushroomInGameInfoView.h"

#include <string>

#include "kivo/core/tools/CompositeRichText.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::Meta::Mushroom {

void MushroomInGameInfoView::InitializeMushroom(const InGame::Session::GameSession* /*session*/) {
    _foundCount = 0;
    ShowCount();
    // The event does not run yet.
    GetGameObject()->SetActive(false);
}

void MushroomInGameInfoView::RefreshMushroomCount() {
    ++_foundCount;
    ShowCount();
}

void MushroomInGameInfoView::ShowCount() {
    if (Kivo::Core::Tools::CompositeRichText* text = CountText_.GetOrNull()) text->SetText(std::to_string(_foundCount));
}

}  // namespace ZuvodoRazidav::Meta::Mushroom
