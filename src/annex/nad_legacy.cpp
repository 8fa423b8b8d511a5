// Legacy parameter-set list: the sets of the old combined file NADs-EC2.DEF
// and the local parameter copy ("ACTIV_NAD_EC2") of old position files,
// matched against each other so that an old position names its set again.
#include "annex/nad_legacy.h"
#include <cstdlib>
#include <cstring>
#include "annex/nad_io.h"
#include "base/filenames.h"
#include "files/regular_file.h"
#include "base/quoted.h"
#include "base/text_time.h"

// Keeps a doubly linked list of old parameter sets, with one entry marked as current. The list is
// loaded on first use: a built-in standard entry, then the sets of the old file if it can be
// opened. Reading a position appends its local parameters as a further entry and looks for a
// listed set that matches. If one is found it becomes current and the local entry goes, otherwise
// the local entry stays current. Entries belong to the list, and names handed out point into them
// until they are freed.
Legacy_NAD_List_Record Legacy_NAD_List;

namespace {

const int LEGACY_NAME_LIMIT = 25;  // characters of a name taken from the old file

// Four groups of seven pairs lie in memory as 28 consecutive rows, which is how
// Load_Factors_Record is filled and read.
const double DEFAULT_PAIRS[4][7][2] = {
    {{1.35, 1.0}, {1.5, 0}, {1.35, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {0, 0}},
    {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {1.0, 1.0}, {0, 0}},
    {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {1.0, 1.0}},
    {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {0, 0}}};

const double DEFAULT_TRIPLES[12][3] = {
    {0.7, 0.5, 0.3}, {0.7, 0.7, 0.6}, {1.0, 0.9, 0.8}, {0.7, 0.7, 0.6}, {0.7, 0.5, 0.3}, {0, 0, 0},
    {0.5, 0.2, 0},   {0.7, 0.5, 0.2}, {0.6, 0.2, 0},   {0.6, 0.5, 0},   {1.0, 1.0, 1.0}, {0.8, 0.7, 0.5}};

// Does not touch current, so a caller must first move it off the tail or reset the list
// afterwards.
void Unlink_Legacy_Tail()
{
    Legacy_NAD_Record* tail = Legacy_NAD_List.tail;
    if (!tail) return;
    Legacy_NAD_List.tail = tail->previous;
    if (Legacy_NAD_List.tail)
        Legacy_NAD_List.tail->next = nullptr;
    else
        Legacy_NAD_List.head = nullptr;
    Legacy_NAD_List.count--;
    free(tail);
}

// The word after the blocks: "Lastfaktoren" starts the load factors; any
// other word belongs to what follows and is left in the file.
void Read_Optional_Load_Factors(FILE* file, Load_Factors_Record* factors)
{
    // Remembered so that a word such as "#NAD" is given back; otherwise the loop in
    // Read_Legacy_NAD_List would miss the next set.
    long position = ftell(file);
    char word[64] = "";
    if (fscanf(file, "%63s", word) == 1 && strcmp(word, "Lastfaktoren") == 0) {
        Read_Load_Factors(file, factors);
        return;
    }
    clearerr(file);
    fseek(file, position, SEEK_SET);
}

// All readers share one file position, so the order of the blocks matters. Their results are not
// used; the entry was filled with defaults beforehand.
void Read_Legacy_Blocks(FILE* file, Legacy_NAD_Record* entry)
{
    Read_NAD_EC2(file, &entry->ec2);
    Read_NAD_EC3(file, &entry->ec3, 0);
    Read_NAD_EC5(file, &entry->ec5, 0);
    Read_Optional_Load_Factors(file, &entry->load_factors);
}

// The tables are compared as flat rows: 28 pairs give 56 numbers, 12 triples give 36.
bool Equal_Load_Factors(const Load_Factors_Record& a, const Load_Factors_Record& b)
{
    return !NAD_Values_Differ(&a.pairs[0][0], &b.pairs[0][0], 56) &&
           !NAD_Values_Differ(&a.triples[0][0], &b.triples[0][0], 36);
}

bool Legacy_Entries_Match(const Legacy_NAD_Record* entry, const Legacy_NAD_Record* local)
{
    // For all three blocks 0 is taken as agreement. Timber blocks read from a version below 10
    // always agree here.
    if (Equal_NAD_EC2(&entry->ec2, &local->ec2) == 0 && Compare_NAD_EC3(&entry->ec3, &local->ec3) == 0 &&
        Compare_NAD_EC5(&entry->ec5, &local->ec5) == 0 &&
        Equal_Load_Factors(entry->load_factors, local->load_factors))
        return true;
    // sets with an option set in the same block stand for the same national annex
    return (entry->ec2.option && local->ec2.option) || (entry->ec3.option && local->ec3.option) ||
           (entry->ec5.option && local->ec5.option);
}

}  // namespace

void Init_Load_Factors(Load_Factors_Record* factors)
{
    memcpy(factors->pairs, DEFAULT_PAIRS, sizeof factors->pairs);
    memcpy(factors->triples, DEFAULT_TRIPLES, sizeof factors->triples);
}

int Read_Load_Factors(FILE* file, Load_Factors_Record* factors)
{
    int version = 0;
    if (fscanf(file, "%d", &version) != 1) return 1;
    // Version 0 holds only the first seven pairs; the other 21 keep what the caller put there. The
    // 12 triples follow in either case.
    int pairs = version > 0 ? 28 : 7;
    if (!Read_NAD_Rows(file, factors->pairs, pairs) || !Read_NAD_Rows(file, factors->triples, 12)) return 1;
    return 0;
}

Legacy_NAD_Record* New_Legacy_NAD_Entry()
{
    // calloc leaves both links null and pairs with the free in Unlink_Legacy_Tail.
    auto* entry = (Legacy_NAD_Record*)calloc(1, sizeof(Legacy_NAD_Record));
    if (!entry) return nullptr;
    entry->country_code = 19;
    entry->origin = 1;
    Copy_NAD_Text(entry->name, sizeof entry->name, "EC-Standardparameter");
    Init_NAD_EC2(&entry->ec2);
    Init_NAD_EC3(&entry->ec3);
    Init_NAD_EC5(&entry->ec5);
    Init_Load_Factors(&entry->load_factors);
    entry->previous = Legacy_NAD_List.tail;
    if (Legacy_NAD_List.tail)
        Legacy_NAD_List.tail->next = entry;
    else
        Legacy_NAD_List.head = entry;
    Legacy_NAD_List.tail = entry;
    Legacy_NAD_List.count++;
    // The newest entry is current until a caller chooses another.
    Legacy_NAD_List.current = entry;
    return entry;
}

// Appends without emptying the list, so callers test the loaded flag first.
Legacy_NAD_Record* Read_Legacy_NAD_List()
{
    Legacy_NAD_Record* standard = New_Legacy_NAD_Entry();
    if (standard) standard->origin = 0;
    const char* dram = getenv("DRAM");
    FILE* file = dram ? Open_Regular_File(Join_Path(dram, "NADs-EC2.DEF").c_str()) : nullptr;
    char line[202];
    while (file && fgets(line, sizeof line, file)) {
        if (strncmp(line, "#NAD", 4) != 0) continue;
        Legacy_NAD_Record* entry = New_Legacy_NAD_Entry();
        if (!entry) break;
        char name[100] = "";
        if (fscanf(file, " %d", &entry->country_code) != 1) entry->country_code = 0;
        Read_Quoted_String(file, name);
        // Cuts the name to 25 characters before it is copied.
        name[LEGACY_NAME_LIMIT] = '\0';
        Copy_NAD_Text(entry->name, sizeof entry->name, name);
        Read_Legacy_Blocks(file, entry);
    }
    if (file) fclose(file);
    // Creating entries has moved current to the last one. It goes back to the head, unless a set
    // with country code 18 exists; the first such set wins.
    Legacy_NAD_List.current = Legacy_NAD_List.head;
    for (Legacy_NAD_Record* e = Legacy_NAD_List.head; e; e = e->next)
        if (e->country_code == 18) {
            Legacy_NAD_List.current = e;
            break;
        }
    // Set even if the file was absent, so it is not looked for again.
    Legacy_NAD_List.loaded = 1;
    return Legacy_NAD_List.current;
}

int Read_Legacy_Local_NAD(FILE* file)
{
    Legacy_NAD_Record* local = New_Legacy_NAD_Entry();
    if (!local) return 1;
    local->country_code = 17;
    local->origin = 2;
    Copy_NAD_Text(local->name, sizeof local->name, "lokale Definitionen");
    Read_Legacy_Blocks(file, local);
    // Stops before the local entry, which would match itself.
    for (Legacy_NAD_Record* e = Legacy_NAD_List.head; e && e != local; e = e->next)
        if (Legacy_Entries_Match(e, local)) {
            // current must leave the local entry before that entry is freed.
            Legacy_NAD_List.current = e;
            Unlink_Legacy_Tail();
            break;
        }
    return 1;
}

// Returns 0 only when there is no file or no keyword line; the list is loaded in either case.
int Read_NAD_Activ_EC2(FILE* file)
{
    if (!Legacy_NAD_List.loaded) Read_Legacy_NAD_List();
    if (!file || !Find_Keyword_Line("ACTIV_NAD_EC2", file, nullptr)) return 0;
    return Read_Legacy_Local_NAD(file);
}

int Read_NAD_Activ_EC2_Twin(FILE* file)
{
    return Read_NAD_Activ_EC2(file);
}

const char* Get_NAD_EC2_Set_Name()
{
    if (!Legacy_NAD_List.loaded) Read_Legacy_NAD_List();
    return Legacy_NAD_List.current ? Legacy_NAD_List.current->name : "*** unbekannt ***";
}

void Free_Legacy_NAD_List()
{
    while (Legacy_NAD_List.tail) Unlink_Legacy_Tail();
    // Clears the loaded flag and current as well, so the next access reads the list again.
    Legacy_NAD_List = Legacy_NAD_List_Record{};
}
