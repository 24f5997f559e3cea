#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A translation of the game's catalogue is whole and fits the windows.

Checks that every text of the template has a translation that is neither empty nor fuzzy (also as
msgfmt --statistics counts them), that each translation keeps its text's placeholders ({0}, %s) and
its one access key (&), and that no two access keys of one window are the same letter.

Usage: check_translation.py TEMPLATE.pot LANGUAGE.po
"""
import collections
import re
import subprocess
import sys

# The texts with an access key, by the window that shows them together; a new button's caption
# goes into its window here, or the check fails.
WINDOWS = {
    "main window": ["&Izdarīt noziegumu!", "&Jauna spēle", "&Killer", "&Par...", "I&ziet"],
    "arrest dialog": ["&Jā sapiķošu", "&Fu*k off"],
    "profile dialog": ["&Gatavs", "&X"],
    "About box": ["&Labi"],
    "question box": ["&Jā", "&Nē"],
    "help viewer": ["&Saturs", "&Rādītājs", "&Meklēšana"],
}

PLACEHOLDER = re.compile(r"\{\d+\}|%(?:\d+\$)?[-+ #0]*\d*(?:\.\d+)?[sdiufxXc]")
ACCESS_KEY = re.compile(r"&([^&\s])")


def unquoted(parts):
    text = "".join(parts)
    return re.sub(r'\\(["\\nt])', lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), text)


def entries(path):
    """The file's entries as (msgid, msgstr, flags), the header and obsolete entries left out."""
    found = []
    with open(path, encoding="utf-8") as po:
        blocks = po.read().split("\n\n")
    for block in blocks:
        flags, field, parts = set(), None, {"msgid": [], "msgstr": []}
        for line in block.splitlines():
            if line.startswith("#,"):
                flags.update(flag.strip() for flag in line[2:].split(","))
            elif line.startswith("#"):
                continue
            else:
                keyword = re.match(r"(msgid|msgstr)\s+", line)
                if keyword:
                    field = keyword.group(1)
                    line = line[keyword.end():]
                if field:
                    parts[field].append(re.fullmatch(r'\s*"(.*)"\s*', line).group(1))
        msgid = unquoted(parts["msgid"])
        if field and msgid:
            found.append((msgid, unquoted(parts["msgstr"]), flags))
    return found


def statistics_problems(path):
    result = subprocess.run(["msgfmt", "--statistics", "-o", "/dev/null", path],
                            capture_output=True, text=True, check=False)
    report = result.stderr.strip()
    if result.returncode != 0 or "fuzzy" in report or "untranslated" in report:
        return [f"msgfmt --statistics: {report}"]
    return []


def text_problems(template, translation):
    problems = []
    translated = {msgid: (msgstr, flags) for msgid, msgstr, flags in entries(translation)}
    for msgid, _, _ in entries(template):
        if msgid not in translated:
            problems.append(f"no translation of {msgid!r}")
            continue
        msgstr, flags = translated[msgid]
        if not msgstr or "fuzzy" in flags:
            problems.append(f"{'fuzzy' if msgstr else 'empty'} translation of {msgid!r}")
        elif collections.Counter(PLACEHOLDER.findall(msgid)) != collections.Counter(PLACEHOLDER.findall(msgstr)):
            problems.append(f"the placeholders differ: {msgid!r} -> {msgstr!r}")
        elif len(ACCESS_KEY.findall(msgid)) != len(ACCESS_KEY.findall(msgstr)):
            problems.append(f"the access keys differ: {msgid!r} -> {msgstr!r}")
    return problems, translated


def access_key_problems(template, translated):
    problems = []
    placed = {text for texts in WINDOWS.values() for text in texts}
    for msgid, _, _ in entries(template):
        if ACCESS_KEY.search(msgid) and msgid not in placed:
            problems.append(f"{msgid!r} has an access key but no window in this check")
    for window, texts in WINDOWS.items():
        keys = collections.defaultdict(list)
        for msgid in texts:
            for key in ACCESS_KEY.findall(translated.get(msgid, ("", set()))[0]):
                keys[key.lower()].append(msgid)
        for key, owners in keys.items():
            if len(owners) > 1:
                problems.append(f"the {window}'s access key {key!r} is taken by {owners}")
    return problems


def main(template, translation):
    problems, translated = text_problems(template, translation)
    problems += access_key_problems(template, translated) + statistics_problems(translation)
    for problem in problems:
        print(f"{translation}: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
