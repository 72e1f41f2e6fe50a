/*
 * Turns haptic requests into lines of the call log. Preset, emphasis and constant calls carry all
 * their parameters and are logged at once, while a clip is first parsed into _clip by LoadClip and
 * then logged from there by PlayClip. ClipFromPattern writes the same JSON form that LoadClip
 * reads, so the two must change together. The clip and its looping flag are guarded by _mutex in
 * LoadClip, SetLooping and PlayClip.
 */
#include "platform/vendors/haptics/HapticsVendor.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <iterator>
#include <string_view>

#include "platform/object/Exceptions.h"

namespace Platform::Vendors {

std::string_view HapticPresetName(HapticPresetType preset) {
    switch (preset) {
        case HapticPresetType::Selection: return "selection";
        case HapticPresetType::Success: return "success";
        case HapticPresetType::Warning: return "warning";
        case HapticPresetType::Failure: return "failure";
        case HapticPresetType::LightImpact: return "light-impact";
        case HapticPresetType::MediumImpact: return "medium-impact";
        case HapticPresetType::HeavyImpact: return "heavy-impact";
        case HapticPresetType::RigidImpact: return "rigid-impact";
        case HapticPresetType::SoftImpact: return "soft-impact";
        // There is no default label, so a number cast to the enum from outside its list also
        // leaves the switch and gets "none".
        case HapticPresetType::None: break;
    }
    return "none";
}

namespace {
// The pattern methods index both lists with one counter, so this check must come before their
// loops.
void RequireSameLength(std::span<const float> times, std::span<const float> amplitudes) {
    if (times.size() != amplitudes.size())
        throw ArgumentException("A haptic pattern needs one amplitude per time.");
}
}  // namespace

HapticsVendor::HapticsVendor() : SimulatedVendor("haptics") {}

HapticsVendor& HapticsVendor::Instance() {
    static HapticsVendor vendor;
    return vendor;
}

void HapticsVendor::OnReset() {
    _clip.clear();
    // From here PlayClip throws until a clip is loaded again.
    _clipLoaded = false;
    _looping = false;
}

bool HapticsVendor::Available() const { return Outcome() != "unavailable"; }

// Played at each tap of a level, so its line is made without allocating.
void HapticsVendor::PlayPreset(HapticPresetType preset) {
    // "played" stands last so that the span's length alone decides whether it is written: one
    // field when available, two when not.
    const FlatField fields[] = {{"preset", HapticPresetName(preset)}, {"played", false}};
    RecordFlat("preset", std::span(fields, Available() ? 1 : 2));
}

void HapticsVendor::PlayEmphasis(float amplitude, float frequency) {
    // The ordered JSON type keeps the fields in insertion order; the plain one would sort them by
    // name and change the logged line.
    nlohmann::ordered_json fields{{"amplitude", amplitude}, {"frequency", frequency}};
    if (!Available()) fields["played"] = false;
    Record("emphasis", fields);
}

void HapticsVendor::PlayConstant(float amplitude, float frequency, float duration) {
    nlohmann::ordered_json fields{{"amplitude", amplitude}, {"frequency", frequency}, {"duration", duration}};
    if (!Available()) fields["played"] = false;
    Record("constant", fields);
}

std::string HapticsVendor::ClipFromPattern(std::span<const float> times, std::span<const float> amplitudes) {
    RequireSameLength(times, amplitudes);
    nlohmann::json points = nlohmann::json::array();
    // Times {0, 0.5} with amplitudes {1, 0.25} give {"points":[[0.0,1.0],[0.5,0.25]]}; an empty
    // pattern gives an empty list, which LoadClip accepts.
    for (std::size_t i = 0; i < times.size(); ++i) points.push_back({times[i], amplitudes[i]});
    return nlohmann::json{{"points", std::move(points)}}.dump();
}

GamepadRumble HapticsVendor::RumbleFromPattern(std::span<const float> times, std::span<const float> amplitudes) {
    RequireSameLength(times, amplitudes);
    GamepadRumble rumble;
    for (std::size_t i = 0; i < times.size(); ++i) {
        // The last point has no successor and is compared with itself, which gives 0. Times {0,
        // 0.5, 0.75} give durations {0.5, 0.25, 0}; a time that goes backwards also gives 0, never
        // a negative duration.
        const float next = i + 1 < times.size() ? times[i + 1] : times[i];
        rumble.durations.push_back(next > times[i] ? next - times[i] : 0.0f);
        rumble.lowFrequencyMotorSpeeds.push_back(amplitudes[i]);
        rumble.highFrequencyMotorSpeeds.push_back(amplitudes[i]);
    }
    return rumble;
}

void HapticsVendor::LoadClip(std::span<const std::uint8_t> clip, const GamepadRumble& /*rumble*/) {
    if (!Available()) throw InvalidOperationException("This device plays no haptic clips.");
    // Points are read into a local list first, so a text that fails halfway leaves the loaded clip
    // as it was. Broken JSON, a missing "points" and a point without two numbers all end in the
    // same ArgumentException.
    std::vector<ClipPoint> points;
    try {
        const auto text = nlohmann::json::parse(clip.begin(), clip.end());
        for (const auto& point : text.at("points")) points.push_back({point.at(0).get<float>(), point.at(1).get<float>()});
    } catch (const nlohmann::json::exception& e) {
        throw ArgumentException(std::string("The haptic clip cannot be read: ") + e.what());
    }
    std::lock_guard lock(_mutex);
    _clip = std::move(points);
    _clipLoaded = true;
}

void HapticsVendor::SetLooping(bool looping) {
    std::lock_guard lock(_mutex);
    // Kept apart from the clip: loading another one does not change it, and PlayClip reads it when
    // it is called.
    _looping = looping;
}

void HapticsVendor::PlayClip() {
    nlohmann::ordered_json fields;
    {
        // The lock covers only the copying of the clip's state and is released before Record is
        // called.
        std::lock_guard lock(_mutex);
        if (!_clipLoaded) throw InvalidOperationException("No haptic clip is loaded.");
        nlohmann::ordered_json points = nlohmann::ordered_json::array();
        for (const ClipPoint& point : _clip) points.push_back({point.time, point.amplitude});
        fields["points"] = std::move(points);
        fields["looping"] = _looping;
    }
    Record("clip", fields);
}

}  // namespace Platform::Vendors
