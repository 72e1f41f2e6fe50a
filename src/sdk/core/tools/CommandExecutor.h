#pragma once
// A developer's tool for desktop use: runs a shell command or a Python script in the folder above
// the app's data folder (Application::DataPath() + "/.."). Nothing in the app calls it, and no link,
// remote value or script line reaches it.
//
// Each runs its program from an argument vector: "/bin/bash" "-c" COMMAND, and "/usr/bin/python3"
// SCRIPT ARGS..., so quotes and blanks inside the command, the script's path or an argument stay
// what they are. A program that cannot be started throws IOException. Blocks the calling thread.

#include <string>
#include <vector>

namespace Velmo::Ostrel::Tools {

class CommandExecutor {
public:
    static constexpr const char* BASH = "/bin/bash";
    static constexpr const char* PYTHON = "/usr/bin/python3";
    // The bound of a shell command, its output included.
    static constexpr int BASH_TIMEOUT_MS = 5000;

    CommandExecutor() = delete;

    // output: the command's standard output, trimmed. A command still running (or still holding
    // its output open) after BASH_TIMEOUT_MS is ended with everything it started, and what it wrote
    // until then is the output.
    static void ExecuteBashCommand(const std::string& command);
    static void ExecuteBashCommand(const std::string& command, std::string& output);
    // Waits for the script's end; output: its standard output, or its standard error when its
    // exit code is not 0.
    static void RunPythonScript(const std::string& scriptPath, const std::vector<std::string>& args = {});
    static void RunPythonScript(const std::string& scriptPath, std::string& output,
                                const std::vector<std::string>& args = {});

private:
    static std::string WorkingFolder();
};

}  // namespace Velmo::Ostrel::Tools
