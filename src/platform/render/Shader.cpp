#include "platform/render/Shader.h"

#include <deque>
#include <mutex>

#include <fmt/format.h>

#include "platform/object/Exceptions.h"

namespace Platform {

namespace {

// Names in the order they were first asked for; a deque keeps earlier names where they are.
struct PropertyTable {
    std::mutex mutex;
    std::deque<std::string> names;
};

PropertyTable& Table() {
    static PropertyTable table;
    return table;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
    PropertyTable& table = Table();
    std::lock_guard lock(table.mutex);
    for (std::size_t i = 0; i < table.names.size(); ++i)
        if (table.names[i] == name) return static_cast<int>(i);
    table.names.emplace_back(name);
    return static_cast<int>(table.names.size() - 1);
}

const std::string& Shader::PropertyName(int id) {
    PropertyTable& table = Table();
    std::lock_guard lock(table.mutex);
    if (id < 0 || static_cast<std::size_t>(id) >= table.names.size())
        throw ArgumentException(fmt::format("No shader property has the id {0}.", id));
    return table.names[static_cast<std::size_t>(id)];
}

}  // namespace Platform
