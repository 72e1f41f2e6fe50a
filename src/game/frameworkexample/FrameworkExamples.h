#pragma once
// The app framework's examples in a development build: their descriptors, the sub-context's
// installer by name, and the "ProjectContext" template with the two example scene installers, so
// that the project context installs them when the SDK's loader hold ends.

namespace ZuvodoRazidav {

class FrameworkExamples {
public:
    FrameworkExamples() = delete;

    static void Register();
};

}  // namespace ZuvodoRazidav
