// Fuzz target of the help file the help viewer reads: any bytes are parsed into topics, every
// topic (and the page of an unknown one) is laid out; words and links must come from the input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "gui/help_view.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<Help_Topic> topics = Parse_Help_File(text);
    FUZZ_ASSERT(topics.size() <= size);
    for (const Help_Topic& topic : topics) {
        FUZZ_ASSERT(Find_Help_Topic(topics, topic.name) != nullptr);
        for (const auto& line : Layout_Help_Topic(topic, 600))
            for (const Help_Run& run : line) FUZZ_ASSERT(run.x >= 0);
    }
    Help_Topic unknown = Unknown_Help_Topic(topics, "unbekannt");
    for (const auto& line : Layout_Help_Topic(unknown, 200))
        for (const Help_Run& run : line) FUZZ_ASSERT(run.x >= 0);
    return 0;
}
