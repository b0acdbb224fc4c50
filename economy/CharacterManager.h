#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/OldestWins.h"

namespace engine {
class SceneObject;
}

// The catalogue of knife skins and the selected skin. One catalogue serves the whole run
// of the program: the first one survives scene loads, and one that arrives with a later
// load destroys its own object at once.
//
// Each entry of `characters` is a template: a CharacterInfo on its root, and as its first
// child a UI image whose picture is the skin's knife.
class CharacterManager : public engine::Cloneable<CharacterManager, engine::Behaviour> {
public:
    static CharacterManager* Instance() { return instance_.Get(); }

    // The preference key of the selected index.
    inline static std::string Selected_Character_Key = "QUILLMERE_CURRENT_CHARACTER";

    // The skins in display order; an entry's position is the skin's number.
    std::vector<engine::SceneObject*> characters;

    // The stored index, 0 when nothing is stored; writing stores and flushes it.
    static int SelectedIndex();
    static void SetSelectedIndex(int index);

    // The number of the skin in use: the stored index, or 0 when that lies outside the
    // catalogue (a catalogue that shrank, an edited store). The store is left as it is.
    int SelectedInCatalogue() const;
    // The entry of the skin in use, with a warning when the stored index lies outside the
    // catalogue; null for an empty catalogue.
    engine::SceneObject* SelectedCharacter() const;

    // Skins won (SkinGoals::GrantBossSkin) wait here, by their shown names, for the screens
    // to announce them: TakeDrop gives the oldest, false when none waits.
    void QueueDrop(std::string name) { drops_.push_back(std::move(name)); }
    bool TakeDrop(std::string& name);

    void Awake() override;

private:
    inline static engine::OldestWins<CharacterManager, engine::NewcomerRemoval::AtOnce> instance_;

    std::deque<std::string> drops_;
};
