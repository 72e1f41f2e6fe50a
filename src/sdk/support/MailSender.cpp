#include "sdk/support/MailSender.h"

#include <memory>

#include "platform/app/Application.h"
#include "platform/app/SystemInfo.h"
#include "sdk/core/internal/ReflectionHelper.h"
#include "sdk/privacy/PrivacyManager.h"

namespace Velmo::Ostrel::Tools::Support {

namespace {
std::unique_ptr<Internal::BaseMailSender>& Kept() {
    static std::unique_ptr<Internal::BaseMailSender> instance;
    return instance;
}
}  // namespace

Internal::BaseMailSender& MailSender::Instance() {
    std::unique_ptr<Internal::BaseMailSender>& instance = Kept();
    if (!instance) instance = Core::Internal::ReflectionHelper::GetServiceInstance<Internal::BaseMailSender>();
    return *instance;
}

std::string MailSender::ComposeBody(const std::string& topic, const std::string& additionalBody,
                                    const std::vector<MailInfo>& extraInfo) {
    std::string body = additionalBody;
    body.append(30, '\n');
    body += "Text below is generated automatically. Please do not delete.\n";
    body += "IDFA: " + Privacy::PrivacyManager::GetIDFA() + "\n";
    if (!topic.empty()) body += "Topic: " + topic + "\n";
    for (const MailInfo& info : extraInfo) body += info.ToString() + "\n";
    return body;
}

void MailSender::ContactUs(const std::string& topic, const std::string& additionalBody,
                           const std::vector<MailInfo>& extraInfo) {
    const std::string subject =
        Platform::Application::ProductName() + " Support Mail - " + Platform::SystemInfo::DeviceUniqueIdentifier();
    Instance().SendMail(SUPPORT_ADDRESS, subject, ComposeBody(topic, additionalBody, extraInfo));
}

void MailSender::ResetForTests() { Kept().reset(); }

}  // namespace Velmo::Ostrel::Tools::Support
