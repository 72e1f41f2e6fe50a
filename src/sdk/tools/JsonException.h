#pragma once
// What the SDK's JSON library raises: text the reader cannot take, a value the writer cannot
// write, a record the converter cannot fill.

#include <stdexcept>

namespace Velmo::Ostrel::Tools {

class JsonException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Velmo::Ostrel::Tools
