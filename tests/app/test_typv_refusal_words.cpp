// A position the input check refuses is refused in one set of words on every path: the pages and
// the list (the computation's reason), the boxes and a refresh run (the input check), the export
// and the efficient search (the refusal of the record).
#include "typv_fixture.h"

#include <functional>
#include <string>

#include "app/typv_calc.h"
#include "app/typv_datacheck.h"
#include "app/typv_joint.h"
#include "material/profile_library.h"

namespace {
using Refusal_Words = TypV_Test;

// Row 10049 at a rolled column of the profile table's record of `name`, as a file names it.
void Roll_Column(TypV_IM_Record &r, const char *name)
{
    r.connection_type = 0;
    ASSERT_EQ(Set_Profile_By_Name(&r.column, name), 0);
    r.column.Kind = 1;
}

// The first refusal of each path, which all say alike. A rolled UPE 200 (shape 12, no I section) is
// named by its shape as the column block offers the shapes, before the profile table is asked, so
// that no path names the table's folder: "Stütze: Profilform = 12 (...)". A rolled column whose web
// is beyond its bound and off its table record, and a UPE column at a row whose plate is not its
// catalogue row's: each path names the first field the input check refuses.
TEST_F(Refusal_Words, EveryPathRefusesInTheSameWords)
{
    const std::string upe = "Stütze: Profilform = 12 (zulässig: die Doppel-T-Profile 4 = I, 5 = H, 7 = DIL, 10 = S, 13 = W)";
    const struct {
        const char *what;
        std::function<void(TypV_IM_Record &)> change;
        std::string reason;
    } cases[] = {
        {"UPE column", [](TypV_IM_Record &r) { Roll_Column(r, "UPE200"); }, upe},
        {"rolled column with a web beyond its bound",
         [](TypV_IM_Record &r) {
             Roll_Column(r, "HEB300");
             r.column.T_W = 250.0;
         },
         "Stütze: Stegdicke t_w = 250 mm (zulässig: über 0 bis 200 mm)"},
        {"UPE column at a row of another plate",
         [](TypV_IM_Record &r) {
             Roll_Column(r, "UPE200");
             r.row.t_p = 25.0;
         },
         "laufende Nr. 10049 hat im Katalog Stirnplattendicke t_p = 20 mm, die Eingabedatei nennt 25 mm"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Choose_Row(10049);
        c.change(record);
        std::string boxes;
        EXPECT_EQ(Check_TypV_IM_Input(&record, &boxes), 1);
        EXPECT_EQ(boxes, c.reason);
        EXPECT_EQ(Find_TypV_IM_Refusal(&record), c.reason);
        Calc_TypV_IM_Position(&record, nullptr);
        EXPECT_EQ(record.not_computed.text, c.reason);
    }
}
}  // namespace
