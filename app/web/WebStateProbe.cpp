/*
 * Copies the state of the running game into the page's window.rimshot object, where scripts can
 * read it. Publish writes in three steps: the frame's own values, then the game's, then the share
 * button's; the last two wait until the game, its progress and its screens exist. The first step
 * creates the object when it is absent, and the others rely on that. MarkMain replaces the object
 * outright, so it belongs before the first Publish.
 */
#include "app/web/WebStateProbe.h"

#include <emscripten/emscripten.h>

#include "engine/audio/Audio.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ScreenSize.h"
#include "engine/sdl/SdlApp.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"
#include "field/DynamicKnifeController.h"
#include "game/GameManager.h"
#include "game/StateManager.h"
#include "screens/PauseMenu.h"
#include "screens/UIManager.h"

namespace {

// firstFrameMs is written only while unset, so later frames leave it alone. The !! turns the
// numbers that C++ bools arrive as into JavaScript booleans.
EM_JS(void, rimshot_publish_frame, (int frame, bool paused, bool soundPaused, bool soundsMade, float width,
                                    float height, float left, float top, float right, float bottom), {
    var state = window.rimshot || (window.rimshot = {});
    if (!state.firstFrameMs) state.firstFrameMs = performance.now();
    state.frame = frame;
    state.paused = !!paused;
    state.soundPaused = !!soundPaused;
    state.soundsMade = !!soundsMade;
    state.screen = {width: width, height: height};
    state.safeArea = {left: left, top: top, right: right, bottom: bottom};
});

// The has flags decide whether a position counts: with hasPlay false, playX and playY are ignored
// and the page sees null, so a shown button at 0, 0 stays distinct from a hidden one.
EM_JS(void, rimshot_publish_game, (int stage, int best, int knivesLeft, const char* phase, bool menuPaused,
                                   bool throwClear, bool hasPlay, float playX, float playY, bool hasRestart,
                                   float restartX, float restartY), {
    var state = window.rimshot;
    state.stage = stage;
    state.best = best;
    state.knivesLeft = knivesLeft;
    state.phase = UTF8ToString(phase);
    state.menuPaused = !!menuPaused;
    state.throwClear = !!throwClear;
    state.play = hasPlay ? {x: playX, y: playY} : null;
    state.restart = hasRestart ? {x: restartX, y: restartY} : null;
});

EM_JS(void, rimshot_publish_share, (bool hasShare, float shareX, float shareY), {
    window.rimshot.share = hasShare ? {x: shareX, y: shareY} : null;
});

EM_JS(void, rimshot_mark_main, (), { window.rimshot = {mainMs: performance.now()}; });

const char* PhaseName(GameState state) {
    switch (state) {
    case GameState::Prepare: return "Prepare";
    case GameState::Playing: return "Playing";
    case GameState::Revive: return "Revive";
    case GameState::GameOver: return "GameOver";
    case GameState::FinishState: return "FinishState";
    }
    return "";
}

bool ThrowClear(const GameManager& game) {
    const DynamicKnifeController* knife = game.CurrentKnife();
    // The lock and the null test come first, so WouldStick is asked only of a knife that exists,
    // while touches are not locked.
    return !game.TouchLocked() && knife && knife->WouldStick();
}

} // namespace

// A missing button, an inactive one and one without a UiRect all give nullopt, which Publish
// passes on as a false has flag.
std::optional<engine::Vec2> WebStateProbe::Centre(const engine::SceneObject* button) {
    if (!button || !button->ActiveInHierarchy()) return std::nullopt;
    const auto* rect = button->GetComponent<engine::UiRect>();
    if (!rect) return std::nullopt;
    return rect->CanvasRect().Center();
}

void WebStateProbe::MarkMain() { rimshot_mark_main(); }

void WebStateProbe::Publish(bool soundsMade) {
    // Counted before publishing, so the first call publishes frame 1.
    ++frame_;
    const engine::UiInsets& safe = engine::UiCanvas::SafeArea();
    const engine::Vec2 screen = engine::ScreenSize::Current();
    rimshot_publish_frame(frame_, app_.Paused(), engine::Audio::AllPaused(), soundsMade, screen.x, screen.y, safe.left,
                          safe.top, safe.right, safe.bottom);
    const GameManager* game = GameManager::Instance();
    const QuillmereGames::StateManager* progress = QuillmereGames::StateManager::Instance();
    const UIManager* screens = UIManager::Instance();
    if (!game || !progress || !screens) return;
    const std::optional<engine::Vec2> play = Centre(screens->playBtn);
    const std::optional<engine::Vec2> restart = Centre(screens->restartBtn);
    // Unlike the three instances above, a missing pause menu does not hold back the game's values;
    // it counts as not paused.
    const PauseMenu* pause = PauseMenu::Instance();
    rimshot_publish_game(progress->CurrentState(), progress->HighestState(), game->KnifeCount(),
                         PhaseName(game->GameState()), pause && pause->IsPaused(), ThrowClear(*game), play.has_value(), play ? play->x : 0,
                         play ? play->y : 0, restart.has_value(), restart ? restart->x : 0, restart ? restart->y : 0);
    const std::optional<engine::Vec2> share = Centre(screens->shareBtn);
    rimshot_publish_share(share.has_value(), share ? share->x : 0, share ? share->y : 0);
}
