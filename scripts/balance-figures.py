"""The figures of scripts/balance: reads the runs' reports, prints the figures and draws the
picture. Arguments: the folder of runs (one PLAYER-SEED folder each, with report.csv), the
skin catalogue's source (for the prices) and the picture to write. With --week first: the
folder of simulated weeks (one REACTION-SEED folder each, with one report per session,
dayD-sessionS.csv, and its summary line beside it, dayD-sessionS.json), the picture to write
and, for the week's economy, the skin catalogue's source."""
import csv
import json
import os
import re
import statistics
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

# A week of a few sessions a day: three sittings of twenty minutes, each with the daily
# reward (due every six hours, 50 to 100 coins, 75 on average).
SESSIONS_A_DAY = 3
SESSION_MINUTES = 20
DAILY_REWARD = 75


def read_report(path):
    """The attempts of one report, each with the minutes played up to its end."""
    with open(path) as f:
        rows = list(csv.DictReader(f))
    t = 0.0
    attempts = []
    for row in rows:
        t += float(row["seconds"])
        attempts.append({"stage": int(row["stage"]), "boss": row["boss"] == "1", "outcome": row["outcome"],
                         "minutes": t / 60, "coins": int(row["coins"]),
                         "missions": int(row.get("missionCoins") or 0),
                         "daily": row.get("challenge") == "1", "challenge": int(row.get("challengeCoins") or 0)})
    return attempts


def read_runs(runs_dir):
    runs = {}
    for name in sorted(os.listdir(runs_dir)):
        player, _seed = name.rsplit("-", 1)
        runs.setdefault(player, []).append(read_report(os.path.join(runs_dir, name, "report.csv")))
    return runs


def prices(catalogue):
    with open(catalogue) as f:
        text = f.read()
    return [int(p) for _name, p in re.findall(r'\{"([^"]+)",\s*(\d+)\}', text)]


def lost(a):
    return a["outcome"] in ("lost", "continued")


def loss_by_range(runs):
    ranges = {}
    for run in runs:
        for a in run:
            if a["daily"]:
                continue  # the day's challenge is no stage of the ladder
            r = (a["stage"] - 1) // 10
            key = "boss" if a["boss"] else "normal"
            slot = ranges.setdefault(r, {"normal": [0, 0], "boss": [0, 0], "all": [0, 0]})
            for k in (key, "all"):
                slot[k][0] += lost(a)
                slot[k][1] += 1
    return dict(sorted(ranges.items()))


def at_minute(run, minute, field):
    """The highest stage reached, or the wallet (or the missions' coins in it), by that minute
    of play; None when the run was shorter."""
    if not run or run[-1]["minutes"] < minute:
        return None
    seen = [a for a in run if a["minutes"] <= minute]
    if field == "stage":
        return max((a["stage"] for a in seen), default=0)
    return seen[-1][field] if seen else 0


def median_at(runs, minute, field):
    values = [v for v in (at_minute(r, minute, field) for r in runs) if v is not None]
    return statistics.median(values) if values else None


def minutes_to(run, coins):
    for a in run:
        if a["coins"] >= coins:
            return a["minutes"]
    return None


def per_hour(run, since_minute=0.0, field="coins"):
    """Coins per played hour of the run, all of it or from a minute on (past the fresh
    install's first daily reward); of the wallet, or of what the daily missions paid."""
    if not run or run[-1]["minutes"] <= since_minute:
        return None
    start = at_minute(run, since_minute, field) if since_minute else 0
    return (run[-1][field] - start) / ((run[-1]["minutes"] - since_minute) / 60)


def without_rewards(run, fields):
    """Coins per played hour of the run without what those rewards ("missions", the daily
    missions; "challenge", the day's challenge) paid."""
    with_them = per_hour(run)
    return None if with_them is None else with_them - sum(per_hour(run, field=f) for f in fields)


def minutes_to_first_boss(run):
    """Minutes to the first boss beaten, which gives the first skin won."""
    for a in run:
        if a["boss"] and a["outcome"] == "cleared":
            return a["minutes"]
    return None


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def fmt(v, digits=0):
    return "-" if v is None else f"{v:.{digits}f}"


MINUTES = [m / 2 for m in range(0, 2 * 61)]


def band(group, field):
    lows, mids, highs = [], [], []
    for m in MINUTES:
        values = sorted(v for v in (at_minute(r, m, field) for r in group) if v is not None)
        if len(values) < max(3, len(group) // 2):
            break
        q = statistics.quantiles(values, n=4) if len(values) > 1 else [values[0]] * 3
        lows.append(q[0])
        mids.append(statistics.median(values))
        highs.append(q[2])
    return MINUTES[:len(mids)], lows, mids, highs


def print_losses(ranges):
    print("\nloss rate per attempt, model player, by range of ten stages:")
    print("| stages | attempts | lost | normal | boss |")
    print("|---|---|---|---|---|")
    for r, slot in ranges.items():
        a_all, n_all = slot["all"][0], slot["all"][1]
        if n_all < 10:
            continue
        normal = slot["normal"][0] / slot["normal"][1] if slot["normal"][1] else None
        boss = slot["boss"][0] / slot["boss"][1] if slot["boss"][1] else None
        print(f"| {r * 10 + 1}-{r * 10 + 10} | {n_all} | {100 * a_all / n_all:.0f} % | "
              f"{fmt(None if normal is None else 100 * normal)} % | {fmt(None if boss is None else 100 * boss)} % |")


def print_figures(runs, skin_prices):
    model = runs.get("human", [])
    paid = sorted(p for p in skin_prices if p > 0)
    shop = sum(paid)
    print(f"model runs: {len(model)}, attempts: {sum(len(r) for r in model)}, "
          f"minutes each: {fmt(median([r[-1]['minutes'] for r in model]))}")
    print_losses(loss_by_range(model))
    first5 = [a for run in model for a in run if 1 <= a["stage"] <= 5]
    if first5:
        print(f"stages 1-5: {100 * sum(map(lost, first5)) / len(first5):.1f} % of {len(first5)} attempts lost")

    print("\nmedian over the model runs after 10, 30 and 60 minutes of play:")
    for minute in (10, 30, 60):
        print(f"  {minute:>2} min: stage {fmt(median_at(model, minute, 'stage'))}, "
              f"wallet {fmt(median_at(model, minute, 'coins'))} coins")

    first = paid[0] if paid else 0
    print(f"\nskins: {len(skin_prices)}, paid {len(paid)}, cheapest {first}, whole shop {shop} coins")
    print(f"minutes to the first skin won, at the first boss (model, median): "
          f"{fmt(median([minutes_to_first_boss(r) for r in model]), 1)}")
    print(f"minutes to the first paid skin (model, median): {fmt(median([minutes_to(r, first) for r in model]), 1)}")
    steady = median([per_hour(r, 10) for r in model])
    if steady:
        session = steady * SESSION_MINUTES / 60 + DAILY_REWARD
        sessions = shop / session
        print(f"the whole shop at {SESSIONS_A_DAY} sessions of {SESSION_MINUTES} min a day, daily reward taken: "
              f"{sessions:.0f} sessions, {sessions * SESSION_MINUTES:.0f} minutes of play, "
              f"{sessions / SESSIONS_A_DAY:.1f} days")

    print_rewards(runs)


def print_rewards(runs):
    """Coins per played hour of each player, and without the missions' and the challenge's
    rewards (each run plays the day's challenge once, from the title it starts on)."""
    print("\ncoins per played hour (median of the runs; every reward in, from minute 10 on past the first daily "
          "reward, without the daily missions' rewards, without those and the day's challenge's):")
    print("| player | in all | from minute 10 | without missions | without missions and challenge | challenge cleared |")
    print("|---|---|---|---|---|---|")
    for player in ("human", "careful", "reckless"):
        group = runs.get(player, [])
        name = "model" if player == "human" else player
        cleared = sum(1 for r in group if any(a["daily"] and a["outcome"] == "cleared" for a in r))
        print(f"| {name} | {fmt(median([per_hour(r) for r in group]))} | {fmt(median([per_hour(r, 10) for r in group]))} | "
              f"{fmt(median([without_rewards(r, ['missions']) for r in group]))} | "
              f"{fmt(median([without_rewards(r, ['missions', 'challenge']) for r in group]))} | {cleared} of {len(group)} |")


def draw_losses(loss_ax, model):
    ranges = loss_by_range(model)
    shown = [(r, s) for r, s in ranges.items() if s["all"][1] >= 10]
    xs = [r * 10 + 5.5 for r, _ in shown]
    loss_ax.bar(xs, [100 * s["normal"][0] / max(1, s["normal"][1]) for _, s in shown], width=8, color="#4C8BD6",
                label="normal stages")
    boss_pts = [(r * 10 + 5.5, 100 * s["boss"][0] / s["boss"][1]) for r, s in shown if s["boss"][1] >= 3]
    if boss_pts:
        loss_ax.plot(*zip(*boss_pts), "o", color="#D6504C", label="bosses")
    loss_ax.set_xlabel("stage (ranges of ten)")
    loss_ax.set_ylabel("attempts lost (%)")
    loss_ax.set_ylim(0, 100)
    loss_ax.set_title(f"Model player: {len(model)} runs, reaction 250 ± 62 ms")
    loss_ax.legend(loc="upper left")


def draw_stages(stage_ax, model):
    t, lo, mid, hi = band(model, "stage")
    stage_ax.fill_between(t, lo, hi, color="#4C8BD6", alpha=0.3, label="middle half of the runs")
    stage_ax.plot(t, mid, color="#4C8BD6", label="median")
    stage_ax.set_xlabel("minutes played")
    stage_ax.set_ylabel("best stage reached")
    stage_ax.legend(loc="upper left")


def draw_coins(coin_ax, runs, paid):
    for player, colour, label in (("human", "#4C8BD6", "model"), ("careful", "#3FA34D", "careful"),
                                  ("reckless", "#D6504C", "reckless")):
        t, lo, mid, hi = band(runs.get(player, []), "coins")
        if player == "human":
            coin_ax.fill_between(t, lo, hi, color=colour, alpha=0.3)
        coin_ax.plot(t, mid, color=colour, label=label)
    top = coin_ax.get_ylim()[1]
    total = 0
    for i, price in enumerate(paid):
        total += price
        if total > top * 1.02:
            break
        coin_ax.axhline(total, color="#999999", lw=0.6, ls=":")
        coin_ax.text(60, total, f" {i + 1} skin{'s' if i else ''}", va="center", fontsize=7, color="#666666")
    coin_ax.set_xlabel("minutes played")
    coin_ax.set_ylabel("coins held (none spent)")
    coin_ax.set_title(f"Skin prices (dotted: all skins to that one), whole shop {sum(paid)}", fontsize=10)
    coin_ax.legend(loc="upper left")


def draw_picture(runs, skin_prices, picture):
    """Three panels, as tall as a phone's screen."""
    fig, (loss_ax, stage_ax, coin_ax) = plt.subplots(3, 1, figsize=(7.2, 12.8), dpi=100)
    model = runs.get("human", [])
    draw_losses(loss_ax, model)
    draw_stages(stage_ax, model)
    draw_coins(coin_ax, runs, sorted(p for p in skin_prices if p > 0))
    fig.tight_layout()
    fig.savefig(picture)
    print(f"\nwrote {picture}")


# --- the simulated week: REACTION-SEED folders of dayD-sessionS.csv reports
WEEK_COLOURS = {200: "#3FA34D", 250: "#4C8BD6", 300: "#8E44AD", 350: "#F39C12", 450: "#D6504C"}
# A range needs this many attempts before its loss rate counts.
FEW_ATTEMPTS = 30


def read_weeks(week_dir):
    """{reaction: [week, ...]}, each week a list of days, each day the attempts of its
    sessions in order."""
    weeks = {}
    for name in sorted(os.listdir(week_dir)):
        reaction, _seed = name.split("-", 1)
        folder = os.path.join(week_dir, name)
        days = {}
        for report in sorted(f for f in os.listdir(folder) if f.endswith(".csv")):
            day = int(re.match(r"day(\d+)-", report).group(1))
            days.setdefault(day, []).extend(read_report(os.path.join(folder, report)))
        weeks.setdefault(int(reaction), []).append([days[d] for d in sorted(days)])
    return weeks


def best_by_day(week):
    """The best stage reached by the end of each day of one week."""
    best, out = 0, []
    for day in week:
        best = max([best] + [a["stage"] for a in day])
        out.append(best)
    return out


def median_best_by_day(weeks):
    days = [best_by_day(w) for w in weeks]
    return [statistics.median(d[i] for d in days if len(d) > i) for i in range(max(map(len, days)))]


def week_losses(weeks):
    """Loss rate in % per range of ten stages with enough attempts, {first stage: rate}."""
    ranges = loss_by_range([day for week in weeks for day in week])
    return {r * 10 + 1: 100 * s["all"][0] / s["all"][1] for r, s in ranges.items() if s["all"][1] >= FEW_ATTEMPTS}


def biggest_jump(losses):
    """The largest rise between neighbouring ranges: (points, first stage of the later)."""
    stages = sorted(losses)
    jumps = [(losses[b] - losses[a], b) for a, b in zip(stages, stages[1:]) if b - a == 10]
    return max(jumps, default=(0, None))


def print_week(weeks):
    print("median best stage at the end of each day, and the biggest rise of the loss rate between "
          "neighbouring ranges of ten stages:")
    for reaction in sorted(weeks):
        best = median_best_by_day(weeks[reaction])
        rising = all(b > a for a, b in zip(best, best[1:]))
        jump, at = biggest_jump(week_losses(weeks[reaction]))
        print(f"  {reaction} ms ({len(weeks[reaction])} weeks): days {' '.join(fmt(b) for b in best)}; "
              f"{'rises every day' if rising else 'NOT rising every day'}; biggest jump {jump:.0f} points "
              f"(into stages {at}-{(at or 0) + 9})")
    print("\nloss rate per range of ten stages over the week (%):")
    for reaction in sorted(weeks):
        losses = week_losses(weeks[reaction])
        print(f"  {reaction} ms: " + " ".join(f"{s}:{v:.0f}" for s, v in sorted(losses.items())))


def draw_week(weeks, picture):
    fig, (best_ax, loss_ax) = plt.subplots(2, 1, figsize=(7.2, 9.6), dpi=100)
    for reaction in sorted(weeks):
        colour = WEEK_COLOURS.get(reaction, "#666666")
        best = median_best_by_day(weeks[reaction])
        best_ax.plot(range(1, len(best) + 1), best, "o-", color=colour, label=f"{reaction} ms")
        losses = week_losses(weeks[reaction])
        loss_ax.plot([s + 4.5 for s in sorted(losses)], [losses[s] for s in sorted(losses)], "-", color=colour,
                     label=f"{reaction} ms")
    best_ax.set_xlabel("day")
    best_ax.set_ylabel("best stage (median)")
    best_ax.set_title(f"A week of {SESSIONS_A_DAY} sessions of {SESSION_MINUTES} min a day, model player")
    best_ax.legend(loc="upper left")
    loss_ax.set_xlabel("stage (ranges of ten)")
    loss_ax.set_ylabel("attempts lost over the week (%)")
    loss_ax.set_ylim(0, 100)
    loss_ax.legend(loc="upper right")
    fig.tight_layout()
    fig.savefig(picture)
    print(f"\nwrote {picture}")


# --- the week's economy: each session's report beside its summary line (dayD-sessionS.json)
def read_sessions(folder):
    """The sessions of one week in the order played: (day, the report's attempts, the summary)."""
    sessions = []
    for report in os.listdir(folder):
        found = re.match(r"day(\d+)-session(\d+)\.csv$", report)
        if not found:
            continue
        with open(os.path.join(folder, report[:-4] + ".json")) as f:
            summary = json.loads(f.read().split("\n")[0])
        sessions.append((int(found.group(1)), int(found.group(2)), read_report(os.path.join(folder, report)), summary))
    return [(day, attempts, summary) for day, _s, attempts, summary in sorted(sessions, key=lambda s: s[:2])]


def week_economy(sessions, paid):
    """One week's economy: the day-end figures (missions done that day, achievements unlocked
    that day, the challenge cleared, the wallet), the minutes of play to the first skin won (a
    boss's) and to the cheapest paid skin, the hours played and the coins the missions and the
    challenge paid. The model player spends nothing, so the wallet is all it earned."""
    out = {"days": {}, "first_skin": None, "first_paid": None, "hours": 0.0, "missions": 0, "challenge": 0}
    minutes = 0.0
    for day, attempts, summary in sessions:
        for a in attempts:
            if out["first_skin"] is None and a["boss"] and a["outcome"] == "cleared":
                out["first_skin"] = minutes + a["minutes"]
            if out["first_paid"] is None and paid and a["coins"] >= paid[0]:
                out["first_paid"] = minutes + a["minutes"]
        minutes += summary["simulatedSeconds"] / 60
        out["missions"] += summary["missionCoins"]
        out["challenge"] += max((a["challenge"] for a in attempts), default=0)
        out["days"][day] = {"missions": summary["missionsDone"], "achievements": summary["achievementsUnlocked"],
                            "challenge": summary["challenge"]["cleared"], "wallet": summary["coins"]}
    out["hours"] = minutes / 60
    out["wallet"] = sessions[-1][2]["coins"] if sessions else 0
    unlocked_before = 0
    for day in sorted(out["days"]):
        d = out["days"][day]
        d["unlocked"], unlocked_before = d["achievements"] - unlocked_before, d["achievements"]
    return out


def days_to(wallets, coins):
    """The day (in tenths, between day ends) the wallet reaches the coins; past the last day,
    the days at the week's mean gain a day."""
    before = 0
    for i, wallet in enumerate(wallets):
        if wallet >= coins:
            return i + (coins - before) / max(1, wallet - before)
        before = wallet
    return coins / (wallets[-1] / len(wallets)) if wallets and wallets[-1] > 0 else None


def spread(values):
    values = [v for v in values if v is not None]
    if not values:
        return "-"
    return f"{fmt(statistics.median(values), 1 if isinstance(values[0], float) else 0)} ({min(values):.0f}-{max(values):.0f})"


def print_week_economy(week_dir, skin_prices, reaction=250):
    paid = sorted(p for p in skin_prices if p > 0)
    shop = sum(paid)
    weeks = {}
    for name in sorted(os.listdir(week_dir)):
        r, _seed = name.split("-", 1)
        weeks.setdefault(int(r), []).append(week_economy(read_sessions(os.path.join(week_dir, name)), paid))
    model = weeks.get(reaction, [])
    if not model:
        return
    print(f"\nthe week's economy, model player at {reaction} ms ({len(model)} weeks; median (min-max) of the weeks, "
          "from each day's last summary line):")
    print("| day | missions done | achievements unlocked that day | challenge cleared | wallet at the day's end |")
    print("|---|---|---|---|---|")
    for day in sorted(model[0]["days"]):
        ends = [w["days"][day] for w in model if day in w["days"]]
        print(f"| {day} | {spread([e['missions'] for e in ends])} | {spread([e['unlocked'] for e in ends])} | "
              f"{sum(1 for e in ends if e['challenge'])} of {len(ends)} | {spread([e['wallet'] for e in ends])} |")
    print(f"\nskins: cheapest paid {paid[0] if paid else 0}, whole paid shop {shop} coins; per reaction time, median of "
          "the weeks: minutes of play to the first skin won (a boss's) and to the first paid skin, coins per played "
          "hour (the daily reward always in) with every reward, without the daily missions', without those and the "
          "day's challenge's, and the days to the whole paid shop (nothing spent):")
    print("| reaction | first skin won | first paid skin | coins/hour | without missions | without missions, challenge "
          "| days to the paid shop |")
    print("|---|---|---|---|---|---|---|")
    for r in sorted(weeks):
        group = weeks[r]
        per_hour_of = lambda w, less: (w["wallet"] - less(w)) / w["hours"] if w["hours"] else None  # noqa: E731
        print(f"| {r} ms | {fmt(median([w['first_skin'] for w in group]), 1)} | "
              f"{fmt(median([w['first_paid'] for w in group]), 1)} | "
              f"{fmt(median([per_hour_of(w, lambda w: 0) for w in group]))} | "
              f"{fmt(median([per_hour_of(w, lambda w: w['missions']) for w in group]))} | "
              f"{fmt(median([per_hour_of(w, lambda w: w['missions'] + w['challenge']) for w in group]))} | "
              f"{fmt(median([days_to([w['days'][d]['wallet'] for d in sorted(w['days'])], shop) for w in group]), 1)} |")


def main(args):
    if args and args[0] == "--week":
        week_dir, picture = args[1:3]
        weeks = read_weeks(week_dir)
        print_week(weeks)
        draw_week(weeks, picture)
        if len(args) > 3:
            print_week_economy(week_dir, prices(args[3]))
        return 0
    runs_dir, catalogue, picture = args[:3]
    runs = read_runs(runs_dir)
    skin_prices = prices(catalogue)
    print_figures(runs, skin_prices)
    draw_picture(runs, skin_prices, picture)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
