/*
 * Builds the shop screens in code: each builder receives a root and the screen's controller,
 * creates the objects under the root and hands the controller those it has to drive later. Small
 * helpers make single parts, the section functions combine them, and BuildShopTab and
 * BuildInGameShop put the sections in a vertical list. The layouts differ by a Look passed down to
 * the sections and, for the tab, by the order of its sections. Product rows are read from the
 * catalogue while a screen is built, so a configuration loaded later does not change rows already
 * made.
 */
#include "game/ui/viewcontrollers/shop/ShopTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "game/config/GameConfig.h"
#include "game/iap/AssetProduct.h"
#include "game/iap/IAPAdmin.h"
#include "game/iap/IAPConfig.h"
#include "game/iap/RemoveAdsButton.h"
#include "game/iap/ShopButton.h"
#include "game/main/Game.h"
#include "game/ui/common/Clock.h"
#include "game/ui/common/EdgeFadeSprite.h"
#include "game/ui/common/ScrollViewButtons.h"
#include "game/ui/common/SoftMask.h"
#include "game/ui/common/TemplateParts.h"
#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "game/ui/viewcontrollers/shop/InGameShopViewController.h"
#include "game/ui/viewcontrollers/shop/InGameVariantShopViewController.h"
#include "game/ui/viewcontrollers/shop/PurchaseLoadingViewController.h"
#include "game/ui/viewcontrollers/shop/PurchaseResultViewController.h"
#include "game/ui/viewcontrollers/shop/ShopViewController.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/core/tools/components/VerticalContentListComponent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"

namespace ZuvodoRazidav::UI::ViewControllers::Shop {

namespace {

using Common::TemplateParts;
using Kivo::Core::EngineUIReplacements::SimpleButton;
using Kivo::Core::Tools::CompositeRichText;
using Kivo::Systems::UISystem::ViewControllerTemplate;
using Platform::Color;
using Platform::GameObject;
using Platform::Vector2;

// Shared by the sections and the rows inside them. In the tab's 1000 wide list it leaves 50 free
// on each side of a section.
constexpr float SectionWidth = 900;

// The colours of one layout.
struct Look {
    // The two looks below fill these fields by position, so reordering them would swap colours
    // without a compile error.
    Color background;
    Color section;
    Color button;
};
constexpr Look DefaultLook{{0.16f, 0.2f, 0.32f, 1}, {0.24f, 0.3f, 0.46f, 1}, {0.2f, 0.65f, 0.3f, 1}};
constexpr Look VariantLook{{0.3f, 0.16f, 0.3f, 1}, {0.45f, 0.25f, 0.45f, 1}, {0.95f, 0.6f, 0.15f, 1}};

// The products for sale as coins, in catalogue order. Null entries are skipped, and so is whatever
// removes ads, which has a section of its own. Without a configuration the result is empty and the
// coin section is built with its title alone.
std::vector<std::shared_ptr<const IAP::AssetProduct>> CoinPacks() {
    std::vector<std::shared_ptr<const IAP::AssetProduct>> packs;
    const auto& config = Main::Game::Config();
    if (!config || !config->IAPConfig()) return packs;
    for (const std::shared_ptr<IAP::AssetProduct>& asset : config->IAPConfig()->Products())
        if (asset && !IAP::IAPConfig::RemovesAds(asset->GetProduct())) packs.push_back(asset);
    return packs;
}

// Null while no configuration is loaded; RemoveAdsSection then leaves out its button.
std::shared_ptr<const IAP::AssetProduct> RemoveAdsProduct() {
    const auto& config = Main::Game::Config();
    return config && config->IAPConfig() ? config->IAPConfig()->RemoveAdsProduct() : nullptr;
}

// A line of text at a place of its parent, shown through a composite text.
CompositeRichText* TextAt(GameObject& parent, std::string_view name, Vector2 anchor, Vector2 size, Vector2 position,
                          std::string_view text, int fontSize) {
    // The name goes to the outer box, which also carries the composite text; the text itself sits
    // in a child called Label. The composite is returned so that a controller can change the text
    // later.
    GameObject* box = TemplateParts::AnchoredChild(parent, name, anchor, size, position);
    TemplateParts::Label(*box, "Label", text, fontSize);
    auto* composite = box->AddComponent<CompositeRichText>();
    composite->OnValidate();
    return composite;
}

// For text that follows its key and is not set by a controller, so nothing is returned, unlike
// TextAt.
void LocalizedAt(GameObject& parent, std::string_view name, Vector2 anchor, Vector2 size, Vector2 position,
                 std::string_view key, int fontSize) {
    TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(parent, name, anchor, size, position), "Label", key,
                                  fontSize);
}

// A section of a list: a panel of the section width hanging from the list's top, centred on its
// place so that the list can stack it.
GameObject* Section(GameObject& parent, std::string_view name, float height, Color color) {
    GameObject* section = TemplateParts::AnchoredChild(parent, name, {0.5f, 1}, {SectionWidth, height});
    TemplateParts::RectOf(*section)->SetPivot({0.5f, 0.5f});
    section->AddComponent<Platform::UI::Image>()->SetColor(color);
    return section;
}

// The caller picks the corner: top right of the tab, top left of the in-level panel. The "0" is a
// placeholder until the view puts in a count.
Coin::CoinCountView* CoinCounter(GameObject& parent, Vector2 anchor, Vector2 position) {
    GameObject* coins = TemplateParts::AnchoredChild(parent, "ShopCoinCounter", anchor, {300, 100}, position);
    coins->AddComponent<Platform::UI::Image>()->SetColor({0.1f, 0.1f, 0.15f, 0.8f});
    CompositeRichText* text = TextAt(*coins, "Count", {0.5f, 0.5f}, {300, 100}, {}, "0", 56);
    auto* view = coins->AddComponent<Coin::CoinCountView>();
    view->SetCoinText(text);
    return view;
}

// A product's purchase button with its price, at the right of its row.
void ProductButton(GameObject& row, std::string_view name, const std::shared_ptr<const IAP::AssetProduct>& product,
                   const Look& look) {
    // The button is made with an empty caption. The composite text added to the same object is
    // what ShopButton receives for the price, so it has to exist before Initialize is called.
    SimpleButton* buy = TemplateParts::Button(row, name, {1, 0.5f}, {300, 120}, {-30, 0}, look.button, "", 48);
    auto* price = buy->GetGameObject()->AddComponent<CompositeRichText>();
    price->OnValidate();
    buy->GetGameObject()->AddComponent<IAP::ShopButton>()->Initialize(buy, price, product);
}

// The section is returned even when there is no product, then with a title and no button, so the
// controller still has an object to show or hide.
GameObject* RemoveAdsSection(GameObject& list, const Look& look) {
    GameObject* section = Section(list, "RemoveAds", 260, look.section);
    LocalizedAt(*section, "Title", {0, 0.5f}, {520, 200}, {30, 0}, "shop_remove_ads", 56);
    if (std::shared_ptr<const IAP::AssetProduct> product = RemoveAdsProduct()) {
        SimpleButton* buy = TemplateParts::Button(*section, "RemoveAdsPurchase", {1, 0.5f}, {300, 120}, {-30, 0},
                                                  look.button, "", 48);
        auto* price = buy->GetGameObject()->AddComponent<CompositeRichText>();
        price->OnValidate();
        // The price is written here because RemoveAdsButton is given only the button and the
        // product, while ShopButton also receives its price text.
        IAP::IAPAdmin::SetupPriceText(price, product->GetProduct());
        buy->GetGameObject()->AddComponent<IAP::RemoveAdsButton>()->Initialize(buy, product);
    }
    return section;
}

GameObject* CoinPackSection(GameObject& list, const Look& look) {
    const std::vector<std::shared_ptr<const IAP::AssetProduct>> packs = CoinPacks();
    constexpr float RowHeight = 170, TitleHeight = 110;
    // The height follows the number of packs. Three packs give 110 + 3 * 170 + 20 = 640, and no
    // packs give 130. It must be right at creation, since the list stacks sections by their size.
    GameObject* section = Section(list, "CoinPacks", TitleHeight + RowHeight * static_cast<float>(packs.size()) + 20,
                                  look.section);
    LocalizedAt(*section, "Title", {0.5f, 1}, {SectionWidth, TitleHeight}, {}, "shop_coins", 56);
    // Rows start right below the title. With three packs their tops lie at -110, -280 and -450.
    float y = -TitleHeight;
    for (const auto& pack : packs) {
        const std::string& id = pack->GetProduct().ShopProductID;
        GameObject* row =
            TemplateParts::AnchoredChild(*section, id + "_Row", {0.5f, 1}, {SectionWidth - 40, RowHeight - 20}, {0, y});
        row->AddComponent<Platform::UI::Image>()->SetColor({0, 0, 0, 0.2f});
        TextAt(*row, "Name", {0, 0.5f}, {480, 120}, {30, 0}, pack->GetProduct().Name, 46);
        // Named after the product, so that a device script can buy it.
        ProductButton(*row, id, pack, look);
        // A row is 150 high and the step is 170, so 20 stays free between neighbours. The last of
        // three rows ends at -600 in a section 640 high.
        y -= RowHeight;
    }
    return section;
}

// The rewarded-coin offer: the coins per claim, the claim button with the claims left today, and
// the countdown in the button's place.
GameObject* RewardedOffer(GameObject& parent, const Look& look, ShopRewardedCoinOffer& offer) {
    // The offer is filled in as the parts are made: the two texts, the button, the clock and
    // finally the section itself. ShopRewardedCoinOffer reaches the parts only through these
    // setters, so a part not handed over here would never be updated.
    GameObject* section = Section(parent, "RewardedCoinOffer", 260, look.section);
    LocalizedAt(*section, "Title", {0, 1}, {520, 100}, {30, -20}, "shop_free_coins", 52);
    // Left empty, because Show writes the amount from the economy configuration.
    offer.SetRewardedCoinCountText(TextAt(*section, "CoinAmount", {0, 0}, {520, 110}, {30, 20}, "", 60));
    SimpleButton* claim = TemplateParts::LocalizedButton(*section, "RewardedButton", {1, 0.5f}, {300, 200}, {-30, 0},
                                                         look.button, "shop_watch_ad", 40);
    // The button's label is its first child: lift it to leave room for the claims left below.
    TemplateParts::RectOf(*claim->GetTransform()->GetChild(0)->GetGameObject())->SetAnchoredPosition({0, 40});
    LocalizedAt(*claim->GetGameObject(), "ClaimsLeftTitle", {0, 0}, {200, 70}, {10, 10}, "shop_claims_left", 32);
    offer.SetRewardedCountText(TextAt(*claim->GetGameObject(), "ClaimsLeft", {1, 0}, {80, 70}, {-10, 10}, "0", 40));
    offer.SetRewardedButton(claim);
    // Same anchor, size and position as the claim button, so the two cover each other exactly and
    // only one of them may be active at a time. A change to one place must be made to the other.
    GameObject* clockObject = TemplateParts::AnchoredChild(*section, "Clock", {1, 0.5f}, {300, 200}, {-30, 0});
    clockObject->AddComponent<Platform::UI::Image>()->SetColor({0, 0, 0, 0.3f});
    LocalizedAt(*clockObject, "Title", {0.5f, 1}, {300, 90}, {}, "shop_next_free_coins", 32);
    auto* clock = clockObject->AddComponent<Common::Clock>();
    clock->SetTimeText(TextAt(*clockObject, "Time", {0.5f, 0}, {300, 100}, {0, 10}, "", 56));
    // Starts hidden with the button visible; Show and AfterClaim decide later which of the two is
    // seen. It is switched off only after its parts have been added.
    clockObject->SetActive(false);
    offer.SetClock(clock);
    offer.SetOffer(section);
    return section;
}

// The anchor also decides the direction of the 10 unit margin. At the top, y = 1 gives -10, which
// moves the button down; at the bottom, y = 0 gives 10, which moves it up. Both ways it stays
// inside the scroll area.
SimpleButton* FadingButton(GameObject& parent, std::string_view name, Vector2 anchor, std::string_view text) {
    SimpleButton* button =
        TemplateParts::Button(parent, name, anchor, {110, 110}, {-10, anchor.y > 0.5f ? -10.0f : 10.0f},
                              {0.1f, 0.1f, 0.15f, 0.85f}, text, 56);
    // A canvas group gives the button and its caption one common alpha, so they can fade together.
    button->GetGameObject()->AddComponent<Platform::UI::CanvasGroup>();
    return button;
}

// The sections' scroll view, its list fading out at the top and bottom edges, with its jump
// buttons; returns the list's content.
GameObject* ScrollList(GameObject& root, ShopViewController& shop) {
    GameObject* scrollObject = TemplateParts::AnchoredChild(root, "Scroll", {0.5f, 0.5f}, {1000, 1440}, {0, 20});
    GameObject* viewport = TemplateParts::StretchedChild(*scrollObject, "Viewport");
    // The mask's picture only shapes the fade: it draws nothing itself and catches no pointer.
    auto* maskImage = viewport->AddComponent<Platform::UI::Image>();
    maskImage->SetSprite(Common::EdgeFadeSprite::Vertical());
    maskImage->SetColor({1, 1, 1, 0});
    maskImage->SetRaycastTarget(false);
    viewport->AddComponent<Common::SoftMask>();
    // Anchored to the top edge, so content taller than the 1440 viewport extends downwards and the
    // list opens at its first section.
    GameObject* content = TemplateParts::AnchoredChild(*viewport, "Content", {0.5f, 1}, {1000, 1440});
    auto* list = content->AddComponent<Kivo::Core::Tools::Components::VerticalContentListComponent>();
    list->SetContent(TemplateParts::RectOf(*content));
    // The wider spacing at the top and bottom keeps the first and last section away from the edges
    // where the mask fades the list.
    list->SetTopSpacing(60);
    list->SetSpacing(40);
    list->SetBottomSpacing(80);
    auto* scroll = scrollObject->AddComponent<Platform::UI::ScrollRect>();
    scroll->SetViewport(TemplateParts::RectOf(*viewport));
    scroll->SetContent(TemplateParts::RectOf(*content));
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    // The jump buttons wake with their parts set.
    GameObject* jumps = TemplateParts::StretchedChild(*scrollObject, "ScrollButtons");
    jumps->SetActive(false);
    jumps->AddComponent<Common::ScrollViewButtons>()->Setup(FadingButton(*jumps, "Top", {1, 1}, "^"),
                                                             FadingButton(*jumps, "Bottom", {1, 0}, "v"), scroll);
    jumps->SetActive(true);
    // The controller keeps both: it re-stacks the list when the remove-ads section appears or
    // goes, and it enables scrolling only while coins are on.
    shop.SetVerticalContentList(list);
    shop.SetScrollRect(scroll);
    return content;
}

// Builds both tabs. The sections are created in the order they are to be read, since the list
// receives no other ordering; coinsFirst moves the coin part ahead of the remove-ads section.
void BuildShopTab(GameObject& root, ShopViewController& shop, const Look& look, bool coinsFirst) {
    TemplateParts::InteractiveScreenRoot(root);
    TemplateParts::Panel(root, "Background", look.background);
    LocalizedAt(root, "Title", {0.5f, 1}, {600, 120}, {0, -60}, "shop_title", 72);
    shop.SetCoinCountView(CoinCounter(root, {1, 1}, {-40, -70}));
    GameObject* content = ScrollList(root, shop);
    // The packs and the rewarded offer stay neighbours in either order. Only the packs become the
    // coin container: the offer is switched separately through its own section, because it can be
    // disabled while coins stay on.
    auto coins = [&] {
        GameObject* packs = CoinPackSection(*content, look);
        shop.SetCoinContainer(packs);
        RewardedOffer(*content, look, shop.RewardedOffer());
    };
    if (coinsFirst) coins();
    shop.SetRemoveAdsButtons(RemoveAdsSection(*content, look));
    if (!coinsFirst) coins();
}

// The in-level shop: its own dimmer, a panel whose rows slide in one after another, a close button.
template <typename TShop>
void BuildInGameShop(GameObject& root, TShop& shop, const Look& look) {
    TemplateParts::InteractiveScreenRoot(root);
    TemplateParts::Panel(root, "Dimmer", {0, 0, 0, 0.6f});
    GameObject* panel = TemplateParts::AnchoredChild(root, "Panel", {0.5f, 0.5f}, {1000, 1300});
    panel->AddComponent<Platform::UI::Image>()->SetColor(look.background);
    LocalizedAt(*panel, "Title", {0.5f, 1}, {600, 120}, {0, -30}, "shop_title", 68);
    // A TShop has to provide SetCoinCountView, SetCloseButton, RewardedOffer and DefaultGroup; the
    // two in-level shops share no other requirement here.
    shop.SetCoinCountView(CoinCounter(*panel, {0, 1}, {30, -40}));
    shop.SetCloseButton(
        TemplateParts::CloseButton(*panel, {.name = "ShopCloseButton", .color = {0.6f, 0.2f, 0.2f, 1}}));
    // Hangs 180 below the panel's top, under the title and the counter, and ends at 1260 of the
    // panel's 1300.
    GameObject* rows = TemplateParts::AnchoredChild(*panel, "Rows", {0.5f, 1}, {SectionWidth, 1080}, {0, -180});
    auto* list = rows->AddComponent<Kivo::Core::Tools::Components::VerticalContentListComponent>();
    list->SetContent(TemplateParts::RectOf(*rows));
    list->SetTopSpacing(0);
    list->SetSpacing(30);
    // The rows' box keeps its fixed height of 1080. With three packs the content takes 640 + 30 +
    // 260 = 930 of it.
    list->SetSetContainerHeight(false);
    CoinPackSection(*rows, look);
    RewardedOffer(*rows, look, shop.RewardedOffer());
    // Runs after both sections exist, because the list can only place what has already been added.
    // There is no scroll view here and no remove-ads section.
    list->CalculateAndArrangeContent();
    // The slide-in works on the children of this transform, so each section moves as one row.
    shop.DefaultGroup().SetParent(rows->GetTransform());
}

void BuildPurchaseResult(GameObject& root, PurchaseResultViewController& popup) {
    TemplateParts::InteractiveScreenRoot(root);
    GameObject* panel = TemplateParts::AnchoredChild(root, "Panel", {0.5f, 0.5f}, {860, 620});
    panel->AddComponent<Platform::UI::Image>()->SetColor({0.16f, 0.2f, 0.32f, 1});
    // The success and failure panels fill the same area and neither is hidden here; the popup
    // chooses which one to show.
    GameObject* success = TemplateParts::StretchedChild(*panel, "SuccessPanel");
    LocalizedAt(*success, "Title", {0.5f, 1}, {800, 300}, {0, -60}, "purchase_success", 60);
    GameObject* failure = TemplateParts::StretchedChild(*panel, "FailPanel");
    LocalizedAt(*failure, "Title", {0.5f, 1}, {800, 300}, {0, -60}, "purchase_failed", 60);
    popup.SetSuccessPanel(success);
    popup.SetFailPanel(failure);
    // The buttons belong to the outer panel and not to either outcome, so they are there after a
    // success and after a failure alike. They are passed as one list because both dismiss the
    // popup.
    popup.SetButtons({TemplateParts::LocalizedButton(*panel, "ResultOkButton", {0.5f, 0}, {360, 130}, {0, 60},
                                                     {0.2f, 0.65f, 0.3f, 1}, "common.ok", 52),
                      TemplateParts::CloseButton(*panel, {.name = "ResultCloseButton",
                                                          .size = {100, 100},
                                                          .color = {0.6f, 0.2f, 0.2f, 1},
                                                          .fontSize = 52})});
}

// The controller is not used, as the screen has no part that changes, but the parameter is needed
// to match the builder's signature. No button is created, so the player cannot close the screen
// from within it.
void BuildPurchaseLoading(GameObject& root, PurchaseLoadingViewController&) {
    TemplateParts::InteractiveScreenRoot(root);
    TemplateParts::Panel(root, "Dimmer", {0, 0, 0, 0.6f});
    LocalizedAt(root, "Label", {0.5f, 0.5f}, {800, 160}, {}, "common.loading", 60);
}

}  // namespace

ViewControllerTemplate ShopTemplates::ShopTab() {
    return ViewControllerTemplate::Make<ShopViewController>(
        std::string(ShopTabName), [](GameObject& root, ShopViewController& shop) { BuildShopTab(root, shop, DefaultLook, false); });
}

ViewControllerTemplate ShopTemplates::VariantShopTab() {
    return ViewControllerTemplate::Make<ShopViewController>(
        std::string(VariantShopTabName),
        [](GameObject& root, ShopViewController& shop) { BuildShopTab(root, shop, VariantLook, true); });
}

// The in-level shops go through lambdas to bind their Look. The purchase screens have a single
// appearance, so their builders are passed directly.
void ShopTemplates::Register() {
    ViewControllerTemplate::Register<InGameShopViewController>(
        std::string(InGameShopName),
        [](GameObject& root, InGameShopViewController& shop) { BuildInGameShop(root, shop, DefaultLook); });
    ViewControllerTemplate::Register<InGameVariantShopViewController>(
        std::string(InGameVariantShopName),
        [](GameObject& root, InGameVariantShopViewController& shop) { BuildInGameShop(root, shop, VariantLook); });
    ViewControllerTemplate::Register<PurchaseResultViewController>(std::string(PurchaseResultName), &BuildPurchaseResult);
    ViewControllerTemplate::Register<PurchaseLoadingViewController>(std::string(PurchaseLoadingName), &BuildPurchaseLoading);
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Shop
