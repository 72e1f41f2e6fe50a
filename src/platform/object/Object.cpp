#include "platform/object/Object.h"

namespace Platform {

namespace {
int NextInstanceId() {
    // Negative like the engine's scene objects; unique for the life of the process.
    static std::atomic<int> next{-1};
    return next.fetch_sub(1, std::memory_order_relaxed);
}
}  // namespace

Object::Object() : Object(std::string()) {}

Object::Object(std::string name)
    : _instanceId(NextInstanceId()), _name(std::move(name)), _liveness(std::make_shared<Detail::Liveness>()) {}

Object::~Object() { MarkDestroyed(); }

}  // namespace Platform
