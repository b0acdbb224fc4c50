#pragma once

namespace engine {
class SceneObject;
}
class CharacterHandler;

// The UI of the knife-skin shop, for a phone held upright, inside the safe area: a top bar
// with the back button, the title and the coin balance; the current skin's name over the
// preview (which is in the world) and a lock badge beside it; under the preview the price
// or the bought skin's state and, in one place, the unlock or the select button; at the
// bottom a panel with a page of the grid of skins, four to a row, each named under its
// button, and the paging row. Everything is wired into the shop's screen.
class CharacterLayout {
public:
    static void Build(CharacterHandler& shop);

private:
    static void BuildTopBar(engine::SceneObject& safeArea, CharacterHandler& shop);
    static void BuildPriceAndButtons(engine::SceneObject& safeArea, CharacterHandler& shop);
    static void BuildGrid(engine::SceneObject& safeArea, CharacterHandler& shop);
    static void BuildPaging(engine::SceneObject& panel, CharacterHandler& shop);
};
