#include "sdk/core/tools/CommandExecutor.h"

#include "platform/app/Application.h"
#include "platform/io/Process.h"

namespace Velmo::Ostrel::Tools {

namespace {
std::string Trimmed(const std::string& text) {
    constexpr const char* blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}
}  // namespace

std::string CommandExecutor::WorkingFolder() { return Platform::Application::DataPath() + "/.."; }

void CommandExecutor::ExecuteBashCommand(const std::string& command) {
    std::string ignored;
    ExecuteBashCommand(command, ignored);
}

void CommandExecutor::ExecuteBashCommand(const std::string& command, std::string& output) {
    Platform::IO::Process process = Platform::IO::Process::Start({BASH, {"-c", command}, WorkingFolder()});
    if (!process.WaitForExit(BASH_TIMEOUT_MS)) process.Kill();
    output = Trimmed(process.StandardOutput());
}

void CommandExecutor::RunPythonScript(const std::string& scriptPath, const std::vector<std::string>& args) {
    std::string ignored;
    RunPythonScript(scriptPath, ignored, args);
}

void CommandExecutor::RunPythonScript(const std::string& scriptPath, std::string& output,
                                      const std::vector<std::string>& args) {
    std::vector<std::string> arguments{scriptPath};
    arguments.insert(arguments.end(), args.begin(), args.end());
    Platform::IO::Process process = Platform::IO::Process::Start({PYTHON, arguments, WorkingFolder()});
    process.WaitForExit();
    output = process.ExitCode() != 0 ? process.StandardError() : process.StandardOutput();
}

}  // namespace Velmo::Ostrel::Tools
