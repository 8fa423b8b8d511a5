// List pages into PDF (with the outline of bookmarks) and PNG pages, drawn by the painter module.
// The page items carry cm; one cm of the page is 72/2.54 PDF points.
#include "gui/oli_render.h"

#include "files/file_beside.h"

#include <cerrno>
#include <cmath>
#include <cstdio>

namespace {

// The PDF point is 1/72 inch and an inch is 2.54 cm, so one cm is about 28.35 points and a length
// of 21 cm becomes about 595.3 points.
constexpr double Points_Per_CM = 72.0 / 2.54;

// The painter with the DejaVu face every page text needs; nullptr with the reason in error.
const Paint_Functions* Page_Painter(std::string* error)
{
    const Paint_Functions* paint = Paint_Module(error);
    return paint && paint->load_face(Paint_Sans, error) ? paint : nullptr;
}

// "<what> kann nicht geschrieben werden: <path>" with the cause: errno's as Replace_File_By_Copy
// left it (a full disk), else the painter's reason.
std::string Not_Written(const char* what, const std::string& path, int cause, const std::string& status)
{
    // An errno value wins over the painter's text, and when both are missing the message ends
    // after the path.
    const std::string why = cause != 0 ? File_Error_Note(cause) : status.empty() ? std::string() : " (" + status + ")";
    return std::string(what) + " kann nicht geschrieben werden: " + path + why;
}

} // namespace

int Write_Page_Document(const Page_Document& document, const std::string& path, const char* what, std::string* error)
{
    const Paint_Functions* paint = Page_Painter(error);
    if (!paint) return 1;
    std::string temporary, status;
    // A null file skips the painter, but it still goes through Replace_File_By_Copy, so both kinds
    // of failure end in the same error branch.
    FILE* file = Create_File_Beside(path, &temporary);
    const bool written = file != nullptr && paint->write_document(document, file, &status);
    if (!Replace_File_By_Copy(file, temporary, path, written)) {
        // errno is copied at once, because building the message strings allocates memory and may
        // overwrite it.
        const int cause = errno;
        if (error) *error = Not_Written(what, path, cause, status);
        return 1;
    }
    return 0;
}

int Render_OLI_Pages_PDF(const OLI_Pages& pages, const std::string& path, std::string* error)
{
    // The document only points into pages (page list, outline and title characters), so pages has
    // to stay unchanged until the write below has returned.
    const Page_Document document{true, OLI_PAGE_WIDTH_CM * Points_Per_CM, OLI_PAGE_HEIGHT_CM * Points_Per_CM,
                                 &pages.pages, &pages.outline, pages.title.c_str(), "typverb_im Ausgabeliste"};
    return Write_Page_Document(document, path, "Die PDF-Datei", error);
}

// Stops at the first page that fails: the images already written stay on disk and their names stay
// in files, which is appended to and not cleared first.
int Render_OLI_Pages_PNG(const OLI_Pages& pages, const std::string& prefix, double dpi,
                         std::vector<std::string>* files, std::string* error)
{
    const Paint_Functions* paint = Page_Painter(error);
    if (!paint) return 1;
    const double pixels_per_cm = dpi / 2.54;
    // Rounded to whole pixels: 21 cm at 100 dpi is 826.8 and gives 827.
    const int width = static_cast<int>(std::lround(OLI_PAGE_WIDTH_CM * pixels_per_cm));
    const int height = static_cast<int>(std::lround(OLI_PAGE_HEIGHT_CM * pixels_per_cm));
    // One buffer serves all the pages, since they share one size. Each pixel is a 32-bit word,
    // hence the row stride of width * 4 bytes in image.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const Pixel_Image image{reinterpret_cast<unsigned char*>(pixels.data()), width, height, width * 4};
    for (std::size_t i = 0; i < pages.pages.size(); ++i) {
        paint->draw_page(image, pixels_per_cm, pages.pages[i]);
        char suffix[32];
        // Pages count from 1 and three digits are a minimum: page 7 gives "-007.png", page 1000
        // gives "-1000.png". Even a 20-digit number fits into the 32 bytes.
        std::snprintf(suffix, sizeof suffix, "-%03zu.png", i + 1);
        const std::string name = prefix + suffix;
        std::string temporary;
        FILE* file = Create_File_Beside(name, &temporary);
        const bool written = file != nullptr && paint->write_png(image, file);
        if (!Replace_File_By_Copy(file, temporary, name, written)) {
            const int cause = errno;
            if (error) *error = Not_Written("Die Bilddatei", name, cause, "");
            return 1;
        }
        if (files) files->push_back(name);
    }
    return 0;
}

int Render_OLI_List_PDF(const std::string& list, const std::string& pdf, const std::string& head_title,
                        OLI_Render_Result* result, std::string* error)
{
    OLI_Document document;
    if (Read_OLI_Document(list.c_str(), &document, error) != 0) return 1;
    OLI_Pages pages;
    Layout_OLI_Pages(document, head_title, &pages);
    // Filled before the PDF is written, so the counts are also there when only the writing fails;
    // a list that cannot be read leaves result untouched.
    if (result) {
        result->pages = static_cast<int>(pages.pages.size());
        result->markers = pages.markers;
    }
    return Render_OLI_Pages_PDF(pages, pdf, error);
}

std::string Replace_File_Extension(const std::string& path, const char* extension)
{
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    // A dot in a folder name is no extension: "a.b/list" has its last dot before the slash, so the
    // new extension is appended to the whole path. The extension passed in has to bring its own
    // dot.
    const bool has_extension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (has_extension ? path.substr(0, dot) : path) + extension;
}
