// The export of a whole session on the first sample: what the engineer exports is what the
// general program reads back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "joint/joint_file.h"
#include "joint/joint_record.h"
#include "typv_session_fixture.h"

namespace {

const std::string Export_Button = "click 684 92\n";

}  // namespace

// The label of the first combination written in UTF-8 by another program: "Größte Last über Öffnung,
// Schnee+Wind äö", 40 characters in 46 bytes. Exported from the sheet ("Die Daten wurden
// exportiert."), the joint the general program reads back holds it whole; ended without saving, the
// position keeps its bytes.
TEST_F(Sheet_Session, LabelWrittenInUTF8IsExportedWhole)
{
    const std::string label = "Größte Last über Öffnung, Schnee+Wind äö";
    Prepare(1);
    Replace_Line(Input(), "Eigengewicht~+~Schnee~~~~~~~~~~~~~~~~~~~", "Größte~Last~über~Öffnung,~Schnee+Wind~äö");
    const std::string position = Read_File(Input());
    const Gui_Session_Result r = Run(Tab_Connection + Export_Button + "key Enter\n" + Menu_End + Finish_Without_Saving);
    EXPECT_EQ(r.status, 0) << r.err << r.transcript;
    EXPECT_NE(r.err.find("Die Daten wurden exportiert."), std::string::npos) << r.err;
    EXPECT_TRUE(Read_File(Input()) == position);
    const auto joint = std::make_unique<Joint_Record>();
    Init_Joint(joint.get());
    FILE *file = std::fopen((dir + "/temp/V6-RO3VU#export.dat").c_str(), "r");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Read_Joint(file, joint.get()), 0);
    std::fclose(file);
    EXPECT_STREQ(Get_Active_Load_Cases(&joint->load_cases)[0].label, label.c_str());
    Free_Load_Cases(&joint->load_cases);
    Free_Print_Control(&joint->print_control);
}
