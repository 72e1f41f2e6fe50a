#pragma once
// The logger each class or area keeps (usually as a static field): it tags every line with the
// area's domain name and passes its colour along. Cheap to copy; the name is kept for the whole
// process, so a logger never refers to a dead text.

#include <exception>
#include <source_location>
#include <string_view>

#include "kivo/core/logging/KivoLogger.h"
#include "platform/render/Color.h"

namespace Kivo::Core::Logging {

class DomainLogger {
public:
    DomainLogger(std::string_view domain, Platform::Color logColor);

    std::string_view Domain() const { return _domain; }
    Platform::Color LogColor() const { return _logColor; }

    void Info(const LogObject& message, const Platform::Object* ctx = nullptr) const;
    void Attention(const LogObject& message) const;
    void Warning(const LogObject& message) const;
    void Error(std::string_view message, const std::exception* exception = nullptr,
               std::source_location caller = std::source_location::current()) const;
    void Method(const Platform::Object* context = nullptr,
                std::source_location caller = std::source_location::current()) const;
    void Method(const LogObject& message, const Platform::Object* context = nullptr,
                std::source_location caller = std::source_location::current()) const;

    // Local and Development builds only.
    template <bool Enabled = KIVO_LOG_DEBUG_VARIANTS>
    void DebugInfo([[maybe_unused]] const LogObject& message,
                   [[maybe_unused]] const Platform::Object* ctx = nullptr) const {
        if constexpr (Enabled) Info(message, ctx);
    }
    // Editor builds only, and there are none: these log nothing.
    void DebugMethod(const Platform::Object* = nullptr, std::source_location = std::source_location::current()) const {}
    void DebugMethod(const LogObject&, const Platform::Object* = nullptr,
                     std::source_location = std::source_location::current()) const {}

private:
    Platform::Color _logColor;
    std::string_view _domain;
};

}  // namespace Kivo::Core::Logging
