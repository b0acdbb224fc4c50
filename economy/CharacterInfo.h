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
// takes the shop's highlight when it is the selected skin. The badges and the name are the
// entry's children named "LockBadge", "EquippedBadge" and "NameTxt", each optional.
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

    SkinPicker* charHandler = nullptr;  // the shop it sits in
    engine::UiImage* knifeImg = nullptr;
    engine::UiImage* buttonImg = nullptr;
    engine::Color originalColor = engine::Color::White();

    bool IsUnlocked() const;
    // The name as the shop shows it: upper-cased, as the copies hold it.
    std::string ShownName() const { return BoughtKey(); }
    // True when the skin is (now) bought. A purchase stores and flushes the bought flag
    // before it takes the price from the wallet; without the coins nothing changes.
    bool Unlock();
    // The entry's button: it becomes the shop's current entry and its only highlighted one.
    void HandleOnClick();
    // The knife in full colour; the lock badge on an unbought skin, the check badge on the
    // equipped one.
    void UpdateKnifeImg();
    void SetNormalColor();
    // The first child's image, which holds the skin's knife picture; null when there is none.
    engine::UiImage* FindKnifeImage() const;

    void Awake() override;
    void Start() override;

private:
    void ShowBadge(const char* name, bool shown) const;

    std::string BoughtKey() const;
};
