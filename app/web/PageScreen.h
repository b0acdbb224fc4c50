#pragma once

// Keeps the game's screen to the page's: the page (web/index.html) reads its own size in CSS
// pixels and env(safe-area-inset-*) whenever they may change (load, resize, a turn of the
// phone) into Module.rimshotScreen, with a count of changes; Update carries a new reading
// over, growing the screen to the page's aspect (ScreenSize::ExpandTo) and putting the
// insets on it as the UI's safe area. Before the first frame and after every frame.
class PageScreen {
public:
    void Update();

private:
    int seen_ = -1;
};
