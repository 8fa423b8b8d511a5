# Whether a fuzz target's corpus reaches the readers that the inventory (readers.txt) names for it.
# Run inside gdb on the ordinary build's corpus run of the target (CTest entry fuzz_<name>_reaches_readers):
#
#   READERS_SOURCE_DIR=<repository> gdb -batch -nx -x reach_readers.py --args <target> <corpus>
#
# Every line that names the target stands for one reader to reach: the reader itself, or the reader
# the line names after "via" (for a reader that starts a program or a dialog and hands what it reads
# to that one). READERS_INVENTORY names another inventory than tests/fuzz/readers.txt.
#
# A reader counts as reached when the run stops on it. In a build with line tables (RelWithDebInfo,
# Debug) that is its entry as gdb finds it or any line of its body in its source file, so that a
# reader the optimiser inlined, or one that returns early, is seen too; a stop in a function of the
# same name in another file does not count, and a reader the run never stops on is missed. Without
# line tables (Release) only entries can be found: a stop at the entry of the one function of the
# reader's name counts, but a reader the run did not stop on may have been inlined, and a name that
# several source files define cannot be told apart; whether the corpus reaches such a reader is not
# known.
#
# Exit code 0 when the corpus reaches every reader named; 1 with the readers it misses or when the
# run over the corpus fails; 77 (skipped, never passed) when the check cannot know: a reader it
# cannot see, a program that cannot be traced here (ptrace refused, a debugger already attached),
# or a libFuzzer build, whose main would fuzz the corpus folder without end and write into it.
import os
import re

import gdb

SOURCE_DIR = os.environ["READERS_SOURCE_DIR"]
INVENTORY = os.environ.get("READERS_INVENTORY") or os.path.join(SOURCE_DIR, "tests/fuzz/readers.txt")
TARGET = os.path.basename(gdb.current_progspace().filename)
LINE = re.compile(r"^([A-Za-z_]\w*) +\| +([^ |]+) +\| +(.+)$")
# The folders whose sources the fuzz targets are built from.
PROJECT_FOLDERS = ("src", "platform", "tests/fuzz")
NOT_CHECKED = 77


def Inventory():
    """(reader, source) of every line of the inventory, and the lines that name TARGET: (line, reader to reach)."""
    lines, sources = [], {}
    with open(INVENTORY, encoding="utf-8") as f:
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


def Bodies(text, name):
    """The line ranges of the bodies of the functions `name` defined in the source text."""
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


def Read_Source(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


PROJECT_SOURCES = []


def Defining_Sources(name):
    """The project's source files that define a function `name` (relative to SOURCE_DIR)."""
    if not PROJECT_SOURCES:
        for folder in PROJECT_FOLDERS:
            for top, _, files in os.walk(os.path.join(SOURCE_DIR, folder)):
                for file in files:
                    if file.endswith((".cpp", ".h", ".inc")):
                        path = os.path.join(top, file)
                        PROJECT_SOURCES.append((os.path.relpath(path, SOURCE_DIR), Read_Source(path)))
    return [path for path, text in PROJECT_SOURCES if name in text and Bodies(text, name)]


def Function_Name(full):
    """The unqualified name of a function as gdb names it ("(anonymous namespace)::Read_Row(FILE*)")."""
    name = full.replace("(anonymous namespace)", "").split("(")[0]
    while name.endswith(">"):
        depth = 0
        for i in range(len(name) - 1, -1, -1):
            depth += {">": 1, "<": -1}.get(name[i], 0)
            if depth == 0:
                name = name[:i]
                break
    return name.split("::")[-1]


def Has_Line_Tables():
    """Whether the target was built with line tables: its entry, in its own source, has a line."""
    try:
        found = gdb.decode_line("LLVMFuzzerTestOneInput")[1] or ()
    except gdb.error:
        return False
    return any(sal.symtab is not None for sal in found)


def Is_LibFuzzer_Build():
    """Whether libFuzzer's driver is linked in (make fuzz): its main fuzzes a corpus folder without end."""
    try:
        gdb.parse_and_eval("LLVMFuzzerRunDriver")
        return True
    except gdb.error:
        return False


class Reader:
    def __init__(self, line, name, source, lines):
        self.line, self.name, self.source, self.lines = line, name, source, lines
        self.reached = False
        self.entry = gdb.Breakpoint(name, internal=True)
        self.points = [self.entry]
        if lines:
            self.ranges = Bodies(Read_Source(os.path.join(SOURCE_DIR, source)), name)
            for first, last in self.ranges:
                for number in range(first, last + 1):
                    self.points.append(gdb.Breakpoint("%s:%d" % (os.path.basename(source), number), internal=True))
        else:
            # Without line tables a stop names a function, not its file: only a name that one source
            # file of the project defines, and that gdb finds once, is this reader's.
            self.defined = Defining_Sources(name)
            self.entry_stops = 0

    def Is_Own(self, frame):
        if self.lines:
            return self.Is_Own_Line(frame)
        if not any(location.address == frame.pc() for location in self.entry.locations):
            return False
        self.entry_stops += 1
        return (self.defined == [self.source] and len(self.entry.locations) == 1
                and Function_Name(frame.name() or "") == self.name)

    def Unseen_Why(self):
        """Why a reader not reached in a build without line tables may still be reached."""
        if self.defined != [self.source]:
            return "a function of its name is defined in %s" % ", ".join(self.defined or ["no source file found"])
        if self.entry_stops:
            return "the run stopped at the entry of a function of its name, but gdb finds %d of them" % len(
                self.entry.locations)
        return "the run did not stop at its entry, which an inlined reader does not have"

    def Is_Own_Line(self, frame):
        """The stop lies on a line of this reader's body, or in a block of a function of its name and file."""
        sal = frame.find_sal()
        if sal.symtab and os.path.normpath(sal.symtab.filename).endswith(self.source):
            if any(first <= sal.line <= last for first, last in self.ranges):
                return True
        block = gdb.block_for_pc(frame.pc())
        while block is not None:
            function = block.function
            if function is not None and Function_Name(function.name) == self.name:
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


def Not_Checked(why):
    print("%s: %s: the reach of its corpus is not checked" % (TARGET, why))
    return NOT_CHECKED


def Main():
    for setting in ("confirm off", "pagination off", "breakpoint pending on", "print thread-events off"):
        gdb.execute("set " + setting)
    if Is_LibFuzzer_Build():
        return Not_Checked("a libFuzzer build, which would fuzz the corpus without end (the ordinary build checks it)")
    lines = Has_Line_Tables()
    readers = [Reader(*named, lines) for named in Inventory()]
    if not readers:
        print("%s: the inventory names no reader for this target" % TARGET)
        return 0
    # A run that never gets to main was not traced: ptrace refused, or a debugger already attached.
    main = gdb.Breakpoint("main", internal=True)
    exit_code = []
    gdb.events.exited.connect(lambda event: exit_code.append(getattr(event, "exit_code", None)))
    gdb.events.stop.connect(lambda event: On_Stop(event, readers))
    try:
        gdb.execute("run", to_string=True)
        while not exit_code:
            gdb.execute("continue", to_string=True)
    except gdb.error as error:
        if not exit_code or not main.hit_count:
            return Not_Checked("it cannot be run under gdb here (%s)" % error)
    if not main.hit_count:
        return Not_Checked("it cannot be traced here (it ended before its main)")
    if exit_code[0] != 0:
        print("%s ended with %s over its corpus" % (TARGET, "a signal" if exit_code[0] is None else exit_code[0]))
        return 1
    unseen = [reader for reader in readers if not reader.reached]
    for reader in unseen:
        if lines:
            print("%s: the corpus of %s does not reach %s (%s): %s"
                  % (os.path.basename(INVENTORY), TARGET, reader.name, reader.source, reader.line))
        else:
            print("%s: not known whether the corpus reaches %s (%s) without line tables: %s"
                  % (TARGET, reader.name, reader.source, reader.Unseen_Why()))
    print("%s: %d of %d readers reached" % (TARGET, len(readers) - len(unseen), len(readers)))
    if not unseen:
        return 0
    return 1 if lines else Not_Checked("%d readers unseen without line tables" % len(unseen))


gdb.execute("quit %d" % Main())
