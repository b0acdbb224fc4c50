#include "art/ArtLibrary.h"

#include <array>
#include <functional>
#include <vector>

#include "art/AppIconArt.h"
#include "art/BackdropArt.h"
#include "art/Canvas.h"
#include "art/CheeseArt.h"
#include "art/ClockArt.h"
#include "art/CoinArt.h"
#include "art/CompassArt.h"
#include "art/CookieArt.h"
#include "art/DiscBreaker.h"
#include "art/DonutArt.h"
#include "art/IconArt.h"
#include "art/KnifeArt.h"
#include "art/KnifeStyles.h"
#include "art/LifebuoyArt.h"
#include "art/ObstacleArt.h"
#include "art/ParticleArt.h"
#include "art/PictureNames.h"
#include "art/PizzaArt.h"
#include "art/PlanetArt.h"
#include "art/RecordArt.h"
#include "art/ShieldArt.h"
#include "art/SunflowerArt.h"
#include "art/TargetArt.h"
#include "art/TyreArt.h"
#include "art/UiArt.h"
#include "engine/core/ParallelJobs.h"
#include "engine/render/PictureLibrary.h"

namespace art {

namespace {

using engine::Picture;
using Pictures = std::vector<Picture>;
// Draws one picture or a few that belong together; the makers run at once on the cores.
using Maker = std::function<Pictures()>;

constexpr float kWorld = 128;
constexpr int kDiscSize = 384;
constexpr float kDiscRadius = 188;
constexpr int kCoinSize = 58;

using DrawDisc = std::function<void(Canvas&, engine::Vec2, float)>;

Picture DiscPicture(const char* name, DrawDisc draw, int size, float radius, float pixelsPerUnit) {
    Canvas canvas(size, size);
    draw(canvas, {size * 0.5f, size * 0.5f}, radius);
    return canvas.ToPicture(name, pixelsPerUnit);
}

// A disc and the pieces it breaks into.
Pictures Breakable(Picture whole, const DiscBreaker& breaker) {
    Pictures pictures = breaker.Break(whole);
    pictures.push_back(std::move(whole));
    return pictures;
}

Maker One(Picture (*make)()) {
    return [make] { return Pictures{make()}; };
}

void AddDiscs(std::vector<Maker>& makers) {
    // The target and the bosses break along the same cracks, laid once.
    static const DiscBreaker discs(kDiscSize, kDiscSize, {0.5f, 0.5f}, PictureNames::DiscPieces,
                                   PictureNames::FirstPieceAngle, 1);
    for (std::size_t i = 0; i < PictureNames::Targets.size(); ++i)
        makers.push_back([i] {
            const TargetArt::Wood& wood = TargetArt::Woods()[i];
            DrawDisc draw = [&wood](Canvas& canvas, engine::Vec2 o, float r) { TargetArt::Draw(canvas, o, r, wood); };
            return Breakable(DiscPicture(PictureNames::Targets[i], draw, kDiscSize, kDiscRadius, kWorld), discs);
        });
    const std::array<DrawDisc, PictureNames::Bosses.size()> bosses{
        CheeseArt::Draw,   ShieldArt::Draw, TyreArt::Draw,    PizzaArt::Draw,  PlanetArt::Draw,    ClockArt::Draw,
        DonutArt::Draw,    CompassArt::Draw, RecordArt::Draw, CookieArt::Draw, LifebuoyArt::Draw, SunflowerArt::Draw};
    for (std::size_t i = 0; i < bosses.size(); ++i)
        makers.push_back([i, draw = bosses[i]] {
            return Breakable(DiscPicture(PictureNames::Bosses[i], draw, kDiscSize, kDiscRadius, kWorld), discs);
        });
    makers.push_back([] {
        const DiscBreaker coin(kCoinSize, kCoinSize, {0.5f, 0.5f}, PictureNames::CoinPieces,
                               PictureNames::FirstPieceAngle, 9);
        return Breakable(DiscPicture(PictureNames::Coin, CoinArt::Draw, kCoinSize, kCoinSize * 0.5f - 0.5f, kWorld),
                         coin);
    });
}

void AddKnives(std::vector<Maker>& makers) {
    for (int i = 0; i < KnifeStyles::kSkinCount; ++i)
        makers.push_back([i] {
            return Pictures{KnifeArt::Picture(PictureNames::KnifeSkin(i), KnifeStyles::Skins()[i], 1, kWorld)};
        });
    makers.push_back([] {
        return Pictures{KnifeArt::Picture(PictureNames::Knife, KnifeStyles::Skins()[0], 1, kWorld),
                        KnifeArt::Picture(PictureNames::StuckKnife, KnifeStyles::Stuck(), 1, kWorld)};
    });
}

void AddField(std::vector<Maker>& makers) {
    for (int sky = 0; sky < BackdropArt::kSkies; ++sky) makers.push_back([sky] { return Pictures{BackdropArt::Picture(sky)}; });
    makers.push_back([] {
        Canvas apple(64, 64);
        ObstacleArt::Draw(apple);
        return Pictures{apple.ToPicture(PictureNames::Obstacle, kWorld)};
    });
    for (Picture (*particle)() :
         {ParticleArt::Spark, ParticleArt::Chip, ParticleArt::Shard, ParticleArt::Dot, ParticleArt::Square})
        makers.push_back(One(particle));
}

void AddInterface(std::vector<Maker>& makers) {
    for (Picture (*background)() : {UiArt::Button, UiArt::RoundButton, UiArt::Panel, UiArt::CountdownRing})
        makers.push_back(One(background));
    makers.push_back([] {
        return Pictures{DiscPicture(PictureNames::CoinIcon, CoinArt::Draw, 64, 31.5f, 1),
                        KnifeArt::Picture(PictureNames::KnifeIcon, KnifeStyles::Silhouette(), 0.6f, 1)};
    });
    for (const IconArt::Icon& icon : IconArt::All())
        makers.push_back([&icon] {
            Canvas canvas(IconArt::kSize, IconArt::kSize);
            icon.draw(canvas);
            return Pictures{canvas.ToPicture(icon.name, 1)};
        });
}

} // namespace

void ArtLibrary::BuildAll() {
    std::vector<Maker> makers;
    AddField(makers);
    AddDiscs(makers);
    AddKnives(makers);
    AddInterface(makers);
    for (Pictures& pictures : engine::ParallelJobs::Collect(makers))
        for (Picture& picture : pictures) engine::PictureLibrary::Add(std::move(picture));
}

engine::Picture ArtLibrary::AppIcon(int size) { return AppIconArt::Picture(size); }

} // namespace art
