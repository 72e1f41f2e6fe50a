/*
 * Gives handlers without a body one shared empty string.
 */
#include "platform/net/DownloadHandler.h"

namespace Platform::Detail {

const std::string& DownloadHandler::Data() const {
    static const std::string none;
    return none;
}

}  // namespace Platform::Detail
