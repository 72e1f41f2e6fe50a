/*
 * Decodes the text once, at construction, from _bytes, which must therefore stay declared before
 * _text.
 */
#include "platform/resources/TextAsset.h"

#include "platform/io/ByteOrderMark.h"

namespace Platform {

TextAsset::TextAsset(std::string name, std::string bytes)
    : Object(std::move(name)), _bytes(std::move(bytes)), _text(IO::ByteOrderMark::DecodeText(_bytes)) {}

}  // namespace Platform
