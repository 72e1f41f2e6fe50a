/*
 * Keeps the list of registered sources, advances them on each call, drops those that report they
 * are done and hands the voices of the rest to the output.
 */
#include "platform/audio/AudioDevice.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"

namespace Platform {

namespace {
constexpr std::size_t TypicalSources = 32;
}

AudioDevice& AudioDevice::Current() {
    static AudioDevice device;
    return device;
}

AudioDevice::AudioDevice() {
    _sources.reserve(TypicalSources);
    _voices.reserve(TypicalSources);
}

void AudioDevice::Register(AudioSource* source) {
    // A source listed twice would advance twice per frame.
    if (std::find(_sources.begin(), _sources.end(), source) == _sources.end()) _sources.push_back(source);
}

void AudioDevice::Unregister(AudioSource* source) { std::erase(_sources, source); }

void AudioDevice::Advance(double unscaledDeltaSeconds) {
    // Advancing only records what happened; it runs no code that could change this list.
    std::erase_if(_sources,
                  [unscaledDeltaSeconds](AudioSource* source) { return !source->Advance(unscaledDeltaSeconds); });
    if (!_output) return;
    _voices.clear();
    for (const AudioSource* source : _sources) source->AppendVoices(_voices);
    // Reached with an empty list too, so the output learns when nothing is audible any more.
    _output->Present(_voices);
}

// Voice ids keep counting across a reset, so new voices do not repeat old ids. The output has to
// be set again.
void AudioDevice::Reset() {
    _sources.clear();
    _voices.clear();
    _output = nullptr;
}

}  // namespace Platform
