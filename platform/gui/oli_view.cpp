// The desktop's list viewer and printer: a closed output list is rendered to a PDF beside it,
// then opened with the desktop's viewer or handed to the print command.
#include "gui/zeb.h"

#include "gui/oli_render.h"

#include <cstdlib>
#include <string>
#include <unistd.h>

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

bool Has_Display()
{
    return ZEBGetEnv("DISPLAY") != nullptr || ZEBGetEnv("WAYLAND_DISPLAY") != nullptr;
}

// Renders the list beside itself; false after telling the engineer why not.
bool Render_Beside(const char* prefix, const char* list_name, std::string* pdf)
{
    if (!list_name || !*list_name) {
        PrintMessage("Die Ausgabeliste kann nicht angezeigt werden:\nkein Listenname");
        return false;
    }
    *pdf = Replace_File_Extension(list_name, ".pdf");
    std::string error;
    OLI_Document document;
    if (Read_OLI_Document(list_name, &document, &error) != 0) {
        PrintMessage(("Die Ausgabeliste kann nicht angezeigt werden:\n" + error).c_str());
        return false;
    }
    OLI_Pages pages;
    Layout_OLI_Pages(document, document.contents_title.empty() && prefix ? prefix : "", &pages);
    if (Render_OLI_Pages_PDF(pages, *pdf, &error) != 0) {
        PrintMessage(("Die Ausgabeliste kann nicht angezeigt werden:\n" + error).c_str());
        return false;
    }
    return true;
}

void Tell_Where(const char* first_line, const std::string& pdf)
{
    PrintMessage((std::string(first_line) + "Die Ausgabeliste steht als PDF in\n" + pdf).c_str());
}

} // namespace

int Quick_OLI_View(const char* prefix, const char* list_name)
{
    std::string pdf;
    if (!Render_Beside(prefix, list_name, &pdf)) return 1;
    const char* setting = ZEBGetEnv("ZEB_LIST_VIEWER");
    const std::string viewer = setting ? Find_Program(setting) : Has_Display() ? Find_Program("xdg-open") : std::string();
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

int Quick_OLI_Print(const char* prefix, const char* list_name)
{
    std::string pdf;
    if (!Render_Beside(prefix, list_name, &pdf)) return 1;
    const char* setting = ZEBGetEnv("ZEB_LIST_PRINTER");
    const std::string printer = Find_Program(setting ? setting : "lp");
    if (printer.empty()) {
        Tell_Where("Kein Druckbefehl vorhanden.\n", pdf);
        return 0;
    }
    const char* arguments[] = {printer.c_str(), pdf.c_str(), nullptr};
    const int status = ZEBSpawnv(0, printer.c_str(), arguments);
    if (status != 0) {
        Tell_Where(("Der Druck mit " + printer + " ist fehlgeschlagen (Code " + std::to_string(status) + ").\n").c_str(), pdf);
        return 1;
    }
    PrintMessage(("Die Ausgabeliste wurde an den Drucker gegeben:\n" + pdf).c_str());
    return 0;
}
