#pragma once
// What the platform says about file names.

#include <string_view>

namespace Platform::IO {

class Path {
public:
    // The characters the device's file system refuses in a file name: the folder separator "/"
    // and NUL. Names that leave the device (copied to a computer, attached to a report) may need
    // more replaced; that is the caller's choice.
    static std::string_view GetInvalidFileNameChars();
};

}  // namespace Platform::IO
