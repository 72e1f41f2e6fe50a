#include "support/PlatformTest.h"
