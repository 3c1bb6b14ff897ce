#!/usr/bin/env python3
"""The #include graph of src/core: include circles and the arrows between folders.

  scripts/include-graph.py [repository folder]

Prints every include circle between headers (a header that reaches itself
through other headers), every circle between folders (a folder that reaches
itself through the folders it includes, by any file), and each folder's
arrows. docs/architecture.md ("Directions") states which arrows are allowed.
Exit status 1 when there is a circle.
"""
import os
import re
import sys

root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
src = os.path.join(root, "src")
includes = {}
for folder, _, files in os.walk(os.path.join(src, "core")):
    for name in files:
        if name.endswith((".h", ".cpp")):
            path = os.path.join(folder, name)
            text = open(path, encoding="utf-8").read()
            includes[os.path.relpath(path, src)] = [i for i in re.findall(r'#include "([^"]+)"', text)
                                                    if i.startswith("core/")]


def circles(graph):
    """Strongly connected components with more than one member (Tarjan)."""
    index, low, stack, on, out, counter = {}, {}, [], set(), [], [0]
    sys.setrecursionlimit(100000)

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in graph.get(v, ()):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            part = []
            while True:
                w = stack.pop()
                on.discard(w)
                part.append(w)
                if w == v:
                    break
            if len(part) > 1:
                out.append(sorted(part))

    for v in list(graph):
        if v not in index:
            visit(v)
    return out


headers = {f: [i for i in inc if i.endswith(".h")] for f, inc in includes.items() if f.endswith(".h")}
folders = {}
for f, inc in includes.items():
    a = f.split("/")[1]
    folders.setdefault(a, set()).update(i.split("/")[1] for i in inc if i.split("/")[1] != a)

found = False
for part in circles(headers):
    found = True
    print(f"header circle of {len(part)}:")
    for h in part:
        print(f"  {h} -> {', '.join(sorted(i for i in headers[h] if i in part))}")
for part in circles({k: sorted(v) for k, v in folders.items()}):
    found = True
    print(f"folder circle: {' '.join(part)}")
    for a in part:
        for f, inc in sorted(includes.items()):
            if f.split("/")[1] == a:
                for i in inc:
                    if i.split("/")[1] in part and i.split("/")[1] != a:
                        print(f"  {f} -> {i}")
for a in sorted(folders):
    print(f"{a} -> {' '.join(sorted(folders[a]))}")
sys.exit(1 if found else 0)
