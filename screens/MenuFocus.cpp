#include "screens/MenuFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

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
constexpr std::string_view kMainButtons[] = {"ReviveBtn", "RestartBtn", "PlayBtn", "UnlockBtn", "SelectBtn"};
constexpr float kRingMargin = 14;
constexpr engine::Color kRingColor = engine::Color::Hex(0xFFC93C, 0.5f);

engine::PixelRect RectOf(const engine::UiButton& button) {
    const auto* rect = button.Object().GetComponent<engine::UiRect>();
    return rect ? rect->CanvasRect() : engine::PixelRect{};
}

bool OnScreen(const engine::PixelRect& rect) {
    const engine::PixelRect screen = engine::UiCanvas::ScreenRect();
    return rect.width > 0 && rect.x >= screen.x - 1 && rect.y >= screen.y - 1 && rect.Max().x <= screen.Max().x + 1 &&
           rect.Max().y <= screen.Max().y + 1;
}

} // namespace

void MenuFocus::Awake() { instance_.Take(*this); }

// Menus are up when play is not: no game controller (the shop) or a phase other than play.
// The pause menu is left to its own keys (Escape, P): a key that resumed there would throw
// in the same frame.
bool MenuFocus::InMenus() {
    const PauseMenu* pause = PauseMenu::Instance();
    if (pause && pause->IsPaused()) return false;
    const GameManager* game = GameManager::Instance();
    return !game || game->GameState() != GameState::Playing;
}

std::vector<engine::UiButton*> MenuFocus::Candidates() {
    std::vector<engine::UiButton*> all, shown;
    engine::Runtime::Current().FindAllOfType(all);
    for (engine::UiButton* button : all)
        if (button->Interactable() && OnScreen(RectOf(*button))) shown.push_back(button);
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
    const bool press = Input::KeyPressed(Key::Space) || Input::KeyPressed(Key::Enter) || Input::KeyPressed(Key::ControllerA);
    const bool arrow = Input::KeyPressed(Key::Up) || Input::KeyPressed(Key::Down) || Input::KeyPressed(Key::Left) ||
                       Input::KeyPressed(Key::Right);
    if (Input::PointerPressed()) keysInUse_ = false;
    if (press || arrow || (keysInUse_ && !StillShown(focused_.Get()))) {
        const std::vector<engine::UiButton*> buttons = InMenus() ? Candidates() : std::vector<engine::UiButton*>{};
        // Until the arrows have been used, and once the focused button goes, the focus is on
        // the main button, which may come with what the panel shows (the shop's unlock).
        if (!keysInUse_ || std::find(buttons.begin(), buttons.end(), focused_.Get()) == buttons.end())
            focused_.Reset(MainOf(buttons));
        if (press || MoveFocus(buttons)) keysInUse_ = true;
    }
    ShowRing();
    if (engine::UiButton* focused = focused_.Get(); focused && press) focused->Click();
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
    if (!focused_.Get()) return false;
    bool moved = false;
    const struct {
        Key key;
        float dx, dy;
    } moves[] = {{Key::Up, 0, -1}, {Key::Down, 0, 1}, {Key::Left, -1, 0}, {Key::Right, 1, 0}};
    for (const auto& move : moves) {
        if (!Input::KeyPressed(move.key)) continue;
        moved = true;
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

// The ring takes the focused button's own picture, grown a little, over it.
void MenuFocus::ShowRing() {
    if (!ring) return;
    engine::UiButton* focused = keysInUse_ ? focused_.Get() : nullptr;
    ring->Object().SetActive(focused != nullptr);
    if (!focused) return;
    const engine::PixelRect rect = RectOf(*focused);
    auto* place = ring->Object().GetComponent<engine::UiRect>();
    place->SetAnchor({0, 0});
    place->SetAnchoredPosition(rect.Center() - engine::UiCanvas::ScreenRect().Position());
    place->SetSizeDelta({rect.width + kRingMargin, rect.height + kRingMargin});
    const auto* face = focused->Object().GetComponent<engine::UiImage>();
    ring->SetPicture(face ? face->GetPicture() : nullptr);
    ring->SetColor(kRingColor);
}
