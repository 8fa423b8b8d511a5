// The proof driver: failure list, governing case, verdict with tolerance, and whole runs of the
// default end-plate joint (HE 280 A beam on HE 280 A column) with three load cases.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "app/startup.h"
#include "text/cp850.h"
#include "base/datafile.h"
#include "base/oli_marks.h"
#include "graphics/oli_heading.h"
#include "support/files.h"
#include "joint/joint_datacheck.h"
#include "joint/joint_heading_level.h"
#include "proof/proof_driver.h"
#include "graphics/plot_file.h"
#include "proof_fixtures.h"
#include "support/oli_capture.h"
#include "toolkit/message.h"

namespace {

constexpr double kN = 1e3, kNm = 1e6;


}  // namespace

TEST(ProofDriver, FailureListStaysInsideItsRoom)
{
    char text[FAILED_CASES_SIZE] = "";
    for (int k = 1; k <= 12; ++k) Append_Failed_Case(text, k);
    EXPECT_STREQ(text, " Lk 1, Lk 2, Lk 3, Lk 4, Lk 5, Lk 6, Lk 7, Lk 8 ...");
    char two[FAILED_CASES_SIZE] = "";
    Append_Failed_Case(two, 3);
    Append_Failed_Case(two, 12);
    EXPECT_STREQ(two, " Lk 3, Lk 12");
    // A list already at 49 characters takes no 7-character item that would overrun the room.
    char full[FAILED_CASES_SIZE];
    std::memset(full, 'x', 49);
    full[49] = '\0';
    Append_Failed_Case(full, 12);
    EXPECT_EQ(std::strlen(full), 53u);
    EXPECT_STREQ(full + 49, " ...");
}

TEST(ProofDriver, EqualMaximaKeepTheEarlierCaseAndAFailureStays)
{
    Proof_Joint p(3);
    p.Summary(0)->U_Side = 0.7;
    p.Summary(1)->U_Side = 0.9;
    p.Summary(2)->U_Side = 0.9;
    Find_Governing_Case(&p.j);
    EXPECT_EQ(p.j.governing_case, 2);
    EXPECT_DOUBLE_EQ(p.j.max_utilisation, 0.9);
    p.Summary(0)->U_Intermediate_Plate = -1.0;   // a failed check in case 1, larger values later
    Find_Governing_Case(&p.j);
    EXPECT_EQ(p.j.governing_case, 1);
    EXPECT_DOUBLE_EQ(p.j.max_utilisation, -1.0);
    p.Summary(0)->U_Intermediate_Plate = 0;
    p.Summary(2, 1)->U_Splice_Plates = 0.95;
    Find_Governing_Case(&p.j);                  // a side the joint does not have is not read
    EXPECT_EQ(p.j.governing_case, 2);
    p.j.geometry.sides = JOINT_SIDES_BOTH;      // the left side's candidates count as well
    Find_Governing_Case(&p.j);
    EXPECT_EQ(p.j.governing_case, 3);
}

TEST(ProofDriver, SmallestStiffnessWithItsCompanions)
{
    Proof_Joint p(3);
    const double S[] = {30e9, 20e9, 25e9};
    for (int k = 0; k < 3; ++k) {
        p.Summary(k)->S_j = S[k];
        p.Summary(k)->S_j_ini = 2 * S[k];
        p.Summary(k)->phi_j_Ed = 0.001 * (k + 1);
    }
    p.Summary(1, 1)->S_j = 10e9;                    // the left side, which this joint does not have
    Find_Min_Stiffness(&p.j);
    EXPECT_EQ(p.j.side_max_value[0], 20e9);
    EXPECT_EQ(p.j.side_companion_a[0], 40e9);
    EXPECT_EQ(p.j.side_companion_b[0], 0.002);
    EXPECT_EQ(p.j.side_max_value[1], 0.0);
    // A case without a stiffness (its 0: unloaded, or not in bending) does not take part: the
    // smallest stiffness stays that of the cases that have one; a failed one still governs.
    p.Summary(0)->S_j = 0.0;
    p.Summary(1)->S_j = 0.0;
    Find_Min_Stiffness(&p.j);
    EXPECT_EQ(p.j.side_max_value[0], 25e9);
    EXPECT_EQ(p.j.side_companion_a[0], 50e9);
    EXPECT_EQ(p.j.side_companion_b[0], 0.003);
    p.Summary(1)->S_j = -1.0;
    Find_Min_Stiffness(&p.j);
    EXPECT_EQ(p.j.side_max_value[0], -1.0);
    p.Summary(1)->S_j = p.Summary(2)->S_j = 0.0;  // no case with a stiffness: none
    Find_Min_Stiffness(&p.j);
    EXPECT_EQ(p.j.side_max_value[0], 0.0);
    EXPECT_EQ(p.j.side_companion_a[0], 0.0);
}

TEST(ProofDriver, VerdictWithTolerance)
{
    struct Case { double U; int error; const char* expected; } cases[] = {
        {1.03, 0, "\xCE" "B\xCE{C 1 40 140 255}Nachweis erbracht\xCE{C 768}\xCEr  (5% Toleranz)\n"},
        // Up to 1 + tolerance/100 inclusive, as the print settings and the sheet's pages count it,
        // judged by the figure the list prints beside it: 1.0501 prints 1.050 and is carried,
        // 1.0506 prints 1.051 and is not.
        {1.05, 0, "\xCE" "B\xCE{C 1 40 140 255}Nachweis erbracht\xCE{C 768}\xCEr  (5% Toleranz)\n"},
        {1.0501, 0, "\xCE" "B\xCE{C 1 40 140 255}Nachweis erbracht\xCE{C 768}\xCEr  (5% Toleranz)\n"},
        {1.0506, 0, "\xCE" "B\xCE{C 1 230 0 0}Tragf\x84higkeit nicht gew\x84hrleistet !!\xCE{C 768}\n"},
        {1.0, 0, "\xCE" "B\xCE{C 1 40 140 255}Nachweis erbracht\xCE{C 768}\n"},
        {0.5, 1, "\xCE" "B\xCE{C 1 230 0 0}Tragf\x84higkeit nicht gew\x84hrleistet !!\xCE{C 768}\n"}};
    for (const Case& c : cases) {
        Proof_Joint p;
        p.j.max_utilisation = c.U;
        p.j.results_flag = c.error;
        Restart_OLI_Writer();
        List_Capture list;
        Print_Final_Verdict(list.file, &p.j, 1, 5.0);
        const std::string text = list.Text();
        EXPECT_NE(text.find(c.expected), std::string::npos) << c.U << "\n" << text;
        if (c.U == 1.0) {
            EXPECT_EQ(text.find("Toleranz"), std::string::npos);
        }
    }
    // A tolerance of 2.5 % is named as it is, not rounded to a whole per cent that was not applied.
    Proof_Joint p;
    p.j.max_utilisation = 1.02;
    Restart_OLI_Writer();
    List_Capture list;
    Print_Final_Verdict(list.file, &p.j, 1, 2.5);
    EXPECT_NE(list.Text().find("\xCEr  (2.5% Toleranz)\n"), std::string::npos) << list.Text();
}

namespace {

// The default end-plate joint on the right side of an HE 280 A column, three load cases of which
// the second is all zero; only the section at the cut is proved (no basic components).
struct Driver_Case {
    Joint_Record j{};
    Driver_Case()
    {
        Init_Joint(&j);
        Set_Joint_Geometry_Defaults(&j.geometry);
        j.geometry.sides = JOINT_SIDE_RIGHT;
        j.section_proofs = 1;
        j.section_procedure = 0;      // elastic-elastic: the hand values below use W_el,y
        j.component_selection = 2;    // section proofs only: no basic components
        j.weld_proofs = j.web_stiffener_proof = j.plate_buckling_proof = 0;
        j.print_control.result_mode = 0;
        j.print_control.input = j.print_control.material_factors = j.print_control.design_values = 0;
        j.print_control.rules = j.print_control.annex_parameters = j.print_control.graphics = 0;
        Init_Load_Cases(&j.load_cases, 3, LOAD_KIND_SECTION);
        double* v0 = j.load_cases.section_cases[0].values;
        v0[1] = 60 * kNm, v0[4] = 99 * kNm;   // the left beam's moment is cleared
        double* v2 = j.load_cases.section_cases[2].values;
        v2[1] = 120 * kNm;
    }
    // A quiet run with a list; the list's text.
    std::string Listed()
    {
        Refresh_Mode = 1;
        Restart_OLI_Writer();
        List_Capture list;
        Init_OLI_Headings(0, 0, 1);
        Run_Joint_Proofs(&j, list.file);
        return list.Text();
    }
    ~Driver_Case()
    {
        Free_Joint_Results(&j);
        Free_Load_Cases(&j.load_cases);
        Free_Print_Control(&j.print_control);
    }
};

}  // namespace

TEST(ProofDriver, ThreeCasesWithoutListFillTheCallersJoint)
{
    Driver_Case d;
    Refresh_Mode = 1;
    Run_Joint_Proofs(&d.j, nullptr);
    ASSERT_NE(d.j.summaries, nullptr);
    EXPECT_EQ(Joint_Model.nonzero_case_count, 2);
    EXPECT_EQ(Joint_Model.load_cases.section_cases[0].values[4], 0.0);
    EXPECT_EQ(d.j.summaries->Get_U_Joint(1), 0.0);
    const Joint_Side_Summary_Record r0 = d.j.summaries->Get_Side(0, 0);
    const Joint_Side_Summary_Record r2 = d.j.summaries->Get_Side(2, 0);
    // sigma = M / W_el,y of the beam (HE 280 A with its root fillets, EN 10365: 13670 cm4 / 13.5 cm = 1012.6 cm3), f_y 235, gamma_M0 1.0.
    EXPECT_NEAR(r0.U_Stress_Beam, 60e6 / 1012.6e3 / 235.0, 1e-3);
    EXPECT_NEAR(r2.U_Stress_Beam, 120e6 / 1012.6e3 / 235.0, 1e-3);
    EXPECT_DOUBLE_EQ(r2.U_Side, r2.U_Stress_Beam);
    EXPECT_EQ(d.j.governing_case, 3);
    EXPECT_DOUBLE_EQ(d.j.max_utilisation, r2.U_Side);
    EXPECT_EQ(d.j.results_flag, 0);
    EXPECT_EQ(d.j.input_state, 0);                        // the caller's Proofs_Requested stays 0
    EXPECT_EQ(d.j.summaries->Get_Side(0, 1).U_Side, 0.0);        // no left side
    double values[TYPED_RESULT_VALUES];
    Get_Typed_Result_Values(&r2, values);
    EXPECT_EQ(values[0], r2.U_Stress_Beam);
    EXPECT_EQ(values[22], r2.U_Side);
}

TEST(ProofDriver, ReportOfThreeCases)
{
    Driver_Case d;
    // The case headings of cases 1 and 3 only, the sections at the cut with U = M / W_el,y f_y
    // (W_el,y = 1012.6 cm³ with the root fillets: 60e6 / (1012.6e3 * 235) = 0.252 and
    // 120e6 / (1012.6e3 * 235) = 0.504) and the c/t of the compressed flange (0.306 and 0.433, by
    // Hand_Flange_CT below 0.309 and 0.437), each side's result with the larger of them (case 1
    // its c/t) and the final result of case 3.
    const std::string text = d.Listed();
    EXPECT_EQ(text, Read_File(Test_Data_Path("report_three_cases.lst")));
    EXPECT_EQ(Joint_Heading_Level, 2);
}

namespace {

// The position's plot file of a run with "Grafik" on; the name is restored afterwards.
struct Plot_Run {
    Driver_Case d;
    char saved[sizeof TypV_IM_Start.plot_file_name];
    explicit Plot_Run(const std::string& path)
    {
        std::memcpy(saved, TypV_IM_Start.plot_file_name, sizeof saved);
        snprintf(TypV_IM_Start.plot_file_name, sizeof TypV_IM_Start.plot_file_name, "%s", path.c_str());
        d.j.print_control.graphics = 1;
        Refresh_Mode = 1;
    }
    ~Plot_Run() { std::memcpy(TypV_IM_Start.plot_file_name, saved, sizeof saved); }
    int committed = 0;
    // Runs with a list, commits the plot file as the list's close does (the result in committed)
    // and returns the messages that the message routine collected.
    std::string Run(List_Capture& list)
    {
        const int list_index = Open_Message_List();
        const int mode = Message_Mode;
        Set_Message_Mode(MESSAGE_MODE_COLLECT);
        Restart_OLI_Writer();
        Run_Joint_Proofs(&d.j, list.file);
        committed = Commit_Plot_File();
        Set_Message_Mode(mode);
        std::string messages;
        for (int n = 0; n < Get_Message_List_Count(list_index); ++n) messages += Get_Message_List_Entry(list_index, n);
        Close_Message_List(list_index);
        return messages;
    }
};

}  // namespace

TEST(ProofDriver, GraphicWritesTheJointDrawingAndThePlotFile)
{
    const std::string path = Scratch_Path("drawing/0001.SPF");
    std::filesystem::create_directories(Scratch_Path("drawing"));
    Write_File(path, "an older drawing\n");
    Plot_Run p(path);
    List_Capture list;
    EXPECT_EQ(p.Run(list), "");
    EXPECT_EQ(Joint_Plot_File_State, JOINT_PLOT_WRITTEN);
    EXPECT_EQ(p.committed, 1);
    const std::string plot = Read_File(path);
    EXPECT_EQ(plot.rfind("kest-DrawShow (1.0)A", 0), 0u) << plot.substr(0, 80);
    EXPECT_NE(plot.find("*EOI"), std::string::npos);
    EXPECT_NE(plot.find("-line "), std::string::npos);
    // The drawing stands in the list before the results, and the results are unchanged by it.
    const std::string text = list.Text();
    const size_t graphic = text.find("#SHOWGRAFIC");
    ASSERT_NE(graphic, std::string::npos);
    EXPECT_LT(graphic, text.find("Lk 1"));
    EXPECT_EQ(p.d.j.governing_case, 3);
    // Without a list the plot file is not asked for.
    std::filesystem::remove(path);
    Run_Joint_Proofs(&p.d.j, nullptr);
    EXPECT_EQ(Joint_Plot_File_State, JOINT_PLOT_NOT_ASKED);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(ProofDriver, PlotFileThatCannotBeMadeIsReportedAndNotLeftBehind)
{
    // A folder that does not exist: the file cannot be created.
    {
        Plot_Run p(Scratch_Path("no such folder/0001.SPF"));
        List_Capture list;
        const std::string messages = p.Run(list);
        EXPECT_NE(messages.find("kann nicht angelegt werden"), std::string::npos) << messages;
        EXPECT_EQ(Joint_Plot_File_State, JOINT_PLOT_FAILED);
        EXPECT_EQ(p.committed, 0);
        EXPECT_NE(list.Text().find("#SHOWGRAFIC"), std::string::npos);   // the list keeps its drawing
    }
    // The name is taken by a folder with a file in it: written beside, it cannot be renamed over
    // the name at the commit, which reports it (the list's close then counts it as failed).
    {
        const std::string path = Scratch_Path("taken.SPF");
        Write_File(path + "/keep", "x");
        Plot_Run p(path);
        List_Capture list;
        const std::string messages = p.Run(list);
        EXPECT_NE(messages.find("konnte nicht geschrieben werden"), std::string::npos) << messages;
        EXPECT_EQ(p.committed, -1);
        EXPECT_TRUE(std::filesystem::exists(path + "/keep"));
        std::filesystem::remove_all(path);
    }
    // "Grafik" off: nothing is asked for and an existing file stays.
    {
        const std::string path = Scratch_Path("kept.SPF");
        Write_File(path, "kept\n");
        Plot_Run p(path);
        p.d.j.print_control.graphics = 0;
        List_Capture list;
        p.Run(list);
        EXPECT_EQ(Joint_Plot_File_State, JOINT_PLOT_NOT_ASKED);
        EXPECT_EQ(Read_File(path), "kept\n");
    }
}

namespace {

// The c/t utilisation of the HE 280 A's compressed flange under M alone (EN 1993-1-1 Table 5.2,
// class 3, with epsilon raised by sqrt(f_y / sigma_com,Ed) as 5.5.2(9) allows): the outstand
// c = (280 - 8 - 2 x 24)/2 = 112 mm, t = 13 mm, c/t = 8.615; sigma_com,Ed = M / W_el,y at the
// flange's tip (W_el,y = 1012.6 cm³, with the root fillets); U = (c/t) / (14 sqrt(235 / sigma_com,Ed) sqrt(235/235)).
// M = 60 kNm: sigma 59.25 N/mm², limit 14 sqrt(235 / 59.25) = 27.88, U = 8.615 / 27.88 = 0.309;
// M = 120 kNm: sigma 118.51 N/mm², limit 19.71, U = 0.437. The section check takes the stress of
// its line model over the flange, a shade below the tip's, and gives 0.306 and 0.433: within the band.
constexpr double CT_MODEL_BAND = 0.004;
double Hand_Flange_CT(double M)
{
    const double sigma = M / 1012.6e3;
    return (112.0 / 13.0) / (14.0 * std::sqrt(235.0 / sigma));
}

// The joint as a frame corner of the variant under M = 60 kNm alone, run with a list (the result
// mode "standard", no column sections); returns the list.
std::string Run_Frame_Corner(Driver_Case& d, int variant)
{
    d.j.geometry.config = JOINT_FRAME_CORNER;
    d.j.geometry.variant = variant;
    d.j.member_proofs = 0;
    d.j.print_control.result_mode = 1;
    Init_Load_Cases(&d.j.load_cases, 1, LOAD_KIND_SECTION);
    d.j.load_cases.section_cases[0].values[1] = 60 * kNm;
    return d.Listed();
}

}  // namespace

TEST(ProofDriver, FrameCorner3ProvesItsColumnSpliceAsASecondModel)
{
    // Frame corner 3 with an end plate, HE 280 A beam and column, M = 60 kNm at the beam: the
    // column below carries M_c = M_d (no shear, no normal force), so the column splice proves
    // the column's section for 60 kNm: sigma = M / W_el,y = 60e6 / 1012.6e3, U = sigma / 235.
    // Its compressed flange's c/t counts as well and governs (Hand_Flange_CT): 0.317.
    Driver_Case d;
    const std::string text = Run_Frame_Corner(d, 3);
    const double U = 60e6 / 1012.6e3 / 235.0;
    ASSERT_NE(d.j.summaries, nullptr);
    const Joint_Side_Summary_Record r = d.j.summaries->Get_Side(0, 0);
    EXPECT_EQ(Joint_Splice_Model.geometry.config, JOINT_FRAME_CORNER);
    EXPECT_NEAR(Joint_Splice_Model.load_cases.plane_cases[0].values[1], 60 * kNm, 1.0);
    EXPECT_NEAR(r.U_Stress_Beam, U, 1e-3);
    EXPECT_NEAR(r.U_CT_Beam, Hand_Flange_CT(60 * kNm), CT_MODEL_BAND);
    EXPECT_NEAR(Joint_Model.results[0].side[0].U_Second_Model, r.U_CT_Beam, 1e-9);
    EXPECT_NEAR(r.U_Stress_Column, U, 1e-3);              // taken over from the column splice
    EXPECT_NEAR(d.j.max_utilisation, r.U_CT_Beam, 1e-9);
    EXPECT_EQ(d.j.results_flag, 0);
    // Without the component method (selection mode 2) the models have no headings of their own;
    // the column splice opens its section inside the case, with its calculation model.
    EXPECT_EQ(text.find("Stirnblechsto\xE1 (Tr\x84ger)"), std::string::npos);
    const size_t second = text.find("Stirnblechsto\xE1 (St\x81tze)");
    ASSERT_NE(second, std::string::npos) << text;
    EXPECT_LT(text.find("Lk 1"), second);
    EXPECT_NE(text.find("Berechnungsmodell:\xCEr St\x81tzensto\xE1\n"), std::string::npos);
    EXPECT_LT(second, text.find("Endergebnis"));
}

TEST(ProofDriver, FrameCorner1ProvesTheEndPlateSpliceInTheBeamAsASecondModel)
{
    // Welded frame corner 1 with a bolted end-plate splice 500 mm along the HE 280 A beam and
    // the beam-splice-model option: the splice is proved as a beam splice of its own for the
    // forces at the splice; with M = 60 kNm alone these are M = 60 kNm, so its section check
    // gives U = M / (W_el,y f_y) = 60e6 / (1012.6e3 * 235), and the c/t of its compressed flange
    // 0.317 (Hand_Flange_CT), which governs the splice.
    Driver_Case d;
    Joint_Side_Record& s = d.j.geometry.side[0];
    s.joint_type = JOINT_WELDED;
    s.beam_endplate_splice = 1;
    s.haunch_length = 500.0;
    s.beam_splice_plate.T = 20.0;
    s.beam_splice_e2 = 50.0, s.beam_splice_eo = 50.0, s.beam_splice_p = 170.0;
    s.beam_splice_values[0] = s.beam_splice_values[2] = 7.0;
    s.beam_splice_values[1] = 5.0;
    d.j.haunch_connection_proof = 1;
    const std::string text = Run_Frame_Corner(d, 1);
    const double U = 60e6 / 1012.6e3 / 235.0;
    EXPECT_EQ(Joint_Splice_Model.geometry.config, JOINT_BEAM_SPLICE);
    EXPECT_EQ(Joint_Splice_Model.geometry.derived_splice_model, 1);
    EXPECT_NEAR(Joint_Splice_Model.load_cases.plane_cases[0].values[1], 60 * kNm, 1.0);
    EXPECT_NEAR(Joint_Splice_Model.results[0].side[0].U_Stress_Beam, U, 1e-3);
    const double U_ct = Joint_Splice_Model.results[0].side[0].U_CT_Beam;
    EXPECT_NEAR(U_ct, Hand_Flange_CT(60 * kNm), CT_MODEL_BAND);
    EXPECT_NEAR(Joint_Model.results[0].side[0].U_Second_Model, U_ct, 1e-9);
    EXPECT_NEAR(Joint_Model.results[0].U_Joint, U_ct, 1e-9);
    EXPECT_EQ(d.j.results_flag, 0);
    const size_t welded = text.find("geschwei\xE1ter Anschluss");
    const size_t splice = text.find("Stirnblechsto\xE1");
    ASSERT_NE(welded, std::string::npos) << text;
    ASSERT_NE(splice, std::string::npos) << text;
    EXPECT_LT(welded, splice);
}

TEST(ProofDriver, TabularModeListsTheColumnSpliceOfFrameCorner3InATableOfItsOwn)
{
    // Frame corner 3 in the tabular mode under M = 60 and 120 kNm: the column splice's table lists
    // each case with the column's section check, U = M / (W_el,y f_y) of the HE 280 A column:
    // 60e6 / (1012.6e3 * 235) = 0.252 and 120e6 / (1012.6e3 * 235) = 0.504; under 60 kNm the
    // compressed flange's c/t, 0.306 (Hand_Flange_CT 0.309), governs the case's U.
    Driver_Case d;
    d.j.geometry.config = JOINT_FRAME_CORNER;
    d.j.geometry.variant = 3;
    d.j.member_proofs = 0;
    d.j.print_control.result_mode = 3;
    d.j.print_control.detail = 0;
    Init_Load_Cases(&d.j.load_cases, 2, LOAD_KIND_SECTION);
    d.j.load_cases.section_cases[0].values[1] = 60 * kNm;
    d.j.load_cases.section_cases[1].values[1] = 120 * kNm;
    const std::string text = d.Listed();
    const size_t title = text.find("Ausnutzung Stirnblechsto\xE1 (St\x81tze)");
    ASSERT_NE(title, std::string::npos) << text;
    const size_t table = text.find("#SHOWTABLE", title);
    ASSERT_NE(table, std::string::npos) << text;
    const std::string rows = text.substr(table, text.find("#END_OF_TEXT", table) - table);
    const size_t first = rows.find("\n 1 "), second = rows.find("\n 2 ");
    ASSERT_NE(first, std::string::npos) << rows;
    ASSERT_NE(second, std::string::npos) << rows;
    EXPECT_NE(rows.substr(first, second - first).find("0.306"), std::string::npos) << rows;
    EXPECT_NEAR(Joint_Model.results[0].side[0].U_Second_Model, Hand_Flange_CT(60 * kNm), CT_MODEL_BAND);
    EXPECT_NE(rows.substr(second).find("0.504"), std::string::npos) << rows;
    EXPECT_NEAR(Joint_Model.results[1].side[0].U_Second_Model, 120e6 / 1012.6e3 / 235.0, 1e-3);
}

TEST(ProofDriver, FrameCorner3WithTheComponentMethodHeadsBothModels)
{
    // With the component method the case opens the model's heading, named by its end-plate side,
    // with its calculation model; the column splice follows at the same level.
    Driver_Case d;
    d.j.component_selection = 0;
    d.j.aux_switch_a = 1;
    d.j.bending_resistance = 1;
    const std::string text = Run_Frame_Corner(d, 3);
    const size_t model = text.find("\xCE@1.1. Stirnblechsto\xE1 (Tr\x84ger)");
    const size_t calculation = text.find("Berechnungsmodell:\xCEr Tr\x84gersto\xE1\n");
    const size_t second = text.find("\xCE@1.2. Stirnblechsto\xE1 (St\x81tze)");
    ASSERT_NE(model, std::string::npos) << text;
    EXPECT_LT(model, calculation);
    EXPECT_LT(calculation, second);
    EXPECT_NE(second, std::string::npos);
    EXPECT_EQ(Joint_Model.results[0].side[0].U_Second_Model, Joint_Splice_Model.results[0].side[0].U_Side);
    EXPECT_GT(Joint_Model.results[0].side[0].U_Second_Model, 0.0);
    EXPECT_EQ(d.j.results_flag, 0);
}

TEST(ProofDriver, OneBoltForTheJointByConfigurationAndVariant)
{
    // The joint's own bolt record serves every splice but the cover-plate one, every frame corner
    // and every T-joint but variant 1, whatever their variant; the plain joint keeps its flag.
    struct Row {
        int config, variant, right_type, expected;
    };
    const Row rows[] = {
        {JOINT_BEAM_TO_COLUMN, 0, JOINT_END_PLATE, 0},
        {JOINT_BEAM_SPLICE, 0, JOINT_END_PLATE, 1},
        {JOINT_BEAM_SPLICE, 0, JOINT_COVER_PLATES, 0},
        {JOINT_FRAME_CORNER, 1, JOINT_END_PLATE, 1},
        {JOINT_FRAME_CORNER, 4, JOINT_END_PLATE, 1},
        {JOINT_COLUMN_HEAD, 1, JOINT_END_PLATE, 0},
        {JOINT_COLUMN_HEAD, 2, JOINT_END_PLATE, 1},
        {JOINT_COLUMN_HEAD, 3, JOINT_END_PLATE, 1},
    };
    Refresh_Mode = 1;
    for (const Row& row : rows) {
        Driver_Case d;
        d.j.common_bolt = 0;
        d.j.geometry.config = row.config;
        d.j.geometry.variant = row.variant;
        d.j.geometry.side[0].joint_type = row.right_type;
        Run_Joint_Proofs(&d.j, nullptr);
        EXPECT_EQ(d.j.common_bolt, row.expected) << row.config << " " << row.variant;
    }
}

TEST(ProofDriver, TabularModeRepeatsTheCaseAskedForInDetail)
{
    // "tabellarisch": a silent first pass, the table section, the final result, and then the case
    // the detail choice names (-n: case n); a choice beyond the cases repeats none.
    struct Row {
        int detail;
        const char* repeated;   // heading of the repeated case, none
    };
    const Row rows[] = {{-2, "Lk 2\xCEr"}, {-5, nullptr}, {0, nullptr}};
    for (const Row& row : rows) {
        Driver_Case d;
        d.j.print_control.result_mode = 3;
        d.j.print_control.detail = row.detail;
        const std::string text = d.Listed();
        const size_t table = text.find("Ergebnistabelle");
        const size_t result = text.find("Endergebnis");
        ASSERT_NE(table, std::string::npos) << text;
        ASSERT_NE(result, std::string::npos) << text;
        EXPECT_LT(table, result);
        // The first pass lists no case of its own.
        EXPECT_EQ(text.find("Lk 1\xCEr"), std::string::npos) << text;
        EXPECT_EQ(text.find("Lk 3\xCEr"), std::string::npos) << text;
        if (row.repeated) {
            const size_t repeated = text.find(row.repeated);
            ASSERT_NE(repeated, std::string::npos) << text;
            EXPECT_LT(result, repeated);
        } else {
            EXPECT_EQ(text.find("Lk 2\xCEr"), std::string::npos) << text;
        }
        EXPECT_EQ(d.j.governing_case, 3);
    }
}

// One utilisation, one verdict: with the engineer's tolerance of 1 %, case 3's U = 1.006 is "ok"
// with the tolerance named at every place of the list, in the colour of ok (no red anywhere).
// U = sigma / f_y = M / (W_el,y f_y) = 239.39e6 / (1012.6e3 * 235) = 239.39 / 237.961 = 1.00601
// (W_el,y as above). Its sigma = 236.4 N/mm² exceeds f_y,d, so the flange is held to the class-2
// c/t limit: 8.615 / 10 = 0.862, below the stress's U.
TEST(ProofDriver, UtilisationWithinTheToleranceIsOkEverywhere)
{
    const std::string ok_note = std::string(Get_OLI_Mark_Ok()) + "  (1% Toleranz)";
    for (int mode : {0, 3}) {
        Driver_Case d;
        d.j.print_control.result_mode = mode;
        d.j.print_control.tolerance = 1.0;
        d.j.load_cases.section_cases[2].values[1] = 239.39 * kNm;
        const std::string text = d.Listed();
        EXPECT_EQ(text.find("nicht ok"), std::string::npos) << mode << "\n" << text;
        EXPECT_EQ(text.find(Get_OLI_Colour_Red()), std::string::npos) << mode << "\n" << text;
        int verdicts = 0;
        for (size_t at = text.find("1.006  >  1  "); at != std::string::npos; at = text.find("1.006  >  1  ", at + 1)) {
            EXPECT_EQ(text.compare(at + 13, ok_note.size(), ok_note), 0) << mode << ": " << text.substr(at, 80);
            ++verdicts;
        }
        // The section at the cut, the case's result and the final result (the tabular mode repeats
        // the governing case in detail); its table marks the largest U blue with "*" (after the
        // stress and c/t columns: case 1's U is its flange's c/t).
        EXPECT_EQ(verdicts, 3) << text;
        if (mode == 3) {
            const size_t row = text.find("\n 3   ");
            ASSERT_NE(row, std::string::npos) << text;
            const std::string cells = text.substr(row + 1, text.find('\n', row + 1) - row - 1);
            const std::string U = "\xCE{C 1 40 140 255}  1.006\xCEH*\xCEr\xCE{C 768}";
            ASSERT_GE(cells.size(), U.size()) << cells;
            EXPECT_EQ(cells.substr(cells.size() - U.size()), U) << cells;
        }
        EXPECT_NE(text.find("Nachweis erbracht\xCE{C 768}\xCEr  (1% Toleranz)\n"), std::string::npos) << text;
    }
}
