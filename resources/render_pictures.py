#!/usr/bin/env python3
"""Renders the picture table into PNG files and a resource collection file.

    render_pictures.py TABLE TINTS DRAWINGS OUTDIR

TABLE (icons.tsv) has one picture folder a line; TINTS (tints.tsv) gives the colour of every
role of a drawing per tint, theme and state; DRAWINGS holds the SVG line drawings, whose
colours are written as {role}. Every file lands under OUTDIR/images/, and OUTDIR/pictures.qrc
lists them under the resource prefix "/". Nothing is written when the table is inconsistent.
"""

import collections
import concurrent.futures
import os
import re
import subprocess
import sys

STATE_WORDS = {"normal": "", "disabled": "disabled", "hovered": "hovered", "selected": "selected"}
THEMES = ("light", "dark")


class TableError(Exception):
    pass


def rows(path):
    """Yields (line number, fields) for each line that is neither blank nor a comment."""
    with open(path, encoding="utf-8") as table:
        for number, line in enumerate(table, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            yield number, [field.strip() for field in line.split("\t") if field.strip()]


def read_tints(path):
    """Answers {tint: {theme: {state: {role: value}}}}; "*" as theme or state means every one."""
    tints = {}
    for number, fields in rows(path):
        if len(fields) < 3:
            raise TableError(f"{path}:{number}: tint, theme and state expected")
        name, theme, state, *roles = fields
        themes = THEMES if theme == "*" else (theme,)
        states = tuple(STATE_WORDS) if state == "*" else (state,)
        for t in themes:
            for s in states:
                if t not in THEMES or s not in STATE_WORDS:
                    raise TableError(f"{path}:{number}: unknown theme or state")
                target = tints.setdefault(name, {}).setdefault(t, {}).setdefault(s, {})
                for role in roles:
                    key, _, value = role.partition("=")
                    if not value:
                        raise TableError(f"{path}:{number}: role {role!r} has no value")
                    target[key] = value
    return tints


def parse_files(text, where):
    """Answers [(base name, width, height, takes state words)] of the files column."""
    files = []
    for token in text.split():
        name, _, size = token.partition("=")
        if not size:
            size, name = name, None
        match = re.fullmatch(r"(\d+)(?:x(\d+))?", size)
        if not match:
            raise TableError(f"{where}: bad size {token!r}")
        width = int(match.group(1))
        height = int(match.group(2) or width)
        files.append((name or f"{width}x{height}", width, height, name is None))
    return files


def read_table(path, tints, drawings):
    """Answers the render jobs: (drawing text, tint roles, width, height, output file)."""
    jobs = []
    for number, fields in rows(path):
        where = f"{path}:{number}"
        if len(fields) < 6:
            raise TableError(f"{where}: folder, drawing, files, states, tint and dark expected")
        folder, drawing, files, states, tint, dark = fields[:6]
        drawing_name, _, transform = drawing.partition(":")
        if not os.path.exists(os.path.join(drawings, drawing_name + ".svg")):
            raise TableError(f"{where}: no drawing {drawing_name}")
        if tint not in tints:
            raise TableError(f"{where}: no tint {tint}")
        states = list(STATE_WORDS) if states == "all" else states.split(",")
        if any(state not in STATE_WORDS for state in states):
            raise TableError(f"{where}: unknown state in {states}")
        plain = parse_files(files, where)
        themed = [("light", "", plain)]
        if dark == "all":
            themed.append(("dark", "Dark/", plain))
        elif dark != "-":
            themed.append(("dark", "Dark/", parse_files(dark, where)))
        for theme, sub, entries in themed:
            for base, width, height, stated in entries:
                for state in states if stated else ["normal"]:
                    roles = tints[tint].get(theme, {}).get(state)
                    if roles is None:
                        raise TableError(f"{where}: tint {tint} has no {theme} {state}")
                    source = drawing_source(drawings, drawing_name, width, transform, where)
                    name = f"images/{folder}/{sub}{base}{STATE_WORDS[state]}"
                    jobs.append((source, roles, width, height, name + ".png"))
                    if not stated:
                        jobs.append((source, roles, 2 * width, 2 * height, name + "@2x.png"))
    return jobs


def drawing_source(drawings, name, width, transform, where):
    """The drawing, taken from its small variant NAME-WIDTH.svg where one exists."""
    path = os.path.join(drawings, f"{name}-{width}.svg")
    if not os.path.exists(path):
        path = os.path.join(drawings, name + ".svg")
    with open(path, encoding="utf-8") as svg:
        return transformed(svg.read(), transform, where)


def transformed(svg, transform, where):
    """Rotates ("90") or mirrors ("mirror") the drawing about the centre of its view box."""
    if not transform:
        return svg
    box = re.search(r'viewBox="([\d.\s-]+)"', svg)
    if not box:
        raise TableError(f"{where}: the drawing has no view box")
    x, y, w, h = (float(v) for v in box.group(1).split())
    cx, cy = x + w / 2, y + h / 2
    if transform == "mirror":
        matrix = f"translate({2 * cx} 0) scale(-1 1)"
    elif re.fullmatch(r"-?\d+", transform):
        matrix = f"rotate({transform} {cx} {cy})"
    else:
        raise TableError(f"{where}: unknown transform {transform!r}")
    return wrapped(svg, f'<g transform="{matrix}">')


def wrapped(svg, opening):
    """Puts everything inside the root element into the group that `opening` starts."""
    start = svg.index(">", svg.index("<svg")) + 1
    end = svg.rindex("</svg>")
    return svg[:start] + opening + svg[start:end] + "</g>" + svg[end:]


def tinted(svg, roles):
    """Writes the role colours into the drawing; the role "alpha" fades the whole picture."""
    for role, value in roles.items():
        if role != "alpha":
            svg = svg.replace("{" + role + "}", value)
    left = re.search(r"\{[a-z]+\}", svg)
    if left:
        raise TableError(f"the tint gives no colour for {left.group(0)}")
    if "alpha" in roles:
        svg = wrapped(svg, f'<g opacity="{roles["alpha"]}">')
    return svg


def render(job, outdir):
    source, roles, width, height, name = job
    target = os.path.join(outdir, name)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    subprocess.run(["rsvg-convert", "--width", str(width), "--height", str(height), "--format", "png",
                    "--output", target], input=tinted(source, roles).encode(), check=True)
    return name


def main(table, tint_table, drawings, outdir):
    try:
        jobs = read_table(table, read_tints(tint_table), drawings)
        for job in jobs:
            tinted(job[0], job[1])
    except TableError as error:
        sys.exit(f"error: {error}")
    names = [job[4] for job in jobs]
    duplicates = {name for name, count in collections.Counter(names).items() if count > 1}
    if duplicates:
        sys.exit(f"error: files made twice: {sorted(duplicates)}")
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        list(pool.map(lambda job: render(job, outdir), jobs))
    entries = "".join(f'  <file alias="{n}">{os.path.join(outdir, n)}</file>\n' for n in sorted(names))
    with open(os.path.join(outdir, "pictures.qrc"), "w", encoding="utf-8") as qrc:
        qrc.write(f'<RCC>\n <qresource prefix="/">\n{entries} </qresource>\n</RCC>\n')


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
