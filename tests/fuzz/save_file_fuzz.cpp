// The load path of a disk value over arbitrary bytes: the save file, then its backup, then the
// preference entry an older build left under the same key, each present or not. Whatever value
// loads (the default included) is encoded and written by the save's own writer, and must load
// back the same from the new save file. (The background hand-off around that writer is threaded
// code, which the test suite checks under ThreadSanitizer.)

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "StoredValueTypes.h"
#include "kivo/core/tools/persistentdata/Persistent.h"
#include "kivo/core/tools/persistentdata/containers/SaveFiles.h"
#include "platform/io/File.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

using Kivo::Core::Tools::PersistentData::Persistent;
using Kivo::Core::Tools::PersistentData::PersistentStorageMode;
using Kivo::Core::Tools::PersistentData::PersistentTypeName;
using Kivo::Core::Tools::PersistentData::SerializationUtility;
using Kivo::Core::Tools::PersistentData::Containers::SaveFiles;

constexpr const char* Key = "fuzz_value";

enum class EntryKind { None, Int, Float, Text, Count };

void PutFile(FuzzedDataProvider& input, const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    if (!input.ConsumeBool()) return;
    Platform::IO::File::WriteAllBytes(path, input.ConsumeRandomLengthString());
}

void PutPreferenceEntry(FuzzedDataProvider& input) {
    Platform::PlayerPrefs::DeleteKey(Key);
    switch (static_cast<EntryKind>(input.ConsumeIntegralInRange<int>(0, static_cast<int>(EntryKind::Count) - 1))) {
        case EntryKind::None: break;
        case EntryKind::Int: Platform::PlayerPrefs::SetInt(Key, input.ConsumeIntegral<int>()); break;
        case EntryKind::Float: Platform::PlayerPrefs::SetFloat(Key, input.ConsumeFloatingPoint<float>()); break;
        case EntryKind::Text: Platform::PlayerPrefs::SetString(Key, input.ConsumeRandomLengthString()); break;
        case EntryKind::Count: break;
    }
}

template <typename T>
void LoadSaveAndReload(const std::string& filePath) {
    const std::string what = "save and reload of " + PersistentTypeName<T>::Qualified();
    T loaded{};
    {
        Persistent<T> value(Key, T{}, PersistentStorageMode::Disk);
        loaded = value.Value();
    }
    try {
        const std::string text = SerializationUtility<T>::GetSerializer()(loaded);
        SaveFiles::WriteSaveFiles(filePath, SaveFiles::TempPath(filePath), SaveFiles::BackupPath(filePath), text);
    } catch (const std::exception& error) {
        Fuzzing::Fail(what, error.what());
    }
    Persistent<T> reloaded(Key, T{}, PersistentStorageMode::Disk);
    if (!Fuzzing::Same(loaded, reloaded.Value())) Fuzzing::Fail(what, "the value loaded from the new save differs");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzzing::SharedEngine();
    FuzzedDataProvider input(data, size);
    const int type = input.ConsumeIntegralInRange<int>(0, Fuzzing::StoredTypeCount - 1);
    const std::string filePath = SaveFiles::FilePath(Key);
    std::filesystem::create_directories(std::filesystem::path(filePath).parent_path());
    PutFile(input, filePath);
    PutFile(input, SaveFiles::BackupPath(filePath));
    PutPreferenceEntry(input);
    int index = 0;
    Fuzzing::ForEachStoredType([&]<typename T>() {
        if (index++ == type) LoadSaveAndReload<T>(filePath);
    });
    return 0;
}
