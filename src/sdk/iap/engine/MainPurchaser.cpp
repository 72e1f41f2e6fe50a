/*
 * Drives the store package through callbacks: InitInternal leads to StartStore, then
 * InitializePurchasing, and the package answers in OnInitialized or OnInitializeFailed. The
 * controller pointer stays null until OnInitialized, and the methods that use it treat null as a
 * store that knows no product. Purchases begin in BuyProductInternal and end in ProcessPurchase or
 * OnPurchaseFailed, which hand the outcome to the base class. Callbacks that may come late hold a
 * weak pointer to _alive and do nothing once this object is gone.
 */
#include "sdk/iap/engine/MainPurchaser.h"

#include <fmt/format.h>

#include "platform/vendors/billing/BillingVendor.h"
#include "platform/vendors/billing/ConfigurationBuilder.h"
#include "platform/vendors/billing/OnlineServices.h"
#include "sdk/core/ConnectionListener.h"
#include "sdk/core/Log.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/core/tools/misc/MainThreadDispatcher.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/iap/engine/MainPurchaserReflectionHelper.h"

namespace Velmo::Ostrel::IAP::Internal::Engine {

namespace {
namespace Store = Platform::Vendors;
constexpr std::string_view Tag = "IAP";

// The action parameter separates the two sources of this event: "init" for the first start,
// "addition" for products fetched later.
void ReportInitFailure(Store::InitializationFailureReason reason, const char* action) {
    GameData::Analytics::LogEvent("iap_init_failure",
                                  {GameData::EventParam("reason", Store::InitializationFailureReasonName(reason)),
                                   GameData::EventParam("action", action)});
}
}  // namespace

// The listeners capture this, so each one that was set has to be taken off before the members go.
// Forget is called only if InitializePurchasing got as far as handing this object to the package.
MainPurchaser::~MainPurchaser() {
    if (_listening) Store::BillingVendor::Instance().Forget(*this);
    if (_connectionListener) Core::ConnectionListener::RemovePersistentListener(_connectionListener);
    if (_sessionListener) Core::SessionTracker::RemoveSessionStartListener(_sessionListener);
}

void MainPurchaser::InitInternal() {
    if (!Core::ConnectionListener::Reachable()) {
        // The listener takes itself off before StartStore, so a connection that drops and returns
        // later does not start the store a second time.
        _connectionListener = {"MainPurchaser.OnConnectionChanged", [this](bool reachable) {
                                   if (!reachable) return;
                                   Core::ConnectionListener::RemovePersistentListener(_connectionListener);
                                   StartStore();
                               }};
        Core::ConnectionListener::AddPersistentListener(_connectionListener);
        return;
    }
    StartStore();
    _sessionListener = {"MainPurchaser.RecordSessionVelocity", [this] { RecordSessionVelocity(); }};
    Core::SessionTracker::AddSessionStartListener(_sessionListener);
    // The listener hears only of starts after it was added, so a session that is already new at
    // this point is recorded directly.
    if (Core::SessionTracker::IsNewSession()) RecordSessionVelocity();
}

void MainPurchaser::StartStore() {
    const char* environment = Core::Internal::Initializer::IsDebug() ? "development" : "production";
    // Whether it worked or not, the package starts after it; the answer comes on a worker.
    Store::OnlineServices::Initialize(environment, [this, alive = std::weak_ptr<bool>(_alive)](bool) {
        // The answer comes on a worker, so the lambda there only queues. Whether this object still
        // lives is tested inside the queued action, on the main thread, right before it is used.
        Tools::Misc::MainThreadDispatcher::Enqueue(Tools::Internal::Action("MainPurchaser.InitializePurchasing", [this, alive] {
            if (!alive.expired()) InitializePurchasing();
        }));
    });
}

void MainPurchaser::InitializePurchasing() {
    Store::ConfigurationBuilder builder = Store::ConfigurationBuilder::Instance(Store::StandardPurchasingModule::Instance());
    // The cast carries the number over unchanged, so both ProductType enums must number their
    // members alike.
    for (const VelmoProduct& product : Catalogue()) builder.AddProduct(product.Id, static_cast<Store::ProductType>(product.Type));
    // From here on the destructor has to call Forget, because the package is given a reference to
    // this object.
    _listening = true;
    Store::BillingVendor::Instance().Initialize(*this, builder);
}

// The order matters: SetPrice needs _controller, and the prices are in place before
// RaiseInitialized, so whoever it tells reads store prices and not the game's US ones. Controller
// and extensions are kept as plain pointers and are not owned here.
void MainPurchaser::OnInitialized(Store::StoreController& controller, Store::StoreExtensionProvider& extensions) {
    Core::Log::InfoSilent(Tag, "OnInitialized: PASS");
    _Initialized = true;
    _Initializing = false;
    _controller = &controller;
    _extensions = &extensions;
    // An empty store list or a first product without metadata leaves _Currency as it was.
    if (!controller.All().empty() && controller.All().front().metadata)
        _Currency = controller.All().front().metadata->isoCurrencyCode;
    for (VelmoProduct& product : Catalogue()) SetPrice(product);
    RaiseInitialized();
}

// Changes Price only; UsdPrice stays as the game gave it, since revenue counts that one. The
// negative prices mark the two failures apart: -0.03 when WithID finds nothing, -0.04 when the
// product is found but has no metadata.
void MainPurchaser::SetPrice(VelmoProduct& product) {
    const Store::StoreProduct* sold = _controller ? _controller->WithID(product.Id) : nullptr;
    if (sold && sold->metadata) {
        product.Price = static_cast<float>(sold->metadata->localizedPrice);
    } else if (sold) {
        Core::Log::Error(Tag, "Product metadata is null for product: " + product.Id);
        product.Price = NO_METADATA_PRICE;
    } else {
        Core::Log::Error(Tag, "Product not found in initialized products: " + product.Id);
        product.Price = NOT_IN_STORE_PRICE;
    }
}

// Empty because the overload with a message does the reporting; work here as well would count a
// failure twice if both were called.
void MainPurchaser::OnInitializeFailed(Store::InitializationFailureReason) {}

void MainPurchaser::OnInitializeFailed(Store::InitializationFailureReason reason, const std::string& message) {
    _Initializing = false;
    ReportInitFailure(reason, "init");
    Core::Log::Error(Tag, fmt::format("Initialization failed: {0}:{1}", Store::InitializationFailureReasonName(reason), message));
}

// Without a controller nothing is fetched here; products already in the catalogue when
// InitializePurchasing runs reach the store from there. Ids the catalogue does not hold are left
// out of the request.
void MainPurchaser::RegisterNewProductsInternal(const std::vector<std::string>& ids) {
    if (!_controller) return;
    std::vector<Store::ProductDefinition> definitions;
    for (const std::string& id : ids)
        if (const VelmoProduct* product = FindProduct(id))
            definitions.push_back({id, static_cast<Store::ProductType>(product->Type)});
    _controller->FetchAdditionalProducts(
        std::move(definitions),
        [this, ids, alive = std::weak_ptr<bool>(_alive)] {
            if (alive.expired()) return;
            Core::Log::Info(Tag, "Additional products fetched successfully");
            for (const std::string& id : ids)
                if (VelmoProduct* product = FindProduct(id)) SetPrice(*product);
        },
        [alive = std::weak_ptr<bool>(_alive)](Store::InitializationFailureReason reason, const std::string& message) {
            if (alive.expired()) return;
            ReportInitFailure(reason, "addition");
            Core::Log::Error(Tag, fmt::format("Failed to fetch additional products: {0}:{1}",
                                              Store::InitializationFailureReasonName(reason), message));
        });
}

// InitiatePurchase gives no result here; the outcome arrives later through the listener methods. A
// missing controller, an unknown id and a product the store marks unavailable all fail at once
// with NotFoundOrNotAvailable, so the attempt still gets an outcome.
void MainPurchaser::BuyProductInternal(const std::string& id, const ExtraCallback&) {
    const Store::StoreProduct* product = _controller ? _controller->WithID(id) : nullptr;
    if (product && product->availableToPurchase) {
        _controller->InitiatePurchase(id);
        return;
    }
    OnPurchaseFailed(id, IAPAttemptResult::NotFoundOrNotAvailable, "Product is marked not available by store");
}

// Asks only whether the store knows the id; BuyProductInternal also needs availableToPurchase, so
// a product listed here can still be refused there.
bool MainPurchaser::IsProductAvailableInternal(const std::string& id) {
    return _controller && _controller->WithID(id) != nullptr;
}

// The platform part reads Extensions, which OnInitialized sets, so before that the callback gets
// NoConnection at once.
void MainPurchaser::RestorePurchases(RestoreCallback callback) {
    if (_Initialized) {
        PlatformPart().RestorePurchases(std::move(callback));
        return;
    }
    Core::Log::Error(Tag, "Failed to restore purchases: IAP module is not initialized");
    Tools::Internal::ListenerControlExtensions::SafeInvoke(
        Tools::Internal::Listener<RestorePurchasesResult>("Purchaser.RestorePurchases", std::move(callback)),
        RestorePurchasesResult::NoConnection);
}

std::string MainPurchaser::GetProductPriceString(const std::string& id) {
    return fmt::format("{0:.2f} {1}", GetProductPrice(id), _Currency);
}

// Until OnInitialized has run SetPrice, this is the US price from registration.
float MainPurchaser::GetProductPrice(const std::string& id) {
    const VelmoProduct* product = FindProduct(id);
    return product ? product->Price : NOT_IN_CATALOGUE_PRICE;
}

// Ownership is read from the receipt the store holds, so before OnInitialized nothing counts as
// purchased.
bool MainPurchaser::IsProductPurchased(const std::string& id) {
    const Store::StoreProduct* product = _controller ? _controller->WithID(id) : nullptr;
    return product && product->hasReceipt();
}

std::vector<std::string> MainPurchaser::GetPurchasedProducts() {
    std::vector<std::string> ids;
    if (!_controller) return ids;
    for (const Store::StoreProduct& product : _controller->All())
        if (product.hasReceipt()) ids.push_back(product.definition.id);
    return ids;
}

// Returning Complete tells the store the purchase is dealt with, so it comes last, after the
// analytics and the granting.
Store::PurchaseProcessingResult MainPurchaser::ProcessPurchase(const Store::StoreProduct& product) {
    Core::Log::Info(Tag, "Processing purchase");
    // Copied so that the handlers below work on values of their own and do not depend on the
    // store's object.
    const std::string id = product.definition.id;
    const std::string transactionId = product.transactionID;
    const std::string receipt = product.receipt;
    const bool isSubscription = product.definition.type == Store::ProductType::Subscription;
    SendToAnalytics(transactionId, id, isSubscription);
    OnPurchaseSucceeded(id, transactionId, receipt, isSubscription);
    return Store::PurchaseProcessingResult::Complete;
}

// The store's reason is matched by its name, not its number, so the two enums need not be numbered
// alike.
void MainPurchaser::OnPurchaseFailed(const Store::StoreProduct& product, const Store::PurchaseFailureDescription& failure) {
    BasePurchaserController::OnPurchaseFailed(product.definition.id,
                                              ParseIAPAttemptResult(Store::PurchaseFailureReasonName(failure.reason)),
                                              failure.message);
}

// Left empty for the same reason as the short OnInitializeFailed: the overload with a description
// passes the failure on.
void MainPurchaser::OnPurchaseFailed(const Store::StoreProduct&, Store::PurchaseFailureReason) {}

// If making the part throws, _platformPart stays empty and the next call tries again. Controller
// is set before the part is handed out, because its RestorePurchases may read it.
BaseMainPurchaser& MainPurchaser::PlatformPart() {
    if (!_platformPart) {
        _platformPart = MainPurchaserReflectionHelper::GetServiceInstance<BaseMainPurchaser>();
        _platformPart->Controller = this;
    }
    return *_platformPart;
}

}  // namespace Velmo::Ostrel::IAP::Internal::Engine
