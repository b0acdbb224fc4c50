/*
 * Walks the catalogue's entries in order, either to find the cheapest locked skin on sale or to
 * unlock those tied to a beaten boss. Entries that are null or lack a CharacterInfo are passed
 * over.
 */
#include "economy/SkinGoals.h"

#include "economy/CharacterInfo.h"
#include "economy/CharacterManager.h"
#include "engine/core/SceneObject.h"

const CharacterInfo* SkinGoals::NextToBuy(const CharacterManager& skins) {
    const CharacterInfo* cheapest = nullptr;
    for (engine::SceneObject* entry : skins.characters) {
        const CharacterInfo* info = entry ? entry->GetComponent<CharacterInfo>() : nullptr;
        if (!info || info->isFree || info->IsBossDrop() || info->IsUnlocked()) continue;
        if (!cheapest || info->characterPrice < cheapest->characterPrice) cheapest = info;
    }
    return cheapest;
}

void SkinGoals::GrantBossSkin(CharacterManager& skins, const std::string& bossPicture) {
    for (engine::SceneObject* entry : skins.characters) {
        CharacterInfo* info = entry ? entry->GetComponent<CharacterInfo>() : nullptr;
        // The loop goes on after a match, since several skins may share one boss picture.
        if (!info || info->bossPicture != bossPicture || info->IsUnlocked()) continue;
        info->Grant();
        skins.QueueDrop(info->ShownName());
    }
}
