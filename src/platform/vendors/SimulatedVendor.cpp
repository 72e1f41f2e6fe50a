#include "platform/vendors/SimulatedVendor.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <exception>
#include <memory>
#include <vector>

#include "platform/app/Debug.h"
#include "platform/app/Engine.h"
#include "platform/io/JsonLines.h"
#include "platform/loop/PhaseQueue.h"
#include "platform/loop/Time.h"
#include "platform/object/Exceptions.h"
#include "platform/vendors/VendorRole.h"
#include "platform/vendors/VendorSettings.h"

namespace Platform::Vendors {

namespace {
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
    if (!VendorRole::Find(_role)) throw ArgumentException(fmt::format("There is no simulated vendor \"{0}\".", _role));
    std::lock_guard lock(VendorsMutex());
    Vendors().push_back(this);
}

std::string SimulatedVendor::Outcome() const { return VendorSettings::Outcome(_role); }

void SimulatedVendor::ResetAll() {
    VendorSettings::Reset();
    std::lock_guard lock(VendorsMutex());
    for (SimulatedVendor* vendor : Vendors()) {
        std::lock_guard vendorLock(vendor->_mutex);
        vendor->_writeFailureReported = false;
        vendor->_callLogEngine = nullptr;
        vendor->OnReset();
    }
}

void SimulatedVendor::Record(std::string_view call) { Record(call, nlohmann::ordered_json::object()); }

void SimulatedVendor::Record(std::string_view call, const nlohmann::ordered_json& fields) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["call"] = call;
    for (const auto& [name, value] : fields.items()) line[name] = value;
    RecordLine(line.dump());
}

void SimulatedVendor::RecordLine(std::string_view line) {
    std::unique_lock lock(_mutex);
    const Engine* engine = Engine::TryInstance();
    if (!engine) return;
    if (engine != _callLogEngine) {
        _callLog = VendorSettings::CallLogPath(_role);
        _callLogEngine = engine;
    }
    if (_callLog.empty()) return;  // no data folder
    if (IO::JsonLines::Append(_callLog, line) || _writeFailureReported) return;
    _writeFailureReported = true;
    const std::string message = fmt::format("The {0} vendor cannot write its call log {1}.", _role, _callLog.string());
    lock.unlock();
    Debug::LogError(message);
}

namespace {
// The running engine, from any thread, and the first frame whose Update may answer: off the main
// thread the frame count is not ours to read, and the next run of Update serves.
Engine& AnsweringEngine(int& earliestFrame) {
    Engine* engine = Engine::TryInstance();
    if (!engine) throw InvalidOperationException("A vendor answers on the main thread of a running engine.");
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
    auto wait = std::make_unique<RealtimeAnswer>(Time::RealtimeSinceStartup() + seconds, std::move(answer));
    engine.Continuations().Schedule(Loop::Phase::Update, *wait, earliestFrame);
    wait.release();  // the queue's now: it goes when it has answered or is abandoned
}

void SimulatedVendor::OnMainThread(std::function<void()> work) {
    int earliestFrame = 0;
    Engine& engine = AnsweringEngine(earliestFrame);
    if (engine.IsMainThread())
        work();
    else
        engine.Continuations().Schedule(Loop::Phase::Update, std::move(work), earliestFrame);
}

void SimulatedVendor::ShowScreen(const std::function<void()>& draw, double seconds, std::function<void()> timed,
                                 bool byPlayer) {
    OnMainThread([draw, seconds, timed = std::move(timed), byPlayer]() mutable {
        bool drawn = false;
        try {
            draw();
            drawn = true;
        } catch (const std::exception& error) {
            Debug::LogException(error);
        }
        if (!drawn || !byPlayer || !VendorSettings::AnsweredByPlayer()) AnswerAfterRealtime(seconds, std::move(timed));
    });
}

}  // namespace Platform::Vendors
