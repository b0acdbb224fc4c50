#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"

class AttemptReport;

// The program: parses the command line, opens the store, runs the game headless or in a
// window, and answers the process's exit status.
class Program {
public:
    static int Main(const std::vector<std::string>& args);

private:
    static int RunHeadless(const Options& options, std::shared_ptr<AttemptReport> report);
};
