#include "engine/render/PictureLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/EngineContext.h"

namespace engine {
namespace {

Picture Plain(const std::string& name, std::uint8_t value) {
    Picture picture;
    picture.name = name;
    picture.width = picture.height = 2;
    picture.rgba.assign(16, value);
    return picture;
}

struct Library : ::testing::Test {
    Library() { EngineContext::Reset(); }
    ~Library() override { EngineContext::Reset(); }

    // A group of a disc and its piece that counts how often it is made.
    void RegisterDisc(bool ahead) {
        PictureLibrary::Register({"disc", "disc_piece"}, [this] {
            ++made;
            return std::vector<Picture>{Plain("disc", 7), Plain("disc_piece", 9)};
        }, ahead);
    }
    int made = 0;
};

// Found, a group not made ahead holds only its sizes; the first renderer to ask for pixels
// has it made again, and every picture of it takes its pixels then.
TEST_F(Library, AGroupIsMadeOnceWhenTheFirstOfItsPicturesIsAskedFor) {
    RegisterDisc(false);
    PictureLibrary::MakeAhead();
    EXPECT_EQ(made, 0) << "not a group to make ahead";
    EXPECT_TRUE(PictureLibrary::Has("disc_piece"));
    EXPECT_EQ(PictureLibrary::Count(), 2u);
    EXPECT_EQ(PictureLibrary::MadeCount(), 0u);
    const auto piece = PictureLibrary::Find("disc_piece");
    ASSERT_NE(piece, nullptr);
    const auto disc = PictureLibrary::Find("disc");
    EXPECT_EQ(made, 1);
    EXPECT_EQ(piece->width, 2);
    EXPECT_EQ(piece->rgba.capacity(), 0u) << "sizes only until a renderer asks";
    EXPECT_EQ(PictureLibrary::Pixels(*piece)[0], 9);
    EXPECT_EQ(disc->rgba[0], 7) << "made again with its piece";
    EXPECT_EQ(PictureLibrary::Pixels(*disc)[0], 7);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(PictureLibrary::Find("unknown"), nullptr);
}

TEST_F(Library, GroupsMarkedAheadAreMadeByMakeAhead) {
    RegisterDisc(true);
    PictureLibrary::MakeAhead();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(PictureLibrary::MadeCount(), 2u);
    EXPECT_EQ(PictureLibrary::Find("disc")->rgba[0], 7) << "pixels kept for the first frame's upload";
    EXPECT_EQ(made, 1);

    // One made ahead for its sizes only gets its pixels when a renderer asks.
    PictureLibrary::Register({"spark"}, [this] {
        ++made;
        return std::vector<Picture>{Plain("spark", 5)};
    }, true, false);
    PictureLibrary::MakeAhead();
    EXPECT_EQ(made, 2);
    const auto spark = PictureLibrary::Find("spark");
    EXPECT_EQ(spark->rgba.capacity(), 0u);
    EXPECT_EQ(PictureLibrary::Pixels(*spark)[0], 5);
    EXPECT_EQ(made, 3);
}

// The groups made ahead for their sizes are all made, their pixels dropped, before any group
// whose pixels are kept is begun, so that the start-up never holds both at once.
TEST_F(Library, GroupsKeptAsSizesAreMadeAheadBeforeThoseKeptWhole) {
    std::mutex guard;
    std::vector<bool> order;  // per group made, whether it keeps its pixels
    for (int i = 0; i < 6; ++i) {
        const bool kept = i % 2 == 0;
        const std::string name = "picture" + std::to_string(i);
        PictureLibrary::Register({name}, [&, kept, name] {
            std::lock_guard lock(guard);
            order.push_back(kept);
            return std::vector<Picture>{Plain(name, 1)};
        }, true, kept);
    }
    PictureLibrary::MakeAhead();
    ASSERT_EQ(order.size(), 6u);
    EXPECT_TRUE(std::is_partitioned(order.begin(), order.end(), [](bool kept) { return !kept; }));
}

// A renderer lets uploaded pixels go; another that needs them has the group made again,
// and a picture already uploaded does not take its pixels back when its group-mate's are
// made again. Pictures the library cannot make again keep theirs.
TEST_F(Library, PixelsLetGoAreMadeAgainWhenAskedFor) {
    RegisterDisc(true);
    PictureLibrary::MakeAhead();
    PictureLibrary::Add(Plain("given", 3));
    const auto disc = PictureLibrary::Find("disc");
    const auto piece = PictureLibrary::Find("disc_piece");
    const auto given = PictureLibrary::Find("given");
    PictureLibrary::LetPixelsGo(*disc);
    PictureLibrary::LetPixelsGo(*given);
    EXPECT_EQ(disc->rgba.capacity(), 0u) << "the memory is freed, not only emptied";
    EXPECT_EQ(disc->width, 2) << "the size stays";
    EXPECT_EQ(given->rgba.size(), 16u);
    EXPECT_EQ(PictureLibrary::Pixels(*disc), std::vector<std::uint8_t>(16, 7));
    EXPECT_EQ(made, 2);
    PictureLibrary::LetPixelsGo(*disc);
    PictureLibrary::LetPixelsGo(*piece);
    EXPECT_EQ(PictureLibrary::Pixels(*piece)[0], 9);
    EXPECT_EQ(disc->rgba.capacity(), 0u) << "uploaded already";
    EXPECT_EQ(made, 3);
    const Picture stranger = Plain("disc", 1);  // not the library's, though of the same name
    PictureLibrary::LetPixelsGo(stranger);
    EXPECT_EQ(stranger.rgba.size(), 16u);
}

TEST_F(Library, AProgramThatDrawsNothingKeepsOnlySizes) {
    RegisterDisc(true);
    PictureLibrary::Add(Plain("early", 3));
    PictureLibrary::KeepPixels(false);
    PictureLibrary::MakeAhead();
    EXPECT_EQ(made, 0) << "nothing is made ahead";
    EXPECT_EQ(PictureLibrary::Find("early")->rgba.capacity(), 0u);
    const auto disc = PictureLibrary::Find("disc");
    EXPECT_EQ(disc->rgba.capacity(), 0u);
    EXPECT_EQ(disc->height, 2);
}

} // namespace
} // namespace engine
