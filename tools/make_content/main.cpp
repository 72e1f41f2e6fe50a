// make_content OUT [--seed N] [--version X.Y.Z]
//
// Writes the game's sample content under OUT (ContentGenerator.h): the content endpoints' tree in
// OUT/server and the packaged part of the read-only data folder in OUT/packaged. The same
// arguments give the same bytes. Exit status 0 on success, 2 for bad arguments, 1 when the content
// cannot be written.

#include <charconv>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "make_content/ContentGenerator.h"

namespace {

int Usage(const std::string& problem) {
    std::fprintf(stderr, "make_content: %s\nusage: make_content OUT [--seed N] [--version X.Y.Z]\n", problem.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage("no output folder");
    Spyglade::Tools::ContentOptions options;
    for (int i = 2; i < argc; i += 2) {
        const std::string_view flag = argv[i];
        if (i + 1 >= argc) return Usage("'" + std::string(flag) + "' needs a value");
        const std::string_view value = argv[i + 1];
        if (flag == "--seed") {
            auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), options.seed);
            if (error != std::errc() || end != value.data() + value.size()) return Usage("the seed is a whole number");
        } else if (flag == "--version") {
            if (value.empty() || value.find_first_not_of("0123456789.") != std::string_view::npos)
                return Usage("the version is digits and dots");
            options.appVersion = value;
        } else {
            return Usage("unknown argument '" + std::string(flag) + "'");
        }
    }
    try {
        Spyglade::Tools::ContentGenerator(options).Write(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_content: %s\n", error.what());
        return 1;
    }
    return 0;
}
