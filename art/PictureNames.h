#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace art {

// The names under which ArtLibrary::BuildAll registers every picture of the game.
//
// World pictures use 128 pixels per world unit (the camera shows 10 units of height
// on a 1280-pixel reference screen, so they are drawn 1:1) and pivot at their centre:
//   Backdrops, BossBackdrop(i)
//                  180 x 320 at 32 px/unit: 5.625 x 10 units, the view at the reference screen.
//   Targets, Bosses 384 x 384: discs of radius 188 px (1.47 units) around the pivot.
//   Piece(disc, i) the DiscPieces wedges of a disc (CoinPieces for the coin), cut
//                  from the very picture along jagged cracks from its centre: each keeps
//                  the disc's pivot, so a piece put at the disc's position, rotation and
//                  scale lies exactly where it was cut from, and the pieces together give
//                  back the disc. Their sizes vary (each is cropped to what it holds).
//                  Piece i of a disc spans the screen angles 90 + 90 i .. 180 + 90 i
//                  (counter-clockwise from pointing right, give or take the cracks'
//                  wander), so its centroid lies about 0.88 units from the pivot toward
//                  angle 135 + 90 i; the coin's three span 120 degrees each from 90.
//   Knife, KnifeSkin(i), StuckKnife
//                  40 x 154 (0.31 x 1.2 units), pointing up; the tip, the point that meets
//                  the rim, is the middle of the top edge: 77 px = 0.6 units straight
//                  above the pivot. Knife is the same picture as KnifeSkin(0); StuckKnife
//                  is the muted knife already in the target when a stage begins.
//   Obstacles      64 x 64 (0.5 units): an apple (Obstacle, the scene's own), a stone, a nut.
//   GuardPlate     112 x 72: one plate of a boss's guard, shown in an obstacle's place (its
//                  centre 0.22 units above the rim); neighbouring plates join along the rim
//                  (GuardPlateArt).
//   Coin           58 x 58 (0.45 units).
//   Spark, Chip, Shard, Dot, Square
//                  particles: Spark and Chip for a knife's hit, Chip and Shard for
//                  bursts; Shard, Dot and Square are white, for tinting.
//
// UI pictures are in reference pixels (pixelsPerUnit 1), white or light so that they can
// be tinted, pivot at their centre: Button 360 x 128, RoundButton 144 x 144 and
// Panel 144 x 144 (white faces over a lighter grey lip along the bottom; the panel is
// drawn sliced, UiArt::kPanelBorder),
// CountdownRing 240 x 240 (a thick ring, emptied by fill amount), FocusRing 112 x 112
// (sliced, UiArt::kFocusBorder) and FocusRingRound 176 x 176 (dark and white, not for
// tinting), the icons 96 x 96
// (pure white), KnifeIcon 24 x 93 (a flat knife, pointing up), CoinIcon 64 x 64 (gold,
// not for tinting).
class PictureNames {
public:
    static constexpr const char* Backdrop = "backdrop";
    static constexpr const char* Target = "target";
    // The looks of the ranges of normal stages, the scene's own first.
    static constexpr std::array<const char*, 8> Backdrops{Backdrop,       "backdrop_dusk",  "backdrop_forest",
                                                          "backdrop_ember", "backdrop_dawn",  "backdrop_ocean",
                                                          "backdrop_storm", "backdrop_aurora"};
    static constexpr std::array<const char*, 8> Targets{Target,          "target_birch",  "target_cherry", "target_ebony",
                                                        "target_walnut", "target_maple",  "target_ash",    "target_driftwood"};
    static constexpr std::array<const char*, 24> Bosses{
        "boss_cheese",  "boss_shield",    "boss_tyre",    "boss_pizza",      "boss_planet",    "boss_clock",
        "boss_donut",   "boss_compass",   "boss_record",  "boss_cookie",     "boss_lifebuoy",  "boss_sunflower",
        "boss_melon",   "boss_orange",    "boss_gear",    "boss_dartboard",  "boss_sawblade",  "boss_sun",
        "boss_moon",    "boss_beachball", "boss_snowflake", "boss_pie",      "boss_wagonwheel", "boss_eye"};
    // Each boss's own sky, behind its fight: "backdrop_<boss picture>".
    static std::string BossBackdrop(std::size_t boss) { return std::string("backdrop_") + Bosses[boss]; }
    static constexpr int DiscPieces = 4;
    static constexpr float FirstPieceAngle = 90;

    static constexpr const char* Knife = "knife";
    static constexpr int KnifeSkins = 24;
    static constexpr const char* StuckKnife = "knife_stuck";
    static constexpr const char* Obstacle = "obstacle";
    // The kinds of obstacle (ObstacleArt::Kind order), the scene's own first.
    static constexpr std::array<const char*, 3> Obstacles{Obstacle, "obstacle_stone", "obstacle_nut"};
    static constexpr const char* GuardPlate = "guard_plate";
    static constexpr const char* Coin = "coin";
    static constexpr int CoinPieces = 3;

    static constexpr const char* Spark = "fx_spark";
    static constexpr const char* Chip = "fx_chip";
    static constexpr const char* Shard = "fx_shard";
    static constexpr const char* Dot = "fx_dot";
    static constexpr const char* Square = "fx_square";

    static constexpr const char* Button = "ui_button";
    static constexpr const char* RoundButton = "ui_button_round";
    static constexpr const char* Panel = "ui_panel";
    static constexpr const char* CountdownRing = "ui_countdown_ring";
    static constexpr const char* FocusRing = "ui_focus_ring";
    static constexpr const char* FocusRingRound = "ui_focus_ring_round";
    static constexpr const char* CoinIcon = "ui_coin";
    static constexpr const char* KnifeIcon = "ui_knife";

    static constexpr const char* PlayIcon = "icon_play";
    static constexpr const char* RestartIcon = "icon_restart";
    static constexpr const char* ShopIcon = "icon_shop";
    static constexpr const char* SettingsIcon = "icon_settings";
    static constexpr const char* SoundOnIcon = "icon_sound_on";
    static constexpr const char* SoundOffIcon = "icon_sound_off";
    static constexpr const char* MusicOnIcon = "icon_music_on";
    static constexpr const char* MusicOffIcon = "icon_music_off";
    static constexpr const char* MotionOnIcon = "icon_motion_on";
    static constexpr const char* MotionOffIcon = "icon_motion_off";
    static constexpr const char* StarIcon = "icon_star";
    static constexpr const char* GiftIcon = "icon_gift";
    static constexpr const char* VideoIcon = "icon_video";
    static constexpr const char* BackIcon = "icon_back";
    static constexpr const char* LockIcon = "icon_lock";
    static constexpr const char* CheckIcon = "icon_check";

    // "knife_skin_<i>" for skins 0 .. KnifeSkins - 1.
    static std::string KnifeSkin(int index) { return "knife_skin_" + std::to_string(index); }
    // "<whole>_piece_<i>".
    static std::string Piece(const std::string& whole, int index) { return whole + "_piece_" + std::to_string(index); }
    // Every name above, pieces and skins spelt out.
    static std::vector<std::string> All();
};

} // namespace art
