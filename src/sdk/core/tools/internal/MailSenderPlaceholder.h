#pragma once
// The support-mail sender elsewhere: the base sender as it is.

#include "sdk/core/tools/internal/BaseMailSender.h"

namespace Velmo::Ostrel::Tools::Internal {

class MailSenderPlaceholder : public BaseMailSender {};

}  // namespace Velmo::Ostrel::Tools::Internal
