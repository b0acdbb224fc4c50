/*
 * Lays out the daily missions' board over the gameplay menus and the toast that floats above the
 * other canvases, and hands their pieces to the components that use them. BuildBoard adds the
 * MissionBoard before the rows and the strip, because their builders store pointers to texts and
 * bars in it. Apart from the day numbers, the texts start empty, and no fill amount is set here.
 * The board is built anew on each call, the toast only when none exists.
 */
#include "scenes/MissionLayout.h"

#include <string>

#include "art/PictureNames.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "scenes/ScreenColors.h"
#include "scenes/UiPieces.h"
#include "screens/MissionBoard.h"
#include "screens/Toast.h"

using engine::SceneObject;
using engine::UiAlign;
using engine::Vec2;

namespace {

constexpr Vec2 kTop{0.5f, 0};
constexpr Vec2 kBottom{0.5f, 1};
constexpr float kBoardWidth = 600;
// The panels below begin at 302 reference pixels from the top (GameplayMenu).
constexpr float kBoardBottom = 292;
constexpr float kPadding = 12;
constexpr float kRowHeight = 52;
constexpr float kStreakHeight = 52;
constexpr float kBarWidth = 552;
constexpr float kDayCell = 34;
constexpr float kDayStep = 42;
// Over the gameplay scene's canvases and the saving notice's.
constexpr int kToastCanvasOrder = 40;

engine::UiImage& Bar(const std::string& name, SceneObject& parent, Vec2 offset, engine::Color color) {
    engine::UiImage& bar = UiPieces::Image(UiPieces::Element(name, parent, kBottom, offset, {kBarWidth, 8}), "", color);
    bar.SetFillMethod(engine::UiImage::FillMethod::Horizontal);
    return bar;
}

} // namespace

MissionBoard& MissionLayout::BuildBoard(SceneObject& menu) {
    // Padding at both ends, the rows, then the strip: with three missions a day, 2 * 12 + 3 * 52 +
    // 52 = 232.
    const float height = 2 * kPadding + MissionCatalogue::kPerDay * kRowHeight + kStreakHeight;
    SceneObject& board = UiPieces::Element("MissionBoard", menu, kTop, {0, kBoardBottom}, {kBoardWidth, height});
    auto* frame = board.GetComponent<engine::UiRect>();
    // With the pivot on its bottom edge the board grows upward from 292, reaching up to 60 at a
    // height of 232, so a change of height moves only the top edge and never pushes into the
    // panels below.
    frame->SetPivot({0.5f, 1});
    UiPieces::Panel(board, ScreenColors::kPanel);
    MissionBoard& missions = board.AddComponent<MissionBoard>();
    missions.frame = frame;
    missions.streakHeight = kStreakHeight;
    for (int i = 0; i < MissionCatalogue::kPerDay; ++i) BuildRow(board, missions, i);
    BuildStreak(board, missions);
    return missions;
}

// Row 0 on top; each a text, its reward at the right, the bar of its progress under them.
void MissionLayout::BuildRow(SceneObject& board, MissionBoard& missions, int index) {
    // Rows are measured up from the bottom edge, so they don't depend on the strip at the top.
    // With three rows, row 0 is centred at -12 - 2.5 * 52 = -142 and row 2 at -38.
    const float middle = -kPadding - (MissionCatalogue::kPerDay - index - 0.5f) * kRowHeight;
    const std::string name = "Mission" + std::to_string(index);
    SceneObject& row = UiPieces::Element(name, board, kBottom, {0, middle}, {kBarWidth, kRowHeight});
    MissionBoard::Row& parts = missions.rows[static_cast<std::size_t>(index)];
    parts.label = &UiPieces::Text(UiPieces::Element("LabelTxt", row, {0, 0.5f}, {220, -8}, {440, 32}), "", 26,
                                  UiAlign::Left, true);
    parts.reward = &UiPieces::Text(UiPieces::Element("RewardTxt", row, {1, 0.5f}, {-50, -8}, {100, 32}), "", 26,
                                   UiAlign::Right, true);
    parts.reward->SetColor(ScreenColors::kGold);
    // Track and bar share one place and size; the bar is made second to lie over the track, and
    // only the bar is kept for later changes.
    Bar("Track", row, {0, -6}, ScreenColors::kTrack);
    parts.bar = &Bar("Bar", row, {0, -6}, ScreenColors::kGold);
}

// Seven days in a row at the board's top, the bonus the next mission pays beside them.
void MissionLayout::BuildStreak(SceneObject& board, MissionBoard& missions) {
    SceneObject& strip = UiPieces::Element("Streak", board, kTop, {0, kPadding + kStreakHeight / 2}, {kBarWidth, kStreakHeight});
    missions.streak = &strip;
    for (int i = 0; i < static_cast<int>(missions.streakDays.size()); ++i) {
        // Cells are 34 wide at steps of 42, so 8 apart: day 0 is centred at 17, the seventh at 269
        // and ends at 286, just short of the bonus text, whose box starts at 552 - 260 = 292.
        SceneObject& day = UiPieces::Element("StreakDay" + std::to_string(i), strip, {0, 0.5f},
                                             {kDayCell / 2 + i * kDayStep, 0}, {kDayCell, kDayCell});
        missions.streakDays[static_cast<std::size_t>(i)] = &UiPieces::Image(day, art::PictureNames::RoundButton, ScreenColors::kQuiet);
        UiPieces::Text(UiPieces::Stretched("DayTxt", day), std::to_string(i + 1), 20, UiAlign::Centre, true);
    }
    missions.streakTxt = &UiPieces::Text(UiPieces::Element("StreakTxt", strip, {1, 0.5f}, {-130, 0}, {260, 40}), "", 28,
                                         UiAlign::Right, true);
    missions.streakTxt->SetColor(ScreenColors::kGold);
    missions.dayLit = ScreenColors::kReward;
    missions.dayToday = ScreenColors::kPlay;
    missions.dayDark = ScreenColors::kQuiet;
}

// Below the stage's number, clear of the target, on a canvas of its own over every other.
void MissionLayout::BuildToast() {
    if (Toast::Instance()) return;  // the toast of an earlier load lives on
    SceneObject& canvas = UiPieces::Canvas("ToastCanvas", kToastCanvasOrder);
    SceneObject& holder = UiPieces::Stretched("Toasts", canvas);
    holder.GetComponent<engine::UiRect>()->SetKeepsToSafeArea(true);
    // The component sits on the canvas, not on the pill, so the pill can be switched off without
    // switching off the component's own object.
    Toast& toast = canvas.AddComponent<Toast>();
    SceneObject& pill = UiPieces::Element("ToastPill", holder, kTop, {0, 250}, {640, 104});
    UiPieces::Panel(pill, ScreenColors::kPanel);
    toast.pill = &pill;
    toast.headingTxt = &UiPieces::Text(UiPieces::Element("ToastHeadingTxt", pill, kTop, {0, 32}, {600, 40}), "", 32,
                                       UiAlign::Centre, true);
    toast.headingTxt->SetColor(ScreenColors::kGold);
    toast.lineTxt = &UiPieces::Text(UiPieces::Element("ToastLineTxt", pill, kTop, {0, 72}, {600, 34}), "", 26,
                                    UiAlign::Centre, true);
}
