#pragma once
// How the monitoring tools write numbers: rounded half to even, "." as the decimal separator,
// built into a reused text without allocating once it has grown.

#include <cstdint>
#include <string>

namespace Velmo::Ostrel::Admin {

class DevelopmentMonitoringNumberFormat {
public:
    DevelopmentMonitoringNumberFormat() = delete;

    static std::int64_t RoundHalfToEven(double value);
    // Clamped to 0..max, then rounded.
    static int QuantizeDisplayPercent(double value, int max);
    static std::int64_t QuantizeTenths(double value) { return RoundHalfToEven(value * 10.0); }
    static std::int64_t QuantizeHundredths(double value) { return RoundHalfToEven(value * 100.0); }
    // -1 for 0 or less.
    static std::int64_t QuantizeMillisecondsTenths(double milliseconds);

    static void AppendInteger(std::string& text, std::int64_t value);
    // scaled / 10 or / 100 as "-" (when negative), the whole part, "." and the digits.
    static void AppendFixedPoint(std::string& text, std::int64_t scaled, int decimals);
    static void AppendTenths(std::string& text, double value) { AppendFixedPoint(text, QuantizeTenths(value), 1); }
    static void AppendHundredths(std::string& text, double value) {
        AppendFixedPoint(text, QuantizeHundredths(value), 2);
    }
    // "n/a" for a negative tenths value, else one decimal.
    static void AppendMilliseconds(std::string& text, std::int64_t tenths);
};

}  // namespace Velmo::Ostrel::Admin
