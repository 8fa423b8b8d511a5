// Lower-level list block writers: the paragraph grammar of the list from explicit records,
// the opening of a graphic block, the picture opcode line and the picture information record.
#include "base/oli_lowlevel.h"

#include <cstdarg>
#include <cstring>
#include <string>

#include "base/filenames.h"
#include "base/oli.h"
#include "base/quoted.h"
#include "base/stdio_table.h"
#include "gui/zeb.h"

namespace {

// Writes the list's text grammar line by line from records the caller passes, with built-in
// defaults for a graphic header or picture line that has none. Output goes through Put, apart from
// the picture path, and a block stops at its first failed write, so lines already written stay in
// the file. A run of paragraphs is opened once, continued by a chained trailer plus a header
// without opening, and closed by an unchained trailer and "-1". Picture information also travels
// back: Fetch_OLI_Picture_Info runs a helper program on a picture, and Read_OLI_Picture_Info
// parses the temporary file it is given to fill.
constexpr int TRAILER_CHAINED = 0x4;
constexpr int TRAILER_SPACE = 0x1000;
constexpr int GRAFIC_EXTRA_VALUES = 0x10000;
// A mask of two bits: 0x10, 0x20 or both put the size on the picture line, and it is written once
// in each case. PICTURE_EXTENTS works the same way with three bits.
constexpr int PICTURE_SIZE = 0x10 | 0x20;
constexpr int PICTURE_SCALES = 0x1;
constexpr int PICTURE_EXTENTS = 0x2 | 0x4 | 0x8;
constexpr int PICTURE_EMBEDDED = 0x1000;
constexpr int HEX_BYTES_PER_LINE = 64;

int Put(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));

// One write through the stdio table; 1 when it succeeded.
int Put(FILE* file, const char* format, ...)
{
    char line[512];
    va_list args;
    va_start(args, format);
    int n = vsnprintf(line, sizeof line, format, args);
    va_end(args);
    // A text of 512 bytes or more counts as a failed write and nothing of it reaches the file, so
    // a line is never cut short; 511 bytes is the longest that passes.
    if (n < 0 || n >= static_cast<int>(sizeof line))
        return 0;
    // The finished text is passed as an argument, not as the format, because a percent sign in it
    // would otherwise be read as a conversion.
    return Get_ZEB_Stdio()->fprintf(file, "%s", line) >= 0;
}

// The trailer flags word with the space line: 0x1000 set exactly when a space follows.
int Write_Trailer_Flags(FILE* file, const OLI_Para_Trailer_Record* trailer, int chained)
{
    int flags = trailer != nullptr ? trailer->flags : 0;
    // Both bits follow the call and the record's space, whatever the caller's flags hold. Flags 0
    // with space 0.5 and chained 1 give 0x1004 and a space line; flags 0x1004 with space 0 and
    // chained 0 give 0x0 and none.
    flags = chained ? (flags | TRAILER_CHAINED) : (flags & ~TRAILER_CHAINED);
    int with_space = trailer != nullptr && trailer->space != 0.0;
    flags = with_space ? (flags | TRAILER_SPACE) : (flags & ~TRAILER_SPACE);
    if (!Put(file, "0x%x\n", static_cast<unsigned>(flags)))
        return 0;
    return !with_space || Put(file, "%d %.6g\n", Get_OLI_Unit_Code(trailer->space_unit), trailer->space);
}

int Write_Caption_Group(FILE* file, const OLI_Grafic_Header_Record* record, int i)
{
    // A caption callback writes the whole group itself and reports success by a nonzero result,
    // the opposite of the 0 that the graphic writers return.
    if (record != nullptr && record->caption[i] != nullptr)
        return record->caption[i](file, record->caption_data) != 0;
    return Put(file, "0 0 0\n");
}

const char* Path_Text(const char* path, int flags)
{
    if (path == nullptr)
        return "";
    // An embedded picture is named by its ending alone, since its bytes follow the line:
    // "plan.bmp" becomes ".bmp". A path without a dot is written in full.
    const char* dot = strrchr(path, '.');
    return (flags & PICTURE_EMBEDDED) && dot != nullptr ? dot : path;
}

// The picture file's bytes as lines of 64 bytes in lowercase hex, framed by "{" and "}".
int Write_Embedded_Picture(FILE* file, const char* path)
{
    FILE* picture = path != nullptr ? Open_Regular_File(path) : nullptr;
    if (picture == nullptr)
        return 0;
    int ok = Put(file, "{\n");
    unsigned char bytes[HEX_BYTES_PER_LINE];
    size_t n = fread(bytes, 1, sizeof bytes, picture);
    // An empty picture file still closes its byte block, or the viewer reads on past it.
    if (ok && n == 0)
        ok = Put(file, "}\n");
    while (ok && n > 0) {
        // Two hex digits for each of 64 bytes and the final null make 129. Each snprintf also
        // writes a null, which the next byte's digits overwrite.
        char line[2 * HEX_BYTES_PER_LINE + 1];
        for (size_t i = 0; i < n; i++)
            snprintf(line + 2 * i, 3, "%02x", bytes[i]);
        // Reading one block ahead tells whether the current line is the last, because "}" must
        // stand on that same line. A file of 130 bytes gives lines of 64, 64 and 2 bytes, the
        // third ending in "}"; one of 128 bytes gives two full lines and no empty third.
        size_t next = fread(bytes, 1, sizeof bytes, picture);
        ok = Put(file, next > 0 ? "%s\n" : "%s}\n", line);
        n = next;
    }
    fclose(picture);
    return ok;
}

void Set_Picture_Info_Defaults(OLI_Picture_Info_Record* info)
{
    memset(info, 0, sizeof *info);
    strcpy(info->name, "???");
    info->resolution = 300;
}

}  // namespace

int Get_OLI_Unit_Code(int unit_field)
{
    // Bit 1 is tested first, so a field of 3 gives 2, not 1.
    if (unit_field & 2)
        return 2;
    return (unit_field & 1) ? 1 : 4;
}

int Write_OLI_Para_Open(FILE* file, const OLI_Para_Format_Record* record)
{
    if (file == nullptr)
        return -1;
    return Write_OLI_Para_Header(file, record, 1);
}

int Write_OLI_Para_Continue(FILE* file, const OLI_Para_Trailer_Record* trailer, const OLI_Para_Format_Record* record)
{
    // The trailer belongs to the paragraph that ends and must come before the next header, which
    // is written without an opening because the run is already open.
    if (file == nullptr || !Write_Trailer_Flags(file, trailer, 1))
        return -1;
    return Write_OLI_Para_Header(file, record, 0);
}

int Write_OLI_Para_Close_Flags(FILE* file, const OLI_Para_Trailer_Record* trailer)
{
    if (file == nullptr || !Write_Trailer_Flags(file, trailer, 0) || !Put(file, "-1\n"))
        return -1;
    return 0;
}

int Write_OLI_Header_End(FILE* file)
{
    return file != nullptr && Put(file, "-1\n") ? 0 : -1;
}

int Write_OLI_End_Of_Text(FILE* file)
{
    return file != nullptr && Put(file, "#END_OF_TEXT\n") ? 0 : -1;
}

int Write_OLI_Tab_Block(FILE* file, int kind, const int* kinds, const double* positions, int n)
{
    if (file == nullptr)
        return 0;
    // The count is written ahead of the entries, so it is corrected first: a negative n or missing
    // positions give a block of just "0x0 0".
    if (n < 0 || positions == nullptr)
        n = 0;
    if (!Put(file, "0x%x %d\n", 0u, n))
        return 0;
    for (int i = 0; i < n; i++)
        if (!Put(file, "%d %.6g\n", Get_OLI_Unit_Code(kinds != nullptr ? kinds[i] : kind), positions[i]))
            return 0;
    return 1;
}

int Write_OLI_Single_Tab_Block(FILE* file, int kind, double position)
{
    if (file == nullptr)
        return 0;
    return Put(file, "0x%x\n", 2u) && Put(file, "%d %.6g\n", Get_OLI_Unit_Code(kind), position);
}

int Write_OLI_Grafic_Header(FILE* file, const OLI_Grafic_Header_Record* record)
{
    if (file == nullptr)
        return -1;
    // Without a record the block has two "0 0 0" caption lines, kind 1 and the window "0 10 0 5".
    static const OLI_Grafic_Header_Record plain = {{nullptr, nullptr}, nullptr, 0, 1, {0, 0, 0, 0}, {0, 10, 0, 5}, 0};
    const OLI_Grafic_Header_Record* r = record != nullptr ? record : &plain;
    if (!Put(file, "\n#SHOWGRAFIC\n") || !Write_Caption_Group(file, r, 0) || !Write_Caption_Group(file, r, 1))
        return -1;
    // Nonzero flags go in front of the kind on the same line, introduced by -999: flags 0x10000
    // with kind 3 give "-999 65536 3". With flags 0 the kind stands alone.
    if (r->flags != 0 && !Put(file, "-999 %d ", r->flags))
        return -1;
    if (!Put(file, "%d\n", r->kind))
        return -1;
    if ((r->flags & GRAFIC_EXTRA_VALUES) &&
        !Put(file, "%.6g %.6g %.6g %.6g\n", r->extra[0], r->extra[1], r->extra[2], r->extra[3]))
        return -1;
    if (!Put(file, "%.6g %.6g %.6g %.6g\n", r->window[0], r->window[1], r->window[2], r->window[3]))
        return -1;
    if (r->kind == 3 && !Put(file, "%.6g\n", r->kind3_value))
        return -1;
    return 0;
}

int Write_OLI_Zero_Line(FILE* file)
{
    return file != nullptr && Put(file, "0\n\n") ? 0 : -1;
}

int Write_OLI_Picture_Line(FILE* file, double x, double y, const char* path, const OLI_Picture_Line_Record* record)
{
    if (file == nullptr)
        return -1;
    static const OLI_Picture_Line_Record plain = {0, 300, {1, 1}, {10, 10}};
    const OLI_Picture_Line_Record* r = record != nullptr ? record : &plain;
    if (!Put(file, "75 %d %.6g %.6g", r->flags, x, y))
        return -1;
    // The flags written at the start of the line decide which fields follow, in the fixed order
    // size, scales, extents. Flags 0x11 give the size and two scales but no extents, so a new
    // field needs its own bit and place.
    if ((r->flags & PICTURE_SIZE) && !Put(file, " %d", r->size))
        return -1;
    if ((r->flags & PICTURE_SCALES) && !Put(file, " %.6g %.6g", r->scale[0], r->scale[1]))
        return -1;
    if ((r->flags & PICTURE_EXTENTS) && !Put(file, " %.6g %.6g", r->extent[0], r->extent[1]))
        return -1;
    // The path is built as a string and bypasses Put, whose 512-byte buffer would refuse a long
    // one.
    std::string line = std::string(" \xAE") + Path_Text(path, r->flags) + "\xAF\n";
    if (Get_ZEB_Stdio()->fprintf(file, "%s", line.c_str()) < 0)
        return -1;
    if ((r->flags & PICTURE_EMBEDDED) && !Write_Embedded_Picture(file, path))
        return -1;
    return 0;
}

int Write_OLI_Picture_Info(FILE* file, const OLI_Picture_Info_Record* info)
{
    if (file == nullptr || info == nullptr)
        return 0;
    // Read_OLI_Picture_Info takes the fields in this same order, so the two must change together.
    return Put(file, "OLI_GRAPHIC_Picture_Info\n") && Put(file, "\xAE%s\xAF\n", info->name) &&
           Put(file, "%d %d\n", info->size[0], info->size[1]) && Put(file, "%d\n", info->resolution) &&
           Put(file, "%.4f %.4f\n", info->extent[0], info->extent[1]);
}

int Read_OLI_Picture_Info(FILE* file, OLI_Picture_Info_Record* info)
{
    if (info == nullptr)
        return 0;
    // Defaults come before the file is tested, so the record holds defined values even when the
    // call returns 0.
    Set_Picture_Info_Defaults(info);
    if (file == nullptr || !Seek_File_Marker(file, "OLI_GRAPHIC_Picture_Info", 0))
        return 0;
    char name[sizeof info->name];
    if (Read_Delimited_String(file, name, sizeof name, Quoted_Open_Byte, Quoted_Close_Byte) <= 0)
        return 0;
    strcpy(info->name, name);
    // fscanf stores numbers as it goes, so a failure here can leave the record partly filled.
    return fscanf(file, " %d %d", &info->size[0], &info->size[1]) == 2 && fscanf(file, " %d", &info->resolution) == 1 &&
           fscanf(file, " %lf %lf", &info->extent[0], &info->extent[1]) == 2;
}

int Fetch_OLI_Picture_Info(const char* picture, OLI_Picture_Info_Record* info)
{
    if (info == nullptr)
        return 0;
    Set_Picture_Info_Defaults(info);
    const char* exec = ZEBGetEnv("EXEC");
    char temp_name[261];
    if (picture == nullptr || exec == nullptr || Make_Temp_File_Name(temp_name) == nullptr)
        return 0;
    std::string program = Join_Path(exec, "xlatmeta.exe");
    const char* const arguments[] = {program.c_str(), picture, temp_name, nullptr};
    if (ZEBSpawnv(0, program.c_str(), arguments) < 0) {
        // From the spawn on, each way out removes the temporary file.
        remove(temp_name);
        return 0;
    }
    FILE* answer = Open_Regular_File(temp_name);
    int ok = answer != nullptr && Read_OLI_Picture_Info(answer, info);
    if (answer != nullptr)
        fclose(answer);
    remove(temp_name);
    // Drops what a broken answer may have filled in, so a caller that gets 0 sees the plain
    // defaults.
    if (!ok)
        Set_Picture_Info_Defaults(info);
    return ok;
}
