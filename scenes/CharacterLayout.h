#pragma once

namespace engine {
class SceneObject;
}
class CharacterHandler;

// The UI of the knife-skin shop, for a phone held upright, inside the safe area: a top bar
// with the back button, the title and the coin balance; under the preview (which is in the
// world, so nothing is drawn over it) the price and, in one place, the unlock or the select
// button; at the bottom a panel with the grid of skins, four to a row. Everything is wired
// into the shop's screen.
class CharacterLayout {
public:
    static void Build(CharacterHandler& shop);

private:
    static void BuildTopBar(engine::SceneObject& safeArea, CharacterHandler& shop);
    static void BuildPriceAndButtons(engine::SceneObject& safeArea, CharacterHandler& shop);
    static void BuildGrid(engine::SceneObject& safeArea, CharacterHandler& shop);
};
