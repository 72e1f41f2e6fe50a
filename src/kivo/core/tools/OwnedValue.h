#pragma once
// A value that several owners may override at once. Each owner sets or withdraws its own value.
// The newest SetValue is in force; after a withdrawal, the value of the owner at the last
// position, where an owner takes its place at its first SetValue since it last held no value.
// With no owner left the base value is in force. Nothing is raised on a change.
//
// Owners are compared by TOwner's ==: by default a pointer, so an owner is its identity.
// Copies share one owner dictionary but keep their own value in force and base value, so keep it
// in a field of its holder and call it there. A default-constructed value has no dictionary:
// SetValue and UnsetValue on it throw NullReferenceException.

#include <memory>
#include <utility>

#include "kivo/core/tools/OrderedDictionary.h"
#include "platform/object/Exceptions.h"

namespace Kivo::Core::Tools {

template <typename T, typename TOwner = const void*>
class OwnedValue {
public:
    OwnedValue() = default;
    explicit OwnedValue(T baseValue)
        : _baseValue(baseValue), _value(std::move(baseValue)), _ownedValues(std::make_shared<Owners>()) {}

    const T& Value() const { return _value; }

    // An owner already present keeps its position and takes the new value; a new one goes last.
    void SetValue(const TOwner& owner, T value) {
        OwnedValues().Set(owner, value);
        _value = std::move(value);
    }

    // Also recomputes the value in force when the owner held no value.
    void UnsetValue(const TOwner& owner) {
        Owners& owners = OwnedValues();
        owners.Remove(owner);
        _value = owners.Count() > 0 ? owners[owners.Count() - 1] : _baseValue;
    }

private:
    using Owners = OrderedDictionary<TOwner, T>;

    Owners& OwnedValues() const {
        if (!_ownedValues) throw Platform::NullReferenceException("The OwnedValue was made without a base value.");
        return *_ownedValues;
    }

    T _baseValue{};
    T _value{};
    std::shared_ptr<Owners> _ownedValues;
};

}  // namespace Kivo::Core::Tools
