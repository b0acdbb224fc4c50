#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/render/Picture.h"

namespace engine {

// Pictures that are drawn together (a disc and the pieces it breaks into), registered with
// the library under their names and made together, once, when the first of them is asked
// for or when the library makes ahead what is marked so.
struct PictureGroup {
    std::vector<std::string> names;
    std::function<std::vector<Picture>()> make;
    bool ahead = false;  // made at start-up by PictureLibrary::MakeAhead
    bool drawnAtOnce = true;  // when made ahead, its pixels are kept
    std::once_flag made;
    std::vector<std::string> uploaded;  // names whose pixels a renderer has taken
};

} // namespace engine
