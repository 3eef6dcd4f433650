#!/usr/bin/env python3
"""Remakes the charts of docs/simulate from a real `ironwake simulate` run.

    tools/charts/make_simulate_charts.py [--ironwake PROGRAM] [--sessions N] [--jobs J] [--out DIR]
                                         [--like DIR]

The run is `ironwake --seed 1 --offline simulate --sessions N --mode both` (200 sessions by default,
as the README shows); its progression.svg and winrate-by-level.svg are copied to DIR (docs/simulate
by default). With --like DIR the charts written must have the shape of those in DIR: the same title,
axis labels and kinds of marks, and the same number of points on the cash curve. The suite runs it
briefly that way, so the committed charts cannot drift from what the program draws unnoticed.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CHARTS = ("progression.svg", "winrate-by-level.svg")
NUMBER = re.compile(r"^-?[0-9][0-9.]*$")


def shape(path):
    """What a chart draws, without its figures: the words it shows, the kinds of marks and how many
    points its curve has."""
    tree = ElementTree.parse(path)
    words, kinds, points = [], set(), 0
    for element in tree.iter():
        tag = element.tag.split("}")[-1]
        kinds.add(tag)
        text = (element.text or "").strip()
        if tag == "text" and text and not NUMBER.match(text):
            words.append(text)
        if tag == "circle":
            points += 1
    return {"words": words, "kinds": sorted(kinds), "points": points}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--ironwake", default=os.path.join(ROOT, "build", "release", "app", "ironwake"))
    parser.add_argument("--sessions", type=int, default=200)
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("IRONWAKE_JOBS", os.cpu_count() or 1)))
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "simulate"))
    parser.add_argument("--like", help="a folder of charts whose shape the new ones must have")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as scratch:
        run = [args.ironwake, "--seed", "1", "--offline", "simulate", "--sessions", str(args.sessions), "--mode",
               "both", "--jobs", str(args.jobs), "--out", scratch]
        done = subprocess.run(run, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if done.returncode != 0:
            sys.exit(f"make_simulate_charts: {' '.join(run)} failed:\n{done.stderr}")
        os.makedirs(args.out, exist_ok=True)
        for chart in CHARTS:
            shutil.copyfile(os.path.join(scratch, chart), os.path.join(args.out, chart))

    if args.like:
        for chart in CHARTS:
            made, expected = shape(os.path.join(args.out, chart)), shape(os.path.join(args.like, chart))
            for aspect in ("words", "kinds", "points"):
                if made[aspect] != expected[aspect]:
                    sys.exit(f"make_simulate_charts: {chart} differs from {args.like} in its {aspect}: "
                             f"{made[aspect]} against {expected[aspect]}; remake the charts with "
                             f"tools/charts/make_simulate_charts.py")
    print(f"make_simulate_charts: wrote {', '.join(CHARTS)} to {args.out}")


if __name__ == "__main__":
    main()
