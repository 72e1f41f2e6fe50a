#pragma once
// A value a device makes once and keeps in a file of its data folder (its unique identifier, the
// App Set ID): the file's text when it holds one, else a new value, put there through a temporary
// file. A value that cannot be read or kept is logged as an error and a new one is given.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Platform::IO {

class KeptValue {
public:
    // what names the value in the error lines ("The device's identifier").
    static std::string Get(const std::filesystem::path& file, const std::function<std::string()>& make,
                           std::string_view what);
};

}  // namespace Platform::IO
