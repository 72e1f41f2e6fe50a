#include "platform/object/TypeRegistry.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <vector>

namespace Platform {

namespace {
using Table = std::map<std::string, std::shared_ptr<const RegisteredType>, std::less<>>;

std::mutex& TableMutex() {
    static std::mutex mutex;
    return mutex;
}
Table& Types() {
    static Table types;
    return types;
}

// The libraries' built-in classes: the functions handed in, how many of them have run, and
// whether all have (the lock-free path of every operation once they have).
struct Fills {
    std::recursive_mutex mutex;  // held while a fill runs, so an operation on another thread waits
    std::vector<void (*)()> added;
    std::size_t run = 0;
    std::atomic<bool> complete{true};
};
Fills& BuiltIns() {
    static Fills fills;
    return fills;
}

// A fill registers through the same operations, which then go straight on.
thread_local bool filling = false;

void EnsureFilled() {
    Fills& fills = BuiltIns();
    if (filling || fills.complete.load(std::memory_order_acquire)) return;
    std::lock_guard lock(fills.mutex);
    struct Scope {
        Scope() { filling = true; }
        ~Scope() { filling = false; }
    } scope;
    // A fill may hand in another library's; the loop runs that one too.
    while (fills.run < fills.added.size()) fills.added[fills.run++]();
    fills.complete.store(true, std::memory_order_release);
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

void TypeRegistry::AddBuiltInTypes(void (*registerTypes)()) {
    Fills& fills = BuiltIns();
    std::lock_guard lock(fills.mutex);
    if (std::find(fills.added.begin(), fills.added.end(), registerTypes) != fills.added.end()) return;
    fills.added.push_back(registerTypes);
    fills.complete.store(false, std::memory_order_release);
}

std::shared_ptr<const RegisteredType> TypeRegistry::Find(std::string_view qualifiedName) {
    EnsureFilled();
    std::lock_guard lock(TableMutex());
    auto found = Types().find(qualifiedName);
    return found == Types().end() ? nullptr : found->second;
}

void TypeRegistry::ResetForTests() {
    Fills& fills = BuiltIns();
    std::lock_guard lock(fills.mutex);
    {
        std::lock_guard table(TableMutex());
        Types().clear();
    }
    fills.run = 0;
    fills.complete.store(false, std::memory_order_release);
    EnsureFilled();
}

}  // namespace Platform
