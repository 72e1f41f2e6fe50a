/*
 * Keeps three process-wide tables: the fixed set of shaders, the ids of property names and the
 * values of global floats. A property's id is its place in the name list and also the index of its
 * global value, so SetGlobalFloat accepts only ids already handed out. The name list is locked for
 * use from any thread; the shaders' shipped flags and the globals are not.
 */
#include "platform/render/Shader.h"

#include <array>
#include <deque>
#include <memory>
#include <mutex>

#include <fmt/format.h>

#include "platform/object/Exceptions.h"
#include "platform/render/CircleMaskShader.h"
#include "platform/render/RadialFillShader.h"
#include "platform/render/SoftMaskShader.h"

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

// By property id; grown when a global is first set.
std::vector<float>& Globals() {
    static std::vector<float> globals;
    return globals;
}

}  // namespace

// Stands outside the unnamed namespace because Shader names it as a friend, which gives it the
// private constructor.
struct ShaderTable {
    std::vector<std::unique_ptr<Shader>> shaders;

    ShaderTable() {
        auto add = [&](std::string_view name, bool softMaskable) {
            // Uses new directly, since std::make_unique could not reach the private constructor.
            shaders.push_back(std::unique_ptr<Shader>(new Shader(std::string(name), softMaskable)));
        };
        add(SoftMaskShader::Default, false);
        add(SoftMaskShader::DefaultFont, false);
        add(CircleMaskShader::Name, false);
        add(RadialFillShader::Name, false);
        add(SoftMaskShader::Mask, false);
        add(SoftMaskShader::Maskable, true);
        add(SoftMaskShader::DefaultFontVariant, true);
    }

    static ShaderTable& Instance() {
        static ShaderTable table;
        return table;
    }
};

const Shader* Shader::Find(std::string_view name) {
    for (const auto& shader : ShaderTable::Instance().shaders)
        if (shader->_name == name) return shader->_shipped ? shader.get() : nullptr;
    return nullptr;
}

void Shader::SetShipped(std::string_view name, bool shipped) {
    // Only flips a flag: pointers found earlier stay valid, and an unknown name changes nothing.
    for (const auto& shader : ShaderTable::Instance().shaders)
        if (shader->_name == name) shader->_shipped = shipped;
}

int Shader::PropertyToID(std::string_view name) {
    PropertyTable& table = Table();
    // Held over both search and append, so two threads asking for the same new name cannot add it
    // twice.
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
    // The reference outlives the lock, which works because names are only ever appended.
    return table.names[static_cast<std::size_t>(id)];
}

void Shader::SetGlobalFloat(int propertyId, float value) {
    PropertyName(propertyId);  // throws for an id never handed out
    auto& globals = Globals();
    // Places skipped by growing read 0: setting id 5 with two values stored grows the list to six.
    if (globals.size() <= static_cast<std::size_t>(propertyId)) globals.resize(static_cast<std::size_t>(propertyId) + 1);
    globals[static_cast<std::size_t>(propertyId)] = value;
}

float Shader::GetGlobalFloat(int propertyId) {
    const auto& globals = Globals();
    // Unlike the setter, does not throw for an unknown id.
    if (propertyId < 0 || static_cast<std::size_t>(propertyId) >= globals.size()) return 0;
    return globals[static_cast<std::size_t>(propertyId)];
}

void Shader::Reset() {
    // Property names are kept, so ids resolved earlier remain valid.
    Globals().clear();
    for (const auto& shader : ShaderTable::Instance().shaders) shader->_shipped = true;
}

}  // namespace Platform
