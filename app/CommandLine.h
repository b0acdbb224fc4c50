#pragma once
#include <string>
#include <vector>

#include "app/Options.h"

// Parses the program's arguments. A bad argument is an error naming it; the program then
// prints the error and exits with status 2.
class CommandLine {
public:
    struct Result {
        Options options;
        std::string error;  // empty when the arguments were good
    };

    static Result Parse(const std::vector<std::string>& args);
    static std::string Help();
};
