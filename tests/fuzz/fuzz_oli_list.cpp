// Output lists as the list viewer reads them, laid out on pages (no drawing).
#include "fuzz_support.h"
#include "gui/oli_pages.h"
#include "gui/oli_reader.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OLI_Document document;
    std::string error;
    if (Parse_OLI_Document(std::string(reinterpret_cast<const char*>(data), size), &document, &error) != 0) {
        FUZZ_ASSERT(!error.empty());
        return 0;
    }
    OLI_Pages pages;
    Layout_OLI_Pages(document, "", &pages);
    FUZZ_ASSERT(!pages.pages.empty() && pages.pages.size() <= OLI_PAGES_MAX);
    for (const Outline_Entry& entry : pages.outline)
        FUZZ_ASSERT(entry.page >= 0 && static_cast<std::size_t>(entry.page) < pages.pages.size());
    return 0;
}
