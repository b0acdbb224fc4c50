#pragma once

// The notice that progress is not being saved (SavingNotice): a dark banner with one line
// across the top of the screen, under the HUD's row, over every other canvas. Built with
// the managers that outlive a load, so every scene has it.
class SavingNoticeLayout {
public:
    static constexpr int kCanvasOrder = 30;
    static void Build();
};
