/*
 * Drives one fullscreen ad format through member pointers, so interstitial and rewarded share
 * these bodies and differ only in the MaxFullscreenFormat they pass in. Requests and price limits
 * go to the active unit, while a show goes to _loadedAdUnitId, which the subclass updates from its
 * loaded listener. Load and show listeners are registered under separate ids, so either group can
 * be replaced or removed without touching the other.
 */
#include "sdk/monetization/max/MaxFullscreenController.h"

#include "platform/app/Application.h"
#include "platform/lang/FloatText.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/monetization/Mediations.h"
#include "sdk/monetization/internal/BaseInterstitialController.h"
#include "sdk/monetization/internal/BaseRewardedController.h"
#include "sdk/monetization/max/MaxAdManager.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

// Keeps a reference to the format, not a copy, so the format must outlive the controller.
template <typename Base>
MaxFullscreenController<Base>::MaxFullscreenController(const MaxFullscreenFormat& format,
                                                       std::shared_ptr<BaseMaxInterpreter> instance,
                                                       std::shared_ptr<BaseAmazonInterpreter> amazonInstance)
    : _format(format), _instance(std::move(instance)), _amazonInstance(std::move(amazonInstance)) {
    // Qualified because virtual dispatch doesn't reach subclasses during construction. It has to
    // run before First(), which reads the list it fills.
    MaxFullscreenController::RefreshAdUnitIds();
    _loadedAdUnitId = _adUnits.First();
}

template <typename Base>
MaxFullscreenController<Base>::~MaxFullscreenController() {
    // The registered listeners may capture the subclass's this, so they must be gone before the
    // object is.
    _format.events().Remove(_requestEvents);
    _format.events().Remove(_showEvents);
    MaxSdkCallbacks::RemoveSdkInitializedListener(_initializedListener);
}

template <typename Base>
void MaxFullscreenController<Base>::RefreshAdUnitIds() {
    _adUnits.Set({MaxAdUnits::PickUnit(_format.abTestUnit(), *_format.multipleMediation, _format.multiMediationUnit(),
                                       _format.unit())});
    const std::string unit = _adUnits.AmazonUnit();
    // The request captures the interpreters, the unit and the setter, but not this, so a bid that
    // answers late can still be stored after the controller is destroyed.
    MaxAdUnits::StartHeaderBidding(
        _InitializedAmazonAdUnitIds, unit, _amazonInstance, _format.slot, _format.bidTries,
        [instance = _instance, amazon = _amazonInstance, unit, set = _format.setLocalExtraParameter](
            const std::string& slot) {
            amazon->RequestVideoAd(
                unit, slot,
                [instance, set](const std::string& adUnit, const std::string& key, const std::any& result) {
                    ((*instance).*set)(adUnit, key, result);
                },
                Mediations::Max);
        });
}

template <typename Base>
void MaxFullscreenController<Base>::SetInitializationEventInternal(Tools::Internal::Action action) {
    // One initialization listener per controller: a second call replaces the first action instead
    // of adding to it.
    MaxSdkCallbacks::RemoveSdkInitializedListener(_initializedListener);
    _initializedListener = MaxSdkCallbacks::AddSdkInitializedListener(
        [action = std::move(action)] { Tools::Internal::ListenerControlExtensions::SafeInvoke(action); });
}

template <typename Base>
void MaxFullscreenController<Base>::SetRequestEvents(MaxSdkCallbacks::Listeners listeners) {
    // Removing first keeps a single set registered; otherwise a repeated call would handle each
    // event twice.
    _format.events().Remove(_requestEvents);
    _requestEvents = _format.events().Add(std::move(listeners));
}

template <typename Base>
void MaxFullscreenController<Base>::SetShowEvents(MaxSdkCallbacks::Listeners listeners) {
    _format.events().Remove(_showEvents);
    _showEvents = _format.events().Add(std::move(listeners));
}

template <typename Base>
void MaxFullscreenController<Base>::UnsetRequestEventsInternal() {
    _format.events().Remove(_requestEvents);
    // Back to the field's initial value, so a later SetRequestEvents or the destructor doesn't
    // remove by an id already given up.
    _requestEvents = 0;
}

template <typename Base>
void MaxFullscreenController<Base>::UnsetEventsInternal() {
    _format.events().Remove(_showEvents);
    _showEvents = 0;
}

template <typename Base>
void MaxFullscreenController<Base>::RequestInternal() {
    ((*_instance).*_format.load)(ActiveUnit());
}

template <typename Base>
bool MaxFullscreenController<Base>::IsReadyInternal() const {
    // Asked apart from the list because RefreshAdUnitIds replaces the list but leaves
    // _loadedAdUnitId, which may then no longer be in it.
    if (((*_instance).*_format.isReady)(_loadedAdUnitId)) return true;
    for (const std::string& unit : _adUnits.Units())
        if (((*_instance).*_format.isReady)(unit)) return true;
    return false;
}

template <typename Base>
void MaxFullscreenController<Base>::ShowInternal() {
    ((*_instance).*_format.show)(_loadedAdUnitId, Platform::Application::Version(), std::string());
}

// ActiveUnit() follows RequestCount(), as in RequestInternal, so the ceiling meets the intended
// load only if the count doesn't move on to another unit in between.
template <typename Base>
void MaxFullscreenController<Base>::SetCeilingInternal(double ceiling) {
    ((*_instance).*_format.setExtraParameter)(ActiveUnit(), MaxAdManager::PRICE_CEILING_KEY,
                                              Platform::FloatText::ToString(ceiling));
}

template <typename Base>
void MaxFullscreenController<Base>::SetFloorInternal(double floor) {
    ((*_instance).*_format.setExtraParameter)(ActiveUnit(), MaxAdManager::PRICE_FLOOR_KEY,
                                              Platform::FloatText::ToString(floor));
}

// The member definitions live in this source file, so a controller over another base needs its own
// instantiation here to link.
template class MaxFullscreenController<BaseInterstitialController>;
template class MaxFullscreenController<BaseRewardedController>;

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
