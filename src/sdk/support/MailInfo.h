#pragma once
// One extra fact of the support mail: its label and value, written "label: value".

#include <string>
#include <utility>

namespace Velmo::Ostrel::Tools::Support {

class MailInfo {
public:
    MailInfo(std::string label, std::string value) : _label(std::move(label)), _value(std::move(value)) {}

    const std::string& Label() const { return _label; }
    const std::string& Value() const { return _value; }
    std::string ToString() const { return _label + ": " + _value; }

private:
    std::string _label;
    std::string _value;
};

}  // namespace Velmo::Ostrel::Tools::Support
