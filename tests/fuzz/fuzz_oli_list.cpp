// Output lists as the list viewer reads them, laid out on pages (no drawing). A list's first 512
// bytes are parsed and its first blocks are laid out: that reaches every kind of block, damage
// and page break at a small part of the cost of a long list, so that the fuzzer tries many more.
#include "fuzz_support.h"
#include "gui/oli_pages.h"
#include "gui/oli_reader.h"

#include <algorithm>
#include <string>

namespace {
constexpr std::size_t Parsed_Bytes = 512;
constexpr std::size_t Laid_Out_Blocks = 8;
}

// Reading and laying out a list makes and frees many small records. The sanitizer's quarantine of
// freed memory is 16 MB here instead of 256: that still holds what many inputs freed, and the
// process stops touching fresh pages for every input (the default halved the inputs tried).
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OLI_Document document;
    std::string error;
    const std::string bytes(reinterpret_cast<const char*>(data), std::min(size, Parsed_Bytes));
    if (Parse_OLI_Document(bytes, &document, &error) != 0) {
        FUZZ_ASSERT(!error.empty());
        return 0;
    }
    if (document.blocks.size() > Laid_Out_Blocks)
        document.blocks.erase(document.blocks.begin() + Laid_Out_Blocks, document.blocks.end());
    OLI_Pages pages;
    Layout_OLI_Pages(document, "", &pages);
    FUZZ_ASSERT(!pages.pages.empty() && pages.pages.size() <= OLI_PAGES_MAX);
    for (const Outline_Entry& entry : pages.outline)
        FUZZ_ASSERT(entry.page >= 0 && static_cast<std::size_t>(entry.page) < pages.pages.size());
    return 0;
}
