"""The figures of scripts/balance: reads the runs' reports, prints the figures and draws the
picture. Arguments: the folder of runs (one PLAYER-SEED folder each, with report.csv), the
skin catalogue's source (for the prices) and the picture to write."""
import csv
import os
import re
import statistics
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

runs_dir, catalogue, picture = sys.argv[1:4]

# A week of a few sessions a day: three sittings of twenty minutes, each with the daily
# reward (due every six hours, 50 to 100 coins, 75 on average).
SESSIONS_A_DAY = 3
SESSION_MINUTES = 20
DAILY_REWARD = 75


def read_runs():
    runs = {}
    for name in sorted(os.listdir(runs_dir)):
        player, _seed = name.rsplit("-", 1)
        with open(os.path.join(runs_dir, name, "report.csv")) as f:
            rows = list(csv.DictReader(f))
        t = 0.0
        attempts = []
        for row in rows:
            t += float(row["seconds"])
            attempts.append({"stage": int(row["stage"]), "boss": row["boss"] == "1", "outcome": row["outcome"],
                             "minutes": t / 60, "coins": int(row["coins"])})
        runs.setdefault(player, []).append(attempts)
    return runs


def prices():
    text = open(catalogue).read()
    return [int(p) for _name, p in re.findall(r'\{"([^"]+)",\s*(\d+)\}', text)]


def lost(a):
    return a["outcome"] in ("lost", "continued")


def loss_by_range(runs):
    ranges = {}
    for run in runs:
        for a in run:
            r = (a["stage"] - 1) // 10
            key = "boss" if a["boss"] else "normal"
            slot = ranges.setdefault(r, {"normal": [0, 0], "boss": [0, 0], "all": [0, 0]})
            for k in (key, "all"):
                slot[k][0] += lost(a)
                slot[k][1] += 1
    return dict(sorted(ranges.items()))


def at_minute(run, minute, field):
    """The highest stage reached, or the wallet, by that minute of play; None when the run
    was shorter."""
    if not run or run[-1]["minutes"] < minute:
        return None
    seen = [a for a in run if a["minutes"] <= minute]
    if field == "stage":
        return max((a["stage"] for a in seen), default=0)
    return seen[-1]["coins"] if seen else 0


def median_at(runs, minute, field):
    values = [v for v in (at_minute(r, minute, field) for r in runs) if v is not None]
    return statistics.median(values) if values else None


def minutes_to(run, coins):
    for a in run:
        if a["coins"] >= coins:
            return a["minutes"]
    return None


def per_hour(run, since_minute=0.0):
    """Coins per played hour of the run, all of it or from a minute on (past the fresh
    install's first daily reward)."""
    if not run or run[-1]["minutes"] <= since_minute:
        return None
    start = at_minute(run, since_minute, "coins") if since_minute else 0
    return (run[-1]["coins"] - start) / ((run[-1]["minutes"] - since_minute) / 60)


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def fmt(v, digits=0):
    return "-" if v is None else f"{v:.{digits}f}"


runs = read_runs()
model = runs.get("human", [])
skin_prices = prices()
paid = sorted(p for p in skin_prices if p > 0)
shop = sum(paid)

print(f"model runs: {len(model)}, attempts: {sum(len(r) for r in model)}, "
      f"minutes each: {fmt(median([r[-1]['minutes'] for r in model]))}")
print("\nloss rate per attempt, model player, by range of ten stages:")
print("| stages | attempts | lost | normal | boss |")
print("|---|---|---|---|---|")
ranges = loss_by_range(model)
for r, slot in ranges.items():
    a_all, n_all = slot["all"][0], slot["all"][1]
    if n_all < 10:
        continue
    normal = slot["normal"][0] / slot["normal"][1] if slot["normal"][1] else None
    boss = slot["boss"][0] / slot["boss"][1] if slot["boss"][1] else None
    print(f"| {r * 10 + 1}-{r * 10 + 10} | {n_all} | {100 * a_all / n_all:.0f} % | "
          f"{fmt(None if normal is None else 100 * normal)} % | {fmt(None if boss is None else 100 * boss)} % |")
first5 = [a for run in model for a in run if a["stage"] <= 5]
if first5:
    print(f"stages 1-5: {100 * sum(map(lost, first5)) / len(first5):.1f} % of {len(first5)} attempts lost")

print("\nmedian over the model runs after 10, 30 and 60 minutes of play:")
for minute in (10, 30, 60):
    print(f"  {minute:>2} min: stage {fmt(median_at(model, minute, 'stage'))}, "
          f"wallet {fmt(median_at(model, minute, 'coins'))} coins")

first = paid[0] if paid else 0
print(f"\nskins: {len(skin_prices)}, paid {len(paid)}, cheapest {first}, whole shop {shop} coins")
print(f"minutes to the first paid skin (model, median): {fmt(median([minutes_to(r, first) for r in model]), 1)}")
steady = median([per_hour(r, 10) for r in model])
if steady:
    session = steady * SESSION_MINUTES / 60 + DAILY_REWARD
    sessions = shop / session
    print(f"the whole shop at {SESSIONS_A_DAY} sessions of {SESSION_MINUTES} min a day, daily reward taken: "
          f"{sessions:.0f} sessions, {sessions * SESSION_MINUTES:.0f} minutes of play, "
          f"{sessions / SESSIONS_A_DAY:.1f} days")

print("\ncoins per played hour (median of the runs; from minute 10 on, past the first daily reward):")
for player in ("careful", "reckless", "human"):
    group = runs.get(player, [])
    name = "model" if player == "human" else player
    print(f"  {name:>8}: {fmt(median([per_hour(r) for r in group]))} in all, "
          f"{fmt(median([per_hour(r, 10) for r in group]))} from minute 10")

# --- the picture: three panels, as tall as a phone's screen
fig, (loss_ax, stage_ax, coin_ax) = plt.subplots(3, 1, figsize=(7.2, 12.8), dpi=100)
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

minutes = [m / 2 for m in range(0, 2 * 61)]


def band(group, field):
    lows, mids, highs = [], [], []
    for m in minutes:
        values = sorted(v for v in (at_minute(r, m, field) for r in group) if v is not None)
        if len(values) < max(3, len(group) // 2):
            break
        q = statistics.quantiles(values, n=4) if len(values) > 1 else [values[0]] * 3
        lows.append(q[0])
        mids.append(statistics.median(values))
        highs.append(q[2])
    return minutes[:len(mids)], lows, mids, highs


t, lo, mid, hi = band(model, "stage")
stage_ax.fill_between(t, lo, hi, color="#4C8BD6", alpha=0.3, label="middle half of the runs")
stage_ax.plot(t, mid, color="#4C8BD6", label="median")
stage_ax.set_xlabel("minutes played")
stage_ax.set_ylabel("best stage reached")
stage_ax.legend(loc="upper left")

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
coin_ax.set_title(f"Skin prices (dotted: all skins to that one), whole shop {shop}", fontsize=10)
coin_ax.legend(loc="upper left")
fig.tight_layout()
fig.savefig(picture)
print(f"\nwrote {picture}")
