#include "art/ArtLibrary.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "art/AppIconArt.h"
#include "art/BackdropArt.h"
#include "art/BeachBallArt.h"
#include "art/Canvas.h"
#include "art/CheeseArt.h"
#include "art/ClockArt.h"
#include "art/CoinArt.h"
#include "art/CompassArt.h"
#include "art/CookieArt.h"
#include "art/DartboardArt.h"
#include "art/DiscBreaker.h"
#include "art/DonutArt.h"
#include "art/EyeArt.h"
#include "art/GearArt.h"
#include "art/GuardPlateArt.h"
#include "art/IconArt.h"
#include "art/KnifeArt.h"
#include "art/KnifeStyles.h"
#include "art/LifebuoyArt.h"
#include "art/MoonArt.h"
#include "art/ObstacleArt.h"
#include "art/OrangeArt.h"
#include "art/ParticleArt.h"
#include "art/PictureNames.h"
#include "art/PieArt.h"
#include "art/PizzaArt.h"
#include "art/PlanetArt.h"
#include "art/RecordArt.h"
#include "art/SawbladeArt.h"
#include "art/ShieldArt.h"
#include "art/SnowflakeArt.h"
#include "art/SunArt.h"
#include "art/SunflowerArt.h"
#include "art/TargetArt.h"
#include "art/TyreArt.h"
#include "art/UiArt.h"
#include "art/WagonWheelArt.h"
#include "art/WatermelonArt.h"
#include "engine/render/PictureLibrary.h"

namespace art {

namespace {

using engine::Picture;
using Pictures = std::vector<Picture>;

// A group of pictures made together, registered under the names it makes. `ahead` groups
// are shown by every run and made at start-up on the cores, with their pixels where the
// first frame draws them, as sizes only where they are drawn later, if at all (the
// particles, which fly when something is hit, the menus' icons, of which each screen shows
// a few, and the revive panel's countdown ring); the others (the bosses, which a stage may
// never reach, and the knife skins, which the shop shows) when first asked for.
struct Maker {
    std::vector<std::string> names;
    std::function<Pictures()> make;
    bool ahead;
    bool drawnAtOnce = true;  // an ahead group's pixels are kept for the first frame
};

constexpr float kWorld = 128;
constexpr int kDiscSize = 384;
constexpr float kDiscRadius = 188;
constexpr int kCoinSize = 58;

using DrawDisc = std::function<void(Canvas&, engine::Vec2, float)>;

Picture DiscPicture(const char* name, DrawDisc draw, int size, float radius, float pixelsPerUnit) {
    Canvas canvas(size, size);
    draw(canvas, {size * 0.5f, size * 0.5f}, radius);
    return std::move(canvas).ToPicture(name, pixelsPerUnit);
}

std::vector<std::string> PiecesOf(const std::string& whole, int pieces) {
    std::vector<std::string> names;
    for (int i = 0; i < pieces; ++i) names.push_back(PictureNames::Piece(whole, i));
    return names;
}

Maker One(const char* name, Picture (*make)(), bool drawnAtOnce = true) {
    return {{name}, [make] { return Pictures{make()}; }, true, drawnAtOnce};
}

// A disc and the pieces it breaks into, in groups of their own: the disc is drawn when it
// is first shown, its pieces (cut from it drawn again) when it first breaks, seconds later,
// so they hold no pixels meanwhile. `ahead`: the disc is made at start-up, its pieces as
// sizes only.
void AddBreakable(std::vector<Maker>& makers, const char* name, std::function<Picture()> disc,
                  const DiscBreaker& breaker, int pieces, bool ahead) {
    makers.push_back({{name}, [disc] { return Pictures{disc()}; }, ahead});
    makers.push_back({PiecesOf(name, pieces), [disc, &breaker] { return breaker.Break(disc()); }, ahead, false});
}

void AddDiscs(std::vector<Maker>& makers) {
    // The target and the bosses break along the same cracks, laid once. The scene's own wood
    // is shown by every run, the other woods when a range of stages asks.
    static const DiscBreaker discs(kDiscSize, kDiscSize, {0.5f, 0.5f}, PictureNames::DiscPieces,
                                   PictureNames::FirstPieceAngle, 1);
    for (std::size_t i = 0; i < PictureNames::Targets.size(); ++i) {
        auto wood = [i] {
            const TargetArt::Wood& look = TargetArt::Woods()[i];
            DrawDisc draw = [&look](Canvas& canvas, engine::Vec2 o, float r) { TargetArt::Draw(canvas, o, r, look); };
            return DiscPicture(PictureNames::Targets[i], draw, kDiscSize, kDiscRadius, kWorld);
        };
        AddBreakable(makers, PictureNames::Targets[i], wood, discs, PictureNames::DiscPieces, i == 0);
    }
    const std::array<DrawDisc, PictureNames::Bosses.size()> bosses{
        CheeseArt::Draw,     ShieldArt::Draw,    TyreArt::Draw,      PizzaArt::Draw,        PlanetArt::Draw,
        ClockArt::Draw,      DonutArt::Draw,     CompassArt::Draw,   RecordArt::Draw,       CookieArt::Draw,
        LifebuoyArt::Draw,   SunflowerArt::Draw, WatermelonArt::Draw, OrangeArt::Draw,      GearArt::Draw,
        DartboardArt::Draw,  SawbladeArt::Draw,  SunArt::Draw,       MoonArt::Draw,         BeachBallArt::Draw,
        SnowflakeArt::Draw,  PieArt::Draw,       WagonWheelArt::Draw, EyeArt::Draw};
    for (std::size_t i = 0; i < bosses.size(); ++i)
        AddBreakable(makers, PictureNames::Bosses[i],
                     [i, draw = bosses[i]] { return DiscPicture(PictureNames::Bosses[i], draw, kDiscSize, kDiscRadius, kWorld); },
                     discs, PictureNames::DiscPieces, false);
    static const DiscBreaker coin(kCoinSize, kCoinSize, {0.5f, 0.5f}, PictureNames::CoinPieces,
                                  PictureNames::FirstPieceAngle, 9);
    AddBreakable(makers, PictureNames::Coin,
                 [] { return DiscPicture(PictureNames::Coin, CoinArt::Draw, kCoinSize, kCoinSize * 0.5f - 0.5f, kWorld); },
                 coin, PictureNames::CoinPieces, true);
}

void AddKnives(std::vector<Maker>& makers) {
    for (int i = 0; i < KnifeStyles::kSkinCount; ++i)
        makers.push_back({{PictureNames::KnifeSkin(i)}, [i] {
                              return Pictures{KnifeArt::Picture(PictureNames::KnifeSkin(i), KnifeStyles::Skins()[i], 1, kWorld)};
                          },
                          false});
    makers.push_back({{PictureNames::Knife, PictureNames::StuckKnife}, [] {
                          return Pictures{KnifeArt::Picture(PictureNames::Knife, KnifeStyles::Skins()[0], 1, kWorld),
                                          KnifeArt::Picture(PictureNames::StuckKnife, KnifeStyles::Stuck(), 1, kWorld)};
                      },
                      true});
}

void AddField(std::vector<Maker>& makers) {
    for (int sky = 0; sky < BackdropArt::kSkies; ++sky)
        makers.push_back({{PictureNames::Backdrops[static_cast<std::size_t>(sky)]},
                          [sky] { return Pictures{BackdropArt::Picture(sky)}; },
                          sky == 0});
    for (std::size_t boss = 0; boss < PictureNames::Bosses.size(); ++boss)
        makers.push_back({{PictureNames::BossBackdrop(boss)}, [boss] { return Pictures{BackdropArt::BossPicture(boss)}; }, false});
    for (int kind = 0; kind < ObstacleArt::kKinds; ++kind)
        makers.push_back({{PictureNames::Obstacles[static_cast<std::size_t>(kind)]}, [kind] {
                              Canvas obstacle(64, 64);
                              ObstacleArt::Draw(obstacle, static_cast<ObstacleArt::Kind>(kind));
                              return Pictures{std::move(obstacle).ToPicture(PictureNames::Obstacles[static_cast<std::size_t>(kind)], kWorld)};
                          },
                          kind == 0});
    // Only a guarded boss shows it.
    makers.push_back({{PictureNames::GuardPlate}, [] {
                          Canvas plate(GuardPlateArt::kWidth, GuardPlateArt::kHeight);
                          GuardPlateArt::Draw(plate);
                          return Pictures{std::move(plate).ToPicture(PictureNames::GuardPlate, kWorld)};
                      },
                      false});
    makers.push_back(One(PictureNames::Spark, ParticleArt::Spark, false));
    makers.push_back(One(PictureNames::Chip, ParticleArt::Chip, false));
    makers.push_back(One(PictureNames::Shard, ParticleArt::Shard, false));
    makers.push_back(One(PictureNames::Dot, ParticleArt::Dot, false));
    makers.push_back(One(PictureNames::Square, ParticleArt::Square, false));
}

void AddInterface(std::vector<Maker>& makers) {
    makers.push_back(One(PictureNames::Button, UiArt::Button));
    makers.push_back(One(PictureNames::RoundButton, UiArt::RoundButton));
    makers.push_back(One(PictureNames::Panel, UiArt::Panel));
    makers.push_back(One(PictureNames::CountdownRing, UiArt::CountdownRing, false));
    makers.push_back(One(PictureNames::FocusRing, UiArt::FocusRing, false));
    makers.push_back(One(PictureNames::FocusRingRound, UiArt::FocusRingRound, false));
    makers.push_back({{PictureNames::CoinIcon, PictureNames::KnifeIcon}, [] {
                          return Pictures{DiscPicture(PictureNames::CoinIcon, CoinArt::Draw, 64, 31.5f, 1),
                                          KnifeArt::Picture(PictureNames::KnifeIcon, KnifeStyles::Silhouette(), 0.6f, 1)};
                      },
                      true});
    for (const IconArt::Icon& icon : IconArt::All())
        makers.push_back({{icon.name}, [&icon] {
                              Canvas canvas(IconArt::kSize, IconArt::kSize);
                              icon.draw(canvas);
                              return Pictures{std::move(canvas).ToPicture(icon.name, 1)};
                          },
                          true, false});
}

} // namespace

void ArtLibrary::BuildAll() {
    std::vector<Maker> makers;
    AddField(makers);
    AddDiscs(makers);
    AddKnives(makers);
    AddInterface(makers);
    for (Maker& maker : makers) engine::PictureLibrary::Register(std::move(maker.names), std::move(maker.make), maker.ahead,
                                                                     maker.drawnAtOnce);
    engine::PictureLibrary::MakeAhead();
}

engine::Picture ArtLibrary::AppIcon(int size) { return AppIconArt::Picture(size); }

} // namespace art
