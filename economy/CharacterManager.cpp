#include "economy/CharacterManager.h"

#include "engine/core/SceneObject.h"
#include "engine/prefs/Preferences.h"

void CharacterManager::Awake() {
    if (Instance()) {
        engine::SceneObject::DestroyImmediate(&Object());
        return;
    }
    instance_.Reset(this);
    engine::SceneObject::SurviveLoads(Object());
}

int CharacterManager::SelectedIndex() { return engine::Preferences::Current().GetInt(Selected_Character_Key, 0); }

void CharacterManager::SetSelectedIndex(int index) {
    engine::PreferenceStore& store = engine::Preferences::Current();
    store.SetInt(Selected_Character_Key, index);
    store.Flush();
}

engine::SceneObject* CharacterManager::SelectedCharacter() const {
    if (characters.empty()) return nullptr;
    int index = SelectedIndex();
    bool inCatalogue = index >= 0 && static_cast<std::size_t>(index) < characters.size();
    return characters[inCatalogue ? static_cast<std::size_t>(index) : 0];
}
