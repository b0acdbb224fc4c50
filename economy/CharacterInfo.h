#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace engine {
class UiImage;
}
class SkinPicker;

// One knife skin of the catalogue: its number, name and price, and whether it is free. The
// catalogue's templates carry it, and the shop's grid entries are copies of them.
//
// An entry is a UI object with this behaviour, its button background (a UiImage) and its
// UiButton on the root, and the skin's knife picture as the image of its first child. A
// copy binds its own button to HandleOnClick as it wakes (a handler copied from a template
// could not name the copy) and upper-cases its name; before its first frame it finds the
// shop, shows its name, marks an unbought skin with a lock badge (the knife in its colours,
// so a player sees what they would buy) and the equipped skin with a check badge, and
// takes the shop's highlight when it is the selected skin. An unbought skin also shows its
// price on a pill, in the afford colour when the wallet can pay it. The badges, the price
// and the name are the entry's children named "LockBadge", "EquippedBadge", "PriceBadge"
// (with a UiImage, and a UiText as its first child) and "NameTxt", each optional.
//
// A skin is bought when it is free or when the store holds 1 under its upper-cased name; the
// key is always worked out from the name as it is now, so a template whose name was never
// upper-cased and its copies share one flag, and so do names that differ only in case.
class CharacterInfo : public engine::Cloneable<CharacterInfo, engine::Behaviour> {
public:
    int characterSequenceNumber = 0;
    std::string characterName;
    int characterPrice = 0;
    bool isFree = false;
    // Set for a skin that is not for sale: the picture of the boss whose first defeat gives
    // it (SkinGoals::GrantBossSkin), and that boss's name as the shop shows it.
    std::string bossPicture;
    std::string bossName;
    bool IsBossDrop() const { return !bossPicture.empty(); }

    SkinPicker* charHandler = nullptr;  // the shop it sits in
    engine::UiImage* knifeImg = nullptr;
    engine::UiImage* buttonImg = nullptr;
    engine::Color originalColor = engine::Color::White();
    // The price pill's look when the wallet can pay the skin, and when it cannot.
    engine::Color affordColor = engine::Color::White();
    engine::Color dearColor = engine::Color::White();

    bool IsUnlocked() const;
    // The name as the shop shows it: upper-cased, as the copies hold it.
    std::string ShownName() const { return BoughtKey(); }
    // True when the skin is (now) bought. A purchase stores the bought flag and takes the
    // price from the wallet in one commit; without the coins, or for a boss's skin, nothing
    // changes.
    bool Unlock();
    // Owned from now on, for nothing (a boss's skin won); stored and flushed.
    void Grant();
    // The entry's button: it becomes the shop's current entry and its only highlighted one.
    void HandleOnClick();
    // The knife in full colour; the lock badge and the price on an unbought skin, the check
    // badge on the equipped one.
    void UpdateKnifeImg();
    void SetNormalColor();
    // The first child's image, which holds the skin's knife picture; null when there is none.
    engine::UiImage* FindKnifeImage() const;

    void Awake() override;
    void Start() override;

private:
    void ShowBadge(const char* name, bool shown) const;
    void ShowPrice() const;

    std::string BoughtKey() const;
};
