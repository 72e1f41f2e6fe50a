/*
 * Keeps a process-wide table from qualified class name to a shared type record, guarded by one
 * mutex. The public operations that touch the table first call EnsureFilled, which registers the
 * built-in classes once.
 */
#include "sdk/core/internal/TypeRegistry.h"

#include <map>
#include <mutex>

namespace Velmo::Ostrel::Core::Internal {

namespace {
using Table = std::map<std::string, std::shared_ptr<const RegisteredType>, std::less<>>;

// A function-local static is built on first call, so registration works even while other files'
// globals are still being initialised.
std::mutex& TableMutex() {
    static std::mutex mutex;
    return mutex;
}
Table& Types() {
    static Table types;
    return types;
}

// The built-in classes go in before anything is looked up, added or taken out, so a test's change
// is never undone by the first fill. The fill itself registers through the same operations.
thread_local bool filling = false;

void Fill() {
    struct Scope {
        Scope() { filling = true; }
        ~Scope() { filling = false; }
    } scope;
    RegisterBuiltInTypes();
}

void EnsureFilled() {
    // The fill comes back here through Add or RegisterName; entering call_once again on the same
    // flag would deadlock. The marker is per thread, so other threads still wait for the fill to
    // finish.
    if (filling) return;
    static std::once_flag filled;
    std::call_once(filled, &Fill);
}

void Put(std::string key, RegisteredType type) {
    auto shared = std::make_shared<const RegisteredType>(std::move(type));
    std::lock_guard lock(TableMutex());
    Types().insert_or_assign(std::move(key), std::move(shared));
}
}  // namespace

std::string TypeRegistry::QualifiedName(std::string_view fullName, std::string_view module) {
    std::string name(fullName);
    if (!module.empty()) name.append(", ").append(module).append(", ").append(ModuleVersion);
    return name;
}

void TypeRegistry::Add(RegisteredType type, std::string_view module) {
    EnsureFilled();
    // The key must be built before the type is moved from in the next line.
    std::string key = QualifiedName(type.FullName(), module);
    Put(std::move(key), std::move(type));
}

void TypeRegistry::RegisterName(std::string_view fullName, std::string_view module) {
    EnsureFilled();
    Put(QualifiedName(fullName, module), RegisteredType::Named(std::string(fullName)));
}

bool TypeRegistry::Unregister(std::string_view qualifiedName) {
    EnsureFilled();
    std::lock_guard lock(TableMutex());
    auto found = Types().find(qualifiedName);
    if (found == Types().end()) return false;
    Types().erase(found);
    return true;
}

std::shared_ptr<const RegisteredType> TypeRegistry::Find(std::string_view qualifiedName) {
    EnsureFilled();
    std::lock_guard lock(TableMutex());
    auto found = Types().find(qualifiedName);
    // The caller shares ownership, so the record stays valid after it is unregistered or replaced.
    return found == Types().end() ? nullptr : found->second;
}

void TypeRegistry::ResetForTests() {
    EnsureFilled();
    {
        // The lock ends with this block because Fill takes the same non-recursive mutex in Put.
        std::lock_guard lock(TableMutex());
        Types().clear();
    }
    Fill();
}

}  // namespace Velmo::Ostrel::Core::Internal
