#include "support/ConsoleCapture.h"

#include "platform/app/Application.h"

namespace Testing {

ConsoleCapture::ConsoleCapture() {
    _token = Platform::Application::LogMessageReceivedThreaded.Add(
        [this](std::string_view text, std::string_view stack, Platform::LogType type) {
            std::lock_guard lock(_mutex);
            _messages.push_back(Message{std::string(text), std::string(stack), type});
        });
}

ConsoleCapture::~ConsoleCapture() { Platform::Application::LogMessageReceivedThreaded.Remove(_token); }

std::vector<ConsoleCapture::Message> ConsoleCapture::Messages() const {
    std::lock_guard lock(_mutex);
    return _messages;
}

std::size_t ConsoleCapture::Count() const {
    std::lock_guard lock(_mutex);
    return _messages.size();
}

std::vector<ConsoleCapture::Message> ConsoleCapture::Matching(std::string_view part) const {
    std::vector<Message> found;
    for (const Message& m : Messages())
        if (m.text.find(part) != std::string::npos) found.push_back(m);
    return found;
}

std::vector<ConsoleCapture::Message> ConsoleCapture::WithFirstLine(std::string_view text) const {
    std::vector<Message> found;
    for (const Message& m : Messages())
        if (FirstLine(m.text) == text) found.push_back(m);
    return found;
}

std::vector<std::string> ConsoleCapture::ErrorTexts() const {
    std::vector<std::string> errors;
    for (const Message& m : Messages())
        if (m.type == Platform::LogType::Error) errors.push_back(m.text);
    return errors;
}

void ConsoleCapture::Clear() {
    std::lock_guard lock(_mutex);
    _messages.clear();
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

void PrintTo(const ConsoleCapture::Message& message, std::ostream* out) {
    *out << "console " << Platform::LogTypeName(message.type) << " \"" << message.text << "\"";
}

}  // namespace Testing
