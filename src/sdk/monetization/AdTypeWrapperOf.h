#pragma once
// The ad-type half of a wrapper (AdTypeWrapper.h): TWrapper names its type (Name, "Banner"), its
// manager's component of the type (Getter) and its manager's load operation (Load).

#include <exception>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/lang/FloatText.h"
#include "sdk/core/Log.h"
#include "sdk/core/LogLevel.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/core/UserData.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/monetization/AdTypeWrapper.h"

namespace Velmo::Ostrel::Monetization {

template <typename TController, typename TWrapper>
class AdTypeWrapperOf : public AdTypeWrapper {
public:
    using Controller = TController;

    explicit AdTypeWrapperOf(const MediationRule& rule) : AdTypeWrapper(rule) { LogRule(TWrapper::Name); }

    TController* controllerGetter() const { return (adManager->*TWrapper::Getter)(); }
    void controllerLoadAction() const { (adManager->*TWrapper::Load)(); }

    // The ready ad's eCPM x the multiplier; 0 without an ad or a component.
    double GetEffectiveCPM() const {
        const TController* controller = controllerGetter();
        return controller ? controller->LoadedAdEcpm() * multiplier : 0.0;
    }

    // The first active wrapper, unless a later active one weighs strictly more; null (and an error
    // line) when none is active.
    static TController* GetBestAdController(const std::vector<TWrapper>& wrappers) {
        const TWrapper* best = nullptr;
        double bestCpm = 0;
        // Read once per call: the progress is a stored preference.
        const int progress = Core::UserData::GetProgress();
        const int days = Core::SessionTracker::DaysSinceFirstOpen();
        for (const TWrapper& wrapper : wrappers) {
            if (!wrapper.IsActive(progress, days)) continue;
            const double cpm = wrapper.GetEffectiveCPM();
            if (best && cpm <= bestCpm) continue;
            best = &wrapper;
            bestCpm = cpm;
        }
        if (Core::Log::CompareLevel(Core::LogLevel::Verbose)) LogBest(best, bestCpm);
        if (best) return best->controllerGetter();
        Core::Log::Error(Core::Internal::Tag::ADS,
                         [] { return std::string("No active ") + TWrapper::Name + " configurations found!"; });
        return nullptr;
    }

    // Each distinct manager type of the list loads its component once, in list order; a failing
    // load is caught and reported as a failing listener is.
    static void ReloadAllControllers(const std::vector<TWrapper>& wrappers) {
        for (std::size_t i = 0; i < wrappers.size(); ++i) {
            if (SeenBefore(wrappers, i)) continue;
            try {
                wrappers[i].controllerLoadAction();
            } catch (...) {
                Tools::Internal::ListenerControlExtensions::OnCatch(std::current_exception(),
                                                                    std::string(TWrapper::Name) + " load");
            }
        }
    }

private:
    static bool SeenBefore(const std::vector<TWrapper>& wrappers, std::size_t index) {
        const std::type_info& type = typeid(*wrappers[index].adManager);
        for (std::size_t i = 0; i < index; ++i)
            if (typeid(*wrappers[i].adManager) == type) return true;
        return false;
    }

    static void LogBest(const TWrapper* best, double bestCpm) {
        const double bestMultiplier = best ? best->multiplier : 1.0;
        Core::Log::Any(Core::Internal::Tag::ADS, std::string("Best ") + TWrapper::Name + " eCPM: " +
                                                     Platform::FloatText::ToString(bestCpm / bestMultiplier) +
                                                     " from " + (best ? best->ManagerName() : std::string("null")) +
                                                     " (multiplier: " + Platform::FloatText::ToString(bestMultiplier) +
                                                     " multiplied: " + Platform::FloatText::ToString(bestCpm) + ")");
    }
};

}  // namespace Velmo::Ostrel::Monetization
