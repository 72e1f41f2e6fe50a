#pragma once
// Shader property names as numbers: PropertyToID gives every name one id for the life of the
// process (the same id on every call, from any thread), so code that writes a property every
// frame resolves its name once. PropertyName gives the name back; an id never handed out throws
// ArgumentException.

#include <string>
#include <string_view>

namespace Platform {

class Shader {
public:
    Shader() = delete;

    static int PropertyToID(std::string_view name);
    static const std::string& PropertyName(int id);
};

}  // namespace Platform
