"""Reads the slots of a save file as the test's own check of what the game wrote."""
import os
import subprocess

# The slots' numbers by name, as the driver prints them (load_slot_names).
SLOTS = {}


def load_slot_names(driver):
    """Takes the record's slot names from the driver, the game's own list."""
    names = subprocess.run([driver, "--slot-names"], check=True, capture_output=True, text=True,
                           env=dict(os.environ, QT_QPA_PLATFORM="offscreen")).stdout.split()
    if len(names) != 101:
        raise AssertionError(f"{driver} --slot-names printed {len(names)} names")
    SLOTS.clear()
    SLOTS.update({name: index for index, name in enumerate(names)})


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
