#pragma once
#include <vector>

namespace engine {
class SceneObject;
}

// The knife skins the shop sells, as catalogue templates: a CharacterInfo, the entry's
// background image and its button on the root, the skin's knife picture on its first
// child. Each entry's number is its place in the catalogue. The first skin is free; the
// fifteen others cost a quarter of an hour's coins and more, rising.
class KnifeSkinCatalogue {
public:
    // The templates in display order, built once for the runtime's life.
    static std::vector<engine::SceneObject*> Templates();
};
