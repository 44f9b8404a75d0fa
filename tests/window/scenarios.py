#!/usr/bin/python3
"""Real-window scenarios: the game played as a player plays it, in its own X server with a
window manager, real X keys, clicks and drags, read through the screen reader's view.

usage: scenarios.py NAME --game PROGRAM --source SOURCE --work FOLDER [--play-build BUILD]
Each scenario asserts the save file on disk at its end. A failing scenario leaves a
screenshot and the game's output in its work folder.
"""

import argparse
import os
import shutil
import subprocess
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, Failure, Game, wait_for  # noqa: E402
from save_file import change_slots, read_slots, slot  # noqa: E402

SCENARIOS = {}


def scenario(function):
    SCENARIOS[function.__name__] = function
    return function


def check(condition, message):
    if not condition:
        raise Failure(message)


class Run:
    def __init__(self, args, desktop):
        self.args, self.desktop = args, desktop
        self.games = []

    def save_folder(self, example, name="save"):
        folder = os.path.join(self.args.work, name)
        os.makedirs(folder, exist_ok=True)
        shutil.copyfile(os.path.join(self.args.source, "examples", example),
                        os.path.join(folder, "qz_data"))
        return folder

    def start(self, folder, *args, command=None, env=None):
        game = Game(self.desktop, command or [self.args.game], folder, args, env=env,
                    log=os.path.join(self.args.work, f"game{len(self.games)}.log"))
        self.games.append(game)
        return game

    def key(self, *keys, delay=0.15):
        self.desktop.key(*keys, delay=delay)


# Names a player (and a screen reader) reads on the screens.
TITLE_CONTINUE = "つづきから"
DUNGEON_SAVE = "保存してゲームを終了します"  # the town's save-and-quit has the same name
DUNGEON_MARK = "保存終了"  # the dungeon's own caption
DUNGEON_STATUS = "ステータス画面を開きます"
TOWN_TO_DUNGEON = "魔都へ向かいます"
COMMANDS = ("通常攻撃", "ためる", "アイテム", "戦闘離脱", "説得")


def pressable(view, name):
    return any(n.label == name and "enabled" in n.states for n in view)


def on_title(view):
    return view.has(TITLE_CONTINUE)


def battle_waits_for_command(view):
    return pressable(view, "通常攻撃")


def walk_until_announced(run, game, limit=400):
    """Walks into the wall above the entrance until a battle is announced (決定 shows): each
    step, even one into a wall, may meet monsters."""
    for _ in range(limit):
        run.key("Up", delay=0.05)
        view = game.view()
        check(not view.dialogs(), f"a message on the way\n{view.dump()}")
        if pressable(view, "決定"):
            return view
        check(view.has(DUNGEON_MARK), f"the walk left the dungeon\n{view.dump()}")
    raise Failure("no battle was announced")


@scenario
def play_command(run):
    """The README's play command shows the title; Alt+F4 ends it with status 0."""
    play = os.path.join(run.args.work, "play")
    game = run.start(None, command=[os.path.join(run.args.source, "scripts", "play")],
                     env={"KALDREN_PLAY_BUILD": run.args.play_build, "KALDREN_PLAY_DIR": play})
    view = game.shows(TITLE_CONTINUE, timeout=120)
    check(view.has("はじめから") and view.has("ゲームを終了します"), view.dump())
    wait_for("the game window active", lambda: "KALDREN" in run.desktop.active_window_title())
    run.key("alt+F4")
    check(game.exit_code() == 0, f"exit status {game.process.returncode}")
    with open(os.path.join(run.args.source, "examples", "qz_data"), "rb") as f:
        sample = f.read()
    with open(os.path.join(play, "qz_data"), "rb") as f:
        check(f.read() == sample, "play/qz_data is not the sample character as copied")
    check("play/qz_data" in game.output(), "the play command did not say where the save is")


class Player:
    """Presses controls the way one kind of player does: by keys or by the mouse."""

    def __init__(self, run, game, keyboard):
        self.run, self.game, self.keyboard = run, game, keyboard

    def press(self, name):
        if self.keyboard:
            self.game.tab_to(name)
            self.run.key("Return")
        else:
            self.game.click(name)

    def back(self):
        if self.keyboard:
            self.run.key("Escape")
        else:
            self.game.click("戻る")

    def target(self, by_number=False):
        """The first target on show: a keyboard player presses Return on it (the choice puts
        the focus there) or its position's number key; a mouse player clicks it."""
        def targets(view):
            # The target buttons stand under the monsters, above キャンセル.
            cancel = view.named("キャンセル")
            if not cancel:
                return []
            return sorted((n for n in view if n.role == "push button" and "enabled" in n.states
                           and n.box[1] < cancel[0].box[1] and n.label != "次へ"),
                          key=lambda n: n.box[0])
        view = self.game.wait("a choice of target",
                              lambda v: v.has("キャンセル") and targets(v))
        first = targets(view)[0]
        if not self.keyboard:
            self.run.desktop.click_at(*first.centre)
        elif by_number:
            self.run.key("1")
        else:
            check(any(n.label == first.label for n in view.focused()),
                  f"the choice of target opened without the focus on a target\n{view.dump()}")
            self.run.key("Return")
        return view

    def next_needed(self):
        """Presses what the battle shows next: for a keyboard player the control that took the
        focus itself (Return on it), for a mouse player 次へ or 終了."""
        if self.keyboard:
            view = self.game.view()
            focused = [n for n in view.focused() if n.role == "push button"]
            check(focused, f"no control holds the focus after a command\n{view.dump()}")
            self.run.key("Return")
        else:
            view = self.game.view()
            for name in ("次へ", "終了"):
                if pressable(view, name):
                    self.game.click(name)
                    return

    def start_announced_battle(self):
        """Presses the announced battle's 決定: a keyboard player with Return, the
        announcement having put the focus there; a mouse player with a click."""
        if self.keyboard:
            self.game.focus_on("決定")
            self.run.key("Return")
        else:
            self.game.click("決定")
        self.game.shows("通常攻撃", timeout=15)
        check(self.battle_to_commands() == "commands", "the battle ended by itself")

    def battle_to_commands(self, limit=40):
        for _ in range(limit):
            view = self.game.view()
            check(not view.dialogs(), f"unexpected message box\n{view.dump()}")
            if view.has(DUNGEON_MARK):
                return "dungeon"
            if battle_waits_for_command(view):
                return "commands"
            if pressable(view, "次へ") or pressable(view, "終了"):
                self.next_needed()
            else:
                time.sleep(0.1)
        raise Failure(f"the battle never came back to its commands\n{self.game.view().dump()}")

    def attack_until_won(self, limit=40):
        for _ in range(limit):
            if self.battle_to_commands() == "dungeon":
                return
            self.press("通常攻撃")
            self.target()
        raise Failure("the battle was not won")


def town_tour(player):
    """Shop, inn, status with items, skills and spirit; back in the town."""
    game = player.game
    game.shows(TOWN_TO_DUNGEON)
    player.press("道具屋")
    potion = game.wait("the shop's potions", lambda v: v.starting("回復薬（小）")).starting(
        "回復薬（小）")[0].label
    gold_before = game.view().starting("ＧＯＬＤ")
    player.press(potion)
    player.press(potion)
    game.wait("the gold to change", lambda v: v.starting("ＧＯＬＤ") != gold_before)
    player.back()
    player.press("宿屋")
    player.press("寝る")
    player.back()
    player.press("ステータス画面を開きます")
    game.shows("スキル表示")
    for place in ("アイテム", "スキル表示", "精神体"):
        player.press(place)
        game.shows("戻る")
        game.wait(f"{place} open", lambda v: not v.has("スキル表示") or place == "スキル表示")
        player.back()
        game.shows("精神体")
    player.back()
    game.shows(TOWN_TO_DUNGEON)


def first_battle(player):
    """Into the dungeon, walk until a battle is announced, and win it with ためる, a potion,
    説得 and plain attacks."""
    run, game = player.run, player.game
    player.press(TOWN_TO_DUNGEON)
    game.shows(DUNGEON_MARK)
    walk_until_announced(run, game)
    player.start_announced_battle()
    player.press("ためる")
    player.battle_to_commands()
    player.press("アイテム")
    view = game.wait("the potion panel", lambda v: pressable(v, "回復薬（小）"))
    if player.keyboard:
        check(any(n.label == "回復薬（小）" for n in view.focused()),
              f"the potion panel opened without the focus on a potion\n{view.dump()}")
    player.press("回復薬（小）")
    if player.battle_to_commands() == "dungeon":
        return
    player.press("説得")
    player.target(by_number=True)
    if player.battle_to_commands() == "dungeon":
        return
    player.attack_until_won()


def boss_battle(player, compose):
    """From the spot before a boss: the boss fight, with a composed skill, won."""
    run, game = player.run, player.game
    player.press(TITLE_CONTINUE)
    game.shows(DUNGEON_MARK)
    run.key("Right")
    view = game.wait("the boss announced", lambda v: pressable(v, "決定"))
    player.start_announced_battle()
    compose(player)
    game.shows("スキル発動")
    player.press("スキル発動")
    view = game.wait("the skill's 次へ", lambda v: pressable(v, "次へ"))
    check(view.containing("剣技・霞"), f"the composed skill was not 剣技・霞\n{view.dump()}")
    if player.keyboard:
        player.next_needed()
    else:
        game.click("次へ")
    view = game.wait("a choice of target", lambda v: v.has("キャンセル"))
    check(not view.has("次へ"), f"次へ stays beside the targets\n{view.dump()}")
    player.target()
    player.attack_until_won()


def compose_by_keys(player):
    for icon in ("フェイント（スキル）", "盾（スキル）", "剣（スキル）"):
        player.press(icon)


def compose_by_drags(player):
    view = player.game.view()
    for icon, place in (("フェイント（スキル）", "スキルスロット１"), ("盾（スキル）", "スキルスロット２"),
                        ("剣（スキル）", "スキルスロット３")):
        player.run.desktop.drag(view.one(icon).centre, view.one(place).centre)


def road(run, keyboard):
    # First leg: a new arrival, town, dungeon and an announced battle.
    save = run.save_folder("qz_data")
    path = os.path.join(save, "qz_data")
    start = read_slots(path)
    game = run.start(save)
    player = Player(run, game, keyboard)
    game.shows(TITLE_CONTINUE)
    player.press(TITLE_CONTINUE)
    game.shows("次へ")
    if keyboard:
        game.tab_to("次へ")
        run.key("space")
    else:
        game.click("次へ")
    town_tour(player)
    first_battle(player)
    game.shows(DUNGEON_MARK)
    # Status (its potions) by keyboard or mouse, and back.
    player.press(DUNGEON_STATUS)
    game.shows("スキル表示")
    player.back()
    game.shows(DUNGEON_MARK)
    player.press(DUNGEON_SAVE)
    check(game.exit_code() == 0, f"exit status {game.process.returncode}")
    end = read_slots(path)
    check(slot(end, "HealPotionA") == slot(start, "HealPotionA") + 1,
          f"two potions bought and one drunk: {slot(start, 'HealPotionA')} -> "
          f"{slot(end, 'HealPotionA')}")
    check(slot(end, "Scene") == 11 and slot(end, "Floor") == 1, "saved in the dungeon")
    check(slot(end, "HP") == slot(end, "MaxHP") or slot(end, "HP") > 0, "alive")

    # Second leg: before a boss, the boss fight with a composed skill.
    save = run.save_folder("qz_data_battle_lich", name="boss")
    path = os.path.join(save, "qz_data")
    start = read_slots(path)
    game = run.start(save)
    player = Player(run, game, keyboard)
    game.shows(TITLE_CONTINUE)
    boss_battle(player, compose_by_keys if keyboard else compose_by_drags)
    game.shows(DUNGEON_MARK)
    player.press(DUNGEON_SAVE)
    check(game.exit_code() == 0, f"exit status {game.process.returncode}")
    end = read_slots(path)
    check(slot(end, "Exp") > slot(start, "Exp") or slot(end, "Level") > slot(start, "Level"),
          "the boss's experience is saved")


@scenario
def keyboard_road(run):
    """Title to 保存終了 by keys alone, through town, an announced battle and a boss fight."""
    road(run, keyboard=True)


@scenario
def mouse_road(run):
    """The same road by the mouse, the skill composed by real drags."""
    road(run, keyboard=False)


def box_has_keys(game):
    """Waits until a message box holds the keyboard (its button has the focus): keys sent
    before the window manager has handed it over would go to the game behind."""
    return game.wait("a box with the keyboard", lambda v: any(
        n.role == "push button" and n.label in ("はい", "いいえ", "OK", "Yes", "No")
        for n in v.focused()))


def window_size(run):
    out = subprocess.run(["xdotool", "getactivewindow", "getwindowgeometry", "--shell"],
                         env=run.desktop.env, capture_output=True, text=True).stdout
    values = dict(line.split("=", 1) for line in out.split())
    return int(values["WIDTH"]), int(values["HEIGHT"])


def luminance(rgb):
    def channel(c):
        c = c / 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def pixels(run, box):
    """The screen's pixels in box (x, y, w, h), as rows of (r, g, b)."""
    x, y, w, h = box
    out = subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}",
                          "-depth", "8", "rgb:-"], env=run.desktop.env,
                         capture_output=True).stdout
    return [[tuple(out[(r * w + c) * 3:(r * w + c) * 3 + 3]) for c in range(w)]
            for r in range(h)]


def focus_mark_width(run, game, name):
    """How many pixels wide, on the line through the control's middle just left of it, the
    focus changes the picture by at least 3:1."""
    game.tab_to(name)
    node = game.view().one(name)
    x, y, w, h = node.box
    strip = (x - 12, y + h // 2, 12 + 4, 1)
    focused = pixels(run, strip)[0]
    run.key("Tab")
    game.wait("the focus to move on", lambda v: not any(n.label == name for n in v.focused()))
    plain = pixels(run, strip)[0]
    return sum(1 for a, b in zip(focused, plain) if contrast(a, b) >= 3.0)


@scenario
def window_keys(run):
    """The window's own keys and the keyboard faults a real window shows: the close question
    answered by Return keeps the game, a held key donates once, a visible focus mark, F11 and
    back, a resize during a battle, the ending closed by a key."""
    save = run.save_folder("qz_data")
    path = os.path.join(save, "qz_data")
    change_slots(path, Scene=10, Gold=5000)
    game = run.start(save)
    game.shows(TITLE_CONTINUE)
    game.tab_to(TITLE_CONTINUE)
    run.key("Return")
    game.shows(TOWN_TO_DUNGEON)
    # The focus mark on a red button: at least 2 px that stand out 3:1 from what was there.
    game.tab_to("寺院")
    run.key("Return")
    game.shows("１００　ＧＯＬＤを寄付")
    width = focus_mark_width(run, game, "１００　ＧＯＬＤを寄付")
    check(width >= 2, f"focus mark on a red button: {width} px at 3:1")
    # Held Return on 寄付: one donation.
    game.tab_to("１００　ＧＯＬＤを寄付")
    run.desktop.hold("Return", 1.5)
    time.sleep(0.5)
    view = game.view()
    gold = view.starting("ＧＯＬＤ")
    check(gold and gold[0].label == "ＧＯＬＤ:4900", f"a held Return donated more than once: {gold}")
    # Alt+F4 with progress unsaved: Return answers いいえ and the game goes on.
    run.key("alt+F4")
    view = game.wait("the close question", lambda v: v.containing("保存せずに終了しますか"))
    box_has_keys(game)
    run.key("Return")
    time.sleep(0.5)
    check(game.running(), "Return in the close question quit without saving")
    game.wait("the question gone", lambda v: not v.containing("保存せずに終了しますか"))
    # F11 and back.
    before = window_size(run)
    run.key("F11")
    wait_for("full screen", lambda: window_size(run) == run.desktop.size)
    run.key("F11")
    wait_for("the window back", lambda: window_size(run) == before)
    # The key list: full screen moved to F5; a key another action has is refused.
    run.key("F1")
    game.shows("閉じる")
    game.tab_to("全画面表示の切り替え を変更")
    run.key("Return")
    game.shows("新しいキーかパッドのボタンを押してください")
    run.key("F5")
    game.shows_text("を F5 にしました")
    game.tab_to("画面を画像で保存（ピクチャ/KALDREN） を変更")
    run.key("Return")
    game.shows("新しいキーかパッドのボタンを押してください")
    run.key("Tab")
    game.shows_text("Tab は「次のボタンや絵を選ぶ」に使われています")
    run.key("Escape")
    game.wait("the key list closed", lambda v: not v.has("閉じる"))
    run.key("F5")
    wait_for("full screen by the new key", lambda: window_size(run) == run.desktop.size)
    run.key("F5")
    wait_for("the window back", lambda: window_size(run) == before)
    with open(os.path.join(run.desktop.env["XDG_CONFIG_HOME"], "KALDREN", "kaldren.conf")) as f:
        settings = f.read()
    check("full-screen=F5" in settings, f"the new key is not kept:\n{settings}")
    # Save and quit from the town by keys.
    game.tab_to("戻る")
    run.key("Return")
    game.tab_to("保存してゲームを終了します")
    run.key("Return")
    check(game.exit_code() == 0, "save and quit")
    check(slot(read_slots(path), "Gold") == 4900, "one donation saved")

    # A resize while a battle is open: the controls grow with the window and still work.
    save = run.save_folder("qz_data_battle_lich", name="boss")
    game = run.start(save)
    player = Player(run, game, True)
    player.press(TITLE_CONTINUE)
    game.shows(DUNGEON_MARK)
    run.key("Right")
    game.focus_on("決定")
    run.key("Return")
    before = game.shows("通常攻撃", timeout=15).one("通常攻撃").box
    # Smaller than the first start's window: the stage shrinks with it, every control alike.
    run.desktop.xdotool("getactivewindow", "windowsize", "1000", "650")
    after = game.wait("the battle scaled", lambda v: v.has("通常攻撃") and
                      0 < v.one("通常攻撃").box[2] < before[2] * 0.85).one("通常攻撃").box
    check(abs(after[3] / before[3] - after[2] / before[2]) < 0.05, f"{before} -> {after}")
    player.press("通常攻撃")
    player.target()
    player.battle_to_commands()
    # Closed by the window manager: where the fight holds unsaved progress (the monsters
    # struck back) the question comes, answered はい by keys.
    run.key("alt+F4")
    try:
        game.wait("the close question or the end",
                  lambda v: v.containing("保存せずに終了しますか"), timeout=3)
        game.tab_to("はい")
        run.key("Return")
    except Exception:
        pass
    check(game.exit_code() == 0, "closed without saving")

    # The ending's sheet: Return ends the game.
    save = run.save_folder("qz_data", name="ending")
    change_slots(os.path.join(save, "qz_data"), Scene=12)
    game = run.start(save)
    player = Player(run, game, True)
    player.press(TITLE_CONTINUE)
    game.shows("次へ")
    game.tab_to("次へ")
    run.key("Return")
    game.shows("ゲーム終了")
    run.key("Return")
    check(game.exit_code() == 0, "the ending closed by Return")


@scenario
def save_guard(run):
    """A damaged save with its kept copy: つづきから offers the copy, Return takes it. A second
    game on the same folder says so and ends without writing."""
    save = run.save_folder("qz_data")
    path = os.path.join(save, "qz_data")
    shutil.copyfile(path, path + ".bak")
    kept = read_slots(path + ".bak")
    with open(path, "wb") as f:
        f.write(b"1,2,3\r\n")
    game = run.start(save)
    game.shows(TITLE_CONTINUE)
    game.tab_to(TITLE_CONTINUE)
    run.key("Return")
    game.wait("the offer of the kept copy", lambda v: v.containing("控えから続けますか"))
    box_has_keys(game)
    run.key("Return")
    game.shows("次へ")  # the opening, as the kept character left off
    restored = read_slots(path)
    check(restored == kept, "the kept copy was not restored slot for slot")

    second = run.start(save)
    # Its box comes before its event loop runs, when the accessibility bus has not heard of
    # it yet: the window manager's active window shows it.
    wait_for("the second game's box", lambda: run.desktop.active_window_pid() == second.process.pid,
             timeout=60)
    time.sleep(0.5)
    run.key("Return")
    check(second.exit_code() != 0, "the second game did not end")
    check(read_slots(path) == restored, "the second game wrote the save")
    check(game.running(), "the first game went away")
    run.key("alt+F4")
    check(game.exit_code() == 0, "the first game did not end cleanly")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("name", choices=sorted(SCENARIOS))
    parser.add_argument("--game", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--play-build", default="")
    args = parser.parse_args()
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    with Desktop(args.work) as desktop:
        run = Run(args, desktop)
        try:
            SCENARIOS[args.name](run)
        except Exception:
            traceback.print_exc()
            shot = os.path.join(args.work, "failure.png")
            desktop.screenshot(shot)
            print(f"screenshot: {shot}")
            for game in run.games:
                print(f"--- {game.log_path}\n{game.output()[-4000:]}")
            return 1
        finally:
            for game in run.games:
                if game.running():
                    game.process.kill()
    return 0


if __name__ == "__main__":
    sys.exit(main())
