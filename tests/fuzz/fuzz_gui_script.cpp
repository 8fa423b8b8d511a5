// Fuzz target of the headless session's script parser: any text parses into commands or is refused
// with the line at fault; each command keeps the line it came from.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "gui/script_parse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<Script_Command> commands;
    std::string error;
    if (!Parse_Script(text, &commands, &error)) {
        FUZZ_ASSERT(error.rfind("Zeile ", 0) == 0);
        return 0;
    }
    int previous = 0;
    for (const Script_Command& command : commands) {
        FUZZ_ASSERT(command.line > previous);
        FUZZ_ASSERT(!command.source.empty());
        previous = command.line;
    }
    return 0;
}
