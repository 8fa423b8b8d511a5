#!/usr/bin/env python3
"""Interface audit: which names of the design documents the code holds.

Reads the design documents named on the command line (Markdown, one numbered
section per heading "# <Word> N.NNN: title"), takes the backticked names of
each section's "Interfaces" block and of its "Data model" block, and looks
each one up as a whole word in the sources under src/, platform/, app/ and
tools/.  Writes a Markdown report: per section the names found and missing
(with look-alike names of the code for a missing one; a name the explanation file
accounts for, e.g. one built under another name, is listed as explained), names that belong to
the GUI or list-layout library (implemented by the stand-in only as far as
they are called), and a table of the sections with missing names.

Not part of the product build (this folder has no CMakeLists.txt).

    interface_audit.py DOC.md... [--root REPO] [--explain NAMES.tsv] [--out REPORT.md]

The explanation file holds one "name<TAB>explanation" a line ('#' starts a comment line).
"""

import argparse
import collections
import difflib
import os
import re
import sys

CODE_FOLDERS = ("src", "platform", "app", "tools")
SOURCE_SUFFIXES = (".h", ".hpp", ".c", ".cc", ".cpp", ".inc", ".py", ".sh", ".cmake")
THIS_TOOL = "interface_audit"

SECTION_HEADING = re.compile(r"^# (\w+) (\d+)\.(\d+)(?::\s*(.*?))?\s*$")
BLOCK_HEADING = re.compile(r"^\*\*([^*]+)\*\*")
BACKTICKED = re.compile(r"`([^`]+)`")
LEADING_NAME = re.compile(r"^([A-Za-z_][A-Za-z0-9_]*)\s*(?:\(.*)?$")
WORD = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
# C and C++ comments and string literals, so that a name only mentioned in a comment stands out.
C_COMMENT_OR_TEXT = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
C_SUFFIXES = (".h", ".hpp", ".c", ".cc", ".cpp", ".inc")

# Blocks whose names are code names; the Data model adds records and fields.
NAME_BLOCKS = {"Interfaces": "interface", "Data model": "data model"}

# The C run-time library: named by the documents, never ours to build.
RUNTIME_NAMES = {
    "fprintf", "fopen", "fclose", "fread", "fwrite", "ferror", "fscanf", "fseek", "ftell",
    "fsetpos", "fgetpos", "fgets", "fgetc", "fputs", "fputc", "ungetc", "sscanf", "sprintf",
    "printf", "snprintf", "remove", "rename", "system", "_access", "access", "malloc", "free",
    "calloc", "realloc", "strcpy", "strncpy", "strcmp", "strlen", "atoi", "atof", "qsort",
    "memcpy", "memset", "exit", "getenv", "tmpnam", "time", "localtime", "strftime",
    "GetTempFileNameA", "vfprintf", "_beginthread",
}

# Calls of the GUI and desktop library and the list layout library by their shape.
PLATFORM_SHAPES = re.compile(r"^(px[A-Z]\w*|OLI_[a-z]\w*|ZEB[A-Z]\w*|CurOb_\w+|Get_?ZEB\w*)$")

# Names shorter than this are ordinary words of any source (x1, E, G) and are not looked up.
SHORTEST_CHECKED = 3


def read_text(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def document_platform_names(text):
    """Backticked names under the Overview's "## Platform interfaces" heading."""
    names = set()
    inside = False
    for line in text.splitlines():
        if line.startswith("## "):
            inside = line.strip() == "## Platform interfaces"
            continue
        if line.startswith("# "):
            inside = False
            continue
        if inside:
            for token in BACKTICKED.findall(line):
                m = LEADING_NAME.match(token.strip())
                if m:
                    names.add(m.group(1))
    return names


Section = collections.namedtuple("Section", "number major minor title document names")


def document_sections(path, text):
    """Numbered sections (major number not 0) with their names in order of first mention."""
    sections = []
    current = None
    block = None
    for line in text.splitlines():
        heading = SECTION_HEADING.match(line)
        if heading:
            major, minor = int(heading.group(2)), int(heading.group(3))
            block = None
            if major == 0:
                current = None
                continue
            current = Section("%d.%s" % (major, heading.group(3)), major, minor,
                              heading.group(4) or "", os.path.basename(path),
                              collections.OrderedDict())
            sections.append(current)
            continue
        if line.startswith("# "):
            current = None
            continue
        m = BLOCK_HEADING.match(line)
        if m:
            block = NAME_BLOCKS.get(m.group(1).strip())
            continue
        if current is None or block is None:
            continue
        for token in BACKTICKED.findall(line):
            name = LEADING_NAME.match(token.strip())
            if name:
                current.names.setdefault(name.group(1), block)
    return sections


def without_comments(text):
    """The code of a C or C++ source with comments blanked; string literals are kept."""
    return C_COMMENT_OR_TEXT.sub(lambda m: m.group(0) if m.group(0)[0] in "\"'" else " ", text)


def index_code(root):
    """Every word of the sources: word -> set of files (relative paths); and the words of
    C and C++ sources outside comments."""
    where = collections.defaultdict(set)
    in_code = set()
    for folder in CODE_FOLDERS:
        base = os.path.join(root, folder)
        for dirpath, dirnames, filenames in os.walk(base):
            dirnames[:] = [d for d in dirnames if d != THIS_TOOL and not d.startswith(".")]
            for filename in filenames:
                if not filename.endswith(SOURCE_SUFFIXES):
                    continue
                full = os.path.join(dirpath, filename)
                rel = os.path.relpath(full, root)
                text = read_text(full)
                for word in set(WORD.findall(text)):
                    where[word].add(rel)
                code = without_comments(text) if filename.endswith(C_SUFFIXES) else text
                in_code.update(WORD.findall(code))
    return where, in_code


def in_platform_only(files):
    return all(f.startswith("platform" + os.sep) for f in files)


def classify(name, platform_names, code, in_code):
    """One of: runtime, short, platform-found, platform-missing, found, comment-only, missing."""
    if name in RUNTIME_NAMES:
        return "runtime"
    if len(name) < SHORTEST_CHECKED:
        return "short"
    files = code.get(name)
    platform = name in platform_names or PLATFORM_SHAPES.match(name) or (files and in_platform_only(files))
    if platform:
        return "platform-found" if files else "platform-missing"
    if not files:
        return "missing"
    return "found" if name in in_code else "comment-only"


class LookAlikes:
    """Names of the code that a missing name may have been built as."""

    def __init__(self, code):
        self.words = [w for w in code if "_" in w or any(c.isupper() for c in w[1:])]
        self.lower = collections.defaultdict(list)
        for w in self.words:
            self.lower[w.lower()].append(w)

    def find(self, name, limit=4):
        hits = list(self.lower.get(name.lower(), []))
        if len(name) >= 10:
            hits += [w for w in self.words if name in w and w != name][:limit]
        hits += difflib.get_close_matches(name, self.words, n=limit, cutoff=0.86)
        seen = []
        for h in hits:
            if h != name and h not in seen:
                seen.append(h)
        return seen[:limit]


def top_folder(path):
    parts = path.split(os.sep)
    return os.sep.join(parts[:2]) if len(parts) > 2 else parts[0]


def read_explanations(path):
    explained = {}
    if not path:
        return explained
    for line in read_text(path).splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        name, _, why = line.partition("\t")
        explained[name.strip()] = why.strip()
    return explained


def audit(documents, root, explained):
    platform_names = set()
    sections = []
    for path in documents:
        text = read_text(path)
        platform_names |= document_platform_names(text)
        sections += document_sections(path, text)
    code, in_code = index_code(root)
    look = LookAlikes(code)
    results = []
    for s in sections:
        by_kind = collections.defaultdict(list)
        folders = collections.Counter()
        for name, block in s.names.items():
            kind = classify(name, platform_names, code, in_code)
            if kind == "missing" and name in explained:
                kind = "explained"
            by_kind[kind].append((name, block))
            if kind == "found":
                folders.update({top_folder(f) for f in code[name]})
        alikes = {n: look.find(n) for n, _ in by_kind["missing"]}
        results.append((s, by_kind, folders, alikes))
    return results


def write_names_by_section(w, results, kind, heading):
    """One line per section holding names of the kind."""
    w("\n## %s\n\n" % heading)
    rows = [(s, b[kind]) for s, b, _, _ in results if b[kind]]
    if not rows:
        w("None.\n")
    for s, names in rows:
        w("- %s: %s\n" % (s.number, ", ".join(n for n, _ in names)))


def write_report(results, explanations, out):
    w = out.write
    w("# Interface audit\n\n")
    w("Names: backticked names of each numbered section's Interfaces and Data model blocks, "
      "looked up as whole words in src/, platform/, app/, tools/.\n"
      "Platform names (GUI/desktop and list layout library) are listed apart: the stand-in "
      "implements them only as far as the code calls them. Names shorter than %d characters "
      "and run-time library names are not looked up.\n\n" % SHORTEST_CHECKED)

    missing_rows = [(len(b["missing"]), s, b) for s, b, _, _ in results if b["missing"]]
    missing_rows.sort(key=lambda r: (-r[0], r[1].major, r[1].minor))
    total_names = sum(len(s.names) for s, _, _, _ in results)
    total_missing = sum(r[0] for r in missing_rows)
    w("## Summary\n\n%d sections, %d names, %d missing in %d sections.\n\n"
      % (len(results), total_names, total_missing, len(missing_rows)))
    w("| section | title | missing | checked | missing names |\n|---|---|---:|---:|---|\n")
    for count, s, b in missing_rows:
        checked = len(b["found"]) + count
        names = ", ".join(n for n, _ in b["missing"][:8]) + (" …" if count > 8 else "")
        w("| %s | %s | %d | %d | %s |\n" % (s.number, s.title, count, checked, names))

    for kind, heading in (("comment-only", "Names found only in comments"),
                          ("explained", "Explained names (not found under the documents' spelling)"),
                          ("platform-missing", "Platform names not in the stand-in")):
        write_names_by_section(w, results, kind, heading)

    w("\n## Sections\n")
    for s, b, folders, alikes in results:
        w("\n### %s %s (%s)\n\n" % (s.number, s.title, s.document))
        if folders:
            w("Code in: %s\n\n" % ", ".join("%s (%d)" % fc for fc in sorted(folders.items(), key=lambda fc: (-fc[1], fc[0]))[:4]))
        w("- found (%d): %s\n" % (len(b["found"]), ", ".join(n for n, _ in b["found"]) or "-"))
        if b["missing"]:
            w("- MISSING (%d):\n" % len(b["missing"]))
            for name, block in b["missing"]:
                hint = alikes.get(name)
                w("  - `%s` (%s)%s\n" % (name, block, "; look-alikes: " + ", ".join(hint) if hint else ""))
        for name, block in b["explained"]:
            w("- explained `%s` (%s): %s\n" % (name, block, explanations.get(name, "")))
        for kind, label in (("comment-only", "ONLY IN COMMENTS"), ("platform-found", "platform, in the stand-in"),
                            ("platform-missing", "platform, not called so not in the stand-in"),
                            ("runtime", "run-time library"), ("short", "too short to look up")):
            if b[kind]:
                w("- %s: %s\n" % (label, ", ".join(n for n, _ in b[kind])))


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("documents", nargs="+", help="design documents (Markdown)")
    parser.add_argument("--root", default=os.path.normpath(os.path.join(here, "..", "..")),
                        help="repository root (default: the one holding this tool)")
    parser.add_argument("--explain", help="explanation file: name<TAB>explanation a line")
    parser.add_argument("--out", default="-", help="report file (default: standard output)")
    args = parser.parse_args(argv)
    explanations = read_explanations(args.explain)
    results = audit(args.documents, args.root, explanations)
    if args.out == "-":
        write_report(results, explanations, sys.stdout)
    else:
        with open(args.out, "w", encoding="utf-8") as f:
            write_report(results, explanations, f)
    missing = sum(len(b["missing"]) for _, b, _, _ in results)
    print("%d names missing" % missing, file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
