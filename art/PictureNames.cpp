/*
 * Builds the flat list of picture names from the header's constants and naming functions, with
 * each disc's name directly before those of its pieces.
 */
#include "art/PictureNames.h"

namespace art {

std::vector<std::string> PictureNames::All() {
    std::vector<std::string> names{Knife, StuckKnife, Obstacle, GuardPlate, Coin, Spark, Chip, Shard, Dot, Square,
                                   Button, RoundButton, Panel, CountdownRing, FocusRing, FocusRingRound, CoinIcon, KnifeIcon, PlayIcon,
                                   RestartIcon, ShopIcon, SettingsIcon, SoundOnIcon, SoundOffIcon, MusicOnIcon,
                                   MusicOffIcon, MotionOnIcon, MotionOffIcon, StarIcon, GiftIcon, VideoIcon, BackIcon, LockIcon, CheckIcon};
    names.insert(names.end(), Backdrops.begin(), Backdrops.end());
    for (std::size_t i = 0; i < Bosses.size(); ++i) names.push_back(BossBackdrop(i));
    // The first obstacle is already in the opening list, so starting at begin() would name it
    // twice.
    names.insert(names.end(), Obstacles.begin() + 1, Obstacles.end());
    std::vector<std::string> discs(Targets.begin(), Targets.end());
    discs.insert(discs.end(), Bosses.begin(), Bosses.end());
    // Every disc adds five names, its own and four pieces: 8 targets and 24 bosses make 160.
    for (const std::string& disc : discs) {
        names.push_back(disc);
        for (int i = 0; i < DiscPieces; ++i) names.push_back(Piece(disc, i));
    }
    for (int i = 0; i < CoinPieces; ++i) names.push_back(Piece(Coin, i));
    for (int i = 0; i < KnifeSkins; ++i) names.push_back(KnifeSkin(i));
    return names;
}

} // namespace art
