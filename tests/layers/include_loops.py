#!/usr/bin/python3
"""Fails when source files include each other in a loop.

A file and its header are one node (ui/shell/game.cpp and ui/shell/game.h are
ui/shell/game); an arrow runs from a node to each project header it includes.
Every loop found is printed, one node after another.
    include_loops.py SRC
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^#include "([a-z_/]+)\.h"', re.M)


def graph(src):
    arrows = {}
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        node = str(path.relative_to(src).with_suffix(""))
        used = arrows.setdefault(node, set())
        for header in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if header != node and (src / (header + ".h")).exists():
                used.add(header)
    return arrows


def loops(arrows):
    """Tarjan's strongly connected components with more than one node."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(arrows.get(node, ())):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            component = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                component.append(top)
                if top == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    sys.setrecursionlimit(10000)
    for node in sorted(arrows):
        if node not in index:
            visit(node)
    return found


def main():
    src = pathlib.Path(sys.argv[1])
    found = loops(graph(src))
    for component in found:
        print("files that include each other in a loop: " + ", ".join(component))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
