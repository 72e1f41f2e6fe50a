/*
 * Builds one row per related app at Start and then repaints only rows whose status changed. Items
 * and rows are matched by index, so crossPromotionList, _fresh and crossPromotionFields must keep
 * the same order. SetCrossPromotionField picks one of three looks, each of which switches one
 * object on and the other two off. Taps go back to CrossPromotionManager, and the next refresh
 * picks up the result.
 */
#include "sdk/promotion/CrossPromotionUISetter.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "sdk/promotion/CrossPromotionManager.h"

namespace Velmo::Ostrel::Tools {

void CrossPromotionUISetter::Start() {
    crossPromotionList = CrossPromotionManager::GetCrossPromotionList();
    Platform::Transform* parent = crossPromotionLayoutTransform.GetOrNull();
    for (const CrossPromotionItem& item : crossPromotionList) {
        Platform::GameObject* row = Platform::Instantiate(crossPromotionFieldTemplate.get(), parent);
        CrossPromotionField* field = row->GetComponent<CrossPromotionField>();
        // Added even when the row has no CrossPromotionField, so that row i still belongs to item
        // i.
        crossPromotionFields.emplace_back(field);
        if (field) SetCrossPromotionField(*field, item);
    }
    Core::PeriodicUpdater::AddPeriodicUpdateListener(_refresh, 1, true, Core::PauseReason::All);
}

void CrossPromotionUISetter::OnDestroy() {
    // The rows go with the list; a refresh after this would touch destroyed rows.
    Core::PeriodicUpdater::RemovePeriodicUpdateListener(_refresh);
}

void CrossPromotionUISetter::UpdateIfNecessary(float) {
    CrossPromotionManager::Instance().GetCrossPromotionList(_fresh);
    // Bounds the index for all three lists: 5 items at Start and 3 now give 3, and the last two
    // rows stay as they are.
    const std::size_t count = std::min({crossPromotionList.size(), _fresh.size(), crossPromotionFields.size()});
    for (std::size_t i = 0; i < count; ++i) {
        // A changed name or reward text alone does not repaint the row.
        if (crossPromotionList[i].Status == _fresh[i].Status) continue;
        if (CrossPromotionField* field = crossPromotionFields[i].GetOrNull()) SetCrossPromotionField(*field, _fresh[i]);
        crossPromotionList[i] = _fresh[i];
    }
}

void CrossPromotionUISetter::SetCrossPromotionField(CrossPromotionField& field, const CrossPromotionItem& item) {
    switch (item.Status) {
        case CrossPromotionItemStatus::Collected: ShowCollectedLook(field); break;
        case CrossPromotionItemStatus::InstalledButNotCollected: ShowCollectLook(field, item.BundleId); break;
        case CrossPromotionItemStatus::NotInstalled: ShowDownloadLook(field, item.BundleId); break;
    }
    if (Platform::UI::RawImage* icon = field.iconImage.GetOrNull()) icon->SetTexture(item.Icon.get());
    if (Platform::UI::Text* reward = field.rewardText.GetOrNull()) reward->SetText(item.RewardText);
    if (Platform::UI::Text* title = field.titleText.GetOrNull()) title->SetText(item.Name);
}

void CrossPromotionUISetter::ShowDownloadLook(CrossPromotionField& field, const std::string& bundleId) {
    if (Platform::UI::Button* button = field.downloadButton.GetOrNull()) {
        // The look can be set again on the same row; without Clear each tap would run the handlers
        // of earlier settings too.
        button->onClick.Clear();
        button->onClick.Add([bundleId] { CrossPromotionManager::ShowDownloadPopup(bundleId); });
    }
    Platform::SetActive(field.downloadButtonObject, true);
    Platform::SetActive(field.collectButtonObject, false);
    Platform::SetActive(field.itemCollectedSign, false);
}

void CrossPromotionUISetter::ShowCollectLook(CrossPromotionField& field, const std::string& bundleId) {
    if (Platform::UI::Button* button = field.collectButton.GetOrNull()) {
        button->onClick.Clear();
        // The reward's action is game code and may destroy the row, so the handler holds a Ref and
        // asks it again after collecting. The id is captured by value, as the item it came from
        // can be overwritten by a refresh.
        Platform::Ref<CrossPromotionField> row(&field);
        button->onClick.Add([bundleId, row] {
            CrossPromotionManager::CollectReward(bundleId);
            if (CrossPromotionField* shown = row.GetOrNull()) ShowCollectedLook(*shown);
        });
    }
    Platform::SetActive(field.collectButtonObject, true);
    Platform::SetActive(field.downloadButtonObject, false);
    Platform::SetActive(field.itemCollectedSign, false);
}

void CrossPromotionUISetter::ShowCollectedLook(CrossPromotionField& field) {
    Platform::SetActive(field.itemCollectedSign, true);
    Platform::SetActive(field.downloadButtonObject, false);
    Platform::SetActive(field.collectButtonObject, false);
}

}  // namespace Velmo::Ostrel::Tools
