// Internal-force combinations imported into a loads table: the layout of the loads page, the
// row every loads table holds, and the two imports (a keyword text file of the engineer's and
// the cut forces of another desktop component through the force-pick tool).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "base/datafile.h"
#include "joint/load_cases.h"

constexpr int LOADS_IMPORT_MAX_COMBINATIONS = 10000;
constexpr int LOADS_TEMPLATE_LABEL_WIDTH = 40;   // the blanks of the template row's label
constexpr int LOADS_IMPORT_MAX_CUTS = 4;
constexpr int LOADS_IMPORT_CUT_NAME_SIZE = 20;

// The joint as the loads editor sees it.
struct Loads_Page_Layout {
    int sides;           // 0 right-hand beam only, 1 left-hand beam only, 2 both
    int corner_variant;  // 0 none, 1 and 2 corner variants, 3 the diagonal variant
    int splice_kind;     // 0 no splice, else a beam splice
    int cantilever;      // a second beam end (b2) beside the column
    int typed_mode;      // 0 general, 1 typed without normal forces, 3 typed moment connection
};

// The row of every loads table: label, twelve values in kN and kNm, the table's layout. In the
// two connection tables (kinds 0 and 4) the c2 triple is held as V, N, M.
struct Loads_Table_Row_Record {
    char label[LOAD_CASE_LABEL_SIZE];
    double values[LOAD_CASE_VALUE_COUNT];
    Loads_Page_Layout layout;
    int origin;  // the record's case the row was built from (from 1); 0 a row added in the table
};

int Is_Same_Loads_Layout(const Loads_Page_Layout* a, const Loads_Page_Layout* b);
// 1 for the connection tables (kinds 0 and 4), whose c2 triple is held as V, N, M.
int Is_Loads_Connection_Table(int kind);
// The row index of N, M or V (0, 1, 2) of member end 0 b1, 1 b2, 2 c1, 3 c2 in a table of kind.
int Get_Loads_Row_Index(int kind, int end, int force);
// The value indices of the number fields a row of the table shows, left to right and line by
// line (the label aside); returns their count.
int Get_Loads_Row_Value_Fields(const Loads_Page_Layout* layout, int kind, int fields[LOAD_CASE_VALUE_COUNT]);
// An empty row of the layout: label of 40 blanks, zero values (the tables' template row).
Loads_Table_Row_Record Make_Loads_Template_Row(const Loads_Page_Layout* layout);
// The label an imported name (UTF-8) gives a row, without the blanks around it: each control
// character a blank, made fit for the list (Make_List_Label: a character cp850 lacks and the list's
// escape character as the stand-ins "<U+XXXX>" the position file holds), and at most the
// LOAD_CASE_LABEL_CHARS characters the table and the position file keep, cut before a stand-in that
// the cut would split. *cut, where given, says whether the name lost characters so.
std::string Make_Imported_Label(const std::string& name, bool* cut = nullptr);
// Sets the row's label from an imported name (Make_Imported_Label, *cut as there), padded with blanks
// to the LOAD_CASE_LABEL_CHARS characters of the table's label field; returns the label unpadded.
std::string Set_Loads_Row_Label(Loads_Table_Row_Record* row, const char* name, bool* cut = nullptr);

// 1 when a table of that many rows fits a position; else the message box says so and 0.
int Has_Loads_Table_Room(int rows);

// ---- Text import ----

// Values per combination of the text import for the layout.
int Get_Text_Import_Value_Count(const Loads_Page_Layout* layout);
// The lines of the import boxes: a line beginning with '|' starts a new paragraph, a '*' after
// it marks a highlighted line.
// What the text import's question box is drawn from: kind (1), values per combination and the
// largest number of combinations.
struct Import_Text_Request_Record {
    int kind;
    int values;
    int max_combinations;
};
// What the component import's question box is drawn from.
struct Import_Cuts_Request_Record {
    const Loads_Page_Layout* layout;
    int cuts;
    int values;
    int max_combinations;
};
// The box texts drawn into the question box's view area (request as above; the axis warning
// takes a Loads_Import_Axes_Check).
void Draw_Text_Import_Info(int view_area, int x, int* y, void* request);
void Draw_Import_Cuts_Info(int view_area, int x, int* y, void* request);
void Draw_Import_Axes_Warning(int view_area, int x, int* y, void* request);
void Draw_Import_3D_Note(int view_area, int x, int* y, void* request);
// Height of the axis warning's box.
int Get_Import_Axes_Warning_Height(bool rotated, bool in_plane, bool parallel);
std::vector<std::string> Get_Text_Import_Info_Lines(int values_per_combination);
// Reads the block "#S" of an open file into rows for the table: each combination a row with its
// name as label and its values in the fields the layout shows. A name is read as the position's
// reader reads a label (Decode_Load_Case_Label: UTF-8 where it is UTF-8, else cp850) and becomes
// the label Make_Imported_Label makes of it; each name cut so goes to *cut (where given), named by
// its combination's number in the file, as the file gives it and as the table takes it. Returns the
// number of rows, 0 when none or when the file is faulty (a token that is no number, numbers left
// over that make no combination); *error then holds the message. Never a part of a faulty file.
int Read_Loads_Text_Import(FILE* file, const Loads_Page_Layout* layout, int kind,
                           std::vector<Loads_Table_Row_Record>* rows, std::string* error,
                           std::vector<String_Field_Change>* cut = nullptr);
// The message after an import that cut names: how long a label may be and each name cut (at most
// LOADS_IMPORT_CUTS_NAMED of them, then how many more).
constexpr int LOADS_IMPORT_CUTS_NAMED = 20;
std::string Describe_Imported_Label_Cuts(const std::vector<String_Field_Change>& cut);
// Appends the combinations of an open file to the table; on failure the message box says why
// and the table is left as it was. Names cut to fit a label are said in a message box after the
// rows are appended. 1 when rows were appended.
int Import_Loads_From_Text_Stream(FILE* file, int table, const Loads_Page_Layout* layout, int kind);
// The whole text import for the page's current table: question box, file dialog, reading.
// 1 when a table was given and the import ran to its end, 0 otherwise; a cancel of the question or
// of the file dialog (✗, Esc) says nothing.
int Import_Loads_From_Text_File(int table, const Loads_Page_Layout* layout, int kind);

// ---- Import from a desktop component ----

// The cuts the force-pick tool asks for, by the layout.
struct Loads_Import_Cut_Record {
    char name[LOADS_IMPORT_CUT_NAME_SIZE + 1];
    int flip;   // the cut's member axes are reversed for the transformation
    int end;    // member end 0 b1, 1 b2, 2 c1, 3 c2
};
void Set_Loads_Import_Fill_Flag(int n);
int Get_Component_Import_Cuts(const Loads_Page_Layout* layout, Loads_Import_Cut_Record cuts[LOADS_IMPORT_MAX_CUTS],
                              int* values_per_combination);
std::vector<std::string> Get_Import_Cuts_Info_Lines(const Loads_Page_Layout* layout, int cuts, int values);

// Imported combinations: per combination its name and N, M, V (kN, kNm) of each member end.
struct Loads_Import_Combination {
    char name[LOAD_CASE_LABEL_SIZE];
    double forces[4][3];   // [end][N, M, V]
    int has_end[4];
};
// One cut: values N, V, M (typed_mode 1: V, M and no N) of the end of the first cut.
void Convert_One_Cut_Values(const float* values, int typed_mode, int end, Loads_Import_Combination* combination);
// The one-cut answer of the force-pick tool (its result sets) as combinations.
void Convert_One_Cut_Results(const Loads_Page_Layout* layout, const Loads_Import_Cut_Record* cut, int sets,
                             std::vector<Loads_Import_Combination>* combinations);
// What the axis check found about the exported members of several cuts.
struct Loads_Import_Axes_Check {
    int rotated;    // the node angle between the system axes exceeds 0.1
    int in_plane;   // every cut's first angle within 5 degrees of 0 or 180 degrees
    int parallel;   // the same for the second angle
    int spatial;    // a force or moment about the weak axis or a torsion above 0.1
};
// Within 5 degrees of 0 or 180 degrees (radians).
int Is_Near_Straight_Angle(double angle);
// The answer for several cuts: node axes from the cuts' member objects (the node's y and z
// reversed unless sides is 1), one transformation per cut, each combination's six values per
// cut transformed, N, M, V the first, fifth and third result. 0 when a member object is missing
// or the transformation cannot be built (no combination then).
int Convert_Several_Cut_Results(const Loads_Page_Layout* layout, const Loads_Import_Cut_Record* cuts, int n, int sets,
                                std::vector<Loads_Import_Combination>* combinations, Loads_Import_Axes_Check* check);
std::vector<std::string> Get_Import_Axes_Warning_Lines(bool rotated, bool in_plane, bool parallel);
// The table step: fills the rows whose twelve values are all below 0.01 from the top, appends
// the rest. Works on a copy of the rows; rows is replaced only as a whole.
void Merge_Imported_Combinations(std::vector<Loads_Table_Row_Record>* rows, const Loads_Page_Layout* layout, int kind,
                                 const std::vector<Loads_Import_Combination>& combinations);
// The message for a table that cannot take the desktop's cut forces (kinds 0 and 2).
constexpr const char* LOADS_COMPONENT_IMPORT_REFUSED =
    "Schnittgrößen eines Bauteils werden nach der Vorzeichenregel der Statik\n"
    "übernommen: nur in die Tabelle der Anschlussschnittgrößen (Statik)\n"
    "oder der Knotenschnittgrößen.";
// The whole import from a desktop component into the table (kind 4 connection table or node
// table; for the others the message above, nothing is started). 1 when combinations were
// imported or the table step ran.
int Import_Loads_From_Component(int table, const Loads_Page_Layout* layout, int kind);

// The position's import information file (component prefix + ".EXP"): remove set deletes it and
// gives null; otherwise it is opened for reading or appending.
FILE* Open_Import_Info_File(int remove, int read);
// The import information file opened for reading; null when it does not exist.
FILE* Open_Import_Info_File_R();
// The lines of the import information file, read in pieces of at most 199 characters (a longer
// line gives several, an empty line an empty one), as the information box shows them under its
// heading; none when the file does not exist.
constexpr const char* IMPORT_INFO_HEADING = "Schnittgrößenimport: Informationen zum exportierenden Bauteil:";
std::vector<std::string> Read_Import_Info_Lines();
int Count_Import_Info_Lines();
