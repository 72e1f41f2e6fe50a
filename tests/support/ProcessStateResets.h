#pragma once
// CTest runs each test in a process of its own; a whole test executable runs them all in one, in
// any order (scripts/test runs each once so, shuffled). So before every test the resets
// registered here put the static state of the layers under test back to a fresh process's: each
// executable registers the resets of the layers it links, in a file of its own sources.

namespace Testing {

// Runs reset before every test, once no engine is left from the test before. Returns true, so
// that a source file can register at load time.
bool ResetBeforeEachTest(void (*reset)());

}  // namespace Testing
