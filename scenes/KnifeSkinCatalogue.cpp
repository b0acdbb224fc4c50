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

// Prices in coins. The first twenty stages pay about a coin every other stage, later ones
// a little over one each (autoplayed runs), so each skin takes a few stages more than the
// one before it.
constexpr std::array<Skin, art::PictureNames::KnifeSkins> kSkins{{
    {"Kitchen", 0},
    {"Royal", 3},
    {"Butcher", 5},
    {"Neon", 8},
    {"Jungle", 10},
    {"Shadow", 12},
    {"Hunter", 15},
    {"Crystal", 20},
}};

// The knife keeps clear of the round background's edge.
constexpr engine::Vec2 kKnifeInset{-40, -40};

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
