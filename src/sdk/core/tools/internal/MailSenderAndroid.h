#pragma once
// The support-mail sender on Android: the base sender as it is.

#include "sdk/core/tools/internal/BaseMailSender.h"

namespace Velmo::Ostrel::Tools::Internal {

class MailSenderAndroid : public BaseMailSender {};

}  // namespace Velmo::Ostrel::Tools::Internal
