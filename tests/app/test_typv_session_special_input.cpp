// A position file that is no regular file, in whole sessions on the first sample: a folder, a named
// pipe or a device node under the input's name, or a symbolic link to one. The sheet cannot read it
// and starts with the example's values; "speichern und beenden" never replaces it nor keeps it
// aside, and says why.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "typv_session_fixture.h"

namespace fs = std::filesystem;

namespace {

// What stands under a name, as lstat sees it: its kind, device and inode.
struct Node {
    bool exists = false;
    mode_t kind = 0;
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const Node &) const = default;
};

Node Look_At(const std::string &path)
{
    struct stat status;
    if (::lstat(path.c_str(), &status) != 0) return Node{};
    return Node{true, static_cast<mode_t>(status.st_mode & S_IFMT), status.st_dev, status.st_ino};
}

// A node of the kind the case makes, at path; false where it cannot be made here (a device node
// needs the right to make one).
using Node_Maker = bool (*)(const std::string &path);

bool Make_Folder(const std::string &path) { return fs::create_directory(path); }
bool Make_Pipe(const std::string &path) { return ::mkfifo(path.c_str(), 0644) == 0; }
// A character device of the numbers of /dev/null, made in the scratch folder: the device itself is
// never touched, whatever the sheet does to the node.
bool Make_Device(const std::string &path) { return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; }

struct Special_Case {
    const char *what;
    Node_Maker make;
    bool linked;         // the input is a symbolic link to the node, which stands beside it
    const char *reason;  // what the node is, in the reader's words
};
const Special_Case Special_Cases[] = {
    {"a folder", Make_Folder, false, "ist ein Ordner"},
    {"a link to a folder", Make_Folder, true, "ist ein Ordner"},
    {"a named pipe", Make_Pipe, false, "ist keine gewöhnliche Datei, sondern eine benannte Pipe"},
    {"a link to a named pipe", Make_Pipe, true, "ist keine gewöhnliche Datei, sondern eine benannte Pipe"},
    {"a device node", Make_Device, false, "ist keine gewöhnliche Datei, sondern ein Zeichengerät"},
    {"a link to a device node", Make_Device, true, "ist keine gewöhnliche Datei, sondern ein Zeichengerät"},
};

}  // namespace

// The sheet opens on the node (the "Lesefehler" box, closed with Return) and the engineer chooses
// "speichern und beenden": a box says that the input is no regular file and is not replaced; ended
// without saving (0), the node and the link to it stand as before (kind, device and inode), nothing
// is kept aside and no temporary stays beside either.
TEST_F(Sheet_Session, InputThatIsNoRegularFileIsNeverReplaced)
{
    for (const Special_Case &c : Special_Cases) {
        SCOPED_TRACE(c.what);
        Prepare(1);
        fs::remove(Input());
        const std::string node = c.linked ? dir + "/knoten" : Input();
        if (!c.make(node)) {
            ASSERT_EQ(errno, EPERM) << node;
            GTEST_LOG_(INFO) << c.what << ": no device node can be made here";
            continue;
        }
        if (c.linked) fs::create_symlink("knoten", Input());
        const Node input_before = Look_At(Input()), node_before = Look_At(node);
        const Gui_Session_Result r =
            Run("key Enter\n" + Menu_End + Finish_Save + "answer ok\n" + Menu_End + Finish_Without_Saving);
        EXPECT_EQ(r.status, 0) << r.err << r.transcript;
        EXPECT_NE(r.err.find(std::string("Die Eingabedatei TV01_01.INP ") + c.reason + " und wird nicht ersetzt."),
                  std::string::npos)
            << r.err;
        EXPECT_TRUE(Look_At(Input()) == input_before) << "the input's name no longer names what it did";
        EXPECT_TRUE(Look_At(node) == node_before) << "the node was replaced";
        for (const auto &entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            EXPECT_EQ(name.find("ungelesen"), std::string::npos) << name;
            EXPECT_EQ(name.find('~'), std::string::npos) << name;
        }
    }
}
