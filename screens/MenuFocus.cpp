#include "screens/MenuFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "art/PictureNames.h"
#include "art/UiArt.h"
#include "engine/core/Check.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "game/GameManager.h"
#include "screens/PauseMenu.h"

using engine::Input;
using engine::Key;

namespace {

// The panels' main buttons, the first shown one winning.
constexpr std::string_view kMainButtons[] = {"ReviveBtn", "ResumeBtn", "RestartBtn", "PlayBtn", "UnlockBtn", "SelectBtn"};
constexpr Key kPressKeys[] = {Key::Space, Key::Enter, Key::ControllerA};
// A button that comes within this many of the focused one's sides of its place takes the
// focus over when it goes (a switch's other look, the drawer's row that slides in for
// another).
constexpr float kTakeOverReach = 1.5f;

engine::PixelRect RectOf(const engine::UiButton& button) {
    const auto* rect = button.Object().GetComponent<engine::UiRect>();
    return rect ? rect->CanvasRect() : engine::PixelRect{};
}

bool OnScreen(const engine::PixelRect& rect) {
    const engine::PixelRect screen = engine::UiCanvas::ScreenRect();
    return rect.width > 0 && rect.x >= screen.x - 1 && rect.y >= screen.y - 1 && rect.Max().x <= screen.Max().x + 1 &&
           rect.Max().y <= screen.Max().y + 1;
}

bool IsWithin(const engine::SceneObject& object, const engine::SceneObject* scope) {
    for (const engine::SceneObject* o = &object; o; o = o->Parent())
        if (o == scope) return true;
    return false;
}

const engine::SceneObject* PausePanel() {
    const PauseMenu* pause = PauseMenu::Instance();
    return pause && pause->IsPaused() ? pause->pauseUI : nullptr;
}

} // namespace

void MenuFocus::Awake() { instance_.Take(*this); }

// Menus are up when play is not (no game controller, as in the shop, or a phase other than
// play) and while the game is paused.
bool MenuFocus::InMenus() {
    if (PausePanel()) return true;
    const GameManager* game = GameManager::Instance();
    return !game || game->GameState() != GameState::Playing;
}

// A button over the whole screen only takes the taps beside a panel: it is no choice.
std::vector<engine::UiButton*> MenuFocus::Candidates() {
    std::vector<engine::UiButton*> all, shown;
    engine::Runtime::Current().FindAllOfType(all);
    const engine::SceneObject* scope = PausePanel();
    const engine::PixelRect screen = engine::UiCanvas::ScreenRect();
    for (engine::UiButton* button : all) {
        const engine::PixelRect rect = RectOf(*button);
        const bool catcher = rect.width >= screen.width - 1 && rect.height >= screen.height - 1;
        if (button->Interactable() && OnScreen(rect) && !catcher && (!scope || IsWithin(button->Object(), scope)))
            shown.push_back(button);
    }
    // Reading order: by rows, then left to right.
    std::sort(shown.begin(), shown.end(), [](engine::UiButton* a, engine::UiButton* b) {
        const engine::Vec2 ca = RectOf(*a).Center(), cb = RectOf(*b).Center();
        return std::fabs(ca.y - cb.y) > 1 ? ca.y < cb.y : ca.x < cb.x;
    });
    return shown;
}

engine::UiButton* MenuFocus::MainOf(const std::vector<engine::UiButton*>& buttons) {
    for (std::string_view name : kMainButtons)
        for (engine::UiButton* button : buttons)
            if (button->Object().Name() == name) return button;
    return buttons.empty() ? nullptr : buttons.front();
}

// The buttons are walked only when a key asks for the focus, or when the focused one, while
// the ring shows it, may have gone: not in every frame of the menus.
void MenuFocus::Update() {
    bool press = false;
    for (Key key : kPressKeys) press |= Input::KeyPressed(key);
    bool asked = press || Input::KeyPressed(Key::Tab) || Input::KeyPressed(Key::BackTab);
    for (Key key : {Key::Up, Key::Down, Key::Left, Key::Right}) asked |= Input::KeyPressed(key);
    const bool walk = asked || (keysInUse_ && !StillShown(focused_.Get()));
    std::vector<engine::UiButton*> buttons;
    if (walk && InMenus()) buttons = Candidates();
    if (walk) KeepFocus(buttons);
    if (Input::PointerPressed()) keysInUse_ = false;
    if (walk && (press || CycleFocus(buttons) || MoveFocus(buttons))) keysInUse_ = true;
    if (engine::UiButton* focused = keysInUse_ ? focused_.Get() : nullptr) {
        const engine::PixelRect rect = RectOf(*focused);
        focusedAt_ = rect.Center();
        focusedReach_ = kTakeOverReach * std::max(rect.width, rect.height);
    }
    ShowRing();
    engine::UiButton* focused = focused_.Get();
    if (!focused || !press) return;  // nothing focused, or no press to give it
    for (Key key : kPressKeys) Input::UseUpKey(key);
    focused->Click();
}

// Until a key has been used the focus follows the main button, which may come with what
// the panel shows (the shop's unlock).
void MenuFocus::KeepFocus(const std::vector<engine::UiButton*>& buttons) {
    if (!keysInUse_) {
        focused_.Reset(MainOf(buttons));
        return;
    }
    if (std::find(buttons.begin(), buttons.end(), focused_.Get()) != buttons.end()) return;
    engine::UiButton* near = nullptr;
    float nearest = focusedReach_;
    for (engine::UiButton* button : buttons)  // the first in reading order of equally near ones
        if (const float d = (RectOf(*button).Center() - focusedAt_).Length(); d < nearest) nearest = d, near = button;
    focused_.Reset(near ? near : MainOf(buttons));
}

bool MenuFocus::CycleFocus(const std::vector<engine::UiButton*>& buttons) {
    const int step = Input::KeyPressed(Key::Tab) ? 1 : Input::KeyPressed(Key::BackTab) ? -1 : 0;
    if (step == 0 || buttons.empty()) return step != 0;
    const auto at = std::find(buttons.begin(), buttons.end(), focused_.Get());
    const int count = static_cast<int>(buttons.size());
    const int from = at == buttons.end() ? (step > 0 ? -1 : 0) : static_cast<int>(at - buttons.begin());
    focused_.Reset(buttons[static_cast<std::size_t>((from + step + count) % count)]);
    Input::UseUpKey(Key::Tab);
    Input::UseUpKey(Key::BackTab);
    return true;
}

engine::UiButton* MenuFocus::Focused() const {
    if (keysInUse_) return focused_.Get();
    return InMenus() ? MainOf(Candidates()) : nullptr;
}

// Still one of the candidates, as far as can be told without walking the rest.
bool MenuFocus::StillShown(const engine::UiButton* button) {
    return button && InMenus() && button->Object().ActiveInHierarchy() && button->Interactable() &&
           OnScreen(RectOf(*button));
}

bool MenuFocus::MoveFocus(const std::vector<engine::UiButton*>& buttons) {
    if (!focused_.Get()) return false;  // nothing to move from: the caller focuses the first
    bool moved = false;
    const struct {
        Key key;
        float dx, dy;
    } moves[] = {{Key::Up, 0, -1}, {Key::Down, 0, 1}, {Key::Left, -1, 0}, {Key::Right, 1, 0}};
    for (const auto& move : moves) {
        if (!Input::KeyPressed(move.key)) continue;
        moved = true;
        Input::UseUpKey(move.key);
        if (engine::UiButton* next = Toward(buttons, move.dx, move.dy)) focused_.Reset(next);
    }
    return moved;
}

// Nearness counts what lies off the line twice, so the button straight that way wins.
engine::UiButton* MenuFocus::Toward(const std::vector<engine::UiButton*>& buttons, float dx, float dy) const {
    const engine::Vec2 from = RectOf(*focused_.Get()).Center();
    engine::UiButton* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (engine::UiButton* button : buttons) {
        const engine::Vec2 v = RectOf(*button).Center() - from;
        const float along = v.x * dx + v.y * dy;
        if (along <= 1) continue;
        const float score = along + 2 * std::fabs(v.x * dy - v.y * dx);
        if (score < bestScore) bestScore = score, best = button;
    }
    return best;
}

// The ring goes round the focused button: a round one for a round button, else sliced.
void MenuFocus::ShowRing() {
    ENGINE_CHECK(ring, "the menu focus has no ring: the scene that makes MenuFocus gives it its ring image");
    if (!ring) return;
    engine::UiButton* focused = keysInUse_ ? focused_.Get() : nullptr;
    ring->Object().SetActive(focused != nullptr);
    if (!focused) return;  // no key used yet, or nothing to focus
    const engine::PixelRect rect = RectOf(*focused);
    auto* place = ring->Object().GetComponent<engine::UiRect>();
    place->SetAnchor({0, 0});
    place->SetAnchoredPosition(rect.Center() - engine::UiCanvas::ScreenRect().Position());
    place->SetSizeDelta({rect.width + 2 * kRingMargin, rect.height + 2 * kRingMargin});
    const auto* face = focused->Object().GetComponent<engine::UiImage>();
    const bool round = face && face->GetPicture() && face->GetPicture()->name == art::PictureNames::RoundButton;
    ring->SetPicture(round ? art::PictureNames::FocusRingRound : art::PictureNames::FocusRing);
    ring->SetBorder(round ? 0 : art::UiArt::kFocusBorder);
    ring->SetColor(engine::Color::White());
}
