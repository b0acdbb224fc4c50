#pragma once
#include <vector>

namespace engine {
class SceneObject;
}

// The knife skins the shop sells, as catalogue templates: a CharacterInfo and the entry's
// background image on the root, the skin's knife picture on its first child. The first
// skin is free; the others cost a few stages' worth of coins each, rising.
class KnifeSkinCatalogue {
public:
    // The templates in display order, built once for the runtime's life.
    static std::vector<engine::SceneObject*> Templates();
};
