// Whole joints for the tests that run the proof driver: an IPE 300 on an HEB 200 with an extended
// end plate, the same plate as a beam splice with a preloaded thermal separation layer, and the
// run that returns the list's text.
#pragma once

#include <string>

#include "base/datafile.h"
#include "frame/print_control.h"
#include "joint/joint_datacheck.h"
#include "joint/joint_record.h"
#include "joint/load_case_results.h"
#include "proof/proof_driver.h"
#include "section_fixtures.h"
#include "support/oli_capture.h"

// A joint with the geometry's defaults that owns its load cases, results and print control.
struct Driven_Joint {
    Joint_Record j{};
    Driven_Joint()
    {
        Init_Joint(&j);
        Set_Joint_Geometry_Defaults(&j.geometry);
    }
    ~Driven_Joint()
    {
        Free_Joint_Results(&j);
        Free_Load_Cases(&j.load_cases);
        Free_Print_Control(&j.print_control);
    }
    Driven_Joint(const Driven_Joint&) = delete;
    Driven_Joint& operator=(const Driven_Joint&) = delete;
};

// IPE 300 on HEB 200, S235, end plate 15 x 150 (w = 90), M20 10.9, three rows: one in the
// extension 40 mm above the flange (h_p,o 80), pitches 100 and 90; flange welds 7, web welds 4.
struct IPE300_HEB200 : Driven_Joint {
    IPE300_HEB200(double N, double M, double V)
    {
        Joint_Geometry_Record& g = j.geometry;
        g.sides = JOINT_SIDE_RIGHT;
        Set_HEB_200(&g.column.profile);
        Joint_Side_Record& s = g.side[0];
        Set_IPE_300(&s.beam);
        s.joint_type = JOINT_END_PLATE;
        s.end_plate.T = 15;
        s.end_plate.B = 150;
        s.end_plate_overhang_top = 80;
        s.end_plate_overhang_bottom = 30;
        s.rows = 3;
        s.bolts_per_row = 2;
        s.e_top = 40;
        s.row_pitch[0] = 100;
        s.row_pitch[1] = 90;
        s.e2 = 30;
        s.tension_rows_top = 3;
        s.tension_rows_bottom = 1;
        s.shear_rows_top = s.shear_rows_bottom = 3;   // every row takes shear (Table 3.4 with tension)
        s.thread_in_shear_plane = 1;
        s.weld_flange_top.A = s.weld_flange_bottom.A = 7;
        s.weld_web.A = 4;
        // T-stubs with m measured from the weld toe (0.8 a sqrt2) and the standard method of
        // Table 6.2; no further limit of the bolt rows, no M-N-V interaction, no end-plate shear.
        g.opt_tstub_welds = 1;
        g.opt_tstub_extended = 0;
        g.opt_limit_bolt_resistance = 0;
        g.opt_mnv_interaction = 0;
        g.endplate_shear_check = 0;
        j.options_user_defined = 1;
        j.column_web_panel = 1;
        j.aux_switch_a = 1;
        j.section_proofs = 1;
        j.bending_resistance = 1;
        j.shear_bolts = 1;
        j.weld_proofs = 1;
        j.component_selection = 0;
        Init_Load_Cases(&j.load_cases, 1, LOAD_KIND_SECTION);
        double* v = j.load_cases.section_cases[0].values;
        v[0] = N, v[1] = M, v[2] = V;
    }
};

// The end plate as a beam splice with a preloaded thermal separation layer 15 mm thick, set in
// 10 mm from the plate's edges, F_p,C per bolt.
inline void Set_Preloaded_Layer_Splice(Joint_Record* j, double F_p)
{
    j->geometry.config = JOINT_BEAM_SPLICE;
    Joint_Side_Record& s = j->geometry.side[0];
    s.thermal_layer = 1;
    s.thermal_layer_preloaded = 1;
    s.thermal_layer_preload = F_p;
    s.thermal_layer_edge = 10.0;
    s.thermal_layer_plate.T = 15.0;
}


// The proofs of the joint without message boxes; the text of their list.
inline std::string Run_Proofs_With_List(Joint_Record* j)
{
    Refresh_Mode = 1;
    List_Capture list;
    Run_Joint_Proofs(j, list.file);
    Refresh_Mode = 0;
    return list.Text();
}
