/*
 * Pins the environment this build reports, the text for each environment value, and the one line
 * that initialization logs. The first two tests call static functions without a running engine;
 * the last needs one to capture the console.
 */
#include <gtest/gtest.h>

#include "../logging/LoggingTestSupport.h"
#include "kivo/core/environment/KivoEnvironment.h"

namespace {

using Kivo::Core::Environment::KivoEnvironment;
using Env = KivoEnvironment::Environment;
using Testing::ConsoleCapture;

TEST(KivoEnvironmentTest, TheBuildIsProductionAndNotTheEditor) {
    // Evaluated while compiling, so Current() has to stay constexpr and a different environment
    // stops the build.
    static_assert(KivoEnvironment::Current() == Env::Production);
    EXPECT_TRUE(KivoEnvironment::Is(Env::Production));
    EXPECT_FALSE(KivoEnvironment::Is(Env::Staging));
    EXPECT_TRUE(KivoEnvironment::IsNot(Env::Staging));
    EXPECT_FALSE(KivoEnvironment::IsNot(Env::Production));
    EXPECT_TRUE(KivoEnvironment::IsProd());
    EXPECT_FALSE(KivoEnvironment::IsEditor());
}

TEST(KivoEnvironmentTest, EveryEnvironmentHasItsName) {
    EXPECT_STREQ(KivoEnvironment::Name(Env::Editor), "Editor");
    EXPECT_STREQ(KivoEnvironment::Name(Env::Local), "Local");
    EXPECT_STREQ(KivoEnvironment::Name(Env::Development), "Development");
    EXPECT_STREQ(KivoEnvironment::Name(Env::Staging), "Staging");
    EXPECT_STREQ(KivoEnvironment::Name(Env::Production), "Production");
    EXPECT_STREQ(KivoEnvironment::Name(Env::Undefined), "Undefined");
    // A value outside the named ones gets "Unknown", which is distinct from the real enumerator
    // Undefined.
    EXPECT_STREQ(KivoEnvironment::Name(static_cast<Env>(9)), "Unknown");
}

class KivoEnvironmentInitializeTest : public Testing::PlatformTest {};

TEST_F(KivoEnvironmentInitializeTest, InitializeLogsTheEnvironmentAndNoFailedAssertion) {
    ConsoleCapture console;
    KivoEnvironment::Initialize();
    // The whole list is compared, so any further message, such as a failed assertion, fails the
    // test.
    EXPECT_EQ(console.Messages(), (std::vector<ConsoleCapture::Message>{
                                      {"[KIVO] Environment: Production", "", Platform::LogType::Log}}));
}

}  // namespace
