// Input record of one position of the typed-connection program: the choice of the typed
// connection, the column, the loads, the print control and the results of the last
// computation; its defaults and its text in the position input file "_%02d.INP".
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "base/datafile.h"
#include "base/page_text.h"
#include "frame/print_control.h"
#include "app/typv_catalogue.h"
#include "joint/load_cases.h"
#include "material/profile.h"

constexpr int TYPV_IM_INPUT_VERSION = 1;
constexpr int TYPV_IM_RESULT_VALUES = 27;
constexpr int TYPV_IM_EXAMPLE_ROW_ID = 10012;

// The blocks of the position file, in their order.
enum TypV_IM_File_Block {
    TYPV_IM_BLOCK_VERSION,
    TYPV_IM_BLOCK_HEAD,      // connection type, bolt class, grade, stiffeners
    TYPV_IM_BLOCK_COLUMN,
    TYPV_IM_BLOCK_LOADS,
    TYPV_IM_BLOCK_ROW,
    TYPV_IM_BLOCK_PRINT,
    TYPV_IM_BLOCK_TAIL,      // mirrored, overhang filter
    TYPV_IM_FILE_BLOCKS
};

// The text a position was read from. The reader takes some of the file's values in the form the
// program computes with (the strengths of a grade named by its number, forces at the connection face
// as forces in the connection plane); the same position read twice is the same record, but the
// file is the engineer's: a block that the writer would write as it would have written the record
// as read was not edited, and the file's own bytes of it are written back. What follows the record
// (the annex set's entry, blank lines, text another program wrote) is the file's as well.
struct TypV_IM_File_Text {
    bool held;                                   // false: no file, or one that could not be read
    int version;                                 // the file's version (0 has no overhang filter)
    std::string file[TYPV_IM_FILE_BLOCKS];       // the file's bytes of each block
    std::string read[TYPV_IM_FILE_BLOCKS];       // the writer's text of each block as read
    std::string whole[TYPV_IM_FILE_BLOCKS];      // the same with its texts whole (Set_Whole_String_Fields)
    std::string tail;                            // the file's bytes after the record, to its end
    bool tail_too_long;                          // more after the record than is held: the tail is empty
    std::string entry;                           // the annex set's entry as the writer wrote it when read
    std::vector<String_Field_Change> cut;        // the labels the reader took shorter than the file holds them
};

// The 27 results of one combination (slots: see the results page); utilisations as fractions.
struct TypV_IM_Result_Row {
    double v[TYPV_IM_RESULT_VALUES];
};

struct TypV_IM_Record {
    int connection_type;         // 0 beam-to-column, 1 beam splice
    int bolt_class_index;        // 5 = 8.8, 6 = 10.9
    int grade_index;             // 0 S235, 2 S355
    int mirrored;
    int overhang_filter;         // 0 none, 1 top, 2 both, 3 all
    TypV_IM_Row_Record row;
    Profile_Record column;
    int stiffeners;
    Load_Cases_Record loads;
    Print_Control_Record print_control;
    TypV_IM_Result_Row *results; // one per combination, at least one; owned
    int result_count;
    double max_utilisation;
    double min_stiffness;        // N mm/rad
    double rotation;             // rad
    int governing;               // 0-based, -1 none
    int error_flag;
    double S_j_ini;              // MNm/rad, resistances only
    double M_j1_Rd, M_j2_Rd;     // kNm
    double N_jt_Rd, N_jc_Rd;     // kN
    double V_j_Rd;               // kN
    double M_c_Rd;               // kNm
    int loads_given;
    // Why the last computation built no joint and so computed nothing, empty when it built one:
    // no catalogue row chosen, a column that makes no section (named with its field and limit, as
    // the input check names it), or a joint the data check refuses. The pages say it in place of
    // results; the list prints the names and paths in it as written.
    Page_Text not_computed;
    TypV_IM_File_Text file_text;
};
// The words before that reason wherever the position says it: its pages, its list, the search
// and the export.
extern const char *const TYPV_IM_NOT_COMPUTED_HEAD;

extern TypV_IM_Record TypV_IM_Input;

void Init_TypV_IM_Record(TypV_IM_Record *record);
void Reset_TypV_IM_Record(TypV_IM_Record *record);
void Reset_TypV_IM_Record_Example(TypV_IM_Record *record);
// Frees the owned parts (results, loads, remarks) of a record going out of use.
void Free_TypV_IM_Record(TypV_IM_Record *record);
// A fresh zeroed result array of max(n, 1) rows and all result values reset.
void Reset_TypV_IM_Results(TypV_IM_Record *record, int n);
// The loads hold no combination: a table without rows (cleared, or every row deleted) leaves one
// case without any load in the record, whose count never falls below 1. The list prints no loads
// for it and the results page lists none.
bool Has_TypV_IM_No_Combination(const Load_Cases_Record *loads);
// Loads are asked for (not the resistances alone) but no combination carries one: nothing is
// proved. A refresh run of such a position ends with its failure code; the sheet asks before it
// saves one.
bool Is_TypV_IM_Without_Loads(const TypV_IM_Record *record);
// Writes the position: each block as the file it was read from holds it where the record still
// gives that block's text as read, else as the record holds it now. 0 written, 1 on a failed write.
int Write_TypV_IM_Input(FILE *file, TypV_IM_Record *record);
// The same in the writer's own form once anything was edited: the current version, line ends of LF
// alone and every line ended; a block not edited keeps the file's numbers and names.
int Write_TypV_IM_Input_Own_Form(FILE *file, TypV_IM_Record *record);
// Whether nothing of the record read from a file was edited: each block the writer would write now
// is the block as read, its texts whole (an edit the file could not hold, beyond a label's cut, is an
// edit all the same). False where no file text is held.
bool Is_TypV_IM_Record_Unedited(TypV_IM_Record *record);
// The same, and the file's text after the record held whole: the file's bytes can be written back.
bool Is_TypV_IM_Input_Unedited(TypV_IM_Record *record);
// Where the file read is not in the writer's own form (its line ends, its version, what follows the
// record against the annex entry the writer wrote when it was read, a block written otherwise that
// an edit makes the writer write anew): one line each for the engineer, German, in the order given.
// Empty for a file in the writer's form or none held.
std::vector<std::string> Find_TypV_IM_Form_Changes(TypV_IM_Record *record);
// The texts (labels, names) that the save in the writer's own form would not write as the record
// holds them (too long for what the reader takes back, a character cp850 lacks), each as it is and
// as it would be written; the blocks kept as the file holds them change none.
std::vector<String_Field_Change> Find_TypV_IM_Field_Changes(TypV_IM_Record *record);
// The annex set's entry as the writer appends it to the position now (the active set's name); ""
// when it cannot be made.
std::string Get_TypV_IM_Annex_Entry();
// Reads the position, and for a save the file's text of each block too (keep_file_text). After the
// record the file holds nothing but the annex set's entry, with blank lines before it and any text
// after it; other text there is an input error. 0 read, 1 failed; the failure's line and field in
// the read error (base/datafile.h). The file is left where the record ends.
int Read_TypV_IM_Input(FILE *file, TypV_IM_Record *record, bool keep_file_text = true);
