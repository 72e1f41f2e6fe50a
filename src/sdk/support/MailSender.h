#pragma once
// The player's support mail: to the support address, the subject the product's name,
// " Support Mail - " and the device's unique identifier, the body the caller's text, 30 line feeds
// and the generated block ("Text below is generated automatically. Please do not delete.", the
// advertising id as "IDFA: ", the topic as "Topic: " when there is one, the extra facts), handed to
// the platform's mail sender. So far the least the admin panel needs: the block's other facts and
// the address by the player's class come with the support part.

#include <string>
#include <vector>

#include "sdk/core/tools/internal/BaseMailSender.h"
#include "sdk/support/MailInfo.h"

namespace Velmo::Ostrel::Tools::Support {

class MailSender {
public:
    static constexpr const char* SUPPORT_ADDRESS = "support@spyglade.example";

    MailSender() = delete;

    static void ContactUs(const std::string& topic, const std::string& additionalBody,
                          const std::vector<MailInfo>& extraInfo = {});
    static Internal::BaseMailSender& Instance();
    // The body ContactUs sends.
    static std::string ComposeBody(const std::string& topic, const std::string& additionalBody,
                                   const std::vector<MailInfo>& extraInfo);

    static void ResetForTests();
};

}  // namespace Velmo::Ostrel::Tools::Support
