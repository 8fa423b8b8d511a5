// Test support of the connection editor's sheets: joints built from catalogue rows (10049 IPE 300
// flush, 10050 IPE 300 extended, 11486 HEB 400 with four bolts a row) and a hand-filled cover-plate
// splice, a fresh working copy, and the record's written text for byte comparisons.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>

#include "app/typv_fixture.h"
#include "app/typv_joint.h"
#include "elementcheck/variant_values.h"
#include "joint/joint_datacheck.h"
#include "joint/joint_file.h"
#include "joint/joint_record.h"
#include "joint/load_cases.h"
#include "material/profile_library.h"
#include "frame/print_control.h"

class Variant_Test : public TypV_Test {
protected:
    void SetUp() override
    {
        TypV_Test::SetUp();
        Variant_Sheet_Values = Variant_Sheet_Values_Record{};
    }
    void TearDown() override
    {
        Free_Load_Cases(&joint.load_cases);
        Free_Print_Control(&joint.print_control);
        TypV_Test::TearDown();
    }
    // The joint of catalogue row id (grade S235, class 10.9) as a beam splice, or with a column
    // profile as a beam-to-column joint on that column.
    Joint_Geometry_Record* Joint_Of_Row(int id, const char* column = nullptr)
    {
        Free_Load_Cases(&joint.load_cases);
        Free_Print_Control(&joint.print_control);
        joint = Joint_Record{};
        Choose_Row(id);
        if (column) {
            record.connection_type = 0;
            EXPECT_EQ(Set_Profile_By_Name(&record.column, column), 0) << column;
        }
        EXPECT_EQ(Make_TypV_IM_Joint(&record, &joint), 0);
        return &joint.geometry;
    }
    // Row 10049's joint turned into a beam splice with cover plates: IPE 300 both sides, flange
    // plates 12 × 150 × 500 with an inner plate, web plates 8 × 200 × 400, M20 10.9 in 2 × 2 fields.
    Joint_Geometry_Record* Cover_Splice_Joint()
    {
        Joint_Geometry_Record* g = Joint_Of_Row(10049);
        g->config = JOINT_BEAM_SPLICE;
        g->sides = JOINT_SIDES_BOTH;
        g->side[1] = g->side[0];
        for (Joint_Side_Record& s : g->side) s.joint_type = JOINT_COVER_PLATES;
        g->splice_gap = 10;
        for (Splice_Plates_Record* r : {&g->splice_top, &g->splice_web, &g->splice_bottom}) {
            const bool web = r == &g->splice_web;
            r->outer_present = 1;
            r->inner_present = web ? 0 : 1;
            r->outer_plate.T = web ? 8 : 12;
            r->outer_plate.B = web ? 200 : 150;
            r->outer_plate.L = web ? 400 : 500;
            r->inner_plate.T = 12, r->inner_plate.B = 60, r->inner_plate.L = 500;
            for (Splice_Bolt_Layout_Record* b : {&r->layout_left, &r->layout_right}) {
                b->rows = 2, b->columns = 2;
                b->e1 = 50, b->p1 = 70, b->e2 = 40, b->p2 = web ? 120 : 70;
            }
        }
        Check_Joint_Data(g, 0, nullptr, 0, 0);
        return g;
    }
    Joint_Record joint{};
};

// The record's text as the position file holds it.
inline std::string Written_Joint(Joint_Record* j)
{
    FILE* f = std::tmpfile();
    Write_Joint(f, j);
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    std::fclose(f);
    return text;
}

inline bool Same_Bytes(const Joint_Geometry_Record& a, const Joint_Geometry_Record& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}
