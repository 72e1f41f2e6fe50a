/*
 * Forwards each call to the static KivoLogger with the domain name added; only Info and Method
 * pass the colour on as well. The name is interned at construction, so copies of a logger share
 * one stored text.
 */
#include "kivo/core/logging/DomainLogger.h"

#include <mutex>
#include <string>
#include <unordered_set>

namespace Kivo::Core::Logging {

namespace {

// Domain names are few and live for the process: each is kept once, never freed.
std::string_view Intern(std::string_view name) {
    // Never destroyed, so static loggers can be built or used at any point of start-up and exit.
    static auto* mutex = new std::mutex();
    static auto* names = new std::unordered_set<std::string>();
    std::lock_guard lock(*mutex);
    // The set's strings keep their place when it grows, so earlier views stay valid; a repeated
    // name yields the stored one.
    return *names->emplace(name).first;
}

}  // namespace

DomainLogger::DomainLogger(std::string_view domain, Platform::Color logColor)
    : _logColor(logColor), _domain(Intern(domain)) {}

void DomainLogger::Info(const LogObject& message, const Platform::Object* ctx) const {
    KivoLogger::Info(message, ctx, _logColor, _domain);
}

void DomainLogger::Attention(const LogObject& message) const { KivoLogger::Attention(message, _domain); }

void DomainLogger::Warning(const LogObject& message) const { KivoLogger::Warning(message, nullptr, _domain); }

void DomainLogger::Error(std::string_view message, const std::exception* exception, std::source_location caller) const {
    // The caller is passed on explicitly, so the position is that of the code calling this logger,
    // not this line.
    KivoLogger::Error(message, nullptr, _domain, exception, caller);
}

void DomainLogger::Method(const Platform::Object* context, std::source_location caller) const {
    KivoLogger::Method(context, _logColor, _domain, false, caller);
}

void DomainLogger::Method(const LogObject& message, const Platform::Object* context,
                          std::source_location caller) const {
    KivoLogger::Method(message, context, _logColor, _domain, false, caller);
}

}  // namespace Kivo::Core::Logging
