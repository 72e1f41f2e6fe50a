#pragma once
// Indents JSON text with tabs for people to read: a line break after every comma and opening
// bracket outside strings and before every closing one, a blank after every colon. Everything
// else, white space included, is copied as it is; a quote after an odd run of backslashes does
// not end a string.

#include <string>
#include <string_view>

namespace Velmo::Ostrel::Tools {

class Prettifier {
public:
    std::string Execute(std::string_view json);

private:
    void NewLine();

    std::string _builder;
    int _indent = 0;
};

}  // namespace Velmo::Ostrel::Tools
