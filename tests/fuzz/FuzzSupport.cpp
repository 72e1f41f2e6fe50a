/*
 * Builds one engine over a temporary folder on first use, keeps both for the whole process, and
 * turns a failed check into an abort.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/app/Debug.h"

namespace Fuzzing {

namespace {

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "spyglade-fuzz-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs the string's own writable
    // buffer, and pattern then holds the real path.
    if (!mkdtemp(pattern.data())) Fail("setup", "cannot make a temporary folder");
    return pattern;
}

struct Shared {
    // Declared before engine, so the folder exists by the time the constructor builds paths from
    // it.
    std::filesystem::path folder = MakeTemporaryFolder();
    std::unique_ptr<Platform::Engine> engine;

    Shared() {
        Platform::Debug::SetEcho(false);
        std::filesystem::create_directories(folder / "readonly" / "Resources");
        Platform::EngineOptions options;
        options.persistentDataPath = folder / "data";
        options.readOnlyDataPath = folder / "readonly";
        engine = std::make_unique<Platform::Engine>(std::move(options));
        // The engine is kept to the end: static objects of the libraries may still use it.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(Instance().folder, ignored);
        });
    }

    static Shared& Instance() {
        // Deliberately not deleted, so the exit handler can still read the folder's path.
        static Shared* shared = new Shared();
        return *shared;
    }
};

}  // namespace

Platform::Engine& SharedEngine() { return *Shared::Instance().engine; }

const std::filesystem::path& TemporaryFolder() { return Shared::Instance().folder; }

void Fail(std::string_view what, std::string_view detail) {
    // A string_view need not end in a null character, so the lengths are passed explicitly.
    std::fprintf(stderr, "fuzz check failed: %.*s: %.*s\n", static_cast<int>(what.size()), what.data(),
                 static_cast<int>(detail.size()), detail.data());
    std::abort();
}

}  // namespace Fuzzing
