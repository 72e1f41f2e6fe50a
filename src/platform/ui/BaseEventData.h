#pragma once
// What every UI event carries: the event system that sends it.

namespace Platform::UI {

class EventSystem;

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem = nullptr) : _eventSystem(eventSystem) {}
    virtual ~BaseEventData() = default;
    BaseEventData(const BaseEventData&) = default;
    BaseEventData& operator=(const BaseEventData&) = default;

    EventSystem* GetEventSystem() const { return _eventSystem; }

private:
    EventSystem* _eventSystem;
};

}  // namespace Platform::UI
