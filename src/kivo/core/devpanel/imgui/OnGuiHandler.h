#pragma once
// A persistent host for immediate-mode drawing actions: the first Add makes it (an object
// "OnGuiHandler" kept across scene loads, made anew when the engine destroyed it), and every pass
// runs its actions in the order added. A failing action is logged as an error and the next one
// runs. An action that adds or removes actions changes the list at once; the pass in progress
// then stops with an error, and the next pass runs the changed list. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/imgui/GuiBehaviour.h"
#include "platform/object/Ref.h"

namespace Kivo::Core::DevPanel::Imgui {

class OnGuiHandler : public Platform::Imgui::GuiBehaviour {
public:
    using Action = std::function<void()>;
    // Identifies an added action for Remove.
    using ActionId = std::uint64_t;

    // A free function (or a lambda without captures) is also removed by the same function.
    static ActionId Add(void (*guiDraw)());
    template <typename F>
        requires(!std::is_convertible_v<F, void (*)()> && std::is_invocable_v<F&>)
    static ActionId Add(F&& guiDraw) {
        return AddAction(Action(std::forward<F>(guiDraw)));
    }
    // The first action added under the id or as the function, when a host exists.
    static void Remove(ActionId guiDraw);
    static void Remove(void (*guiDraw)());

    // The host, when one exists.
    static OnGuiHandler* Instance();
    std::size_t ActionCount() const { return _guiDrawActions.size(); }

    void OnGUI() override;

private:
    struct Entry {
        ActionId id = 0;
        void (*function)() = nullptr;
        Action action;
    };

    static ActionId AddAction(Action guiDraw);
    static OnGuiHandler& Host();
    static ActionId Insert(Entry entry);
    template <typename Match>
    static void RemoveFirst(Match match);

    static Platform::Ref<OnGuiHandler> _instance;
    static inline ActionId _nextId = 0;
    // Held by pointer, so an action removed while it runs stays alive until it returns.
    std::vector<std::shared_ptr<const Entry>> _guiDrawActions;
    std::uint64_t _version = 0;
};

}  // namespace Kivo::Core::DevPanel::Imgui
