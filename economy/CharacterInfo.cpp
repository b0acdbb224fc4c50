/*
 * Runs one skin entry: its ownership, its price and its look in the shop's grid. Ownership is a
 * value in the preference store under the upper-cased name, so copies of an entry share it, but
 * each copy redraws its badges only when its own UpdateKnifeImg is called. A click goes through
 * the SkinPicker found in Start, which makes the entry current and clears the other highlights.
 */
#include "economy/CharacterInfo.h"

#include <cctype>

#include "economy/CharacterManager.h"
#include "economy/CoinManager.h"
#include "economy/SkinPicker.h"
#include "engine/core/Check.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace {
constexpr int kBought = 1;
}

std::string CharacterInfo::BoughtKey() const {
    std::string key = characterName;
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, which a plain char may hold.
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

bool CharacterInfo::IsUnlocked() const {
    return isFree || engine::Preferences::Current().GetInt(BoughtKey(), 0) == kBought;
}

bool CharacterInfo::Unlock() {
    // A skin already owned answers true at no charge, so callers may treat true as owned rather
    // than as just paid.
    if (IsUnlocked()) return true;
    auto* wallet = QuillmereGames::CoinManager::Instance();
    ENGINE_CHECK(wallet, "a skin is bought in a scene with no CoinManager: the shop scene makes the wallet first");
    // A balance equal to the price is enough: 50 coins buy a skin at 50. A boss drop is refused
    // whatever the balance.
    if (IsBossDrop() || !wallet || wallet->Coins() < characterPrice) return false;
    // The skin and its price in one commit: a kill can leave neither or both.
    engine::PreferenceStore& store = engine::Preferences::Current();
    store.WriteTogether([&] {
        store.SetInt(BoughtKey(), kBought);
        wallet->RemoveCoins(characterPrice);
    });
    store.Flush();
    return true;
}

// Takes no coins and checks nothing, so it also gives the boss drops that Unlock refuses. Granting
// twice writes the same value.
void CharacterInfo::Grant() {
    engine::PreferenceStore& store = engine::Preferences::Current();
    store.SetInt(BoughtKey(), kBought);
    store.Flush();
}

void CharacterInfo::HandleOnClick() {
    ENGINE_CHECK(charHandler, "a skin entry was clicked outside the shop: entries are clicked in the shop's grid only");
    if (!charHandler) return;
    charHandler->SetSelectedKnife(knifeImg ? knifeImg->GetPicture() : nullptr, *this);
    // Must come before the highlight below: the shop's handler resets every entry's background,
    // this one's included.
    charHandler->SetNormalColor();
    if (buttonImg) buttonImg->SetColor(charHandler->SelectedKnifeColor());
}

void CharacterInfo::UpdateKnifeImg() {
    if (knifeImg) knifeImg->SetColor(engine::Color::White());
    const CharacterManager* skins = CharacterManager::Instance();
    ShowBadge("LockBadge", !IsUnlocked());
    ShowBadge("EquippedBadge", skins && characterSequenceNumber == skins->SelectedInCatalogue());
    ShowPrice();
}

void CharacterInfo::ShowPrice() const {
    engine::SceneObject* badge = Object().Find("PriceBadge");
    if (!badge) return;
    badge->SetActive(!IsUnlocked());
    const auto* wallet = QuillmereGames::CoinManager::Instance();
    // A price the wallet just covers counts as affordable; without a wallet, or for a boss drop,
    // the badge takes dearColor.
    const bool affordable = !IsBossDrop() && wallet && wallet->Coins() >= characterPrice;
    if (auto* pill = badge->GetComponent<engine::UiImage>()) pill->SetColor(affordable ? affordColor : dearColor);
    engine::SceneObject* label = badge->Child(0);
    if (auto* text = label ? label->GetComponent<engine::UiText>() : nullptr)
        text->SetText(IsBossDrop() ? "BOSS" : std::to_string(characterPrice));
}

void CharacterInfo::ShowBadge(const char* name, bool shown) const {
    if (engine::SceneObject* badge = Object().Find(name)) badge->SetActive(shown);
}

void CharacterInfo::SetNormalColor() {
    if (buttonImg) buttonImg->SetColor(originalColor);
}

// Relies on the knife picture being the object's first child. It looks the image up instead of
// using knifeImg, which is set in Start, so the shop can call it on a catalogue entry that has not
// started.
engine::UiImage* CharacterInfo::FindKnifeImage() const {
    engine::SceneObject* knife = Object().Child(0);
    return knife ? knife->GetComponent<engine::UiImage>() : nullptr;
}

void CharacterInfo::Awake() {
    // Upper-casing twice changes nothing, so the key stays the same after the name is replaced by
    // it.
    characterName = BoughtKey();
    if (auto* button = Object().GetComponent<engine::UiButton>()) button->AddOnClick([this] { HandleOnClick(); });
}

void CharacterInfo::Start() {
    charHandler = Object().Owner().FindFirstOfType<SkinPicker>();
    knifeImg = FindKnifeImage();
    buttonImg = Object().GetComponent<engine::UiImage>();
    // Read before the highlight at the end of Start; taken later, it would make SetNormalColor
    // restore the highlight on the equipped entry.
    if (buttonImg) originalColor = buttonImg->GetColor();
    if (engine::SceneObject* name = Object().Find("NameTxt"))
        if (auto* text = name->GetComponent<engine::UiText>()) text->SetText(ShownName());
    UpdateKnifeImg();
    const CharacterManager* skins = CharacterManager::Instance();
    // Needs characterSequenceNumber to be final by now; the shop's BuildGrid numbers each copy
    // right after creating it.
    if (charHandler && buttonImg && skins && characterSequenceNumber == skins->SelectedInCatalogue())
        buttonImg->SetColor(charHandler->SelectedKnifeColor());
}
