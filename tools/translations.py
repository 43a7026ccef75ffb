#!/usr/bin/env python3
"""Keeps the translation catalogues complete.

  translations.py update   rescan the sources (lupdate) and fill every catalogue from the
                           phrase tables src/resources/translations/*.tsv
  translations.py check    rescan into a scratch copy and fail on any text without a
                           finished translation (used by the test suite)

A phrase table has one row per text, tab separated:
  context <TAB> German source <TAB> disambiguation <TAB> English <TAB> French
A line break inside a text is written \\n, a tab \\t, a backslash \\\\.
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SRC = os.path.join(ROOT, "src")
TS_DIR = os.path.join(SRC, "resources", "translations")
LANGS = ("de", "en", "fr")


def lupdate_binary():
    for candidate in ("/usr/lib/qt6/bin/lupdate", shutil.which("lupdate6") or "", shutil.which("lupdate") or ""):
        if candidate and os.path.exists(candidate):
            return candidate
    sys.exit("lupdate not found (package qt6-l10n-tools)")


def unescape(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            nxt = text[i + 1]
            out.append({"n": "\n", "t": "\t", "\\": "\\"}.get(nxt, "\\" + nxt))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def load_phrases():
    phrases = {}
    for path in sorted(glob.glob(os.path.join(TS_DIR, "*.tsv"))):
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.rstrip("\n")
                if not line.strip() or line.startswith("#"):
                    continue
                cols = line.split("\t")
                if len(cols) != 5:
                    sys.exit(f"{path}:{number}: expected 5 tab-separated columns, got {len(cols)}")
                context, source, comment, en, fr = (unescape(c) for c in cols)
                phrases[(context, source, comment)] = {"en": en, "fr": fr}
    return phrases


def run_lupdate(ts_files):
    for lang, ts in ts_files.items():
        cmd = [lupdate_binary(), "-silent", "-no-obsolete", "-locations", "none",
               "-source-language", "de", "-target-language", lang, SRC, "-ts", ts]
        subprocess.run(cmd, check=True)


def messages(tree):
    for context in tree.getroot().iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            yield name, message


def key_of(context, message):
    return (context, message.findtext("source") or "", message.findtext("comment") or "")


def fill(ts, lang, phrases):
    tree = ET.parse(ts)
    missing = []
    for context, message in messages(tree):
        key = key_of(context, message)
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        text = key[1] if lang == "de" else phrases.get(key, {}).get(lang)
        if text:
            translation.text = text
            translation.attrib.pop("type", None)
        else:
            translation.set("type", "unfinished")
            missing.append(key)
    ET.indent(tree, space="    ")
    with open(ts, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        f.write(ET.tostring(tree.getroot(), encoding="unicode"))
        f.write("\n")
    return missing


def unfinished(ts):
    tree = ET.parse(ts)
    bad = []
    for context, message in messages(tree):
        translation = message.find("translation")
        if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete") \
                or not (translation.text or "").strip():
            bad.append(key_of(context, message))
    return bad


def ts_paths(folder):
    return {lang: os.path.join(folder, f"kelvane_{lang}.ts") for lang in LANGS}


def update():
    phrases = load_phrases()
    ts_files = ts_paths(TS_DIR)
    run_lupdate(ts_files)
    problems = 0
    for lang, ts in ts_files.items():
        for key in fill(ts, lang, phrases):
            problems += 1
            print(f"{lang}: no translation for context={key[0]!r} source={key[1]!r} comment={key[2]!r}")
    return 1 if problems else 0


def check():
    with tempfile.TemporaryDirectory() as scratch:
        copies = ts_paths(scratch)
        for lang, ts in ts_paths(TS_DIR).items():
            shutil.copy(ts, copies[lang])
        run_lupdate(copies)
        problems = 0
        for lang, ts in copies.items():
            for key in unfinished(ts):
                problems += 1
                print(f"{lang}: unfinished: context={key[0]!r} source={key[1]!r} comment={key[2]!r}")
    print("translation catalogues complete" if not problems else f"{problems} texts without translation")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2 or sys.argv[1] not in ("update", "check"):
        sys.exit(__doc__)
    sys.exit(update() if sys.argv[1] == "update" else check())
