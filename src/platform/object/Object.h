#pragma once
// Engine objects: identity (an instance id, a name) and liveness. A destroyed object stays in
// memory until its owner frees it, but every Ref to it reads as empty from the moment it dies.

#include <atomic>
#include <memory>
#include <string>

namespace Platform {

namespace Detail {
// Shared between an object and every Ref to it; outlives the object.
struct Liveness {
    std::atomic<bool> alive{true};
};
}  // namespace Detail

class Object {
public:
    Object();
    explicit Object(std::string name);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int InstanceId() const { return _instanceId; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // False once the object has been destroyed.
    bool IsAlive() const { return _liveness->alive.load(std::memory_order_acquire); }

    // Engine-side: marks the object dead; Refs read as empty from now on.
    void MarkDestroyed() { _liveness->alive.store(false, std::memory_order_release); }

    const std::shared_ptr<Detail::Liveness>& LivenessState() const { return _liveness; }

    // True when the pointer is set and its object is alive: the test the system means by
    // "tested for liveness".
    static bool IsValid(const Object* object) { return object != nullptr && object->IsAlive(); }

private:
    int _instanceId;
    std::string _name;
    std::shared_ptr<Detail::Liveness> _liveness;
};

}  // namespace Platform
