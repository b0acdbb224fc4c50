#include "app/web/WebProgram.h"

// The page calls main() once its files and storage are loaded; the game goes on in the
// browser's frame loop after it returns.
int main() { return WebProgram::Start(); }
