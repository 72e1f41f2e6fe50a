#pragma once
// The common part of every simulated vendor SDK: it writes each call it receives as one JSON line
// to "DATA/vendors/<role>.jsonl" ({"call": "event", ...the call's fields}), plays the outcome
// VendorSettings gives for its role, and delivers its answers on the main thread, as the vendors'
// SDKs hand their callbacks back, after Update of the next frame.
//
// A vendor is one object per process (each kind's Instance()); the state of a run (started or not)
// goes when a new engine is made (ResetAll). A call log that cannot be written is reported on the
// console once per engine and the call goes on. Thread-safe.

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Platform::Vendors {

class SimulatedVendor {
public:
    SimulatedVendor(const SimulatedVendor&) = delete;
    SimulatedVendor& operator=(const SimulatedVendor&) = delete;

    // A field of a call whose values are all text or truth values.
    struct FlatField {
        std::string_view name;
        std::variant<std::string_view, bool> value;
    };

    const std::string& Role() const { return _role; }
    // The outcome it plays now (VendorSettings::Outcome).
    std::string Outcome() const;

    // A new engine: every vendor forgets its run and the chosen outcomes are dropped.
    static void ResetAll();

protected:
    // The role must be in the table of roles (VendorRole.h).
    explicit SimulatedVendor(std::string role);
    ~SimulatedVendor() = default;

    // Appends {"call": call} followed by the members of fields (a JSON object, in its order).
    void Record(std::string_view call, const nlohmann::ordered_json& fields);
    void Record(std::string_view call);
    // The same line as Record with those fields, made without allocating for the calls a frame may
    // make (once the log's path is known for this engine).
    void RecordFlat(std::string_view call, std::span<const FlatField> fields);
    // Runs the answer on the main thread after Update of the next frame. Throws
    // InvalidOperationException when no engine runs.
    static void Answer(std::function<void()> answer);
    // The same, at the first Update once `seconds` of realtime have passed since the call (a person
    // taking that long to answer a form, an ad playing); never before the next frame.
    static void AnswerAfterRealtime(double seconds, std::function<void()> answer);
    // Runs the work at once when called on the main thread, else after Update of the next frame:
    // what a vendor draws is made on the main thread. Throws InvalidOperationException when no
    // engine runs.
    static void OnMainThread(std::function<void()> work);
    // Draws a screen of the vendor's own on the main thread (OnMainThread) and runs `timed` after
    // `seconds` of realtime (AnswerAfterRealtime), unless a player answers the vendors' screens
    // (VendorSettings::AnsweredByPlayer) and this one waits for them (byPlayer): then only a click
    // on it answers. A screen that cannot be drawn is reported and answered by `timed` all the same,
    // so nothing waits for a click that cannot come.
    static void ShowScreen(const std::function<void()>& draw, double seconds, std::function<void()> timed,
                           bool byPlayer = true);

    // Forgets the run; called by ResetAll under the vendor's lock.
    virtual void OnReset() {}

    mutable std::mutex _mutex;

private:
    // Appends a line already in the log's form.
    void RecordLine(std::string_view line);

    std::string _role;
    bool _writeFailureReported = false;
};

}  // namespace Platform::Vendors
