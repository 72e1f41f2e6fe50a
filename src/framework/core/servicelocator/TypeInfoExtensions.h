#pragma once
// The framework's reflection, over the descriptors the program registers at start-up
// (TypeDescriptor). A class takes part when it has a descriptor and its module is or references
// the framework's core module; the modules are registered with the modules they reference, and
// the answer for a module is kept once it was given. Injection walks a class's descriptor, then
// its base class's and so on, and stops at the first base that does not take part.
//
// Main thread only, like injection.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/servicelocator/ServiceType.h"
#include "framework/core/servicelocator/TypeDescriptor.h"

namespace Velmo::Tamber::ServiceLocator {

// One injectable field of an object's class or of one of its base classes.
struct ResolutionModel {
    const FieldInfo* fieldInfo = nullptr;
    ServiceId id;
    bool throwIfNotFound = true;
    // The class that declares the field: the object's own class or one of its bases.
    const TypeDescriptor* declaringType = nullptr;
};

// One admin value or method of an object's class or of one of its base classes.
template <typename Info>
struct AdminMemberModel {
    std::shared_ptr<const Info> info;
    // The class that declares it: the object's own class or one of its bases.
    const TypeDescriptor* declaringType = nullptr;
};

class TypeInfoExtensions {
public:
    TypeInfoExtensions() = delete;

    // The framework's core module.
    static constexpr std::string_view CORE_MODULE = "Tamber.Core";
    // A module's full name: "Tamber.Core, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null".
    static std::string ModuleFullName(std::string_view module);

    // A module and the modules it references, by their names; a later registration replaces an
    // earlier one, but not an answer already given.
    static void RegisterModule(std::string_view module, const std::vector<std::string>& referencedModules);
    // A class's descriptor; a later one for the same class replaces it.
    static void RegisterType(TypeDescriptor descriptor);
    static const TypeDescriptor* FindDescriptor(const TypeId& type);

    // Whether the module is or references the core module, by the referenced modules' full names.
    static bool IsTamberReferencingAssembly(std::string_view module);

    // The injectable fields of the class and its taking-part bases, the class's own first, each
    // class's in declaration order; none when the class does not take part. Made anew per call.
    static std::optional<std::vector<ResolutionModel>> GetResolutionModels(const TypeId& type);
    // The admin values and methods, walked the same way; none when the class does not take part.
    static std::optional<std::vector<AdminMemberModel<Admin::AdminValueInfo>>> GetAdminValueMembers(const TypeId& type);
    static std::optional<std::vector<AdminMemberModel<Admin::AdminMethodInfo>>> GetAdminMethods(const TypeId& type);

    // Forgets every module, descriptor and answer (the core module is entered again on next use).
    static void ResetForTests();
};

}  // namespace Velmo::Tamber::ServiceLocator
