#pragma once
// What one peer stores (a JSON object): in memory, and with a folder, also in the file NAME.json
// there, read when the folder is set and written whole at every change (through a temporary file
// and a rename, so a killed server leaves the old or the new object, never half of one). A file
// that cannot be read starts the peer empty. Not thread-safe: its peer holds its lock around it.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace Spyglade::Tools {

class PeerStateFile {
public:
    explicit PeerStateFile(std::string name) : _name(std::move(name)) {}

    // Throws std::runtime_error when the folder cannot be made.
    void SetFolder(const std::filesystem::path& folder);
    nlohmann::ordered_json& Data() { return _data; }
    // Throws std::runtime_error when the file cannot be written.
    void Save() const;

private:
    std::string _name;
    std::optional<std::filesystem::path> _file;
    nlohmann::ordered_json _data = nlohmann::ordered_json::object();
};

}  // namespace Spyglade::Tools
