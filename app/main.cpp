/*
 * Tunes the heap before the argument strings are allocated, then returns Program::Main's result
 * for the arguments after the program name.
 */
#include <string>
#include <vector>

#include "app/Program.h"
#include "engine/platform/HeapTuning.h"

int main(int argc, char** argv) {
    engine::HeapTuning::Apply();
    std::vector<std::string> args(argv + 1, argv + argc);
    return Program::Main(args);
}
