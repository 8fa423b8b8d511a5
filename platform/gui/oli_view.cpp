// The desktop's list viewer and printer: a closed output list is rendered to a PDF, then opened
// with the desktop's viewer, handed to the print command (argument vector) or left where the
// settings say.
#include "gui/zeb.h"

#include "gui/event_source.h"
#include "gui/list_viewer.h"
#include "gui/oli_render.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The program's path: a name with a slash as it stands, else the first executable of that name
// in PATH; empty when there is none.
std::string Find_Program(const char* name)
{
    if (!name || !*name) return std::string();
    const std::string program = name;
    if (program.find('/') != std::string::npos) return access(name, X_OK) == 0 ? program : std::string();
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        const std::string candidate = (end > start ? dirs.substr(start, end - start) : std::string(".")) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return std::string();
}

// The list's name without its folder.
std::string File_Name_Of(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Where the PDF of a list goes: into folder when one is given, else beside the list.
std::string PDF_Path(const char* list_name, const char* folder)
{
    const std::string pdf = Replace_File_Extension(list_name, ".pdf");
    if (!folder) return pdf;
    const std::string dir = folder;
    return dir + (dir.back() == '/' ? "" : "/") + File_Name_Of(pdf);
}

// Renders the list to pdf (in folder, else beside it), its pages laid out in pages; the page head
// names the position by the prefix where the list has no contents line. false with the German
// reason in error.
bool Render_PDF_Of(const char* prefix, const char* list_name, const char* folder, std::string* pdf, OLI_Pages* pages,
                   std::string* error)
{
    if (!list_name || !*list_name) {
        *error = "kein Listenname";
        return false;
    }
    *pdf = PDF_Path(list_name, folder);
    OLI_Document document;
    if (Read_OLI_Document(list_name, &document, error) != 0) return false;
    Layout_OLI_Pages(document, document.contents_title.empty() && prefix ? prefix : "", pages);
    return Render_OLI_Pages_PDF(*pages, *pdf, error) == 0;
}

OLI_PDF_Written_Fct PDF_Written = nullptr;

// The same for the view and the print; false after telling the engineer why the list cannot be
// done as asked ("angezeigt", "gedruckt").
bool Render_PDF(const char* prefix, const char* list_name, const char* folder, std::string* pdf, OLI_Pages* pages,
                const char* done)
{
    std::string error;
    if (Render_PDF_Of(prefix, list_name, folder, pdf, pages, &error)) {
        if (PDF_Written) PDF_Written(pdf->c_str());
        return true;
    }
    PrintMessage((std::string("Die Ausgabeliste kann nicht ") + done + " werden:\n" + error).c_str());
    return false;
}

// The full place of a file, so that the engineer finds it whatever folder the program ran in.
std::string Full_Place(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    return error ? path : full.lexically_normal().string();
}

void Tell_Where(const char* first_line, const std::string& pdf)
{
    PrintMessage((std::string(first_line) + "Die Ausgabeliste steht als PDF in\n" + Full_Place(pdf)).c_str());
}

} // namespace

void Set_OLI_PDF_Written_Fct(OLI_PDF_Written_Fct fct) { PDF_Written = fct; }

int Quick_OLI_View(const char* prefix, const char* list_name)
{
    std::string pdf;
    OLI_Pages pages;
    if (!Render_PDF(prefix, list_name, nullptr, &pdf, &pages, "angezeigt")) return 1;
    Transcript("view " + pdf);
    // The viewer the settings name is always started; else the list is shown on the screen when
    // there is one, and without a screen only the PDF's place is told.
    const char* setting = ZEBGetEnv("ZEB_LIST_VIEWER");
    if (!setting && Current_Event_Source().has_screen()) {
        Show_List_Viewer(pages, prefix, list_name);
        return 0;
    }
    const std::string viewer = setting ? Find_Program(setting) : std::string();
    if (viewer.empty()) {
        Tell_Where("", pdf);
        return 0;
    }
    const char* arguments[] = {viewer.c_str(), pdf.c_str(), nullptr};
    if (ZEBSpawnv(1, viewer.c_str(), arguments) != 0) {
        Tell_Where(("Der Betrachter " + viewer + " kann nicht gestartet werden.\n").c_str(), pdf);
        return 0;
    }
    return 0;
}

int Write_OLI_List_PDF(const char* prefix, const char* list_name, std::string* error)
{
    std::string pdf, reason;
    OLI_Pages pages;
    if (Render_PDF_Of(prefix, list_name, nullptr, &pdf, &pages, &reason)) return 0;
    if (error) *error = reason;
    return 1;
}

// ZEB_PRINT=file writes the PDF into ZEB_PRINT_DIR (beside the list without it) instead of
// printing; a scripted session does so unless told otherwise, so tests never reach a printer.
int Quick_OLI_Print(const char* prefix, const char* list_name)
{
    const char* mode = ZEBGetEnv("ZEB_PRINT");
    const bool to_file = mode ? std::string(mode) == "file" : std::string(Current_Event_Source().name()) == "script";
    const char* folder = ZEBGetEnv("ZEB_PRINT_DIR");
    const char* setting = ZEBGetEnv("ZEB_LIST_PRINTER");
    const std::string printer = to_file ? std::string() : Find_Program(setting ? setting : "lp");
    std::string pdf;
    OLI_Pages pages;
    if (!Render_PDF(prefix, list_name, printer.empty() ? folder : nullptr, &pdf, &pages, "gedruckt")) return 1;
    if (printer.empty()) {
        Transcript("print file " + pdf);
        Tell_Where(to_file ? "" : "Kein Druckbefehl vorhanden.\n", pdf);
        return 0;
    }
    Transcript("print " + printer + " " + pdf);
    // lp is told the list's name as the job's title; another command takes the PDF alone.
    const std::string title = File_Name_Of(list_name);
    std::vector<const char*> arguments{printer.c_str()};
    if (File_Name_Of(printer) == "lp") arguments.insert(arguments.end(), {"-t", title.c_str()});
    arguments.insert(arguments.end(), {pdf.c_str(), nullptr});
    const int status = ZEBSpawnv(0, printer.c_str(), arguments.data());
    if (status != 0) {
        Tell_Where(("Der Druck mit " + printer + " ist fehlgeschlagen (Code " + std::to_string(status) + ").\n").c_str(), pdf);
        return 1;
    }
    PrintMessage(("Die Ausgabeliste wurde an den Drucker gegeben:\n" + Full_Place(pdf)).c_str());
    return 0;
}
