#!/usr/bin/env python3
"""Every name a help page shows as a program text is a text the program shows.

  tst_helpnames.py PAGES_DIR TRANSLATIONS_DIR

A help page marks the names of controls, menu items, tabs, columns and messages with
<span class="ui">…</span>; a menu path is written "File > Open project…". Each name must be a
text of the program in the page's language: a German source text, or its English or French
translation from the catalogues kelvane_en.ts and kelvane_fr.ts. Accelerator marks ("&") are
left out, a place holder (%1) stands for any text, a label followed by a place holder may be
named by the words in front of it, and a tab caption may carry the asterisk of unsaved changes.
"""
import html.parser
import os
import re
import sys
import xml.etree.ElementTree as ET

LANGS = ("de", "en", "fr")

# Texts the program shows without a catalogue of its own: Qt's standard buttons and the names
# of the languages in the language menu.
FIXED = {
    "de": ["OK", "Abbrechen", "Deutsch", "English", "Français"],
    "en": ["OK", "Cancel", "Deutsch", "English", "Français"],
    "fr": ["OK", "Annuler", "Deutsch", "English", "Français"],
}


def plain(text):
    """A program text as it appears on screen: no accelerators, one line, single blanks."""
    text = re.sub(r"&(&?)", lambda m: "&" if m.group(1) else "", text)
    text = text.replace("\u00a0", " ").replace("\t", " ").replace("\n", " ")
    return " ".join(text.split())


def catalogue_texts(translations):
    """Language -> list of program texts."""
    texts = {lang: list(FIXED[lang]) for lang in LANGS}
    for lang in ("en", "fr"):
        root = ET.parse(os.path.join(translations, f"kelvane_{lang}.ts")).getroot()
        for message in root.iter("message"):
            source = message.findtext("source") or ""
            if lang == "en":
                texts["de"].append(source)
            translation = message.find("translation")
            forms = translation.findall("numerusform") if translation is not None else []
            for text in [f.text or "" for f in forms] or [translation.text or "" if translation is not None else ""]:
                texts[lang].append(text)
    return texts


def matchers(texts):
    patterns = []
    for text in texts:
        shown = plain(text)
        if not shown:
            continue
        parts = re.split(r"%\d+", shown)
        # A text of place holders and signs only ("%1 [%2]") names nothing.
        if not re.search(r"\w", "".join(parts)):
            continue
        patterns.append(re.compile("^" + ".+".join(re.escape(p) for p in parts) + r"\*?$"))
        # A label with a symbol or value behind it ("Gear ratio %1 = %2") is named by its words.
        lead = parts[0].rstrip(" :")
        if len(parts) > 1 and re.search(r"\w", lead):
            patterns.append(re.compile("^" + re.escape(lead) + "$"))
    return patterns


class UiNames(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.names = []
        self._depth = 0  # nesting inside a <span class="ui">
        self._text = ""

    def handle_starttag(self, tag, attrs):
        if self._depth:
            self._depth += tag == "span"
        elif tag == "span" and "ui" in (dict(attrs).get("class") or "").split():
            self._depth = 1
            self._text = ""

    def handle_endtag(self, tag):
        if self._depth and tag == "span":
            self._depth -= 1
            if not self._depth:
                self.names += [" ".join(n.split()) for n in self._text.split(" > ")]

    def handle_data(self, data):
        if self._depth:
            self._text += data


def unknown_names(page, patterns):
    scanner = UiNames()
    with open(page, encoding="utf-8") as f:
        scanner.feed(f.read())
    return [name for name in scanner.names if not any(p.match(name) for p in patterns)]


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    pages, translations = argv[1], argv[2]
    texts = catalogue_texts(translations)
    failures = 0
    for lang in LANGS:
        patterns = matchers(texts[lang])
        folder = os.path.join(pages, lang)
        for name in sorted(os.listdir(folder)):
            if not name.endswith(".html"):
                continue
            for unknown in unknown_names(os.path.join(folder, name), patterns):
                print(f"{lang}/{name}: \"{unknown}\" is no text of the program")
                failures += 1
    print(f"{failures} unknown names" if failures else "every name is a text of the program")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
