// olirender: renders a position's output list into a PDF document (or PNG pages), and a plot
// file into SVG or PDF, with the list viewer of the desktop stand-in.
//
//   olirender [-o out.pdf] [--png prefix] [--dpi n] [--title-file file.TXT] list.OLI
//   olirender --plot [-o out.svg|out.pdf] file.SPF
//   olirender --text [lines.txt]
//   olirender --title file.TXT
//
// Exit code 0 when written (damaged parts of a list are marked on the pages and counted on
// standard error, skipped records of a plot file counted there too), 1 when the input cannot be
// read or the output cannot be written, 2 on usage, 3 when memory ran short (said as the program
// says it: "Speicher nicht aussreichend!"; nothing is written then).
//
// --text turns text lines of a list (cp850 with the list's escapes and symbol bytes, from the file
// or standard input) into the text the viewer shows, in UTF-8: the escapes taken out, each byte as
// the character of the list font (the bytes of Greek letters and relation signs as those).
//
// --title reads a position's title file as the program reads it and writes, in UTF-8, one item a
// line: the lines it found (0 to 3, 1 for the layout "number: title"), the number, the title, the
// characters cp850 lacks that they hold (each shown as its stand-in "<U+XXXX>"), the number as the
// file gives it when the number's 6 characters cut it, and the title as the file gives it when the
// title's 50 characters cut it (else an empty line each). Control characters
// are their stand-ins ("<U+001B>"), as in the list. So the scripts show the title the list heads,
// whatever editor saved the file. Exit 1 when the title file is refused.
//
// Every input is read as the program reads its own: a named file only when it is a regular file
// (a pipe would wait for a writer, a device such as /dev/zero never ends), and no input beyond the
// list's bound.
#include "base/basic_tools.h"
#include "files/regular_file.h"
#include "frame/position_text.h"
#include "text/cp850.h"
#include "gui/oli_reader.h"
#include "gui/oli_render.h"
#include "gui/oli_runs.h"
#include "gui/plot_render.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

struct Options {
    bool plot = false, text = false, title = false;
    std::string input, output, png_prefix, title_file;
    double dpi = 100;
};

int Usage()
{
    std::fprintf(stderr, "usage: olirender [-o out.pdf] [--png prefix] [--dpi n] [--title-file file.TXT] list.OLI\n"
                         "       olirender --plot [-o out.svg|out.pdf] file.SPF\n"
                         "       olirender --text [lines.txt]\n"
                         "       olirender --title file.TXT\n");
    return 2;
}

bool Parse_Options(int argc, char** argv, Options* o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool has_value = i + 1 < argc;
        if (a == "--plot") o->plot = true;
        else if (a == "--text") o->text = true;
        else if (a == "--title") o->title = true;
        else if (a == "-o" && has_value) o->output = argv[++i];
        else if (a == "--png" && has_value) o->png_prefix = argv[++i];
        else if (a == "--title-file" && has_value) o->title_file = argv[++i];
        else if (a == "--dpi" && has_value) o->dpi = std::atof(argv[++i]);
        else if (!a.empty() && a[0] != '-' && o->input.empty()) o->input = a;
        else return false;
    }
    if (o->text || o->title)
        return !(o->text && o->title) && !o->plot && o->output.empty() && o->png_prefix.empty() &&
               o->title_file.empty() && (o->text || !o->input.empty());
    return !o->input.empty() && o->dpi >= 10 && o->dpi <= 1200;
}

// Reads the title file into Position_Text as the program does; false, with the reason written,
// when something stands under its name that is no regular file within the bound.
bool Read_Title_File(const std::string& file)
{
    if (Read_Position_Text_File(file.c_str()) == 0 || !*Get_Position_Text_Refusal()) return true;
    Print_Visible(stderr, "olirender: die Titeldatei %s\n", Get_Position_Text_Refusal());
    return false;
}

// The page head names the position as the title file does: " POS. number: title"; empty
// without a title file (none named and none beside the list).
bool Head_Title(const Options& o, std::string* head)
{
    head->clear();
    const std::string file = o.title_file.empty() ? Replace_File_Extension(o.input, ".TXT") : o.title_file;
    if (!Read_Title_File(file)) return false;
    if (Get_Position_Text_Lines() == 0) return true;
    std::string title = std::string("POS. ") + Position_Text.number;
    if (Position_Text.title[0]) title += std::string(Position_Text.number[0] ? ": " : "") + Position_Text.title;
    if (!Position_Text.number[0]) title = Position_Text.title;
    *head = Convert_CP850_To_UTF8(title);
    return true;
}

int Render_List(const Options& o)
{
    OLI_Document document;
    std::string error, head;
    if (Read_OLI_Document(o.input.c_str(), &document, &error) != 0) {
        Print_Visible(stderr, "olirender: %s\n", error.c_str());
        return 1;
    }
    if (!Head_Title(o, &head)) return 1;
    OLI_Pages pages;
    Layout_OLI_Pages(document, head, &pages);
    if (!o.png_prefix.empty()) {
        std::vector<std::string> files;
        if (Render_OLI_Pages_PNG(pages, o.png_prefix, o.dpi, &files, &error) != 0) {
            Print_Visible(stderr, "olirender: %s\n", error.c_str());
            return 1;
        }
        for (const std::string& f : files) std::printf("%s\n", f.c_str());
    }
    if (o.png_prefix.empty() || !o.output.empty()) {
        const std::string pdf = o.output.empty() ? Replace_File_Extension(o.input, ".pdf") : o.output;
        if (Render_OLI_Pages_PDF(pages, pdf, &error) != 0) {
            Print_Visible(stderr, "olirender: %s\n", error.c_str());
            return 1;
        }
        std::printf("%s\n", pdf.c_str());
    }
    if (pages.markers > 0)
        std::fprintf(stderr, "olirender: %d beschädigte oder unbekannte Stelle(n) der Liste sind markiert\n", pages.markers);
    return 0;
}

int Render_Plot(const Options& o)
{
    const std::string output = o.output.empty() ? Replace_File_Extension(o.input, ".svg") : o.output;
    std::string error;
    Plot_Document plot;
    if (Read_Plot_File(o.input.c_str(), &plot, &error) != 0 || Render_Plot_Document(plot, output, &error) != 0) {
        Print_Visible(stderr, "olirender: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", output.c_str());
    if (plot.unknown > 0)
        std::fprintf(stderr, "olirender: %d unlesbare Einträge der Plotdatei übergangen\n", plot.unknown);
    return 0;
}

// The bytes of standard input up to the list's bound; false with the reason when it cannot be
// read or holds more.
bool Read_Standard_Input(std::string* bytes, std::string* reason)
{
    char block[65536];
    for (;;) {
        const std::size_t n = std::fread(block, 1, sizeof block, stdin);
        if (bytes->size() + n > static_cast<std::size_t>(OLI_READ_FILE_MAX)) {
            *reason = "ist größer als " + std::to_string(OLI_READ_FILE_MAX / (1024 * 1024)) + " MiB";
            return false;
        }
        bytes->append(block, n);
        if (n < sizeof block) break;
    }
    if (!std::ferror(stdin)) return true;
    *reason = "kann nicht gelesen werden";
    return false;
}

// The text lines of the file named, or of standard input; false with the message written.
bool Read_Text_Input(const Options& o, std::string* bytes)
{
    std::string reason;
    if (o.input.empty()) {
        if (Read_Standard_Input(bytes, &reason)) return true;
        Print_Visible(stderr, "olirender: die Eingabe %s\n", reason.c_str());
        return false;
    }
    Regular_File_Refusal refusal;
    if (Read_Regular_File(o.input.c_str(), OLI_READ_FILE_MAX, bytes, &refusal) == 0) return true;
    reason = refusal.state == REGULAR_FILE_MISSING ? "kann nicht gelesen werden" : refusal.reason;
    Print_Visible(stderr, "olirender: %s %s\n", o.input.c_str(), reason.c_str());
    return false;
}

int Print_Title(const Options& o)
{
    if (!Read_Title_File(o.input)) return 1;
    const bool written = std::printf("%d\n%s\n%s\n%s\n%s\n%s\n", Get_Position_Text_Lines(),
                                     Convert_CP850_To_UTF8(Position_Text.number).c_str(),
                                     Convert_CP850_To_UTF8(Position_Text.title).c_str(),
                                     Get_Position_Text_Lacking(), Get_Position_Text_Number_Written(),
                                     Get_Position_Text_Title_Written()) >= 0 &&
                         std::fflush(stdout) == 0;
    if (!written) std::fprintf(stderr, "olirender: der Titel kann nicht ausgegeben werden\n");
    return written ? 0 : 1;
}

int Render_Text(const Options& o)
{
    std::string bytes;
    if (!Read_Text_Input(o, &bytes)) return 1;
    bool written = true;
    for (std::size_t start = 0; start < bytes.size();) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        const std::string line = bytes.substr(start, end - start);
        written = std::printf("%s\n", OLI_Text_To_UTF8(Strip_OLI_Text(line)).c_str()) >= 0 && written;
        start = end + 1;
    }
    written = std::fflush(stdout) == 0 && written;
    if (!written) std::fprintf(stderr, "olirender: der Text kann nicht ausgegeben werden\n");
    return written ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Memory that runs out anywhere (operator new, a file read whole, the painter and cairo) ends the
    // run by the program's memory-shortage exit, and no temporary stays beside the PDF.
    std::set_new_handler(Out_Of_Memory_Exit);
    Options o;
    if (!Parse_Options(argc, argv, &o)) return Usage();
    if (o.text) return Render_Text(o);
    if (o.title) return Print_Title(o);
    return o.plot ? Render_Plot(o) : Render_List(o);
}
