// The position input file of the typed connection and the four catalogue tables: a position read from
// any bytes keeps its names terminated and its loads at one case at least, and one of the current
// version, written unedited, gives back the file's bytes up to the record's end; a catalogue read
// from any bytes keeps its names and its source line terminated.
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "app/typv_catalogue.h"
#include "app/typv_input.h"
#include "base/filenames.h"
#include "fuzz_support.h"

namespace {

const char* const Table_Names[TYPV_IM_TABLES] = {"EC3_TypV_IM_S235_88.dat", "EC3_TypV_IM_S235_109.dat",
                                                  "EC3_TypV_IM_S355_88.dat", "EC3_TypV_IM_S355_109.dat"};

void Check_Row(const TypV_IM_Row_Record& row)
{
    FUZZ_TERMINATED(row.profile);
    FUZZ_TERMINATED(row.bolt);
}

// The record as read, written with no edit: the file's own bytes from its start to the record's end.
void Check_Written_As_Read(TypV_IM_Record* record, const uint8_t* bytes, long end)
{
    FUZZ_ASSERT(end >= 0);
    char* text = nullptr;
    size_t length = 0;
    FILE* written = open_memstream(&text, &length);
    FUZZ_ASSERT(written != nullptr);
    FUZZ_ASSERT(Write_TypV_IM_Input(written, record) == 0);
    std::fclose(written);
    const bool same = length == static_cast<size_t>(end) && std::memcmp(text, bytes, length) == 0;
    std::free(text);
    FUZZ_ASSERT(same);
}

void Read_Catalogue(const uint8_t* data, size_t size)
{
    // The same bytes stand in all four tables.
    for (const char* name : Table_Names) {
        FILE* file = std::fopen(Join_Path(Fuzz_Scratch_Dir(), name).c_str(), "wb");
        if (file == nullptr)
            return;
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    Read_TypV_IM_Catalogue_From(Fuzz_Scratch_Dir().c_str());
    for (const TypV_IM_Table& table : TypV_IM_Catalogue) {
        FUZZ_ASSERT(table.count >= 0 && table.count <= TYPV_IM_MAX_CATALOGUE_ROWS);
        FUZZ_TERMINATED(table.source);
        for (int i = 0; i < table.count; i++)
            Check_Row(table.rows[i]);
    }
    Free_TypV_IM_Catalogue();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int choice = 0;
    FILE* file = Fuzz_Open_Selected(data, size, 2, &choice);
    if (file == nullptr)
        return 0;
    if (choice == 0) {
        static TypV_IM_Record record;
        Init_TypV_IM_Record(&record);
        const int result = Read_TypV_IM_Input(file, &record);
        Check_Row(record.row);
        FUZZ_ASSERT(record.loads.count >= 1);
        if (result == 0 && record.file_text.held) Check_Written_As_Read(&record, data + 1, std::ftell(file));
        Free_TypV_IM_Record(&record);
    } else {
        Read_Catalogue(data + 1, size - 1);
    }
    std::fclose(file);
    return 0;
}
