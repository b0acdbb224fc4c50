/*
 * Runs the records panel: opening it swaps it with the menus, and one of its two views is active
 * at a time. Which view is active is the only record of the choice, so Update looks at the objects
 * themselves to decide what to refill. The page number outlives closing, and the fill methods read
 * the managers afresh, leaving the old text in place when a manager is absent.
 */
#include "screens/RecordsPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "economy/Achievements.h"
#include "economy/PlayStats.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/DateTime.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/StateManager.h"

using QuillmereGames::Achievements;
using QuillmereGames::PlayStats;
using Stat = PlayStats::Stat;

namespace {

void Show(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(engine::UiText* text, const std::string& value) {
    if (text) text->SetText(value);
}

// The best stage as the totals have it, or as the stage progress does for a player from
// before the totals.
std::int64_t BestStage(const PlayStats& totals) {
    const QuillmereGames::StateManager* progress = QuillmereGames::StateManager::Instance();
    return std::max<std::int64_t>(totals.Value(Stat::BestStage), progress ? progress->HighestState() : 0);
}

} // namespace

int RecordsPanel::PageCount() const {
    const int count = static_cast<int>(Achievements::All().size());
    // Rounds up so that a part-filled last page counts: 27 achievements give 32 / 6, which is 5
    // pages.
    return (count + kPerPage - 1) / kPerPage;
}

void RecordsPanel::Start() { Show(panel, false); }

void RecordsPanel::Open() {
    Show(menus, false);
    Show(panel, true);
    // Each opening starts on the achievements, at the page last looked at.
    ShowAchievements();
}

void RecordsPanel::Close() {
    Show(panel, false);
    Show(menus, true);
}

void RecordsPanel::ShowAchievements() {
    Show(achievementsView, true);
    Show(statsView, false);
    FillAchievements();
}

void RecordsPanel::ShowStats() {
    Show(achievementsView, false);
    Show(statsView, true);
    FillStats();
}

void RecordsPanel::NextPage() {
    // Wraps from the last page to the first; the remainder needs at least one page.
    page_ = (page_ + 1) % PageCount();
    FillAchievements();
}

void RecordsPanel::PreviousPage() {
    // Adding the page count first keeps the value from going negative: from page 0 of 5, (0 + 5 -
    // 1) % 5 gives 4, the last page.
    page_ = (page_ + PageCount() - 1) % PageCount();
    FillAchievements();
}

void RecordsPanel::Update() {
    // A closed panel costs no refill; Open fills it at once, so it never waits for the next frame.
    if (!panel || !panel->ActiveSelf()) return;
    if (achievementsView && achievementsView->ActiveSelf()) FillAchievements();
    if (statsView && statsView->ActiveSelf()) FillStats();
}

void RecordsPanel::FillAchievements() {
    const Achievements* achievements = Achievements::Instance();
    if (!achievements) return;
    const std::vector<Achievements::State> states = achievements->States();
    for (int i = 0; i < kPerPage; ++i) {
        // Index into the whole list: on page 4, row 3 stands for 27, which is past the end of a
        // list of 27.
        const std::size_t at = static_cast<std::size_t>(page_ * kPerPage + i);
        const Row& row = rows[static_cast<std::size_t>(i)];
        // Rows past the end are hidden, and shown again when a fuller page needs them.
        Show(row.object, at < states.size());
        if (at >= states.size()) continue;
        const Achievements::State& state = states[at];
        // A day of 0 or less means still locked, so progress is shown in place of a date.
        const bool unlocked = state.unlockedDay > 0;
        SetText(row.title, state.kind->title);
        if (row.title) row.title->SetColor(unlocked ? unlockedColor : lockedColor);
        SetText(row.goal, state.kind->goal);
        SetText(row.state, unlocked ? engine::DateTime::DateText(state.unlockedDay)
                                    : std::to_string(state.progress) + " / " + std::to_string(state.kind->target));
        if (row.bar) row.bar->SetFillAmount(static_cast<float>(state.progress) / static_cast<float>(state.kind->target));
    }
    // Pages count from 0 inside and from 1 on screen.
    SetText(pageTxt, std::to_string(page_ + 1) + " / " + std::to_string(PageCount()));
    SetText(countTxt, std::to_string(achievements->UnlockedCount()) + " / " + std::to_string(states.size()) + " UNLOCKED");
}

void RecordsPanel::FillStats() {
    const PlayStats* totals = PlayStats::Instance();
    if (!totals) return;
    const auto number = [&](Stat stat) { return std::to_string(totals->Value(stat)); };
    const std::int64_t seconds = totals->Value(Stat::PlaySeconds);
    char playTime[32];
    // Hours, then minutes padded to two digits, with leftover seconds dropped: 7384 seconds show
    // as 2:03.
    std::snprintf(playTime, sizeof playTime, "%lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60));
    const std::int64_t bestDay = totals->Value(Stat::BestStageDay);
    // Keep kStatLines equal to the number of entries: too many do not compile, and too few leave
    // null labels that SetText below would turn into strings. Accuracy is a fraction, so 0.856
    // shows as 86%.
    const std::pair<const char*, std::string> lines[kStatLines] = {
        {"STAGES CLEARED", number(Stat::StagesCleared)},
        {"BOSSES BEATEN", number(Stat::BossesBeaten)},
        {"KNIVES THROWN", number(Stat::KnivesThrown)},
        {"KNIVES STUCK", number(Stat::KnivesStuck)},
        {"ACCURACY", std::to_string(static_cast<int>(std::lround(totals->Accuracy() * 100))) + "%"},
        {"COINS EARNED", number(Stat::CoinsEarned)},
        {"COINS SPENT", number(Stat::CoinsSpent)},
        {"CONTINUES USED", number(Stat::ContinuesUsed)},
        {"PLAY TIME", playTime},
        {"BEST STAGE", std::to_string(BestStage(*totals))},
        {"BEST REACHED ON", bestDay > 0 ? engine::DateTime::DateText(bestDay) : "-"},
    };
    for (int i = 0; i < kStatLines; ++i) {
        SetText(stats[static_cast<std::size_t>(i)].label, lines[i].first);
        SetText(stats[static_cast<std::size_t>(i)].value, lines[i].second);
    }
}
