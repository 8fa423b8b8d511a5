// The sign convention of the loads printed in the list head: for each load kind the list names
// its picture, and the list viewer draws the shipped picture on the page (the place of the
// forces, the labels of N, V and M and the sign rule), not the frame of a missing one.
#include "typv_fixture.h"

#include "app/typv_calc.h"
#include "gui/oli_pages.h"
#include "gui/oli_reader.h"
#include "support/oli_capture.h"

#include <set>

namespace {
int No_Proofs(Joint_Record *, FILE *) { return 0; }

class Load_Pictures : public TypV_Test {
protected:
    void SetUp() override
    {
        TypV_Test::SetUp();
        Restart_OLI_Writer();
        saved = TypV_IM_Run_Proofs;
        TypV_IM_Run_Proofs = No_Proofs;
        setenv("FONT", PROJECT_DATA_DIR "/exec/FONT", 1);
    }
    void TearDown() override
    {
        unsetenv("FONT");
        TypV_IM_Run_Proofs = saved;
        TypV_Test::TearDown();
    }
    // The texts drawn on the pages of the list head for one combination of the load kind.
    std::set<std::string> Page_Texts(int kind)
    {
        Choose_Row(10051);
        record.connection_type = 1;
        Init_Load_Cases(&record.loads, 1, kind);
        Load_Case_Row_Record *cases = kind == LOAD_KIND_NODE    ? record.loads.node_cases
                                      : kind == LOAD_KIND_PLANE ? record.loads.plane_cases
                                                                : record.loads.section_cases;
        cases[0].values[1] = 5.0e7;
        List_Capture list;
        Calc_TypV_IM_Connection(&record, list.file);
        OLI_Document document;
        std::string error;
        EXPECT_EQ(Parse_OLI_Document(list.Text(), &document, &error), 0) << error;
        OLI_Pages pages;
        Layout_OLI_Pages(document, "", &pages);
        std::set<std::string> texts;
        for (const Page &page : pages.pages)
            for (const Page_Item &item : page.items)
                if (item.kind == Page_Item_Kind::Text) texts.insert(item.text);
        return texts;
    }
    int (*saved)(Joint_Record *, FILE *) = nullptr;
};

TEST_F(Load_Pictures, EachLoadKindShowsItsSignConvention)
{
    const struct {
        int kind;
        const char *picture, *place, *rule, *normal_force;
    } cases[] = {{LOAD_KIND_SECTION, "schnittgr_ec3", "Anschnitt", "EC3-KoS", "N > 0: Druck"},
                 {LOAD_KIND_PLANE, "schnittgr_ec3", "Anschnitt", "EC3-KoS", "N > 0: Druck"},
                 {LOAD_KIND_NODE, "schnittgr_statik_1", "Knoten", "Statik-KoS", "N > 0: Zug"},
                 {LOAD_KIND_SECTION_STATICS, "schnittgr_statik_2", "Anschnitt", "Statik-KoS", "N > 0: Zug"}};
    for (const auto &c : cases) {
        const std::set<std::string> texts = Page_Texts(c.kind);
        for (const char *text : {"N", "V", "M", c.place, c.rule, c.normal_force})
            EXPECT_TRUE(texts.count(text)) << c.picture << ": " << text;
        EXPECT_FALSE(texts.count(c.picture)) << c.picture << " drawn as missing";
    }
}
} // namespace
