#include "sdk/tools/RecordType.h"

#include <algorithm>
#include <string_view>

namespace Velmo::Ostrel::Tools {

namespace {
constexpr std::string_view TypeTag = "__type";
}

bool RecordMember::IsSelected(int bindingFlags, bool inherited) const {
    const bool perInstance = _storage == Storage::Instance;
    if (inherited && (!perInstance || _marks.access == FieldAccess::Private)) return false;
    const int storageFlag = perInstance ? BindingFlags::Instance : BindingFlags::Static;
    const int accessFlag = _marks.access == FieldAccess::Public ? BindingFlags::Public : BindingFlags::NonPublic;
    return (bindingFlags & storageFlag) != 0 && (bindingFlags & accessFlag) != 0;
}

RecordType::RecordType(Definition definition) : _definition(std::move(definition)) {
    _allMembers = Collect(BindingFlags::All);
    std::vector<std::string_view> names;
    for (const Bound& bound : _allMembers)
        if (!bound.member->IsIgnored()) names.push_back(bound.member->MemberName());
    std::sort(names.begin(), names.end());
    _mayRepeatNames = std::adjacent_find(names.begin(), names.end()) != names.end() ||
                      std::binary_search(names.begin(), names.end(), TypeTag);
}

std::vector<RecordType::Bound> RecordType::Members(int bindingFlags) const {
    return bindingFlags == BindingFlags::All ? _allMembers : Collect(bindingFlags);
}

std::vector<RecordType::Bound> RecordType::Collect(int bindingFlags) const {
    std::vector<Bound> members;
    int depth = 0;
    for (const RecordType* type = this; type != nullptr; type = type->Base(), ++depth)
        for (const auto& member : type->_definition.members)
            if (member->IsSelected(bindingFlags, depth > 0)) members.push_back({member.get(), depth});
    return members;
}

bool RecordType::IsSameOrDerivedFrom(const RecordType& ancestor) const {
    for (const RecordType* type = this; type != nullptr; type = type->Base())
        if (type == &ancestor) return true;
    return false;
}

void* RecordType::Reach(void* instance, int depth) const {
    const RecordType* type = this;
    for (; depth > 0; --depth) {
        instance = type->_definition.upcast(instance);
        type = type->Base();
    }
    return instance;
}

const void* RecordType::Reach(const void* instance, int depth) const {
    return Reach(const_cast<void*>(instance), depth);
}

void* RecordType::UpcastTo(void* instance, const RecordType& ancestor) const {
    for (const RecordType* type = this; type != &ancestor; type = type->Base())
        instance = type->_definition.upcast(instance);
    return instance;
}

}  // namespace Velmo::Ostrel::Tools
