/*
 * Gives the UI tests components whose handlers append to a list of strings, so that the order of a
 * whole gesture can be compared with one literal list. Several components may write to the same
 * list, where the object's name tells their entries apart. The list belongs to the test and has to
 * outlive the components, which keep only a pointer to it.
 */
#pragma once
// A component that handles every UI event and notes each one as "<object>:<event>" in a shared
// log; it can be told to throw from one kind of event.

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDeselectHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/IScrollHandler.h"
#include "platform/ui/ISelectHandler.h"
#include "platform/ui/ISubmitHandler.h"

namespace UiTests {

using namespace Platform::UI;

// Because it implements the press, drag, click and scroll interfaces together, adding it to an
// object also makes that object the nearest handler of those events for the children below it.
class EventProbe : public Platform::Component,
                   public IPointerClickHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public ISubmitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    // The pointer is not owned and is used without a null check, so a real log must be passed.
    explicit EventProbe(std::vector<std::string>* log) : _log(log) {}

    // Holds the bare event name, such as "down", without the object's name that the log entry
    // carries.
    std::string throwOn;     // the event that throws
    int lastClickCount = 0;
    PointerEventData::InputButton lastButton = PointerEventData::InputButton::Left;

    void OnPointerClick(PointerEventData& e) override {
        // The details are stored before Note is called, since Note may throw; a test can read them
        // even after a failing click.
        lastClickCount = e.clickCount;
        lastButton = e.button;
        Note("click");
    }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin-drag"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end-drag"); }
    void OnScroll(PointerEventData&) override { Note("scroll"); }
    void OnSubmit(BaseEventData&) override { Note("submit"); }
    void OnSelect(BaseEventData&) override { Note("select"); }
    void OnDeselect(BaseEventData&) override { Note("deselect"); }

private:
    void Note(const std::string& event) {
        // The entry is written before the throw, so an event whose handler fails still shows in
        // the log. With throwOn set to "click" on an object T, the log gets "T:click" and the
        // exception says "T failed on click".
        _log->push_back(GetGameObject()->Name() + ":" + event);
        if (event == throwOn) throw std::runtime_error(GetGameObject()->Name() + " failed on " + event);
    }

    std::vector<std::string>* _log;
};

// Handles clicks only.
class ClickOnly : public Platform::Component, public IPointerClickHandler {
public:
    explicit ClickOnly(std::vector<std::string>* log) : _log(log) {}
    // The entry has the same form as an EventProbe's, so on one object the two are told apart only
    // by their order in the log.
    void OnPointerClick(PointerEventData&) override { _log->push_back(GetGameObject()->Name() + ":click"); }

private:
    std::vector<std::string>* _log;
};

}  // namespace UiTests
