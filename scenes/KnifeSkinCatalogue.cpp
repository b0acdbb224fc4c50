#include "scenes/KnifeSkinCatalogue.h"

#include <array>

#include "art/PictureNames.h"
#include "economy/CharacterInfo.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

namespace {

struct Skin {
    const char* name;
    int price;
};

// Prices in coins, worked out from scripts/balance's model player (see the README's
// balance section): the first paid skin within the first 15 to 20 minutes of play (the
// first daily reward and about ten minutes of coins), then each a little dearer, so that
// the whole shop takes about a week of three twenty-minute sessions a day with the daily
// reward taken.
constexpr std::array<Skin, art::PictureNames::KnifeSkins> kSkins{{
    {"Kitchen", 0},  {"Royal", 220},  {"Butcher", 230},  {"Neon", 250},   {"Jungle", 260}, {"Shadow", 280},
    {"Hunter", 290}, {"Crystal", 310}, {"Frost", 320},    {"Ember", 340},  {"Ocean", 350},  {"Candy", 370},
    {"Pirate", 380}, {"Toxic", 400},  {"Sunburst", 420}, {"Galaxy", 450},
}};

// The knife keeps clear of the round background's edge.
constexpr engine::Vec2 kKnifeInset{-24, -24};

void BuildSkin(engine::SceneObject& entry, int index) {
    const Skin& skin = kSkins[static_cast<std::size_t>(index)];
    auto& info = entry.AddComponent<CharacterInfo>();
    info.characterSequenceNumber = index;
    info.characterName = skin.name;
    info.characterPrice = skin.price;
    info.isFree = skin.price == 0;
    entry.AddComponent<engine::UiRect>().SetSizeDelta({150, 150});
    entry.AddComponent<engine::UiImage>().SetPicture(art::PictureNames::RoundButton);
    entry.AddComponent<engine::UiButton>();
    engine::SceneObject& knife = engine::Runtime::Current().Create("KnifeImg", &entry);
    knife.AddComponent<engine::UiRect>().SetSizeDelta(kKnifeInset);
    auto& picture = knife.AddComponent<engine::UiImage>();
    picture.SetPicture(art::PictureNames::KnifeSkin(index));
    picture.SetPreserveAspect(true);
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
