#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/ArtLibrary.h"
#include "art/PictureNames.h"
#include "engine/core/EngineContext.h"
#include "engine/render/PictureLibrary.h"

namespace {

using art::PictureNames;
using engine::Picture;
using engine::PictureLibrary;

class ArtLibraryTest : public ::testing::Test {
protected:
    // Each test starts from a fresh process state, so with an empty library.
    void SetUp() override { art::ArtLibrary::BuildAll(); }

    // The picture with its pixels (one made when first asked for holds only its size).
    static const Picture& Get(const std::string& name) {
        auto picture = PictureLibrary::Find(name);
        if (!picture) throw std::runtime_error("no picture " + name);
        PictureLibrary::Pixels(*picture);
        return *picture;
    }
};

int Alpha(const Picture& p, int x, int y) { return p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4 + 3]; }

int FirstSolidRow(const Picture& p) {
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (Alpha(p, x, y) >= 128) return y;
    return p.height;
}

std::vector<std::string> Discs() {
    std::vector<std::string> discs(PictureNames::Targets.begin(), PictureNames::Targets.end());
    discs.insert(discs.end(), PictureNames::Bosses.begin(), PictureNames::Bosses.end());
    return discs;
}

std::vector<std::string> Knives() {
    std::vector<std::string> knives{PictureNames::Knife, PictureNames::StuckKnife};
    for (int i = 0; i < PictureNames::KnifeSkins; ++i) knives.push_back(PictureNames::KnifeSkin(i));
    return knives;
}

std::vector<std::string> Icons() {
    return {PictureNames::PlayIcon,     PictureNames::RestartIcon,  PictureNames::ShopIcon,
            PictureNames::SettingsIcon, PictureNames::SoundOnIcon,  PictureNames::SoundOffIcon,
            PictureNames::MusicOnIcon,  PictureNames::MusicOffIcon, PictureNames::MotionOnIcon,
            PictureNames::MotionOffIcon, PictureNames::StarIcon,
            PictureNames::GiftIcon,     PictureNames::VideoIcon,    PictureNames::BackIcon,
            PictureNames::LockIcon,     PictureNames::CheckIcon};
}

struct Size {
    int width, height;
    float pixelsPerUnit;
};

// The sizes PictureNames.h documents, for every whole picture (pieces are cropped).
std::map<std::string, Size> DocumentedSizes() {
    std::map<std::string, Size> sizes{
        {PictureNames::Coin, {58, 58, 128}},          {PictureNames::Button, {360, 128, 1}},
        {PictureNames::RoundButton, {144, 144, 1}},   {PictureNames::Panel, {144, 144, 1}},
        {PictureNames::CountdownRing, {240, 240, 1}}, {PictureNames::CoinIcon, {64, 64, 1}},
        {PictureNames::KnifeIcon, {24, 93, 1}},       {PictureNames::FocusRing, {112, 112, 1}},
        {PictureNames::FocusRingRound, {176, 176, 1}},
    };
    for (const char* backdrop : PictureNames::Backdrops) sizes[backdrop] = {180, 320, 32};
    for (std::size_t boss = 0; boss < PictureNames::Bosses.size(); ++boss) sizes[PictureNames::BossBackdrop(boss)] = {180, 320, 32};
    for (const char* obstacle : PictureNames::Obstacles) sizes[obstacle] = {64, 64, 128};
    sizes[PictureNames::GuardPlate] = {112, 72, 128};
    for (const std::string& disc : Discs()) sizes[disc] = {384, 384, 128};
    for (const std::string& knife : Knives()) sizes[knife] = {40, 154, 128};
    for (const std::string& icon : Icons()) sizes[icon] = {96, 96, 1};
    return sizes;
}

TEST_F(ArtLibraryTest, EveryNamedPictureIsThereWithItsDocumentedSizeAndPivot) {
    std::map<std::string, Size> sizes = DocumentedSizes();
    std::vector<std::string> names = PictureNames::All();
    EXPECT_EQ(PictureLibrary::Count(), names.size());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(PictureLibrary::Has(name));
        const Picture& p = Get(name);
        EXPECT_EQ(p.name, name);
        ASSERT_EQ(p.rgba.size(), static_cast<std::size_t>(p.width) * p.height * 4);
        auto size = sizes.find(name);
        if (size == sizes.end()) {  // a piece: checked for placement below
            EXPECT_EQ(p.pixelsPerUnit, 128);
            continue;
        }
        EXPECT_EQ(p.width, size->second.width);
        EXPECT_EQ(p.height, size->second.height);
        EXPECT_EQ(p.pixelsPerUnit, size->second.pixelsPerUnit);
        EXPECT_EQ(p.pivot.x, 0.5f);
        EXPECT_EQ(p.pivot.y, 0.5f);
    }
    // Every picture that is not a piece has a documented size: the table is complete.
    for (const auto& [name, size] : sizes) EXPECT_TRUE(PictureLibrary::Has(name)) << name;
}

TEST_F(ArtLibraryTest, PicturesHaveOpaquePixelsAndDiscsHaveClearCorners) {
    for (const std::string& name : PictureNames::All()) {
        const Picture& p = Get(name);
        int opaque = 0;
        for (std::size_t i = 3; i < p.rgba.size(); i += 4) opaque += p.rgba[i] == 255;
        EXPECT_GT(opaque, 0) << name;
    }
    std::vector<std::string> discs = Discs();
    discs.push_back(PictureNames::Coin);
    discs.push_back(PictureNames::CoinIcon);
    discs.push_back(PictureNames::RoundButton);
    for (const std::string& name : discs) {
        const Picture& p = Get(name);
        SCOPED_TRACE(name);
        EXPECT_EQ(Alpha(p, 0, 0), 0);
        EXPECT_EQ(Alpha(p, p.width - 1, 0), 0);
        EXPECT_EQ(Alpha(p, 0, p.height - 1), 0);
        EXPECT_EQ(Alpha(p, p.width - 1, p.height - 1), 0);
        EXPECT_EQ(Alpha(p, p.width / 2, p.height / 2), 255);
    }
    // A disc of radius 188 around the middle: solid just inside, clear just outside.
    for (const std::string& name : Discs()) {
        const Picture& p = Get(name);
        EXPECT_EQ(Alpha(p, 192 + 185, 192), 255) << name;
        EXPECT_EQ(Alpha(p, 192, 192 - 190), 0) << name;
    }
}

// Pieces put at the disc's position, through their own pivots, give back the disc.
TEST_F(ArtLibraryTest, PiecesReassembleTheirDiscAndLieWhereDocumented) {
    std::vector<std::pair<std::string, int>> breakable;
    for (const std::string& disc : Discs()) breakable.push_back({disc, PictureNames::DiscPieces});
    breakable.push_back({PictureNames::Coin, PictureNames::CoinPieces});
    for (const auto& [name, count] : breakable) {
        SCOPED_TRACE(name);
        const Picture& whole = Get(name);
        float pivotX = whole.pivot.x * whole.width, pivotY = (1 - whole.pivot.y) * whole.height;
        std::vector<int> sum(static_cast<std::size_t>(whole.width) * whole.height, 0);
        for (int i = 0; i < count; ++i) {
            const Picture& piece = Get(PictureNames::Piece(name, i));
            // The piece's top-left corner in the whole picture, from the two pivots.
            float left = pivotX - piece.pivot.x * piece.width;
            float top = pivotY - (1 - piece.pivot.y) * piece.height;
            int x0 = static_cast<int>(std::lround(left)), y0 = static_cast<int>(std::lround(top));
            ASSERT_NEAR(left, x0, 1e-3);
            ASSERT_NEAR(top, y0, 1e-3);
            double mass = 0, cx = 0, cy = 0;
            for (int y = 0; y < piece.height; ++y)
                for (int x = 0; x < piece.width; ++x) {
                    int a = Alpha(piece, x, y);
                    if (a == 0) continue;
                    ASSERT_TRUE(x0 + x >= 0 && x0 + x < whole.width && y0 + y >= 0 && y0 + y < whole.height);
                    std::size_t at = static_cast<std::size_t>(y0 + y) * whole.width + x0 + x;
                    sum[at] += a;
                    for (int c = 0; c < 3; ++c)  // cut from the very picture
                        ASSERT_EQ(piece.rgba[(static_cast<std::size_t>(y) * piece.width + x) * 4 + c], whole.rgba[at * 4 + c]);
                    mass += a;
                    cx += a * (x0 + x + 0.5 - pivotX);
                    cy += a * (pivotY - (y0 + y + 0.5));
                }
            // The centroid lies toward the documented angle, at about 0.88 units for a disc.
            double degrees = std::atan2(cy, cx) * 180 / 3.14159265358979;
            double expected = PictureNames::FirstPieceAngle + 360.0 / count * (i + 0.5);
            EXPECT_NEAR(std::remainder(degrees - expected, 360.0), 0, 15) << "piece " << i;
            if (count == PictureNames::DiscPieces) {
                EXPECT_NEAR(std::hypot(cx, cy) / mass / whole.pixelsPerUnit, 0.88, 0.08) << "piece " << i;
            }
        }
        // Rounding costs a step or two per piece; where all cracks meet, at the pivot, the
        // pieces' edge coverages do not quite add up, in the pixels right round it.
        for (std::size_t i = 0; i < sum.size(); ++i) {
            float x = i % whole.width + 0.5f, y = i / whole.width + 0.5f;
            int tolerance = std::hypot(x - pivotX, y - pivotY) < 2 ? 40 : 8;
            ASSERT_LE(std::abs(sum[i] - whole.rgba[i * 4 + 3]), tolerance) << "at (" << x << ", " << y << ")";
        }
    }
}

TEST_F(ArtLibraryTest, KnivesPointUpWithTheTipAtTheTopMiddle) {
    std::vector<std::string> knives = Knives();
    knives.push_back(PictureNames::KnifeIcon);
    for (const std::string& name : knives) {
        SCOPED_TRACE(name);
        const Picture& p = Get(name);
        // The first row with a solid pixel is at the top, and that pixel is the middle one.
        int row = FirstSolidRow(p);
        EXPECT_LE(row, 3);
        for (int x = 0; x < p.width; ++x)
            if (Alpha(p, x, row) >= 128) {
                EXPECT_LE(std::fabs(x + 0.5f - p.width * 0.5f), 2.0f) << "column " << x;
            }
        // In the world the tip is 0.6 units straight above the pivot.
        if (name != PictureNames::KnifeIcon) {
            EXPECT_NEAR((1 - p.pivot.y) * p.height / p.pixelsPerUnit, 0.6f, 0.01f);
        }
    }
}

// Plates stand on neighbouring rim places, 22.5 degrees apart round the target's centre (188
// pixels below the rim, the plate's centre 0.22 units above it): each plate is solid across
// the joins with its neighbours, halfway between two places, so a row of them has no gap;
// and it stops soon after, leaving the place beyond its neighbour clear.
TEST_F(ArtLibraryTest, GuardPlatesJoinAlongTheRim) {
    const Picture& p = Get(PictureNames::GuardPlate);
    const float centreX = p.width * 0.5f, centreY = p.height * 0.5f + 0.22f * 128 + 188;
    auto alphaAt = [&](float degrees, float radius) {
        const float turn = degrees * 3.14159265f / 180;
        return Alpha(p, static_cast<int>(centreX + radius * std::sin(turn)),
                     static_cast<int>(centreY - radius * std::cos(turn)));
    };
    for (float side : {-1.0f, 1.0f})
        for (float above = 1; above <= 48; above += 4) {
            EXPECT_EQ(alphaAt(side * 11.25f, 188 + above), 255) << side << " " << above;
            EXPECT_EQ(alphaAt(side * 14.5f, 188 + above), 0) << side << " " << above;
        }
}

TEST_F(ArtLibraryTest, TheEightSkinsDifferAndTheKnifeIsTheFirst) {
    EXPECT_EQ(Get(PictureNames::Knife).rgba, Get(PictureNames::KnifeSkin(0)).rgba);
    for (int i = 0; i < PictureNames::KnifeSkins; ++i)
        for (int j = i + 1; j < PictureNames::KnifeSkins; ++j) {
            const Picture& a = Get(PictureNames::KnifeSkin(i));
            const Picture& b = Get(PictureNames::KnifeSkin(j));
            int differing = 0;
            for (std::size_t k = 0; k < a.rgba.size(); k += 4)
                for (int c = 0; c < 4; ++c) {
                    if (std::abs(a.rgba[k + c] - b.rgba[k + c]) > 32) {
                        ++differing;
                        break;
                    }
                }
            EXPECT_GT(differing, 300) << "skins " << i << " and " << j;
        }
}

// Whether every channel of every pixel, as it shows (weighted by its alpha), is at least
// `least`, give or take one level: faint edge pixels carry their colour only that closely.
bool AtLeast(const Picture& p, int least, std::size_t* where) {
    for (std::size_t i = 0; i < p.rgba.size(); i += 4)
        for (int c = 0; c < 3; ++c)
            if (p.rgba[i + c] * p.rgba[i + 3] < least * p.rgba[i + 3] - 255) {
                *where = i / 4;
                return false;
            }
    return true;
}

// UI pictures are tinted at run time, so they are drawn in white and near-white only;
// the icons in pure white.
TEST_F(ArtLibraryTest, InterfacePicturesAreLightForTinting) {
    std::size_t where = 0;
    for (const char* name : {PictureNames::Button, PictureNames::RoundButton, PictureNames::Panel,
                             PictureNames::CountdownRing, PictureNames::KnifeIcon})
        EXPECT_TRUE(AtLeast(Get(name), 0xD0, &where)) << name << " pixel " << where;
    for (const std::string& name : Icons()) {
        const Picture& p = Get(name);
        EXPECT_TRUE(AtLeast(p, 255, &where)) << name << " pixel " << where;
        int covered = 0;
        for (std::size_t i = 3; i < p.rgba.size(); i += 4) covered += p.rgba[i] > 0;
        // Bold enough to read, and with a margin: the border rows and columns stay clear.
        EXPECT_GT(covered, 96 * 96 / 8) << name;
        for (int k = 0; k < 96; ++k) {
            EXPECT_EQ(Alpha(p, k, 0) + Alpha(p, k, 95) + Alpha(p, 0, k) + Alpha(p, 95, k), 0) << name << " at " << k;
        }
    }
}

// The start makes what every run shows (the particles, icons and countdown ring as sizes
// only: their pixels come when first drawn, as do the target's pieces when it first
// breaks); a boss or a knife skin waits until it is asked for.
TEST_F(ArtLibraryTest, PicturesARunMayNeverShowAreMadeWhenFirstAskedFor) {
    engine::EngineContext::Reset();
    art::ArtLibrary::BuildAll();
    EXPECT_EQ(PictureLibrary::Count(), PictureNames::All().size());
    EXPECT_FALSE(PictureLibrary::Find(PictureNames::Target)->rgba.empty()) << "drawn in the first frame";
    for (const char* later : {PictureNames::Spark, PictureNames::Shard, PictureNames::CountdownRing})
        EXPECT_EQ(PictureLibrary::Find(later)->rgba.capacity(), 0u) << later;
    const auto piece = PictureLibrary::Find(PictureNames::Piece(PictureNames::Target, 3));
    EXPECT_EQ(piece->rgba.capacity(), 0u);
    EXPECT_EQ(PictureLibrary::Pixels(*piece).size(), static_cast<std::size_t>(piece->width) * piece->height * 4);
    const std::size_t atStart = PictureLibrary::MadeCount();
    // The bosses, their skies and guard, the targets and backdrops of later stages, and the
    // knife skins.
    const std::size_t lazy = (PictureNames::Bosses.size() + PictureNames::Targets.size() - 1) * (1 + PictureNames::DiscPieces) +
                             PictureNames::Bosses.size() + 1 + PictureNames::Backdrops.size() - 1 +
                             PictureNames::Obstacles.size() - 1 + PictureNames::KnifeSkins;
    EXPECT_EQ(atStart, PictureNames::All().size() - lazy);
    ASSERT_NE(PictureLibrary::Find(PictureNames::Piece(PictureNames::Bosses[2], 1)), nullptr);
    EXPECT_EQ(PictureLibrary::MadeCount(), atStart + PictureNames::DiscPieces) << "a boss's pieces come together";
    ASSERT_NE(PictureLibrary::Find(PictureNames::Bosses[2]), nullptr);
    EXPECT_EQ(PictureLibrary::MadeCount(), atStart + PictureNames::DiscPieces + 1) << "and its disc on its own";
}

TEST_F(ArtLibraryTest, BuildingAgainReplacesThePicturesWithIdenticalOnes) {
    std::map<std::string, std::shared_ptr<const Picture>> before;
    for (const std::string& name : PictureNames::All()) {
        before[name] = PictureLibrary::Find(name);
        Get(name);
    }
    art::ArtLibrary::BuildAll();
    EXPECT_EQ(PictureLibrary::Count(), before.size());
    for (const auto& [name, old] : before) {
        auto now = PictureLibrary::Find(name);
        ASSERT_NE(now, nullptr) << name;
        EXPECT_NE(now, old) << name << " was not drawn again";
        EXPECT_EQ(Get(name).rgba, old->rgba) << name;
        EXPECT_EQ(now->width, old->width) << name;
        EXPECT_EQ(now->pivot, old->pivot) << name;
    }
}

TEST(AppIconTest, IsASquareTileAtTheAskedSize) {
    for (int size : {16, 64, 256}) {
        Picture icon = art::ArtLibrary::AppIcon(size);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        ASSERT_EQ(icon.rgba.size(), static_cast<std::size_t>(size) * size * 4);
        EXPECT_EQ(Alpha(icon, 0, 0), 0) << size;                  // rounded corners
        EXPECT_EQ(Alpha(icon, size / 2, size / 2), 255) << size;  // the target
        EXPECT_EQ(Alpha(icon, size / 2, 0), 255) << size;         // the tile reaches the edge
    }
    EXPECT_THROW(art::ArtLibrary::AppIcon(0), std::invalid_argument);
}

} // namespace
