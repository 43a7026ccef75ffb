#!/usr/bin/env python3
"""Builds one help collection (NAME.qhc with its content NAME.qch) from a folder of pages.

  build_help.py --pages DIR --lang de --name KVNExt1 --namespace com.norvik.kelvane.help.de
                --out OUTDIR --qhelpgenerator PATH [--common DIR] [--require-ids ID,ID,...]

DIR holds one folder per language (DIR/de, DIR/en, ...) and optionally DIR/common, whose
files (style sheet, images shared by all languages) are added to every language; --common
names another such folder (the release notes share the help pages' style sheet). A language
folder holds the HTML pages and "toc.txt", the table of contents: one page file name per
line, indented by two blanks per level; "#" starts a comment.

Each page names what it is found by in its head:
  <title>Shown in contents and index</title>
  <meta name="help-id" content="ProjectViewTab">          (identifiers, blank separated)
  <meta name="keywords" content="Projekt; Titel">         (index entries, ";" separated)

The build stops with a message when a page of the contents is missing, a page is not in
the contents, a link or image points at a file that does not exist, a page has no title, or
an identifier of --require-ids has no page.
"""
import argparse
import html
import os
import re
import shutil
import subprocess
import sys
import tempfile
from html.parser import HTMLParser


class PageScanner(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.title = ""
        self.ids = []
        self.keywords = []
        self.references = []
        self._in_title = False

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "title":
            self._in_title = True
        elif tag == "meta" and attrs.get("name") == "help-id":
            self.ids += (attrs.get("content") or "").split()
        elif tag == "meta" and attrs.get("name") == "keywords":
            self.keywords += [k.strip() for k in (attrs.get("content") or "").split(";") if k.strip()]
        elif tag == "a" and attrs.get("href"):
            self.references.append(attrs["href"])
        elif tag == "img" and attrs.get("src"):
            self.references.append(attrs["src"])
        elif tag == "link" and attrs.get("href"):
            self.references.append(attrs["href"])

    def handle_endtag(self, tag):
        if tag == "title":
            self._in_title = False

    def handle_data(self, data):
        if self._in_title:
            self.title += data


def fail(message):
    sys.exit(f"build_help: {message}")


def read_toc(path):
    entries = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            text = line.split("#", 1)[0].rstrip()
            if not text.strip():
                continue
            indent = len(text) - len(text.lstrip(" "))
            if indent % 2:
                fail(f"{path}:{number}: indent by two blanks per level")
            entries.append((indent // 2, text.strip(), number))
    if not entries or entries[0][0] != 0:
        fail(f"{path}: the contents must start with a page at the top level")
    for (level, _, _), (next_level, name, number) in zip(entries, entries[1:]):
        if next_level > level + 1:
            fail(f"{path}:{number}: {name} is indented more than one level below its parent")
    return entries


def is_local(reference):
    return not re.match(r"^[a-zA-Z][a-zA-Z0-9+.-]*:", reference) and not reference.startswith("#")


def scan_pages(folder, toc, files):
    pages = {}
    listed = {name for _, name, _ in toc}
    for name in sorted(os.listdir(folder)):
        if name.endswith(".html") and name not in listed:
            fail(f"{os.path.join(folder, name)} is not in toc.txt")
    for _, name, number in toc:
        path = os.path.join(folder, name)
        if not os.path.isfile(path):
            fail(f"{os.path.join(folder, 'toc.txt')}:{number}: {name} does not exist")
        scanner = PageScanner()
        with open(path, encoding="utf-8") as f:
            scanner.feed(f.read())
        scanner.title = " ".join(scanner.title.split())
        if not scanner.title:
            fail(f"{path}: the page has no title")
        for reference in scanner.references:
            if not is_local(reference):
                continue
            target = reference.split("#", 1)[0]
            if target and target not in files:
                fail(f"{path}: {reference} does not exist")
        pages[name] = scanner
    return pages


def collect_files(language_folder, common_folder):
    """Relative path -> source path of every file of the collection."""
    files = {}
    for base in (common_folder, language_folder):
        if not base or not os.path.isdir(base):
            continue
        for dirpath, _, names in os.walk(base):
            for name in names:
                if name == "toc.txt" or name.startswith("."):
                    continue
                source = os.path.join(dirpath, name)
                rel = os.path.relpath(source, base).replace(os.sep, "/")
                files[rel] = source
    return files


def toc_xml(toc, pages):
    lines, stack = [], []
    for level, name, _ in toc:
        while len(stack) > level:
            lines.append("  " * (len(stack) + 1) + "</section>")
            stack.pop()
        title = html.escape(pages[name].title, quote=True)
        lines.append("  " * (level + 2) + f'<section title="{title}" ref="{html.escape(name)}">')
        stack.append(name)
    while stack:
        lines.append("  " * (len(stack) + 1) + "</section>")
        stack.pop()
    return "\n".join(lines)


def keywords_xml(toc, pages):
    lines = []
    for _, name, _ in toc:
        page = pages[name]
        ref = html.escape(name, quote=True)
        for identifier in page.ids:
            lines.append(f'      <keyword name="{html.escape(page.title, quote=True)}" '
                         f'id="{html.escape(identifier, quote=True)}" ref="{ref}"/>')
        for keyword in page.keywords:
            lines.append(f'      <keyword name="{html.escape(keyword, quote=True)}" ref="{ref}"/>')
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pages", required=True)
    parser.add_argument("--lang", required=True)
    parser.add_argument("--name", required=True)
    parser.add_argument("--namespace", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--qhelpgenerator", required=True)
    parser.add_argument("--require-ids", default="")
    parser.add_argument("--common", help="folder of the files every language shares (default PAGES/common)")
    args = parser.parse_args()

    language_folder = os.path.join(args.pages, args.lang)
    toc_path = os.path.join(language_folder, "toc.txt")
    if not os.path.isfile(toc_path):
        fail(f"{toc_path} does not exist")
    toc = read_toc(toc_path)
    files = collect_files(language_folder, args.common or os.path.join(args.pages, "common"))
    pages = scan_pages(language_folder, toc, files)

    known_ids = {identifier for page in pages.values() for identifier in page.ids}
    for identifier in filter(None, args.require_ids.split(",")):
        if identifier not in known_ids:
            fail(f"{language_folder}: no page has the help id {identifier}")

    os.makedirs(args.out, exist_ok=True)
    with tempfile.TemporaryDirectory() as stage:
        for rel, source in files.items():
            target = os.path.join(stage, rel)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copyfile(source, target)
        file_lines = "\n".join(f"      <file>{html.escape(rel)}</file>" for rel in sorted(files))
        qhp = f"""<?xml version="1.0" encoding="UTF-8"?>
<QtHelpProject version="1.0">
  <namespace>{html.escape(args.namespace)}</namespace>
  <virtualFolder>doc</virtualFolder>
  <filterSection>
    <toc>
{toc_xml(toc, pages)}
    </toc>
    <keywords>
{keywords_xml(toc, pages)}
    </keywords>
    <files>
{file_lines}
    </files>
  </filterSection>
</QtHelpProject>
"""
        qhp_path = os.path.join(stage, args.name + ".qhp")
        with open(qhp_path, "w", encoding="utf-8") as f:
            f.write(qhp)
        # The collection refers to its content by a path relative to itself, so both
        # files are built side by side in a scratch folder and then moved together.
        build = os.path.join(stage, "build")
        os.makedirs(build)
        qch = os.path.join(build, args.name + ".qch")
        qhc = os.path.join(build, args.name + ".qhc")
        qhcp = os.path.join(build, args.name + ".qhcp")
        with open(qhcp, "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0" encoding="UTF-8"?>\n<QHelpCollectionProject version="1.0">\n'
                    f'  <docFiles><register><file>{html.escape(args.name)}.qch</file></register></docFiles>\n'
                    '</QHelpCollectionProject>\n')
        env = dict(os.environ)
        env.setdefault("XDG_RUNTIME_DIR", stage)
        env["QT_QPA_PLATFORM"] = "offscreen"
        env["ASAN_OPTIONS"] = "detect_leaks=0"
        for command in ([args.qhelpgenerator, qhp_path, "-o", qch], [args.qhelpgenerator, qhcp, "-o", qhc]):
            result = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            if result.returncode != 0 or not os.path.isfile(command[-1]):
                fail(f"{' '.join(command)} failed:\n{result.stdout}")
        for path in (qch, qhc):
            shutil.move(path, os.path.join(args.out, os.path.basename(path)))


if __name__ == "__main__":
    main()
