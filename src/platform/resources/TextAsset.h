#pragma once
// A text asset: a file of a bundle or a resource folder kept as it came, read as bytes or as text.

#include <string>

#include "platform/object/Object.h"

namespace Platform {

class TextAsset final : public Object {
public:
    TextAsset(std::string name, std::string bytes);

    // The file's bytes as they are.
    const std::string& Bytes() const { return _bytes; }
    // The bytes as UTF-8 text (a byte-order mark selects the encoding and is dropped).
    const std::string& Text() const { return _text; }

private:
    std::string _bytes;
    std::string _text;
};

}  // namespace Platform
