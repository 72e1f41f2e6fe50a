#pragma once
// What the library knows of one registered record type, standing for reflection: its full name
// (dotted namespace, "+" before a nested type's name), its base record, its members in member
// order (its own fields in declaration order, then the public and protected instance fields of
// its base, and so on up), and how to make an instance. One is made per record type, from the
// description written beside the type (JsonSerializable.h), and kept for the life of the
// program; nothing in it changes afterwards, so any thread may read it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "sdk/tools/BindingFlags.h"
#include "sdk/tools/JsonCustomConstruction.h"
#include "sdk/tools/RecordMember.h"

namespace Velmo::Ostrel::Tools {

class JsonConstructorArguments;

class RecordType {
public:
    // From a pointer to an instance of a record to its base subobject.
    using Upcast = void* (*)(void*);
    using Factory = std::shared_ptr<void> (*)();
    using CustomFactory = std::function<std::shared_ptr<void>(const JsonConstructorArguments&)>;

    // A member as a record of this type sees it: depth is the number of base steps from this
    // type to the type that declares it.
    struct Bound {
        const RecordMember* member;
        int depth;
    };

    struct Definition {
        std::string fullName;
        const std::type_info* type = nullptr;
        const RecordType* base = nullptr;
        Upcast upcast = nullptr;
        std::vector<std::unique_ptr<RecordMember>> members;
        Factory factory = nullptr;  // none without a public parameterless constructor
        std::optional<JsonCustomConstruction> customConstruction;
        CustomFactory customFactory;
    };

    explicit RecordType(Definition definition);
    RecordType(const RecordType&) = delete;
    RecordType& operator=(const RecordType&) = delete;

    const std::string& FullName() const { return _definition.fullName; }
    const std::type_info& Type() const { return *_definition.type; }
    const RecordType* Base() const { return _definition.base; }
    bool IsSameOrDerivedFrom(const RecordType& ancestor) const;

    // The members the binding flags select, in member order.
    std::vector<Bound> Members(int bindingFlags) const;
    // The same for every member (flags 60), made once.
    const std::vector<Bound>& AllMembers() const { return _allMembers; }
    // Whether two members the writer may write share a name, or one is named like the type tag:
    // only then does the writer check the names it writes.
    bool MayRepeatNames() const { return _mayRepeatNames; }

    // The subobject of the instance that a member at this depth is declared in.
    void* Reach(void* instance, int depth) const;
    const void* Reach(const void* instance, int depth) const;
    // The subobject of an ancestor type (this type or one of its bases).
    void* UpcastTo(void* instance, const RecordType& ancestor) const;

    // A new instance made by the public parameterless constructor; CanCreate says whether there is one.
    bool CanCreate() const { return _definition.factory != nullptr; }
    std::shared_ptr<void> Create() const { return _definition.factory(); }
    const JsonCustomConstruction* CustomConstruction() const {
        return _definition.customConstruction ? &*_definition.customConstruction : nullptr;
    }
    std::shared_ptr<void> Construct(const JsonConstructorArguments& arguments) const {
        return _definition.customFactory(arguments);
    }

private:
    std::vector<Bound> Collect(int bindingFlags) const;

    Definition _definition;
    std::vector<Bound> _allMembers;
    bool _mayRepeatNames = false;
};

// The record type of R, made and registered on first use (JsonRecord.h defines it).
template <typename R>
const RecordType& RecordTypeOf();

}  // namespace Velmo::Ostrel::Tools
