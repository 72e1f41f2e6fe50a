#pragma once
// The player's support mail: the address by the player's early class, the subject the product's
// name, " Support Mail - " and the device's unique identifier, the body the caller's text, 30 line
// feeds and a block of device and player facts, handed to the platform's mail sender.

#include <string>
#include <vector>

#include "platform/lang/DateTime.h"
#include "sdk/core/tools/internal/BaseMailSender.h"
#include "sdk/support/MailInfo.h"

namespace Velmo::Ostrel::Tools::Support {

class MailSender {
public:
    MailSender() = delete;

    static void ContactUs(const std::string& topic, const std::string& additionalBody,
                          const std::vector<MailInfo>& extraInfo = {});
    static Internal::BaseMailSender& Instance();
    // "support_mail_composed" with the device's unique identifier as "id".
    static void LogSupportMailId();
    // The VIP address for a Buyer or Subscriber when it holds an "@", else the normal one when it
    // does, else the built-in one.
    static std::string GetContactUsEmailBasedOnGameAndUserClass();
    // The last save date as the year's last digit, the month and the day: 2025-03-07 is "50307".
    static std::string GetFormattedLastSaveDate();
    static std::string FormatSaveDate(const Platform::DateTime& date);
    // The body ContactUs sends.
    static std::string ComposeBody(const std::string& topic, const std::string& additionalBody,
                                   const std::vector<MailInfo>& extraInfo);

    static void ResetForTests();
};

}  // namespace Velmo::Ostrel::Tools::Support
