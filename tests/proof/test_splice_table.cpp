// Tests of the splice utilisation table: the pinned table of an unsymmetric splice, the
// symmetric splice showing the side that was checked, the single-column table, the error flag
// and the long table's extra header line.
#include <gtest/gtest.h>

#include <string>

#include "proof/splice_table.h"
#include "proof_fixtures.h"
#include "support/oli_capture.h"

namespace {

void Set_Splice(Joint_Side_Summary_Record&& r, double U_l, double U_s, double U_ct)
{
    r.U_Splice_Plates = U_l;
    r.U_Splice_Stress = U_s;
    r.U_Splice_CT = U_ct;
}

std::string Table_Of(Proof_Joint& p)
{
    Restart_OLI_Writer();
    List_Capture list;
    Print_Splice_Utilisation(&p.j, list.file);
    return list.Blocks();
}

TEST(Splice_Table, Unsymmetric_Splice_Pinned)
{
    Proof_Joint p(2);
    p.j.geometry.splice_offset = 0.5;
    ASSERT_EQ(Is_Splice_Symmetric(&p.j.geometry), 0);
    Set_Splice(p.Summary(0, 0), 0.40, 0.30, 0.20);
    Set_Splice(p.Summary(0, 1), 0.50, 0.35, 0.25);
    Set_Case_U_Joint(p.j, 0, 0.50);
    Set_Splice(p.Summary(1, 0), 0.80, 0.60, 0.20);
    Set_Splice(p.Summary(1, 1), 1.20, 0.70, 0.25);
    Set_Case_U_Joint(p.j, 1, 1.20);
    const std::string expected =
        "\n#SHOWPARA\n0x0\n4\n-1\n"
        " \xCEH" "Ausnutzungen\n"
        "                      Tr\x84ger links                        Tr\x84ger rechts\n"
        "#END_OF_TEXT\n0x0\n-1\n"
        "#SHOWTABLE\n0 0 0\n1 1 -1 -1 4\n4.4 4.6 28.5 52.5\n"
        " Lk     U\xCE\\l\xCEr      U\xCE\\\xCC\xCEr      U\xCE\\" "c/t\xCEr    U\xCE\\l\xCEr      U\xCE\\\xCC\xCEr      "
        "U\xCE\\" "c/t\xCEr    U    \n"
        " --     ---     ---     ---     ---     ---     ---    ---   \n"
        // Case 1: the value equal to U_Joint underlined; 0.5 is not the governing value.
        " 1      0.400   0.300   0.200 \xCEu  0.500\xCEr   0.350   0.250  0.500 \xCE{C 768}\n"
        // Case 2: 1.2 above 1 in red, the governing value starred and, failing, marked "!".
        " 2      0.800   0.600   0.200 \xCE{C 1 230 0 0}\xCEu  1.200\xCEr\xCE{C 768}   0.700   0.250"
        "\xCE{C 1 230 0 0} 1.200\xCEH*!\xCEr\xCE{C 768}\n"
        "#END_OF_TEXT\n\n#SHOWPARA\n0x0\n3\n-1\n"
        " U\xCE\\l\xCEr: Ausnutzung der Laschen;  U\xCE\\\xCC\xCEr: Spannungsausnutzung der Tr\x84ger;  "
        "U\xCE\\" "c/t\xCEr: c/t-Ausnutzung der Tr\x84ger\n"
        " U: Ausnutzung der Verbindung, \xCEH*\xCEr) maximale Ausnutzung;  \xCEH!\xCEr) Nachweis nicht erf\x81llt\n";
    EXPECT_EQ(Table_Of(p), expected);
}

TEST(Splice_Table, Symmetric_Splice_Shows_The_Checked_Side)
{
    Proof_Joint p(2);
    ASSERT_EQ(Is_Splice_Symmetric(&p.j.geometry), 1);
    // Case 1 checked on the left beam (side 0), case 2 on the right (side 1).
    Set_Splice(p.Summary(0, 0), 0.40, 0.30, 0);
    Set_Case_U_Joint(p.j, 0, 0.40);
    Set_Splice(p.Summary(1, 1), 0.60, 0.50, 0);
    Set_Case_U_Joint(p.j, 1, 0.60);
    const std::string text = Table_Of(p);
    EXPECT_EQ(text.find("links"), std::string::npos);
    EXPECT_NE(text.find("4.4 4.6 4.5 20.5\n"), std::string::npos);
    EXPECT_NE(text.find(" 1    \xCEu  0.400\xCEr   0.300  0.400 \xCE{C 768}\n"), std::string::npos);
    EXPECT_NE(text.find(" 2    \xCEu  0.600\xCEr   0.500\xCE{C 1 40 140 255}  0.600\xCEH*\xCEr"), std::string::npos);
}

TEST(Splice_Table, Single_Column_Keeps_Only_Case_And_U)
{
    Proof_Joint p(1);
    p.j.geometry.splice_offset = 1;
    Set_Splice(p.Summary(0, 1), 0.50, 0, 0);
    Set_Case_U_Joint(p.j, 0, 0.50);
    const std::string text = Table_Of(p);
    EXPECT_NE(text.find("           links       rechts\n"), std::string::npos);
    EXPECT_NE(text.find("4.4 4.6 4.5 12.5\n Lk     U    \n --    ---   \n"), std::string::npos);
    EXPECT_EQ(text.find("Laschen"), std::string::npos);
}

TEST(Splice_Table, Error_Flag_Marks_No_Row_And_Long_Tables_Get_The_Extra_Line)
{
    Proof_Joint p(21);
    for (int k = 0; k < 21; k++) {
        Set_Splice(p.Summary(k, 1), 0.5, 0.4, 0);
        Set_Case_U_Joint(p.j, k, 0.5);
    }
    std::string text = Table_Of(p);
    EXPECT_NE(text.find("1 1 -1 -1 4 0 0 0 0 0 0 0 2\n"), std::string::npos);
    EXPECT_NE(text.find("\xCEH*\xCEr\xCE{"), std::string::npos);
    p.j.results_flag = 1;
    text = Table_Of(p);
    EXPECT_EQ(text.find("\xCEH*\xCEr\xCE{"), std::string::npos);
}

} // namespace

// The beams' c/t counts for U as their plates and stresses do: where it gives the largest U, that
// U is the table's maximum and carries the star. Case 1: plates 0.40, c/t 0.90, U = 0.90; case 2:
// plates 0.60, U = 0.60.
TEST(Splice_Table, CT_That_Governs_Carries_The_Star)
{
    Proof_Joint p(2);
    ASSERT_EQ(Is_Splice_Symmetric(&p.j.geometry), 1);
    Set_Splice(p.Summary(0, 1), 0.40, 0.30, 0.90);
    Set_Case_U_Joint(p.j, 0, 0.90);
    Set_Splice(p.Summary(1, 1), 0.60, 0.50, 0.20);
    Set_Case_U_Joint(p.j, 1, 0.60);
    const std::string text = Table_Of(p);
    EXPECT_NE(text.find(" 1      0.400   0.300 \xCEu  0.900\xCEr\xCE{C 1 40 140 255}  0.900\xCEH*\xCEr\xCE{C 768}\n"),
              std::string::npos) << text;
    EXPECT_NE(text.find(" 2    \xCEu  0.600\xCEr   0.500   0.200  0.600 \xCE{C 768}\n"), std::string::npos) << text;
}
