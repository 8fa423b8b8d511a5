// Load cases of a joint: the internal-force combinations for which it is proved, in three
// arrays (section forces, node forces, forces perpendicular to the connection plane), with
// their text block in the position input file and in the joint record file.
#pragma once

#include <string>

#include <cstdio>

constexpr int LOAD_CASES_VERSION = 6;
// A label holds the 47 characters a file's label token may have (the writer writes 40). The record
// keeps UTF-8, where a character of cp850 (the file's) or of the sheet font takes up to three bytes:
// a label of umlauts is held whole, never cut at a byte count.
constexpr int LOAD_CASE_LABEL_CHARS = 47;
constexpr int LOAD_CASE_LABEL_SIZE = 3 * LOAD_CASE_LABEL_CHARS + 1;
constexpr int LOAD_CASE_LABEL_FILE_WIDTH = 40;
// A label token as a reader takes it from a file: the record's characters and what a cut drops.
constexpr int LOAD_CASE_LABEL_TOKEN_SIZE = 8 * LOAD_CASE_LABEL_SIZE;
constexpr int LOAD_CASE_VALUE_COUNT = 12;
// The loads editor and the importers never hold more combinations than the result sets an
// import may deliver; a larger count in a file is garbage, not a request for memory.
constexpr int LOAD_CASES_MAX_COUNT = 10000;

// Load kinds: which array holds the cases.
enum Load_Kind {
    LOAD_KIND_SECTION = 0,       // at the section of the connection, EC3 sign convention
    LOAD_KIND_NODE = 1,          // at the intersection of the system axes
    LOAD_KIND_PLANE = 2,         // perpendicular to the connection plane
    LOAD_KIND_NONE = 3,          // resistances only
    LOAD_KIND_SECTION_STATICS = 4
};

// The list's picture of the sign rule of a load kind ("%FONT%\<name>.ocm"): the rule of statics
// at the node (1) or at the face (4), else that of EN 1993-1-8. The loads page shows the same.
const char* Get_Load_Kind_Sign_Picture(int kind);

// One combination: N (N), M (N mm), V (N) at the member ends b1, b2, c1, c2 in this order.
struct Load_Case_Row_Record {
    char label[LOAD_CASE_LABEL_SIZE];
    double values[LOAD_CASE_VALUE_COUNT];
};

struct Load_Cases_Record {
    int count;                               // never below 1 after any operation
    int kind;                                // Load_Kind
    Load_Case_Row_Record* section_cases;     // kinds 0 and 4; may be null when another kind is held
    Load_Case_Row_Record* node_cases;        // kind 1; as above
    Load_Case_Row_Record* plane_cases;       // kind 2; as above
    int aux_option;
    int unhaunched_axis;                     // node forces refer to the unhaunched beam axis
    // 1: the loads table was emptied; the one case the record keeps then stands for no combination
    // (Has_No_Load_Cases), and the file holds it with the count 0.
    int emptied;
};

void Init_Load_Cases(Load_Cases_Record* record, int n, int kind);
// The same with only the rows of the kind (none for kind 3): the other arrays stay empty, as
// Drop_Inactive_Load_Cases leaves them, without being made first. For a record that is only
// computed.
void Init_Active_Load_Cases(Load_Cases_Record* record, int n, int kind);
void Copy_Load_Cases(const Load_Cases_Record* source, Load_Cases_Record* destination);
// The destination gets the count, kind and options of the source and only the rows of its kind
// (a computation reads no other); its other arrays stay empty, and a kind without rows (3) has
// none. An empty array reads, writes and copies as blank rows.
void Copy_Active_Load_Cases(const Load_Cases_Record* source, Load_Cases_Record* destination);
void Convert_Load_Cases(Load_Cases_Record* record, int from, int to);
// A change of the load kind keeps the numbers: the cases of from_kind's array become those of the
// array of the record's kind (nothing when both kinds share an array or one has none).
void Carry_Load_Cases_To_Kind(Load_Cases_Record* record, int from_kind);
// Gives every array n rows (at least 1): the rows each holds stay, rows added are blank. The count
// becomes n.
void Resize_Load_Cases(Load_Cases_Record* record, int n);
// Releases the arrays of the kinds other than the record's own (all three for a kind without
// rows); they then read, write and copy as blank rows. For a record that is only computed.
void Drop_Inactive_Load_Cases(Load_Cases_Record* record);
// Releases the three arrays (a record going out of use); the record is then empty.
void Free_Load_Cases(Load_Cases_Record* record);
// A label keeps up to longest_label characters in the file: the position input file's reader takes
// LOAD_CASE_LABEL_CHARS back, the joint record file's LOAD_CASE_LABEL_FILE_WIDTH.
int Write_Load_Cases(FILE* file, Load_Cases_Record* record, int longest_label = LOAD_CASE_LABEL_FILE_WIDTH);
int Read_Load_Cases(FILE* file, Load_Cases_Record* record);
// Whether a case of the three arrays has the label (UTF-8), blanks around either not counted.
bool Has_Load_Case_Label(const Load_Cases_Record* record, const std::string& label);
int Is_Load_Case_Nonzero(const Load_Cases_Record* record, int i);
// Whether none of the case's twelve values exceeds 0.001 in magnitude (N, N mm): an empty case.
bool Is_Load_Case_Row_Empty(const Load_Case_Row_Record& row);
// An empty case without a label: what a table without rows leaves in the record.
bool Is_Load_Case_Row_Blank(const Load_Case_Row_Record& row);
// Whether the record holds no combination: an emptied table whose one case is still blank in the
// array of its kind (every array for a kind without one; the others keep what they hold). A table
// shows no row for it; a file stores it with the count 0 and that one case, so that a reader that
// knows no emptied table (a count of 0 or less makes one case) reads it as before.
bool Has_No_Load_Cases(const Load_Cases_Record* record);
// The cases of the active array that carry a load (Is_Load_Case_Nonzero); 0 for kind 3.
int Count_Nonzero_Load_Cases(const Load_Cases_Record* record);
void Compact_Load_Cases(Load_Cases_Record* record);
// Cuts the label after `width` characters (UTF-8) and pads it with blanks to exactly `width`
// characters, never beyond the label field.
void Fit_Load_Case_Label(char* label, int width);
// A label's text as a file holds it (its bytes, blanks as blanks), in UTF-8: text that is UTF-8
// throughout and holds a character beyond ASCII was written so by another program or an editor and is
// taken as the characters it holds; any other text is the file's cp850, one byte a character.
std::string Decode_Load_Case_Label(const std::string& token);
// Copies a UTF-8 text into a label field, cut on a character boundary so that it ends inside the
// field's LOAD_CASE_LABEL_SIZE bytes.
void Set_Load_Case_Label(char* label, const std::string& text);
// The array of the record's kind; null for kind 3 and unknown kinds.
Load_Case_Row_Record* Get_Active_Load_Cases(const Load_Cases_Record* record);
// The kind-array index (Convert_Load_Cases) of a load kind's array: 0 section (kinds 0 and 4),
// 1 node, 2 plane; -1 for kind 3 and unknown kinds.
int Get_Load_Kind_Array_Index(int kind);
