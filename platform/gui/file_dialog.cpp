// The desktop's file-name dialog: a sheet listing the start folder's entries that match the
// filter's pattern (folders first, "..") with a name field, OK and cancel. A script answers it
// with "answer file PATH" or "answer cancel"; without a screen it is cancelled.
#include "gui/desktop_files.h"
#include "gui/event_source.h"
#include "gui/mouse_keys.h"
#include "gui/px.h"
#include "gui/sheet_model.h"
#include "gui/zeb.h"
#include "render/text_codec.h"

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fnmatch.h>
#include <optional>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Lets the user or a script pick one file path and writes it into the caller's buffer. The request
// is stored first and carried out by a second call, so Request, shared by both steps and the
// dialog, keeps the caller's pointer, which must still be valid then. The buffer's old content
// gives the start folder, and a scripted answer goes before the dialog. In the dialog the path is
// the listed folder joined with the name field. The result is 0 with a path written, 1 with the
// buffer left as it was.
struct File_Request {
    std::string title, filter;
    char* path = nullptr;
    int size = 0;
    int flags = 0;
};
File_Request Request;

constexpr int Dialog_W = 420, Dialog_H = 360, Row_H = 16;
constexpr int Code_List = 1, Code_Name = 2, Code_Ok = 3, Code_Cancel = 4;
// With this bit set a path is taken only when a regular file is there; without it a new name
// passes.
constexpr int Must_Exist = 0x1000;

bool Is_Folder(const std::string& path)
{
    struct stat st{};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Exists(const std::string& path)
{
    struct stat st{};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The pattern in the filter's parentheses ("alle Dateien (*.*)" → "*.*"); "*" for none. "*.*"
// also takes names without a dot, as the desktop's does.
std::string Pattern_Of(const std::string& filter)
{
    // The last parentheses count: "Plan (alt) (*.dat)" gives "*.dat".
    const std::size_t open = filter.rfind('('), close = filter.rfind(')');
    std::string p = open != std::string::npos && close != std::string::npos && close > open ? filter.substr(open + 1, close - open - 1) : "*";
    return p == "*.*" ? "*" : p;
}

struct Listing {
    std::string folder;
    std::vector<std::string> names;  // folders end in '/'
};

Listing List_Folder(const std::string& folder, const std::string& pattern)
{
    Listing l{folder, {}};
    // "../" is put in before the folder is read and kept out of the sort below, so it stays first,
    // and a folder that cannot be opened still offers the way up.
    std::vector<std::string> folders{"../"}, files;
    if (DIR* d = opendir(folder.empty() ? "." : folder.c_str())) {
        while (dirent* e = readdir(d)) {
            const std::string n = e->d_name;
            // Passes over hidden entries and also "." and "..", which would otherwise be listed
            // beside the "../" put in above.
            if (n[0] == '.') continue;
            if (Is_Folder(folder + "/" + n)) folders.push_back(n + "/");
            else if (fnmatch(pattern.c_str(), n.c_str(), FNM_CASEFOLD) == 0) files.push_back(n);
        }
        closedir(d);
    }
    std::sort(folders.begin() + 1, folders.end());
    std::sort(files.begin(), files.end());
    l.names = folders;
    l.names.insert(l.names.end(), files.begin(), files.end());
    return l;
}

void Draw_Listing(int, int, int scroll_y, int x1, int y1, int x2, int y2, void* data)
{
    const Listing& l = *static_cast<const Listing*>(data);
    Draw_Text_Rows({x1, y1, x2, y2}, y1 + 13 - scroll_y, Row_H, l.names.size(), [&](std::size_t i, int base) {
        pxFgc(BLACK_CI);
        pxText(x1 + 4, base, l.names[i].c_str());
    });
}

void Draw_Name(int x1, int y1, int x2, const std::string& name)
{
    pxFgc(15);
    pxRect(x1, y1, x2, y1 + 18);
    pxFgc(BLACK_CI);
    // Pop_RFont saves the current font and selects font 0, Push_RFont brings the saved one back;
    // the pair must stay in this order.
    Pop_RFont(0);
    // As many characters as the field is wide, whatever bytes their UTF-8 takes.
    pxText(x1 + 4, y1 + 14, name.c_str(), Screen_Text_Prefix_Bytes(name.c_str(), (x2 - x1 - 8) / 8));
    Push_RFont();
}

// The parent of a folder ("a/b" → "a", "a" → ".").
std::string Parent_Of(const std::string& folder)
{
    const std::size_t slash = folder.find_last_of('/');
    if (slash == std::string::npos) return folder == "." ? ".." : ".";
    // "/a" and "/" both give "/", so climbing ends at the root.
    return slash == 0 ? "/" : folder.substr(0, slash);
}

// The dialog on the screen; the chosen path, empty when cancelled.
std::string Run_Dialog(std::string folder)
{
    const std::string pattern = Pattern_Of(Request.filter);
    Listing listing = List_Folder(folder, pattern);
    std::string name;
    const auto [x1, y1, x2, y2] = Centred_Sheet_Rect(Dialog_W, Dialog_H);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, Request.title.c_str(), 8, 1);
    const int lx1 = x1 + 8, ly1 = y1 + PS_TITLE_HEIGHT + 8, lx2 = x2 - 8 - PS_SLIDER_WIDTH, ly2 = y2 - 70;
    // The area is given the address of listing, which Draw_Listing reads; a change of folder
    // therefore assigns to the same object, and it must outlive the sheet.
    const int area = Add_Scrollable_Area_to_PS(lx1, ly1, lx2, ly2, 1, 0, 10, 10, Draw_Listing, &listing, 1);
    Set_VSlider_Speed(Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0), 0.1, 0.0);
    Add_Escape_Area_to_PS(lx1, ly1, lx2, ly2, 1, Code_List);
    const int ny = y2 - 60;
    Add_Escape_Area_to_PS(lx1, ny, x2 - 8, ny + 18, 1, Code_Name);
    Add_Single_Button_to_PS(x1 + 8, y2 - 30, 1, Code_Cancel, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x2 - 40, y2 - 30, 1, Code_Ok, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_OK_Button(Code_Cancel);
    Activate_Prop_Sheet();
    std::string chosen;
    // One round for each folder shown: the scroll range is fitted to its names (20 names: 20 * 16
    // + 4 = 324 px) and set back to the top. The inner loop handles input until the folder changes
    // or the dialog ends.
    for (bool going = true; going;) {
        Resize_Origin_of_Scrollable_Area_PS(area, lx2 - lx1 + 1, static_cast<int>(listing.names.size()) * Row_H + 4);
        Set_Scrollable_Area_PS(area, 0, 0);
        Draw_Name(lx1, ny, x2 - 8, name);
        for (bool same_folder = true; same_folder && going;) {
            const int r = Edit_Prop_Sheet();
            while (M_LEFT) Get_Mouse_Event();
            if (r == Code_Cancel) going = false;
            if (r == Code_Ok && !name.empty()) {
                const std::string path = listing.folder + "/" + name;
                if (!(Request.flags & Must_Exist) || Exists(path)) chosen = path, going = false;
            }
            if (r == Code_Name) {
                char buffer[261];
                std::snprintf(buffer, sizeof buffer, "%s", name.c_str());
                // Without a buffer size set, the editor reckons with this length plus the
                // terminator: 260 + 1 = 261 bytes, just the array. The setting is used up by one
                // edit, so it is made before each.
                Set_Short_Edit_Text_Scrollmode(static_cast<int>(sizeof buffer) - 1);
                Short_Edit_Text(lx1, ny, buffer, (x2 - 8 - lx1 - 8) / 8, 0);
                // Needs no look at the editor's result, since Esc leaves the buffer untouched.
                name = buffer;
                Draw_Name(lx1, ny, x2 - 8, name);
            }
            if (r == Code_List) {
                int sx = 0, sy = 0;
                Inquire_Scrollable_Area_PS(area, &sx, &sy);
                // A click 40 px below the list's top with 32 px scrolled away gives (40 + 32 - 1)
                // / 16 = 4, the fifth name.
                const int row = (M_YPOS - ly1 + sy - 1) / Row_H;
                if (row < 0 || row >= static_cast<int>(listing.names.size())) continue;
                const std::string& n = listing.names[static_cast<std::size_t>(row)];
                if (n.back() != '/') {
                    name = n;
                    Draw_Name(lx1, ny, x2 - 8, name);
                    continue;
                }
                // n refers into listing.names, so the new folder is worked out before the listing
                // is replaced; n must not be used after that.
                folder = n == "../" ? Parent_Of(listing.folder) : listing.folder + "/" + n.substr(0, n.size() - 1);
                listing = List_Folder(folder, pattern);
                same_folder = false;
            }
        }
    }
    Undefine_Prop_Sheet();
    return chosen;
}

} // namespace

void InitZEBGetFileNameEx(const char* title, char* path, const char* filter, int size, int flags)
{
    Request = File_Request{title ? title : "", filter ? filter : "", path, size, flags};
}

int ZEBGetFileNameEx(void)
{
    if (Request.path == nullptr || Request.size <= 1) return 1;
    std::string start = Request.path;
    std::replace(start.begin(), start.end(), '\\', '/');
    // A path that is no folder is taken as a file's: "plans/a.dat" starts in "plans", "a.dat" in
    // ".".
    if (!start.empty() && !Is_Folder(start)) start = Parent_Of(start);
    std::string chosen;
    if (std::optional<std::string> answer = Current_Event_Source().take_answer()) {
        // An answer without this prefix leaves chosen empty, which counts as cancelled below.
        if (answer->rfind("file ", 0) == 0) chosen = answer->substr(5);
        if (!chosen.empty() && (Request.flags & Must_Exist) && !Exists(chosen)) {
            Transcript("file missing " + chosen);
            chosen.clear();
        }
    } else if (Current_Event_Source().has_screen()) {
        chosen = Run_Dialog(start.empty() ? "." : start);
    }
    // A name longer than the caller's buffer is refused rather than cut to another file's name.
    if (chosen.empty() || chosen.size() >= static_cast<std::size_t>(Request.size)) {
        Transcript("file -> cancel");
        return 1;
    }
    // Fits with its terminator because of the check above: a size of 260 takes up to 259 bytes.
    std::memcpy(Request.path, chosen.c_str(), chosen.size() + 1);
    Transcript("file -> " + chosen);
    return 0;
}
