#pragma once
// The tests' server peers are the peer server's (tools/peer_server), one piece of code for both.
#include "peer_server/PeerServer.h"

namespace Testing {

// A peer address the app refuses to ask (plain http to a host that is not loopback): a test whose
// subject is not the peers gives it, so that a request (the location the privacy start-up asks
// for) fails within the call that starts it. The shipped address, where nothing listens, fails
// only after a round trip of wall time, which the manual clock's frames outrun.
inline constexpr const char* RefusedPeerUrl = "http://peers.invalid";

}  // namespace Testing
