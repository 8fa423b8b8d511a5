// olirender: renders a position's output list into a PDF document (or PNG pages), and a plot
// file into SVG or PDF, with the list viewer of the desktop stand-in.
//
//   olirender [-o out.pdf] [--png prefix] [--dpi n] [--title-file file.TXT] list.OLI
//   olirender --plot [-o out.svg|out.pdf] file.SPF
//   olirender --text [lines.txt]
//
// Exit code 0 when written (damaged parts of a list are marked on the pages and counted on
// standard error, skipped records of a plot file counted there too), 1 when the input cannot be
// read or the output cannot be written, 2 on usage.
//
// --text turns text lines of a list (cp850 with the list's escapes and symbol bytes, from the file
// or standard input) into the text the viewer shows, in UTF-8: the escapes taken out, each byte as
// the character of the list font (the bytes of Greek letters and relation signs as those).
#include "frame/position_text.h"
#include "text/cp850.h"
#include "gui/oli_render.h"
#include "gui/oli_runs.h"
#include "gui/plot_render.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Options {
    bool plot = false, text = false;
    std::string input, output, png_prefix, title_file;
    double dpi = 100;
};

int Usage()
{
    std::fprintf(stderr, "usage: olirender [-o out.pdf] [--png prefix] [--dpi n] [--title-file file.TXT] list.OLI\n"
                         "       olirender --plot [-o out.svg|out.pdf] file.SPF\n"
                         "       olirender --text [lines.txt]\n");
    return 2;
}

bool Parse_Options(int argc, char** argv, Options* o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool has_value = i + 1 < argc;
        if (a == "--plot") o->plot = true;
        else if (a == "--text") o->text = true;
        else if (a == "-o" && has_value) o->output = argv[++i];
        else if (a == "--png" && has_value) o->png_prefix = argv[++i];
        else if (a == "--title-file" && has_value) o->title_file = argv[++i];
        else if (a == "--dpi" && has_value) o->dpi = std::atof(argv[++i]);
        else if (!a.empty() && a[0] != '-' && o->input.empty()) o->input = a;
        else return false;
    }
    if (o->text) return !o->plot && o->output.empty() && o->png_prefix.empty() && o->title_file.empty();
    return !o->input.empty() && o->dpi >= 10 && o->dpi <= 1200;
}

bool File_Exists(const std::string& path)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f) std::fclose(f);
    return f != nullptr;
}

// The page head names the position as the title file does: " POS. number: title".
std::string Head_Title(const Options& o)
{
    std::string file = o.title_file;
    if (file.empty()) {
        const std::string beside = Replace_File_Extension(o.input, ".TXT");
        if (File_Exists(beside)) file = beside;
    }
    if (file.empty() || Read_Position_Text_File(file.c_str()) != 0) return std::string();
    std::string head = std::string("POS. ") + Position_Text.number;
    if (Position_Text.title[0]) head += std::string(Position_Text.number[0] ? ": " : "") + Position_Text.title;
    if (!Position_Text.number[0]) head = Position_Text.title;
    return Convert_CP850_To_UTF8(head);
}

int Render_List(const Options& o)
{
    OLI_Document document;
    std::string error;
    if (Read_OLI_Document(o.input.c_str(), &document, &error) != 0) {
        std::fprintf(stderr, "olirender: %s\n", error.c_str());
        return 1;
    }
    OLI_Pages pages;
    Layout_OLI_Pages(document, Head_Title(o), &pages);
    if (!o.png_prefix.empty()) {
        std::vector<std::string> files;
        if (Render_OLI_Pages_PNG(pages, o.png_prefix, o.dpi, &files, &error) != 0) {
            std::fprintf(stderr, "olirender: %s\n", error.c_str());
            return 1;
        }
        for (const std::string& f : files) std::printf("%s\n", f.c_str());
    }
    if (o.png_prefix.empty() || !o.output.empty()) {
        const std::string pdf = o.output.empty() ? Replace_File_Extension(o.input, ".pdf") : o.output;
        if (Render_OLI_Pages_PDF(pages, pdf, &error) != 0) {
            std::fprintf(stderr, "olirender: %s\n", error.c_str());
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
        std::fprintf(stderr, "olirender: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", output.c_str());
    if (plot.unknown > 0)
        std::fprintf(stderr, "olirender: %d unlesbare Einträge der Plotdatei übergangen\n", plot.unknown);
    return 0;
}

int Render_Text(const Options& o)
{
    const std::string name = o.input.empty() ? "die Eingabe" : o.input;
    std::FILE* in = o.input.empty() ? stdin : std::fopen(o.input.c_str(), "rb");
    if (!in) {
        std::fprintf(stderr, "olirender: %s kann nicht gelesen werden\n", name.c_str());
        return 1;
    }
    std::string line;
    bool written = true;
    for (int c = 0; c != EOF;) {
        c = std::fgetc(in);
        if (c != '\n' && c != EOF) {
            line += static_cast<char>(c);
            continue;
        }
        if (c == '\n' || !line.empty())
            written = std::printf("%s\n", OLI_Text_To_UTF8(Strip_OLI_Text(line)).c_str()) >= 0 && written;
        line.clear();
    }
    const bool read = !std::ferror(in);
    if (in != stdin) std::fclose(in);
    written = std::fflush(stdout) == 0 && written;
    if (!read) std::fprintf(stderr, "olirender: %s kann nicht gelesen werden\n", name.c_str());
    if (!written) std::fprintf(stderr, "olirender: der Text kann nicht ausgegeben werden\n");
    return read && written ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    if (!Parse_Options(argc, argv, &o)) return Usage();
    if (o.text) return Render_Text(o);
    return o.plot ? Render_Plot(o) : Render_List(o);
}
