#pragma once
// The purchase back-end of the platform stores, over the engine's purchase package
// (platform/vendors/billing/). It starts once the connection is reachable (waiting for it
// otherwise, Initializing meanwhile): the engine's online-services core first ("development" in a
// debug build, else "production"), whose end on a worker queues the package's initialization on
// the main thread with every catalogue product; it also records the purchase velocity at every
// session start. Once initialized the local currency is the first store product's and each
// catalogue price the store's localized one (-0.03 for a product the store does not sell, -0.04 for
// one without metadata, -0.02 asked for an id outside the catalogue). Each purchase the store
// hands (a new one, or one delivered again at start or by a restore) is reported and granted and
// answered complete. Restores go through the platform part (BaseMainPurchaser). Log lines under
// "IAP". Main thread.

#include <memory>
#include <string>
#include <vector>

#include "platform/vendors/billing/IStoreListener.h"
#include "sdk/core/tools/internal/Listener.h"
#include "sdk/iap/BasePurchaserController.h"
#include "sdk/iap/engine/BaseMainPurchaser.h"

namespace Velmo::Ostrel::IAP::Internal::Engine {

class MainPurchaser : public BasePurchaserController, public Platform::Vendors::IStoreListener {
public:
    static constexpr std::string_view Module = "Ostrel.IAP.Engine.Core";
    static constexpr float NOT_IN_CATALOGUE_PRICE = -0.02f;
    static constexpr float NOT_IN_STORE_PRICE = -0.03f;
    static constexpr float NO_METADATA_PRICE = -0.04f;

    MainPurchaser() = default;
    ~MainPurchaser() override;

    void RestorePurchases(RestoreCallback callback) override;
    std::string GetProductPriceString(const std::string& id) override;
    float GetProductPrice(const std::string& id) override;
    bool IsProductPurchased(const std::string& id) override;
    std::vector<std::string> GetPurchasedProducts() override;

    // The package's listener.
    void OnInitialized(Platform::Vendors::StoreController& controller,
                       Platform::Vendors::StoreExtensionProvider& extensions) override;
    void OnInitializeFailed(Platform::Vendors::InitializationFailureReason reason) override;
    void OnInitializeFailed(Platform::Vendors::InitializationFailureReason reason, const std::string& message) override;
    Platform::Vendors::PurchaseProcessingResult ProcessPurchase(const Platform::Vendors::StoreProduct& product) override;
    void OnPurchaseFailed(const Platform::Vendors::StoreProduct& product,
                          const Platform::Vendors::PurchaseFailureDescription& failure) override;
    void OnPurchaseFailed(const Platform::Vendors::StoreProduct& product,
                          Platform::Vendors::PurchaseFailureReason reason) override;

    Platform::Vendors::StoreExtensionProvider* Extensions() const { return _extensions; }

protected:
    using BasePurchaserController::OnPurchaseFailed;
    void InitInternal() override;
    void RegisterNewProductsInternal(const std::vector<std::string>& ids) override;
    void BuyProductInternal(const std::string& id, const ExtraCallback& extraCallback) override;
    bool IsProductAvailableInternal(const std::string& id) override;

private:
    void StartStore();
    void InitializePurchasing();
    // The store's price of the catalogue product.
    void SetPrice(VelmoProduct& product);
    BaseMainPurchaser& PlatformPart();

    Platform::Vendors::StoreController* _controller = nullptr;
    Platform::Vendors::StoreExtensionProvider* _extensions = nullptr;
    std::unique_ptr<BaseMainPurchaser> _platformPart;
    Tools::Internal::Listener<bool> _connectionListener;
    Tools::Internal::Action _sessionListener;
    // Whether the package has this object as its listener.
    bool _listening = false;
    // Answers of the online services that come after this object went reach nobody.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Velmo::Ostrel::IAP::Internal::Engine
