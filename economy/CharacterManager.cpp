/*
 * Reads the selected skin's number from the preference store at each query, so a new selection
 * counts at once. SelectedInCatalogue turns that number into a usable position, and
 * SelectedCharacter looks the entry up with it.
 */
#include "economy/CharacterManager.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/prefs/Preferences.h"

void CharacterManager::Awake() { instance_.Take(*this); }

int CharacterManager::SelectedIndex() { return engine::Preferences::Current().GetInt(Selected_Character_Key, 0); }

void CharacterManager::SetSelectedIndex(int index) {
    engine::PreferenceStore& store = engine::Preferences::Current();
    store.SetInt(Selected_Character_Key, index);
    store.Flush();
}

int CharacterManager::SelectedInCatalogue() const {
    int index = SelectedIndex();
    // With 5 skins a stored 7 or -1 gives 0, while 4 is kept. An empty catalogue gives 0 too,
    // which is no position in it, so SelectedCharacter tests for empty first.
    return index >= 0 && static_cast<std::size_t>(index) < characters.size() ? index : 0;
}

bool CharacterManager::TakeDrop(std::string& name) {
    if (drops_.empty()) return false;
    name = std::move(drops_.front());
    drops_.pop_front();
    return true;
}

engine::SceneObject* CharacterManager::SelectedCharacter() const {
    if (characters.empty()) return nullptr;
    int index = SelectedInCatalogue();
    if (index != SelectedIndex())
        engine::Log::Warning("Knife skins: the selected skin " + std::to_string(SelectedIndex()) +
                             " is not in the catalogue of " + std::to_string(characters.size()) +
                             "; skin 0 is used");
    return characters[static_cast<std::size_t>(index)];
}
