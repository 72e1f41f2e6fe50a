#pragma once
// The base of the shared analytics events games of the publisher send alike (CommonEvents.h): a
// constant event name and public fields whose declaration order is the parameter order.
// Analytics::LogCommonEvent writes a record as the SDK's compact JSON and sends its members.

#include <string>

class CommonEventBase {
public:
    virtual ~CommonEventBase() = default;

    virtual std::string eventName() const = 0;
    // The record's compact JSON, written by the SDK's JSON library with its field marks.
    virtual std::string ToJson() const = 0;
};

// The base each record derives from: writes the record as its own type.
template <typename Record>
class CommonEvent : public CommonEventBase {
public:
    std::string ToJson() const override;
};
