// A program that a test kills with SIGKILL in the middle of its saves, over and over.
//
//   save_crash_child write DIR   loads three disk values from DIR, then forever: stores generation
//                                g + 1 into all of them, runs a save pass and, once every value is
//                                written, prints "SAVED <g + 1>"
//   save_crash_child check DIR   loads the values as a new run would and prints
//                                "VALUES <g> <g> <g>", one generation per value (-1 for a value
//                                whose content is not a whole generation); "CORRUPT <file>" first
//                                for a save file that exists and does not decode
//
// The values are large enough that a kill often lands inside a write.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "kivo/core/tools/persistentdata/Persistent.h"
#include "kivo/core/tools/persistentdata/SerializationUtility.h"
#include "kivo/core/tools/persistentdata/containers/SaveFiles.h"
#include "kivo/core/tools/persistentdata/storage/PersistentStorageAdmin.h"
#include "platform/app/Engine.h"

namespace {

using namespace Kivo::Core::Tools::PersistentData;
using Storage::PersistentStorageAdmin;

constexpr int TextRepeats = 3000;
constexpr int ListLength = 2000;

std::string TextOf(int64_t generation) {
    std::string piece = "generation " + std::to_string(generation) + ";\n";
    std::string text;
    for (int i = 0; i < TextRepeats; ++i) text += piece;
    return text;
}

std::vector<int64_t> ListOf(int64_t generation) { return std::vector<int64_t>(ListLength, generation); }

// A value's generation, or -1 when it is not exactly what some generation stores.
int64_t GenerationOfText(const std::string& text) {
    if (text.empty()) return 0;
    const auto end = text.find(';');
    if (text.rfind("generation ", 0) != 0 || end == std::string::npos) return -1;
    int64_t generation = std::stoll(text.substr(11, end - 11));
    return text == TextOf(generation) ? generation : -1;
}

int64_t GenerationOfList(const std::vector<int64_t>& list) {
    if (list.empty()) return 0;
    return list == ListOf(list.front()) ? list.front() : -1;
}

struct Values {
    Persistent<int64_t> counter{"crash_counter", 0, PersistentStorageMode::Disk};
    Persistent<std::string> text{"crash_text", "", PersistentStorageMode::Disk};
    Persistent<std::vector<int64_t>> list{"crash_list", {}, PersistentStorageMode::Disk};

    void Store(int64_t generation) {
        counter.SetValue(generation);
        text.SetValue(TextOf(generation));
        list.SetValue(ListOf(generation));
    }
    bool AnyDirty() { return counter.IsDirty() || text.IsDirty() || list.IsDirty(); }
};

template <typename T>
void ReportCorruptFile(const std::string& key) {
    const std::string path = Containers::SaveFiles::FilePath(key);
    if (!std::filesystem::exists(path)) return;
    try {
        SerializationUtility<T>::GetDeserializer()(Platform::IO::File::ReadAllText(path));
    } catch (const std::exception&) {
        std::printf("CORRUPT %s\n", path.c_str());
    }
}

int Write(Platform::Engine& engine) {
    Values values;
    int64_t generation = std::max({values.counter.Value(), GenerationOfText(values.text.Value()),
                                   GenerationOfList(values.list.Value())});
    if (generation < 0) return 3;
    while (true) {
        values.Store(++generation);
        auto pass = PersistentStorageAdmin::SaveAllDirty();
        while (!pass.IsCompleted()) engine.RunFrame(1.0 / 60.0);
        if (values.AnyDirty()) {
            std::printf("FAILED %lld\n", static_cast<long long>(generation));
            return 4;
        }
        std::printf("SAVED %lld\n", static_cast<long long>(generation));
        std::fflush(stdout);
    }
}

int Check() {
    ReportCorruptFile<int64_t>("crash_counter");
    ReportCorruptFile<std::string>("crash_text");
    ReportCorruptFile<std::vector<int64_t>>("crash_list");
    Values values;
    std::printf("VALUES %lld %lld %lld\n", static_cast<long long>(values.counter.Value()),
                static_cast<long long>(GenerationOfText(values.text.Value())),
                static_cast<long long>(GenerationOfList(values.list.Value())));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: save_crash_child write|check DIR\n", stderr);
        return 2;
    }
    const std::string mode = argv[1];
    Platform::EngineOptions options;
    options.persistentDataPath = argv[2];
    Platform::Engine engine(options);
    engine.Start();
    if (mode == "write") return Write(engine);
    if (mode == "check") return Check();
    std::fputs("usage: save_crash_child write|check DIR\n", stderr);
    return 2;
}
