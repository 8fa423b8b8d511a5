# Whether a fuzz target's corpus reaches the readers that the inventory (readers.txt) names for it.
# Run inside gdb on the ordinary build's corpus run of the target (CTest entry fuzz_<name>_reaches_readers):
#
#   READERS_SOURCE_DIR=<repository> gdb -batch -nx -x reach_readers.py --args <target> <corpus>
#
# Every line that names the target stands for one reader to reach: the reader itself, or the reader
# the line names after "via" (for a reader that starts a program or a dialog and hands what it reads
# to that one). A reader counts as reached when the run stops on it: at its entry as gdb finds it, or
# on any line of its body in its source file, so that a reader the optimiser inlined, or one that
# returns early, is seen too; a stop in a function of the same name in another file does not count.
# Exit code 0 when the corpus reaches every reader named, 1 with the readers it misses, 77 when the
# program cannot be run under gdb here (tracing refused): the check is then skipped, not passed.
import os
import re

import gdb

SOURCE_DIR = os.environ["READERS_SOURCE_DIR"]
TARGET = os.path.basename(gdb.current_progspace().filename)
LINE = re.compile(r"^([A-Za-z_]\w*) +\| +([^ |]+) +\| +(.+)$")


def Inventory():
    """(reader, source) of every line of readers.txt, and the lines that name TARGET: (line, reader to reach)."""
    lines, sources = [], {}
    with open(os.path.join(SOURCE_DIR, "tests/fuzz/readers.txt"), encoding="utf-8") as f:
        for text in f:
            m = LINE.match(text.rstrip("\n"))
            if not m or text.lstrip().startswith("#"):
                continue
            reader, source, feed = m.groups()
            sources.setdefault(reader, source)
            head = feed.split("(")[0]
            if not feed.startswith("fuzz_") or TARGET not in re.findall(r"fuzz_[a-z0-9_]+", head):
                continue
            via = re.search(r"\bvia ([A-Za-z_]\w*)", head)
            lines.append((text.strip(), via.group(1) if via else reader, reader, source))
    named = []
    for text, reach, reader, source in lines:
        named.append((text, reach, sources.get(reach, source) if reach != reader else source))
    return named


def Blank(m):
    return re.sub(r"[^\n]", " ", m.group(0))


QUALIFIERS = re.compile(r"^\s*(?:(?:const|noexcept|override|final)\s*)*(?:->\s*[\w:<>,&*\s]+)?\s*$")


def Body_Lines(source, name):
    """The line ranges of the bodies of the functions `name` defined in the source file."""
    with open(os.path.join(SOURCE_DIR, source), encoding="utf-8", errors="replace") as f:
        text = f.read()
    text = re.sub(r"//[^\n]*|/\*.*?\*/|\"(?:\\.|[^\"\\\n])*\"|'(?:\\.|[^'\\\n])*'", Blank, text, flags=re.S)
    ranges = []
    for m in re.finditer(r"(?<![\w.>])(?:\w+::)*" + re.escape(name) + r"\s*\(", text):
        i, depth = m.end(), 1
        while i < len(text) and depth:
            depth += {"(": 1, ")": -1}.get(text[i], 0)
            i += 1
        j = i
        while j < len(text) and text[j] not in "{;":
            j += 1
        if j >= len(text) or text[j] != "{" or not QUALIFIERS.match(text[i:j]):
            continue
        k, depth = j, 0
        while k < len(text):
            depth += {"{": 1, "}": -1}.get(text[k], 0)
            k += 1
            if depth == 0:
                break
        ranges.append((text.count("\n", 0, j) + 1, text.count("\n", 0, k) + 1))
    return ranges


def Base_Name(full):
    name = full.split("(")[0]
    while name.endswith(">"):
        depth = 0
        for i in range(len(name) - 1, -1, -1):
            depth += {">": 1, "<": -1}.get(name[i], 0)
            if depth == 0:
                name = name[:i]
                break
    return name.split("::")[-1]


class Reader:
    def __init__(self, line, name, source):
        self.line, self.name, self.source = line, name, source
        self.ranges = Body_Lines(source, name)
        self.reached = False
        self.points = [gdb.Breakpoint(name, internal=True)]
        for first, last in self.ranges:
            for number in range(first, last + 1):
                self.points.append(gdb.Breakpoint("%s:%d" % (os.path.basename(source), number), internal=True))

    def Is_Own(self, frame):
        """The stop lies on a line of this reader's body, or in a block of a function of its name and file."""
        sal = frame.find_sal()
        if sal.symtab and os.path.normpath(sal.symtab.filename).endswith(self.source):
            if any(first <= sal.line <= last for first, last in self.ranges):
                return True
        block = gdb.block_for_pc(frame.pc())
        while block is not None:
            function = block.function
            if function is not None and Base_Name(function.name) == self.name:
                return bool(function.symtab) and os.path.normpath(function.symtab.filename).endswith(self.source)
            block = block.superblock
        return False


def On_Stop(event, readers):
    if not isinstance(event, gdb.BreakpointEvent):
        return
    frame = gdb.newest_frame()
    for reader in readers:
        hit = [point for point in reader.points if point in event.breakpoints]
        if not hit:
            continue
        if reader.Is_Own(frame):
            reader.reached = True
            for point in reader.points:
                point.enabled = False
        else:
            for point in hit:
                for location in point.locations:
                    if location.address == frame.pc():
                        location.enabled = False


def Main():
    for setting in ("confirm off", "pagination off", "breakpoint pending on", "print thread-events off"):
        gdb.execute("set " + setting)
    readers = [Reader(*named) for named in Inventory()]
    if not readers:
        print("%s: readers.txt names no reader for this target" % TARGET)
        return 0
    exit_code = []
    gdb.events.exited.connect(lambda event: exit_code.append(getattr(event, "exit_code", -1)))
    gdb.events.stop.connect(lambda event: On_Stop(event, readers))
    try:
        gdb.execute("run", to_string=True)
        while not exit_code:
            gdb.execute("continue", to_string=True)
    except gdb.error as error:
        if not exit_code:
            print("%s cannot be run under gdb here (%s): the reach of its corpus is not checked" % (TARGET, error))
            return 77
    if exit_code[0] != 0:
        print("%s ended with %s over its corpus" % (TARGET, exit_code[0]))
        return 1
    missed = [reader for reader in readers if not reader.reached]
    for reader in missed:
        print("readers.txt: the corpus of %s does not reach %s (%s): %s" % (TARGET, reader.name, reader.source, reader.line))
    print("%s: %d of %d readers reached" % (TARGET, len(readers) - len(missed), len(readers)))
    return 1 if missed else 0


gdb.execute("quit %d" % Main())
