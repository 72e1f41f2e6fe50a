#include "sdk/core/tools/internal/BaseMailSender.h"

#include "platform/app/Application.h"
#include "platform/net/WebRequest.h"

namespace Velmo::Ostrel::Tools::Internal {

std::string BaseMailSender::EscapeURL(std::string_view text) {
    std::string escaped;
    for (const char c : Platform::WebRequest::EscapeURL(text)) {
        if (c == '+')
            escaped += "%20";
        else
            escaped += c;
    }
    return escaped;
}

void BaseMailSender::SendMail(const std::string& email, const std::string& subject, const std::string& body) {
    // The body is escaped too: a "&", "#" or line break in it would end or break the link.
    Platform::Application::OpenURL("mailto:" + EscapeURL(email) + "?subject=" + EscapeURL(subject) +
                                   "&body=" + EscapeURL(body));
}

}  // namespace Velmo::Ostrel::Tools::Internal
