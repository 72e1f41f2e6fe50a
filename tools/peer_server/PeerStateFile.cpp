/*
 * Loads a peer's JSON object from its file once a folder is set, and replaces that file with the
 * whole object at each Save; without a folder Save does nothing.
 */
#include "peer_server/PeerStateFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace Spyglade::Tools {

namespace fs = std::filesystem;

void PeerStateFile::SetFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw std::runtime_error("cannot make the state folder " + folder.string() + ": " + error.message());
    _file = folder / (_name + ".json");
    // Emptied first, so a missing file, broken text or a non-object such as [1] leaves no earlier
    // data behind.
    _data = nlohmann::ordered_json::object();
    std::ifstream in(*_file, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::ordered_json read = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (read.is_object()) _data = read;
}

void PeerStateFile::Save() const {
    if (!_file) return;
    const fs::path temporary = fs::path(_file->string() + ".tmp");
    {
        // The inner scope closes the stream before the rename below moves the file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << _data.dump(2) << '\n';
        if (!out.flush()) throw std::runtime_error("cannot write " + temporary.string());
    }
    std::error_code error;
    fs::rename(temporary, *_file, error);
    if (error) throw std::runtime_error("cannot write " + _file->string() + ": " + error.message());
}

}  // namespace Spyglade::Tools
