#pragma once
// Meta events a test scripts: each answers the blocking question as told, runs its routines as
// told (done at once, after some seconds of game time, throwing, cancelled) and writes what it did
// into a journal shared by all of them, with whether the main menu was held at that moment.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/main/postlevel/UpdateContext.h"
#include "game/meta/MetaEventSortingHandle.h"
#include "game/meta/interfaces/IMetaEvent.h"
#include "game/meta/interfaces/IMetaEventActivatorController.h"
#include "game/meta/interfaces/IMetaEventCallbacks.h"
#include "game/meta/interfaces/IPostAdRoutine.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/OperationCanceledException.h"

namespace PostLevelTests {

enum class Run { Done, Wait, Throw, Cancel };

struct Journal {
    std::vector<std::string> entries;
    // What the entry "held" reads: whether the menu is forced non-interactable now.
    std::function<bool()> isMenuHeld = [] { return false; };
    // Run at the start of every routine (a test may end the menu there).
    std::function<void(const std::string&)> onRoutine;
};

class ScriptedEvent : public ZuvodoRazidav::Meta::Interfaces::IMetaEvent,
                      public ZuvodoRazidav::Meta::Interfaces::IMetaEventCallbacks,
                      public ZuvodoRazidav::Meta::Interfaces::IMetaEventActivatorController,
                      public ZuvodoRazidav::Meta::Interfaces::IPostAdRoutine {
public:
    using UpdateContext = ZuvodoRazidav::Main::PostLevel::UpdateContext;
    using HomeViewController = ZuvodoRazidav::UI::ViewControllers::Home::HomeViewController;
    using ActivatorView = ZuvodoRazidav::UI::Common::ActivatorView;

    ScriptedEvent(std::string name, Journal& journal) : name(std::move(name)), _journal(journal) {}

    void UpdateStateWithContext(const UpdateContext& context) override {
        if (throwOnUpdate) throw std::runtime_error(name + " cannot take the context");
        contexts.push_back(context);
    }
    Platform::Task<> MainMenuRoutine_Early(const UpdateContext& context, int index) override {
        return Routine("early", early, context, index);
    }
    Platform::Task<> MainMenuRoutine_Late(const UpdateContext& context, int index) override {
        return Routine("late", late, context, index);
    }
    bool ShouldPostLevelBlockInteraction(const UpdateContext&) override {
        if (throwOnBlockQuestion) throw std::runtime_error(name + " cannot tell");
        return blocks;
    }
    const ZuvodoRazidav::Meta::MetaEventSortingHandle* GetSortingHandle() override {
        if (throwOnHandle) throw std::runtime_error(name + " has no handle");
        return handle.get();
    }
    ActivatorView* GetActivator(HomeViewController*) override {
        if (throwOnActivator) throw std::runtime_error(name + " has no activator");
        return nullptr;
    }
    void AddActivatorListener(ActivatorView*) override { _journal.entries.push_back("listen " + name); }
    void RefreshActivator(ActivatorView*) override { _journal.entries.push_back("refresh " + name); }
    Platform::Task<> RunPostAd() override { return Routine("post-ad", postAd, UpdateContext{}, 0); }

    std::string name;
    bool blocks = false;
    bool throwOnUpdate = false;
    bool throwOnBlockQuestion = false;
    bool throwOnHandle = false;
    bool throwOnActivator = false;
    Run early = Run::Done;
    Run late = Run::Done;
    Run postAd = Run::Done;
    double waitSeconds = 1;
    std::shared_ptr<const ZuvodoRazidav::Meta::MetaEventSortingHandle> handle =
        std::make_shared<ZuvodoRazidav::Meta::MetaEventSortingHandle>();
    std::vector<UpdateContext> contexts;

private:
    Platform::Task<> Routine(std::string phase, Run run, UpdateContext context, int index) {
        const std::string entry = phase + " " + name + " " + std::to_string(index) +
                                  (_journal.isMenuHeld() ? " held" : " free") +
                                  (context.IsAppLaunch() ? " launch" : " count " + std::to_string(context.GameSessionCount));
        _journal.entries.push_back(entry);
        if (_journal.onRoutine) _journal.onRoutine(entry);
        switch (run) {
            case Run::Done: break;
            case Run::Wait: co_await Platform::Delay(waitSeconds); break;
            case Run::Throw: throw std::runtime_error(name + " broke");
            case Run::Cancel: throw Platform::OperationCanceledException();
        }
        _journal.entries.push_back(phase + " " + name + " done");
    }

    Journal& _journal;
};

// An event that takes no part in the menu's routines or the ads.
class SilentEvent : public ZuvodoRazidav::Meta::Interfaces::IMetaEvent {};

// Named events: the orchestration logs an event by its type's name.
#define POSTLEVEL_TEST_EVENT(Name) \
    class Name : public ScriptedEvent { \
    public: \
        explicit Name(Journal& journal) : ScriptedEvent(#Name, journal) {} \
    };
POSTLEVEL_TEST_EVENT(ArenaEvent)
POSTLEVEL_TEST_EVENT(CoinEvent)
POSTLEVEL_TEST_EVENT(RaceEvent)
POSTLEVEL_TEST_EVENT(JourneyEvent)
#undef POSTLEVEL_TEST_EVENT

}  // namespace PostLevelTests
