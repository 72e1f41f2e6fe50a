/*
 * Looks up the REST store's default address under the name in PEER.
 */
#include "sdk/cloud/UserDataConfig.h"

#include "platform/net/PeerEndpoints.h"

namespace Velmo::Ostrel::Tools::Cloud {

std::string UserDataConfig::DeploymentApiUrl() { return Platform::PeerEndpoints::BaseUrl(PEER); }

}  // namespace Velmo::Ostrel::Tools::Cloud
