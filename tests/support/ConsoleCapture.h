#pragma once
// Records every console message, from any thread, from the moment it is made until it goes.

#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/LogType.h"
#include "platform/object/Event.h"

namespace Testing {

class ConsoleCapture {
public:
    struct Message {
        std::string text;
        std::string stackTrace;
        Platform::LogType type;
        bool operator==(const Message&) const = default;
    };

    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    std::vector<Message> Messages() const;
    std::size_t Count() const;
    // The messages whose text contains part.
    std::vector<Message> Matching(std::string_view part) const;
    // The messages whose first line (before any line break) is exactly text.
    std::vector<Message> WithFirstLine(std::string_view text) const;
    // The texts of the error lines, in order.
    std::vector<std::string> ErrorTexts() const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<Message> _messages;
    Platform::SubscriptionToken _token;
};

// A text up to its first line break.
std::string FirstLine(const std::string& text);

void PrintTo(const ConsoleCapture::Message& message, std::ostream* out);

}  // namespace Testing
