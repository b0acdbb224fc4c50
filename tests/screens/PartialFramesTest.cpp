#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlFrameDrawer.h"
#include "engine/sdl/SdlUiDrawer.h"
#include "tests/screens/GameplayScreensDriver.h"

namespace screens::test {
namespace {

// An output of its own with the world and the UI drawn on it, every frame.
struct Output {
    std::unique_ptr<engine::SdlCanvas> canvas;
    std::unique_ptr<engine::SdlFrameDrawer> drawer;
    std::unique_ptr<engine::SdlUiDrawer> ui;

    Output(engine::Runtime& runtime, int width, int height, bool changesOnly) {
        std::string error;
        canvas = engine::SdlCanvas::Create(width, height, error);
        EXPECT_TRUE(canvas) << error;
        if (!canvas) return;
        drawer = std::make_unique<engine::SdlFrameDrawer>(canvas->Renderer(), canvas->Target());
        drawer->DrawChangesOnly(changesOnly);
        ui = engine::SdlUiDrawer::Open(canvas->Renderer(), drawer->Textures(), engine::SdlTextCache::FontFiles::DejaVu(),
                                       &error);
        EXPECT_TRUE(ui) << error;
        if (ui) ui->JoinFrame(*drawer, runtime);
    }
};

// Play drawn twice, frame by frame: all of each frame on one output, only what changed on
// the other. Every frame must come out the same, pixel for pixel.
class PartialFrames {
public:
    PartialFrames(GameplayScreensDriver& d, int width, int height)
        : whole_(d.harness.GetRuntime(), width, height, false), parts_(d.harness.GetRuntime(), width, height, true),
          area_(static_cast<double>(width) * height) {
        engine::Runtime& runtime = d.harness.GetRuntime();
        runtime.SetRenderStage([this, &runtime] { Compare(runtime); });
    }
    int Frames() const { return frames_; }
    int Differing() const { return differing_; }
    int PartFrames() const { return partFrames_; }
    // The share of the output the frames drawn in parts repainted, on average.
    double PartShare() const { return partFrames_ ? repainted_ / partFrames_ / area_ : 0; }

private:
    void Compare(engine::Runtime& runtime) {
        if (!whole_.drawer || !parts_.drawer) return;
        whole_.drawer->Draw(runtime);
        if (parts_.drawer->Draw(runtime) && !parts_.drawer->Changed().empty()) {
            ++partFrames_;
            for (const SDL_Rect& rect : parts_.drawer->Changed()) repainted_ += static_cast<double>(rect.w) * rect.h;
        }
        ++frames_;
        if (whole_.canvas->ReadPixels() != parts_.canvas->ReadPixels() && differing_++ == 0)
            ADD_FAILURE() << "frame " << runtime.Clock().FrameCount() << " differs drawn in parts";
    }

    Output whole_, parts_;
    double area_;
    int frames_ = 0, differing_ = 0, partFrames_ = 0;
    double repainted_ = 0;
};

// Through the title, play with the target turning and knives sticking, a stage cleared and
// the next one faded in, a loss and the revive offer's panel and countdown: at a window's
// size (5 output pixels to 8 of the canvas), a tall one's (3 to 2), and one whose scale
// puts no clip on whole pixels (drawn whole).
TEST(PartialFrames, ShowWhatWholeFramesShow) {
    const struct {
        int width, height;
        bool inParts;
    } sizes[] = {{450, 800, true}, {1080, 1920, true}, {449, 800, false}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        GameplayScreensDriver d;
        PartialFrames frames(d, size.width, size.height);
        d.Start();
        d.harness.Step(30);
        ASSERT_NO_FATAL_FAILURE(d.Play());
        ASSERT_TRUE(d.ClearStage());
        ASSERT_TRUE(d.StepUntilNextLoadPlays());
        ASSERT_TRUE(d.StepUntilClear());
        d.Throw();
        ASSERT_NO_FATAL_FAILURE(d.LoseToTheOffer());
        d.harness.StepSeconds(1.5);
        EXPECT_EQ(frames.Differing(), 0) << "of " << frames.Frames() << " frames";
        if (size.inParts) {
            EXPECT_GT(frames.PartFrames(), frames.Frames() / 4) << "many frames are drawn in parts";
            EXPECT_LT(frames.PartShare(), 0.8) << "and repaint less than the whole";
        } else {
            EXPECT_EQ(frames.PartFrames(), 0);
        }
    }
}

} // namespace
} // namespace screens::test
