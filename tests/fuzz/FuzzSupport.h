#pragma once
// What the fuzz targets share: one engine for the whole fuzzing process over a fresh temporary
// folder, and checks that stop the run so that libFuzzer keeps the input that broke them.

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/app/Engine.h"

namespace Fuzzing {

// Made at the first call on the manual clock, with its persistent-data folder under a temporary
// folder of its own (removed when the process exits) and the console's echo off, so that readers
// that log every refused input do not flood the fuzzer's output.
Platform::Engine& SharedEngine();
// The temporary folder of the engine above; it holds "data" (persistent data) and "readonly".
const std::filesystem::path& TemporaryFolder();

// Prints what went wrong and aborts: the fuzzer reports a crash and saves the input.
[[noreturn]] void Fail(std::string_view what, std::string_view detail);

template <typename T>
std::string Describe(const T& value) {
    if constexpr (requires(std::ostream& out) { out << value; }) {
        std::ostringstream out;
        out << value;
        return out.str();
    } else {
        return "(a value without a text form)";
    }
}

// A value read back from its own encoding must be the value encoded.
template <typename T>
void RequireSame(const T& first, const T& second, std::string_view what) {
    if (!(first == second)) Fail(what, Describe(first) + " became " + Describe(second));
}

}  // namespace Fuzzing
