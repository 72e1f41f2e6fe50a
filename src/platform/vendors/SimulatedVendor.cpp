/*
 * Writes vendor calls to a log as JSON lines and hands the vendors' answers to the engine's Update
 * queue. Record and RecordFlat both end in RecordLine, which appends under the vendor's own lock.
 * Answers, waits and screens get their engine from AnsweringEngine and throw without one, whereas
 * a call recorded without an engine is dropped silently. The list of vendors has a separate lock,
 * which ResetAll takes before each vendor's.
 */
#include "platform/vendors/SimulatedVendor.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <exception>
#include <memory>
#include <vector>

#include "platform/app/Debug.h"
#include "platform/app/Engine.h"
#include "platform/loop/PhaseQueue.h"
#include "platform/loop/Time.h"
#include "platform/object/Exceptions.h"
#include "platform/vendors/VendorRole.h"
#include "platform/vendors/VendorSettings.h"

namespace Platform::Vendors {

namespace {
// The mutex and the list are built on first use, so a vendor constructed during static
// initialisation finds them ready.
std::mutex& VendorsMutex() {
    static std::mutex mutex;
    return mutex;
}
std::vector<SimulatedVendor*>& Vendors() {
    static std::vector<SimulatedVendor*> vendors;
    return vendors;
}
}  // namespace

SimulatedVendor::SimulatedVendor(std::string role) : _role(std::move(role)) {
    // Thrown before registering, so a failed construction leaves no pointer in the list.
    if (!VendorRole::Find(_role)) throw ArgumentException(fmt::format("There is no simulated vendor \"{0}\".", _role));
    std::lock_guard lock(VendorsMutex());
    // Nothing takes the pointer out again, so a vendor has to live for as long as ResetAll may be
    // called.
    Vendors().push_back(this);
}

std::string SimulatedVendor::Outcome() const { return VendorSettings::Outcome(_role); }

void SimulatedVendor::ResetAll() {
    VendorSettings::Reset();
    std::lock_guard lock(VendorsMutex());
    for (SimulatedVendor* vendor : Vendors()) {
        // Held while OnReset runs, and the mutex is not recursive: an override that called Record
        // would block on itself. Creating a vendor there would likewise block on the list's lock.
        std::lock_guard vendorLock(vendor->_mutex);
        vendor->_writeFailureReported = false;
        vendor->OnReset();
    }
}

void SimulatedVendor::Record(std::string_view call) { Record(call, nlohmann::ordered_json::object()); }

void SimulatedVendor::Record(std::string_view call, const nlohmann::ordered_json& fields) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    // Set first because ordered_json keeps insertion order, which puts "call" at the head of the
    // line as AppendFlatLine does.
    line["call"] = call;
    for (const auto& [name, value] : fields.items()) line[name] = value;
    RecordLine(line.dump());
}

namespace {
using LineBuffer = fmt::basic_memory_buffer<char, 256>;

// Appends the text as a JSON string in the form the JSON library writes it. False for text past
// ASCII, which the library checks as UTF-8: such a line is left to it.
bool AppendJsonString(LineBuffer& line, std::string_view text) {
    line.push_back('"');
    for (const char c : text) {
        // Where char is signed, bytes past ASCII are negative and would slip by the test for 0x80
        // without this cast.
        const auto code = static_cast<unsigned char>(c);
        // The opening quote and earlier characters are already in the buffer, so on false the
        // caller must discard the whole line.
        if (code >= 0x80) return false;
        switch (c) {
            case '"': line.append(std::string_view("\\\"")); break;
            case '\\': line.append(std::string_view("\\\\")); break;
            case '\b': line.append(std::string_view("\\b")); break;
            case '\f': line.append(std::string_view("\\f")); break;
            case '\n': line.append(std::string_view("\\n")); break;
            case '\r': line.append(std::string_view("\\r")); break;
            case '\t': line.append(std::string_view("\\t")); break;
            default:
                if (code < 0x20) fmt::format_to(std::back_inserter(line), "\\u{:04x}", code);
                else line.push_back(c);
        }
    }
    line.push_back('"');
    return true;
}

// A call "event" with a field "first" that is true gives {"call":"event","first":true}. On false
// the line is left half written.
bool AppendFlatLine(LineBuffer& line, std::string_view call, std::span<const SimulatedVendor::FlatField> fields) {
    line.append(std::string_view(R"({"call":)"));
    if (!AppendJsonString(line, call)) return false;
    for (const auto& field : fields) {
        line.push_back(',');
        if (!AppendJsonString(line, field.name)) return false;
        line.push_back(':');
        if (const bool* truth = std::get_if<bool>(&field.value)) line.append(std::string_view(*truth ? "true" : "false"));
        else if (!AppendJsonString(line, std::get<std::string_view>(field.value))) return false;
    }
    line.push_back('}');
    return true;
}
}  // namespace

void SimulatedVendor::RecordFlat(std::string_view call, std::span<const FlatField> fields) {
    // Lines up to 256 characters stay on the stack; longer ones move to the heap.
    LineBuffer line;
    if (AppendFlatLine(line, call, fields)) {
        RecordLine(std::string_view(line.data(), line.size()));
        return;
    }
    // Starts again from the fields, ignoring the partial buffer. The library's dump throws for
    // text that is not valid UTF-8, and that exception reaches the caller.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& field : fields)
        std::visit([&](const auto& value) { json[std::string(field.name)] = value; }, field.value);
    Record(call, json);
}

void SimulatedVendor::RecordLine(std::string_view line) {
    std::unique_lock lock(_mutex);
    if (!Engine::TryInstance()) return;
    // The flag is read and set under the lock, so of several threads failing together only one
    // reports.
    if (VendorSettings::AppendToCallLog(_role, line) != VendorSettings::CallLogWrite::Failed || _writeFailureReported)
        return;
    _writeFailureReported = true;
    // Released before logging, so that anything the error message sets off can record a call on
    // this vendor without blocking on its mutex.
    lock.unlock();
    Debug::LogError(
        fmt::format("The {0} vendor cannot write its call log {1}.", _role, VendorSettings::CallLogPath(_role).string()));
}

namespace {
// The running engine, from any thread, and the first frame whose Update may answer: off the main
// thread the frame count is not ours to read, and the next run of Update serves.
Engine& AnsweringEngine(int& earliestFrame) {
    Engine* engine = Engine::TryInstance();
    if (!engine) throw InvalidOperationException("A vendor answers on the main thread of a running engine.");
    // Asked for in frame 10 on the main thread, an answer waits for frame 11, even if frame 10's
    // Update is still to come. From other threads 0 sets no lower bound.
    earliestFrame = engine->IsMainThread() ? Time::FrameCount() + 1 : 0;
    return *engine;
}

// An answer that waits in the Update queue, polled each frame, until the realtime has come; it
// owns itself while queued, so the frames of the wait allocate nothing.
class RealtimeAnswer final : public PhaseQueue::Waiter {
public:
    RealtimeAnswer(double due, std::function<void()> answer) : _due(due), _answer(std::move(answer)) {}

    bool Poll() override {
        if (Time::RealtimeSinceStartup() < _due) return false;
        // Takes ownership before the answer runs, so the object is deleted on return whether or
        // not the answer throws. The queue must not touch it once true is returned.
        std::unique_ptr<RealtimeAnswer> self(this);
        try {
            _answer();
        } catch (...) {
            // As a failing answer queued on its own: reported, and the frame goes on.
            try {
                Debug::LogException(std::current_exception());
            } catch (...) {
            }
        }
        return true;
    }
    // Frees the waiter without running its answer.
    void Abandon() noexcept override { delete this; }

private:
    double _due;
    std::function<void()> _answer;
};
}  // namespace

void SimulatedVendor::Answer(std::function<void()> answer) {
    int earliestFrame = 0;
    Engine& engine = AnsweringEngine(earliestFrame);
    engine.Continuations().Schedule(Loop::Phase::Update, std::move(answer), earliestFrame);
}

void SimulatedVendor::AnswerAfterRealtime(double seconds, std::function<void()> answer) {
    int earliestFrame = 0;
    Engine& engine = AnsweringEngine(earliestFrame);
    // The unique_ptr keeps ownership until Schedule has returned, so the waiter is freed if
    // scheduling throws. With zero seconds the time is already due at the first poll.
    auto wait = std::make_unique<RealtimeAnswer>(Time::RealtimeSinceStartup() + seconds, std::move(answer));
    engine.Continuations().Schedule(Loop::Phase::Update, *wait, earliestFrame);
    wait.release();  // the queue's now: it goes when it has answered or is abandoned
}

void SimulatedVendor::OnMainThread(std::function<void()> work) {
    int earliestFrame = 0;
    Engine& engine = AnsweringEngine(earliestFrame);
    // Run directly, the work's exceptions reach the caller; queued work runs after this method has
    // returned.
    if (engine.IsMainThread())
        work();
    else
        engine.Continuations().Schedule(Loop::Phase::Update, std::move(work), earliestFrame);
}

void SimulatedVendor::ShowScreen(const std::function<void()>& draw, double seconds, std::function<void()> timed,
                                 bool byPlayer) {
    // draw is copied and timed moved in, because the work may run after ShowScreen has returned.
    // The lambda is mutable so that timed can be moved on.
    OnMainThread([draw, seconds, timed = std::move(timed), byPlayer]() mutable {
        bool drawn = false;
        try {
            draw();
            drawn = true;
        } catch (const std::exception& error) {
            Debug::LogException(error);
        }
        // The seconds count from here, after the drawing, not from the call to ShowScreen. When a
        // drawn screen waits for the player, timed is dropped without running.
        if (!drawn || !byPlayer || !VendorSettings::AnsweredByPlayer()) AnswerAfterRealtime(seconds, std::move(timed));
    });
}

}  // namespace Platform::Vendors
