// A fixture for scripts/check-layers --loops: Ping and Pong make a loop of units through a
// source file, which is refused.
#pragma once
struct Ping {};
