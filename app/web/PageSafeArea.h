#pragma once

// Keeps the UI's safe area (UiCanvas::SetSafeArea) to the page's: the page (web/index.html)
// reads env(safe-area-inset-*) and its own size in CSS pixels whenever they may change
// (load, resize, a turn of the phone) into Module.rimshotScreen, with a count of changes;
// after each frame this carries a new reading onto the letterboxed canvas.
class PageSafeArea {
public:
    void Update();

private:
    int seen_ = -1;
};
