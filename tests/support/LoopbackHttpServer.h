#pragma once
// The tests' loopback HTTP server is the content server's (tools/content_server), one piece of
// code for both.
#include "content_server/LoopbackHttpServer.h"
