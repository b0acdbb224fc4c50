#include "engine/core/Ping.h"
#include "engine/core/Pong.h"
