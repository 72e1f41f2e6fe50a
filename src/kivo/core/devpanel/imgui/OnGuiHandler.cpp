/*
 * Keeps a list of drawing actions on one scene object and runs it on each GUI pass. Static calls
 * reach that object through a shared reference: adding creates it when needed, removing does
 * nothing without it. Both raise a version counter, which the draw loop compares after each action
 * to notice changes made under it.
 */
#include "kivo/core/devpanel/imgui/OnGuiHandler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/app/Debug.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace Kivo::Core::DevPanel::Imgui {

namespace {

// An exception_ptr can't be read directly, so the exception is thrown again to find its type and
// text.
std::string MessageOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown exception";
    }
}

}  // namespace

Platform::Ref<OnGuiHandler> OnGuiHandler::_instance;

OnGuiHandler* OnGuiHandler::Instance() { return _instance.GetOrNull(); }

OnGuiHandler& OnGuiHandler::Host() {
    if (OnGuiHandler* host = _instance.GetOrNull()) return *host;
    Platform::GameObject* object = Platform::GameObject::Create("OnGuiHandler");
    Platform::DontDestroyOnLoad(object);
    OnGuiHandler* host = object->AddComponent<OnGuiHandler>();
    _instance = host;
    return *host;
}

OnGuiHandler::ActionId OnGuiHandler::Insert(Entry entry) {
    OnGuiHandler& host = Host();
    // Ids start at 1 and the counter is static, so a new host goes on counting and an old id can't
    // remove a newer action.
    entry.id = ++_nextId;
    const ActionId id = entry.id;
    host._guiDrawActions.push_back(std::make_shared<const Entry>(std::move(entry)));
    ++host._version;
    return id;
}

OnGuiHandler::ActionId OnGuiHandler::AddAction(Action guiDraw) { return Insert({0, nullptr, std::move(guiDraw)}); }

// The pointer is stored twice: as the key for Remove and as the callable. A null pointer makes an
// empty action, which the draw loop skips.
OnGuiHandler::ActionId OnGuiHandler::Add(void (*guiDraw)()) { return Insert({0, guiDraw, guiDraw}); }

template <typename Match>
void OnGuiHandler::RemoveFirst(Match match) {
    OnGuiHandler* host = _instance.GetOrNull();
    if (!host) return;
    auto& actions = host->_guiDrawActions;
    const auto found = std::find_if(actions.begin(), actions.end(), [&](const auto& entry) { return match(*entry); });
    if (found == actions.end()) return;
    actions.erase(found);
    ++host->_version;
}

void OnGuiHandler::Remove(ActionId guiDraw) {
    RemoveFirst([guiDraw](const Entry& entry) { return entry.id == guiDraw; });
}

void OnGuiHandler::Remove(void (*guiDraw)()) {
    // Actions added as other callables hold a null function, so without the first test a null
    // argument would remove the first of them.
    RemoveFirst([guiDraw](const Entry& entry) { return guiDraw && entry.function == guiDraw; });
}

void OnGuiHandler::OnGUI() {
    // After three adds the version is 3; an Add inside the first action makes it 4, and the second
    // and third wait for the next pass.
    const std::uint64_t version = _version;
    for (std::size_t i = 0; i < _guiDrawActions.size(); ++i) {
        const std::shared_ptr<const Entry> entry = _guiDrawActions[i];
        try {
            if (entry->action) entry->action();
        } catch (...) {
            Platform::Debug::LogError("Error during OnGUI action: " + MessageOf(std::current_exception()) + "\n");
        }
        // The list changed under the loop: the rest of this pass is not run.
        if (_version != version)
            throw Platform::InvalidOperationException("Collection was modified; enumeration operation may not execute.");
    }
}

}  // namespace Kivo::Core::DevPanel::Imgui
