#pragma once
// A callback without arguments or result that compares by identity: the same free function, or
// the same member function on the same target object. The frame loop stores these, so removing
// a hook means passing an equal function.

namespace Platform {

class UpdateFunction {
public:
    UpdateFunction() = default;

    // A free or static function.
    UpdateFunction(void (*function)()) : _call(function ? &CallFree : nullptr), _free(function) {}

    // A member function of a target object: UpdateFunction::Bind<&Hook::Tick>(hook).
    template <auto Member, typename Target>
    static UpdateFunction Bind(Target* target) {
        UpdateFunction f;
        f._call = &CallMember<Member, Target>;
        f._target = target;
        return f;
    }

    explicit operator bool() const { return _call != nullptr; }
    void operator()() const {
        if (_call) _call(*this);
    }

    bool operator==(const UpdateFunction& other) const {
        return _call == other._call && _target == other._target && _free == other._free;
    }

private:
    static void CallFree(const UpdateFunction& f) { f._free(); }
    template <auto Member, typename Target>
    static void CallMember(const UpdateFunction& f) {
        (static_cast<Target*>(f._target)->*Member)();
    }

    void (*_call)(const UpdateFunction&) = nullptr;
    void* _target = nullptr;
    void (*_free)() = nullptr;
};

}  // namespace Platform
