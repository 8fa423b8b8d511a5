// Internal-force imports into a loads table (see loads_import.h): the row layout of the tables,
// the text import through the keyword file reader, and the import of cut forces from another
// desktop component through the force-pick tool and the exchange objects.
#include "joint/loads_import.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>

#include "text/cp850.h"
#include "base/filenames.h"
#include "base/zebexport.h"
#include "base/zebexport_transform.h"
#include "gui/zeb.h"
#include "joint/force_print.h"
#include "joint/keyword_file.h"
#include "joint/loads_editor.h"
#include "frame/question_dialog.h"
#include "widgets/view_area.h"
#include "widgets/desktop_tools.h"
#include "widgets/force_select.h"
#include "widgets/sheet_table.h"
#include "base/text_time.h"

namespace {

// Set only through Set_Loads_Import_Fill_Flag and read by the cut table, the box text and the box
// height. It must not change during one import, or the box would ask for another number of cuts
// than Get_Component_Import_Cuts returned. It adds a third cut for corner variants and has no
// effect on the cut table of other layouts.
int Loads_Import_Fill_Flag = 0;

// Measuring in Show_Import_Box and drawing in Draw_Import_Box_Lines use the same two fonts, so the
// measured width fits what is drawn.
constexpr int IMPORT_BOX_FONT = 0x1000, IMPORT_BOX_FONT_BOLD = 0x11000;

// Both the drawing callback and Show_Import_Box take the text from here, so the measured, printed
// and drawn lines agree.
std::vector<std::string> Import_3D_Note_Lines()
{
    return {"Es werden Schnittgrößen aus einem räumlichen System importiert.",
            "Beachten Sie, dass ein ebener Anschluss berechnet wird,", "der über die starke Achse belastet ist.",
            "Nicht verwertbare Schnittgrößen werden ignoriert !"};
}

// The line without its paragraph and highlight marks.
const char* Import_Box_Line_Text(const std::string& line)
{
    // The result points into the passed string and is valid only as long as that string lives
    // unchanged. The marks are taken in the order '|' then '*', so "|*Text" gives "Text", while in
    // "*|Text" the '|' would stay visible. An empty line gives an empty text.
    const char* t = line.c_str();
    if (*t == '|') ++t;
    if (*t == '*') ++t;
    return t;
}

// The lines of a question or information box: a leading '|' starts a new paragraph, a '*' after
// it marks a highlighted line.
void Draw_Import_Box_Lines(int view_area, int x, int* y, const std::vector<std::string>& lines, int paragraph_gap)
{
    constexpr int LINE_GAP = 18;
    bool first = true;
    for (const std::string& line : lines) {
        // On an empty line the index reads the terminating zero of the std::string, so an empty
        // line counts as plain and unmarked.
        const bool paragraph = line[0] == '|';
        const bool highlighted = line[paragraph ? 1 : 0] == '*';
        const char* t = Import_Box_Line_Text(line);
        // The gap goes in front of a line, so the first line sits at the y passed in, even with a
        // '|'. With y = 20 and a paragraph gap of 22, the lines "A", "|B", "C" are drawn at 20, 42
        // and 60, and y leaves as 78.
        if (!first) *y += paragraph ? paragraph_gap : LINE_GAP;
        first = false;
        Add_Text_to_View_Area(view_area, x, *y, t, highlighted ? IMPORT_BOX_FONT_BOLD : IMPORT_BOX_FONT, 0, 0);
    }
    *y += LINE_GAP;
}

// Shows the box drawn by draw from request; its lines also go to standard error, as every box of
// the program's messages does. 1 for OK, 0 for cancel.
int Show_Import_Box(const std::vector<std::string>& lines, Question_Draw_Fct draw, void* request, int kind, int width,
                    int height)
{
    // A negative kind is an information box; every other kind is printed as a question.
    std::fprintf(stderr, "[%s]\n", kind < 0 ? "Info" : "Nachfrage");
    for (const std::string& line : lines) Print_Visible(stderr, "  %s\n", Import_Box_Line_Text(line));
    std::fflush(stderr);
    // At least the box's own width, and wide enough for its longest line in the screen's font
    // (the lines start 20 px in and keep 20 px to the right edge).
    for (const std::string& line : lines) {
        // The mark is tested as in Draw_Import_Box_Lines; a different test would measure a
        // highlighted line in the narrower font.
        const bool highlighted = line[line[0] == '|' ? 1 : 0] == '*';
        Pop_RFont(highlighted ? IMPORT_BOX_FONT_BOLD : IMPORT_BOX_FONT);
        const char* text = Import_Box_Line_Text(line);
        const int needed = Get_Text_Extent_Width(text, static_cast<int>(std::strlen(text))) + 40;
        Push_RFont();
        if (needed > width) width = needed;
    }
    // Only the width adapts to the lines. The height is taken as passed, so a caller whose text
    // grows must raise it.
    return Show_Question_Dialog(kind, width, height, nullptr, request, draw);
}

// The format must hold exactly one int conversion. The result is cut at 119 characters, which
// matters when one of the German lines is made longer.
std::string Format_Line(const char* format, int value)
{
    char line[120];
    std::snprintf(line, sizeof line, format, value);
    return line;
}

// A row that cannot be added goes to Exit_On_Memory_Shortage instead of being skipped, so that the
// table does not quietly lack a combination.
void Append_Row(int table, const Loads_Table_Row_Record& row)
{
    if (!Add_Sheet_Table_Row(table, &row)) Exit_On_Memory_Shortage();
}

}  // namespace

// These five fields are the ones that decide value counts, cuts and ends in the imports here. A
// new layout field that influences them has to be compared here as well. Neither pointer may be
// null.
int Is_Same_Loads_Layout(const Loads_Page_Layout* a, const Loads_Page_Layout* b)
{
    return a->sides == b->sides && a->corner_variant == b->corner_variant && a->splice_kind == b->splice_kind &&
           a->cantilever == b->cantilever && a->typed_mode == b->typed_mode;
}

// In these two kinds the fourth end is stored in another order than the rest, see
// Get_Loads_Row_Index.
int Is_Loads_Connection_Table(int kind)
{
    return kind == LOAD_KIND_SECTION || kind == LOAD_KIND_SECTION_STATICS;
}

// Maps an end (0 to 3) and a force (0 = N, 1 = M, 2 = V) to an index from 0 to 11 in the row's
// values. Neither argument is checked.
int Get_Loads_Row_Index(int kind, int end, int force)
{
    // The connection tables hold c2 as V, N, M.
    if (end == 3 && Is_Loads_Connection_Table(kind)) return 9 + (force + 1) % 3;
    // End 1 with force 2 gives 5. End 3 with force 2 gives 11 here, but 9 in a connection table,
    // where N follows at 10 and M at 11.
    return 3 * end + force;
}

// Fills fields with the value index of each number field in display order and returns how many
// there are. Entries behind that count stay unset, so callers must stop at the count.
int Get_Loads_Row_Value_Fields(const Loads_Page_Layout* l, int kind, int fields[LOAD_CASE_VALUE_COUNT])
{
    // The row painters' layout is the one rule: its number fields in their order.
    const int table_kind = kind == LOAD_KIND_SECTION          ? LOADS_TABLE_CONNECTION
                           : kind == LOAD_KIND_SECTION_STATICS ? LOADS_TABLE_CONNECTION_STATIC
                           : kind == LOAD_KIND_NODE            ? LOADS_TABLE_NODE
                                                               : LOADS_TABLE_JOINT_PLANE;
    // A kind that is none of the three named above is treated as the joint plane table.
    const Loads_Row_Fields shown = Get_Loads_Row_Fields(l, table_kind);
    for (int k = 0; k < shown.count; ++k) fields[k] = shown.fields[k].value;
    return shown.count;
}

// The row starts with all values at zero and its own copy of the layout. It serves as the table's
// template row and as the start of each imported row, so both carry the same layout.
Loads_Table_Row_Record Make_Loads_Template_Row(const Loads_Page_Layout* layout)
{
    Loads_Table_Row_Record row{};
    // The label is a run of blanks with a terminator behind it, not an empty string; the array
    // needs room for the width plus one.
    std::memset(row.label, ' ', LOADS_TEMPLATE_LABEL_WIDTH);
    row.label[LOADS_TEMPLATE_LABEL_WIDTH] = '\0';
    row.layout = *layout;
    return row;
}

std::string Make_Imported_Label(const std::string& name, bool* cut)
{
    // Works on a copy, as name is also reported in its full form. The cast to unsigned char in the
    // loop matters: with a signed char the bytes of an umlaut would be negative, fall below 0x20
    // and turn into blanks.
    std::string text = name;
    // A tab or other control byte of the file shows as a blank in the one-line label field.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    // The label as the file and the list hold it counts a stand-in as the characters it takes there.
    const std::string file_form = Convert_UTF8_To_CP850(Make_List_Label_Text(text));
    const std::string kept = Cut_Field_Text(file_form, LOAD_CASE_LABEL_CHARS);
    // Both strings are in CP850, so their sizes can be compared directly; comparing with the UTF-8
    // input would report a cut for any umlaut. A caller that does not care passes null.
    if (cut) *cut = kept.size() < file_form.size();
    return Convert_CP850_To_UTF8(kept);
}

// Writes the label into the row and also returns it, so that a caller can show it beside the
// original name. A null name counts as an empty one.
std::string Set_Loads_Row_Label(Loads_Table_Row_Record* row, const char* name, bool* cut)
{
    const std::string label = Make_Imported_Label(name ? name : "", cut);
    Set_Load_Case_Label(row->label, label);
    // Runs after the label is set, since it works on the text already in the row.
    Fit_Load_Case_Label(row->label, LOAD_CASE_LABEL_CHARS);
    return label;
}

// ---- Text import ----

int Get_Text_Import_Value_Count(const Loads_Page_Layout* l)
{
    // The first match wins, so the order of the tests is part of the rule. A splice with
    // typed_mode 1 takes 2 values and not 3, and a cantilever with two sides takes 9 and not 12.
    if (l->corner_variant) return 5;
    if (l->typed_mode == 1) return 2;
    if (l->typed_mode == 3) return 3;
    if (l->splice_kind) return 3;
    if (l->cantilever) return 9;
    if (l->sides == 2) return 12;
    return 9;
}

// The caller passes v from Get_Text_Import_Value_Count, the same source the reader uses, so the
// box promises the count that is then read. A leading '|' or '*' is a mark for the box and not
// part of the text.
std::vector<std::string> Get_Text_Import_Info_Lines(int v)
{
    return {"Die Schnittgrößen werden von einer Textdatei im Ascii-Format",
            "eingelesen und an die bestehende Tabelle angehängt.",
            "|*Die Datei muss zunächst das Steuerwort '#S' enthalten,",
            "anschließend werden die Einlesewerte erwartet.",
            "|" + Format_Line("Es können maximal %d Lastkombinationen", LOADS_IMPORT_MAX_COMBINATIONS),
            "*" + Format_Line("mit genau %d Werten je Kombination eingelesen werden.", v),
            "|Die Trennung erfolgt durch Leerzeichen oder Semikola,",
            "die Reihenfolge entspricht der Zahlenfolge in der Tabelle."};
}

namespace {

// Combinations a file can hold: each of its v values takes a character and a blank at least. A
// small file needs no table for the largest import (a stream without a size gets that table).
int Combinations_In_Reach(FILE* file, int v)
{
    // The size is found by moving to the end, so the rewind below is needed before anything can be
    // read.
    const long size = std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : -1;
    std::rewind(file);
    // The added 1 covers a last value without a separator: "1 2 3 4" with v = 2 has 7 characters,
    // 7 / 4 gives 1, and only the added 1 makes room for both combinations. The max keeps a v of 0
    // from dividing by zero.
    const long reach = size / (2L * std::max(v, 1)) + 1;
    return size < 0 || reach >= LOADS_IMPORT_MAX_COMBINATIONS ? LOADS_IMPORT_MAX_COMBINATIONS : static_cast<int>(reach);
}

}  // namespace

// Appends the combinations of the file to rows and returns their number. A return of 0 with a text
// in error means a faulty file; with an empty error the file simply held no combination. The list
// cut may be null.
int Read_Loads_Text_Import(FILE* file, const Loads_Page_Layout* layout, int kind,
                           std::vector<Loads_Table_Row_Record>* rows, std::string* error,
                           std::vector<String_Field_Change>* cut)
{
    error->clear();
    const int v = Get_Text_Import_Value_Count(layout);
    const int most = Combinations_In_Reach(file, v);
    // The values lie flat, v per combination: with v = 9 the third combination starts at index 18.
    std::vector<double> values(static_cast<size_t>(v) * most, 0.0);
    // A name is read as far as a label token is, so that a cut of it is seen and said.
    std::vector<char> names(static_cast<size_t>(LOAD_CASE_LABEL_TOKEN_SIZE) * most, '\0');
    int count = 0;
    Read_Keyword_Block_From(file, values.data(), &count, v, v, most, names.data(), LOAD_CASE_LABEL_TOKEN_SIZE,
                            KEYWORD_IMPORT_KEY);
    // A faulty file is refused whole: a part of it would silently lack combinations.
    if (*Get_Keyword_Read_Error()) {
        *error = Get_Keyword_Read_Error();
        // No row has been added yet at this point, so the caller's list is as it was.
        return 0;
    }
    int fields[LOAD_CASE_VALUE_COUNT];
    // The file follows the number fields as the table shows them, while row.values has its own
    // order; fields translates between the two.
    const int shown = Get_Loads_Row_Value_Fields(layout, kind, fields);
    for (int r = 0; r < count; ++r) {
        Loads_Table_Row_Record row = Make_Loads_Template_Row(layout);
        const std::string name = Decode_Load_Case_Label(&names[static_cast<size_t>(r) * LOAD_CASE_LABEL_TOKEN_SIZE]);
        bool was_cut = false;
        const std::string label = Set_Loads_Row_Label(&row, name.c_str(), &was_cut);
        // Combinations are counted from 1 in the message. The full name and the shortened label
        // are kept together so the user can see what was lost.
        if (was_cut && cut) cut->push_back({"Kombination " + std::to_string(r + 1) + " der Datei", name, label});
        // Value j of the file goes into the j-th shown field. The second bound drops values the
        // table has no field for, and shown fields without a value keep the zero of the template
        // row.
        for (int j = 0; j < v && j < shown; ++j) row.values[fields[j]] = values[static_cast<size_t>(r) * v + j];
        rows->push_back(row);
    }
    return count;
}

// Names at most LOADS_IMPORT_CUTS_NAMED labels, so that an import with many long names does not
// fill the screen.
std::string Describe_Imported_Label_Cuts(const std::vector<String_Field_Change>& cut)
{
    std::string text = "Die Tabelle fasst Bezeichnungen mit bis zu " + std::to_string(LOAD_CASE_LABEL_CHARS) +
                       " Zeichen der Codepage 850 (ein Zeichen außerhalb als <U+...>). Gekürzt übernommen wurden:";
    // The minimum also keeps the iterator range below inside the list when fewer labels were cut.
    const size_t named = std::min(cut.size(), static_cast<size_t>(LOADS_IMPORT_CUTS_NAMED));
    for (const std::string& line : Describe_String_Field_Changes({cut.begin(), cut.begin() + static_cast<long>(named)}))
        text += "\n" + line;
    // With three cuts more than are named, the text ends in "und 3 weitere."
    if (cut.size() > named) text += "\nund " + std::to_string(cut.size() - named) + " weitere.";
    return text;
}

// rows is the size the table would have after the import, not the number of new rows. The refusal
// is reported here, so callers just return, and they must ask before they change the table.
int Has_Loads_Table_Room(int rows)
{
    // A position holds at most this many combinations; more could be written but not read back.
    if (rows <= LOADS_TABLE_MAX_ROWS) return 1;
    char text[200];
    std::snprintf(text, sizeof text,
                  "Die Tabelle kann höchstens %d Lastkombinationen aufnehmen.\n"
                  "Mit den importierten wären es %d; es wurde nichts übernommen.",
                  LOADS_TABLE_MAX_ROWS, rows);
    PrintMessage(text);
    return 0;
}

// Returns 1 only when rows were appended. Everything that can refuse the import comes before the
// first change to the table, so a refused import leaves it as it was.
int Import_Loads_From_Text_Stream(FILE* file, int table, const Loads_Page_Layout* layout, int kind)
{
    if (!Get_Sheet_Table_Record(table) || !layout) return 0;
    std::vector<Loads_Table_Row_Record> rows;
    std::string error;
    std::vector<String_Field_Change> cut;
    // A null file is handled like one without combinations; the test comes first so that the
    // reader is never given a null stream.
    if (!file || Read_Loads_Text_Import(file, layout, kind, &rows, &error, &cut) == 0) {
        std::string text = "Es wurden keine Schnittgrößenkombinationen eingelesen.\nBitte überprüfen Sie das Dateiformat.";
        if (!error.empty()) text += "\n" + error;
        PrintMessage(text.c_str());
        return 0;
    }
    // The rows already present count too, because a text import appends and does not fill empty
    // rows.
    if (!Has_Loads_Table_Room(Get_Sheet_Table_Row_Count(table) + static_cast<int>(rows.size()))) return 0;
    Loads_Table_Row_Record template_row = Make_Loads_Template_Row(layout);
    // The template row follows the layout of this import, so it agrees with the rows appended
    // next.
    Set_Sheet_Table_Template_Row(table, &template_row);
    for (const Loads_Table_Row_Record& row : rows) Append_Row(table, row);
    // Told last, when the shortened labels are already in the table; the import itself is not
    // undone.
    if (!cut.empty()) PrintMessage(Describe_Imported_Label_Cuts(cut).c_str());
    return 1;
}

// Returns 0 when the user leaves the box or the file dialog, and 1 once a file was chosen,
// whatever the reading gave; failures have been reported by Import_Loads_From_Text_Stream by then.
int Import_Loads_From_Text_File(int table, const Loads_Page_Layout* layout, int kind)
{
    if (!Get_Sheet_Table_Record(table) || !layout) return 0;
    Import_Text_Request_Record request = {1, Get_Text_Import_Value_Count(layout), LOADS_IMPORT_MAX_COMBINATIONS};
    if (!Show_Import_Box(Get_Text_Import_Info_Lines(request.values), Draw_Text_Import_Info, &request, QUESTION_KIND_OK, 390,
                         190))
        return 0;
    // The engineer who leaves the file dialog (✗, Esc) has read nothing and is told nothing: only a
    // file chosen and found wanting gets the message.
    bool cancelled = false;
    // A null file without cancelled means the chosen file could not be opened. It is passed on as
    // null, so the user gets the message about the format.
    FILE* file = Open_File_Dialog(0, &cancelled);
    if (cancelled) return 0;
    Import_Loads_From_Text_Stream(file, table, layout, kind);
    if (file) std::fclose(file);
    return 1;
}

// ---- Import from a desktop component ----

void Set_Loads_Import_Fill_Flag(int n)
{
    // Any positive n switches the third cut on, zero and negative values switch it off.
    Loads_Import_Fill_Flag = n > 0 ? 1 : 0;
}

// Decides which cuts the user has to give, in which order, and to which end of the joint each
// belongs. Fills the first n entries of cuts, returns n, and leaves the entries behind them
// untouched.
int Get_Component_Import_Cuts(const Loads_Page_Layout* l, Loads_Import_Cut_Record cuts[LOADS_IMPORT_MAX_CUTS],
                              int* values_per_combination)
{
    const int fill = Loads_Import_Fill_Flag;
    // The default is the plain layout with one beam and a column below and above: three cuts with
    // three values each.
    int n = 3, v = 9;
    // The tests run in the same order as in Get_Text_Import_Value_Count, and the two should be
    // changed together.
    if (l->corner_variant) {
        n = fill ? 3 : 2;
        v = fill ? 5 : 3;
    } else if (l->cantilever) {
        n = 3;
    } else if (l->typed_mode == 1) {
        // A splice joins two pieces of one member, so one cut describes it; n = 1 also sends the
        // import down the path without axis transformation.
        n = l->splice_kind ? 1 : 2;
        v = 2;
    } else if (l->typed_mode == 3 || l->splice_kind) {
        n = l->splice_kind ? 1 : 2;
        v = 3;
    } else if (l->sides == 2) {
        n = 4;
        v = 12;
    }
    struct Cut {
        const char* name;
        int flip;
    };
    // Lists are filled in full even if n is smaller; the loop at the end copies only the first n.
    Cut list[LOADS_IMPORT_MAX_CUTS] = {};
    if (l->corner_variant) {
        list[0] = {l->sides == 2 || l->cantilever ? "Träger (rechts)" : "Träger", l->sides == 1};
        list[1] = {"Stütze (unten)", 1};
        list[2] = {"Träger (Kragarm)", l->sides == 0};
    } else if (l->cantilever) {
        list[0] = {"Träger (rechts)", 0};
        list[1] = {"Stütze (unten)", 1};
        list[2] = {"Träger (links)", 1};
    } else if (l->sides == 2) {
        list[0] = {"Träger (rechts)", 0};
        list[1] = {"Stütze (unten)", 1};
        list[2] = {"Träger (links)", 1};
        list[3] = {"Stütze (oben)", 0};
    } else {
        // With one side the single beam is flipped; the upper column never is and the lower one
        // always is.
        list[0] = {"Träger", l->sides == 1};
        list[1] = {"Stütze (unten)", 1};
        list[2] = {"Stütze (oben)", 0};
    }
    // The third cut is the upper column (end 3) in the plain layouts and the second beam (end 1)
    // in the others.
    const int third_end = !l->corner_variant && !l->cantilever && l->sides != 2 ? 3 : 1;
    // Ends are 0 right beam, 1 left beam, 2 lower column, 3 upper column, which is not the order
    // of the cuts. Two sides give 0, 2, 1, 3; a plain layout with sides = 1 gives 1, 2, 3, because
    // its only beam is the left one.
    const int ends[LOADS_IMPORT_MAX_CUTS] = {l->sides == 1 && !l->corner_variant ? 1 : 0, 2, third_end, 3};
    for (int c = 0; c < n; ++c) {
        std::snprintf(cuts[c].name, sizeof cuts[c].name, "%s", list[c].name);
        cuts[c].flip = list[c].flip;
        cuts[c].end = ends[c];
    }
    *values_per_combination = v;
    return n;
}

// The text must fit n and v from Get_Component_Import_Cuts, as the user defines the cuts in the
// other program by it. Show_Import_Box and the drawing callback each build the lines anew from the
// same arguments.
std::vector<std::string> Get_Import_Cuts_Info_Lines(const Loads_Page_Layout* l, int n, int v)
{
    std::vector<std::string> lines;
    if (n == 1) {
        lines = {"Im exportierenden V6-Programm muss mindestens", "*ein Schnitt festgelegt sein."};
    } else {
        lines.push_back("Zur eindeutigen Beschreibung des Anschlusses");
        if (l->sides == 2) {
            // Two sides do not always mean four cuts: with a cantilever there are three, as the
            // upper column is left out.
            if (n == 4)
                lines.insert(lines.end(), {"sind vier Schnitte festzulegen", "(Träger rechts/links, Stütze unten/oben)."});
            else
                lines.insert(lines.end(), {"sind drei Schnitte festzulegen", "(Träger rechts/links, Stütze unten)."});
        } else if (l->corner_variant && !l->cantilever) {
            lines.push_back("sind zwei Schnitte (Träger, Stütze) festzulegen.");
            if (Loads_Import_Fill_Flag) {
                lines.push_back("|Um die Schnittgrößentabelle vollständig zu füllen,");
                lines.push_back("ist ein weiterer Schnitt im Träger auf der");
                lines.push_back("anderen Seite des Anschlussknotens erforderlich.");
                lines.push_back(Format_Line("Aktuell werden %d Schnitte erwartet.", n));
            }
        } else if (l->corner_variant) {
            lines.insert(lines.end(), {"sind drei Schnitte festzulegen", "(Träger links/rechts, Stütze)."});
        } else if (n == 2) {
            // The typed joints ask for two cuts: the box must not ask for three.
            lines.insert(lines.end(), {"sind zwei Schnitte festzulegen", "(Träger, Stütze unten)."});
        } else {
            lines.insert(lines.end(), {"sind drei Schnitte festzulegen", "(Träger, Stütze unten/oben)."});
        }
        lines.push_back("|Im exportierenden V6-Programm müssen also");
        lines.push_back("*" + Format_Line("%d zugehörige Schnitte definiert sein,", n));
        lines.insert(lines.end(), {"um den vorliegenden Anschluss zu beschreiben.", "Diese sind im Folgenden anzugeben, damit",
                                   "Schnittgrößenimport und -transformation", "korrekt durchgeführt werden können."});
    }
    lines.push_back("|" + Format_Line("Es können maximal %d Lastkombinationen", LOADS_IMPORT_MAX_COMBINATIONS));
    lines.push_back("*" + Format_Line("mit je %d Werten in die Tabelle übernommen werden.", v));
    if (n == 1) {
        lines.push_back("|Es werden nur diejenigen Schnittgrößen importiert,");
        lines.push_back("die auf die starke Achse bezogen sind.");
        // Fits Convert_One_Cut_Values, which sets the normal force to zero for typed_mode 1.
        if (l->typed_mode == 1) lines.push_back("Normalkräfte werden ignoriert.");
    }
    return lines;
}

// Reorders the values of one cut into N, M, V. For {100, 20, 35} as N, V, M the result is {100,
// 35, 20}; typed_mode 1 delivers only {20, 35} as V, M and gives {0, 35, 20}.
void Convert_One_Cut_Values(const float* values, int typed_mode, int end, Loads_Import_Combination* combination)
{
    double* f = combination->forces[end];
    // Without this mark Merge_Imported_Combinations would write zeros for the end.
    combination->has_end[end] = 1;
    if (typed_mode == 1) {
        // Shear force and moment only.
        f[0] = 0.0;
        f[2] = values[0];
        f[1] = values[1];
    } else {
        f[0] = values[0];
        f[2] = values[1];
        f[1] = values[2];
    }
}

// Puts the combinations into the rows in their given order, first into empty rows at the top and
// then at the end. Table and size limit are left to the caller.
void Merge_Imported_Combinations(std::vector<Loads_Table_Row_Record>* rows, const Loads_Page_Layout* layout, int kind,
                                 const std::vector<Loads_Import_Combination>& combinations)
{
    std::vector<Loads_Table_Row_Record> merged = *rows;
    const size_t table_rows = merged.size();   // only the table's own rows are filled
    // Moves on only when a row was filled. At the first row with values it stays there, so all
    // later combinations are appended, even if empty rows follow. Two empty rows, one filled row
    // and four combinations give five rows.
    size_t current = 0;
    for (const Loads_Import_Combination& combination : combinations) {
        Loads_Table_Row_Record row = Make_Loads_Template_Row(layout);
        Set_Loads_Row_Label(&row, combination.name);
        // The index depends on the kind, so the same forces land correctly in both table orders.
        // Ends without a cut are written as zero.
        for (int end = 0; end < 4; ++end)
            for (int force = 0; force < 3; ++force)
                row.values[Get_Loads_Row_Index(kind, end, force)] = combination.has_end[end] ? combination.forces[end][force] : 0.0;
        // Empty rows at the top are filled first; after the first row holding values, rows are appended.
        bool empty = current < table_rows;
        // A row whose values are all below 0.01 in size counts as empty, even if it has a label,
        // and is then replaced together with that label.
        for (int j = 0; empty && j < LOAD_CASE_VALUE_COUNT; ++j)
            if (std::fabs(merged[current].values[j]) >= 0.01) empty = false;
        if (empty)
            merged[current++] = row;
        else
            merged.push_back(row);
    }
    rows->swap(merged);
}

// remove takes precedence over read and always gives null. Writing opens with "a+", so each import
// adds its entry behind the earlier ones until the file is removed.
FILE* Open_Import_Info_File(int remove, int read)
{
    if (remove) {
        Remove_Component_File(".EXP");
        return nullptr;
    }
    return Open_Component_File(".EXP", read ? "r" : "a+");
}

FILE* Open_Import_Info_File_R()
{
    return Open_Import_Info_File(0, 1);
}

// Without a file the list is empty, which callers cannot tell from an empty file.
std::vector<std::string> Read_Import_Info_Lines()
{
    std::vector<std::string> lines;
    FILE* file = Open_Import_Info_File_R();
    if (!file) return lines;
    // Pieces of at most 199 characters: a longer line goes on as the next one. An empty line is a
    // piece too (an empty row of the box), so the box is as high as its rows.
    char piece[200];
    // fgets keeps the line end, which is stripped below together with a carriage return. A line of
    // 250 characters comes as pieces of 199 and 51.
    while (std::fgets(piece, sizeof piece, file)) {
        std::string line = piece;
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        lines.push_back(Convert_CP850_To_UTF8(line));
    }
    std::fclose(file);
    return lines;
}

// Reads the file again and counts the same pieces the box shows, so long lines count more than
// once and empty lines count too.
int Count_Import_Info_Lines()
{
    return static_cast<int>(Read_Import_Info_Lines().size());
}

namespace {

// A null log is accepted here and in Log_Success, so an import still runs when the log file cannot
// be opened.
void Log_Component(FILE* log, const ZEB_Component_Record* component)
{
    if (!log) return;
    std::fprintf(log, "ZEB-Export-Bauteil: %s", component->name);
    std::fprintf(log, " (letzte Aktion: %s)", component->last_action);
    std::fputs("\n", log);
}

// Closes an entry of the log with the time and a separator line; an entry without it belongs to an
// import that did not finish.
void Log_Success(FILE* log)
{
    if (!log) return;
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    // tm_mon counts from 0 and tm_year from 1900, hence the + 1 and the remainder: a tm_year of
    // 124 prints as 24. The precision in %2.2d pads with a zero.
    std::fprintf(log, "Import erfolgreich: %2.2d.%2.2d.%2.2d %2.2d:%2.2d\n", t.tm_mday, t.tm_mon + 1, t.tm_year % 100,
                 t.tm_hour, t.tm_min);
    std::fputs("----------------------\n", log);
}

// i counts from 0, the name from 1, so the first combination is "Import Lk 1".
void Name_Combination(Loads_Import_Combination* combination, int i)
{
    std::snprintf(combination->name, sizeof combination->name, "Import Lk %d", i + 1);
}

// The one-cut import; the combinations go to combinations. 0 when cancelled or nothing came.
int Import_One_Cut(const Loads_Page_Layout* layout, const Loads_Import_Cut_Record& cut, int v,
                   std::vector<Loads_Import_Combination>* combinations)
{
    // Opened before the box, so every way out of this function has to close it.
    FILE* log = Open_Import_Info_File(0, 0);
    Import_Cuts_Request_Record box = {layout, 1, v, LOADS_IMPORT_MAX_COMBINATIONS};
    if (!Show_Import_Box(Get_Import_Cuts_Info_Lines(layout, 1, v), Draw_Import_Cuts_Info, &box, QUESTION_KIND_OK, 320,
                         layout->typed_mode == 1 ? 150 : 130)) {
        if (log) std::fclose(log);
        return 0;
    }
    ZEB_Component_Record* component = Select_ZEB_Component(3);
    // The two requests go with the two value orders that Convert_One_Cut_Values reads, so a change
    // here needs one there.
    const int request = layout->typed_mode == 1 ? 0x1014 : 0x1015;
    // No chosen component counts as no results and takes the same way out as a failed import.
    const int n = component ? Import_BeamCut_Results(component, LOADS_IMPORT_MAX_COMBINATIONS, request, 1, 0x3a) : 0;
    if (n < 1) {
        Free_BeamCut_Results();
        if (log) std::fclose(log);
        return 0;
    }
    Log_Component(log, component);
    // The point name and the values are fetched from the stored results, so both must be read
    // before Free_BeamCut_Results.
    const char* point = Get_BeamCut_Result_Info(0);
    if (log && point) std::fprintf(log, "Kontrollpunkt: %s\n", point);
    Convert_One_Cut_Results(layout, &cut, n, combinations);
    Log_Success(log);
    Free_BeamCut_Results();
    if (log) std::fclose(log);
    return 1;
}

}  // namespace

// The first and last line are always there; between them stands one line for each failed check.
std::vector<std::string> Get_Import_Axes_Warning_Lines(bool rotated, bool in_plane, bool parallel)
{
    std::vector<std::string> lines = {"Bitte kontrollieren Sie die Anschlussgeometrie im exportierenden Programm."};
    if (rotated) lines.push_back("Die Systemachsen sind zueinander verdreht.");
    if (!in_plane) lines.push_back("Die Systemachsen liegen nicht in einer Ebene.");
    if (!parallel) lines.push_back("Die Systemachsen sind nicht parallel.");
    lines.push_back("Beachten Sie, dass der Anschluss nur über die starke Achse erfolgen kann.");
    return lines;
}

int Get_Import_Axes_Warning_Height(bool rotated, bool in_plane, bool parallel)
{
    // 120 rotated with neither plane nor parallel axes, 100 when just one of those two fails,
    // else 80; at least 20 px a line below the first so that no line is cut off.
    const int height = rotated && !in_plane && !parallel ? 120 : in_plane != parallel ? 100 : 80;
    const int lines = (rotated ? 1 : 0) + (in_plane ? 0 : 1) + (parallel ? 0 : 1);
    // The minimum takes effect when the axes are neither in a plane nor parallel but not rotated:
    // the first rule gives 80, the two lines need 60 + 40 = 100.
    return std::max(height, 60 + 20 * lines);
}

// The request must be the record type that the matching Show_Import_Box call passes, as the void
// pointer is cast unchecked. This holds for the other drawing callbacks too.
void Draw_Text_Import_Info(int view_area, int x, int* y, void* request)
{
    const Import_Text_Request_Record* r = static_cast<const Import_Text_Request_Record*>(request);
    Draw_Import_Box_Lines(view_area, x, y, Get_Text_Import_Info_Lines(r->values), 22);
}

void Draw_Import_Cuts_Info(int view_area, int x, int* y, void* request)
{
    const Import_Cuts_Request_Record* r = static_cast<const Import_Cuts_Request_Record*>(request);
    Draw_Import_Box_Lines(view_area, x, y, Get_Import_Cuts_Info_Lines(r->layout, r->cuts, r->values), 23);
}

// Here the request is the check record itself, filled by Convert_Several_Cut_Results.
void Draw_Import_Axes_Warning(int view_area, int x, int* y, void* request)
{
    const Loads_Import_Axes_Check* c = static_cast<const Loads_Import_Axes_Check*>(request);
    Draw_Import_Box_Lines(view_area, x, y, Get_Import_Axes_Warning_Lines(c->rotated, c->in_plane, c->parallel), 18);
}

void Draw_Import_3D_Note(int view_area, int x, int* y, void*)
{
    Draw_Import_Box_Lines(view_area, x, y, Import_3D_Note_Lines(), 18);
}

// Takes radians and allows 5 degrees around 0 and around 180 in either direction: -4 and 177
// degrees pass, 90 does not. Angles are not reduced by full turns, so 358 degrees would fail.
int Is_Near_Straight_Angle(double angle)
{
    const double a = std::fabs(angle);
    return a <= M_PI / 36.0 || std::fabs(a - M_PI) <= M_PI / 36.0;
}

// Takes the stored results as they are, without node axes or flips, and appends one combination
// for each set. It has to run before the results are freed.
void Convert_One_Cut_Results(const Loads_Page_Layout* layout, const Loads_Import_Cut_Record* cut, int sets,
                             std::vector<Loads_Import_Combination>* combinations)
{
    std::vector<float> values(BEAMCUT_MAX_VALUES_PER_SET, 0.0f);
    for (int i = 0; i < sets && i < LOADS_IMPORT_MAX_COMBINATIONS; ++i) {
        Loads_Import_Combination combination{};
        // Cleared for each set, so a set that delivers fewer values does not keep some of the one
        // before.
        std::fill(values.begin(), values.end(), 0.0f);
        Get_BeamCut_Result_Values(i, values.data());
        Convert_One_Cut_Values(values.data(), layout->typed_mode, cut->end, &combination);
        Name_Combination(&combination, i);
        combinations->push_back(combination);
    }
}

// Turns the results of n cuts into joint forces in the node system and records in check what the
// user should be told. Returns 0 before anything is appended if an export object, the node axes or
// the transforms cannot be had.
int Convert_Several_Cut_Results(const Loads_Page_Layout* layout, const Loads_Import_Cut_Record* cuts, int n, int sets,
                                std::vector<Loads_Import_Combination>* combinations, Loads_Import_Axes_Check* check)
{
    *check = Loads_Import_Axes_Check{};
    // Keeps the index inside the fixed arrays below, which hold LOADS_IMPORT_MAX_CUTS entries.
    if (n < 1 || n > LOADS_IMPORT_MAX_CUTS) return 0;
    ZEBExport_Object_Record* objects[LOADS_IMPORT_MAX_CUTS] = {};
    int flips[LOADS_IMPORT_MAX_CUTS] = {};
    for (int c = 0; c < n; ++c) {
        if (!(objects[c] = Get_BeamCut_Export_Object(c))) return 0;
        flips[c] = cuts[c].flip;
    }
    ZEBExport_Frame_Record node{};
    double angle = 0.0;
    if (!Calc_ZEBExport_Node_Axes(objects, n, 0, &node, &angle)) return 0;
    // The flip must come before the transforms are built, since they are derived from these axes.
    if (layout->sides != 1) Flip_ZEBExport_Node_Axes(&node);
    ZEBExport_Cut_Set_Record* set = nullptr;
    // The count is tested as well because the loops below read one record for each cut. The set is
    // freed on this way out too, as it may exist although the test failed.
    if (!Build_ZEBExport_Cut_Transforms(&node, objects, flips, n, 0, &set, nullptr, nullptr) || !set || set->count < n) {
        Free_ZEBExport_Cut_Set(&set);
        return 0;
    }
    // Both start as true and one cut out of tolerance makes them false for the whole joint.
    check->in_plane = check->parallel = 1;
    for (int c = 0; c < n; ++c) {
        check->in_plane = check->in_plane && Is_Near_Straight_Angle(set->records[c].angle[0]);
        check->parallel = check->parallel && Is_Near_Straight_Angle(set->records[c].angle[1]);
    }
    check->rotated = std::fabs(angle) > 0.1;
    std::vector<float> values(BEAMCUT_MAX_VALUES_PER_SET, 0.0f);
    for (int i = 0; i < sets && i < LOADS_IMPORT_MAX_COMBINATIONS; ++i) {
        std::fill(values.begin(), values.end(), 0.0f);
        Get_BeamCut_Result_Values(i, values.data());
        // Each cut owns a block of BEAMCUT_VALUES_PER_CUT numbers in both arrays, in the order of
        // cuts; block c starts at BEAMCUT_VALUES_PER_CUT * c.
        double in[BEAMCUT_VALUES_PER_CUT * LOADS_IMPORT_MAX_CUTS] = {}, out[BEAMCUT_VALUES_PER_CUT * LOADS_IMPORT_MAX_CUTS] = {};
        for (int j = 0; j < BEAMCUT_VALUES_PER_CUT * n; ++j) in[j] = values[static_cast<size_t>(j)];
        Transform_ZEBExport_Cut_Forces(set, in, out);
        Loads_Import_Combination combination{};
        for (int c = 0; c < n; ++c) {
            const double* t = &out[BEAMCUT_VALUES_PER_CUT * c];
            // Forces and moments about the weak axis and torsion cannot be carried by a plane joint.
            if (std::fabs(t[1]) > 0.1 || std::fabs(t[3]) > 0.1 || std::fabs(t[5]) > 0.1) check->spatial = 1;
            // The target is the end of the cut and not its number: with two sides the second cut
            // fills end 2 and the third fills end 1. The values 0, 4 and 2 of the block become N,
            // M and V; the other three are dropped and only raise spatial.
            double* f = combination.forces[cuts[c].end];
            f[0] = t[0];
            f[1] = t[4];
            f[2] = t[2];
            combination.has_end[cuts[c].end] = 1;
        }
        Name_Combination(&combination, i);
        combinations->push_back(combination);
    }
    Free_ZEBExport_Cut_Set(&set);
    return 1;
}

namespace {

// The import of several cuts, transformed into the node system.
int Import_Several_Cuts(const Loads_Page_Layout* layout, const Loads_Import_Cut_Record* cuts, int n, int v,
                        std::vector<Loads_Import_Combination>* combinations)
{
    // The box comes before the log is opened, so cancelling here leaves nothing to close.
    Import_Cuts_Request_Record request = {layout, n, v, LOADS_IMPORT_MAX_COMBINATIONS};
    if (!Show_Import_Box(Get_Import_Cuts_Info_Lines(layout, n, v), Draw_Import_Cuts_Info, &request, QUESTION_KIND_OK, 320,
                         Loads_Import_Fill_Flag ? 290 : 230))
        return 0;
    FILE* log = Open_Import_Info_File(0, 0);
    const char* names[LOADS_IMPORT_MAX_CUTS];
    // Only pointers into cuts are passed on, in the order in which the results are later asked for
    // by index.
    for (int c = 0; c < n; ++c) names[c] = cuts[c].name;
    ZEB_Component_Record* component = Select_ZEB_Component(3);
    const int sets = component ? Import_BeamCutMultiResults0(component, LOADS_IMPORT_MAX_COMBINATIONS, 0x703f, 0, 0x3a, n, names)
                               : 0;
    ZEBExport_Object_Record* objects[LOADS_IMPORT_MAX_CUTS] = {};
    bool complete = sets > 0;
    // Stops at the first missing object; a joint with a missing cut is not imported in part.
    for (int c = 0; complete && c < n; ++c) complete = (objects[c] = Get_BeamCut_Export_Object(c)) != nullptr;
    Loads_Import_Axes_Check check{};
    if (complete) {
        Log_Component(log, component);
        if (log) std::fputs("Kontrollpunkte:\n", log);
        for (int c = 0; c < n; ++c) {
            ZEBExport_Member_Data_Record data{};
            if (log && Get_ZEBExport_Member_Data(objects[c], &data) && data.text && *data.text)
                std::fprintf(log, "%s: %s\n", cuts[c].name, data.text);
        }
        complete = Convert_Several_Cut_Results(layout, cuts, n, sets, combinations, &check) == 1;
    }
    // Written only after the conversion, so the log does not report success for results that could
    // not be transformed.
    if (complete) Log_Success(log);
    // complete must be tested first: after a failure the check record can still be all zero, which
    // would read as axes neither in a plane nor parallel.
    if (complete && (check.rotated || !check.in_plane || !check.parallel))
        Show_Import_Box(Get_Import_Axes_Warning_Lines(check.rotated, check.in_plane, check.parallel),
                        Draw_Import_Axes_Warning, &check, QUESTION_KIND_INFO, 470,
                        Get_Import_Axes_Warning_Height(check.rotated, check.in_plane, check.parallel));
    Free_BeamCut_Results();
    if (log) std::fclose(log);
    // Needs no test of complete, since spatial is only raised once the conversion can no longer
    // fail. The note is shown once, however many combinations have such forces.
    if (check.spatial)
        Show_Import_Box(Import_3D_Note_Lines(), Draw_Import_3D_Note, nullptr, QUESTION_KIND_INFO, 420, 90);
    return complete ? 1 : 0;
}

}  // namespace

// Asks for the cuts, converts them and merges them into the table. Returns 0 when the import is
// refused, cancelled or fails, and then the table keeps its rows.
int Import_Loads_From_Component(int table, const Loads_Page_Layout* layout, int kind)
{
    if (!Get_Sheet_Table_Record(table) || !layout) return 0;
    // The desktop's cut forces follow the sign rule of statics: only the tables of that rule take
    // them. Asking for cuts and logging an import that then adds nothing would read as success.
    if (kind != LOAD_KIND_SECTION_STATICS && kind != LOAD_KIND_NODE) {
        PrintMessage(LOADS_COMPONENT_IMPORT_REFUSED);
        return 0;
    }
    Loads_Import_Cut_Record cuts[LOADS_IMPORT_MAX_CUTS] = {};
    int v = 0;
    // The cut list drives all that follows: its length picks the path, its names go to the force
    // pick, and its ends and flips to the conversion.
    const int n = Get_Component_Import_Cuts(layout, cuts, &v);
    std::vector<Loads_Import_Combination> combinations;
    // A single cut has no second axis to compare with and is taken over directly; several cuts
    // must first be brought into one node system.
    const int ran = n == 1 ? Import_One_Cut(layout, cuts[0], v, &combinations)
                           : Import_Several_Cuts(layout, cuts, n, v, &combinations);
    if (!ran) return 0;
    if (combinations.empty()) return 1;
    // The table's rows are merged in a copy and replaced as a whole.
    std::vector<Loads_Table_Row_Record> rows;
    // The table keeps the position between the two calls, so nothing else may step through its
    // rows inside this loop.
    for (void* row = Get_First_Sheet_Table_Row(table); row; row = Get_Next_Sheet_Table_Row(table))
        rows.push_back(*static_cast<const Loads_Table_Row_Record*>(row));
    Merge_Imported_Combinations(&rows, layout, kind, combinations);
    // Tested on the merged rows, because filled empty rows do not add to the size. It must stay
    // ahead of the clearing below, or a refusal would leave an empty table.
    if (!Has_Loads_Table_Room(static_cast<int>(rows.size()))) return 0;
    Loads_Table_Row_Record template_row = Make_Loads_Template_Row(layout);
    Set_Sheet_Table_Template_Row(table, &template_row);
    // The old rows live on in the merged copy, so from here on each row, old or new, is added
    // again from there.
    Clear_Sheet_Table_Rows(table);
    for (const Loads_Table_Row_Record& row : rows) Append_Row(table, row);
    return 1;
}
