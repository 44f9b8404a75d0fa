"""Reads the slots of a save file as the test's own check of what the game wrote."""

SLOTS = {
    "Gold": 23, "HP": 24, "MaxHP": 25, "MP": 26, "MaxMP": 27, "Floor": 33, "Scene": 34,
    "PosX": 35, "PosY": 36, "HealPotionA": 37, "HealPotionB": 38, "HealPotionC": 39,
    "MagicPotionA": 40, "MagicPotionB": 41, "MagicPotionC": 42, "BossBattle": 54,
    "LearnedFlurrySlash": 55, "Exp": 12, "Level": 11,
    "Portrait": 0,
}


def read_slots(path):
    """Every numeric line's middle number (the slot's value), by slot index."""
    with open(path, "rb") as f:
        data = f.read()
    lines = data.split(b"\r\n")
    values = []
    for line in lines:
        parts = line.split(b",")
        if len(parts) != 3:
            break
        values.append(int(parts[1]))
    if len(values) < 100:
        raise AssertionError(f"{path}: only {len(values)} slot lines")
    return values


def slot(values, name):
    return values[SLOTS[name]]


def change_slots(path, **changes):
    """Rewrites some slots of a save file in place (a fixture: a character at another point)."""
    with open(path, "rb") as f:
        lines = f.read().split(b"\r\n")
    for name, value in changes.items():
        index = SLOTS[name]
        a, _, c = lines[index].split(b",")
        lines[index] = b",".join([a, str(value).encode(), c])
    with open(path, "wb") as f:
        f.write(b"\r\n".join(lines))
