#pragma once
// A class record's mark: when the converter makes a new instance, the members named here are
// read first and passed, in this order, to the record's constructor (the factory given beside
// the mark); names the text does not hold pass an empty value.

#include <initializer_list>
#include <string>
#include <vector>

namespace Velmo::Ostrel::Tools {

class JsonCustomConstruction {
public:
    JsonCustomConstruction(std::initializer_list<std::string> fieldNames) : _fieldNames(fieldNames) {}
    const std::vector<std::string>& FieldNames() const { return _fieldNames; }

private:
    std::vector<std::string> _fieldNames;
};

}  // namespace Velmo::Ostrel::Tools
