#pragma once
// Diagnostic reports and log uploads. Built so far: the app name written into later reports,
// which the game sets at start-up; packing, uploading and reporting come with the reports' own
// work.

#include <string>
#include <string_view>

namespace Kivo::Core::Development {

class Reporting {
public:
    Reporting() = delete;

    static void SetApp(std::string_view app) { _app = std::string(app); }
    static const std::string& App() { return _app; }
    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests() { _app.clear(); }

private:
    static inline std::string _app;
};

}  // namespace Kivo::Core::Development
