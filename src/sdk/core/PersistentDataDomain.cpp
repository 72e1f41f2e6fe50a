/*
 * Holds one domain's values in memory and mirrors them to a file of JSON that is compressed and
 * then enciphered. A change moves the write status from Idle to Collecting and arms a timer; the
 * timer or a cancelled token starts the write, which goes to a temporary file, is read back and
 * only then replaces the real file. FinishSave returns the status to Idle and asks for another
 * save if changes arrived meanwhile. _valuesLock guards the map and _writeStatusLock the save
 * state; where both are needed, _valuesLock is taken first, and reversing that order could
 * deadlock.
 */
#include "sdk/core/PersistentDataDomain.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "platform/io/Base64.h"
#include "platform/io/Directory.h"
#include "platform/io/File.h"
#include "platform/io/GZip.h"
#include "platform/lang/Utf16.h"
#include "platform/object/Exceptions.h"
#include "platform/task/ThreadPool.h"
#include "sdk/core/Log.h"
#include "sdk/core/OSTPDException.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/NativeData.h"
#include "sdk/core/tools/misc/MainThreadDispatcher.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/tools/OstrelEncryption.h"
#include "sdk/tools/OstrelJson.h"
#include "sdk/tools/SafeParser.h"

namespace Velmo::Ostrel::Core {

namespace {
using Internal::Tag;
using Platform::IO::Directory;
using Platform::IO::File;
using Tools::AnyValue;
using Tools::JsonKind;
using Tools::JsonObject;
using Tools::OstrelJson;

constexpr std::size_t MaxFileNameLength = 100;
constexpr std::string_view Blanks = " \t\n\v\f\r";

std::string PathText(const std::filesystem::path& path) { return path.string(); }

// Appends to the whole name instead of replacing an extension: "a.b" with ".tmp" gives "a.b.tmp".
std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += std::string(suffix);
    return result;
}

// A JSON value of a file as the store holds it: a primitive or a text (objects and arrays as their
// JSON text when cleaned); empty for a JSON null, which is never stored.
AnyValue StoredValue(JsonObject&& json, bool clean) {
    switch (json.Kind()) {
        case JsonKind::Empty:
            return {};
        case JsonKind::Boolean:
            return AnyValue(json.BoolValue());
        case JsonKind::Integer:
            return AnyValue(json.LongValue());
        case JsonKind::Real:
            return AnyValue(json.DoubleValue());
        case JsonKind::Text:
            return AnyValue(std::get<std::string>(std::move(json).Raw()));
        case JsonKind::Array:
        case JsonKind::Object:
            // The check after a write passes clean as false: it discards the values, so turning
            // them into text would be wasted work.
            return clean ? AnyValue(OstrelJson::Serialize(json)) : json.Value();
    }
    return {};
}
}  // namespace

// ---- names and paths

std::string PersistentDataDomain::FormatFileName(std::string_view name) {
    std::string text;
    text.reserve(name.size());
    for (char c : name)
        if (c != '/' && c != '\0') text += c;
    const std::size_t begin = text.find_first_not_of(Blanks);
    // A name that is empty or all blanks after the filtering shares the default file name.
    if (begin == std::string::npos) return "Default";
    // For "  ads " the first kept index is 2 and the last is 4, so 4 - 2 + 1 = 3 characters
    // remain.
    text = text.substr(begin, text.find_last_not_of(Blanks) - begin + 1);
    text.resize(Platform::Utf16::PrefixBytes(text, MaxFileNameLength));
    // Cloud data can name any domain: a name must never step out of the folder.
    if (text == "." || text == "..") return "_" + text;
    return text;
}

// The key is derived from the unformatted domain name, so changing the name, the encoding or the
// suffix makes files already written unreadable.
std::string PersistentDataDomain::KeyText(std::string_view name) {
    return Platform::IO::Base64::Encode(name) + KEY_SUFFIX;
}

std::filesystem::path PersistentDataDomain::Folder() {
    const std::string data = Tools::NativeData::PersistentDataPath();
    if (data.empty()) return {};
    return std::filesystem::path(data) / FOLDER;
}

// ---- loading

PersistentDataDomain::PersistentDataDomain(std::string name, std::shared_ptr<PersistentDataDomain> predecessor)
    : _name(std::move(name)),
      _key(KeyText(_name)),
      _delayCts(std::make_shared<Platform::CancellationTokenSource>()),
      _predecessor(std::move(predecessor)) {
    const std::filesystem::path folder = Folder();
    if (folder.empty()) {
        LogException("No persistent-data folder: domain '" + _name + "' is kept in memory only");
    } else {
        _filePath = folder / FormatFileName(_name);
        _tmpFilePath = WithSuffix(_filePath, ".tmp");
        // Compares the resolved parent folder, whatever FormatFileName let through. An empty
        // _filePath is the mark of a memory-only domain that Load and SaveContentAsync test.
        if (_filePath.lexically_normal().parent_path() != folder.lexically_normal()) {
            LogException("Domain '" + _name + "' names a file outside '" + PathText(folder) + "'; kept in memory only");
            _filePath.clear();
            _tmpFilePath.clear();
        }
    }
    // Load fills _values directly: nobody else can reach the object yet, and Set would schedule a
    // save whose weak_from_this is still empty during construction.
    Load();
}

// The timer and token callbacks do not own the domain, so it can be destroyed while a save is
// still waiting; that save is then dropped.
PersistentDataDomain::~PersistentDataDomain() {
    std::lock_guard lock(_writeStatusLock);
    _saveTimer.Stop();
    _delayRegistration.Dispose();
}

void PersistentDataDomain::Load() {
    if (_filePath.empty()) return;
    const std::filesystem::path folder = _filePath.parent_path();
    if (!Directory::Exists(folder)) {
        try {
            Directory::CreateDirectory(folder);
        } catch (const std::exception& e) {
            LogException("Failed to create directory '" + PathText(folder) + "' for loading domain '" + _name +
                         "': " + e.what());
            return;
        }
    }
    // The temporary file is tried first because a process stopped between deleting the old file
    // and moving the new one leaves the newest values only here.
    if (File::Exists(_tmpFilePath)) {
        if (std::optional<Values> recovered = TryLoadFile(_tmpFilePath)) {
            _values = std::move(*recovered);
            Log::Warning(Tag::DATA, "Recovered PersistentData domain from tmp file: " + _name);
            try {
                File::Delete(_filePath);
                File::Move(_tmpFilePath, _filePath);
            } catch (const std::exception& e) {
                LogException("Failed to finalize recovery (tmp: '" + PathText(_tmpFilePath) + "', target: '" +
                             PathText(_filePath) + "'): " + e.what());
            }
            // The recovered values are used even if the move failed; a temporary file still in
            // place is tried again at the next load.
            return;
        }
        BackupCorruptedFile(_tmpFilePath);
    }
    if (std::optional<Values> loaded = TryLoadFile(_filePath)) {
        _values = std::move(*loaded);
        return;
    }
    // Also reached when there is no file at all, as on a first start; the backup then returns
    // without doing anything.
    BackupCorruptedFile(_filePath);
}

// Undoes the save in reverse order: decipher, decompress, parse. A missing file or an empty JSON
// result gives nullopt, anything unreadable throws, and an empty object is a valid, empty map.
std::optional<PersistentDataDomain::Values> PersistentDataDomain::ReadFile(const std::filesystem::path& path,
                                                                           bool cleanValues) const {
    if (!File::Exists(path)) return std::nullopt;
    std::string bytes = File::ReadAllBytes(path);
    Tools::OstrelEncryption::DecryptInPlace(bytes, _key);
    const std::string text = Decompress(bytes);
    // The members go straight into the map; a repeated key's later value wins, as in the object.
    Values values;
    values.Reserve(Tools::SafeParser::MembersAtMost(text));
    const JsonKind kind = Tools::SafeParser().ExecuteMembers(text, [&](std::string&& key, JsonObject&& json) {
        // A null removes what an earlier repeat of the key stored: {"a":1,"a":null} leaves no "a".
        AnyValue value = StoredValue(std::move(json), cleanValues);
        if (value.IsEmpty())
            values.Remove(key);
        else
            values.Set(std::move(key), std::move(value));
    });
    if (kind == JsonKind::Empty) return std::nullopt;
    if (kind != JsonKind::Object) throw OSTPDException("the file holds no JSON object");
    return values;
}

std::optional<PersistentDataDomain::Values> PersistentDataDomain::TryLoadFile(const std::filesystem::path& path) {
    try {
        return ReadFile(path, true);
    } catch (const std::exception& e) {
        LogException("Failed to load PersistentData file '" + PathText(path) + "': " + e.what());
        return std::nullopt;
    }
}

void PersistentDataDomain::BackupCorruptedFile(const std::filesystem::path& path) {
    if (!File::Exists(path)) return;
    const std::filesystem::path aside = WithSuffix(path, ".corrupted");
    try {
        // Only the latest set-aside copy is kept; an earlier one is deleted to make room.
        File::Delete(aside);
        File::Move(path, aside);
    } catch (const std::exception& e) {
        LogException("Failed to backup corrupted file '" + PathText(path) + "': " + e.what());
    }
}

std::string PersistentDataDomain::Decompress(std::string_view data) {
    if (!Platform::IO::GZip::HasMagic(data)) {
        // Text written without compression carries the cipher's zero padding after it.
        const std::size_t end = data.find_last_not_of('\0');
        // For "{}" followed by two zero bytes, end is 1 and two characters are kept; data of
        // nothing but zeros gives an empty text.
        return std::string(data.substr(0, end == std::string_view::npos ? 0 : end + 1));
    }
    try {
        return Platform::IO::GZip::Decompress(data);
    } catch (const std::exception& e) {
        Log::Warning(Tag::DATA, std::string("GZip decompression failed, reading as raw: ") + e.what());
        // The raw bytes go on to the JSON parser, which decides whether they are usable.
        return std::string(data);
    }
}

std::string PersistentDataDomain::Compress(std::string_view json) {
    try {
        return Platform::IO::GZip::Compress(json);
    } catch (const std::exception& e) {
        Log::Warning(Tag::DATA, std::string("GZip compression failed, saving uncompressed: ") + e.what());
        // Plain JSON does not start with the GZip mark, so Decompress recognizes this fallback and
        // reads it as text.
        return std::string(json);
    }
}

void PersistentDataDomain::LogException(const std::string& message) {
    GameData::Analytics::LogException(std::make_exception_ptr(OSTPDException(message)));
}

// ---- values

void PersistentDataDomain::Set(std::string_view key, AnyValue value) {
    if (value.IsEmpty()) {
        Delete(key);
        return;
    }
    std::unique_lock lock(_valuesLock);
    if (AnyValue* stored = _values.Find(key)) {
        // Setting an equal value again schedules nothing and so costs no write.
        if (*stored == value) return;
        *stored = std::move(value);
    } else {
        _values.Set(std::string(key), std::move(value));
    }
    // Called with _valuesLock still held. SaveContentAsync switches to Writing and serializes
    // under the same lock, so a change is either in that JSON or finds Writing and turns it into
    // Pending; releasing the lock earlier could lose a change.
    ScheduleSave();
}

bool PersistentDataDomain::Has(std::string_view key) const {
    std::shared_lock lock(_valuesLock);
    return _values.ContainsKey(key);
}

void PersistentDataDomain::Delete(std::string_view key) {
    std::unique_lock lock(_valuesLock);
    if (!_values.Remove(key)) return;
    ScheduleSave();
}

void PersistentDataDomain::Clear() {
    std::unique_lock lock(_valuesLock);
    if (_values.IsEmpty()) return;
    _values.Clear();
    ScheduleSave();
}

std::size_t PersistentDataDomain::Count() const {
    std::shared_lock lock(_valuesLock);
    return _values.Count();
}

PersistentDataDomain::Values PersistentDataDomain::Snapshot() const {
    std::shared_lock lock(_valuesLock);
    return _values;
}

// ---- saving

PersistentDataDomain::WriteStatus PersistentDataDomain::Status() const {
    std::lock_guard lock(_writeStatusLock);
    return _writeStatus;
}

// An idle domain answers with a completed task, which WaitForPredecessor takes as leave to write.
Platform::Task<> PersistentDataDomain::SaveEnded() const {
    std::lock_guard lock(_writeStatusLock);
    if (_writeStatus == WriteStatus::Idle || !_saveEnded) return Platform::Task<>::CompletedTask();
    return _saveEnded->Task();
}

// Merges changes into few saves: the first one starts the wait, later ones during Collecting are
// picked up when the write serializes the map, and one or many during Writing leave a single
// Pending.
void PersistentDataDomain::ScheduleSave() {
    bool start = false;
    {
        std::lock_guard lock(_writeStatusLock);
        switch (_writeStatus) {
            case WriteStatus::Idle:
                _writeStatus = WriteStatus::Collecting;
                start = true;
                break;
            case WriteStatus::Writing:
                _writeStatus = WriteStatus::Pending;
                break;
            case WriteStatus::Collecting:
            case WriteStatus::Pending:
                break;
        }
    }
    // Started after the lock is released, because StartSave takes the same lock.
    if (start) StartSave();
}

// Arms two triggers for one write, the timer and the cancellation of _delayCts; BeginWrite lets
// only the first to arrive through.
void PersistentDataDomain::StartSave() {
    // The callbacks never keep the domain: the store does.
    auto wake = [weak = weak_from_this()] {
        if (std::shared_ptr<PersistentDataDomain> self = weak.lock()) self->BeginWrite();
    };
    // Held until both triggers are stored: BeginWrite takes this lock to collect them, so an early
    // callback waits instead of finding them half set.
    std::lock_guard lock(_writeStatusLock);
    _writeBegun.store(false);
    _saveEnded.emplace();
    try {
        _saveTimer = Platform::PoolTimer(SAVE_DELAY_SECONDS, wake);
    } catch (const Platform::InvalidOperationException&) {
        // No engine, so no clock to wait on.
        Platform::ThreadPool::Shared().Post(wake);
    }
    // Posting keeps the write off the thread that cancels, and keeps BeginWrite from running
    // inside this locked section.
    _delayRegistration = _delayCts->Token().Register([wake] { Platform::ThreadPool::Shared().Post(wake); });
}

// Cancels the wait instead of writing here, so the caller does not wait for the file. During a
// write the same token makes the remaining attempts synchronous.
void PersistentDataDomain::SaveImmediate() {
    std::shared_ptr<Platform::CancellationTokenSource> source;
    bool dirty = false;
    {
        std::lock_guard lock(_writeStatusLock);
        if (_writeStatus == WriteStatus::Idle) {
            if (!_dirty) return;
            dirty = true;
        } else {
            // The shared pointer is copied under the lock because FinishSave may replace
            // _delayCts; the cancel itself runs unlocked, as it can set off callbacks.
            source = _delayCts;
        }
    }
    // A save that failed left the domain dirty: this one writes it again.
    if (dirty) {
        ScheduleSave();
        std::lock_guard lock(_writeStatusLock);
        source = _delayCts;
    }
    try {
        source->Cancel();
    } catch (...) {
        // Nothing may come of ending the wait but the write.
    }
}

void PersistentDataDomain::BeginWrite() {
    // The timer and the token can both fire; the exchange lets one of them start the save, and
    // StartSave clears the flag for the next round.
    if (_writeBegun.exchange(true)) return;
    Platform::CancellationToken token;
    Platform::PoolTimer timer;
    Platform::CancellationTokenRegistration registration;
    {
        std::lock_guard lock(_writeStatusLock);
        token = _delayCts->Token();
        timer = std::move(_saveTimer);
        registration = std::exchange(_delayRegistration, {});
    }
    // Both triggers were moved out under the lock and are ended only after its release, so their
    // teardown does not run with _writeStatusLock held.
    registration.Dispose();
    timer.Stop();
    SaveContentAsync(shared_from_this(), std::move(token)).Forget();
}

// The removed object of the same name writes the same files, so two saves must not overlap. The
// state is asked for again after each wait, and the reset then lets go of the old object.
Platform::Task<> PersistentDataDomain::WaitForPredecessor() {
    while (_predecessor) {
        Platform::Task<> ended = _predecessor->SaveEnded();
        if (ended.IsCompleted()) {
            _predecessor.reset();
            break;
        }
        co_await ended;
    }
}

// self keeps the domain for the length of the save.
Platform::Task<> PersistentDataDomain::SaveContentAsync([[maybe_unused]] std::shared_ptr<PersistentDataDomain> self,
                                                        Platform::CancellationToken token) {
    bool failed = false;
    try {
        co_await WaitForPredecessor();
        std::string json;
        {
            // The status change and the serializing form one step for Set, Delete and Clear. The
            // lock ends before compression, enciphering and file work, so callers do not wait for
            // the disk.
            std::unique_lock values(_valuesLock);
            {
                std::lock_guard status(_writeStatusLock);
                _writeStatus = WriteStatus::Writing;
            }
            // An empty map leaves json empty, which selects the deletion below.
            if (!_values.IsEmpty()) json = OstrelJson::Serialize(_values);
        }
        if (_filePath.empty()) {
            // Kept in memory only.
        } else if (json.empty()) {
            // An empty domain has no file; its folder is not made for it (DeleteAll has just
            // removed it).
            DeleteFiles();
        } else if (!FolderForSave()) {
            failed = true;
        } else {
            // Compression comes before enciphering, as enciphered bytes hardly shrink; ReadFile
            // relies on this order.
            failed = !co_await WriteVerified(Tools::OstrelEncryption::Encrypt(Compress(json), _key), token);
        }
    } catch (const std::exception& e) {
        LogException(std::string("Failed to save PersistentData domain '") + _name + "': " + e.what());
        failed = true;
    }
    // Reached after success and after a caught failure alike. Without it the status would stay at
    // Writing and later changes would only mark it Pending, never starting a save.
    FinishSave(failed);
}

bool PersistentDataDomain::FolderForSave() const {
    const std::filesystem::path folder = _filePath.parent_path();
    // The folder may have gone since the load, for instance through DeleteAll, so it is checked at
    // each save.
    if (Directory::Exists(folder)) return true;
    try {
        Directory::CreateDirectory(folder);
        return true;
    } catch (const std::exception& e) {
        LogException("Failed to create directory '" + PathText(folder) + "' for saving PersistentData: " + e.what());
        return false;
    }
}

void PersistentDataDomain::DeleteFiles() {
    try {
        File::Delete(_filePath);
        // A temporary file left behind would be recovered by the next Load and bring deleted
        // values back.
        File::Delete(_tmpFilePath);
    } catch (const std::exception& e) {
        LogException(std::string("Failed to delete files in empty content case: ") + e.what());
    }
}

// The real file stays untouched until a complete temporary copy has been read back. Failures in
// writing or reading back use up an attempt; a failure in the final replacement ends the save.
Platform::Task<bool> PersistentDataDomain::WriteVerified(std::string bytes, Platform::CancellationToken token) {
    for (int attempt = 1; attempt <= SAVE_ATTEMPTS; ++attempt) {
        std::string failure;
        // Asked anew for each attempt: if SaveImmediate cancels the asynchronous write of attempt
        // 1 and it throws, attempt 2 writes synchronously, without the token.
        const bool synchronous = token.IsCancellationRequested();
        try {
            if (synchronous)
                File::WriteAllBytes(_tmpFilePath, bytes);
            else
                co_await File::WriteAllBytesAsync(_tmpFilePath, bytes, token);
        } catch (const std::exception& e) {
            failure = e.what();
        }
        if (!failure.empty()) {
            const std::string tmp = PathText(_tmpFilePath);
            LogException(
                synchronous
                    ? fmt::format("Failed to write temp file '{0}' (attempt {1}): {2}", tmp, attempt, failure)
                    : fmt::format("Failed to write temp file async '{0}' (attempt {1}): {2}", tmp, attempt, failure));
            continue;
        }
        try {
            // Runs the full way back through deciphering, decompression and parsing, so a
            // truncated or garbled file is caught before the old one is deleted.
            if (!ReadFile(_tmpFilePath, false)) {
                LogException(
                    fmt::format("Temp file validation failed (attempt {0}): {1}", attempt, PathText(_tmpFilePath)));
                continue;
            }
        } catch (const std::exception& e) {
            LogException(fmt::format("Temp file validation threw (attempt {0}): {1}", attempt, e.what()));
            continue;
        }
        try {
            File::Delete(_filePath);
            File::Move(_tmpFilePath, _filePath);
        } catch (const std::exception& e) {
            LogException("Failed to finalize save (tmp: '" + PathText(_tmpFilePath) + "', target: '" +
                         PathText(_filePath) + "'): " + e.what());
            // The temporary file is kept here, since it has passed the check and the next Load can
            // recover from it.
            co_return false;
        }
        co_return true;
    }
    LogException("All 3 save attempts failed, keeping original file: " + PathText(_filePath));
    try {
        // Load tries the temporary file before the real one, so a failed copy is cleared away.
        File::Delete(_tmpFilePath);
    } catch (const std::exception&) {
        // The next load sets an unreadable one aside.
    }
    co_return false;
}

// Closes the round: the state is reset in one locked step, and waiters and the follow-up save are
// served after it.
void PersistentDataDomain::FinishSave(bool failed) {
    bool pending = false;
    std::shared_ptr<Platform::CancellationTokenSource> replaced;
    std::optional<Platform::TaskCompletionSource<>> ended;
    {
        std::lock_guard lock(_writeStatusLock);
        pending = _writeStatus == WriteStatus::Pending;
        _writeStatus = WriteStatus::Idle;
        // Lets a later SaveImmediate retry a failed save even if no value has changed since.
        _dirty = failed;
        // A cancelled source stays cancelled; kept, it would end the next save's wait at once.
        if (_delayCts->IsCancellationRequested())
            replaced = std::exchange(_delayCts, std::make_shared<Platform::CancellationTokenSource>());
        ended = std::exchange(_saveEnded, std::nullopt);
    }
    replaced.reset();
    // Completed outside the lock, because a resumed waiter calls SaveEnded, which takes the same
    // lock.
    if (ended) ended->TrySetResult();
    // The changes made during the write get a save of their own, with its own wait.
    if (pending)
        Tools::Misc::MainThreadDispatcher::Enqueue(
            Tools::Internal::Action("PersistentData.ScheduleSave", [weak = weak_from_this()] {
                // The status is already Idle, so another change may have started a save before
                // this runs; ScheduleSave then finds Collecting and adds nothing.
                if (std::shared_ptr<PersistentDataDomain> domain = weak.lock()) domain->ScheduleSave();
            }));
}

}  // namespace Velmo::Ostrel::Core
