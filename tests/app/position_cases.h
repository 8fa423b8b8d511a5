// The positions the tests generate over the fields of the position file: each sample changed in
// one field (on the record, written back by the position's writer), and whether the input check
// refuses it. The round trip saves them unedited, the sweep of printed lines reads their lists.
#pragma once

#include <cstdio>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/typv_catalogue.h"
#include "joint/joint_record.h"
#include "material/profile_library.h"
#include "text/cp850.h"
#include "typv_session_fixture.h"

namespace position_cases {

// Who refuses a refused position: the input check (the refresh run names an "Eingabefehler"), the
// joint's data check (the refresh run ends with the check's box and builds no joint), or the reader
// of the position file (the sheet opens with "Lesefehler" and the example's values).
enum class Refusal { Input_Check, Data_Check, Reader };

// One position: the sample it is made from, what is changed in it (on the record as a refresh run
// reads it, written back by the position's writer), whether it is refused and by whom.
struct Position_Case {
    std::string name;
    int sample;
    std::function<void(TypV_IM_Record &)> change;
    bool refused;
    std::string label;  // a label (UTF-8) the file gives the first sample's first combination, or none
    Refusal refusal = Refusal::Input_Check;  // who refuses it, where refused
};

// ---- changes of the record --------------------------------------------------------------------------

// Row `place` (0 the first, 1 the last, between in proportion) of the catalogue table of the grade
// and bolt class.
inline void Take_Table_Row(TypV_IM_Record &r, int grade, int bolt_class, double place)
{
    const TypV_IM_Table &table = TypV_IM_Catalogue[Get_TypV_IM_Table_Index(grade, bolt_class)];
    ASSERT_GT(table.count, 0);
    r.grade_index = grade;
    r.bolt_class_index = bolt_class;
    r.row.id = table.rows[static_cast<int>(place * (table.count - 1) + 0.5)].id;
    ASSERT_EQ(Load_TypV_IM_Row(&r.row, grade, bolt_class), 0);
}

// The first row of the table with two bolts a row (end-plate kind 0) whose beam is an IPE: what a
// beam-to-column joint takes.
inline void Take_Two_Bolt_Row(TypV_IM_Record &r, int grade, int bolt_class)
{
    const TypV_IM_Table &table = TypV_IM_Catalogue[Get_TypV_IM_Table_Index(grade, bolt_class)];
    for (int i = 0; i < table.count; ++i)
        if (table.rows[i].code < 10 && std::string(table.rows[i].profile).rfind("IPE", 0) == 0) {
            r.grade_index = grade;
            r.bolt_class_index = bolt_class;
            r.row = table.rows[i];
            return;
        }
    FAIL() << "no row of two bolts";
}

// The first row of the table of the grade and bolt class whose arrangement code is `code`.
inline void Take_Row_Of_Code(TypV_IM_Record &r, int grade, int bolt_class, int code)
{
    const TypV_IM_Table &table = TypV_IM_Catalogue[Get_TypV_IM_Table_Index(grade, bolt_class)];
    for (int i = 0; i < table.count; ++i)
        if (table.rows[i].code == code) {
            r.grade_index = grade;
            r.bolt_class_index = bolt_class;
            r.row = table.rows[i];
            return;
        }
    FAIL() << "no row of code " << code;
}

// The rolled profile of the tables' name `table_name`, named `spelling` in the file; the column's
// grade stays.
inline void Roll_Column(TypV_IM_Record &r, const char *table_name, const char *spelling)
{
    const Material_Record grade = r.column.Material;
    ASSERT_EQ(Set_Profile_By_Name(&r.column, table_name), 0);
    r.column.Kind = 1;
    r.column.Material = grade;
    std::snprintf(r.column.Name, sizeof r.column.Name, "%s", spelling);
    Pad_String_To_Width(r.column.Name, PROFILE_NAME_WIDTH);
}

// The first sample's HE 300 B parametrised: welded with fillet neck welds of throat a (a butt weld
// where full_pen), or rolled with its root radius; the name as a parametrised column is saved (none).
inline void Parametrise_Column(TypV_IM_Record &r, bool welded, double a, int full_pen = 0)
{
    Profile_Record &c = r.column;
    c.Kind = 0;
    c.Rolled = welded ? 0 : 1;
    c.R = welded ? 0.0 : 27.0;
    c.A_O = c.A_U = welded ? a : 0.0;
    c.Full_Pen_O = c.Full_Pen_U = full_pen;
    c.Name[0] = '\0';
    Pad_String_To_Width(c.Name, PROFILE_NAME_WIDTH);
}

// The sample's combinations as loads of kind `kind`, in the array of that kind alone.
inline void Set_Load_Kind(TypV_IM_Record &r, int kind)
{
    Load_Cases_Record loads{};
    Init_Load_Cases(&loads, r.loads.count, kind);
    const Load_Case_Row_Record *from = Get_Active_Load_Cases(&r.loads);
    if (Load_Case_Row_Record *to = Get_Active_Load_Cases(&loads))
        for (int i = 0; i < r.loads.count; ++i) to[i] = from[i];
    Free_Load_Cases(&r.loads);
    r.loads = loads;
}

// A label's line in the position file: padded to 40 characters in cp850, every blank as '~'.
inline std::string Label_Line(const std::string &label)
{
    std::string field = Convert_UTF8_To_CP850(label);
    field.resize(LOAD_CASE_LABEL_FILE_WIDTH, ' ');
    for (char &c : field)
        if (c == ' ') c = '~';
    return " 0 " + field + "\n";
}

inline void Set_Remarks(TypV_IM_Record &r, const char *text)
{
    Free_ZEB_Mem(__FILE__, __LINE__, "remarks", r.print_control.remarks);
    r.print_control.remarks = Strdup_ZEB_Mem(__FILE__, __LINE__, "remarks", text);
}

// ---- the cases --------------------------------------------------------------------------------------

inline std::vector<Position_Case> Position_Cases()
{
    std::vector<Position_Case> cases;
    const auto add = [&](const std::string &name, int sample, std::function<void(TypV_IM_Record &)> change,
                         bool refused = false) { cases.push_back({name, sample, std::move(change), refused, ""}); };
    for (int sample = 1; sample <= 4; ++sample) add("Sample" + std::to_string(sample), sample, [](TypV_IM_Record &) {});

    // Each table of the catalogue (S235 and S355, bolts 8.8 and 10.9): its first and last row in a
    // splice, and its first beam-to-column row of two bolts a row.
    const struct {
        const char *name;
        int grade, bolt_class;
    } tables[] = {{"S235_109", 0, 6}, {"S355_109", 2, 6}, {"S235_88", 0, 5}, {"S355_88", 2, 5}};
    for (const auto &t : tables) {
        for (const auto &[where, place] : {std::pair{"First", 0.0}, {"Last", 1.0}})
            add(std::string("Splice") + t.name + where, 2,
                [t, place = place](TypV_IM_Record &r) { Take_Table_Row(r, t.grade, t.bolt_class, place); });
        add(std::string("Column") + t.name, 1, [t](TypV_IM_Record &r) { Take_Two_Bolt_Row(r, t.grade, t.bolt_class); });
    }

    // Rolled columns in every spelling the name field takes, one the tables do not take as its own
    // sizes (HE 300 A's name on HE 300 B's sizes), and a second root radius an I section does not use.
    for (const auto &[name, spelling] : {std::pair{"HE300B", "HE300B"}, {"HEB300", "HEB300"}, {"HE_300_B", "HE 300 B"},
                                          {"heb_300", "heb 300"}})
        add(std::string("RolledColumn") + name, 1,
            [spelling = spelling](TypV_IM_Record &r) { Roll_Column(r, "HEB300", spelling); });
    add("RolledColumnHem280", 1, [](TypV_IM_Record &r) { Roll_Column(r, "HEM280", "hem 280"); });
    add("RolledColumnOfAnotherName", 1, [](TypV_IM_Record &r) { Roll_Column(r, "HEB300", "HEA300"); }, true);
    add("RolledColumnSecondRadius", 1, [](TypV_IM_Record &r) { r.column.R2 = 5.0; });

    // Welded columns with neck welds of 2 to 8 mm and a butt weld, a parametrised rolled column, and
    // columns with a lower flange or neck weld of their own.
    for (const double a : {2.0, 2.5, 3.0, 5.0, 8.0}) {
        char name[40];
        std::snprintf(name, sizeof name, "WeldedColumnThroat%02.0f", 10 * a);
        add(name, 1, [a](TypV_IM_Record &r) { Parametrise_Column(r, true, a); });
    }
    add("WeldedColumnButtWeld", 1, [](TypV_IM_Record &r) { Parametrise_Column(r, true, 0.0, 2); });
    add("ParametrisedRolledColumn", 1, [](TypV_IM_Record &r) {
        Parametrise_Column(r, false, 0.0);
        r.column.R2 = 5.0;
    });
    add("ColumnOwnLowerFlangeThickness", 1, [](TypV_IM_Record &r) {
        Parametrise_Column(r, true, 5.0);
        r.column.T_FU = 6.0;
    }, true);
    add("ColumnOwnLowerFlangeWidth", 1, [](TypV_IM_Record &r) {
        Parametrise_Column(r, false, 0.0);
        r.column.B_FU = 250.0;
    }, true);
    add("ColumnOwnLowerNeckWeld", 1, [](TypV_IM_Record &r) {
        Parametrise_Column(r, true, 5.0);
        r.column.A_U = 4.0;
    }, true);
    add("ColumnOfItsOwnGrade", 1, [](TypV_IM_Record &r) {
        Material_Record &m = r.column.Material;
        m.User_Values = 1;
        m.Fy_40 = m.Fy_80 = m.Fy_Over_80 = 275.0;
        m.Fu_40 = m.Fu_80 = m.Fu_Over_80 = 430.0;
    });

    // Every load kind with every kind of joint, the sample's combinations in the kind's own array.
    for (const int sample : {1, 2})
        for (int kind = 0; kind <= 4; ++kind)
            add((sample == 1 ? "ColumnLoadKind" : "SpliceLoadKind") + std::to_string(kind), sample,
                [kind](TypV_IM_Record &r) { Set_Load_Kind(r, kind); });

    // The overhang filters against the file's row: the filter leaves the row out or offers it.
    for (const int sample : {1, 3, 4})
        for (int filter = 0; filter <= 2; ++filter)
            add("Sample" + std::to_string(sample) + "OverhangFilter" + std::to_string(filter), sample,
                [filter](TypV_IM_Record &r) { r.overhang_filter = filter; });

    // Combinations without a load: one among the others, numbered in its place as the others are,
    // with the combination printed in detail before it, the zero one itself, the one after it, the
    // last one, and one past the seven (which the input check refuses); all of them, and a table
    // without rows.
    for (const auto &[name, detail] : {std::pair{"Before", -1}, {"At", -2}, {"After", -3}, {"Last", -7}, {"Past", -8}})
        add(std::string("ZeroCombinationSecondDetail") + name, 4, [detail = detail](TypV_IM_Record &r) {
            Insert_Zero_Combination(r, 1);
            r.print_control.detail = detail;
        }, detail < -7);
    add("ZeroCombinationsOnly", 1, [](TypV_IM_Record &r) {
        for (int k = 0; k < r.loads.count; ++k)
            for (double &v : Get_Active_Load_Cases(&r.loads)[k].values) v = 0.0;
    });
    add("NoCombination", 1, [](TypV_IM_Record &r) {
        Init_Load_Cases(&r.loads, 1, LOAD_KIND_PLANE);
        r.loads.emptied = 1;
    });

    // Labels of the full 40 characters in the file: plain, with umlauts (47 bytes in UTF-8), and of
    // umlauts alone (80 bytes in UTF-8).
    for (const auto &[name, label] : {std::pair{"LabelFullLength", "Eigengewicht + Schnee + Wind + Temperatu"},
                                      {"LabelFullLengthUmlauts", "Größte Last über Öffnung, Schnee+Wind äö"},
                                      {"LabelFullLengthUmlautsOnly", "ÄÖÜäöüßÄÖÜäöüßÄÖÜäöüßÄÖÜäöüßÄÖÜäöüßÄÖÜäö"}})
        cases.push_back({name, 1, [](TypV_IM_Record &) {}, false, label});

    // Catalogue fields off the catalogue, and names in another case.
    add("RowWebWeldOff", 1, [](TypV_IM_Record &r) { r.row.a_w = 6.0; }, true);
    add("RowPlateThicknessOff", 1, [](TypV_IM_Record &r) { r.row.t_p = 25.0; }, true);
    add("RowPitchOff", 1, [](TypV_IM_Record &r) { r.row.w = 100.0; }, true);
    add("RowArrangementOff", 1, [](TypV_IM_Record &r) { r.row.code = 1; }, true);
    add("RowIdOfAnotherRow", 1, [](TypV_IM_Record &r) { r.row.id = 10048; }, true);
    add("RowProfileLowerCase", 1, [](TypV_IM_Record &r) { std::snprintf(r.row.profile, sizeof r.row.profile, "ipe300"); });
    add("RowBoltLowerCase", 1, [](TypV_IM_Record &r) { std::snprintf(r.row.bolt, sizeof r.row.bolt, "m20"); });

    // Every print setting.
    const struct {
        const char *name;
        int Print_Control_Record::*field;
    } switches[] = {{"Graphics", &Print_Control_Record::graphics},
                    {"ExtraInformation", &Print_Control_Record::extra_information},
                    {"MaterialFactors", &Print_Control_Record::material_factors},
                    {"Input", &Print_Control_Record::input},
                    {"AnnexParameters", &Print_Control_Record::annex_parameters},
                    {"Rules", &Print_Control_Record::rules},
                    {"DesignValues", &Print_Control_Record::design_values},
                    {"IntermediateResults", &Print_Control_Record::intermediate_results},
                    {"Sketches", &Print_Control_Record::sketches},
                    {"NoNumbering", &Print_Control_Record::no_numbering}};
    for (const auto &s : switches)
        add(std::string("Print") + s.name, 1, [field = s.field](TypV_IM_Record &r) {
            r.print_control.*field = r.print_control.*field ? 0 : 1;
        });
    for (int mode = 0; mode <= 5; ++mode)
        if (mode != 3)
            add("PrintResultMode" + std::to_string(mode), 1, [mode](TypV_IM_Record &r) {
                r.print_control.result_mode = mode;
                if (mode == 5) r.print_control.detail = -2;
            });
    add("PrintTolerance", 1, [](TypV_IM_Record &r) { r.print_control.tolerance = 2.5; });
    add("PrintScale", 1, [](TypV_IM_Record &r) { r.print_control.scale = 20.0; });
    add("PrintRemarks", 1, [](TypV_IM_Record &r) { Set_Remarks(r, "Vorbemerkung: Stütze über Öffnung\nzweite Zeile"); });
    add("PrintDetailBeyondTheCombinations", 1, [](TypV_IM_Record &r) { r.print_control.detail = -9; }, true);

    // Sizes within and beyond the tolerances: the catalogue's 0.001 mm, the profile table's 0.01 mm,
    // the bounds of the loads, and a column too high to make a joint.
    add("PlateThicknessWithinTolerance", 1, [](TypV_IM_Record &r) { r.row.t_p = 20.0009; });
    add("PlateThicknessBeyondTolerance", 1, [](TypV_IM_Record &r) { r.row.t_p = 20.0011; }, true);
    add("PlateHeightWithinTolerance", 1, [](TypV_IM_Record &r) { r.row.h_p = 319.9991; });
    add("PlateHeightBeyondTolerance", 1, [](TypV_IM_Record &r) { r.row.h_p = 319.9989; }, true);
    add("ColumnFlangeWithinTableTolerance", 1, [](TypV_IM_Record &r) { r.column.T_FO = r.column.T_FU = 19.009; });
    add("ColumnFlangeBeyondTableTolerance", 1, [](TypV_IM_Record &r) { r.column.T_FO = r.column.T_FU = 19.02; }, true);
    add("LoadAtItsBound", 1, [](TypV_IM_Record &r) { Get_Active_Load_Cases(&r.loads)[0].values[0] = -1e9; });
    add("LoadBeyondItsBound", 1, [](TypV_IM_Record &r) { Get_Active_Load_Cases(&r.loads)[0].values[0] = -1.1e9; }, true);
    add("ColumnTooHighForAJoint", 1, [](TypV_IM_Record &r) {
        Parametrise_Column(r, true, 5.0);
        r.column.H = 5000.0;
    });
    add("Mirrored", 1, [](TypV_IM_Record &r) { r.mirrored = 1; });
    add("Stiffeners", 1, [](TypV_IM_Record &r) { r.stiffeners = 1; });

    // A rolled UPE column (no I section), and a welded column whose lower flange lies within the
    // input check's 0.001 mm of the upper one (300.0005 × 19.0005 mm against 300 × 19 mm).
    add("RolledColumnUPE", 1, [](TypV_IM_Record &r) { Roll_Column(r, "UPE200", "UPE200"); }, true);
    add("WeldedColumnLowerFlangeWithinTolerance", 1, [](TypV_IM_Record &r) {
        Parametrise_Column(r, true, 5.0);
        r.column.B_FU = 300.0005;
        r.column.T_FU = 19.0005;
    });

    // Refused positions whose refresh run names no "Eingabefehler": a catalogue row the joint's data
    // check refuses at a column (row 10598 of the S355 table with bolts 8.8: HEA240, M20, four bolts
    // a row, which only a bolted splice takes; the run ends with the check's box and "der Anschluss
    // kann aus den Eingabedaten nicht gebildet werden"), and files the reader refuses (the sheet
    // opens with "Lesefehler" and the example's values): a drawing scale below 0, a tolerance of the
    // final result above its 10 %, more combinations than the 10,000 the loads take.
    add("Sample4CatalogueRowOfFourBolts", 4, [](TypV_IM_Record &r) {
        r.row.id = 10598;
        ASSERT_EQ(Load_TypV_IM_Row(&r.row, r.grade_index, r.bolt_class_index), 0);
    }, true);
    cases.back().refusal = Refusal::Data_Check;
    // Rows the arrangement choice of a beam-to-column joint does not offer (it offers two bolts a row
    // alone): at the first sample's column the first row of each code 10 to 32 (four bolts in a row,
    // which the joint's data check refuses outside a bolted splice), from the four tables in turn.
    const int four_bolt_codes[] = {10, 11, 12, 20, 21, 22, 30, 31, 32};
    for (size_t i = 0; i < std::size(four_bolt_codes); ++i) {
        const auto &t = tables[i % std::size(tables)];
        const int code = four_bolt_codes[i];
        add("ColumnRowOfCode" + std::to_string(code) + "_" + t.name, 1,
            [t, code](TypV_IM_Record &r) { Take_Row_Of_Code(r, t.grade, t.bolt_class, code); }, true);
        cases.back().refusal = Refusal::Data_Check;
    }
    // Arrangement codes of another kind than the catalogue's row of the id, which the input check
    // refuses: at a column the first sample's row 10049 (code 0) named with 11 and the fourth's row
    // 10062 (code 1) with 21; in a splice the second sample's row 10051 (code 2) with 22 and the
    // third's row 11491 (code 22) with 2.
    for (const auto &[sample, code] : {std::pair{1, 11}, {4, 21}, {2, 22}, {3, 2}})
        add("Sample" + std::to_string(sample) + "RowCodeOfAnotherKind", sample,
            [code = code](TypV_IM_Record &r) { r.row.code = code; }, true);
    add("ReaderRefusesNegativeScale", 1, [](TypV_IM_Record &r) { r.print_control.scale = -1.0; }, true);
    cases.back().refusal = Refusal::Reader;
    add("ReaderRefusesToleranceAbove10", 1, [](TypV_IM_Record &r) { r.print_control.tolerance = 10.01; }, true);
    cases.back().refusal = Refusal::Reader;
    add("ReaderRefuses10001Combinations", 1,
        [](TypV_IM_Record &r) { Resize_Load_Cases(&r.loads, LOAD_CASES_MAX_COUNT + 1); }, true);
    cases.back().refusal = Refusal::Reader;
    return cases;
}

// The position of a case: the sample's record changed and written by the position's writer, then
// the sample's text after its record (the annex set's entry).
inline std::string Make_Position(const Position_Case &c)
{
    std::string position =
        Changed_Position(PROJECT_DATA_DIR "/sample/TV01_0" + std::to_string(c.sample) + ".INP", c.change);
    if (!position.empty() && !c.label.empty()) {
        const std::string first = Label_Line("Eigengewicht + Schnee");
        const size_t at = position.find(first);
        if (at == std::string::npos) return "";
        position.replace(at, first.size(), Label_Line(c.label));
    }
    return position;
}

// ---- the position as other programs and older versions write it ------------------------------------

// How a file may stand beside the program's own form, all of which the reader takes: line ends of CR
// LF, no line end after the last line, no annex set's entry, blank lines and a line of text around
// the entry, version 0 (no overhang filter; the reader gives it "Gesamtangebot"), and values with
// more digits than the sheet's fields show (a force of 95123.456789 N shown as 95.12 kN, a column's
// flange of 300.0005 mm shown as 300.0).
enum class File_Form { Own, CR_LF, No_Last_Newline, No_Annex_Entry, Lines_Around_Entry, Version_0, More_Digits };

inline const char *File_Form_Name(File_Form form)
{
    switch (form) {
    case File_Form::Own: return "Own";
    case File_Form::CR_LF: return "CrLf";
    case File_Form::No_Last_Newline: return "NoLastNewline";
    case File_Form::No_Annex_Entry: return "NoAnnexEntry";
    case File_Form::Lines_Around_Entry: return "LinesAroundEntry";
    case File_Form::Version_0: return "Version0";
    default: return "MoreDigits";
    }
}

// Every place of from in text replaced by to; false when there is none.
inline bool Replace_All(std::string *text, const std::string &from, const std::string &to)
{
    bool found = false;
    for (size_t at = text->find(from); at != std::string::npos; at = text->find(from, at + to.size())) {
        text->replace(at, from.size(), to);
        found = true;
    }
    return found;
}

// The position (in the writer's form, its record followed by the annex entry) as a file of the form
// stands; "" where the position has nothing the form changes (a version-0 file has no filter other
// than "Gesamtangebot"; a position without the sample's force of 95 kN and HE 300 B's sizes has no
// value to give more digits).
inline std::string In_File_Form(std::string position, File_Form form)
{
    const std::string entry = "\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n";
    const size_t at = position.rfind(entry);
    if (at == std::string::npos || at + entry.size() != position.size()) return "";
    switch (form) {
    case File_Form::Own: return position;
    case File_Form::CR_LF: Replace_All(&position, "\n", "\r\n"); return position;
    case File_Form::No_Last_Newline: position.pop_back(); return position;
    case File_Form::No_Annex_Entry: return position.substr(0, at) + "\n\n";
    case File_Form::Lines_Around_Entry:
        return position.substr(0, at) + "\n\n\n" + entry.substr(2) + "\n   \nvon Programm X: Stand 3\n";
    case File_Form::Version_0: {
        // The record's last line " mirrored filter" loses its filter; the first line names version 0.
        if (position.compare(0, 3, " 1\n") != 0 || position.compare(at - 3, 2, " 3") != 0) return "";
        position.erase(at - 3, 2);
        return " 0\n" + position.substr(3);
    }
    default: {
        const bool force = Replace_All(&position, " 95000.000000 ", " 95123.456789 ");
        const bool column = Replace_All(&position, " 300.000000 19.000000 300.000000 19.000000 ",
                                        " 300.000500 19.000500 300.000500 19.000500 ");
        return force || column ? position : "";
    }
    }
}

inline void PrintTo(const Position_Case &c, std::ostream *os) { *os << c.name; }

}  // namespace position_cases
