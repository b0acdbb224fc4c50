#include "art/ArtLibrary.h"

#include <array>

#include "art/AppIconArt.h"
#include "art/BackdropArt.h"
#include "art/Canvas.h"
#include "art/CheeseArt.h"
#include "art/ClockArt.h"
#include "art/CoinArt.h"
#include "art/DiscBreaker.h"
#include "art/IconArt.h"
#include "art/KnifeArt.h"
#include "art/KnifeStyles.h"
#include "art/ObstacleArt.h"
#include "art/ParticleArt.h"
#include "art/PictureNames.h"
#include "art/PizzaArt.h"
#include "art/PlanetArt.h"
#include "art/ShieldArt.h"
#include "art/TargetArt.h"
#include "art/TyreArt.h"
#include "art/UiArt.h"
#include "engine/render/PictureLibrary.h"

namespace art {

namespace {

using engine::PictureLibrary;

constexpr float kWorld = 128;
constexpr int kDiscSize = 384;
constexpr float kDiscRadius = 188;
constexpr int kCoinSize = 58;

using DrawDisc = void (*)(Canvas&, engine::Vec2, float);

engine::Picture DiscPicture(const char* name, DrawDisc draw, int size, float radius, float pixelsPerUnit) {
    Canvas canvas(size, size);
    draw(canvas, {size * 0.5f, size * 0.5f}, radius);
    return canvas.ToPicture(name, pixelsPerUnit);
}

// A disc and the pieces it breaks into.
void AddBreakable(engine::Picture whole, const DiscBreaker& breaker) {
    for (engine::Picture& piece : breaker.Break(whole)) PictureLibrary::Add(std::move(piece));
    PictureLibrary::Add(std::move(whole));
}

void AddDiscs() {
    // The target and the bosses break along the same cracks, laid once.
    DiscBreaker discs(kDiscSize, kDiscSize, {0.5f, 0.5f}, PictureNames::DiscPieces, PictureNames::FirstPieceAngle, 1);
    AddBreakable(DiscPicture(PictureNames::Target, TargetArt::Draw, kDiscSize, kDiscRadius, kWorld), discs);
    const std::array<DrawDisc, PictureNames::Bosses.size()> bosses{CheeseArt::Draw, ShieldArt::Draw, TyreArt::Draw,
                                                                   PizzaArt::Draw,  PlanetArt::Draw, ClockArt::Draw};
    for (std::size_t i = 0; i < bosses.size(); ++i)
        AddBreakable(DiscPicture(PictureNames::Bosses[i], bosses[i], kDiscSize, kDiscRadius, kWorld), discs);
    DiscBreaker coin(kCoinSize, kCoinSize, {0.5f, 0.5f}, PictureNames::CoinPieces, PictureNames::FirstPieceAngle, 9);
    AddBreakable(DiscPicture(PictureNames::Coin, CoinArt::Draw, kCoinSize, kCoinSize * 0.5f - 0.5f, kWorld), coin);
}

void AddKnives() {
    const auto& skins = KnifeStyles::Skins();
    for (int i = 0; i < KnifeStyles::kSkinCount; ++i)
        PictureLibrary::Add(KnifeArt::Picture(PictureNames::KnifeSkin(i), skins[i], 1, kWorld));
    PictureLibrary::Add(KnifeArt::Picture(PictureNames::Knife, skins[0], 1, kWorld));
    PictureLibrary::Add(KnifeArt::Picture(PictureNames::StuckKnife, KnifeStyles::Stuck(), 1, kWorld));
}

void AddField() {
    PictureLibrary::Add(BackdropArt::Picture());
    Canvas apple(64, 64);
    ObstacleArt::Draw(apple);
    PictureLibrary::Add(apple.ToPicture(PictureNames::Obstacle, kWorld));
    for (engine::Picture (*particle)() :
         {ParticleArt::Spark, ParticleArt::Chip, ParticleArt::Shard, ParticleArt::Dot, ParticleArt::Square})
        PictureLibrary::Add(particle());
}

void AddInterface() {
    for (engine::Picture (*background)() : {UiArt::Button, UiArt::RoundButton, UiArt::Panel, UiArt::CountdownRing})
        PictureLibrary::Add(background());
    PictureLibrary::Add(DiscPicture(PictureNames::CoinIcon, CoinArt::Draw, 64, 31.5f, 1));
    PictureLibrary::Add(KnifeArt::Picture(PictureNames::KnifeIcon, KnifeStyles::Silhouette(), 0.6f, 1));
    for (const IconArt::Icon& icon : IconArt::All()) {
        Canvas canvas(IconArt::kSize, IconArt::kSize);
        icon.draw(canvas);
        PictureLibrary::Add(canvas.ToPicture(icon.name, 1));
    }
}

} // namespace

void ArtLibrary::BuildAll() {
    AddField();
    AddDiscs();
    AddKnives();
    AddInterface();
}

engine::Picture ArtLibrary::AppIcon(int size) { return AppIconArt::Picture(size); }

} // namespace art
