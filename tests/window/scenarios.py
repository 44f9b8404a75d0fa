#!/usr/bin/python3
"""Real-window scenarios: the game played as a player plays it, in its own X server with a
window manager, real X keys, clicks and drags, read through the screen reader's view.

usage: scenarios.py NAME --game PROGRAM --source SOURCE --work FOLDER [--play-build BUILD]
Each scenario asserts the save file on disk at its end. A failing scenario leaves a
screenshot and the game's output in its work folder.
"""

import argparse
import array
import math
import os
import re
import shutil
import subprocess
import sys
import threading
import time
import traceback
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, Events, Failure, Game, pump_events, wait_for  # noqa: E402
from save_file import change_slots, load_slot_names, read_slots, slot  # noqa: E402

SCENARIOS = {}
SKIPPED = 77  # ctest's SKIP_RETURN_CODE for these scenarios
# Displays other than 1920x1080: a 4K one, where the window can be shown at 2x and 2.5x.
SIZES = {"key_seams": (3840, 2160), "handheld_start": (1280, 800),
         "sizes_and_languages_4k": (3840, 2160), "first_start_glyphs_4k": (3840, 2160)}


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
DUNGEON_SAVE = "保存終了"
TOWN_SAVE = "保存して終了"
DUNGEON_MARK = "保存終了"  # the dungeon's own caption
DUNGEON_STATUS = "ステータス"  # the town's status has the same name
TOWN_TO_DUNGEON = "魔都へ"
STATUS_SKILLS = "スキル"  # the status screen's way to the skill list
SHOP_DOOR = "出る"  # the way out of the shop, the inn and the temple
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
    check(view.has("はじめから") and view.has("おわる"), view.dump())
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
            # The shop's, the inn's and the temple's door says 出る; the other pages 戻る.
            view = self.game.wait("a way back", lambda v: any(
                n.role == "push button" for n in v.named("戻る") + v.named(SHOP_DOOR)))
            way = [n for n in view.named("戻る") + view.named(SHOP_DOOR) if n.role == "push button"]
            self.run.desktop.click_at(*way[0].centre)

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


# The status screen's eight ability icons, as a screen reader names them.
ABILITY_ICONS = ("剣の攻撃力", "基本防御力", "掌技の攻撃力", "蹴技の攻撃力", "火の精霊力",
                 "水の精霊力", "風の精霊力", "土の精霊力")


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
    player.press(DUNGEON_STATUS)
    view = game.shows(STATUS_SKILLS)
    unnamed = [name for name in ABILITY_ICONS if not view.has(name, "push button")]
    check(not unnamed, f"ability icons a screen reader cannot name: {unnamed}\n{view.dump()}")
    for place in ("アイテム", STATUS_SKILLS, "精神体"):
        player.press(place)
        game.shows("戻る")
        game.wait(f"{place} open", lambda v: not v.has(STATUS_SKILLS) or place == STATUS_SKILLS)
        if place == STATUS_SKILLS:
            game.shows("剣（スキル）")  # the technique icons of the first row, named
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
    game.shows(STATUS_SKILLS)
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


def replay(run, recording, folder=None):
    """kaldren-drive playing a recording offscreen, as a developer given one would."""
    environment = dict(run.desktop.env)
    environment["QT_QPA_PLATFORM"] = "offscreen"
    command = [driver_program(run)] + (["--save-dir", folder] if folder else []) + [recording]
    return subprocess.run(command, cwd=run.args.work, env=environment, capture_output=True,
                          text=True, timeout=180)


@scenario
def recorded_battle(run):
    """A boss fight recorded (--record) by real keys, clicks and drags, a quit question
    answered いいえ, then 保存終了: the recording replays offscreen to the same save; with one
    saved value altered the replay fails and names that slot."""
    save = run.save_folder("qz_data_battle_lich")
    path = os.path.join(save, "qz_data")
    recording = os.path.join(run.args.work, "boss.drive")
    game = run.start(save, "--record", recording)
    player = Player(run, game, keyboard=True)
    game.shows(TITLE_CONTINUE)
    boss_battle(player, compose_by_drags)
    game.shows(DUNGEON_MARK)
    # A step back is not saved yet: the window's close asks first; Return answers いいえ.
    run.key("Left")
    run.key("alt+F4")
    game.wait("the question before quitting", lambda v: v.containing("保存せずに終了しますか"))
    run.key("Return")
    view = game.wait("the question answered", lambda v: not v.dialogs() and v.has(DUNGEON_MARK))
    if pressable(view, "決定"):  # the step met monsters
        player.start_announced_battle()
        player.attack_until_won()
    game.click(DUNGEON_SAVE)
    check(game.exit_code() == 0, f"exit status {game.process.returncode}")
    check(os.path.exists(recording), f"no recording written\n{game.output()}")
    with open(recording, encoding="utf-8") as f:
        text = f.read()
    for line in ("key RETURN", "drag フェイント Image1", "rolls ", "answer no\nclose\n",
                 "expect-save Exp "):
        check(line in text, f"the recording lacks {line!r}:\n{text}")

    replay_folder = os.path.join(run.args.work, "replay")
    os.makedirs(replay_folder)
    played = replay(run, recording, replay_folder)
    check(played.returncode == 0, f"the replay ended with {played.returncode}:\n"
          f"{played.stdout}\n{played.stderr}")
    check(read_slots(os.path.join(replay_folder, "qz_data")) == read_slots(path),
          "the replay's save is not the recorded game's")

    exp = slot(read_slots(path), "Exp")
    tampered = os.path.join(run.args.work, "tampered.drive")
    with open(tampered, "w", encoding="utf-8") as f:
        f.write(text.replace(f"expect-save Exp {exp}\n", f"expect-save Exp {exp + 7}\n"))
    played = replay(run, tampered)
    check(played.returncode != 0, f"a tampered recording replayed:\n{played.stdout}")
    check(f"first differs at Exp: expected {exp + 7}, found {exp}" in played.stdout,
          f"the failure does not name the slot:\n{played.stdout}")


@scenario
def keyboard_road(run):
    """Title to 保存終了 by keys alone, through town, an announced battle and a boss fight."""
    road(run, keyboard=True)


@scenario
def mouse_road(run):
    """The same road by the mouse, the skill composed by real drags."""
    road(run, keyboard=False)


def click_view_cell(run, game, column, row):
    """Clicks a cell of the dungeon's 5 x 5 view (the character stands in the middle one)."""
    view = game.wait("the dungeon's view", lambda v: [n for n in v if "♀" in (n.text or "")
                                                     or "♀" in (n.name or "")])
    x, y, w, h = [n for n in view if "♀" in (n.text or "") or "♀" in (n.name or "")][0].box
    run.desktop.click_at(x + (2 * column + 1) * w // 10, y + (2 * row + 1) * h // 10)


@scenario
def mouse_walk(run):
    """The dungeon by the mouse alone: the arrival line says how to walk, clicks on the view
    walk into the wall until a battle is announced, the battle is won by clicks, and a click
    toward the stairs with はい clicked leads back to the town."""
    save = run.save_folder("qz_data")
    path = os.path.join(save, "qz_data")
    change_slots(path, Scene=11, Floor=1, PosX=0, PosY=0)
    start = read_slots(path)
    game = run.start(save)
    game.click(TITLE_CONTINUE)
    game.shows(DUNGEON_MARK)
    game.shows("カーソルキーか、マップのクリックで１歩ずつ歩きます")
    for _ in range(400):
        click_view_cell(run, game, 2, 1)  # into the wall above the entrance
        time.sleep(0.05)
        view = game.view()
        check(not view.dialogs(), f"a message on the way\n{view.dump()}")
        if pressable(view, "決定"):
            break
    else:
        raise Failure("no battle was announced")
    game.click("決定")
    game.shows("通常攻撃", timeout=15)
    Player(run, game, keyboard=False).attack_until_won()
    # The entrance is the stairs up: a step off them and back, a battle met on the way won.
    def fight_if_announced():
        time.sleep(0.3)
        if pressable(game.view(), "決定"):
            game.click("決定")
            game.shows("通常攻撃", timeout=15)
            Player(run, game, keyboard=False).attack_until_won()
            game.shows(DUNGEON_MARK)
    for _ in range(10):
        click_view_cell(run, game, 3, 2)
        fight_if_announced()
        click_view_cell(run, game, 1, 2)
        try:
            game.wait("the climb question", lambda v: v.containing("階段をのぼりますか"),
                      timeout=3)
            break
        except Failure:
            fight_if_announced()
    else:
        raise Failure("the stairs were never reached")
    game.click("はい")
    game.shows(TOWN_TO_DUNGEON)
    game.click(TOWN_SAVE)
    check(game.exit_code() == 0, f"exit status {game.process.returncode}")
    end = read_slots(path)
    check(slot(end, "Scene") == 10, f"saved in the town: scene {slot(end, 'Scene')}")
    check(slot(end, "Exp") > slot(start, "Exp") or slot(end, "Level") > slot(start, "Level"),
          "the battle's experience is saved")


class CountedKeys:
    """A keyboard player's presses, counted: each waits until the game has answered it."""

    def __init__(self, run, game):
        self.run, self.game, self.count = run, game, 0

    def press(self, key, then_focus=None):
        self.count += 1
        self.run.key(key)
        if then_focus:
            self.game.focus_on(then_focus)


@scenario
def focus_keys(run):
    """Every screen opens with the control its player wants chosen, so the first Return goes
    on (title, opening, town, status, skill list, staff, version box, battle); back returns
    the focus to the place left; the town round trip (shop, inn, temple, status with skills,
    spirit and items) in at most 36 keys, its purchase, night and donation in the save."""
    save = run.save_folder("qz_data")
    path = os.path.join(save, "qz_data")
    change_slots(path, Gold=5000)
    start = read_slots(path)
    game = run.start(save)
    keys = CountedKeys(run, game)
    game.focus_on(TITLE_CONTINUE)
    keys.press("Return", then_focus="次へ")
    # The story has no way back: Escape leaves it and its 次へ as they were.
    run.key("Escape")
    time.sleep(0.5)
    game.focus_on("次へ")
    keys.press("Return", then_focus="宿屋")
    game.shows(TOWN_TO_DUNGEON)
    keys.count = 0
    # The shop: its first potion chosen; back finds the shop's door again.
    keys.press("Tab", then_focus="道具屋")
    keys.press("Return")
    game.wait("a potion chosen", lambda v: any(n.label.startswith("回復薬（小）")
                                               for n in v.focused()))
    keys.press("Return")
    game.shows("ＧＯＬＤ:4990")
    keys.press("Escape", then_focus="道具屋")
    # The inn and the temple, each answered by Return on what opened chosen.
    keys.press("shift+Tab", then_focus="宿屋")
    keys.press("Return", then_focus="寝る")
    keys.press("Return")
    game.shows("ＧＯＬＤ:4940")
    keys.press("Escape", then_focus="宿屋")
    keys.press("Tab", then_focus="道具屋")
    keys.press("Tab", then_focus="寺院")
    keys.press("Return", then_focus="１００　ＧＯＬＤを寄付")
    keys.press("Return")
    game.shows("ＧＯＬＤ:4840")
    keys.press("Escape", then_focus="寺院")
    # Status and its three pages, each left by Escape back onto the place it was opened from.
    keys.press("Tab", then_focus=DUNGEON_STATUS)
    keys.press("Return", then_focus=STATUS_SKILLS)
    keys.press("Return", then_focus="戻る")
    keys.press("Escape", then_focus=STATUS_SKILLS)
    for place in ("精神体", "アイテム"):
        keys.press("Tab", then_focus=place)
        keys.press("Return", then_focus="戻る")
        keys.press("Escape", then_focus=place)
    keys.press("Escape", then_focus=DUNGEON_STATUS)
    game.shows(TOWN_TO_DUNGEON)
    print(f"town round trip: {keys.count} keys")
    check(keys.count <= 36, f"the town round trip took {keys.count} keys")
    # The way out, two places on.
    keys.press("Tab", then_focus=TOWN_TO_DUNGEON)
    keys.press("Tab", then_focus=TOWN_SAVE)
    keys.press("Return")
    check(game.exit_code() == 0, f"exit status {game.process.returncode}")
    end = read_slots(path)
    check(slot(end, "HealPotionA") == slot(start, "HealPotionA") + 1, "the potion bought")
    check(slot(end, "Gold") == 4840, f"gold after potion, night and donation: {slot(end, 'Gold')}")
    check(slot(end, "HP") == slot(end, "MaxHP"), "the night at the inn")

    # The title's other pages: Return goes on in each and comes back to the place left, and
    # so does Escape; pressed again on the title, Escape does nothing.
    game = run.start(save)
    game.focus_on(TITLE_CONTINUE)
    game.tab_to("スタッフ")
    for back in ("Return", "Escape"):
        run.key("Return")
        game.focus_on("戻る")
        run.key(back)
        game.focus_on("スタッフ")
    game.tab_to("バージョン")
    for back in ("Return", "Escape"):
        run.key("Return")
        game.focus_on("OK")
        run.key(back)
        game.focus_on("バージョン")
    run.key("Escape")
    time.sleep(0.5)
    game.focus_on("バージョン")
    check(pressable(game.view(), TITLE_CONTINUE), "the title's buttons are not back")
    run.key("alt+F4")
    check(game.exit_code() == 0, "the game did not end from the title")

    # A battle opens on its first command: Return on it asks for a target.
    save = run.save_folder("qz_data_battle_lich", name="boss")
    game = run.start(save)
    game.focus_on(TITLE_CONTINUE)
    run.key("Return")
    game.shows(DUNGEON_MARK)
    run.key("Right")
    game.focus_on("決定")
    run.key("Return")
    game.shows("通常攻撃", timeout=15)
    player = Player(run, game, keyboard=True)
    check(player.battle_to_commands() == "commands", "the battle ended by itself")
    game.focus_on("通常攻撃")
    run.key("Return")
    game.wait("a choice of target", lambda v: v.has("キャンセル"))
    run.key("Escape")
    game.focus_on("通常攻撃")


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


def window_bytes(run):
    """The active window's pixels, as they come."""
    window = subprocess.run(["xdotool", "getactivewindow"], env=run.desktop.env,
                            capture_output=True, text=True, check=True).stdout.strip()
    return subprocess.run(["import", "-window", window, "-depth", "8", "rgb:-"],
                          env=run.desktop.env, capture_output=True, check=True).stdout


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
    game.tab_to(SHOP_DOOR)
    run.key("Return")
    game.tab_to(TOWN_SAVE)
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


def active_window(run):
    return subprocess.run(["xdotool", "getactivewindow"], env=run.desktop.env,
                          capture_output=True, text=True).stdout.strip()


def minimised(run, window):
    out = subprocess.run(["xprop", "-id", window, "WM_STATE"], env=run.desktop.env,
                         capture_output=True, text=True).stdout
    return "Iconic" in out


def window_property(run, window, name):
    return subprocess.run(["xprop", "-id", window, name], env=run.desktop.env,
                          capture_output=True, text=True).stdout.strip()


def check_box_window(run, window, what):
    """A box as the window manager sees it: a dialog whose hints (read by KWin and Mutter)
    ask for neither minimise nor maximise, and that openbox, which honours no hint against
    minimising, offers no maximise: a box of one size. Minimising it is undone at once, the
    game window with it."""
    kind = window_property(run, window, "_NET_WM_WINDOW_TYPE")
    check("_NET_WM_WINDOW_TYPE_DIALOG" in kind, f"{what}: {kind}")
    motif = window_property(run, window, "_MOTIF_WM_HINTS")
    fields = [int(v, 16) for v in motif.split("=", 1)[1].split(",")] if "=" in motif else []
    # flags, functions, decorations: minimise is 8 and maximise 16 among the functions, 32
    # and 64 among the decorations.
    check(len(fields) >= 3 and fields[0] & 3 == 3 and not fields[1] & (8 | 16)
          and not fields[2] & (32 | 64), f"{what}: {motif}")
    allowed = window_property(run, window, "_NET_WM_ALLOWED_ACTIONS")
    check("_NET_WM_ACTION_CLOSE" in allowed and "MAXIMIZE" not in allowed,
          f"{what}: {allowed}")
    game = window_under_box(run, window)
    run.desktop.xdotool("windowminimize", window)
    time.sleep(1.0)  # the window manager's minimise and the game's answer to it
    check(not minimised(run, window) and not minimised(run, game),
          f"{what}: minimised, it took the game window away")


def window_under_box(run, box):
    """The window a box stands over (its WM_TRANSIENT_FOR)."""
    out = window_property(run, box, "WM_TRANSIENT_FOR")
    match = re.search(r"0x[0-9a-f]+", out)
    check(match, f"the box {box} stands over no window: {out}")
    return str(int(match.group(0), 16))


def damaged_save_with_backup(run):
    """A save folder whose save file is damaged and whose backup holds the sample character:
    the folder, the save file's path and the backup's slots."""
    save = run.save_folder("qz_data")
    path = os.path.join(save, "qz_data")
    shutil.copyfile(path, path + ".bak")
    kept = read_slots(path + ".bak")
    with open(path, "wb") as f:
        f.write(b"1,2,3\r\n")
    return save, path, kept


@scenario
def boxes(run):
    """The game's boxes as a keyboard player meets them: the focused button of a question and
    of the key list wears the game's focus ring (pixels that change 3:1 as the focus leaves);
    each is a dialog offering no maximise, and minimised through the window manager it comes
    back with the game behind it and still takes its answer, which the save file shows."""
    save, path, kept = damaged_save_with_backup(run)
    game = run.start(save)
    game.shows(TITLE_CONTINUE)
    wait_for("the game window active", lambda: "KALDREN" in run.desktop.active_window_title())
    window = active_window(run)
    run.key("F1")
    game.shows("閉じる")
    width = focus_mark_width(run, game, "閉じる")
    check(width >= 2, f"the key list's focused button: {width} px of ring at 3:1")
    key_list = active_window(run)
    check(key_list != window, "the key list is not a window of its own")
    check_box_window(run, key_list, "the key list")
    game.tab_to("閉じる")  # the keyboard back in the list after it came back
    run.key("Escape")
    game.wait("the key list closed", lambda v: not v.has("閉じる"))
    game.tab_to(TITLE_CONTINUE)
    run.key("Return")
    game.wait("the offer of the kept copy", lambda v: v.containing("控えから続けますか"))
    box_has_keys(game)
    for answer in ("いいえ", "はい"):
        width = focus_mark_width(run, game, answer)
        check(width >= 2, f"the question's {answer}: {width} px of ring at 3:1")
    game.tab_to("はい")
    box = active_window(run)
    check(box != window, "the question is not a window of its own")
    check_box_window(run, box, "the question")
    game.focus_on("はい")
    run.key("Return")
    game.shows("次へ")
    check(read_slots(path) == kept, "the kept copy was not taken after the box came back")
    run.key("alt+F4")
    check(game.exit_code() == 0, "the opening closed by Alt+F4")


JAPANESE = re.compile("[\u3040-\u30ff\u3400-\u9fff\uff01-\uff5e]")


def window_checked(run, game, since, scale=None, language="en", timeout=20):
    """The game's own check of its window (KALDREN_CHECK_WINDOW) after `since` bytes of its
    output, once the window has been still for a moment: the scale and language it found, and
    no control off its design times the scale, no picture from the other language's file or at
    another size. Returns the scale."""
    pattern = re.compile(r"window check: scale ([0-9.]+), language (\w+), (\d+) faults")

    def latest(of_language=None):
        found = list(pattern.finditer(game.output()[since:]))
        if not found:
            return None
        last = found[-1]
        if scale is not None and abs(float(last.group(1)) - scale) > 0.001:
            return None
        if of_language is not None and last.group(2) != of_language:
            return None
        return last

    # A check made before a change of language has reached every page may come first on a
    # loaded machine: the one that counts is the first in the wanted language, or the last.
    try:
        wait_for("the game's window check", lambda: latest(language), timeout=timeout)
    except Failure:
        wait_for("the game's window check", latest, timeout=1)
    time.sleep(0.6)  # later paints (a focus ring, a hover) are checked again
    text = game.output()[since:]
    last = latest()
    faults = text[last.end():].strip()
    check(last.group(2) == language and last.group(3) == "0",
          f"the window is not as its scale and language want it:\n{last.group(0)}\n{faults}")
    return float(last.group(1))


def stage_layout(view):
    """Every control inside the screens, its box relative to the topmost screen's corner (the
    focused control's caption, shown only while keys are in use, is none)."""
    screen = view[1]  # the window, then the screen on top
    ox, oy = screen.box[0], screen.box[1]
    caption = captions(view)
    return [(n.role, n.label, (n.box[0] - ox, n.box[1] - oy, n.box[2], n.box[3]))
            for n in view[1:]
            if n.role not in ("menu", "menu item", "popup menu") and n not in caption]


def check_scaled(before, before_scale, after, after_scale):
    """Each control of `after` is the control of `before` at the new scale (edges within the
    rounding of both scales)."""
    names = [(role, label) for role, label, _ in before]
    check(names == [(role, label) for role, label, _ in after],
          f"other controls at {after_scale}:\n{names}\n{[(r, n) for r, n, _ in after]}")
    ratio = after_scale / before_scale
    slack = 1 + ratio
    for (role, label, a), (_, _, b) in zip(before, after):
        edges_a = (a[0], a[1], a[0] + a[2], a[1] + a[3])
        edges_b = (b[0], b[1], b[0] + b[2], b[1] + b[3])
        off = max(abs(x * ratio - y) for x, y in zip(edges_a, edges_b))
        check(off <= slack, f"{role} {label!r}: {a} at {before_scale} is {b} at {after_scale}")


def check_english(view, own_names):
    """No Japanese on show but the character's own name."""
    left = [n for n in view if JAPANESE.search(n.label) and n.label not in own_names]
    check(not left, f"Japanese left in the English edition: {left}")


# The window's menu, as its entries come from the top; the greyed-out ones are passed over.
MENU = ("smooth", "steps", "1x", "1.5x", "full screen", "keys")


def window_menu(run, game, entry):
    """Right-clicks the window's frame beside the screen and chooses the entry by keys (a
    popup menu is not in the accessibility tree, only its focus events)."""
    x, y, w, h = game.view()[0].box
    screen = game.view()[1].box
    run.desktop.move_to(x + max(4, (screen[0] - x) // 2), y + h // 2)
    run.desktop.xdotool("click", "3")
    time.sleep(0.5)
    run.key(*["Down"] * (MENU.index(entry) + 1), "Return")


def sound_samples(path):
    with open(path, "rb") as f:
        data = f.read()
    return array.array("h", data[:len(data) // 2 * 2])


def loudest(samples, since=0):
    return max((abs(s) for s in samples[since:]), default=0)


def settings_of(run):
    config = os.path.join(run.desktop.env["XDG_CONFIG_HOME"], "KALDREN", "kaldren.conf")
    with open(config, encoding="utf-8") as f:
        return f.read()


def open_sound_menu(run, game):
    """The window's menu, its last entry (効果音) opened by keys: its volumes come first."""
    window_menu_open(run, game)
    run.key(*["Down"] * (len(MENU) + 1), "Right")


def window_menu_open(run, game):
    x, y, w, h = game.view()[0].box
    screen = game.view()[1].box
    run.desktop.move_to(x + max(4, (screen[0] - x) // 2), y + h // 2)
    run.desktop.xdotool("click", "3")
    time.sleep(0.5)


def newest_popup(run, before):
    """The popup window that appeared since before (the ids then mapped), as x, y, w, h."""
    tree = subprocess.run(["xwininfo", "-root", "-children"], env=run.desktop.env,
                          capture_output=True, text=True, check=True).stdout
    for line in tree.splitlines():
        found = re.match(r"\s+(0x[0-9a-f]+) .*\s(\d+)x(\d+)\+(-?\d+)\+(-?\d+)\s", line)
        if not found or found.group(1) in before:
            continue
        info = subprocess.run(["xwininfo", "-id", found.group(1)], env=run.desktop.env,
                              capture_output=True, text=True).stdout
        if "IsViewable" in info:
            w, h, x, y = (int(found.group(i)) for i in range(2, 6))
            return x, y, w, h
    raise Failure("no popup menu appeared")


def mapped_windows(run):
    tree = subprocess.run(["xwininfo", "-root", "-children"], env=run.desktop.env,
                          capture_output=True, text=True, check=True).stdout
    return set(re.findall(r"^\s+(0x[0-9a-f]+)", tree, re.M))


@scenario
def sound_menu(run):
    """The sound on (SDL's disk driver in real time): presses are heard at the default
    volume; the window's menu sets 40 % by keys and mutes by a mouse click, F9 unmutes and
    mutes again; after a restart the settings file and what is heard show both."""
    save = run.save_folder("qz_data")
    sound = os.path.join(run.args.work, "first.raw")
    game = run.start(save, env={"SDL_DISKAUDIOFILE": sound})
    game.shows(TITLE_CONTINUE)
    time.sleep(1)  # the device opens a moment after the window
    game.tab_to("スタッフ")
    game.tab_to(TITLE_CONTINUE)
    time.sleep(0.5)
    heard = loudest(sound_samples(sound))
    # The focus tick at 80 %: its loudest sample is 0.8 of the effect's 0.30.
    check(6000 < heard < 9000, f"the focus moves at 80 %: loudest sample {heard}")

    # 40 % by keys: the fourth volume.
    open_sound_menu(run, game)
    run.key("Down", "Down", "Down", "Return")
    wait_for("the volume in the settings", lambda: "volume=40" in settings_of(run))
    # Mute by the mouse: the submenu's last entry, under its volumes and a separator.
    before = mapped_windows(run)
    window_menu_open(run, game)
    menu = newest_popup(run, before)
    before |= mapped_windows(run)
    run.key(*["Down"] * (len(MENU) + 1), "Right")
    time.sleep(0.3)
    x, y, w, h = newest_popup(run, before)
    check(menu != (x, y, w, h), "the sound menu did not open beside the window's menu")
    run.desktop.click_at(x + w // 2, y + h - h // 14)
    wait_for("mute in the settings", lambda: "muted=true" in settings_of(run))
    # F9 twice: back on, then off again.
    run.key("F9")
    wait_for("mute off", lambda: "muted=false" in settings_of(run))
    run.key("F9")
    wait_for("mute on again", lambda: "muted=true" in settings_of(run))
    game.process.kill()
    game.process.wait()

    # The next run starts muted at 40 %: nothing is heard until F9.
    sound = os.path.join(run.args.work, "second.raw")
    game = run.start(save, env={"SDL_DISKAUDIOFILE": sound})
    game.shows(TITLE_CONTINUE)
    time.sleep(1)
    game.tab_to("スタッフ")
    time.sleep(0.5)
    check(loudest(sound_samples(sound)) == 0, "muted, yet a sound was heard")
    mark = len(sound_samples(sound))
    run.key("F9")
    game.tab_to(TITLE_CONTINUE)
    time.sleep(0.5)
    heard = loudest(sound_samples(sound), mark)
    check(2500 < heard < 4500, f"unmuted at 40 %: loudest sample {heard}")
    check("muted=false" in settings_of(run), "F9 was not remembered")


@scenario
def sizes_and_languages(run):
    """English chosen in the version box, then a battle seen at the window's first scale, at
    1x from the window's menu, full screen, full screen in whole steps and back: at every size
    every control is its first-size box times the scale, every picture drawn from its English
    file at its size (the game's own check), no Japanese on show; the choice and the window
    kept for the next start, the save file untouched."""
    save = run.save_folder("qz_data_battle_lich")
    path = os.path.join(save, "qz_data")
    with open(path, "rb") as f:
        own_name = f.read().split(b"\r\n")[-2].decode("cp932").strip('"')
    env = {"KALDREN_CHECK_WINDOW": "1"}
    game = run.start(save, env=env)
    view = game.shows(TITLE_CONTINUE)
    window_checked(run, game, 0, language="ja")
    japanese_title = pixels(run, view.one(TITLE_CONTINUE).box)
    game.click("バージョン")
    game.click("English", role="radio button")
    game.click("OK")
    view = game.shows("Continue")
    since = len(game.output())
    check(pixels(run, view.one("Continue").box) != japanese_title,
          "the title's picture buttons still show the Japanese drawing")
    check_english(view, ())
    window_checked(run, game, 0)
    # Into the battle by keys.
    game.tab_to("Continue")
    run.key("Return")
    game.shows("Save & Quit")
    run.key("Right")  # the boss is announced a step away
    game.focus_on("Act")
    run.key("Return")
    view = game.shows("Attack", timeout=15)
    start = read_slots(path)  # as the step that met the boss wrote it
    first_scale = window_checked(run, game, since)
    first = stage_layout(view)
    check_english(view, (own_name,))
    window_size_before = window_size(run)

    def seen_at(scale_wanted=None):
        since = len(game.output())
        scale = window_checked(run, game, since, scale_wanted)
        view = game.view()
        check_english(view, (own_name,))
        check_scaled(first, first_scale, stage_layout(view), scale)
        return scale

    window_menu(run, game, "1x")
    seen_at(1.0)
    one_x = window_size(run)
    check(one_x[0] < window_size_before[0], f"1x is not smaller: {one_x}")
    # The corner dragged out and back, a size every few milliseconds: once the window is
    # still, every pixel of it is as before the drag (the window manager may move it).
    before_drag = window_bytes(run)
    for factor in (1.1, 1.25, 1.4, 1.6, 1.45, 1.3, 1.15, 1.0):
        run.desktop.xdotool("getactivewindow", "windowsize", str(round(one_x[0] * factor)),
                            str(round(one_x[1] * factor)))
    wait_for("the window back from the drag", lambda: window_size(run) == one_x)
    seen_at(1.0)
    # Pictures drawn during the drag are shown from their kept drawings a moment later.
    wait_for("the battle after the drag to look as before it",
             lambda: window_bytes(run) == before_drag, timeout=5)
    run.key("F11")
    wait_for("full screen", lambda: window_size(run) == run.desktop.size)
    full = seen_at()
    check(full > first_scale, f"full screen at {full}")
    window_menu(run, game, "steps")
    whole = seen_at()
    check(whole == math.floor(full * 2) / 2, f"whole steps at {full} full screen: {whole}x")
    run.key("F11")
    wait_for("the window back", lambda: window_size(run) == one_x)
    seen_at(1.0)
    # A turn at this size, by keys: the battle still plays.
    game.tab_to("Attack")
    run.key("Return")
    run.key("1")
    game.wait("the battle to go on", lambda v: not v.has("Cancel"))
    run.key("alt+F4")
    try:
        game.wait("the close question", lambda v: v.containing("without saving"), timeout=5)
        game.tab_to("Yes")
        run.key("Return")
    except Failure:
        pass
    check(game.exit_code() == 0, "closed without saving")
    check(read_slots(path) == start, "the battle's file changed without a save")

    # The next start: English, in whole steps, the window as it was left.
    with open(os.path.join(run.desktop.env["XDG_CONFIG_HOME"], "KALDREN", "kaldren.conf")) as f:
        settings = f.read()
    check("language=en" in settings, f"the language is not kept:\n{settings}")
    game = run.start(save, env=env)
    view = game.shows("Continue")
    check_english(view, ())
    check(window_checked(run, game, 0) == 1.0, "the window's 1x was not kept")
    check(window_size(run) == one_x, f"the window is {window_size(run)}, was {one_x}")
    run.key("alt+F4")
    check(game.exit_code() == 0, "the title closed by Alt+F4")


@scenario
def sizes_and_languages_4k(run):
    """The same on a 4K display: the window's first scale, 1x, full screen and its whole steps
    (3.5x) drawn as their scale and language want them."""
    sizes_and_languages(run)


def shift_tab(run, game, shift_first):
    """Shift+Tab as a person types it, Shift or Tab let go first; the focus moves back."""
    before = [n.label for n in game.view().focused()]
    keys = ["keydown", "shift", "keydown", "Tab"]
    keys += ["keyup", "shift", "keyup", "Tab"] if shift_first else ["keyup", "Tab", "keyup", "shift"]
    for i in range(0, len(keys), 2):
        run.desktop.xdotool(keys[i], keys[i + 1])
        time.sleep(0.03)
    game.wait(f"Shift+Tab ({'Shift' if shift_first else 'Tab'} let go first) to move the focus",
              lambda v: [n.label for n in v.focused()] != before)


def change_key(run, game, action, key):
    """In the open key list: the action's change button, then the key."""
    game.tab_to(f"{action} を変更")
    run.key("Return")
    game.shows("新しいキーかパッドのボタンを押してください")
    run.key(key)


@scenario
def key_seams(run):
    """Keys moved between actions in the key list (a swap, and a key taken from another
    action's default) come back at the next start; the key list refuses lock and system keys
    with a word on why; Shift+Tab moves the focus at every press whichever key is let go first;
    English chosen in the version box at 2x and 2.5x passes the game's own window check. The
    save file is untouched."""
    save = run.save_folder("qz_data")
    path = os.path.join(save, "qz_data")
    start = read_slots(path)
    game = run.start(save)
    game.shows(TITLE_CONTINUE)
    game.tab_to(TITLE_CONTINUE)
    for shift_first in (True, False):
        for _ in range(10):
            shift_tab(run, game, shift_first)

    run.key("F1")
    game.shows("閉じる")
    for key, name in (("Caps_Lock", "CapsLock"), ("Num_Lock", "NumLock"),
                      ("Scroll_Lock", "ScrollLock"), ("Super_L", "Super")):
        change_key(run, game, "選んでいるボタンや絵を押す", key)
        game.shows_text(f"{name} は使えません。ほかのキーを選んでください。")
        if key in ("Caps_Lock", "Num_Lock"):
            run.key(key)  # the lock back as it was
    # F1 and F12 change places, through F8.
    change_key(run, game, "画面を画像で保存（ピクチャ/KALDREN）", "F8")
    game.shows_text("を F8 にしました")
    change_key(run, game, "キーの一覧（キーの変更）", "F12")
    game.shows_text("を F12 にしました")
    change_key(run, game, "画面を画像で保存（ピクチャ/KALDREN）", "F1")
    game.shows_text("を F1 にしました")
    run.key("Escape")
    game.wait("the key list closed", lambda v: not v.has("閉じる"))
    # The keyboard is the game's again: Tab chooses, and the swapped F12 opens the list.
    game.tab_to(TITLE_CONTINUE)
    run.key("alt+F4")
    check(game.exit_code() == 0, "the title closed by Alt+F4")

    game = run.start(save)
    game.shows(TITLE_CONTINUE)
    run.key("F12")
    game.shows("閉じる")
    run.key("Escape")
    game.wait("the key list closed", lambda v: not v.has("閉じる"))
    run.key("F1")
    game.shows_text("画面を保存しました")
    run.key("alt+F4")
    check(game.exit_code() == 0, "the title closed by Alt+F4")

    env = {"KALDREN_CHECK_WINDOW": "1"}
    game = run.start(save, "--scale", "2", env=env)
    game.shows(TITLE_CONTINUE)
    window_checked(run, game, 0, scale=2.0, language="ja")
    game.click("バージョン")
    since = len(game.output())
    game.click("English", role="radio button")
    window_checked(run, game, since, scale=2.0)
    since = len(game.output())
    game.click("OK")
    game.shows("Continue")
    window_checked(run, game, since, scale=2.0)
    run.key("alt+F4")
    check(game.exit_code() == 0, "the title closed by Alt+F4")

    game = run.start(save, "--scale", "2.5", env=env)
    game.shows("Continue")
    game.click("Version")
    since = len(game.output())
    game.click("日本語", role="radio button")
    window_checked(run, game, since, scale=2.5, language="ja")
    since = len(game.output())
    game.click("English", role="radio button")
    window_checked(run, game, since, scale=2.5)
    run.key("alt+F4")
    check(game.exit_code() == 0, "the version box closed by Alt+F4")
    check(read_slots(path) == start, "the save file changed")


@scenario
def save_guard(run):
    """A damaged save with its kept copy: つづきから offers the copy, Return takes it. A second
    game on the same folder says so and ends without writing."""
    save, path, kept = damaged_save_with_backup(run)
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


@scenario
def no_locks(run):
    """On a mount that takes no locks (flock fails with ENOLCK, as on some network mounts) the
    game asks before going on without one. No, the default, ends it having written nothing;
    Yes plays, and a save from the town is written with the previous file kept."""
    shim = os.path.join(run.args.work, "no_locks.so")
    subprocess.run(["cc", "-shared", "-fPIC", "-o", shim,
                    os.path.join(run.args.source, "tests", "window", "no_locks.c")], check=True)
    asan = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "verify_asan_link_order=0"]))
    env = {"LD_PRELOAD": shim, "ASAN_OPTIONS": asan}
    save = run.save_folder("qz_data")
    path = os.path.join(save, "qz_data")
    change_slots(path, Scene=10)  # つづきから goes to the town
    start = read_slots(path)
    with open(path, "rb") as f:
        before = f.read()
    settings = os.path.join(run.desktop.env["XDG_CONFIG_HOME"], "KALDREN", "kaldren.conf")

    def question(game):
        # The box comes before the event loop runs: the window manager's active window shows it.
        wait_for("the question about locks",
                 lambda: run.desktop.active_window_pid() == game.process.pid, timeout=60)
        time.sleep(0.5)

    game = run.start(save, env=env)
    question(game)
    run.key("Return")  # いいえ
    check(game.exit_code() is not None, "the game did not end on No")
    with open(path, "rb") as f:
        check(f.read() == before, "the save changed after No")
    check(not os.path.exists(path + ".bak"), "a backup was made after No")
    check(not os.path.exists(settings), "the settings file was written after No")

    game = run.start(save, env=env)
    question(game)
    run.key("shift+Tab", "Return")  # はい
    game.shows(TITLE_CONTINUE)
    game.tab_to(TITLE_CONTINUE)
    run.key("Return")
    game.shows(TOWN_SAVE)
    game.tab_to(TOWN_SAVE)
    run.key("Return")
    check(game.exit_code() == 0, f"exit status {game.process.returncode}")
    # Saved at least once (on the way into the town, and by 保存終了), each save keeping the
    # one before it whole.
    check(read_slots(path + ".bak") == start, "no whole backup kept")
    with open(path, "rb") as f:
        check(f.read() != before, "the save was not written")
    check(read_slots(path) == start, "the town's save is not the character")


def driver_program(run):
    return os.path.join(os.path.abspath(run.args.play_build), "bin", "kaldren-drive")


class LiveDriver:
    """kaldren-drive in the real window, its script fed a line at a time. While the window is
    read through AT-SPI the driver is told to wait with its event loop running: a driver
    blocked on its next line answers no screen reader."""

    def __init__(self, run, folder, name, env=None, args=()):
        self.game = Game(run.desktop, [driver_program(run)], folder,
                         ("--seed", "1", *args, "-"),
                         env=env or {"QT_QPA_PLATFORM": "xcb"},
                         log=os.path.join(run.args.work, f"{name}.log"), stdin=subprocess.PIPE)
        self.lock = threading.Lock()
        self.reading = threading.Event()
        self.done = False
        self.idler = threading.Thread(target=self.idle, daemon=True)
        self.idler.start()

    def send(self, *lines):
        with self.lock:
            for line in lines:
                self.game.process.stdin.write((line + "\n").encode())
            self.game.process.stdin.flush()

    def idle(self):
        while not self.done:
            if self.reading.is_set():
                self.send("wait 100")
            time.sleep(0.1)

    def read(self, probe):
        """Runs probe(game) while the driver waits; returns what it returns."""
        self.reading.set()
        try:
            return probe(self.game)
        finally:
            self.reading.clear()

    def end(self):
        self.done = True
        self.idler.join()
        self.game.process.stdin.close()
        return self.game.exit_code(timeout=60)


# The buttons of the default key table as each maker prints them: press, back, next,
# previous, the technique icons' shoulders, the key list.
PRINTED = {
    "playstation": ("✕", "○", "□", "△", "L1", "R1", "Options"),
    "nintendo": ("B", "A", "Y", "X", "L", "R", "+"),
}
PAD_ACTIONS = ("選んでいるボタンや絵を押す", "戻る（戻る・キャンセルのある画面で）",
               "次のボタンや絵を選ぶ", "前のボタンや絵を選ぶ", "戦闘で前の技アイコンを選ぶ",
               "戦闘で次の技アイコンを選ぶ", "キーの一覧（キーの変更）")


@scenario
def pad_names(run):
    """A PlayStation pad and a Nintendo pad (the driver's virtual pad, the game in a real
    window): the key list, read as a screen reader reads it, names each button as printed
    on that pad; the south button confirms on both."""
    for maker, printed in PRINTED.items():
        save = run.save_folder("qz_data", name=maker)
        live = LiveDriver(run, save, maker)
        # The title opens on つづきから: the south button opens the story.
        live.send(f"pad attach {maker}", "pad press A")
        live.read(lambda game: game.shows("次へ", timeout=60))
        live.send("pad press START")

        def pad_column(game):
            view = game.shows("閉じる")
            shown = []
            for action in PAD_ACTIONS:
                row = [i for i, n in enumerate(view) if n.label == action and n.role == "label"]
                check(row, f"no row for {action}\n{view.dump()}")
                shown.append(view[row[0] + 2].label)
            return shown
        shown = live.read(pad_column)
        check(tuple(shown) == printed, f"{maker}: the key list shows {shown}, not {printed}")
        check(live.end() == 0, f"the driver with a {maker} pad:\n{live.game.output()}")


def chosen(view, name):
    return "checked" in view.one(name, "radio button").states


def pad_to(live, name, button="X", limit=12, predicate=None):
    """Presses the pad's button (X: the next control) until the focus is on name (or on a
    control the predicate takes: predicate(view))."""
    def focused(view):
        return [n.label for n in view.focused()]
    if name is not None:
        # The screen the last press opened, on show before the next press: one sent sooner
        # would move the focus on the screen being left.
        live.read(lambda game: game.shows(name))
    for _ in range(limit):
        view = live.read(lambda game: game.view())
        before = focused(view)
        if name in before or (predicate and predicate(view)):
            return
        live.send(f"pad press {button}")
        # One press at a time: a press sent before the last one moved the focus would overshoot.
        live.read(lambda game: game.wait("the pad to move the focus",
                                         lambda v: focused(v) != before))
    raise Failure(f"the pad never reached {name or predicate!r}")


@scenario
def version_box(run):
    """The version box by keys alone, then by a pad alone (the driver's virtual pad in the
    real window): the language not chosen is reached, chosen, and the title comes back in it;
    the choice is kept and the save file untouched."""
    save = run.save_folder("qz_data")
    path = os.path.join(save, "qz_data")
    start = read_slots(path)
    game = run.start(save)
    game.shows(TITLE_CONTINUE)
    game.tab_to("バージョン")
    run.key("Return")
    game.focus_on("OK")
    view = game.tab_to("English")
    check(chosen(view, "日本語") and not chosen(view, "English"), view.dump())
    run.key("Return")
    game.wait("English chosen", lambda v: chosen(v, "English") and not chosen(v, "日本語"))
    game.tab_to("OK")
    run.key("Return")
    check_english(game.shows("Continue"), ())
    run.key("alt+F4")
    check(game.exit_code() == 0, "the title closed by Alt+F4")
    with open(os.path.join(run.desktop.env["XDG_CONFIG_HOME"], "KALDREN", "kaldren.conf")) as f:
        settings = f.read()
    check("language=en" in settings, f"the language chosen by keys is not kept:\n{settings}")

    # By the pad: the driver keeps its own settings in the save folder and starts Japanese.
    live = LiveDriver(run, save, "pad")
    live.send("pad attach")
    live.read(lambda game: game.shows(TITLE_CONTINUE, timeout=60))
    pad_to(live, "バージョン")
    live.send("pad press A")
    pad_to(live, "English")
    live.send("pad press A")
    live.read(lambda game: game.wait("English chosen by the pad",
                                     lambda v: chosen(v, "English") and not chosen(v, "日本語")))
    pad_to(live, "OK", button="RIGHT")
    live.send("pad press A")
    # The names reach the bus a moment after the title shows again: wait for the last of them.
    live.read(lambda game: check_english(
        game.wait("the title all in English",
                  lambda v: v.has("Continue") and not any(JAPANESE.search(n.label) for n in v)),
        ()))
    check(live.end() == 0, f"the driver with a pad:\n{live.game.output()}")
    with open(os.path.join(save, "kaldren.ini")) as f:
        settings = f.read()
    check("language=en" in settings, f"the language chosen by the pad is not kept:\n{settings}")
    check(read_slots(path) == start, "the save file changed")


# The window's own input on the title, played by the driver: full screen and back, the
# screenshot key.
WINDOW_SCRIPT = """fullscreen
check
snap full.png
key F12
fullscreen
check
snap window.png
show
"""


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    check(head[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG")
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def drive(run, folder, script, env, example=None):
    """kaldren-drive in a fresh folder (with the example save, if any), as the golden tests
    run it; returns what it printed, after checking it ended with status 0."""
    os.makedirs(folder)
    if example:
        shutil.copyfile(os.path.join(run.args.source, "examples", example),
                        os.path.join(folder, "qz_data"))
    environment = dict(run.desktop.env)
    environment.update(env)
    played = subprocess.run(
        [driver_program(run), "--save-dir", folder, "--seed", "1", "--scale", "1", "--print-save", "-"], input=script, cwd=folder, env=environment,
        capture_output=True, text=True, timeout=180)
    check(played.returncode == 0,
          f"kaldren-drive ended with {played.returncode}:\n{played.stdout}\n{played.stderr}")
    return played.stdout


@scenario
def wayland(run):
    """The game on Qt's Wayland platform, in a compositor of its own (weston's headless
    backend, which has no seat): the title at its first scale and full screen with the window
    check clean, ended with status 0 through the screen reader's press. The driver plays a
    golden script there (its drags included) and prints the golden output; full screen and
    back, the screenshot key and the pad print what they print offscreen, and the pictures
    are the window's and the full screen's size."""
    wayland_env = run.desktop.wayland()
    save = run.save_folder("qz_data")
    path = os.path.join(save, "qz_data")
    start = read_slots(path)
    scales = []
    for args in ((), ("--fullscreen",)):
        game = run.start(save, *args, env=dict(wayland_env, KALDREN_CHECK_WINDOW="1"))
        game.shows(TITLE_CONTINUE, timeout=60)
        scales.append(window_checked(run, game, 0, language="ja"))
        game.press("おわる")
        check(game.exit_code() == 0, f"exit status {game.process.returncode}\n{game.output()}")
    check(scales[1] > scales[0], f"full screen at scale {scales[1]}, the window at {scales[0]}")
    check(read_slots(path) == start, "the save file changed")

    golden = os.path.join(run.args.source, "tests", "flows", "golden")
    with open(os.path.join(golden, "battle.drive")) as f:
        script = f.read()
    example = re.search(r"^# save: (.+)$", script, re.M).group(1)
    with open(os.path.join(golden, "battle.out")) as f:
        expected = f.read()
    printed = drive(run, os.path.join(run.args.work, "battle"), script, wayland_env, example)
    check(printed == expected, f"the battle golden on Wayland printed:\n{printed}")

    offscreen = drive(run, os.path.join(run.args.work, "keys-offscreen"), WINDOW_SCRIPT,
                      {"QT_QPA_PLATFORM": "offscreen"}, "qz_data")
    folder = os.path.join(run.args.work, "keys-wayland")
    printed = drive(run, folder, WINDOW_SCRIPT, wayland_env, "qz_data")
    check(printed == offscreen, f"on Wayland:\n{printed}\noffscreen:\n{offscreen}")
    full = png_size(os.path.join(folder, "full.png"))
    window = png_size(os.path.join(folder, "window.png"))
    check(full == run.desktop.size, f"full screen snapped at {full}")
    check(window[0] < full[0] and window[1] < full[1], f"the window back at {window}")
    pictures = os.listdir(os.path.join(folder, "pictures"))
    check(len(pictures) == 1, f"the screenshot key left {pictures}")
    shot = png_size(os.path.join(folder, "pictures", pictures[0]))
    check(shot == full, f"the screenshot key's picture is {shot}, the screen {full}")

    # A pad's Start opens the key list, which names its buttons as the pad prints them. (A
    # compositor without a seat never gives the window the keyboard, so the focus, which
    # the pad's other buttons move, stays with no control there.)
    live = LiveDriver(run, run.save_folder("qz_data", name="pad"), "pad", env=wayland_env)
    live.send("pad attach playstation", "pad press START")
    live.read(lambda game: game.wait("the key list with the pad's names",
                                     lambda v: v.has("閉じる") and v.has("✕") and v.has("□"),
                                     timeout=60))
    check(live.end() == 0, f"the driver with a pad on Wayland:\n{live.game.output()}")


def first_window(run):
    """The window size of a new player's first start on this display (no settings yet)."""
    save = run.save_folder("qz_data", name="first")
    game = run.start(save)
    game.shows(TITLE_CONTINUE)
    size = window_size(run)
    run.key("alt+F4")
    check(game.exit_code() == 0, "the game did not end")
    return size


# The smallest glyph a player may meet, in device pixels (a digit or a capital's height, a
# kanji's ink box; see the driver's `glyphs`).
SMALLEST_GLYPH = 9
# One road through every screen for a new player, each stop (what is on show, the lines that
# get there) measured by the driver's `glyphs`: the title, the key list and the version box,
# the staff roll, the opening, the town, the shop after a purchase,
# the inn and temple, the status and its pages, the dungeon with its walking hint, an
# encounter (its roll scripted), the battle and its choice of target; the character, brought
# in with 1 HP, falls to the monster's blow (its rolls scripted) and wakes at the title. There
# the ending's save takes the place of the first.
GLYPH_ROAD = (
    ("title", ()),
    ("key list", ("key F1",)),
    ("version box", ("click ボタンabout",)),
    ("staff", ("click Command1", "click ボタンstaff")),
    ("opening", ("click Image1", "click ボタンcontinue")),
    ("town", ("click next1",)),
    ("shop after a purchase", ("click Image5", "click 薬A")),
    ("inn", ("click 戻るアイコン", "click Image4")),
    ("temple", ("click 戻るアイコン", "click image8")),
    ("status", ("click 戻るアイコン", "click Image2")),
    # The fourth stop is the first figure's icon, whose name nothing on the screen prints. The
    # driver clicks without moving the pointer, so the move the window system sends after a
    # click reads as the mouse taken up again and puts the caption away; a key after it brings
    # the caption back, so the keys wait their turn (a player's pointer came by moving).
    ("status, focus caption", ("key TAB", "wait 100") * 4),
    ("items", ("click アイテムアイコン",)),
    ("skill list", ("click 戻るアイコン", "click Image1")),
    ("spirit", ("click 戻るアイコン", "click Image2")),
    ("dungeon", ("click 戻るアイコン", "click 戻るアイコン", "click Image7")),
    ("encounter", ("rolls 0", "key UP")),
    # Return goes on from the encounter: 決定, then the attack on arrival.
    ("battle", ("key RETURN",)),
    ("target choice", ("key RETURN",)),
    # Whatever the monsters, the character charges and every blow lands with its most.
    ("fallen", ("click ボタンキャンセル", "rolls 0.5", "click ためる",
                "rolls 0.99 0.9 0.99 0.9 0.99 0.9", "click 防御へ", "click 防御終了")),
    ("title again", ("click 終了",)),
)
ENDING_ROAD = (
    ("scenario end", ("click ボタンcontinue",)),
    ("password", ("click Image2",)),
)


class GlyphWalk:
    """A live driver in the real window whose `glyphs` each stop prints is read back."""

    def __init__(self, run, live, language):
        self.run, self.live, self.language = run, live, language
        self.smallest = {}  # stop: (pixels, the driver's line)
        self.faults = []

    def stop(self, name, *lines):
        # Where the focus caption should be on show, every text is listed, so the walk knows
        # the caption was measured and not merely absent.
        caption = "focus caption" in name
        printed = self.live.game.output().count("== glyphs ==")
        self.live.send(*lines, f"glyphs {1000 if caption else SMALLEST_GLYPH}")
        output = wait_for(f"{self.language} {name} measured", lambda: (
            lambda out: out if out.count("== glyphs ==") > printed else None)(
                self.live.game.output()) if self.live.game.running() else "ended", timeout=60)
        check(output != "ended", f"the driver ended before {name}:\n"
              f"{self.live.game.output()[-3000:]}")
        block = output.split("== glyphs ==")[printed + 1].split("\n")
        smallest = re.match(r"smallest: ([0-9.]+) px, (.*)", block[1])
        check(smallest, f"{self.language} {name}: {block[1]!r}")
        self.smallest[name] = (float(smallest.group(1)), smallest.group(2))
        small = [line[len("small: "):] for line in block[2:] if line.startswith("small: ")]
        if caption:
            check(any(" in focusCaption: " in line for line in small),
                  f"{self.language} {name}: no focus caption on show:\n" + "\n".join(small))
        self.faults += [f"{self.language} {name}: {line}" for line in small
                        if float(line.split(" px,")[0]) < SMALLEST_GLYPH]


def glyph_walk(run, language, window):
    """Both roads of one edition in one driver run, started as a new player's game starts;
    returns the walk (its smallest glyph at each stop and its faults)."""
    save = run.save_folder("qz_data", name=f"glyphs-{language}")
    path = os.path.join(save, "qz_data")
    change_slots(path, HP=1)
    live = LiveDriver(run, save, f"glyphs-{language}",
                      args=("--first-start", "--language", language))
    walk = GlyphWalk(run, live, language)
    def game_active():
        return "KALDREN" in run.desktop.active_window_title()

    for name, lines in GLYPH_ROAD:
        walk.stop(name, *lines)
        if name == "title":
            live.read(lambda game: wait_for("the game window active", game_active))
            size = window_size(run)
            check(size == window, f"the driver starts at {size}, the game at {window}")
        if name == "key list":
            # Closed as a player closes it, by a real Escape to its own window (the driver's
            # event loop running meanwhile).
            live.read(lambda game: wait_for("the key list active", lambda: not game_active()))
            run.key("Escape")
            live.read(lambda game: wait_for("the key list closed", game_active))
    shutil.copyfile(os.path.join(run.args.source, "examples", "qz_data"), path)
    change_slots(path, Scene=12)
    for name, lines in ENDING_ROAD:
        walk.stop(name, *lines)
    live.send("close")
    check(live.end() == 0, f"the driver:\n{live.game.output()[-3000:]}")
    return walk


def first_start_glyphs(run):
    """Every screen of both editions, in the window of a new player's first start on this
    display, has no glyph under SMALLEST_GLYPH pixels (measured from each control's own font,
    as the driver's `glyphs` says)."""
    started = time.monotonic()
    window = first_window(run)
    faults = []
    for language in ("ja", "en"):
        walk = glyph_walk(run, language, window)
        stops = len(GLYPH_ROAD) + len(ENDING_ROAD)
        check(len(walk.smallest) == stops, f"{language}: measured {list(walk.smallest)}")
        low = min(walk.smallest, key=lambda stop: walk.smallest[stop][0])
        pixels, where = walk.smallest[low]
        print(f"{run.desktop.size[0]}x{run.desktop.size[1]} {language}, window {window}: "
              f"smallest glyph {pixels} px, {where} ({low})")
        faults += walk.faults
    print(f"glyphs measured in {time.monotonic() - started:.0f} s")
    check(not faults, f"glyphs under {SMALLEST_GLYPH} px:\n" + "\n".join(faults))
    return window


@scenario
def handheld_start(run):
    """The first start on a handheld's 1280x800 display fills it at the largest scale that
    fits comfortably, not at 1x (900x580, half the screen), and shows no glyph under 9 px on
    any screen in either edition."""
    width, height = first_start_glyphs(run)
    print(f"first start on 1280x800: {width}x{height}")
    check(height >= 700 and width <= 1280 and height <= 800,
          f"the first window is {width}x{height} on 1280x800")
    # Full screen there, the key list at the game's scale would be taller than the display.
    game = run.start(run.save_folder("qz_data", name="full"))
    game.shows(TITLE_CONTINUE)
    run.key("F11")
    time.sleep(1.0)  # the window manager's answer
    run.key("F1")
    game.wait("the key list", lambda v: v.has("閉じる"))
    out = subprocess.run(["xdotool", "getactivewindow", "getwindowgeometry", "--shell"],
                         env=run.desktop.env, capture_output=True, text=True).stdout
    box = {key: int(value) for key, value in (line.split("=", 1) for line in out.split())
           if key in ("X", "Y", "WIDTH", "HEIGHT")}
    print(f"the key list full screen on 1280x800: {box}")
    check(box["Y"] >= 0 and box["Y"] + box["HEIGHT"] <= 800 and box["X"] >= 0
          and box["X"] + box["WIDTH"] <= 1280, f"the key list leaves the display: {box}")
    run.key("Escape")
    game.wait("the key list closed", lambda v: not v.has("閉じる"))
    run.key("alt+F4")
    check(game.exit_code() == 0, "the game did not end")


@scenario
def first_start_glyphs_1080(run):
    """No glyph under 9 px on any screen of either edition at the first start on a 1920x1080
    display (1.5x)."""
    first_start_glyphs(run)


@scenario
def first_start_glyphs_4k(run):
    """The same on a 4K display (3x)."""
    first_start_glyphs(run)


DUNGEON_TITLE = "魔都～ゾーマ・クラインの居城"
ENCOUNTER = "モンスターと遭遇した！"
# Controls that only move the battle on: Return on them whenever they hold the focus.
BATTLE_ON = ("次へ", "終了", "決定")


class Listener:
    """A player who knows the game only from what the screen reader is told (Events): picks
    each key from the last focus and the last words announced."""

    def __init__(self, run, game):
        self.run, self.game = run, game
        self.events = Events(game)
        self.pressed = []  # (index in events.heard of the focus event, name) at each Return

    def step(self, key, timeout=3):
        """A key, then whatever it made the game say."""
        before = len(self.events.heard)
        if key in ("Return", "space"):
            focus = [i for i, item in enumerate(self.events.heard) if item[0] == "focus"]
            if focus:
                self.pressed.append((focus[-1], self.events.heard[focus[-1]][1]))
        self.run.key(key, delay=0.05)
        try:
            self.events.wait("an answer to " + key, lambda: len(self.events.heard) > before,
                             timeout=timeout)
        except Failure:
            pass  # a key that changes nothing (a wall) says nothing
        self.events.pump(0.15)

    def choose(self, name, limit=40):
        """Tab until the focus event names the control, then Return on it."""
        for _ in range(limit):
            if self.events.focus()[0] == name:
                self.step("Return")
                return
            self.step("Tab")
        raise Failure(f"Tab never announced {name!r}: {self.events.heard[-20:]}")

    def battle(self, limit=60):
        """Return on what the battle offers until the dungeon is announced again: the attack
        when it asks what to do, the target it chose when it asks for one, and whatever only
        moves it on."""
        for _ in range(limit):
            said = self.events.said()
            if said and DUNGEON_TITLE in said[-1]:
                return
            name, role = self.events.focus()
            last = said[-1] if said else ""
            if name == "通常攻撃" or name in BATTLE_ON or "攻撃対象を選択してください" in last:
                self.step("Return")
            elif "どうしますか" in last:
                self.choose("通常攻撃")
            else:
                self.events.pump(0.2)
        raise Failure(f"the battle did not end: {self.events.heard[-30:]}")


def said_lines(texts):
    """Announcements of one moment come as one notification, a line each."""
    return [line for text in texts for line in text.split("\n")]


def in_order(wanted, spoken):
    """The first of wanted not found in spoken after the ones before it, or None. An utterance
    may hold several wanted lines (one notification, a line each)."""
    at = 0
    for text in wanted:
        while at < len(spoken) and text not in spoken[at]:
            at += 1
        if at == len(spoken):
            return text
    return None


class ReaderListener(Listener):
    """A Listener who waits, before each Return, to hear Orca say where the focus is, as a
    blind player does: Orca reads a focus it comes to late only if it is still there."""

    def __init__(self, run, game, reader):
        super().__init__(run, game)
        self.reader = reader
        self.mark = 0

    def step(self, key, timeout=3):
        name = self.events.focus()[0]
        if key in ("Return", "space") and name:
            # speech-dispatcher is given the words with full-width letters made plain.
            wanted = unicodedata.normalize("NFKC", name)
            wait_for(f"Orca to say {name!r}",
                     lambda: wanted in unicodedata.normalize(
                         "NFKC", self.reader.heard()[self.mark:]), timeout=30)
        self.mark = len(self.reader.heard())
        super().step(key, timeout)


@scenario
def screen_reader_battle(run):
    """With Orca running (its speech through speech-dispatcher): from the dungeon through
    the canteen guard's battle by keys, Return included. Orca's own log shows it speaking
    each control the focus came to before it was pressed, and each message line, in order,
    and a box's text once. Space starts the battle, Tab and Shift+Tab move the focus one
    place a press."""
    reader = run.desktop.screen_reader()
    if reader is None:
        print("skipped: Orca or speech-dispatcher is not installed (scripts/install-deps test)")
        sys.exit(SKIPPED)
    save = run.save_folder("qz_data_battle_canteen_guard")
    path = os.path.join(save, "qz_data")
    start = read_slots(path)
    game = run.start(save)
    player = ReaderListener(run, game, reader)
    events = player.events
    events.wait("the title's focus", lambda: events.focus()[0] == TITLE_CONTINUE, timeout=60)
    player.step("Return")
    events.wait_said(DUNGEON_TITLE)
    # A key that is no step: the box with the hint, which Orca reads itself as it opens.
    player.step("a")
    events.wait("the box's OK", lambda: events.focus()[0] == "OK")
    player.step("Return")
    events.wait("the box closed", lambda: events.focus()[0] != "OK")
    mark = len(events.heard)
    player.step("Up")
    events.wait("the focus on 決定", lambda: events.focus()[0] == "決定")
    player.step("space")
    events.wait_said("戦闘")
    player.battle()
    # Back in the dungeon: Tab and Shift+Tab move the focus one place a press.
    player.step("Tab")
    player.step("Tab")
    check(events.focus()[0] == DUNGEON_SAVE, f"two Tabs: {events.heard[-6:]}")
    player.step("shift+Tab")
    check(events.focus()[0] == DUNGEON_STATUS, f"Shift+Tab: {events.heard[-6:]}")
    player.choose(DUNGEON_SAVE)
    check(game.exit_code() == 0, f"exit status {game.process.returncode}")
    events.stop()
    # Orca may still be reading the end of the battle when the game has gone.
    last = unicodedata.normalize("NFKC", events.said()[-1].split("\n")[0])
    wait_for("Orca to finish the battle", lambda: last in unicodedata.normalize(
        "NFKC", reader.heard()), timeout=30)
    spoken = reader.stop()
    wanted = [(index, name) for index, name in player.pressed if index >= mark and name]
    wanted += [(index, line) for index, item in enumerate(events.heard)
               if index >= mark and item[0] == "said" for line in item[1].split("\n")]
    wanted = [text for _, text in sorted(wanted, key=lambda pair: pair[0])]
    hint = [text for text in spoken if "カーソルキーで移動します" in text]
    check(len(hint) == 1, f"the box's text was spoken {len(hint)} times: {spoken}")
    missing = in_order(wanted, spoken)
    check(missing is None, f"Orca did not speak {missing!r} in its place\nwanted: {wanted}\n"
          f"spoken: {spoken}")
    for part in ("が現れた", "に攻撃！", "モンスターは全滅した", "経験値を得た"):
        check(any(part in text for text in wanted), f"no {part!r} in the battle: {wanted}")
    end = read_slots(path)
    check(slot(end, "Exp") > slot(start, "Exp") or slot(end, "Level") > slot(start, "Level"),
          "the battle's experience is saved")


@scenario
def heard_road(run):
    """The keyboard road from the title through the town into the dungeon and a battle to
    its end, played from what a screen reader is told alone: every key is chosen from the
    focus and notification events, and every message of the way arrives as one."""
    save = run.save_folder("qz_data")
    path = os.path.join(save, "qz_data")
    start = read_slots(path)
    game = run.start(save)
    player = Listener(run, game)
    events = player.events
    events.wait("the title's focus", lambda: events.focus()[0] == TITLE_CONTINUE, timeout=60)
    player.step("Return")
    events.wait_said("オープニング")
    player.choose("次へ")
    events.wait_said("エルサーナ")
    player.choose(TOWN_TO_DUNGEON)
    events.wait_said(DUNGEON_TITLE)
    check(any("カーソルキー" in line for line in said_lines(events.said())),
          f"the dungeon's walking hint was not told: {events.said()}")
    for _ in range(400):
        player.step("Up", timeout=0.1)
        if any(ENCOUNTER in text for text in events.said()):
            break
    else:
        raise Failure("no battle was announced")
    events.wait("the focus on 決定", lambda: events.focus()[0] == "決定")
    mark = len(events.said())
    player.step("Return")
    events.wait_said("戦闘", since=mark)
    player.battle()
    lines = said_lines(events.said()[mark:])
    for part in ("が現れた", "どうしますか？", "攻撃対象を選択してください", "に攻撃！",
                 "モンスターは全滅した", "ゴールドを得た", "経験値を得た", DUNGEON_TITLE):
        check(any(part in line for line in lines), f"{part!r} was never told: {lines}")
    # Each line once: a notification is never sent twice.
    said = events.said()[mark:]
    check(all(a != b for a, b in zip(said, said[1:])), f"a notification came twice: {said}")
    player.choose(DUNGEON_SAVE)
    check(game.exit_code() == 0, f"exit status {game.process.returncode}")
    events.stop()
    end = read_slots(path)
    check(slot(end, "Exp") > slot(start, "Exp") or slot(end, "Level") > slot(start, "Level"),
          "the battle's experience is saved")
    check(slot(end, "Scene") == 11, "saved in the dungeon")

# What a player can press or choose, as a screen reader names its role.
CONTROL_ROLES = ("push button", "radio button", "check box", "toggle button", "combo box",
                 "slider", "spin button", "page tab", "text")
# Names that tell a screen-reader player nothing: a role read out again, or a control's
# name in the form left in for a name.
GENERIC_NAME = re.compile(r"^(button|push button|picture|image|icon|label|ok button|"
                          r"(image|picture|command|label|button|ボタン)\s*\d*)$", re.I)


def light_view(game):
    """The game's showing controls as the audit needs them (names, states, the boxes of
    controls and pictures)."""
    return game.view(boxes_of=CONTROL_ROLES + ("image", "icon"))


class FocusTrail:
    """The focus as a screen reader follows it: each focus event's control (name, role, box),
    in order. Events arrive while pump() runs."""

    def __init__(self, game):
        import pyatspi
        from gi.repository import GLib
        self.game, self.atspi, self.context = game, pyatspi, GLib.MainContext.default()
        self.moves = []
        pyatspi.Registry.registerEventListener(self._event, "object:state-changed:focused")

    def _event(self, event):
        try:
            if not event.detail1:
                return
            if event.host_application.get_process_id() not in Game.descendants(
                    self.game.process.pid):
                return
            e = event.source.queryComponent().getExtents(self.atspi.DESKTOP_COORDS)
            self.moves.append((event.source.name or "", event.source.getRoleName(),
                               (e.x, e.y, e.width, e.height)))
        except Exception:
            pass  # a source gone before it was asked about

    def pump(self, seconds=0.0):
        pump_events(self.context, seconds)

    def moved_since(self, count, timeout):
        """Waits for a focus event after the first `count`; False when none came."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.pump()
            if len(self.moves) > count:
                return True
            time.sleep(0.02)
        return False

    def stop(self):
        self.atspi.Registry.deregisterEventListener(self._event, "object:state-changed:focused")


def ring_strip(box):
    """The line through the control's middle from just left of it to just inside (where the
    focus ring lies at every scale up to 3x), as the screen shows it now: (r, g, b) each.
    Read through GDK, a tiny grab a control: a whole-screen `import` takes seconds."""
    import gi
    gi.require_version("Gdk", "3.0")
    from gi.repository import Gdk
    x, y, w, h = box
    left = max(0, x - 12)
    grab = Gdk.pixbuf_get_from_window(Gdk.get_default_root_window(), left, y + h // 2,
                                      x + 4 - left, 1)
    data, step = grab.get_pixels(), grab.get_n_channels()
    return [tuple(data[i * step:i * step + 3]) for i in range(grab.get_width())]


def ring_width(focused, plain):
    """How many pixels of a strip differ by at least 3:1 between the picture with the focus
    on the control and without it: the focus ring against what lies under it."""
    return sum(1 for a, b in zip(focused, plain) if contrast(a, b) >= 3.0)


def near(box, other, margin=16):
    """Whether other's focus ring (drawn around it) could reach into box's strip."""
    x, y, w, h = box
    ox, oy, ow, oh = other
    return (ox - margin < x + 4 and x - 12 < ox + ow + margin and oy - margin <= y + h // 2
            < oy + oh + margin)


class Audit:
    """One edition's screens in the real window of a live driver, each audited as it shows:

    - every enabled control (a role a player presses or chooses) has a name a screen reader
      can say: not empty, not a role or a form's control name; in the English edition no
      Japanese but the character's own name;
    - Tab (real X keys) and the pad's next button (the driver's virtual pad) each reach every
      enabled control;
    - the focus ring differs from what lies under it by at least 3:1 on at least two pixels
      beside each control Tab reaches (measured as the screen shows it with and without the
      focus there);
    - nothing is told by colour alone: the focus is told by the ring's lightness, not its
      hue (the 3:1 above is of luminance); a choice made by a radio button's dot (a shape)
      and its checked state, exactly one of those on show checked; a control that does
      nothing now (the title's buttons behind the version box, drawn greyed) by its state,
      not enabled to the reader either.
    Every fault is collected; the scenario fails listing them all."""

    def __init__(self, run, live, language, own_name):
        self.run, self.live, self.language, self.own_name = run, live, language, own_name
        self.trail = FocusTrail(live.game)
        self.faults = []
        self.seen = []
        self.shown = {}  # each screen's enabled controls, by screen and size
        self.size = None  # the window's size now; None: full screen on the display
        self.full = True

    def fault(self, screen, text):
        self.faults.append(f"{self.language} {self.size_name()} {screen}: {text}")

    def size_name(self):
        width, height = self.size or self.run.desktop.size
        return f"{width}x{height}{' full screen' if self.size is None else ''}"

    def resize(self, size):
        """The window full screen on the display (None), or dragged to size: a smaller
        display's full screen, without a second X server and driver run for it."""
        if size is None and not self.full:
            self.go("fullscreen")
        elif size is not None:
            self.go(f"resize {size[0]} {size[1]}")
        self.size, self.full = size, size is None

    def go(self, *lines):
        """Plays the lines and waits until the driver has played them (its `show` printed)."""
        shows = self.live.game.output().count("== show ==")
        self.live.send(*lines, "show")
        wait_for(f"the driver to play {lines}",
                 lambda: self.live.game.output().count("== show ==") > shows, timeout=30)

    def controls(self, view):
        return [n for n in view if n.role in CONTROL_ROLES and "enabled" in n.states
                and n.box[2] > 0 and n.box[3] > 0]

    def names(self, screen, view, controls):
        for node in controls:
            if not node.name.strip() or GENERIC_NAME.match(node.name.strip()):
                self.fault(screen, f"{node.role} at {node.box} named {node.name!r}")
        for node in view:
            if node.role in ("image", "icon") and not node.name.strip():
                self.fault(screen, f"an unnamed picture at {node.box}")
        if self.language == "en":
            for node in view:
                words = node.label.replace(self.own_name, "") if self.own_name else node.label
                # Each language is offered under its own name, so a player finds theirs.
                words = words.replace("日本語", "")
                if JAPANESE.search(words):
                    self.fault(screen, f"Japanese in the English edition: {node!r}")
        radios = [n for n in view if n.role == "radio button"]
        checked = [n.name for n in radios if "checked" in n.states]
        if radios and len(checked) != 1:
            self.fault(screen, f"radio buttons with {checked} checked in their state")

    def tab_round(self, controls):
        """Tab once more than there are controls; at each stop the strips beside every
        control, as the screen shows them with the focus there."""
        stops = []
        boxes = [n.box for n in controls]
        shown = {box: ring_strip(box) for box in boxes}
        for _ in range(len(controls) + 1):
            count = len(self.trail.moves)
            self.run.desktop.key("Tab", delay=0)
            if not self.trail.moved_since(count, 1.5):
                break  # one control alone keeps the focus
            box = self.trail.moves[-1][2]
            # The ring painted: the strip beside the control the focus came to changes from
            # how the last stop showed it (a control without a ring keeps it: after half a
            # second it is measured as it is, and found wanting).
            if box in shown:
                deadline = time.monotonic() + 0.5
                while ring_strip(box) == shown[box] and time.monotonic() < deadline:
                    time.sleep(0.01)
            else:
                time.sleep(0.08)
            self.trail.pump()
            shown = {box: ring_strip(box) for box in boxes}
            stops.append((self.trail.moves[-1], shown))
        return stops

    def pad_round(self, controls):
        count = len(self.trail.moves)
        for _ in range(len(controls) + 1):
            self.live.send("pad press X", "wait 5")
        wait_for("the pad to go round", lambda: self.trail.moved_since(
            count + len(controls), 0.1) or None, timeout=30)
        return {(name, box) for name, _, box in self.trail.moves[count:]}

    def screen(self, screen, behind=None):
        """Audits the screen on show; behind: the screen it covers, whose controls it stops."""
        started = time.monotonic()
        size = tuple(self.size or self.run.desktop.size)

        def ready(view):
            # The window at its size (a resize lands when the window manager says so), and
            # the screen's controls there with the focus on one.
            at_size = any(n.role in ("filler", "frame", "window") and tuple(n.box[2:]) == size
                          for n in view)
            return view if at_size and view.focused() and self.controls(view) else None
        view = self.live.read(lambda game: wait_for(
            f"{screen} with the focus at {self.size_name()}",
            lambda: ready(light_view(game))))
        read = time.monotonic()
        controls = self.controls(view)
        self.names(screen, view, controls)
        if behind is not None:
            stopped = {(n.name, n.box) for n in self.shown[behind, size]}
            for node in controls:
                if (node.name, node.box) in stopped:
                    self.fault(screen, f"{node.name!r} of the {behind} behind it is enabled")
        self.shown[screen, size] = controls
        wanted = {(n.name, n.box) for n in controls}
        first = {(n.name, n.box) for n in view.focused()}
        if len(controls) == 1:
            # The one control holds the focus, and no key moves it: nothing to go round.
            self.seen.append((screen, size))
            return
        stops = self.live.read(lambda game: self.tab_round(controls))
        tabbed_at = time.monotonic()
        tabbed = first | {(name, box) for (name, _, box), _ in stops}
        for name, box in sorted(wanted - tabbed):
            self.fault(screen, f"Tab never reaches {name!r} at {box}")
        for (name, role, box), strips in stops:
            if box not in strips:
                continue  # focus on no control of the list: reported above if it matters
            plain = [s[box] for (_, _, other), s in stops if not near(box, other)]
            if not plain:
                continue
            width = ring_width(strips[box], plain[0])
            if width < 2:
                self.fault(screen, f"the focus ring beside {name!r} at {box} is {width} "
                           "pixels at 3:1")
        padded = first | self.live.read(lambda game: self.pad_round(controls))
        for name, box in sorted(wanted - padded):
            self.fault(screen, f"the pad never reaches {name!r} at {box}")
        self.seen.append((screen, size))
        done = time.monotonic()
        print(f"{self.language} {self.size_name()} {screen}: {len(controls)} controls, "
              f"{len(stops)} Tab stops, {done - started:.1f} s (read {read - started:.1f}, "
              f"Tab {tabbed_at - read:.1f}, pad {done - tabbed_at:.1f})")

    def end(self):
        self.trail.stop()
        check(self.live.end() == 0, f"the driver:\n{self.live.game.output()[-3000:]}")


def audit_edition(run, language, sizes):
    """Every screen of one edition at each size (None: full screen on the display), in three
    saves: a new arrival (title, its boxes, the story, the town and its places, the status and
    its pages, the dungeon), a boss before the character (the battle) and the ending (its
    screen and the password). Each screen is reached once and audited at every size before
    the road goes on."""
    faults, seen = [], []
    args = ("--language", language, "--fullscreen")
    roads = (
        ("qz_data", {}, (
            ("title", ()),
            ("version box", ("click ボタンabout",)),
            ("staff", ("click Command1", "click ボタンstaff")),
            ("opening", ("click Image1", "click ボタンcontinue")),
            ("town", ("click next1",)),
            ("shop", ("click Image5",)),
            ("inn", ("click 戻るアイコン", "click Image4")),
            ("temple", ("click 戻るアイコン", "click image8")),
            ("status", ("click 戻るアイコン", "click Image2")),
            ("items", ("click アイテムアイコン",)),
            ("skill list", ("click 戻るアイコン", "click Image1")),
            ("spirit", ("click 戻るアイコン", "click Image2")),
            ("dungeon", ("click 戻るアイコン", "click 戻るアイコン", "click Image7")),
        )),
        ("qz_data_battle_canteen_guard", {}, (
            ("battle", ("click ボタンcontinue", "key UP", "wait 500", "click ボス戦闘へ")),
            ("target choice", ("click 普通攻撃",)),
        )),
        ("qz_data", {"Scene": 12}, (
            ("scenario end", ("click ボタンcontinue",)),
            ("password", ("click Image2",)),
        )),
    )
    for example, changes, screens in roads:
        save = run.save_folder(example, name=f"{language}-{example}-{len(seen)}")
        path = os.path.join(save, "qz_data")
        if changes:
            change_slots(path, **changes)
        with open(path, "rb") as f:
            own_name = f.read().split(b"\r\n")[-2].decode("cp932").strip('"')
        live = LiveDriver(run, save, f"{language}-{len(seen)}", args=args)
        audit = Audit(run, live, language, own_name)
        live.send("pad attach")
        order = list(sizes)
        for screen, lines in screens:
            audit.go(*lines)
            # The size the last screen ended at first: one resize fewer each screen.
            if audit.full != (order[0] is None):
                order.reverse()
            for size in order:
                audit.resize(size)
                audit.screen(screen, behind="title" if screen == "version box" else None)
        audit.end()
        faults += audit.faults
        seen += audit.seen
    return faults, seen


# A handheld's display beside the desktop's: the audit's second size, the window dragged to it.
HANDHELD = (1280, 800)


@scenario
def accessibility_audit(run):
    """Every screen of both editions, full screen on a 1920x1080 display and in a window at a
    handheld's 1280x800, audited as Audit says."""
    started = time.monotonic()
    faults = []
    for language in ("ja", "en"):
        found, seen = audit_edition(run, language, (None, HANDHELD))
        faults += found
        check(len(seen) == 2 * 17, f"{language}: audited {seen}")
    print(f"audit at {run.desktop.size} and {HANDHELD}: {time.monotonic() - started:.0f} s")
    check(not faults, "accessibility faults:\n" + "\n".join(faults))


def open_speech_menu(run, game):
    """The window's menu, its 読み上げ (after 効果音) opened by keys: on or off comes first,
    then the four speeds, then the volumes."""
    window_menu_open(run, game)
    run.key(*["Down"] * (len(MENU) + 2), "Right")


def speech_settings(run):
    found = re.search(r"^\[speech\]\n((?:[^\[\n].*\n?)*)", settings_of(run), re.M)
    return dict(line.split("=", 1) for line in found.group(1).split()) if found else {}


@scenario
def spoken_battle(run):
    """The game's own voice with speech-dispatcher running (its speech into a file): turned
    on in the window's menu by keys on the title, nothing spoken before; in the dungeon made
    faster and 60 % loud in the same menu, then through the canteen guard's battle by keys.
    Every line a screen reader is told in the battle reaches the daemon, in order, faster and
    quieter than the dungeon's name was; the choices are kept in the settings file."""
    speech = run.desktop.speech_dispatcher(voice=True)
    if speech is None:
        print("skipped: speech-dispatcher is not installed (scripts/install-deps test)")
        sys.exit(SKIPPED)
    save = run.save_folder("qz_data_battle_canteen_guard")
    path = os.path.join(save, "qz_data")
    start = read_slots(path)
    game = run.start(save)
    player = Listener(run, game)
    events = player.events
    events.wait("the title's focus", lambda: events.focus()[0] == TITLE_CONTINUE, timeout=60)
    open_speech_menu(run, game)
    run.key("Return")
    wait_for("speech on in the settings", lambda: speech_settings(run).get("on") == "true")
    check(speech.heard() == "", f"spoken while off: {speech.heard()!r}")
    player.step("Return")
    events.wait_said(DUNGEON_TITLE)
    # speech-dispatcher is given the words with full-width letters made plain.
    wait_for("the dungeon's name spoken", lambda: unicodedata.normalize(
        "NFKC", DUNGEON_TITLE) in speech.heard())
    first = speech.heard().splitlines()[0].split("|", 2)
    # Faster and quieter for the battle.
    open_speech_menu(run, game)
    run.key("Down", "Down", "Down", "Return")  # 速さ：速い
    wait_for("the speed in the settings", lambda: speech_settings(run).get("rate") == "50")
    open_speech_menu(run, game)
    run.key(*["Down"] * 7, "Return")  # past the speeds to 100 %, 80 %, 60 %
    wait_for("the volume in the settings", lambda: speech_settings(run).get("volume") == "60")
    spoken_before = len(speech.heard().splitlines())
    mark = len(events.heard)
    player.step("Up")
    events.wait("the focus on 決定", lambda: events.focus()[0] == "決定")
    player.step("space")
    events.wait_said("戦闘")
    player.battle()
    player.choose(DUNGEON_SAVE)
    check(game.exit_code() == 0, f"exit status {game.process.returncode}")
    events.stop()
    told = said_lines(item[1] for item in events.heard[mark:] if item[0] == "said")
    wanted = [unicodedata.normalize("NFKC", line) for line in told if line.strip()]
    last = wanted[-1]
    wait_for("the last line spoken", lambda: last in unicodedata.normalize(
        "NFKC", speech.heard()), timeout=30)
    spoken = [line.split("|", 2) for line in speech.heard().splitlines()[spoken_before:]]
    check(all(len(parts) == 3 for parts in spoken), f"not as the module writes: {spoken}")
    texts = [unicodedata.normalize("NFKC", text) for _, _, text in spoken]
    missing = in_order(wanted, texts)
    check(missing is None, f"{missing!r} was not spoken in its place\nwanted: {wanted}\n"
          f"spoken: {texts}")
    for part in ("が現れた", "に攻撃!", "モンスターは全滅した", "経験値を得た"):
        check(any(part in text for text in texts), f"no {part!r} spoken: {texts}")
    voices = {(rate, volume) for rate, volume, _ in spoken}
    check(len(voices) == 1, f"the voice changed on the way: {voices}")
    (rate, volume), = voices
    check(float(rate) > float(first[0]) and float(volume) < float(first[1]),
          f"not faster and quieter: rate {first[0]} then {rate}, volume {first[1]} then {volume}")
    end = read_slots(path)
    check(slot(end, "Exp") > slot(start, "Exp") or slot(end, "Level") > slot(start, "Level"),
          "the battle's experience is saved")
    check(speech_settings(run) == {"on": "true", "rate": "50", "volume": "60"},
          f"the choices were not kept: {speech_settings(run)}")


def captions(view):
    """The focus caption as a screen reader sees it: no name of its own, its words in its
    description."""
    return [n for n in view if not n.label and n.description and "focusable" not in n.states]


def captioned(game, what):
    """Waits for the caption naming the focused control; checks it sits beside the control
    and clear of it. Returns the caption's words."""
    def shown(view):
        focus = view.focused()
        if len(focus) != 1:
            return False
        name = focus[0].description or focus[0].label
        return any(c.description == name for c in captions(view))
    view = game.wait(f"the focused control's name shown ({what})", shown)
    focus = view.focused()[0]
    caption = [c for c in captions(view) if c.description == (focus.description or focus.label)][0]
    fx, fy, fw, fh = focus.box
    cx, cy, cw, ch = caption.box
    check(cx >= fx + fw or cx + cw <= fx or cy >= fy + fh or cy + ch <= fy,
          f"the caption {caption} covers {focus}")
    near = max(fx - (cx + cw), cx - (fx + fw), fy - (cy + ch), cy - (fy + fh))
    check(near <= 40, f"the caption {caption} is {near} px from {focus}")
    return caption.description


def no_caption(game, what):
    game.wait(f"no caption ({what})", lambda v: not captions(v))


def overlaps(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def caption_clear_of_words(game, what):
    """Waits until the focused control's caption covers no words on show (a label's box)."""
    def clear(view):
        shown = captions(view)
        return len(shown) == 1 and not [
            n for n in view if n.role == "label" and n.label.strip() and n.box[2] > 0
            and overlaps(shown[0].box, n.box)]
    game.wait(f"the caption clear of the words on show ({what})", clear)


POTIONS = ("回復薬", "魔法薬", "Healing", "Magic")


def potion(node):
    """Whether the node is one of the item list's potions (no name printed beside them)."""
    return node.label.startswith(POTIONS)


def caption_on_potion(run, game, what):
    """Tabs to a potion of the item list and waits for its caption; returns its words."""
    for _ in range(12):
        if any(potion(n) for n in game.view().focused()):
            return captioned(game, what)
        run.key("Tab")
    raise Failure(f"Tab never reached a potion ({what})")


@scenario
def focus_caption(run):
    """The focused control's name for keyboard and pad players where the screen prints it
    nowhere else: Tab and the pad show it beside the control (the item list's potions), never
    over it, in both languages; none on the title's buttons and the town's and the status
    screen's places, whose words are on show. The mouse puts it away, and clicking without
    resting the pointer shows none."""
    town = run.save_folder("qz_data", name="town")
    change_slots(os.path.join(town, "qz_data"), Scene=10)
    for language, cont, about, inn, status, items, back in (
            ("ja", TITLE_CONTINUE, "バージョン", "宿屋", "ステータス", "アイテム", "戻る"),
            ("en", "Continue", "Version", "Inn", "Status", "Items", "Back")):
        game = run.start(town, "--language", language)
        view = game.shows(cont)
        wait_for("the game window active", lambda: "KALDREN" in run.desktop.active_window_title())
        check(not captions(view), f"a caption before any key: {captions(view)}")
        # Words drawn on the title's buttons, printed under the places: no caption.
        game.tab_to(about)
        time.sleep(0.5)
        no_caption(game, f"{language}: {about}, its word drawn on it")
        game.tab_to(cont)
        run.key("Return")
        game.focus_on(inn)
        time.sleep(0.5)
        no_caption(game, f"{language}: {inn}, its name printed under it")
        game.tab_to(status)
        run.key("Return")
        game.tab_to(items)
        time.sleep(0.5)
        no_caption(game, f"{language}: {items}, its name printed under it")
        run.key("Return")
        words = caption_on_potion(run, game, f"{language}: the item list by keys")
        check(words.startswith(POTIONS), f"the potion captioned {words!r}")
        if language == "ja":
            # Clear of the counts and words beside the potions, in the first window of this
            # 1920x1080 display and in a handheld's 1280x800.
            for size in (None, (1280, 800)):
                if size:
                    run.desktop.xdotool("getactivewindow", "windowsize", *map(str, size))
                    wait_for(f"the window at {size}", lambda: window_size(run) == size)
                captioned(game, f"a potion at {window_size(run)}")
                caption_clear_of_words(game, f"a potion at {window_size(run)}")
        # The mouse in use: the caption goes; a click's screen and its focus show none.
        x, y, w, h = game.view().one(back, "push button").box
        run.desktop.move_to(x + w // 2, y + h + 40)
        no_caption(game, f"{language}: the mouse moved")
        game.click(back, "push button")
        game.focus_on(items)
        time.sleep(0.5)
        no_caption(game, f"{language}: a screen opened by a click")
        run.key("Return")  # the item list again, by a key
        caption_on_potion(run, game, f"{language}: back in the item list by Return")
        run.key("alt+F4")
        check(game.exit_code() == 0, "the game closed by Alt+F4")

    # The pad: the driver's virtual pad in the real window.
    live = LiveDriver(run, town, "pad")
    live.send("pad attach")
    live.read(lambda game: game.shows(TITLE_CONTINUE, timeout=60))
    live.send("pad press A")  # つづきから, chosen as the title opens
    live.read(lambda game: game.focus_on("宿屋"))
    pad_to(live, "ステータス")
    live.send("pad press A")
    live.read(lambda game: game.shows("スキル"))
    pad_to(live, "アイテム")
    live.read(lambda game: no_caption(game, "the pad on アイテム"))
    live.send("pad press A")
    live.read(lambda game: game.wait("the item list", lambda v: any(potion(n) for n in v)))
    pad_to(live, None, predicate=lambda view: any(potion(n) for n in view.focused()))
    live.read(lambda game: captioned(game, "the pad in the item list"))
    check(live.end() == 0, f"the driver with a pad:\n{live.game.output()}")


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
    load_slot_names(os.path.join(os.path.abspath(args.play_build), "bin", "kaldren-drive"))
    with Desktop(args.work, size=SIZES.get(args.name, (1920, 1080))) as desktop:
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
