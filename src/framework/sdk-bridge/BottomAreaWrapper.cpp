/*
 * Forwards the banner-area calls one to one to static functions of the SDK's bottom area. The
 * wrapper keeps no listener list of its own, so registrations outlive any wrapper object and the
 * SDK decides which listener a removal matches.
 */
#include "framework/sdk-bridge/BottomAreaWrapper.h"

#include "sdk/monetization/BottomArea.h"

namespace Velmo::Tamber::Ostrel {

namespace {
using SdkBottomArea = ::Velmo::Ostrel::Monetization::BottomArea;
}  // namespace

float BottomAreaWrapper::RelativeSafeHeight() { return SdkBottomArea::RelativeSafeHeight(); }
void BottomAreaWrapper::AddListener(const AreaListener& listener) { SdkBottomArea::AddListener(listener); }
void BottomAreaWrapper::RemoveListener(const AreaListener& listener) { SdkBottomArea::RemoveListener(listener); }
// Persistent listeners go through their own pair of SDK calls, so remove them with
// RemovePersistentListener and not with RemoveListener.
void BottomAreaWrapper::AddPersistentListener(const AreaListener& listener) {
    SdkBottomArea::AddPersistentListener(listener);
}
void BottomAreaWrapper::RemovePersistentListener(const AreaListener& listener) {
    SdkBottomArea::RemovePersistentListener(listener);
}
void BottomAreaWrapper::AddCloseButtonListener(const Platform::Action& listener) {
    SdkBottomArea::AddCloseButtonListener(listener);
}
void BottomAreaWrapper::RemoveCloseButtonListener(const Platform::Action& listener) {
    SdkBottomArea::RemoveCloseButtonListener(listener);
}
void BottomAreaWrapper::TriggerVisibilityChanged() { SdkBottomArea::TriggerVisibilityChanged(); }

}  // namespace Velmo::Tamber::Ostrel
