/*
 * Colours the pips on the way to the next boss: For turns the stage numbers into marks, and Show
 * paints each image in its mark's colour.
 */
#include "screens/StagePips.h"

#include "engine/ui/UiImage.h"

StagePips::Marks StagePips::For(int stage, int nextBoss) {
    Marks marks{};
    for (int i = 0; i < kStages; ++i) {
        const int pipStage = nextBoss - (kStages - 1) + i;
        marks[static_cast<std::size_t>(i)] = pipStage < stage ? Mark::Done : pipStage == stage ? Mark::Here : Mark::Ahead;
    }
    // The extra last mark is the boss's, whatever the current stage.
    marks[kStages] = Mark::Boss;
    return marks;
}

bool StagePips::Show(int stage, int nextBoss) const {
    // False tells the caller that nothing was painted; the images keep their colours.
    if (nextBoss < stage || stage < 1) return false;
    const Marks marks = For(stage, nextBoss);
    for (std::size_t i = 0; i < images.size(); ++i)
        if (images[i]) images[i]->SetColor(ColorOf(marks[i]));
    return true;
}

engine::Color StagePips::ColorOf(Mark mark) const {
    switch (mark) {
    case Mark::Done: return doneColor;
    case Mark::Here: return hereColor;
    case Mark::Ahead: return aheadColor;
    case Mark::Boss: return bossColor;
    }
    return aheadColor;
}
