/*
 * Turns a preset or a pattern text into calls on HapticPlayer. A preset wins and its text is then
 * never parsed; otherwise Play runs Initialize, which parses once, and dispatches on the stored
 * play type. Parse picks one of three type parsers, which split the parameters, check their count
 * and store the limited numbers. Errors travel as exceptions: Initialize turns a parse failure
 * into the fallback emphasis, and Play logs a failure of the parsed pattern's playback.
 */
#include "game/haptic/RuntimeHapticPattern.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <stdexcept>
#include <string_view>

#include "game/haptic/HapticPlayer.h"
#include "kivo/core/logging/KivoLogger.h"
#include "platform/object/Exceptions.h"
#include "platform/vendors/haptics/HapticsVendor.h"

namespace ZuvodoRazidav::Haptic {

using Kivo::Core::Logging::KivoLogger;

namespace {
constexpr float FallbackAmplitude = 0.3f;
constexpr float FallbackFrequency = 0.5f;

// Empty parts are kept, so there is one part more than there are separators: "0.3," gives "0.3"
// and "", and an empty text gives one empty part. The parts are views into the given text, which
// must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t at = text.find(separator);
        // With no separator left, at is npos and substr returns the whole rest as the last part.
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// The invariant number form; throws FormatException for anything else.
float ParseNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts a minus sign but no plus, so a leading plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // Comparing at with end refuses trailing characters: "0.5x" yields 0.5 but stops before the x,
    // so it throws.
    if (text.empty() || error != std::errc() || at != end)
        throw Platform::FormatException("Input string was not in a correct format.");
    return value;
}

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
float NotNegative(float value) { return std::max(value, 0.0f); }

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}
}  // namespace

RuntimeHapticPattern::RuntimeHapticPattern(Kivo::Core::Types::Optional::OptionalValue<Preset> preset,
                                           std::string patternString)
    : _preset(preset), _patternString(std::move(patternString)) {}

void RuntimeHapticPattern::Play() {
    // A preset of None still counts as a value: nothing plays, and the pattern text is not used
    // instead.
    if (_preset.HasValue()) {
        HapticPlayer::Play(_preset.Value());
        return;
    }
    try {
        Initialize();
        switch (_playType) {
            case HapticPlayType::Emphasis: HapticPlayer::PlayEmphasis(_amplitude, _frequency); break;
            case HapticPlayType::Constant: HapticPlayer::PlayConstant(_amplitude, _frequency, _duration); break;
            case HapticPlayType::Pattern: HapticPlayer::PlayCustomPattern(_clipData, _rumble); break;
        }
    } catch (const std::exception& e) {
        KivoLogger::Error("Failed to play haptic pattern '" + _patternString + "': " + e.what());
    }
}

void RuntimeHapticPattern::Initialize() {
    if (_isInitialized) return;
    // Set before parsing, so a text that failed is neither parsed nor logged again at later plays.
    _isInitialized = true;
    try {
        Parse();
    } catch (const std::exception& e) {
        KivoLogger::Error("Failed to initialize haptic pattern '" + _patternString + "': " + e.what());
        // Every number is overwritten because a parser may fail halfway: "constant:0.8,x,1" has
        // already stored Constant and 0.8 when the x throws.
        _playType = HapticPlayType::Emphasis;
        _amplitude = FallbackAmplitude;
        _frequency = FallbackFrequency;
        _duration = 0;
    }
}

// For "Emphasis:0.3,0.5" the lowered type selects ParseEmphasis, which receives "0.3,0.5". A
// second colon makes three parts and is refused. Blanks are not trimmed from the type word, so
// "emphasis :0.3,0.5" is an unknown type.
void RuntimeHapticPattern::Parse() {
    if (_patternString.empty()) throw Platform::ArgumentException("Pattern string cannot be null or empty");
    const std::vector<std::string_view> parts = Split(_patternString, ':');
    if (parts.size() != 2) throw Platform::FormatException("Pattern format should be 'type:parameters'");
    const std::string type = Lower(parts[0]);
    const std::string parameters(parts[1]);
    if (type == "emphasis")
        ParseEmphasis(parameters);
    else if (type == "constant")
        ParseConstant(parameters);
    else if (type == "pattern")
        ParsePattern(parameters);
    else
        throw Platform::ArgumentException("Unknown haptic type: " + std::string(parts[0]));
}

void RuntimeHapticPattern::ParseEmphasis(const std::string& parameters) {
    const std::vector<std::string_view> values = Split(parameters, ',');
    if (values.size() != 2) throw Platform::FormatException("Emphasis format should be 'amplitude,frequency'");
    _playType = HapticPlayType::Emphasis;
    _amplitude = Clamp01(ParseNumber(values[0]));
    _frequency = Clamp01(ParseNumber(values[1]));
    _duration = 0;
}

void RuntimeHapticPattern::ParseConstant(const std::string& parameters) {
    const std::vector<std::string_view> values = Split(parameters, ',');
    if (values.size() != 3) throw Platform::FormatException("Constant format should be 'amplitude,frequency,duration'");
    _playType = HapticPlayType::Constant;
    _amplitude = Clamp01(ParseNumber(values[0]));
    _frequency = Clamp01(ParseNumber(values[1]));
    _duration = NotNegative(ParseNumber(values[2]));
}

// The text "0,0.5;0.2,1.4" gives times 0 and 0.2 and amplitudes 0.5 and 1. Both lists grow
// together, so one index means one pair. A trailing semicolon leaves an empty last pair, which is
// refused.
void RuntimeHapticPattern::ParsePattern(const std::string& parameters) {
    const std::vector<std::string_view> pairs = Split(parameters, ';');
    if (pairs.size() < 2) throw Platform::FormatException("Custom pattern needs at least 2 time,amplitude pairs");
    std::vector<float> times, amplitudes;
    for (std::string_view pair : pairs) {
        const std::vector<std::string_view> values = Split(pair, ',');
        if (values.size() != 2) throw Platform::FormatException("Each pair should be 'time,amplitude'");
        times.push_back(NotNegative(ParseNumber(values[0])));
        amplitudes.push_back(Clamp01(ParseNumber(values[1])));
    }
    const std::string clip = Platform::Vendors::HapticsVendor::ClipFromPattern(times, amplitudes);
    // The vendor returns the clip as a string; PlayCustomPattern takes bytes, so it is kept in
    // that form.
    _clipData.assign(clip.begin(), clip.end());
    _rumble = Platform::Vendors::HapticsVendor::RumbleFromPattern(times, amplitudes);
    // Set last, so the type becomes Pattern only once both clip and rumble are stored.
    _playType = HapticPlayType::Pattern;
}

}  // namespace ZuvodoRazidav::Haptic
