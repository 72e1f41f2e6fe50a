#pragma once
// The platform's support-mail sender: SendMail opens a "mailto:" link to the address, with the
// subject and the body, each escaped (EscapeURL), in the device's mail composer. The support part
// composes the mail; the platforms' senders add nothing to this one.

#include <string>
#include <string_view>

#include "sdk/core/internal/ReflectedObject.h"

namespace Velmo::Ostrel::Tools::Internal {

class BaseMailSender : public Core::Internal::ReflectedObject {
public:
    virtual void SendMail(const std::string& email, const std::string& subject, const std::string& body);

    // The engine's URL escaping with every "+" it makes for a blank written "%20" (a "+" of the
    // text is escaped already).
    static std::string EscapeURL(std::string_view text);

protected:
    BaseMailSender() = default;
};

}  // namespace Velmo::Ostrel::Tools::Internal
