/*
 * Builds the records screen: a full cover with a framed panel whose two views, achievements and
 * totals, share the space under the tabs. Build adds the RecordsPanel component first, since the
 * builders after it store their views, texts and bars in it and bind their buttons to its methods.
 * The rows are a fixed set of one page's worth, however many achievements there are. Heights
 * inside the frame count down from its top edge.
 */
#include "scenes/RecordsLayout.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "scenes/ScreenColors.h"
#include "scenes/UiPieces.h"
#include "screens/RecordsPanel.h"

using engine::SceneObject;
using engine::UiAlign;
using engine::Vec2;

namespace {

constexpr Vec2 kTop{0.5f, 0};
constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr Vec2 kPanelSize{680, 1120};
constexpr float kRowsTop = 200;
constexpr float kRowHeight = 116;
constexpr float kStatsTop = 190;
constexpr float kStatHeight = 70;

// A handler that finds the panel alive when it fires.
std::function<void()> OnRecords(RecordsPanel& records, void (RecordsPanel::*action)()) {
    // Holds a Ref instead of the plain reference, which would dangle if the panel were destroyed
    // before the button; once the panel is gone, Get gives null and the click does nothing.
    return [records = engine::Ref<RecordsPanel>(&records), action] {
        if (RecordsPanel* panel = records.Get()) (panel->*action)();
    };
}

// The last two fields are the same for the buttons of this screen, which differ only in colour and
// size.
UiPieces::ButtonLook Look(engine::Color color, Vec2 size) { return {color, size, "", 32}; }

} // namespace

// Over everything but the toasts, in place of the menus (`menus`, hidden while it is open).
RecordsPanel& RecordsLayout::Build(SceneObject& canvas, SceneObject& menus) {
    SceneObject& holder = UiPieces::Stretched("Records", canvas);
    // On the holder, not on the panel that is shown and hidden, so the component's own object can
    // stay active while the panel is off.
    RecordsPanel& records = holder.AddComponent<RecordsPanel>();
    records.menus = &menus;
    SceneObject& panel = UiPieces::Stretched("RecordsPanel", holder);
    UiPieces::Image(panel, "", ScreenColors::kCover);
    records.panel = &panel;
    SceneObject& safeArea = UiPieces::Stretched("RecordsSafeArea", panel);
    // Only the frame keeps to the safe area; the cover is an ancestor of it and still reaches the
    // screen's edges.
    safeArea.GetComponent<engine::UiRect>()->SetKeepsToSafeArea(true);
    SceneObject& frame = UiPieces::Element("RecordsFrame", safeArea, kMiddle, {0, 0}, kPanelSize);
    UiPieces::Panel(frame, ScreenColors::kPanel);
    BuildTabs(frame, records);
    BuildAchievements(frame, records);
    BuildStats(frame, records);
    UiPieces::Button("RecordsBackBtn", frame, kTop, {0, kPanelSize.y - 70}, Look(ScreenColors::kQuiet, {300, 88}), "BACK",
                     OnRecords(records, &RecordsPanel::Close));
    records.lockedColor = ScreenColors::kLocked;
    records.unlockedColor = ScreenColors::kGold;
    return records;
}

void RecordsLayout::BuildTabs(SceneObject& frame, RecordsPanel& records) {
    UiPieces::Button("AchievementsTab", frame, kTop, {-162, 70}, Look(ScreenColors::kPlay, {310, 88}), "ACHIEVEMENTS",
                     OnRecords(records, &RecordsPanel::ShowAchievements));
    UiPieces::Button("StatsTab", frame, kTop, {162, 70}, Look(ScreenColors::kBonus, {310, 88}), "STATS",
                     OnRecords(records, &RecordsPanel::ShowStats));
}

void RecordsLayout::BuildAchievements(SceneObject& frame, RecordsPanel& records) {
    SceneObject& view = UiPieces::Stretched("AchievementsView", frame);
    records.achievementsView = &view;
    records.countTxt = &UiPieces::Text(UiPieces::Element("UnlockedTxt", view, kTop, {0, 150}, {600, 44}), "", 30,
                                       UiAlign::Centre, true);
    records.countTxt->SetColor(ScreenColors::kGold);
    for (int i = 0; i < RecordsPanel::kPerPage; ++i) BuildRow(view, records, i);
    // The paging is centred 30 below the last row's slot. Six rows would put it at 200 + 696 + 30
    // = 926, its buttons ending at 958, clear of the back button, which begins at 1050 - 44 =
    // 1006; with seven the two would overlap.
    const float pagingY = kRowsTop + RecordsPanel::kPerPage * kRowHeight + 30;
    UiPieces::Button("RecordsPreviousBtn", view, kTop, {-200, pagingY}, Look(ScreenColors::kPlay, {88, 64}), "<",
                     OnRecords(records, &RecordsPanel::PreviousPage));
    UiPieces::Button("RecordsNextBtn", view, kTop, {200, pagingY}, Look(ScreenColors::kPlay, {88, 64}), ">",
                     OnRecords(records, &RecordsPanel::NextPage));
    records.pageTxt =
        &UiPieces::Text(UiPieces::Element("RecordsPageTxt", view, kTop, {0, pagingY}, {200, 56}), "1 / 1", 34, UiAlign::Centre, true);
}

// A title and what to do on the left, the progress or the day at the right, a bar under them.
void RecordsLayout::BuildRow(SceneObject& view, RecordsPanel& records, int index) {
    // Row 0 is centred at 258 and, 12 lower than its step of 116, spans 206 to 310; row 1 begins
    // at 322.
    SceneObject& row = UiPieces::Element("Achievement" + std::to_string(index), view, kTop,
                                         {0, kRowsTop + (index + 0.5f) * kRowHeight}, {620, kRowHeight - 12});
    UiPieces::Image(row, "", ScreenColors::kTrack);
    RecordsPanel::Row& parts = records.rows[static_cast<std::size_t>(index)];
    parts.object = &row;
    // Title and goal differ in width, so their centres differ too, 210 and 230, to start both
    // texts 10 from the row's left.
    parts.title = &UiPieces::Text(UiPieces::Element("TitleTxt", row, {0, 0}, {210, 28}, {400, 40}), "", 30, UiAlign::Left, true);
    parts.goal = &UiPieces::Text(UiPieces::Element("GoalTxt", row, {0, 0}, {230, 66}, {440, 32}), "", 22, UiAlign::Left, false);
    parts.state = &UiPieces::Text(UiPieces::Element("StateTxt", row, {1, 0}, {-90, 28}, {160, 40}), "", 26, UiAlign::Right, true);
    UiPieces::Image(UiPieces::Element("Track", row, kTop, {0, 90}, {580, 10}), "", ScreenColors::kTrack);
    parts.bar = &UiPieces::Image(UiPieces::Element("Bar", row, kTop, {0, 90}, {580, 10}), "", ScreenColors::kGold);
    parts.bar->SetFillMethod(engine::UiImage::FillMethod::Horizontal);
}

void RecordsLayout::BuildStats(SceneObject& frame, RecordsPanel& records) {
    SceneObject& view = UiPieces::Stretched("StatsView", frame);
    records.statsView = &view;
    for (int i = 0; i < RecordsPanel::kStatLines; ++i) {
        const float y = kStatsTop + (i + 0.5f) * kStatHeight;
        RecordsPanel::StatLine& line = records.stats[static_cast<std::size_t>(i)];
        line.label = &UiPieces::Text(UiPieces::Element("StatLabel" + std::to_string(i), view, {0, 0}, {250, y}, {420, 50}), "",
                                     32, UiAlign::Left, true);
        line.value = &UiPieces::Text(UiPieces::Element("StatValue" + std::to_string(i), view, {1, 0}, {-150, y}, {240, 50}), "",
                                     32, UiAlign::Right, true);
        line.value->SetColor(ScreenColors::kGold);
    }
    // Both views fill the same frame, so only one may be active at a time; the achievements are
    // the one left on.
    view.SetActive(false);
}
