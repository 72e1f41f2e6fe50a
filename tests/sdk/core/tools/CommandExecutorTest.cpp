// The developer's command runner: the folder above the data folder, the command and the script's
// arguments kept whole, the output rules and the bound of a shell command.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "sdk/SdkTest.h"
#include "sdk/core/tools/CommandExecutor.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Tools::CommandExecutor;

class CommandExecutorTest : public SdkTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = SdkTest::MakeOptions();
        std::filesystem::create_directories(TempDir() / "project" / "Assets");
        options.readOnlyDataPath = TempDir() / "project" / "Assets";
        return options;
    }
    std::string Project() const { return std::filesystem::canonical(TempDir() / "project").string(); }
};

TEST_F(CommandExecutorTest, AShellCommandRunsAboveTheDataFolderAndItsOutputIsTrimmed) {
    std::string output;
    CommandExecutor::ExecuteBashCommand("  echo \"$(pwd)\"; echo '  a \"b\" c  '  ", output);
    EXPECT_EQ(output, Project() + "\n  a \"b\" c");
    CommandExecutor::ExecuteBashCommand("touch made-here");
    EXPECT_TRUE(std::filesystem::exists(TempDir() / "project" / "made-here"));
}

// Reading the whole output first waited for a background child that keeps it open: the caller hung.
TEST_F(CommandExecutorTest, ACommandThatKeepsItsOutputOpenIsEndedAtTheBound) {
    std::string output;
    const auto start = std::chrono::steady_clock::now();
    CommandExecutor::ExecuteBashCommand("echo early; sleep 60 & wait", output);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(output, "early");
    EXPECT_GE(took, std::chrono::milliseconds(CommandExecutor::BASH_TIMEOUT_MS - 100));
    EXPECT_LT(took, std::chrono::seconds(30));
}

TEST_F(CommandExecutorTest, AScriptGetsItsArgumentsWholeAndAFailureGivesItsErrorOutput) {
    const std::filesystem::path script = TempDir() / "project" / "my script.py";
    std::ofstream(script) << "import os, sys\n"
                             "print(os.getcwd())\n"
                             "print(sys.argv[1:])\n"
                             "if sys.argv[1:] == ['fail']:\n"
                             "    sys.stderr.write('it failed')\n"
                             "    sys.exit(2)\n";
    std::string output;
    CommandExecutor::RunPythonScript(script.string(), output, {"two words", "\"quoted\"", "$HOME; rm -rf x"});
    EXPECT_EQ(output, Project() + "\n['two words', '\"quoted\"', '$HOME; rm -rf x']\n");
    CommandExecutor::RunPythonScript(script.string(), output, {"fail"});
    EXPECT_EQ(output, "it failed");
    CommandExecutor::RunPythonScript(script.string(), output);
    EXPECT_EQ(output, Project() + "\n[]\n");
}

}  // namespace
}  // namespace SdkTests
