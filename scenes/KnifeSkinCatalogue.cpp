#include "scenes/KnifeSkinCatalogue.h"

#include <array>
#include <string>
#include <utility>

#include "art/PictureNames.h"
#include "economy/CharacterInfo.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/ShippedStageCatalogue.h"
#include "screens/UpperText.h"

namespace {

struct Skin {
    const char* name;
    int price;
    // For a skin not for sale: the picture of the boss whose first defeat gives it.
    const char* bossPicture = "";
};

// Prices in coins (0 and no boss: free), worked out from scripts/balance's model player (see the README's
// balance section): the first paid skin after about a quarter of an hour of play (the
// first daily reward and some ten minutes of coins; a boss's skin comes long before), then
// each a little dearer, so that the whole shop takes about a week of three twenty-minute
// sessions a day with the daily reward, the daily missions and the day's challenge taken:
// `scripts/balance --week` (ten weeks at 250 ms) held a median 6,184 coins at the end of day 6
// and 7,195 at the end of day 7.
constexpr std::array<Skin, art::PictureNames::KnifeSkins> kSkins{{
    {"Kitchen", 0},  {"Royal", 320},  {"Butcher", 335},  {"Neon", 370},   {"Jungle", 385}, {"Shadow", 410},
    {"Hunter", 420}, {"Crystal", 460}, {"Frost", 475},    {"Ember", 500},  {"Ocean", 510},  {"Candy", 550},
    {"Pirate", 565}, {"Toxic", 590},  {"Sunburst", 615}, {"Galaxy", 665},
    // Won from the first eight bosses, by their pictures, which later rounds and a longer
    // catalogue keep; the first at the first boss, a minute or so into a first game.
    {"Cheddar", 0, "boss_cheese"},  {"Bulwark", 0, "boss_shield"}, {"Tread", 0, "boss_tyre"},
    {"Pepperoni", 0, "boss_pizza"}, {"Orbit", 0, "boss_planet"},   {"Tick", 0, "boss_clock"},
    {"Sprinkle", 0, "boss_donut"},  {"Northstar", 0, "boss_compass"},
}};

// The name of the first boss of the shipped catalogue with this picture, upper-cased as the
// banner shows it; "A BOSS" when none has it.
std::string BossNameOf(const std::string& picture) {
    const StageCatalogue& catalogue = ShippedStageCatalogue::Shared();
    for (const BossStateConfig& boss : catalogue.listBossStateConfig)
        if (boss.BossSprite == picture) return UpperText(boss.BossName);
    return "A BOSS";
}

// Dark, to show on the white button and on the gold highlight alike.
constexpr engine::Color kBadgeColor = engine::Color::Hex(0x1E2640);
// A price the wallet can pay is on green, one it cannot on the badges' dark.
constexpr engine::Color kAffordColor = engine::Color::Hex(0x2FB457);
// The knife keeps clear of the round background's edge.
constexpr engine::Vec2 kKnifeInset{-24, -44};
// It stands a little high, leaving the button's foot to the price.
constexpr engine::Vec2 kKnifeRaise{0, -10};
// The lock or the tick, from the button's top right corner: wholly on the round face, beside
// the blade, so that its dark never bites into the face's edge.
constexpr engine::Vec2 kBadgeOffset{-38, 40};
constexpr engine::Vec2 kBadgeSize{32, 32};

// A pill over the foot of the button, its text the price. Its bottom reaches a unit past
// the button's, so that no sliver of the button's light foot shows beneath it at any scale.
void DecoratePrice(engine::SceneObject& entry) {
    engine::Runtime& runtime = engine::Runtime::Current();
    engine::SceneObject& badge = runtime.Create("PriceBadge", &entry);
    auto& rect = badge.AddComponent<engine::UiRect>();
    rect.SetAnchor({0.5f, 1});
    rect.SetAnchoredPosition({0, -12});
    rect.SetSizeDelta({72, 26});
    badge.AddComponent<engine::UiImage>().SetPicture(art::PictureNames::Button);
    engine::SceneObject& label = runtime.Create("PriceTxt", &badge);
    label.AddComponent<engine::UiRect>();
    auto& text = label.AddComponent<engine::UiText>();
    text.SetFontSize(20);
    text.SetBold(true);
    text.SetAlignment(engine::UiAlign::Centre);
    badge.SetActive(false);
}

// After the knife, which must be the entry's first child: its badges and its name.
void Decorate(engine::SceneObject& entry) {
    engine::Runtime& runtime = engine::Runtime::Current();
    const std::pair<const char*, const char*> badges[] = {{"LockBadge", art::PictureNames::LockIcon},
                                                          {"EquippedBadge", art::PictureNames::CheckIcon}};
    for (const auto& [name, icon] : badges) {
        engine::SceneObject& badge = runtime.Create(name, &entry);
        auto& rect = badge.AddComponent<engine::UiRect>();
        rect.SetAnchor({1, 0});
        rect.SetAnchoredPosition(kBadgeOffset);
        rect.SetSizeDelta(kBadgeSize);
        auto& image = badge.AddComponent<engine::UiImage>();
        image.SetPicture(icon);
        image.SetColor(kBadgeColor);
        image.SetPreserveAspect(true);
        badge.SetActive(false);
    }
    DecoratePrice(entry);
    engine::SceneObject& name = runtime.Create("NameTxt", &entry);
    auto& rect = name.AddComponent<engine::UiRect>();
    rect.SetAnchor({0.5f, 1});
    rect.SetAnchoredPosition({0, 22});
    rect.SetSizeDelta({150, 32});
    auto& text = name.AddComponent<engine::UiText>();
    text.SetFontSize(22);
    text.SetBold(true);
    text.SetAlignment(engine::UiAlign::Centre);
}

void BuildSkin(engine::SceneObject& entry, int index) {
    const Skin& skin = kSkins[static_cast<std::size_t>(index)];
    auto& info = entry.AddComponent<CharacterInfo>();
    info.characterSequenceNumber = index;
    info.characterName = skin.name;
    info.characterPrice = skin.price;
    info.bossPicture = skin.bossPicture;
    info.isFree = skin.price == 0 && !info.IsBossDrop();
    if (info.IsBossDrop()) info.bossName = BossNameOf(skin.bossPicture);
    info.affordColor = kAffordColor;
    info.dearColor = kBadgeColor;
    entry.AddComponent<engine::UiRect>().SetSizeDelta({128, 128});
    auto& background = entry.AddComponent<engine::UiImage>();
    background.SetPicture(art::PictureNames::RoundButton);
    background.SetPreserveAspect(true);  // drawn whole, round
    entry.AddComponent<engine::UiButton>();
    engine::SceneObject& knife = engine::Runtime::Current().Create("KnifeImg", &entry);
    auto& knifeRect = knife.AddComponent<engine::UiRect>();
    knifeRect.SetSizeDelta(kKnifeInset);
    knifeRect.SetAnchoredPosition(kKnifeRaise);
    auto& picture = knife.AddComponent<engine::UiImage>();
    picture.SetPicture(art::PictureNames::KnifeSkin(index));
    picture.SetPreserveAspect(true);
    Decorate(entry);
}

} // namespace

std::vector<engine::SceneObject*> KnifeSkinCatalogue::Templates() {
    engine::Runtime& runtime = engine::Runtime::Current();
    std::vector<engine::SceneObject*> templates;
    for (int i = 0; i < art::PictureNames::KnifeSkins; ++i) {
        templates.push_back(&runtime.TemplateNamed(
            "KnifeSkin" + std::to_string(i) + "Template", [i](engine::SceneObject& entry) { BuildSkin(entry, i); }));
    }
    return templates;
}
