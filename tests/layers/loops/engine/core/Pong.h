/*
 * Closes the loop: this header needs Ping.h, and Ping.cpp includes it.
 */
#pragma once
#include "engine/core/Ping.h"
struct Pong {};
